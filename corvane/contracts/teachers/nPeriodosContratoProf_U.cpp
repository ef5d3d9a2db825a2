/*
 * Answers which calculation periods already touch a teacher's class type, as a short text of
 * codes. Two queries, one from a date on and one past a month's end, each bind their values as
 * parameters and sort by code. Their rows pass through one cursor reader and one joiner, so both
 * answers have the same form, and no match gives an empty string.
 */
#include "nPeriodosContratoProf_U.h"

#include <memory>

#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr std::size_t kMaximoPeriodosListados = 6;
constexpr int kTipoCalculoFora = 8;

// Keeps the cursor's order, so the sorting rests on each query's ORDER BY; the cursor is left at
// its end.
std::vector<int> CodigosDoCursorContratoProf(TnClientDataSet& ds) {
  std::vector<int> codigos;
  for (ds.First(); !ds.Eof(); ds.Next()) codigos.push_back(ds.FieldByName("CODIGOPERCALCULO").ComoInteger());
  return codigos;
}

}  // namespace

std::string JuntarPeriodosContratoProf(const std::vector<int>& codigos) {
  std::string lista;
  for (std::size_t i = 0; i < codigos.size(); ++i) {
    // Tested before the code is added: six codes come out whole, while a seventh turns the text
    // into "1, 2, 3, 4, 5, 6...".
    if (i == kMaximoPeriodosListados) return lista + "...";
    if (i > 0) lista += ", ";
    lista += std::to_string(codigos[i]);
  }
  return lista;
}

std::string PeriodosDesdeContratoProf(int empresa, int contrato, int tipoAula, TnData desde) {
  std::string sql =
      "SELECT P.CODIGOPERCALCULO FROM PERIODOCALCULO P JOIN FUNCPERCALCULO F ON F.CODIGOEMPRESA = P.CODIGOEMPRESA "
      "AND F.CODIGOPERCALCULO = P.CODIGOPERCALCULO WHERE P.CODIGOEMPRESA = :EMPRESA AND F.CODIGOFUNCCONTR = "
      ":CONTRATO AND P.DATAFINALFOLHA >= :DESDE AND P.CODIGOTIPOCALC <> :TIPOFORA";
  TnParametros p{{"EMPRESA", empresa}, {"CONTRATO", contrato}, {"DESDE", desde}, {"TIPOFORA", kTipoCalculoFora}};
  // Below 1 there is no class type filter; clause and parameter are added together, ahead of the
  // ORDER BY.
  if (tipoAula >= 1) {
    sql += " AND EXISTS (SELECT 1 FROM CALCULOPROF C WHERE C.CODIGOEMPRESA = P.CODIGOEMPRESA AND "
           "C.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND C.CODIGOPERCALCULO = P.CODIGOPERCALCULO AND "
           "C.CODIGOPROFTIPOAULA = :TIPOAULA)";
    p.Adicionar("TIPOAULA", tipoAula);
  }
  sql += " ORDER BY P.CODIGOPERCALCULO";
  auto ds = ExecutarSQL(sql, p);
  return JuntarPeriodosContratoProf(CodigosDoCursorContratoProf(*ds));
}

std::string PeriodosComBaixaContratoProf(int empresa, int contrato, int tipoAula, TnData referencia) {
  const std::string sql =
      "SELECT DISTINCT C.CODIGOPERCALCULO FROM CALCULOPROF C JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = "
      "C.CODIGOEMPRESA AND P.CODIGOPERCALCULO = C.CODIGOPERCALCULO WHERE C.CODIGOEMPRESA = :EMPRESA AND "
      "C.CODIGOFUNCCONTR = :CONTRATO AND C.CODIGOPROFTIPOAULA = :TIPOAULA AND C.CODIGOPERCALCULO IS NOT NULL AND "
      "P.COMPET > :FIMMES AND EXISTS (SELECT 1 FROM FUNCCONTRATOPROF T WHERE T.CODIGOEMPRESA = C.CODIGOEMPRESA AND "
      "T.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND T.CODIGOPROFTIPOAULA = C.CODIGOPROFTIPOAULA AND T.STATUS = 2) "
      "ORDER BY C.CODIGOPERCALCULO";
  // With a `referencia` of 10 March, FIMMES is 31 March: a COMPET of 1 April counts, one within
  // March does not.
  auto ds = ExecutarSQL(sql, {{"EMPRESA", empresa},
                              {"CONTRATO", contrato},
                              {"TIPOAULA", tipoAula},
                              {"FIMMES", referencia.FimDoMes()}});
  return JuntarPeriodosContratoProf(CodigosDoCursorContratoProf(*ds));
}

}  // namespace corvane
