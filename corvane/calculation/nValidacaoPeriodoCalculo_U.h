#pragma once
// The checks of a calculation period's row before it is posted, one rule
// each, in the order the module's ValidarDado calls them. Reads the period
// module's row and import mode, the company's payment configuration
// (TnPropostaPeriodoCalculo::PagaNoMes), the company's reference periods
// (the conflicts of an advance), the periods already calculated
// (PodeInserirAlterarExcluirCalcular), the 13th-salary periods of the
// payment year, the complemented period's type, the eSocial closing of the
// competence and the holiday tables of the period's companies. Answers by
// raising the rule's message (on its field where there is one), asks the
// questions the rules ask, and writes what a rule settles: the links and
// kinds the type leaves empty, the 13th salary's payroll dates, an
// import's order (SEQ) and FECHADO for a closed competence.
#include <memory>

#include "platform/framework/values/nData_U.h"
#include "corvane/frame/nMensagensComuns_U.h"

namespace corvane {

class TnRuvDMPeriodoCalculo;
class TnChecagemFeriadosPeriodo;

// ---- Messages and questions.
inline constexpr const char* kMsgPgtoNoMesUseComplementar =
    "Empresa configurada para pagamento no mês, utilize Tipo integração: Complementar Unificada ou Complementar "
    "Separada.";
inline constexpr const char* kMsgPgtoMesSeguinteUseComplementar =
    "Empresa configurada para pagamento no mês seguinte, utilize Tipo integração: Complementar Unificada ou "
    "Complementar Separada.";
inline constexpr const char* kMsgDataPgtoMenorQueUltimoCalculado =
    "Data de Pagamento não pode ser menor que a Data de Pagamento do último Período de Cálculo calculado.";
inline constexpr const char* kMsgDataPgtoForaDoMes =
    "A data de pagamento deve ser no mesmo mês da competência, ou no mês seguinte.";
inline constexpr const char* kMsgDataPgtoDiretForaDoMes =
    "A data de pagamento dos diretores deve ser no mesmo mês da competência, ou no mês seguinte.";
inline constexpr const char* kPergDataPgtoMesmoMes =
    "A data de pagamento deve ser no mesmo mês da competência! Confirmar lançamento?";
inline constexpr const char* kPergDataPgtoDiretMesmoMes =
    "A data de pagamento dos diretores deve ser no mesmo mês da competência! Confirmar lançamento?";
inline constexpr const char* kPergDataPgtoMesSeguinte =
    "A data de pagamento deve ser no mês seguinte a competência! Confirmar lançamento?";
inline constexpr const char* kPergDataPgtoDiretMesSeguinte =
    "A data de pagamento dos diretores deve ser no mês seguinte a competência! Confirmar lançamento?";
inline constexpr const char* kMsgLancamentoCancelado = "Lançamento cancelado!";
inline constexpr const char* kMsgDataFinalMenorQueCompet = "A Data Final da Folha deve ser Maior ou Igual a Competência.";
inline constexpr const char* kMsgJaExiste13Integral =
    "Já existe Período de Cálculo 13º Salário Integral para o ano da Competência.";
inline constexpr const char* kMsgAviso13ForaDeDezembro =
    "ATENÇÃO \r\nDurante o cálculo, os eventos do 13º Salário Integral serão substituídos automaticamente \r\npelos "
    "eventos de 13º Salário Adiantamento. Antes de calcular, verifique se todos os eventos \r\nestão devidamente "
    "relacionados no Menu: \"Cálculo\\Décimo Terceiro Integral Mês diferente de 12\".";
inline constexpr const char* kMsgTipoCalculoInvalido = "Tipo de cálculo inválido";
inline constexpr const char* kMsgComplementarSoDoMensal =
    "Período de cálculo complementar só pode referenciar períodos de cálculo do tipo mensal";
inline constexpr const char* kMsgCodigoEmpresaComplInvalido = "Código da Empresa Complementar Inválido!";
inline constexpr const char* kMsgCodigoPerCalcComplInvalido = "Código do Período de Cálculo Complementar Inválido!";
inline constexpr const char* kMsgCodigoPerCalculoInvalido = "Código do Período de Cálculo Inválido!";
inline constexpr const char* kMsgTipoDissidioInterno =
    "Tipo de Cálculo (6-Folha Dissídio Coletivo), é apenas de útilização interna do Sistema. Revise outro tipo de "
    "cálculo!";
inline constexpr const char* kMsgTipoInterno =
    "Tipo de Cálculo (5-Apuração Dif. Salariais - Rascunho do Cálculo), é apenas de utilização interna do Sistema. "
    "Revise outro tipo de cálculo!";
inline constexpr const char* kMsgDataPgtoVazia = "Data do Pagamento não pode ser vazia!";
inline constexpr const char* kMsgTipoDctoComplInvalido = "Tipo do Desconto da Folha Complementar Inválido!";
inline constexpr const char* kPergTributacaoAdiantamento =
    "Para o tipo de Cálculo \"7 (Folha complementar)\" com Tipo de desconto igual a \"Adiantamento Salarial\" "
    "\r\nOs eventos calculados não poderão ter tributação!\r\nDeseja continuar mesmo assim ? ";

// Whether a monthly period's payment date lies in its competence's month or
// the next one (year and month compared).
bool PagoNoMesOuNoSeguinte(fw::TnData pagamento, fw::TnData compet);

// Owned by the period module; reads and writes its row.
class TnValidacaoPeriodoCalculo {
 public:
  explicit TnValidacaoPeriodoCalculo(TnRuvDMPeriodoCalculo& dm);
  ~TnValidacaoPeriodoCalculo();
  TnValidacaoPeriodoCalculo(const TnValidacaoPeriodoCalculo&) = delete;
  TnValidacaoPeriodoCalculo& operator=(const TnValidacaoPeriodoCalculo&) = delete;

