#pragma once
// The collective vacation (TnRuvDPCalcFerColet, CLT arts. 139 to 141): the
// person gives the company, its establishments and contracts (interval
// texts), the vacation's start, its days and the payment date; the run
// creates and calculates, through the receipt module, a collective receipt
// (TIPORECIBO 2) for each active contract (admitted before the start and not
// terminated before it) in the contract's earliest open acquisition period.
//
// A worker with a complete period takes the days asked from his balance
// (up to it). A worker with less than twelve months (art. 140) takes the
// days of his twelfths (2,5 days each, a fraction of the union's
// DIASAVOFERIAS days or more counting as a month, art. 146 sole paragraph);
// the rest of the collective vacation is paid leave (DIASREMUN, written as a
// leave after the vacation by the receipt's save); his period is closed on
// the day before the start ("Quitado Coletivas") and a new one starts on
// the vacation's start.
//
// The receipt screen opens it by name ("Inclusão/Cálculo de Férias
// Coletivas"); the command line runs it with
// `tavirel run TnRuvDPCalcFerColet --param NAME=VALUE`. Each contract is
// done in a transaction of its own: a failing contract is undone whole and
// told in the message tree, and the run goes on with the next.
#include <memory>
#include <optional>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "nRuvDPCalculoProgFerias_U.h"

namespace corvane {

class TnRuvDMReciboFerias;

// The panel's items.
inline constexpr const char* kParamColetEmpresa = "pCodigoEmpresa";
inline constexpr const char* kParamColetEstab = "pCodigoEstab";
inline constexpr const char* kParamColetContratos = "pCodigoFuncContr";
inline constexpr const char* kParamColetInicio = "pDataInicialFerias";
inline constexpr const char* kParamColetDias = "pDiasFerias";
inline constexpr const char* kParamColetDataPgto = "pDataPgto";

// The period a collective vacation closes before twelve months (art. 140).
inline constexpr int kSitPeriodoQuitadoColetivas = 7;
inline constexpr int kMaximoDiasColetivas = 30;

// Messages.
inline constexpr const char* kMsgDiasColetivasInvalidos = "Informe de 1 a 30 dias de férias coletivas.";
inline constexpr const char* kMsgSemContratosColetivas =
    "Nenhum contrato ativo encontrado para as férias coletivas.";
inline constexpr const char* kMsgSemPeriodoAberto = "Não possui período aquisitivo aberto.";
inline constexpr const char* kMsgSemDiasDireito = "Não possui dias de direito no período aquisitivo aberto.";
inline constexpr const char* kMsgPeriodoPosteriorComRecibo =
    "Possui recibo de férias em período aquisitivo posterior ao período em aberto.";
// "Funcionário: 3 - Carla - 12,50 dias de férias e 7,50 dias de licença remunerada".
std::string TextoContratoColetivas(int contrato, const std::string& nome, fw::TnDecimal dias, fw::TnDecimal remun);

// The days of one worker: those taken from his right and those paid as leave.
struct TnDiasColetivas {
  fw::TnDecimal ferias, remun;
};
// `saldo`: the days of right still open in the period at the start.
TnDiasColetivas DividirDiasColetivas(fw::TnDecimal saldo, int diasPedidos);

// The run's parameters as the panel gave them.
struct TnParametrosColetivas {
  int empresa = 0;
  std::string estabelecimentos, contratos;
  fw::TnData inicio;
  int dias = 0;
  std::optional<fw::TnData> dataPgto;
};
// The contracts of the run: the company's, admitted before the start, not
// terminated before it, of the establishments (by their latest transfer
// up to the start) and the contracts asked, every value bound.
TnComandoSQL MontarSelecaoColetivas(const TnParametrosColetivas& par);

class TnRuvDPCalcFerColet : public report::TnDMPowerParam {
 public:
  TnRuvDPCalcFerColet();
  ~TnRuvDPCalcFerColet() override;

  void DataModuleCreate() override;
  void CriarParametros() override;
  // The intervals read strictly, the days from 1 to 30, the company's
  // eSocial month of the start open.
  void ValidarDado() override;
  // The parameters read and the contracts listed.
  void Executar() override;
  // The contracts done, each in its own transaction.
  void DepoisExecutareFecharTransacao() override;

 protected:
  // One contract inside its own transaction (the cursor on it).
  virtual void ProcessarContrato(const fw::TnClientDataSet& contrato);
  TnRuvDMReciboFerias& ModuloRecibos() const { return *FDM; }

 private:
  void CopiarParametros();
  void DoProcess();
  void ExecutarContrato(const fw::TnClientDataSet& contrato);
  void AbrirRecibos();
  std::string NomeEmpresa(int empresa);

  TnParametrosColetivas par_;
  std::unique_ptr<fw::TnClientDataSet> contratos_;
  TnRuvDMReciboFerias* FDM = nullptr;
  fw::TnNoMensagem* FMsgPai = nullptr;
};

}  // namespace corvane

namespace nRuvDPCalcFerColet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPCalcFerColet_U
