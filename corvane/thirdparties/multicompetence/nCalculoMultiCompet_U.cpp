/*
 * Runs a prepared multi-competence calculation by configuring the collective-agreement period
 * calculator with three callbacks: one clears a period's old rows, one adjusts the engine before
 * it calculates, and one finishes the run. The periods, grouping and terminations arrive as
 * references read beforehand, so nothing here looks them up again. The finishing callback deletes
 * the temporary runs first, then calculates the grouping period, then the terminations. Messages
 * all go into the process's message tree.
 */
#include "nCalculoMultiCompet_U.h"

#include <stdexcept>
#include <string>

#include "corvane/calculation/nExclusaoPeriodoCalculo_U.h"
#include "corvane/raise/nCalculoPeriodosDissidio_U.h"
#include "corvane/terminations/nCalculoRescisao_U.h"
#include "corvane/terminations/nRuvDMRescisao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/engine/nTipoCalculo_U.h"
#include "platform/payroll/rules/nAlteracoesEmpresaPeriodo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kClasseRescisaoMC = "TnRuvDMRescisao";
constexpr const char* kSufixoRescisaoMC = "_Dissidio";

// The complementary integrations (unified, separate) pay the grouping's sum.
bool IntegraComplementar(int integracao) { return integracao == 2 || integracao == 3; }

}  // namespace

// Only warns; the calculation goes on whatever is found. The range is widened to whole months, so
// competences given as 15/03 and 10/05 are checked from 01/03 to 31/05. With either end missing
// there is no range to check. The detail line hangs under the title line, which is why the title's
// node is kept.
void TnCalculoMultiCompet::AvisarAlteracoesTabelas() const {
  const TnParametrosMultiCompet& p = parametros;
  if (p.FCompetIni.EhZero() || p.FCompetFim.EhZero()) return;
  const TnData inicio = p.FCompetIni.InicioDoMes(), fim = p.FCompetFim.FimDoMes();
  // The GPS lookup runs only when no size or regime change was found, since one change of either
  // kind is enough for the warning.
  if (!payroll::AlterouPorteRegimeEmpresa(p.FCodigoEmpresa, inicio, fim) &&
      !payroll::AlterouGPS(p.FCodigoEmpresa, inicio, fim))
    return;
  TnNoMensagem* titulo = processo.MsgTree(TnTipoMensagem::Aviso, kMsgAlteracoesPorteGPSMC);
  processo.MsgTree(TnTipoMensagem::AvisoFinal, kMsgAlteracoesPorteGPSDetalheMC, titulo);
}

