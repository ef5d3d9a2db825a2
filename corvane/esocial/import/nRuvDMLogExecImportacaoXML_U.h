#pragma once
// The log of the import runs, read only: the runs of the companies with the
// messages of their failed files as a detail, and "Baixar XMLs", which hands
// the run's error archive to the user through the session.
#include <filesystem>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMLogExecImportacaoXML : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  // Writes the current run's archive into the context's folder of the
  // company's archives and offers it; the path written. Outside the cloud a
  // message tells the path.
  std::filesystem::path BaixarXMLs();
};

class TnRuvDCLogExecImportacaoXML : public fw::TnDMConsulta {};

class TnruvDMLogExecImportacaoXMLMsg : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
};

class TnruvDCLogExecImportacaoXMLMsg : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMLogExecImportacaoXML_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMLogExecImportacaoXML_U
