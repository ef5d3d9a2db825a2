#pragma once
// Deleting a calculation period: the checks and questions before anything
// changes, the clean-up of what the period's calculation produced (run with
// the row's own delete, in one transaction), the eSocial marks of the
// competence cleared when the delete is applied and the competence's
// periodic events reopened once the row is gone. TnExclusaoPeriodoCalculo
// runs them from the period module's delete and apply hooks (it reads the
// module's row or the delta applied); the free functions read and write
// the tables named.
#include <memory>
#include <string>

#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnAviso;
class TnClientDataSet;
class TnDMConexao;
}  // namespace fw

namespace corvane {

// ---- Messages and questions.
inline constexpr const char* kMsgVinculadoRescisoes =
    "Este Período de Cálculo está vinculado a Rescisões. Não é possível excluir!";
inline constexpr const char* kPergRescisoesNaCompetencia =
    "Funcionários com Rescisão na Competência ou em Competências Superiores, a exclusão deste Período de Cálculo "
    "poderá gerar diferença de Valores, VERIFIQUE!\r\rSe clicar em \"Não\" o Período de Cálculo não será "
    "Excluído!\r\r";
inline constexpr const char* kMsgVinculadoAgrupador =
    "Este Período de Cálculo está vinculado a um Período de Cálculo Agrupador. Não é possível excluir!";
inline constexpr const char* kMsgCreditosVinculados =
    "Existem créditos vinculados, é necessário excluir os créditos para excluir o Período de Cálculo, verifique!";
inline constexpr const char* kMsgPeriodosSuperioresCalculados =
    "Existem Períodos de Cálculo com Data de Pagamento superiores já calculados. Não é possível excluir!";
inline constexpr const char* kPergExcluirEventosESocial =
    "Existem outros períodos de cálculo na mesma competência, serão excluídos os eventos no eSocial desta "
    "competência. Será necessário enviar novamente os eventos periódicos desta competência. Confirma a exclusão?";
inline constexpr const char* kMsgDebitosFolhaAcumulados =
    "Existem créditos ou débitos acumulados de FOLHA que devem ser excluídos manualmente, antes de excluir o "
    "cadastro.";
// The warning list's nodes of the two clearing processes.
inline constexpr const char* kNoDebitosEmpresaFGTS = "Débitos Empresa FGTS";
inline constexpr const char* kNoDebitosEmpresa = "Débitos Empresa";
// What the node says while a clearing process is not installed.
inline constexpr const char* kMsgLimpezaNaoInstalada = "Processo de limpeza não instalado: ";

// The clearing processes and the module refreshed, by class name.
inline constexpr const char* kClasseLimparDebitoFGTSInt = "TnRuvDPLimparDebitoFGTSInt";
inline constexpr const char* kClasseLimparDebitoGPSEmpresa = "TnRuvDPLimparDebitoGPSEmpresa";
inline constexpr const char* kClasseDebitoGPSEmpresa = "TnVeskDMDebitoGPSEmpresa";
inline constexpr const char* kInstanciaLimpar = "Limpar";

// The repository statement that clears the import links of the employee
// rows that point to the deleted period itself. Parameters:
// PCODIGOEMPRESA, PCODIGOPERCALCULO.
inline constexpr const char* kSQLFuncPerCalculoUpd = "FuncPerCalculoUpd";
extern const char* const kTextoFuncPerCalculoUpd;

// The employer's FGTS debts of the calculation (tax code and variation).
inline constexpr int kImpostoFGTSPatronal = 1000;
inline constexpr int kVariacaoFGTSPatronal = 10;

// The period as its deletion reads it (the row, or the delta's old values).
struct TnPeriodoExcluido {
  int empresa = 0, periodo = 0, tipo = 1, tipoDcto = 0, seq = 0;
  int agrupador = 0;     // CODIGOPERCALCULOAGRUPADOR, 0 when none
  int sindDissidio = 0;  // CODIGOSINDDISSIDIOEMP, 0 when none
  fw::TnData compet, dataInicialFolha, dataFinalFolha, dataPgto, dataPgtoDiret;