void TnCalculoMultiCompet::Executar() const {
  AvisarAlteracoesTabelas();
  const TnParametrosMultiCompet& par = parametros;
  const TnSelecaoDissidio selecao = par.Selecao();
  // The callbacks capture this function's locals by reference, which holds because the calculator
  // is run before the function returns. It must not be stored or run later.
  TnCalculoPeriodosDissidio calculo{
      .selecao = selecao,
      .sindicatos = par.FSinds,
      .limpar =
          [&](TBlockCommand& bloco, const TnMapPeriodoCalculo& p) {
            // `v` collects the values of the whole statement: the two bound here and those
            // Contratos adds under the "pContr" prefix. Contratos therefore has to run before `v`
            // is moved into the block, and the prefixes keep the names apart.
            TnParametros v{{"pLimpaEmpresa", TnValor(p.CODIGOEMPRESA)}, {"pLimpaPeriodo", TnValor(p.CODIGOPERCALCULO)}};
            // The workers are chosen for the month of this period, not for the whole range: a
            // period of April takes the contracts in force from 01/04 to 30/04. Rows of workers
            // outside the selection are kept.
            const std::string contratos = par.Contratos(p.COMPET.InicioDoMes(), p.COMPET.FimDoMes(), v, "pContr");
            bloco.Adicionar("DELETE FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = :pLimpaEmpresa AND CODIGOPERCALCULO = "
                            ":pLimpaPeriodo AND CODIGOFUNCCONTR IN (" + contratos + ")",
                            std::move(v));
          },
      .ajustar =
          [&](payroll::TCalculoFolha& c, const TnMapPeriodoCalculo& p) {
            // The grouping period complements no other period, so both complement codes go to the
            // engine as 0. Its range starts at the lawsuit's initial period, whereas an ordinary
            // period starts at its own payroll date.
            const bool doAgrupador = p.CODIGOTIPOCALC == kTipoAgrupadorMC;
            c.CodigoTipoCalcCompl = doAgrupador ? 0 : p.CODIGOTIPOCALCCOMPL;
            c.CodigoPerCalcCompl = doAgrupador ? 0 : p.CODIGOPERCALCCOMPL;
            // The panel's flags are integers and only 1 turns them on; a 2 reads as false here.
            c.Recalcular = par.FRecalcular == 1;
            c.DataInicialFaixa = doAgrupador ? agrupador.periodoInicial : p.DATAINICIALFOLHA;
            c.TipoDctoCompl = p.TIPODCTOCOMPL;
            c.PossuiComplAdto = par.FPossuiComplAdto == 1;
            c.PgtoDissidioNaRescisao = par.FPgtoDissidioNaRescisao == 1;
            c.ConsiderarHistoricoSalario = par.FConsiderarHistoricoSalario;
            c.IndicadorA = true;
            c.IndicadorB = true;
            c.ValorA = 0;
          },
      .depois = {}};
  // Set after the calculator is built because it calls back into `calculo` for the grouping
  // period.
  calculo.depois = [&](TnNoMensagem* titulo, payroll::TnRuvGerenteNotificacao& gerente) {
            ExcluirFolhasDissidio();
            // Any other integration ends here, with neither the grouping period nor the
            // terminations calculated.
            if (!IntegraComplementar(par.FTipoIntegracao)) return;
            // The grouping is not among `periodos`, which holds the periods under it, so its entry
            // is put together from the row read earlier. Fields not named here keep their
            // defaults.
            const TnMapPeriodoCalculo g{.CODIGOEMPRESA = agrupador.empresa,
                                        .CODIGOPERCALCULO = agrupador.codigo,
                                        .CODIGOTIPOCALC = kTipoAgrupadorMC,
                                        .SEQ = agrupador.seq,
                                        .TIPODCTOCOMPL = agrupador.tipoDctoCompl,
                                        .COMPET = agrupador.compet,
                                        .DATAINICIALFOLHA = agrupador.dataInicialFolha,
                                        .DATAFINALFOLHA = agrupador.dataFinalFolha,
                                        .DATAPGTO = agrupador.dataPgto,
                                        .DATAPGTODIRET = agrupador.dataPgtoDiret};
            processo.MsgTree(TnTipoMensagem::Titulo,
                             kMsgCalculadoAgrupadorMC + std::to_string(g.CODIGOPERCALCULO) + " - " + MesAnoDissidio(g.COMPET),
                             titulo);
            // One failure covers both steps: if the grouping period fails, the terminations are
            // not reached. The error becomes a line under the title and marks its icon, and the
            // run still ends normally. EAbort is caught first and passed on, so an abort leaves
            // the run instead of being listed as an error.
            try {
              calculo.CalcularPeriodo(processo, g, gerente, titulo);
              RecalcularRescisoes();
            } catch (const EAbort&) {
              throw;
            } catch (const std::exception& e) {
              processo.MsgTree(TnTipoMensagem::Erro, e.what(), titulo);
              processo.Mensagens().SetarIconErro(titulo);
            }
          };
  calculo.Executar(processo, periodos);
}

