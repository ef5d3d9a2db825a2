#pragma once
// The screen that imports a company's eSocial event files: the company, the
// origin (the central download or a folder of files), the folder and the
// filters, handed with a message list to the importer; the importer's
// messages go into the message tree also when it raises. At the command line
// the folder is the operator's; on the web it is the session's own folder,
// where the person's files are put, never a path typed in the browser.
#include <filesystem>

#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

class TnRuvDPImpXMLExecutar : public report::TnDMPowerParam {
 public:
  void DataModuleCreate() override;
  void CriarParametros() override;
  void Executar() override;
  std::string PegarVerificaSelecao() const { return "CODIGOEMPRESA"; }
};

// The folder of the web session that holds the files a person gives to the import.
std::filesystem::path PastaEnvioImportacaoXML();

}  // namespace corvane

namespace nRuvDPImpXMLExecutar_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPImpXMLExecutar_U