  static TnPeriodoExcluido DaLinha(const fw::TnClientDataSet& ds);
  static TnPeriodoExcluido DoDelta(const fw::TnDelta& delta);
};

// The terminated workers of the period: "contract name" lines separated by
// CR, each contract once, read afresh into `cursor` (opened on first use
// and kept by the caller).
std::string ListaRescisoesPeriodo(fw::TnDMConexao& conexao, const TnPeriodoExcluido& p,
                                  std::unique_ptr<fw::TnClientDataSet>& cursor);

// The checks and questions before anything changes, in their order: the
// remuneration alert, the terminations (listed; refused for type 9, asked
// for the others), a termination recording the period, the grouping
// period, the linked federal credits, later calculated periods and the
// eSocial question. A "Não" cancels silently (EAbort); a refusal raises
// its message. Changes nothing.
void ChecarExclusaoPeriodo(fw::TnDMConexao& conexao, const TnPeriodoExcluido& p,
                           std::unique_ptr<fw::TnClientDataSet>& cursorRescisoes);

// What the period's calculation produced, removed in transaction 1 (joining
// the caller's, so that the row's own delete goes with it): the debts and
// their clearing processes, the collective-agreement complements, the
// process runs, the variable entries (backed up first), the advance
// instalments released, the employee rows and results of the period and of
// the periods it groups, those grouped periods, the competence's generated
// debts, the union-contribution calculation and the intermittent links.
// The clearing processes' messages go to `avisos`.
void LimparPeriodoExcluido(fw::TnDMConexao& conexao, const TnPeriodoExcluido& p, fw::TnAviso& avisos);

// When the delete is applied, before the row goes: the import links to the
// period and its grouped periods cleared, and the competence's remuneration
// and payment marks cleared so that its events are written again.
void DesmarcarEnvioESocialPeriodo(fw::TnDMConexao& conexao, const TnPeriodoExcluido& p);

// Once the row is gone: the competence's periodic events reopened (the
// eSocial competence and indicator of the period's type).
void ReabrirCompetenciaPeriodoExcluido(fw::TnDMConexao& conexao, const TnPeriodoExcluido& p);

class TnRuvDMPeriodoCalculo;

// The module's delete, hook by hook. Owned by the period module; keeps the
// terminations cursor for the next attempt.
class TnExclusaoPeriodoCalculo {
 public:
  explicit TnExclusaoPeriodoCalculo(TnRuvDMPeriodoCalculo& dm);
  ~TnExclusaoPeriodoCalculo();
  TnExclusaoPeriodoCalculo(const TnExclusaoPeriodoCalculo&) = delete;
  TnExclusaoPeriodoCalculo& operator=(const TnExclusaoPeriodoCalculo&) = delete;

  // Before the row leaves the grid: the person confirms first (the module's
  // own question, `titulo` its caption, so the framework asks no other),
  // then the checks and questions, which change nothing.
  void AntesDeExcluir(const std::string& titulo);
  // The clean-up and the eSocial marks run in the apply's transaction, just
  // before the row's own delete: a refused delete leaves all of it as it
  // was. The warning list is shown whether the clean-up stood or not.
  void ExcluirNaTransacao(const fw::TnDelta& delta);
  // Once the row is gone: the competence's periodic events reopened.
  void DepoisDeExcluirLinha(const fw::TnDelta& delta);
  // Once the apply is committed: the row now current becomes the active
  // period and the open modules that read it follow.
  void DepoisDeConfirmar();
  // The module goes: the cursor is dropped.
  void Descartar();

 private:
  TnRuvDMPeriodoCalculo& dm_;
  std::unique_ptr<fw::TnClientDataSet> cursorRescisoes_;
  bool aplicada_ = false;
};

}  // namespace corvane
