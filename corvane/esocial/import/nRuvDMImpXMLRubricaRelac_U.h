#pragma once
// The relation of the company's imported rubrics (S-1010) to its pay items,
// with the checks of the rubrics an imported remuneration or dismissal uses
// but the import did not bring; those checks are processes installed apart,
// offered only where they are registered.
#include "nRuvDMImpXMLRelacao_U.h"

namespace corvane {

inline constexpr const char* kCategoriaEhCloud = "EhCLOUD";
inline constexpr const char* kClasseValidarRubrica = "TnRuvDPValidarRubricaNaoImportada";
inline constexpr const char* kClasseValidarRubricaDesligamento = "TnRuvDPValidarRubricaNaoImportadaDesligamento";

class TnruvDMImpXMLRubricaRelac : public TnRuvDMImpXMLRelacao {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }

  void nClientDatasetCODIGOEVENTOChange(fw::TnField& campo) { MudouCodigoFolha(campo); }

 protected:
  std::vector<std::string> CamposEditaveis() const override { return {"CODIGOEVENTO"}; }
};

class TnruvDCImpXMLRubricaRelac : public fw::TnDMConsulta {
 public:
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMImpXMLRubricaRelac_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMImpXMLRubricaRelac_U
