#pragma once
// The small checks and questions of a vacation receipt (TnRuvDMReciboFerias):
// its validation, calculation, deletion and save effects call them at their
// own points; each says what it looks at and what it answers. Also the
// recomputation of the acquisition period's payment-limit date after a
// receipt is saved or deleted (CalcularDataLimitePagamento).
//
// The checks read the receipt's fields from the module they are given and
// the acquisition-period summary the module keeps (TnResumoPeriodoRecibo,
// handed in by the caller). Every refusal raises with its text (EnField
// where a field is named, EnOperacaoCancelada otherwise); the questions stop
// only on their negative answer.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

inline constexpr const char* kMsgDiasJaGozadosMaiorDireito =
    "Quantidade de dias de férias já gozadas maior que a quantidade de dias de direito";
inline constexpr const char* kMsgDireitoFeriasInteiro1 = "Funcionário tem direito a ";
inline constexpr const char* kMsgDireitoFeriasInteiro2 = " dias de férias, favor informar um número inteiro de dias";
inline constexpr const char* kMsgDireitoFeriasInteiro3 =
    " imediatamente superior aos dias de direito ou utilizar a rotina de férias coletivas.";
// kMsgDireitoFeriasInteiro1, the days as the host writes a number ("12",
// "7,5"), kMsgDireitoFeriasInteiro2 and kMsgDireitoFeriasInteiro3.
std::string TextoDireitoFeriasInteiro(const fw::TnDecimal& dias);
inline constexpr const char* kMsgAvisoPrevioCadastrado =
    "Empregado com Aviso Prévio Cadastrado\r\nDeseja realmente calcular férias?";
inline constexpr const char* kMsgRecibosPosteriores =
    "ATENÇÃO\r\nExiste recibo de férias com data inicial posterior ao que está sendo excluído. \r\nRecibos "
    "posteriores: \r\n%0:s \r\nEstá certo de que deseja efetuar a exclusão do recibo selecionado?";
inline constexpr const char* kMsgLinhaReciboPosterior1 = "Periodo Aquisitivo: ";
inline constexpr const char* kMsgLinhaReciboPosterior2 = " - ";
inline constexpr const char* kMsgLinhaReciboPosterior3 = ", Férias Início: ";
inline constexpr const char* kMsgConferirPeriodosAquis = "Efetue a conferência dos períodos aquisitivos!";
inline constexpr const char* kMsgReciboParceladoSemAlteracao =
    "Atenção! \r\nRecibo de Férias com parcelamento, não é permitido alteração.";
inline constexpr const char* kDireitoDiasGozoSuperior = "DireitoRuvDiasGozoSuperiorDiasDireito";
inline constexpr const char* kMsgSemDireitoDiasGozoSuperior =
    "Você não possui direito da ação. Pois este recibo de férias tem dias de férias, superior aos dias de "
    "direito! Contate o administrador do sistema";
inline constexpr const char* kMsgPeriodosApuracaoFechados =
    "Períodos de apurações fechados. Competência(s): %s Para realizar alterações, os períodos devem ser "
    "reabertos.";
// The component name of the receipt instance the portal simulation creates.
inline constexpr const char* kNomeReciboFeriasSimulKiv = "nRuvDMReciboFeriasSimulKIV";

// The later receipts of a contract (normal and collective) after a start.
inline constexpr const char* kSQLRecibosPosteriores =
    "select PA.DataInicial, PA.DataFinal, RF.DataInicialFerias from ReciboFerias RF join PeriodoAquis PA on "
    "PA.CodigoEmpresa = RF.CodigoEmpresa and PA.CodigoFuncContr = RF.CodigoFuncContr and PA.DataInicial = "
    "RF.dataInicial where RF.CodigoEmpresa = :pCodigoEmpresa and RF.CodigoFuncContr = :pCodigoFuncContr and "
    "RF.DataInicialFerias > :pDataInicialFerias and RF.TIPORECIBO in (1,2) order by PA.DataInicial, "
    "PA.DataFinal, RF.DataInicialFerias";

// The kinds of a receipt (TIPORECIBO).
enum class TnTipoReciboFerias {
  Normal = 1,
  Coletiva = 2,
  Rescisao = 3,
  Faltas = 4,
  FaltasRescisao = 5,
  AfastamentoSeisMeses = 6,
  Resilicao = 7,
  LicencaRemuneradaTrintaDias = 8,
};

// The acquisition-period summary the receipt module keeps (its field rules
// fill it): the days of right, already paid, already sold, the balance, and
// the period's full right.
struct TnResumoPeriodoRecibo {
  fw::TnDecimal diasDireito, diasJaPagos, diasAbonoJaPagos, diasSaldo, diasDireitoTotal;
};

