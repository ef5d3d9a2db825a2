#pragma once
// One calculation run: the request the modules fill in, the run over the
// companies and contracts it names, and what they read afterwards (timing
// text, warnings, notifications, and each contract's result).
//
// A run: first every company is checked (TnruvUtilCalculo: registered, its
// period open...) and the calculation lock of its period taken
// (TnTravaCalculo, waited for at most EsperaTrava); then, per company, the
// pay-item catalogue and legal tables are read once and put in the run's own
// calculation order, and each contract is read, calculated and written under
// savepoints in transaction 1 (committed every 500 contracts; the period is
// marked "cálculo interrompido" from the first commit until the last, so a
// run killed or failed midway leaves the mark: nCalculoInterrompido_U). A contract
// that fails is undone alone: its previous results stay, Avisos
// names it and the cause, and the run goes on with the others. A run that
// cannot be made raises EnCalculoFolha before anything is written: an
// invalid request, a calculation type the engine does not calculate, a
// company that may not be calculated (its period closed...), a lock another
// run holds, a cycle among the pay items. Simulado computes without writing
// anything and takes no lock. The vacation kinds ('2' normal, '4' collective,
// '>' a termination's overdue vacation) calculate the receipts (RECIBOFERIAS)
// of Contratos whose vacation starts on DataInicial with sequence SeqRecibo
// (for '>', the termination receipts from DataInicial on): they need no
// period and take no lock; a receipt that fails keeps its previous rows. Inside an enclosing transaction 1 (a module's
// save) the run joins it; its lock is taken all the same, on the lock's own
// connection. Types 60 and 61 calculate the terminations the request lists
// (nCalculoRescisoes_U), in the caller's transaction. Type 40 calculates the
// intermittent receipts of Competencia (nCalculoIntermitente_U): no period,
// no lock, each receipt on its own; a receipt that fails keeps its rows. Type 63
// calculates the partial termination of the one contract Contratos names
// with sequence SeqRecibo (nCalculoResilicao_U): no period, no lock; the
// receipt's rows are replaced in one transaction.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/interface/nAviso_U.h"
#include "nCalculoContrato_U.h"
#include "nCalculoRescisoes_U.h"
#include "platform/framework/values/nData_U.h"
#include "nRuvGerenteNotificacao_U.h"
#include "nTravaCalculo_U.h"
#include "nTipoCalculo_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

class TnSimulaFormula;
class TnExecucaoPeriodo;
struct TnPeriodoFolha;

// Why a run is made, which decides how it treats its contracts:
//  0 a receipt of its own: the calculation the request names, run on its own;
//  1 a termination integrated into the monthly payroll of its month: as 4,
//    the contract's monthly result recalculated with the termination;
//  2 a partial termination integrated into the monthly payroll of its month:
//    as 4, the contract's monthly result recalculated with the receipt's
//    effect on its class types;
//  3 the intermittent receipts integrated into the monthly payroll of their
//    competence: as 4;
//  4 a vacation integrated into the monthly payroll: the monthly period of
//    the competence is found when CodigoPerCalculo is 0, and the contracts'
//    monthly results are recalculated to take the vacation in or out;
//  6 the monthly run after a scheduled batch: as 4, its warnings headed as
//    the batch's;
//  7 the monthly payroll of a collective termination's month, run in the
//    collective run's transaction once its terminations are calculated (and
//    by the batch clearing once they are deleted): as 1, the results of the
//    contracts dismissed in the period taken out;
//  8 a termination calculated when its notice ends (the notice module):
//    as 0.
enum class TnIntegrando : int {
  inRecibo = 0,
  inRescisaoNaFolha = 1,
  inResilicaoNaFolha = 2,
  inIntermitenteNaFolha = 3,
  inFeriasNaFolha = 4,
  inMensalAposLote = 6,
  inMensalAntesRescisao = 7,
  inRescisaoPeloAviso = 8
};

// A run that cannot be made as a whole (the message says why). Also an
// EnCalculoContrato, as the request's own errors always were.
struct EnCalculoFolha : EnCalculoContrato {
  using EnCalculoContrato::EnCalculoContrato;
};

