#pragma once
// "DCTFWeb Automatizada" (TnRuvDPDCTFWebAutomatizada): transmits a company's
// DCTFWeb of a competence, or emits its payment guide, through the e-CAC
// portal. It takes the competence, the indicator (monthly or annual), the
// company and an existing folder for the guide; checks that the company's
// eSocial period of the competence is closed (else it ends with the error,
// no browser opened) and warns when its EFD-Reinf period is not; then opens
// the browser walk TnRuvDPDCTFWebAutomatizadaExecute by class name, hands it
// the four parameters, runs and shows it, and frees it whatever happens.
// Its messages, and the walk's steps, are the run's message tree.
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kMsgDiretorioDownloadDCTFWeb =
    "Não existe esse diretório para download da guia. Verifique!";
inline constexpr const char* kTituloAvisosDCTFWeb = "Empresas com Advertências/Restrições no fechamento da DCTFWeb";
// "%s": the company's code.
inline constexpr const char* kMsgReinfAbertoDCTFWeb =
    "Empresa %s: Será processada a DCTFWeb, mas não está com o período do Reinf fechado.";
inline constexpr const char* kMsgPeriodoAbertoDCTFWeb =
    "Empresa %s: Não será processada a DCTFWeb pois o período de cálculo não está fechado.";

class TnRuvDPDCTFWebAutomatizada : public report::TnDMPowerParam {
 public:
  void DataModuleCreate() override;
  void CriarParametros() override;
  void Executar() override;
  // The walk commits nothing: no transaction is held while the browser runs.
  bool ExecutarEmTransacao() const override { return false; }

  const std::vector<std::string>& ListaEmpresaErro() const { return FListaEmpresaErro; }

 private:
  void ChecarDiretorio() const;
  void LerParametros();
  void ChecarPeriodos();
  void ExecutarNavegador();

  std::unique_ptr<fw::TnAviso> FAvisos;
  fw::TnData FCompet;
  int FIndicativoApuracao = 0;
  std::string FEmpresas;
  std::string FCaminhoDownload;
  std::vector<std::string> FListaEmpresaErro;
  int FEmpresaCursor = 0;
};

}  // namespace corvane

namespace nRuvDPDCTFWebAutomatizada_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPDCTFWebAutomatizada_U
