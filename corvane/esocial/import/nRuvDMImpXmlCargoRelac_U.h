#pragma once
// The relation of the company's imported job titles to its payroll job
// titles; "Duplicar Relacionamento" opens the copy of the relations to
// another company.
#include "nRuvDMImpXMLRelacao_U.h"

namespace corvane {

class TnruvDMImpXmlCargoRelac : public TnRuvDMImpXMLRelacao {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }

  void nClientDatasetCODIGOCARGOChange(fw::TnField& campo) { MudouCodigoFolha(campo); }

 protected:
  std::vector<std::string> CamposEditaveis() const override { return {"CODIGOCARGO"}; }
};

class TnruvDCImpXmlCargoRelac : public fw::TnDMConsulta {
 public:
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMImpXmlCargoRelac_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMImpXmlCargoRelac_U