  // ---- The rules, in their order.
  // An integration kind 0 is none.
  void LimparIntegracaoZero();
  // A grouping period of a complementary integration (4, 5) is paid as the
  // company's payment term says.
  void ChecarPagamentoDoAgrupador();
  // Not before the payment of a period already calculated (nor in a closed
  // competence); not checked in the retroactive mode.
  void ChecarPagamentoAposCalculados();
  // A monthly period's payment dates in its month or the next; then, asked,
  // the month the company's configuration expects.
  void ChecarPagamentoMensal();
  // An advance ends in or after its competence and conflicts with no later
  // advance nor a monthly period of its competence or later.
  void ChecarAdiantamento();
  // An advance of the 13th salary not at or before an integral one of the
  // payment year; the warning of a 13th salary out of December.
  void ChecarDecimoTerceiroDoAno();
  // Type 22 is reserved.
  void ChecarTipoReservado();
  // Only a monthly period of the company can be complemented.
  void ChecarComplementado();
  // The holiday tables of the period's companies (the row's, or the group's
  // being created) without a holiday in the competence's year.
  void ChecarFeriados();
  // The company and codes; a type other than 7 loses the complementary links.
  void ChecarEmpresaECodigos();
  // The internal types (2 to 6, 22, 50 to 79, 81 and above) are refused.
  void ChecarTiposInternos();
  // The competence; the 13th salary's months and its payroll dates the whole
  // competence month.
  void ChecarDecimoTerceiro();
  void ChecarDataPagamentoInformada();
  // The complementary types' discount kind; the others lose their kinds.
  void ChecarTipoDescontoComplementar();
  // An import orders its periods by their codes.
  void OrdenarImportacao();
  // The variable-entry backup's question (TnBackupPeriodoCalculo).
  void PerguntarBackup();
  // The grouping company goes with the grouping period.
  void LimparEmpresaAgrupadorSemPeriodo();
  // A period of a closed competence is marked FECHADO (types 7 and 9 aside).
  void MarcarFechado();
  // A complementary with salary-advance discounts is confirmed.
  void ConfirmarTributacaoAdiantamento();

  // The holiday check the last validation ran, for the save after the apply.
  TnChecagemFeriadosPeriodo& ChecagemFeriados();
  // Whether a holiday check was ever needed.
  bool TemChecagemFeriados() const { return feriados_ != nullptr; }

 private:
  TnRuvDMPeriodoCalculo& dm_;
  std::unique_ptr<TnChecagemFeriadosPeriodo> feriados_;
};

}  // namespace corvane