// The days enjoyed of a vacation from `inicio` to `fim` (its abono days
// counted in): after the abono when it starts the vacation (`dataAbono` the
// start), before it when it comes later. A receipt's and a schedule row's.
struct TnGozoFerias {
  fw::TnData inicio, fim;
};
TnGozoFerias GozoFerias(fw::TnData inicio, fw::TnData fim, fw::TnData dataAbono, fw::TnDecimal diasAbono);
// Whether a vacation starting on `inicio` and enjoyed `este` meets another
// enjoyed `outro`: its start inside the other's days, the other's days
// holding its own, or the other starting inside its days.
bool GozosConflitam(fw::TnData inicio, const TnGozoFerias& este, const TnGozoFerias& outro);
// Whether the contract has a voucher instalment (VALEPARCELA) of the
// competence of the vacation start.
bool TemParcelaValeNaCompetencia(int empresa, int contrato, fw::TnData inicioFerias);

// How CalcularDataLimitePagamento was reached (the save's update kind).
inline constexpr int kAtualizacaoExclusao = 2;

class TnValidacoesReciboFerias {
 public:
  explicit TnValidacoesReciboFerias(fw::TnDMClientDataSet& modulo);

  // The summary the checks read; the module refreshes it as it changes.
  TnResumoPeriodoRecibo Resumo;
  // The period state the validation leaves for the save: true the period
  // stays open ("True"), false the receipt closes it ("False"); empty until set.
  std::optional<bool> gSitPeriodoAquis;
  // {"CodigoEmpresa", "CodigoFuncContr", "DataInicial" ("yyyy-mm-dd")} the
  // web client's receipt was opened for; empty when none.
  nlohmann::json FDataLimiteDadosCloud = nlohmann::json::object();
  // A period end changed by the receipt (zero: the stored one counts).
  fw::TnData FDataFimPerAquisAlterada;
  // Whether the job service runs the module (no person to ask).
  bool ExecutadoPeloServico = false;
  // The receipt is being calculated from the vacation schedule
  // (FCalculandoProgramadas): the schedule's questions are not asked.
  bool CalculandoProgramadas = false;
  // Refreshes the instalment cursor and tells whether the main receipt has
  // later parcels (the module's cursor of later parcels); none when unset.
  std::function<bool()> TemParcelas;

  // The checks the validation calls (the base's ValidarDado hook: those
  // that look only at the row's own values).
  void ValidarDado();

  // Whether the start lies in a window in which the one third could be paid
  // apart (the shared list of the payroll rules: both emergency measures).
  bool InicioFeriasNoPeriodoMP1046() const;
  static bool InicioFeriasNoPeriodoMP1046(fw::TnData inicioFerias);
  bool EhOrigemAutomatica() const;
  bool ValidarSaldoDiasFerias() const;
  bool ConfirmarAvisoPrevio();
  void ConfirmarExclusaoRecibosPosteriores();
  void VerificarAlteracaoParcelado();
  void VerificarDireitoDiasGozoSuperior() const;
  void VerificarDiasAcimaDireito(fw::TnDecimal disponivel, fw::TnDecimal solicitado);
  void ValidarFeriasAntesPeriodoVencido() const;
  void ValidarQtdeDiasFeriasRecibo() const;
  void VerificarPeriodoApuracaoeSocial(int empresa, fw::TnData inicioFerias, fw::TnData dataPgto);
  bool QuestionarReciboProgramacao(int tipo);
  bool EhSimulacaoKiv() const;
  TnTipoReciboFerias PegarTipoRecibo() const;

  // After a receipt is saved or deleted, the update kind as TnUpdateKind
  // gives it (kAtualizacaoExclusao: a deletion): `dias` the days taken in the period, the first
  // count its sold days and the second its absences (whole numbers).
  void CalcularDataLimitePagamento(int tipoAtualizacao, int empresa, int contrato, fw::TnDecimal dias,
                                   int primeiraContagem, int segundaContagem, fw::TnData inicioPeriodoAquis);
  // Whether the period is treated as open by the limit date: always after a
  // deletion (the period reopens), else as the validation left it.
  bool PeriodoAquisQuitadoOuExclusao(int tipoAtualizacao) const;
  // The payment-limit date last computed (zero before), as a date and as
  // the value written to the acquisition period (empty when none).
  fw::TnData _FDataLimPgto;
  std::optional<fw::TnData> gDataLimPgto;

  // The period's end, limit and days paid plus sold (PERIODOAQUIS).
  struct TnFimPeriodoAquis {
    bool achou = false;
    fw::TnData dataFinal, dataLimPgto;
    fw::TnDecimal dias;
  };
  TnFimPeriodoAquis CarregarFimPeriodoAquisitivo(int empresa, int contrato, fw::TnData inicioPeriodoAquis) const;

 private:
  fw::TnDMClientDataSet& modulo_;
};

}  // namespace corvane
