/*
 * Runs the payroll engine over a list of periods in two passes: the first clears them all in a
 * single transaction, the second calculates them one by one. Executar drives both passes and hands
 * each period to CalcularPeriodo, which fills a fresh engine object from the period and the
 * selection. One notification manager serves the whole run, and the callbacks limpar, ajustar and
 * depois supply what differs between callers. limpar must be set whenever there are periods, as it
 * is called without a check.
 */
#include "nCalculoPeriodosDissidio_U.h"

#include <cstdio>
#include <memory>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/engine/nOrdenarEventos_U.h"
#include "platform/payroll/engine/nRuvGerenteNotificacao_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

using namespace fw;

std::string MesAnoDissidio(TnData data) {
  // Seven characters, as in "03/2024", plus the terminator fill the buffer exactly.
  char texto[8];
  std::snprintf(texto, sizeof texto, "%02d/%04d", data.Mes(), data.Ano());
  return texto;
}

namespace {

std::string LinhaPeriodoCalculado(const TnMapPeriodoCalculo& p) {
  return kMsgCalculadoPeriodo + std::to_string(p.CODIGOPERCALCULO) + " - " + MesAnoDissidio(p.COMPET);
}

}  // namespace

void TnCalculoPeriodosDissidio::Executar(report::TnDMPowerParam& processo,
                                         const std::vector<TnMapPeriodoCalculo>& periodos) const {
  auto gerente = std::make_unique<payroll::TnRuvGerenteNotificacao>();
  // Declared before the empty-list return, so the settlement runs on every way out. It is
  // destroyed before gerente, which is thus still alive at that moment. The destructor swallows
  // exceptions because one escaping it would end the program.
  struct TnBaixarAoFim {
    report::TnDMPowerParam& tela;
    ~TnBaixarAoFim() {
      try {
        tela.BaixarOcorrenciaVesk(0);
      } catch (...) {
      }
    }
  } baixar{processo};
  if (periodos.empty()) return;
  TnNoMensagem* titulo = processo.MsgTree(TnTipoMensagem::Titulo, kMsgCalculadoPeriodos);
  TnDMConexao& conexao = processo.Contexto().Conexao();
  payroll::TnOrdenarEventos(conexao).Processar();
  {
    TBlockCommand bloco(conexao);
    conexao.StartTransaction(1);
    try {
      for (const TnMapPeriodoCalculo& p : periodos) {
        limpar(bloco, p);
        processo.MsgTree(TnTipoMensagem::Titulo, LinhaPeriodoCalculado(p), titulo);
      }
      // The commands queued for all the periods run here, inside transaction 1, so either every
      // period is cleared or none is.
      bloco.ExecutarTodos();
      conexao.Commit(1);
    } catch (...) {
      // Rolls back only if the transaction is still open, then rethrows, so no period is
      // calculated after a failed clearing.
      if (conexao.InTransaction(1)) conexao.RollBack(1);
      throw;
    }
  }
  payroll::TnOrdenarEventos(conexao).Processar();
  for (const TnMapPeriodoCalculo& p : periodos) {
    processo.MsgTree(TnTipoMensagem::Titulo, LinhaPeriodoCalculado(p), titulo);
    try {
      CalcularPeriodo(processo, p, *gerente, titulo);
    } catch (const EAbort&) {
      // Caught ahead of std::exception so that an abort ends the whole run instead of becoming one
      // period's error line.
      throw;
    } catch (const std::exception& e) {
      // The clearing was committed earlier, so no rollback here restores the rows of a period that
      // fails; the loop goes on with the next one.
      processo.MsgTree(TnTipoMensagem::Erro, e.what(), titulo);
      processo.Mensagens().SetarIconErro(titulo);
    }
  }
  if (depois) depois(titulo, *gerente);
  gerente->Exibir();
}

void TnCalculoPeriodosDissidio::CalcularPeriodo(report::TnDMPowerParam& processo, const TnMapPeriodoCalculo& p,
                                                payroll::TnRuvGerenteNotificacao& gerente, TnNoMensagem* titulo) const {
  TnDMConexao& conexao = processo.Contexto().Conexao();
  payroll::TCalculoFolha calculo;
  calculo.CodigoPerCalculo = p.CODIGOPERCALCULO;
  calculo.CodigoTipoCalc = p.CODIGOTIPOCALC;
  calculo.Competencia = p.COMPET;
  calculo.DataInicial = p.DATAINICIALFOLHA;
  calculo.DataFinal = p.DATAFINALFOLHA;
  calculo.DataPgto = p.DATAPGTO;
  calculo.DataPgtoCalculo = p.DATAPGTODIRET;
  calculo.Empresas = std::to_string(p.CODIGOEMPRESA);
  calculo.Contratos = selecao.funcs;
  calculo.Estabelecimentos = selecao.estabs;
  calculo.Organogramas = selecao.organs;
  calculo.TiposContrato = selecao.tiposContrs;
  calculo.Sindicatos = sindicatos;
  calculo.DefinirNotificacoes(&gerente);
  calculo.ControleBaixas = &processo.BaixaAutomatica();
  // Called after the fields above are filled and before the engine runs, so a caller can override
  // any of them.
  if (ajustar) ajustar(calculo, p);
  calculo.ExecutarCalculo(conexao, payroll::TnIntegrando::inRecibo);
  calculo.Avisos().PreencherArvore(processo.Mensagens(), titulo);
}

}  // namespace corvane
