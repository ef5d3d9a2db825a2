/*
 * Gives the demo company one vacation setting, through a step that a static object registers at
 * program start and whose function runs later with a connection. The step can be repeated, as an
 * existing setting ends it before any write.
 */
#include "nDemoFeriasProgramadas_U.h"

#include "corvane/thirdparties/automation/nParametrosReciboFeriasProg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr int kDiasAntecedenciaDemo = 10;
}  // namespace

std::string GravarAutomatizacaoFeriasDemonstracao(TnDMConexao& conexao) {
  // A setting of any company counts, not just the demo one. The table is therefore empty past this
  // line, which leaves code 1 free for the insert.
  if (!conexao.Abrir("SELECT 1 FROM CFGAUTOMCALCPROGFERIAS", {}, 1)->IsEmpty()) return {};
  // The period is worked out from the day of the run and stored as text; the same two day counts
  // go into their own columns, so both agree.
  const std::string parametros = TextoComPeriodoFerias(TextoPadraoParametrosReciboFerias(), TnData::Hoje(),
                                                       kDiasAntecedenciaDemo, kDiasReprocessamentoPadrao);
  conexao.Executar(
      "INSERT INTO CFGAUTOMCALCPROGFERIAS (CODIGOCONFIGFERIAS, DESCRICAOCONFIG, CODIGOEMPRESA, PROCESSAR,"
      " DIASANTECCALCULOPROGFERIAS, DIASREPROCESSAMENTO, DIRETORIO, ARQUIVOPARAMETROS, ENVIOAUTOVANTA)"
      " VALUES (1, :DESCRICAO, :EMPRESA, 2, :ANTECEDENCIA, :REPROCESSAMENTO, :DIRETORIO, :PARAMETROS, '0')",
      {{"DESCRICAO", "Férias programadas da Empresa Demonstração"},
       {"EMPRESA", payroll::kEmpresaDemonstracao},
       {"ANTECEDENCIA", kDiasAntecedenciaDemo},
       {"REPROCESSAMENTO", kDiasReprocessamentoPadrao},
       {"DIRETORIO", "ferias-programadas"},
       {"PARAMETROS", parametros}});
  return "Configuração 1 da automatização das férias programadas da empresa 1, sem publicação.";
}

namespace {

// After the demo vacations' schedule.
const TnRegistroPassoDemo kPassoFeriasProgramadas({.nome = "Automatização das férias programadas de demonstração", .ordem = 150,
                                  .executar = GravarAutomatizacaoFeriasDemonstracao});

}  // namespace

}  // namespace corvane
