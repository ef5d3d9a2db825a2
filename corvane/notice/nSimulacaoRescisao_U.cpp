#include "nSimulacaoRescisao_U.h"

#include <string>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

// Detail rows first: a termination's items, movements, apportionment and
// teacher rows, then the termination; a receipt's dates to disregard and
// items, then the receipt, then the acquisition periods.
constexpr const char* kTabelas[] = {"RESCISAOMOVIMSIMUL", "RESCISAOEVENTOSIMUL", "RESCISAORATEIOSIMUL",
                                    "CALCULOPROFSIMUL",   "RESCISAOSIMUL",       "RECIBOFERIASDIASDESCONSIMUL",
                                    "FERIASEVENTOSIMUL",  "RECIBOFERIASSIMUL",   "PERIODOAQUISSIMUL"};

constexpr const char* kCondicaoSimulacao =
    " WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOFUNCCONTR = :pCodigoFuncContr AND DATARESC = :pDataResc "
    "AND DATAPGTORESC = :pDataPgtoResc";

// The rows without dates (CALCULOPROFSIMUL allows them) belong to no
// simulation and stay.
constexpr const char* kCondicaoSemLote =
    " S WHERE S.DATARESC IS NOT NULL AND S.DATAPGTORESC IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
    "AVISOPREVRESCCOLET A JOIN AVISOPREVRESCCOLETFUNC F ON F.CODIGOEMPRESA = A.CODIGOEMPRESA AND "
    "F.LOTEAVPREVRESCCOLET = A.LOTEAVPREVRESCCOLET WHERE A.CODIGOEMPRESA = S.CODIGOEMPRESA AND A.ORIGEM = -1 AND "
    "A.DATARESC = S.DATARESC AND A.DATAPGTORESC = S.DATAPGTORESC AND F.CODIGOFUNCCONTR = S.CODIGOFUNCCONTR)";

std::int64_t ExcluirDeCadaTabela(const char* condicao, const TnParametros& valores) {
  std::int64_t excluidas = 0;
  for (const char* tabela : kTabelas) excluidas += ExecutarSQLDireto(std::string("DELETE FROM ") + tabela + condicao, valores);
  return excluidas;
}

}  // namespace

std::span<const char* const> TabelasSimulacaoRescisao() { return kTabelas; }

std::int64_t ExcluirSimulacaoRescisao(const TnChaveSimulacaoRescisao& simulacao) {
  return ExcluirDeCadaTabela(kCondicaoSimulacao, {{"pCodigoEmpresa", simulacao.empresa},
                                                  {"pCodigoFuncContr", simulacao.contrato},
                                                  {"pDataResc", TnValor(simulacao.dataResc)},
                                                  {"pDataPgtoResc", TnValor(simulacao.dataPgtoResc)}});
}

std::int64_t ExcluirSimulacoesSemLote() { return ExcluirDeCadaTabela(kCondicaoSemLote, {}); }

}  // namespace corvane