// The request items every caller sets (the modules name them so).
struct TnRequisicaoCalculo {
  char TipoCalculo = '1';  // the engine's one-byte kind: '1' monthly; '2', '4', '>' vacation receipts
  int CodigoTipoCalc = 1;  // the calculation type of the period sought by competence; a named period's own type decides
  int CodigoPerCalculo = 0;
  std::string Empresas;   // interval text: "1", "1-3;7"
  std::string Contratos;  // interval text; empty: every contract of the period
  // DataPgto: the employees' payment date, whose IRRF table applies to them;
  // DataPgtoCalculo: the directors' (TIPOCONTR 04, 08). Zero: the period's.
  fw::TnData Competencia, DataInicial, DataFinal, DataPgto, DataPgtoCalculo;
  int SeqRecibo = 0;
  std::string Descricao;
  bool Integrado = false;
  bool GerarMemoriaCalculo = false;
  bool Simulado = false;
  void* ControleBaixas = nullptr;  // the module's automatic-settlement control; not used by the monthly type
  bool IndicadorRescisao = false;
  bool IndicadorA = false, IndicadorB = false, IndicadorC = false, IndicadorD = false;
  bool IntegrarMensal = false;
  int Complementar = 0;
  // The termination type the terminations of a type 60/61 run must have
  // (1 normal, 2 to 5 complementary); 0: any of the calculation type's.
  int TipoRescisao = 0;
  int ValorA = 0;
  std::string TextoA, TextoB, TextoC, TextoD;
  // Interval texts that restrict the period's contracts (empty: none): the
  // establishment and organogram of the workplace in force at the period's
  // end, the contract type, the union in force then.
  std::string Estabelecimentos, Organogramas, TiposContrato, Sindicatos;
  // A raise's payment period leaves out the contracts whose complementary
  // termination of the raise paid it.
  bool PgtoDissidioNaRescisao = false;
  TnSimulaFormula* Simulador = nullptr;  // the formula test; not owned
  // Type 40, the intermittent receipts of the competence: of a convocation
  // (0: any), of the receipt's calculation type and sequence; without a
  // payment date (SemDataPgto) each receipt's own, else the competence's end.
  int CodigoConvocacao = 0;
  int CodigoTipoCalcRecibo = 1;
  int SeqReciboIntermitente = 1;
  bool SemDataPgto = false;
  // A multi-competence run's period: the monthly period it complements and
  // that period's type (0: none), whether results are calculated again,
  // where its lawsuit's range starts, the period's discount type
  // (TIPODCTOCOMPL), whether an advance complement exists, and which date
  // of the salary history a collective-agreement run (type 6) reads the
  // salaries by: 0 the change date (DATAINICIAL), 1 the effect date
  // (DATAEFEITO).
  int CodigoTipoCalcCompl = 0;
  int CodigoPerCalcCompl = 0;
  bool Recalcular = true;
  fw::TnData DataInicialFaixa;
  int TipoDctoCompl = 0;
  bool PossuiComplAdto = false;
  int ConsiderarHistoricoSalario = 0;
};

class TCalculoFolha : public TnRequisicaoCalculo {
 public:
  // `dono`: the caller's window control, when any (not used headless).
  explicit TCalculoFolha(void* dono = nullptr);
  ~TCalculoFolha();

  // A new run prepared for the monthly calculation of one contract (0: all
  // contracts of the company) in a competence.
  static std::unique_ptr<TCalculoFolha> MontarCalculoNormal(int empresa, int contrato, TnTipoCalculoFolha tipo,
                                                            fw::TnData competencia);

  // Runs on the current context's connection. Failures of single contracts
  // go to Avisos; a run that cannot be made raises EnCalculoFolha. The locks
  // the run took or found taken by VerificarPodeCalcular are released at its end.
  void ExecutarCalculo(TnIntegrando integrando = TnIntegrando::inRecibo);
  void ExecutarCalculo(fw::TnDMConexao& conexao, TnIntegrando integrando = TnIntegrando::inRecibo);