// The month's collective-agreement runs exist only while the run calculates them.
void TnCalculoMultiCompet::ExcluirFolhasDissidio() const {
  if (ModosHostAtual().opcoes.usoInterno) return;
  TnDMConexao& conexao = processo.Contexto().Conexao();
  TAutoExecBlockCommand bloco(conexao, 500);
  // Builds a fresh parameter set on each call, one for every statement that needs these three
  // values.
  const auto valores = [&] {
    return TnParametros{{"C", TnValor(parametros.FCodigoEmpresa)},
                        {"G", TnValor(agrupador.codigo)},
                        {"T", TnValor(kTipoFolhaDissidioMC)}};
  };
  // Each goes as a deleted period goes: its results with it.
  std::vector<TnPeriodoExcluido> folhas;
  {
    // The periods are copied out inside their own block, so the result set is closed before the
    // transaction starts and the deletions touch the table it was read from.
    auto ds = ExecutarSQL("SELECT P.* FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESAAGRUPADOR = :C AND "
                          "P.CODIGOPERCALCULOAGRUPADOR = :G AND P.CODIGOTIPOCALC = :T ORDER BY P.CODIGOPERCALCULO",
                          valores());
    for (ds->First(); !ds->Eof(); ds->Next()) folhas.push_back(TnPeriodoExcluido::DaLinha(*ds));
  }
  if (folhas.empty()) return;
  conexao.StartTransaction(1);
  try {
    bloco.LimparCommands();
    TnAviso avisos;
    for (const TnPeriodoExcluido& f : folhas) LimparPeriodoExcluido(conexao, f, avisos);
    // These rows are matched through PERIODOCALCULO, so they have to go before the periods do.
    // With the period rows deleted first, the EXISTS would find nothing and the rows would stay
    // behind.
    for (const char* tabela : {"DEBITOFOLHA", "FUNCPERCALCULO"})
      bloco.Adicionar(std::string("DELETE FROM ") + tabela + " WHERE CODIGOEMPRESA = :C AND EXISTS (SELECT 1 FROM "
                          "PERIODOCALCULO P WHERE P.CODIGOEMPRESAAGRUPADOR = :C AND P.CODIGOPERCALCULOAGRUPADOR = :G "
                          "AND P.CODIGOTIPOCALC = :T AND P.CODIGOPERCALCULO = " + tabela + ".CODIGOPERCALCULO)",
                      valores());
    bloco.Adicionar("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESAAGRUPADOR = :C AND CODIGOPERCALCULOAGRUPADOR = :G "
                    "AND CODIGOTIPOCALC = :T",
                    valores());
    // Whatever is still queued must run before the commit to belong to the same transaction as the
    // per-period cleanup above.
    bloco.ExecutarTodos();
    conexao.Commit(1);
  } catch (...) {
    // The transaction may already be over when the commit itself failed, so it is rolled back only
    // if still open. The error goes on to the caller; this happens ahead of the finishing
    // callback's try, so it is not turned into a message line there.
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
}

// Through the termination module, which lists the engine's messages into
// the caller's tree under its "_Dissidio" instance.
void TnCalculoMultiCompet::RecalcularRescisoes() const {
  if (rescisoes.empty()) return;
  auto* modulo = dynamic_cast<TnRuvDMRescisao*>(&PrepararDM(kClasseRescisaoMC, kSufixoRescisaoMC));
  if (!modulo) throw std::runtime_error(std::string("Classe não registrada: ") + kClasseRescisaoMC);
  // Destroys the module instance on every way out of the function from here on, including an
  // exception thrown by a calculation.
  struct TnLiberar {
    TnRuvDMRescisao* dm;
    ~TnLiberar() { DestruirDM(dm); }
  } liberar{modulo};
  modulo->Calculo().setFControleMemCalc(nullptr);
  TnClientDataSet& ds = modulo->nClientDataSet();
  ds.SetIndexFieldNames("CODIGOEMPRESA;CodigoFuncContr;COMPLEMENTAR");
  if (!ds.Active()) ds.Open();
  for (const TnRescisaoMC& r : rescisoes) {
    // Locate makes the termination the current record, which the calculation below works on. One
    // that is not in the dataset is passed over without a message, and the loop goes on with the
    // next.
    if (!ds.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR",
                   {TnValor(r.empresa), TnValor(r.contrato), TnValor(r.complementar)}))
      continue;
    modulo->Calculo().actMCalcularRescisao(nullptr, false);
  }
}

}  // namespace corvane
