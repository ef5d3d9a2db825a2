/*
 * Switches the demo company to the automated termination guide through a registered demo step,
 * updating its existing settings row and never inserting one.
 */
#include "nDemoGuiasRescisao_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"

namespace corvane {

using namespace fw;

std::string GravarGuiaRescisaoDemonstracao(TnDMConexao& conexao) {
  // An option already on ends the step here, so a repeated run leaves its date and send type as
  // they are.
  const auto opcao = conexao.Abrir(
      "SELECT 1 FROM CFGEMPRESARUV WHERE CODIGOEMPRESA = :E AND UTILIZAGUIARESCISORIAAUTO = '1'",
      {{"E", payroll::kEmpresaDemonstracao}}, 1);
  if (!opcao->IsEmpty()) return {};
  const std::int64_t linhas =
      conexao.Executar("UPDATE CFGEMPRESARUV SET UTILIZAGUIARESCISORIAAUTO = '1', DATAOPCAOUTILGUIARESCAUTO = :D,"
                       " TIPOENVIOVANTA = 1 WHERE CODIGOEMPRESA = :E",
                       {{"D", TnData::DeAnoMesDia(2025, 1, 1)}, {"E", payroll::kEmpresaDemonstracao}});
  // With no settings row for the company the update touches none, and the empty text reports that
  // nothing was done.
  return linhas > 0 ? "Empresa 1 optante pela guia rescisória automatizada do FGTS desde 01/01/2025." : "";
}

namespace {

// After the demo termination (95) and the demo period's calculation (100).
const TnRegistroPassoDemo kPasso({.nome = "Guia rescisória do FGTS de demonstração", .ordem = 140,
                                  .executar = GravarGuiaRescisaoDemonstracao});

}  // namespace

}  // namespace corvane
