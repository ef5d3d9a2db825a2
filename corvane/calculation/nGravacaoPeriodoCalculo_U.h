#pragma once
// Saving a calculation period: what the period module's provider and apply
// hooks run around the write of a PERIODOCALCULO row (TnGravacaoPeriodoCalculo
// reads the module's delta, row, group inputs and the validation's
// decisions; the free functions read the tables named). The payroll and
// payment dates are checked once more, a period already calculated keeps
// its payment dates, a changed payment date is carried to the employees
// calculated in the period, the same period can be created for a group of
// companies in one go, switching partial payment off removes the
// instalment dates, and a labour-claim complementary added to a closed
// eSocial competence reopens it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"
#include "corvane/frame/nMensagensComuns_U.h"

namespace fw {
class TnDMConexao;
}

namespace corvane {

class TnRuvDMPeriodoCalculo;

// ---- Messages.
inline constexpr const char* kMsgPgtoAntesDoInicio =
    "A data de pagamento deve ser igual ou maior que a data de início do período!";
inline constexpr const char* kFmtMaisDe32Dias = "Data Inicial e Final %0:s não podem ter mais de 32 dias de diferença!";
inline constexpr const char* kTextoDaFolha = "da Folha";
inline constexpr const char* kMsgPeriodoJaCalculado =
    "Período já foi calculado, não é possível alterar. Para alterar a data de Pagamento será necessário excluir e "
    "incluir novamente.";
inline constexpr const char* kMsgErroAtualizarDataPgto = "Erro ao Atualizar a Data de Pagamento";
inline constexpr const char* kFmtErroEmpresa = "Empresa %0:d erro : %1:s!";
inline constexpr const char* kMsgCodigoPeriodoJaExiste = "Código do período de cálculo já existe";
// The company's texts follow "Empresa: " and its code.
inline constexpr const char* kMsgEmpresaCompetenciaFechada = ". Competência já Fechada. Reabre a Período junto ao eSocial.";
inline constexpr const char* kMsgEmpresaPgtoMaiorQueUltimo =
    ". A data de pagamento deve ser maior que a data de pagamento do último período de cálculo calculado.";
inline constexpr const char* kMsgEmpresaPgtoMesmoMes = ". A data de pagamento deve ser no mesmo mês da competência!";
inline constexpr const char* kMsgEmpresaPgtoMesSeguinte = ". A data de pagamento deve ser no mês seguinte a competência!";
inline constexpr const char* kMsgPeriodosNaoGerados = "Períodos não gerados para estas empresas!";
inline constexpr const char* kFmtErrosDuplicacao = "Estes erros ocorreram na duplicação: %0:s";
inline constexpr const char* kMsgInserindoPeriodos = "Inserindo períodos de cálculo...";
inline constexpr const char* kMsgPeriodoReaberto =
    "Este período foi reaberto. \r\nApós gerar a rescisão complementar, deve ser FECHADO esta competência!";
inline constexpr const char* kLegendaOkReabertura = "ok";
inline constexpr const char* kMsgSemCodigoPeriodoCalculo =
    "Não foi possível gerar um código de período de cálculo que não esteja em uso.";

// The named insert of a period copied for another company; its parameters,
// in order: CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet,
// DataInicialFolha, DataFinalFolha, DataInicialPonto, DataFinalPonto,
// DataInicialVT, DataFinalVT, DataPgto, CodigoEmpresaCompl,
// CodigoPerCalcCompl, TipoDctoCompl, DataPgtoDiret, SEQ,
// CodigoEmpresaAgrupador, CODIGOPERCALCULOAGRUPADOR, TipoIntegracao,
// PossuiParcelamento, TipoRegraTribCompl, CodigoSindDissidioEmp.
inline constexpr const char* kSQLPeriodoCalculoIns = "PeriodoCalculoIns";
extern const char* const kTextoPeriodoCalculoIns;

// The instalment dates' module, refreshed when they are removed.
inline constexpr const char* kClassePeriodoCalculoParc = "TnRuvDMPeriodoCalculoParc";
inline constexpr const char* kClasseConsultaPeriodoCalculo2 = "TnRuvDCPeriodoCalculo2";

// "Data Inicial e Final da Folha não podem ..." for the dates named.
std::string MensagemMaisDe32Dias(std::string_view quais);
// "Empresa 7 erro : Código do período de cálculo já existe!".
std::string MensagemErroEmpresa(int empresa, std::string_view erro);
// The error list as shown: the caption, a line break, the list, a line break.
std::string MensagemErrosDuplicacao(std::string_view lista);

// ---- Before the write.
// The payment date not before the payroll start, the payroll end after
// its start and at most 31 days after it. Null dates are left to the
// required-field checks.
void ChecarDatasPeriodo(const fw::TnValor& dataInicialFolha, const fw::TnValor& dataFinalFolha,
                        const fw::TnValor& dataPgto);
// Whether employees were already calculated in the period.
bool PeriodoJaCalculado(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo);
// A calculated period keeps its payment dates: raises kMsgPeriodoJaCalculado
// when the delta changes DATAPGTO or DATAPGTODIRET of one.
void ChecarPagamentoPeriodoCalculado(fw::TnDMConexao& conexao, const fw::TnDelta& delta);

// Carries a period's new payment date to its calculated employees whose
// stored date is the old one and whose unit (organisation chart, type 2)
// has no payment day of its own for the period's type: tipo 0 the payroll
// (all but directors, contract types 2 and 8), 1 the directors. Runs in
// transaction 1 (joining the one open); any failure rolls back and raises
// kMsgErroAtualizarDataPgto.
void AtualizarDataPagamentoFuncionarios(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo,
                                        int codigoTipoCalc, int tipo, fw::TnData novaData, fw::TnData dataAnterior);

// ---- Creation for a group of companies.
// The interval text of the companies a new period is created for: with the
// module shown, the processing group's companies and the typed list
// (EmpresasGrupoCalculo); otherwise the row's company.
std::string ListaEmpresasPeriodo(fw::TnDMConexao& conexao, bool interativo, int codigoGrupoProc,
                                 std::string_view empresasDigitadas, int empresaDaLinha);
// The candidate companies of a list (other than the active one) with their
// periods, head office active at a period's start (no end of activity:
// active) or without periods. The list is read with the interval grammar:
// anything else raises its "Intervalo inválido: ..." message; only the
// parsed codes reach the text. Parameter: pEMPRESAATIVA.
std::string SQLEmpresasCandidatas(std::string_view lista, int tipoCon);
// The named insert's parameters filled from the delta (the row's company).
fw::TnParametros ParametrosInsercaoPeriodo(const fw::TnDelta& delta);

// Creates the delta's new period for every candidate company of the list,
// collecting each company's failure in `mensagemErro` (lines joined with
// CR LF) and going on. With errors, kMsgPeriodosNaoGerados closes the list;
// then, unless `permiteErro`, the list is shown and cleared and the save is
// cancelled silently (EAbort). Answers whether the active company belongs
// to the list (the typed row is written for it).
bool CriarPeriodosGrupo(TnRuvDMPeriodoCalculo& dm, const fw::TnDelta& delta, std::string_view lista,
                        int empresaAtiva, bool permiteErro, std::string& mensagemErro);

// ---- After the write.
// Partial payment switched off: the period's instalment dates go, and the
// company's open instalment modules read again.
void ExcluirParcelamentoPeriodo(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo);
// A complementary of type 5, 7 or 9 with labour-claim discounts (3).
bool EhComplementarReclamatoria(int codigoTipoCalc, int tipoDctoCompl);
// The eSocial competence of a period: COMPET, or the month of the payment
// for a labour-claim complementary (its assessment: IndApuracaoPeriodo).
fw::TnData CompetenciaESocialPeriodo(int codigoTipoCalc, int tipoDctoCompl, fw::TnData compet, fw::TnData dataPgto);
// When the competence has closing events: kMsgPeriodoReaberto and the
// competence's periodic events reopened. Answers whether it reopened.
bool ReabrirCompetenciaReclamatoria(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData compet, int indApuracao);

// ---- The module's save, hook by hook.
// Owned by the period module; carries one apply's state from a hook to the
// next.
class TnGravacaoPeriodoCalculo {
 public:
  explicit TnGravacaoPeriodoCalculo(TnRuvDMPeriodoCalculo& dm);
  ~TnGravacaoPeriodoCalculo();
  TnGravacaoPeriodoCalculo(const TnGravacaoPeriodoCalculo&) = delete;
  TnGravacaoPeriodoCalculo& operator=(const TnGravacaoPeriodoCalculo&) = delete;