  // May the request calculate `empresas` (an interval text) now? Each
  // company is checked as the run checks it (raising EnCalculoFolha when it
  // may not be calculated at all) and the lock of its period taken without
  // waiting: true when all are held (by this request), false, holding none,
  // while another run holds one of them; the callers ask again.
  bool VerificarPodeCalcular(const std::string& empresas);
  bool VerificarPodeCalcular(fw::TnDMConexao& conexao, const std::string& empresas);
  // Asks VerificarPodeCalcular again for up to EsperaTrava; while another
  // run still holds a lock then, raises EnCalculoFolha with the engine's
  // message naming its holder.
  void AguardarPodeCalcular(const std::string& empresas);
  void AguardarPodeCalcular(fw::TnDMConexao& conexao, const std::string& empresas);
  // Releases the locks the request holds.
  void LiberarEmpresas();

  // ---- Outputs ----
  const std::string& MensagemTempo() const { return mensagemTempo_; }
  void AdicionarMensagemTempo(const std::string& texto);
  fw::TnAviso& Avisos() { return avisos_; }
  // The caller's own manager when set before the run (not owned), else the run's.
  TnRuvGerenteNotificacao& Notificacoes() { return notificacoes_ ? *notificacoes_ : proprias_; }
  void DefinirNotificacoes(TnRuvGerenteNotificacao* gerente) { notificacoes_ = gerente; }
  // Every contract calculated (also in a simulation), failures included, in run order.
  const std::vector<TnResultadoContrato>& Resultados() const { return resultados_; }
  // The terminations of a run of types 60 and 61 (nCalculoRescisoes_U), failures included.
  const std::vector<TnRescisaoCalculada>& Rescisoes() const { return rescisoes_; }
  int ContratosComFalha() const;

  // How long a run waits for another run's lock of the same period.
  std::chrono::milliseconds EsperaTrava{10000};
  // A run of its own commits after this many contracts (with the results of
  // every contract before), so that a long run keeps its transaction bounded.
  int ContratosPorTransacao = 500;
  // Called after each of those commits with the contracts committed so far
  // (tests stop a run there, as a process killed midway would stop).
  std::function<void(int gravados)> AposGravar;
  // A lock row unrenewed for longer than this is taken for a dead run's.
  std::chrono::seconds ValidadeTrava{kValidadeTravaPadrao};

 private:
  TnPeriodoFolha PrepararEmpresa(fw::TnDMConexao& conexao, int empresa, TnIntegrando integrando);
  TnTravaCalculo& Trava(fw::TnDMConexao& conexao, const TnPeriodoFolha& periodo);
  void CalcularPeriodo(fw::TnDMConexao& conexao, const TnPeriodoFolha& periodo);
  bool MarcarPeriodo(fw::TnDMConexao& conexao, const TnPeriodoFolha& periodo, int contratos);
  void ExcluirResultadosDosDemitidos(fw::TnDMConexao& conexao, const TnPeriodoFolha& periodo);
  bool CalcularContrato(fw::TnDMConexao& conexao, const TnPeriodoFolha& periodo, int contrato, TnExecucaoPeriodo& execucao);
  void GravarPendentes(fw::TnDMConexao& conexao, TnExecucaoPeriodo& execucao);
  int ResolverPeriodo(fw::TnDMConexao& conexao, int empresa, TnIntegrando integrando);
  // The vacation kinds: each receipt the request names, calculated and
  // written on its own (no period, no lock).
  void ExecutarRecibos(fw::TnDMConexao& conexao);
  // Type 40: each intermittent receipt the request names.
  void ExecutarRecibosIntermitentes(fw::TnDMConexao& conexao);
  // Type 63: the partial termination of Contratos with sequence SeqRecibo.
  void ExecutarResilicao(fw::TnDMConexao& conexao);

  std::string mensagemTempo_;
  fw::TnAviso avisos_;
  TnRuvGerenteNotificacao proprias_;
  TnRuvGerenteNotificacao* notificacoes_ = nullptr;
  std::vector<TnResultadoContrato> resultados_;
  std::vector<TnRescisaoCalculada> rescisoes_;
  std::map<std::pair<int, int>, std::unique_ptr<TnTravaCalculo>> travas_;  // (company, period)
  std::string mensagemTravaEmUso_;  // of the lock VerificarPodeCalcular last found taken
};

}  // namespace payroll
