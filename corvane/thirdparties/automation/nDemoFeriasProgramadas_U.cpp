/*
 * Adds a demo step that inserts one scheduled-vacation setting for company 1. The step object at
 * the end registers the function when the program starts, and the function checks for the row
 * before it builds the parameter text and inserts, so it can be run again.
 */
#include "nDemoFeriasProgramadas_U.h"

#include <cstdint>

#include "nParametrosReciboFeriasProg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

using namespace fw;

namespace {
// Goes both into the DIASANTECCALCULOPROGFERIAS column and into the date range of the text, which
// have to agree.
constexpr int kDiasAntecedenciaDemo = 5;
}  // namespace

std::string GravarFeriasProgramadasDemonstracao(TnDMConexao& conexao) {
  auto existe = conexao.Abrir("SELECT COUNT(*) FROM CFGAUTOMCALCPROGFERIAS WHERE CODIGOCONFIGFERIAS = :C",
                              {{"C", kConfigFeriasProgramadasDemo}});
  if (!existe->IsEmpty() && existe->Fields(0).ComoInteger() > 0) return {};
  // On 01/03/2024, with 5 days in advance and 5 of reprocessing, the range would run from
  // 06/03/2024 to 11/03/2024.
  const std::string parametros = TextoComPeriodoFerias(TextoPadraoParametrosReciboFerias(), TnData::Hoje(),
                                                       kDiasAntecedenciaDemo, kDiasReprocessamentoPadrao);
  conexao.Executar(
      "INSERT INTO CFGAUTOMCALCPROGFERIAS (CODIGOCONFIGFERIAS, DESCRICAOCONFIG, CODIGOEMPRESA, PROCESSAR, "
      "DIASANTECCALCULOPROGFERIAS, DIASREPROCESSAMENTO, DIRETORIO, ARQUIVOPARAMETROS, ENVIOAUTOVANTA) "
      "VALUES (:C, :D, 1, 2, :A, :R, :P, :T, '0')",
      {{"C", kConfigFeriasProgramadasDemo},
       {"D", std::string("Férias programadas da empresa de demonstração")},
       {"A", static_cast<std::int16_t>(kDiasAntecedenciaDemo)},
       {"R", static_cast<std::int16_t>(kDiasReprocessamentoPadrao)},
       {"P", std::string("recibos-ferias")},
       {"T", parametros}});
  return "Configuração de férias programadas da empresa de demonstração";
}

namespace {

// Built during static initialisation; the text it returns names what was done.
const TnRegistroPassoDemo kPassoDemoFeriasProgramadas({.nome = "Férias programadas da empresa de demonstração",
                                                       .ordem = 100,
                                                       .executar = GravarFeriasProgramadasDemonstracao});

}  // namespace

}  // namespace corvane
