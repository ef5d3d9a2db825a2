#pragma once
// "Alterar Opção FGTS Rescisório" (TnRuvDPAjustarEnvioVanta): switches the
// automated FGTS termination guide (CFGEMPRESARUV.UTILIZAGUIARESCISORIAAUTO)
// and the document portal's send type (TIPOENVIOVANTA) of many companies at
// once.
//
// The send type is offered, enabled and required only while the option is
// yes; a no clears it, so turning the option off clears the companies' send
// type too. The portal's send types fill its list when the installation
// publishes there (payroll::UsaVanta); a portal that does not answer is told
// ("ok") and the screen opens anyway.
//
// The run, in this order: nothing without companies; a yes while the
// installation's switch of the feature is off (fw::GetHabilitaFGTSRescisorio)
// is refused with "A opção selecionada ainda não está liberada para uso.";
// the person confirms ("Não": "Execução cancelada!"); one update of the
// companies' rows, both values bound, all or nothing. A failing update
// leaves every company unchanged and is told with kMsgErroAtualizarCfgEmpresaRuv
// + the reason.
//
//   tavirel run TnRuvDPAjustarEnvioVanta --param pCodigoEmpresa=1
//     --param pUtilizaGuiaRescisoriaAutomatizada=0 --answer Sim
#include <string>

#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kMsgOpcaoNaoLiberada = "A opção selecionada ainda não está liberada para uso.";
inline constexpr const char* kMsgConfirmaAlteracaoFGTSRescisorio =
    "A execução vai alterar os dados dos campos Utiliza Guia Automatizada FGTS\r\nRescisório e Tipo de Envio Vanta "
    "para todas as empresas informadas.\r\nConfirma a alteração?";
inline constexpr const char* kMsgExecucaoCancelada = "Execução cancelada!";
inline constexpr const char* kMsgExecutadoComSucesso = "Executado com sucesso!";
inline constexpr const char* kMsgErroAtualizarCfgEmpresaRuv =
    "Ocorreu um erro no momento de atualizar dados na Tabela CFGEMPRESARUV: ";

class TnRuvDPAjustarEnvioVanta : public report::TnDMPowerParam {
 public:
  void DataModuleCreate() override;
  void CriarParametros() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;

 private:
  // The portal's send types into the send type's list.
  void AntesConfigurar();
  bool PodeAlterar();
  void AtualizarEmpresas();

  bool alterado_ = false;
};

}  // namespace corvane

namespace nRuvDPAjustarEnvioVanta_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPAjustarEnvioVanta_U