  // After the post: what follows it (the copies' errors, the active period,
  // the group inputs cleared) waits for the apply that writes the row and
  // its copies. A save that failed earlier left nothing for this one.
  void DepoisDePostar();
  // Before the row is written: the dates checked again, a new period's
  // conflicts, its copies for the group's companies, a calculated period's
  // payment dates kept, a changed payment date carried to the employees.
  void AntesDaEscrita(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado);
  // The code proposed on the new row is the company's next free one when
  // the row was opened; another person may have saved a period under it
  // since. The row is then written under the next code still free.
  // Imported periods keep the codes they came with.
  void GravarComCodigoLivre(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado);
  // After the row is written: the instalment dates of a period no longer
  // paid in parts, a labour-claim complementary's competence reopened.
  void DepoisDaEscrita(const fw::TnDelta& delta, fw::TnUpdateKind kind);
  // Once the apply is committed: the typed row a group left out, the
  // backup taken back or dropped, the holidays generated, the errors of the
  // copies, the active period and the group inputs cleared.
  void DepoisDeConfirmar();
  // The module goes: the state of an apply left unfinished is dropped.
  void Descartar();
  // The update kind of the row being applied (the dataset is then back in
  // browse); none outside an apply.
  std::optional<fw::TnUpdateKind> TipoEmAplicacao() const;

 private:
  struct TnEstado;
  TnEstado& Estado();
  void CriarParaGrupo(fw::TnDelta& delta, bool& aplicado);
  void PropagarDataPagamento(const fw::TnDelta& delta);
  void GerarFeriadosDoPeriodo();

  TnRuvDMPeriodoCalculo& dm_;
  std::unique_ptr<TnEstado> estado_;
};

}  // namespace corvane
