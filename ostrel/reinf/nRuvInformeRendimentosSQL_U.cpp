/*
 * Builds the text of the statement queries and the values bound to them. Years, inscription type
 * and the self-withholding code travel as parameters, while the chosen companies, establishments
 * and beneficiaries become conditions in the text through the inclusion filter. Header and value
 * queries of a kind use the same filters on company, year and beneficiary, so that their rows can
 * be matched afterwards. Each query must run with the Parametros method of its own kind, because
 * the year is bound as a date in one and as a number in the other.
 */
#include "nRuvInformeRendimentosSQL_U.h"

#include <string_view>
#include <vector>

#include "platform/framework/sql/nFiltroSQL_U.h"

namespace ostrel {

using namespace fw;

namespace {

constexpr int kTipoInscrCNPJInforme = 2;

// The conditions one per line, joined with "and"; the empty ones left out.
std::string OndeInforme(const std::vector<std::string>& condicoes) {
  // The test on s, not the position, chooses the keyword, so a leading empty condition does no
  // harm: "", "A = 1", "B = 2" give "WHERE A = 1", then "AND B = 2" on the next line. With all of
  // them empty the result is empty.
  std::string s;
  for (const std::string& c : condicoes) {
    if (c.empty()) continue;
    s += s.empty() ? "WHERE " : "\n  AND ";
    s += c;
  }
  return s;
}

// The column in the list of codes; empty when the list is.
std::string InclusaoInforme(std::string_view coluna, const std::string& lista) {
  return FiltroInclusion(coluna, lista, false);
}

// The company of the header's accountant for federal filings.
constexpr const char* kJuntaContadorInforme =
    "\nLEFT JOIN CFGEMPRESAPELL CP ON CP.CODIGOEMPRESA = %E.CODIGOEMPRESA"
    "\nLEFT JOIN CONTADOR C ON C.CODIGOCONT = CP.CONTADORRESPPREENCHFEDERAL";

// Puts the caller's table alias in place of %E: "B" gives CP.CODIGOEMPRESA = B.CODIGOEMPRESA. The
// left joins keep a header whose company has no accountant set, with a null RESP_NOME.
std::string JuntaContadorInforme(const char* alias) {
  std::string s = kJuntaContadorInforme;
  // Each search restarts at the beginning, so an alias containing "%E" would never let the loop
  // end.
  for (std::size_t i; (i = s.find("%E")) != std::string::npos;) s.replace(i, 2, alias);
  return s;
}

// Self-withholding's joins and conditions, shared by header and values.
constexpr const char* kOrigemAutoRetencao =
    "FROM LCTOFISSAI L"
    "\nJOIN LCTOFISSAIRETIDO LR ON LR.CODIGOEMPRESA = L.CODIGOEMPRESA AND LR.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI"
    "\nJOIN PESSOA P ON P.CODIGOPESSOA = L.CODIGOPESSOA"
    "\nJOIN ESTAB E ON E.CODIGOEMPRESA = L.CODIGOEMPRESA AND E.CODIGOESTAB = L.CODIGOESTAB";

// Sharing these conditions keeps headers and totals on the same entries. The names :ANO,
// :TIPOINSCR and :RETENCAO must stay equal to those of ParametrosAutoRetencao.
std::string CondicoesAutoRetencao(const TnRecParametros& p) {
  return OndeInforme({InclusaoInforme("L.CODIGOEMPRESA", p.CodigoEmpresa),
                      InclusaoInforme("L.CODIGOESTAB", p.CodigoEstab), "{YEAR(L.DATALCTOFIS)} = :ANO",
                      "P.TIPOINSCR = :TIPOINSCR", InclusaoInforme("P.CODIGOPESSOA", p.CodigoPessoa),
                      "LR.CODIGOIMPOSTOIRRF = :RETENCAO"});
}

}  // namespace

std::string TnRuvInformeRendimentosSQL::FiltroGrupoImposto(TnSecaoInforme secao, const std::string& coluna) {
  const char* grupos = nullptr;
  // A section added to the enum needs its own case here, since the group list is concatenated
  // below.
  switch (secao) {
    case TnSecaoInforme::siMestre:
      return {};
    case TnSecaoInforme::siIRRF:
      grupos = "'1.02'";
      break;
    case TnSecaoInforme::siPISCOFINSCSLL:
      grupos = "'1.05', '1.06', '1.07', '1.11', '1.12'";
      break;
  }
  // EXISTS only tests the row, where a join to the groups could repeat it and inflate the amounts.
  // The column name goes into the text as given, so it has to be a literal of the calling code.
  return "EXISTS (SELECT 1 FROM IMPOSTO I JOIN IMPOSTOGRUPO G ON G.CODIGOGRUPOIMPOSTO = I.CODIGOGRUPOIMPOSTO"
         " WHERE I.CODIGOIMPOSTO = " +
         coluna + " AND G.CODIGOGRUPOIMPOSTO IN (" + grupos + "))";
}

// DISTINCT folds rows that differ only in columns not selected, such as the retention code, which
// would otherwise repeat the header. ORDER BY goes by position: 1 is the company, 5 the
// beneficiary's name and 6 its inscription, so a column inserted in the list shifts them.
std::string TnRuvInformeRendimentosSQL::SQLCabecalhoPessoaJuridica(const TnRecParametros& p, TnSecaoInforme secao) {
  return "SELECT DISTINCT B.CODIGOEMPRESA, {YEAR(B.ANOBASE)} AS ANO_BASE, D.NOMEESTAB AS FONTE_NOME,"
         " D.INSCRFEDERAL AS FONTE_CNPJ, B.NOMEBENEF AS BENEF_NOME, B.INSCRFEDERALBENEF AS BENEF_CNPJ,"
         " C.NOMECONT AS RESP_NOME"
         "\nFROM DIRFESOCIALBENEF B"
         "\nJOIN DIRFESOCIAL D ON D.CODIGOEMPRESA = B.CODIGOEMPRESA AND D.ANOBASE = B.ANOBASE"
         "\nJOIN PESSOA P ON P.INSCRFEDERAL = B.INSCRFEDERALBENEF" +
         JuntaContadorInforme("B") + "\n" +
         OndeInforme({InclusaoInforme("B.CODIGOEMPRESA", p.CodigoEmpresa),
                      InclusaoInforme("B.CODIGOESTAB", p.CodigoEstab), "B.ANOBASE = :ANOBASE",
                      "B.TIPOINSCRBENEF = :TIPOINSCR", InclusaoInforme("P.CODIGOPESSOA", p.CodigoPessoa),
                      FiltroGrupoImposto(secao, "B.CODIGORETENCAO")}) +
         "\nORDER BY 1, 5, 6";
}

std::string TnRuvInformeRendimentosSQL::SQLValoresPessoaJuridica(const TnRecParametros& p, TnSecaoInforme secao) {
  // With establishments chosen, only the amounts they paid: the paying
  // inscription is one of theirs.
  std::string estabelecimento;
  // Tests the filter's result rather than the raw text, so a selection that yields no condition
  // cannot leave a dangling AND inside the EXISTS.
  if (!InclusaoInforme("E.CODIGOESTAB", p.CodigoEstab).empty())
    estabelecimento = "EXISTS (SELECT 1 FROM ESTAB E WHERE E.CODIGOEMPRESA = R.CODIGOEMPRESA"
                      " AND E.INSCRFEDERAL = R.INSCRFEDERAL AND " +
                      InclusaoInforme("E.CODIGOESTAB", p.CodigoEstab) + ")";
  return "SELECT R.CODIGOEMPRESA, {YEAR(R.ANOBASE)} AS ANO_BASE, R.INSCRFEDERAL AS FONTE_CNPJ,"
         " R.INSCRFEDERALBENEF AS BENEF_CNPJ, R.MES, R.CODIGORETENCAO AS CODIGO_RETENCAO,"
         " R.VALORRENDIMENTO AS VALOR_RENDIMENTO, R.VALORRETIDO AS VALOR_RETIDO"
         "\nFROM DIRFESOCIALRENDTRIBUTRETEN R"
         "\nJOIN PESSOA P ON P.INSCRFEDERAL = R.INSCRFEDERALBENEF\n" +
         OndeInforme({InclusaoInforme("R.CODIGOEMPRESA", p.CodigoEmpresa), "R.ANOBASE = :ANOBASE",
                      "R.TIPOINSCRBENEF = :TIPOINSCR", InclusaoInforme("P.CODIGOPESSOA", p.CodigoPessoa),
                      FiltroGrupoImposto(secao, "R.CODIGORETENCAO"), estabelecimento}) +
         "\nORDER BY R.CODIGOEMPRESA, R.INSCRFEDERALBENEF, R.CODIGORETENCAO, R.MES, R.INSCRFEDERAL";
}

// Position 4, the paying inscription, comes last in the order, separating the establishments that
// share a beneficiary.
std::string TnRuvInformeRendimentosSQL::SQLCabecalhoAutoRetencao(const TnRecParametros& p) {
  return "SELECT DISTINCT L.CODIGOEMPRESA, {YEAR(L.DATALCTOFIS)} AS ANO_BASE, E.NOMEESTAB AS FONTE_NOME,"
         " E.INSCRFEDERAL AS FONTE_CNPJ, P.NOMEPESSOA AS BENEF_NOME, P.INSCRFEDERAL AS BENEF_CNPJ,"
         " C.NOMECONT AS RESP_NOME\n" +
         std::string(kOrigemAutoRetencao) + JuntaContadorInforme("L") + "\n" + CondicoesAutoRetencao(p) +
         "\nORDER BY 1, 5, 6, 4";
}

// Adds up the entries of a month per paying inscription, beneficiary and code: two March entries
// with bases 100 and 50 become one row with MES 3 and 150.00. Every selected column that is not a
// sum must also stand in the GROUP BY. The order is company, beneficiary, code, month and paying
// inscription, as in the legal-entity values.
std::string TnRuvInformeRendimentosSQL::SQLValoresAutoRetencao(const TnRecParametros& p) {
  return "SELECT L.CODIGOEMPRESA, {YEAR(L.DATALCTOFIS)} AS ANO_BASE, E.INSCRFEDERAL AS FONTE_CNPJ,"
         " P.INSCRFEDERAL AS BENEF_CNPJ, {MONTH(L.DATALCTOFIS)} AS MES, LR.CODIGOIMPOSTOIRRF AS CODIGO_RETENCAO,"
         " CAST(SUM(LR.BASECALCULOIRRF) AS NUMERIC(14, 2)) AS VALOR_RENDIMENTO,"
         " CAST(SUM(LR.VALORIRRF) AS NUMERIC(14, 2)) AS VALOR_RETIDO\n" +
         std::string(kOrigemAutoRetencao) + "\n" + CondicoesAutoRetencao(p) +
         "\nGROUP BY L.CODIGOEMPRESA, {YEAR(L.DATALCTOFIS)}, E.INSCRFEDERAL, P.INSCRFEDERAL, {MONTH(L.DATALCTOFIS)},"
         " LR.CODIGOIMPOSTOIRRF"
         "\nORDER BY 1, 4, 6, 5, 3";
}

// Only the year of AnoBase counts: any date in 2023 binds January 1, 2023, which the queries
// compare for equality with the ANOBASE column.
TnParametros TnRuvInformeRendimentosSQL::ParametrosPessoaJuridica(const TnRecParametros& p) {
  return {{"ANOBASE", TnData::DeAnoMesDia(p.AnoBase.Data().Ano(), 1, 1)}, {"TIPOINSCR", kTipoInscrCNPJInforme}};
}

// Here the year is bound as a plain number, because the conditions compare it with the year taken
// from the entry's date.
TnParametros TnRuvInformeRendimentosSQL::ParametrosAutoRetencao(const TnRecParametros& p) {
  return {{"ANO", p.AnoBase.Data().Ano()}, {"TIPOINSCR", kTipoInscrCNPJInforme}, {"RETENCAO", kRetencaoAutoRetencao}};
}

}  // namespace ostrel
