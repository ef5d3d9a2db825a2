/*
 * Builds SQL text only; nothing is executed here, and the caller binds the parameters. Both public
 * functions join several SELECT blocks with UNION ALL, one per source table, and give every block
 * the same columns in the same order. UNION ALL removes no duplicates, so it is the NOT EXISTS
 * conditions that keep an item from being returned by more than one table. The fragments rely on
 * fixed aliases: C for the item, P for the period and E for the pay item's record, plus T for the
 * termination in the second function.
 */
#include "nItensDissidio_U.h"

namespace corvane {

namespace {

// The parentheses keep the OR from loosening the conditions around it. The three listed codes pass
// even when they are not below the limit.
constexpr const char* kLimiteItens =
    " AND (C.CODIGOEVENTO < :pItensLimite OR C.CODIGOEVENTO IN (5041, 5042, 5043))";
// Already contains the WHERE, so every fragment appended after it must begin with " AND". The LEFT
// JOIN keeps items that have no EVENTO row; their CODIGOESTRUT is then null.
constexpr const char* kPeriodoDoItem =
    " JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = C.CODIGOEMPRESA AND P.CODIGOPERCALCULO = C.CODIGOPERCALCULO "
    "LEFT JOIN EVENTO E ON E.CODIGOEVENTO = C.CODIGOEVENTO WHERE C.CODIGOEMPRESA = :pItensEmpresa AND "
    "P.CODIGOSINDDISSIDIOEMP = :pItensDissidio";

// No row of `tabela` for the item's company, period, contract and pay item.
std::string SemLinhaEm(const char* tabela, const char* alias) {
  // The alias must differ from C, P and E, and from the other aliases used in the same block, to
  // keep the correlation with C unambiguous.
  const std::string a(alias);
  return std::string(" AND NOT EXISTS (SELECT 1 FROM ") + tabela + " " + a + " WHERE " + a +
         ".CODIGOEMPRESA = C.CODIGOEMPRESA AND " + a + ".CODIGOPERCALCULO = C.CODIGOPERCALCULO AND " + a +
         ".CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND " + a + ".CODIGOEVENTO = C.CODIGOEVENTO)";
}

// The arguments are SQL expressions for the columns that not every table has. Adding or moving a
// column here changes the positions used by the ORDER BY clauses and must be matched in
// SQLItensRescisoesDissidio, which writes its own column list.
std::string Colunas(const char* complementar, const char* outEmp, const char* centroCusto, const char* tipoAula,
                    const char* base) {
  return std::string("SELECT C.CODIGOEMPRESA, C.CODIGOPERCALCULO, C.CODIGOFUNCCONTR, ") + complementar +
         " AS COMPLEMENTAR, C.CODIGOEVENTO, " + outEmp + " AS CODIGOOUTEMP, " + centroCusto +
         " AS CODIGOCENTROCUSTO, " + tipoAula + " AS CODIGOPROFTIPOAULA, " + base +
         " AS BASEEVENTO, C.REFEREVENTO, C.VALOREVENTO, C.ORIGEMDADO, CAST('0' AS CHAR(1)) AS BUSCARULTVALORCALC, "
         "P.CODIGOTIPOCALC, E.CODIGOESTRUT";
}

// Typed nulls give a column the same type in every block of the union, where a bare NULL may have
// none.
constexpr const char* kNuloInteiro = "CAST(NULL AS INTEGER)";
constexpr const char* kNuloCentroCusto = "CAST(NULL AS BIGINT)";

}  // namespace

std::string SQLItensDissidio(const TnOpcoesItensDissidio& o) {
  // These conditions are appended to every block, so the contracts sub-select may use only columns
  // of C that all the source tables have.
  std::string comum = std::string(kLimiteItens) + o.estrutura + " AND EXISTS (" + o.contratos + ")";
  // The test on P's type sits inside the NOT EXISTS, so periods of other types are never left out
  // by it. A termination dated 15/03 removes the type 5 period running from 01/03 to 31/03 for
  // that contract and leaves April's in.
  if (o.semMesDaRescisao)
    comum += " AND NOT EXISTS (SELECT 1 FROM RESCISAO R WHERE R.CODIGOEMPRESA = C.CODIGOEMPRESA AND "
             "R.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND R.CODIGOSINDDISSIDIOEMP = P.CODIGOSINDDISSIDIOEMP AND "
             "R.TIPORESCISAO = 5 AND P.CODIGOTIPOCALC = 5 AND R.DATARESC BETWEEN P.COMPET AND P.DATAFINALFOLHA)";
  const std::string doTipo = " AND P.CODIGOTIPOCALC = :pItensTipo";
  // The tables rank from most to least detailed: CALCULORATEIO, CALCULOPROF, CALCULOEVENTO. Each
  // block excludes what a more detailed table holds, so an item with rows in all three comes from
  // CALCULORATEIO alone.
  std::string sql =
      Colunas(kNuloInteiro, kNuloInteiro, kNuloCentroCusto, kNuloInteiro, "C.BASEEVENTO") + " FROM CALCULOEVENTO C" +
      kPeriodoDoItem + doTipo + SemLinhaEm("CALCULORATEIO", "X") + SemLinhaEm("CALCULOPROF", "Y") + comum +
      " UNION ALL " +
      Colunas(kNuloInteiro, "C.CODIGOOUTEMP", "C.CODIGOCENTROCUSTO", "C.CODIGOPROFTIPOAULA", "C.BASEEVENTO") +
      " FROM CALCULORATEIO C" + kPeriodoDoItem + doTipo + comum + " UNION ALL " +
      Colunas(kNuloInteiro, kNuloInteiro, kNuloCentroCusto, "C.CODIGOPROFTIPOAULA", "C.BASEEVENTO") +
      " FROM CALCULOPROF C" + kPeriodoDoItem + doTipo + SemLinhaEm("CALCULORATEIO", "X") + comum;
  // Typed entries rank last and are dropped when any of the three calculated tables has the item
  // in the same period. This block omits the type condition and has no base to show, hence the
  // null.
  if (o.comDigitados)
    sql += " UNION ALL " +
           Colunas(kNuloInteiro, "C.CODIGOOUTEMP", "C.CODIGOCENTROCUSTO", "C.CODIGOPROFTIPOAULA",
                   "CAST(NULL AS NUMERIC(18,9))") +
           " FROM EVENTOVARIAVEL C" + kPeriodoDoItem + " AND C.ORIGEMDADO = 2" + SemLinhaEm("CALCULORATEIO", "X") +
           SemLinhaEm("CALCULOPROF", "Y") + SemLinhaEm("CALCULOEVENTO", "Z") + comum;
  // Positions instead of names, because the ordering applies to the union as a whole.
  return sql + " ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9";
}

std::string SQLItensRescisoesDissidio(const std::string& contratos) {
  // The termination's items, at their most detailed, as C (the termination row is T).
  const auto bloco = [&](const char* tabela, const char* outEmp, const char* centroCusto, const char* tipoAula,
                         const std::string& sem) {
    // Starts from the termination and finds its items by contract and COMPLEMENTAR, as they are
    // not tied to a period. The period comes from a separate join, so two type 5 periods return
    // each item twice, once under each.
    return std::string("SELECT T.CODIGOEMPRESA, P.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, "
                       "C.CODIGOEVENTO, ") +
           outEmp + " AS CODIGOOUTEMP, " + centroCusto + " AS CODIGOCENTROCUSTO, " + tipoAula +
           " AS CODIGOPROFTIPOAULA, C.BASEEVENTO, C.REFEREVENTO, C.VALOREVENTO, C.ORIGEMDADO, CAST('0' AS CHAR(1)) "
           "AS BUSCARULTVALORCALC, P.CODIGOTIPOCALC, E.CODIGOESTRUT FROM RESCISAO T JOIN " +
           tabela +
           " C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR AND C.COMPLEMENTAR = "
           "T.COMPLEMENTAR JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = T.CODIGOEMPRESA AND P.CODIGOSINDDISSIDIOEMP = "
           "T.CODIGOSINDDISSIDIOEMP AND P.CODIGOTIPOCALC = 5 LEFT JOIN EVENTO E ON E.CODIGOEVENTO = C.CODIGOEVENTO "
           "WHERE T.CODIGOEMPRESA = :pItensEmpresa AND T.CODIGOSINDDISSIDIOEMP = :pItensDissidio AND "
           "T.COMPLEMENTAR > 1" +
           kLimiteItens + " AND COALESCE(E.CODIGOESTRUT, '') NOT IN ('98.06.01', '98.06.02', '98.06.03')" + sem +
           " AND EXISTS (" + contratos + ")";
  };
  // The counterpart of SemLinhaEm for terminations: rows are matched by COMPLEMENTAR instead of by
  // period.
  const auto semEm = [](const char* tabela, const char* alias) {
    const std::string a(alias);
    return std::string(" AND NOT EXISTS (SELECT 1 FROM ") + tabela + " " + a + " WHERE " + a +
           ".CODIGOEMPRESA = T.CODIGOEMPRESA AND " + a + ".CODIGOFUNCCONTR = T.CODIGOFUNCCONTR AND " + a +
           ".COMPLEMENTAR = T.COMPLEMENTAR AND " + a + ".CODIGOEVENTO = C.CODIGOEVENTO)";
  };
  // The same ranking as in SQLItensDissidio, with RESCISAORATEIO first, then CALCULOPROF, then
  // RESCISAOEVENTO.
  return bloco("RESCISAOEVENTO", kNuloInteiro, kNuloCentroCusto, kNuloInteiro,
               semEm("RESCISAORATEIO", "X") + semEm("CALCULOPROF", "Y")) +
         " UNION ALL " +
         bloco("RESCISAORATEIO", "C.CODIGOOUTEMP", "C.CODIGOCENTROCUSTO", "C.CODIGOPROFTIPOAULA", "") +
         " UNION ALL " +
         bloco("CALCULOPROF", kNuloInteiro, kNuloCentroCusto, "C.CODIGOPROFTIPOAULA", semEm("RESCISAORATEIO", "X")) +
         " ORDER BY 1, 2, 3, 4, 5, 6, 7, 8";
}

}  // namespace corvane
