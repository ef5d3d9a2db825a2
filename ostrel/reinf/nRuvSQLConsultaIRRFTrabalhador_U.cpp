/*
 * Builds, as text, the statement that sets the figures of the returns beside those of the payroll
 * for one month, and a small one that lists payment sequences of the month's returns. The main
 * statement joins three parts with UNION ALL: workers with tax or a return, third parties with
 * payments, and workers paid without either. The chosen indication selects a set of conditions,
 * and small helpers paste them into correlated subqueries that read the columns of the outer row
 * alias A. The caller has to bind CODIGOEMPRESA, ANOMES, DATAINICIAL and DATAFINAL for the main
 * statement.
 */
#include "nRuvSQLConsultaIRRFTrabalhador_U.h"

#include <vector>

#include "nRuvSQLConsultaIRRFTrab_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"

namespace ostrel {

namespace {

// Categories of workers without an employment contract, and the receitas
// of the monthly totals the query reads.
constexpr const char* kCategoriasSemVinculoIRRFTrabalhador = "701, 711, 712, 723, 731, 734, 738, 741, 751, 761, 771";
// Quoted because CRMEN is compared as text, unlike the numeric categories above. A return whose
// monthly totals all fall outside this list yields no row in RetornosDoMesIRRFTrabalhador, so its
// person is treated as having no return.
constexpr const char* kReceitasIRRFTrabalhador =
    "'056107', '056108', '056109', '056110', '056111', '056112', '058806', '056113', '061001', '353301', '188901'";

// The return's information types of one figure: those of an ordinary
// payment, and those of a payment of type 2 or 3 (none: as an ordinary one
// only).
struct TnTiposFiguraIRRF {
  // Applies when the payment type is neither 2 nor 3, a missing type included.
  const char* comum;
  // A null pointer means that payments of type 2 or 3 add nothing to the figure; their rows are
  // not read with the ordinary list instead.
  const char* pagamento23;
};
// The payroll's conditions of one indication on IRRFFOLHA (alias X).
struct TnCondicoesIndicativoIRRF {
  TnTiposFiguraIRRF rendimento, deducao, suspensoRend, suspensoDed, imposto;
  // A complete condition on X, in parentheses so that an OR inside it cannot escape the AND it is
  // appended to. The same holds for ferias and retido.
  const char* rescisao;
  const char* ferias;
  // Unlike its neighbours this is only the inside of an IN list of TIPOIRRF; the worker part
  // writes the rest of the condition around it.
  const char* folhaNormal;
  // Also reads GE.GERA, so it is valid only inside SomaFolhaIRRF, which supplies that alias.
  const char* retido;
};

// Returns a reference to a set built once on first use, so the caller can hold it for as long as
// it needs.
const TnCondicoesIndicativoIRRF& CondicoesIndicativoIRRF(int indicativo) {
  // The only set with separate lists for payment types 2 and 3. Its withheld tax accepts fewer
  // TIPOIRRF values when GERA is 1 than when it is 2: a row of type 3 counts only under 2.
  static const TnCondicoesIndicativoIRRF mensal{
      {"11", "11, 12, 14"},
      {"41, 46, 51, 61, 63, 67", "41, 46, 51, 61, 63, 67, 42, 47, 52, 62, 64, 54"},
      {"9011", "9011, 9012, 9014"},
      {"9041, 9046, 9051, 9061, 9063, 9067", "9041, 9046, 9051, 9061, 9063, 9067, 9042, 9047, 9052, 9062, 9064, 9054"},
      {"31", "31, 32, 34"},
      "((X.TIPOIRRF BETWEEN 1 AND 7 AND X.ORIGEMIRRF IN (8, 9)) OR (X.TIPOIRRF = 1 AND X.ORIGEMIRRF IN (2, 3)))",
      "(X.TIPOIRRF = 2 AND X.ORIGEMIRRF IN (5, 6))",
      "1, 4, 5, 7",
      "((X.TIPOIRRF IN (1, 2, 4, 5, 7) AND GE.GERA = 1) OR (X.TIPOIRRF BETWEEN 1 AND 7 AND GE.GERA = 2))"};
  static const TnCondicoesIndicativoIRRF anual{{"12", nullptr},
                                               {"42, 47, 52, 62, 64", nullptr},
                                               {"9012", nullptr},
                                               {"9042, 9047, 9052, 9062, 9064", nullptr},
                                               {"32", nullptr},
                                               "(X.TIPOIRRF = 0)",
                                               "(X.TIPOIRRF = 0)",
                                               "3",
                                               "(X.TIPOIRRF = 3 AND GE.GERA = 1)"};
  static const TnCondicoesIndicativoIRRF plr{{"14", nullptr},
                                             {"54", nullptr},
                                             {"9014", nullptr},
                                             {"9054", nullptr},
                                             {"34", nullptr},
                                             "(X.TIPOIRRF = 0)",
                                             "(X.TIPOIRRF = 0)",
                                             "6",
                                             "(X.TIPOIRRF = 6 AND GE.GERA = 1)"};
  // A value that is neither the annual nor the PLR indication gets the monthly set; no value is
  // rejected.
  return indicativo == kIndicativoIRRFAnual ? anual : indicativo == kIndicativoIRRFPLR ? plr : mensal;
}

// The information rows (I, with their payment row D) of a figure.
std::string CondicaoFiguraIRRF(const TnTiposFiguraIRRF& f) {
  // COALESCE is needed because NULL NOT IN (2, 3) is not true in SQL, and rows of payments without
  // a type would drop out of the sums.
  const std::string comum = "(COALESCE(D.TPPGTO, 0) NOT IN (2, 3) AND I.TPINFOIR IN (" + std::string(f.comum) + "))";
  if (!f.pagamento23) return comum;
  // The two halves exclude each other by payment type, so a row cannot count twice. With the
  // monthly income lists, an information row of type 12 counts under payment type 2 but not under
  // type 1.
  return "(" + comum + " OR (D.TPPGTO IN (2, 3) AND I.TPINFOIR IN (" + f.pagamento23 + ")))";
}

// A sum over the information rows of the return transaction (column of the
// row alias A) whose categories are, or are not, the list's.
std::string SomaRetornoIRRF(const std::string& expressao, const TnTiposFiguraIRRF& f, bool semVinculo) {
  // Correlated with the transaction of the outer row. When that row has no return the transaction
  // is NULL, the comparison matches nothing and SUM gives NULL, which FigurasRetornoIRRF then
  // turns into zero or leaves empty. The join reaches the payment row because the category and the
  // payment type are kept there.
  return "(SELECT SUM(" + expressao + ") FROM ESOCIALRET5002INFOIR I JOIN ESOCIALRET5002DMDEV D"
         " ON D.CODIGOEMPRESA = I.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = I.CODIGOESOCIALTRANSACAO"
         " AND D.EVENTO = I.EVENTO AND D.SEQEVENTO = I.SEQEVENTODMDEV"
         " WHERE I.CODIGOEMPRESA = A.CODIGOEMPRESA AND I.CODIGOESOCIALTRANSACAO = A.CODIGOESOCIALTRANSACAO"
         " AND D.CODCATEG " + (semVinculo ? "IN (" : "NOT IN (") + kCategoriasSemVinculoIRRFTrabalhador + ") AND " +
         CondicaoFiguraIRRF(f) + ")";
}

// Gives the figures one numeric type, the same that the part without tax gives its zeros, so the
// branches of the UNION ALL agree.
std::string DuasCasasIRRF(const std::string& expressao) { return "CAST(" + expressao + " AS NUMERIC(18, 2))"; }

// The four return figures; zero (workers) or empty (third parties) when absent.
std::string FigurasRetornoIRRF(const TnCondicoesIndicativoIRRF& c, bool semVinculo) {
  // Workers get the sum wrapped in COALESCE; for third parties a missing sum stays NULL, so the
  // reader can tell no figure from a figure of zero.
  auto figura = [&](const std::string& soma) { return DuasCasasIRRF(semVinculo ? soma : "COALESCE(" + soma + ", 0)"); };
  const std::string suspenso = "COALESCE(" + SomaRetornoIRRF("I.VALOR", c.suspensoRend, semVinculo) + " - " +
                               SomaRetornoIRRF("I.VALOR", c.suspensoDed, semVinculo) + ", 0)";
  // ABS works on each row before the sum, so deductions stored as negative amounts still add up to
  // a positive figure. The aliases are read by name in the outer SELECT, and their order has to
  // match the other parts of the union.
  return figura(SomaRetornoIRRF("I.VALOR", c.rendimento, semVinculo)) + " AS RENDTRIB, " +
         figura(SomaRetornoIRRF("ABS(I.VALOR)", c.deducao, semVinculo)) + " AS DEDUCAO, " +
         DuasCasasIRRF(suspenso) + " AS SUSPENCAO, " + figura(SomaRetornoIRRF("I.VALOR", c.imposto, semVinculo)) +
         " AS VLRCRMEN";
}

// The valid returns of the month with a monthly total of the list, one
// row per return and receita: CODIGOEMPRESA, CPFBENEF, PERAPUR,
// CODIGOESOCIALTRANSACAO, CRMEN.
std::string RetornosDoMesIRRFTrabalhador(bool semVinculo) {
  // The same category list is used with IN or NOT IN, so a payment row with a category goes either
  // to third parties or to workers. A return with two payments and the same receita would come out
  // of the joins twice; the GROUP BY brings it back to one row.
  return "SELECT S.CODIGOEMPRESA, S.CPFBENEF, S.PERAPUR, S.CODIGOESOCIALTRANSACAO, MEN.CRMEN"
         " FROM ESOCIALEVENTORETORNO5002 S JOIN ESOCIALRET5002DMDEV D ON D.CODIGOEMPRESA = S.CODIGOEMPRESA"
         " AND D.CODIGOESOCIALTRANSACAO = S.CODIGOESOCIALTRANSACAO AND D.EVENTO = S.EVENTO"
         " JOIN ESOCIALRET5002TOTAPURMEN MEN ON MEN.CODIGOEMPRESA = D.CODIGOEMPRESA"
         " AND MEN.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO AND MEN.SEQEVENTODMDEV = D.SEQEVENTO"
         " AND MEN.CRMEN IN (" + std::string(kReceitasIRRFTrabalhador) + ")"
         " WHERE S.CODIGOEMPRESA = :CODIGOEMPRESA AND " + AnoMesIRRFTrab("S.PERAPUR") + " = :ANOMES"
         " AND D.CODCATEG " + (semVinculo ? "IN (" : "NOT IN (") + kCategoriasSemVinculoIRRFTrabalhador + ") AND" +
         RetornoValidoIRRFTrab("S") +
         " GROUP BY S.CODIGOEMPRESA, S.CPFBENEF, S.PERAPUR, S.CODIGOESOCIALTRANSACAO, MEN.CRMEN";
}

// The header text up to the receita: company, establishment, inscription
// and the month of the date column.
std::string CabecalhoIRRFTrabalhador(const std::string& data) {
  // Expects the aliases EMP and E in the query that uses it. The COALESCE keeps a missing
  // inscription from turning the whole text into NULL, since || with NULL gives NULL in standard
  // SQL. LPAD writes June 2026 as 06/2026, and the receita itself follows in a column of its own.
  return "CAST(CAST(EMP.CODIGOEMPRESA AS VARCHAR(10)) || ' - ' || EMP.NOMEEMPRESA || ' | Estabelecimento: ' ||"
         " CAST(E.CODIGOESTAB AS VARCHAR(10)) || ' - ' || E.NOMEESTAB || ' | Inscrição Federal: ' ||"
         " COALESCE(E.INSCRFEDERAL, '') || ' | Período de Apuração: ' || "
         "LPAD(CAST({MONTH(" + data + ")} AS VARCHAR(2)), 2, '0') || '/' ||"
         " CAST({YEAR(" + data + ")} AS VARCHAR(4)) || ' | Código da Receita: ' AS VARCHAR(500)) AS CABECALHO";
}

// The contract's latest location on or before a date (alias FL on FC).
std::string LocalNaDataIRRFTrabalhador(const std::string& data) {
  // With locations from 2020-01-01 and 2026-06-10, the date 2026-06-05 picks the first. These are
  // inner joins: a contract with no location up to the date disappears from the result. The date
  // is an SQL expression of the outer query, not a literal.
  return " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
         " AND FL.DATATRANSF = (SELECT MAX(FL1.DATATRANSF) FROM FUNCLOCAL FL1 WHERE FL1.CODIGOEMPRESA ="
         " FC.CODIGOEMPRESA AND FL1.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FL1.DATATRANSF <= " + data + ")"
         " JOIN ESTAB E ON E.CODIGOEMPRESA = FL.CODIGOEMPRESA AND E.CODIGOESTAB = FL.CODIGOESTAB";
}

// IRRFFOLHA rows (alias X) of the contract A.CODIGOFUNCCONTR and the month
// of the row's reference date, with the flag of the contract's period (GE).
std::string SomaFolhaIRRF(const std::string& coluna, const std::string& condicao) {
  // Needs an outer alias A with CODIGOFUNCCONTR and DATAREF, so it serves the worker part only.
  // The inner grouping leaves one GE row per contract and period, which keeps the join from
  // multiplying the amounts. The LEFT JOIN keeps tax rows with no matching period entry: their
  // GERA is NULL, so they count towards the bases but fail the conditions for withheld tax, which
  // test GERA.
  return "(SELECT SUM(X." + coluna + ") FROM IRRFFOLHA X"
         " LEFT JOIN (SELECT FPC.CODIGOEMPRESA, FPC.CODIGOFUNCCONTR, FPC.CODIGOPERCALCULO, MAX(FPC.GERARESOCIAL) AS GERA"
         " FROM FUNCPERCALCULO FPC GROUP BY FPC.CODIGOEMPRESA, FPC.CODIGOFUNCCONTR, FPC.CODIGOPERCALCULO) GE"
         " ON GE.CODIGOEMPRESA = X.CODIGOEMPRESA AND GE.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR"
         " AND GE.CODIGOPERCALCULO = X.CODIGOPERCALCULO"
         " WHERE X.CODIGOEMPRESA = A.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR AND " +
         AnoMesIRRFTrab("X.DATAPGTO") + " = " + AnoMesIRRFTrab("A.DATAREF") + " AND " + condicao + ")";
}

// Lists contracts that have payroll tax in the date range, a return in the month, or both.
std::string ParteTrabalhadoresIRRF(const TnCondicoesIndicativoIRRF& c) {
  // Kept as text because it is pasted twice below, once as the test of the CASE and once as its
  // value.
  const std::string ferias = SomaFolhaIRRF("BASEIRRF", c.ferias);
  // The termination base takes the place of the ordinary one, and the vacation base is added to
  // either. With 3000 from a termination, 2000 ordinary and 500 of vacation the result is 3500;
  // without the termination it is 2500. The CASE turns a missing vacation sum into 0, as adding
  // NULL would erase the whole base.
  const std::string baseFolha =
      "COALESCE(" + SomaFolhaIRRF("BASEIRRF", c.rescisao) + ", " +
      SomaFolhaIRRF("BASEIRRF", "X.ORIGEMIRRF NOT IN (2, 3, 5, 6, 8, 9) AND X.TIPOIRRF IN (" +
                                    std::string(c.folhaNormal) + ")") +
      ", 0) + CASE WHEN " + ferias + " > 0 THEN " + ferias + " ELSE 0 END";
  // The inner query A takes the return's receita before the payroll's, which is the tax code and
  // variation joined (561 and 2 give 5612), and the payroll's payment date before the return's
  // month. CPFs meet on digits only. EXISTS, rather than a join, requires a type 1 period paid in
  // the same month without repeating the contract for each such period.
  return "SELECT " + CabecalhoIRRFTrabalhador("A.DATAREF") +
         ", CAST(A.RECEITA AS VARCHAR(10)) AS RECEITA, A.CODIGOESOCIALTRANSACAO, A.CODIGOFUNCCONTR AS CODIGO,"
         " CAST(A.CPF AS VARCHAR(20)) AS CPF, CAST(A.NOME AS VARCHAR(100)) AS NOME, " +
         FigurasRetornoIRRF(c, false) + ", " + DuasCasasIRRF(baseFolha) + " AS BASEIRRFQ, " +
         DuasCasasIRRF("COALESCE(" + SomaFolhaIRRF("VALORIRRF", c.retido) + ", 0)") + " AS VALORIRRFQ" +
         " FROM (SELECT DISTINCT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.CPFFUNC AS CPF, FP.NOMEFUNC AS NOME,"
         " RET.CODIGOESOCIALTRANSACAO, COALESCE(IRRF.DATAPGTO, RET.PERAPUR) AS DATAREF,"
         " COALESCE(RET.CRMEN, IRRF.RECEITA, '') AS RECEITA"
         " FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
         " LEFT JOIN (SELECT I0.CODIGOEMPRESA, I0.CODIGOFUNCCONTR, MAX(I0.DATAPGTO) AS DATAPGTO,"
         " CAST(I0.CODIGOIMPOSTO AS VARCHAR(10)) || CAST(I0.VARIACAOIMPOSTO AS VARCHAR(10)) AS RECEITA"
         " FROM IRRFFOLHA I0 WHERE I0.CODIGOEMPRESA = :CODIGOEMPRESA AND I0.DATAPGTO BETWEEN :DATAINICIAL AND :DATAFINAL"
         " GROUP BY I0.CODIGOEMPRESA, I0.CODIGOFUNCCONTR, I0.CODIGOIMPOSTO, I0.VARIACAOIMPOSTO) IRRF"
         " ON IRRF.CODIGOEMPRESA = FC.CODIGOEMPRESA AND IRRF.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
         " LEFT JOIN (" + RetornosDoMesIRRFTrabalhador(false) + ") RET ON RET.CODIGOEMPRESA = FC.CODIGOEMPRESA"
         " AND RET.CPFBENEF = " + CPFSoDigitosIRRF("FP.CPFFUNC") +
         " WHERE FC.CODIGOEMPRESA = :CODIGOEMPRESA"
         " AND (IRRF.CODIGOFUNCCONTR IS NOT NULL OR RET.CODIGOESOCIALTRANSACAO IS NOT NULL)) A"
         " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = A.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR"
         " JOIN EMPRESA EMP ON EMP.CODIGOEMPRESA = A.CODIGOEMPRESA" +
         LocalNaDataIRRFTrabalhador("A.DATAREF") + " WHERE " + AnoMesIRRFTrab("A.DATAREF") + " = :ANOMES" +
         " AND EXISTS (SELECT 1 FROM PERIODOCALCULO PC JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = PC.CODIGOEMPRESA"
         " AND FPC.CODIGOPERCALCULO = PC.CODIGOPERCALCULO WHERE PC.CODIGOEMPRESA = A.CODIGOEMPRESA"
         " AND FPC.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR AND PC.CODIGOTIPOCALC = 1 AND " +
         AnoMesIRRFTrab("PC.DATAPGTO") + " = " + AnoMesIRRFTrab("A.DATAREF") + ")";
}

// A third party's services of the competence with one service code.
std::string ServicoTerceiroIRRF(int servico) {
  // The payment date, not COMPET, decides what is included; COMPET only helps to match a service
  // with its payment. The result is NULL when no service has the code, and the caller does not
  // replace it.
  return "(SELECT SUM(S9.VALOR) FROM TERCEIROPGTOSERVICO S9 JOIN TERCEIROPGTO P9 ON P9.CODIGOEMPRESA ="
         " S9.CODIGOEMPRESA AND P9.CODIGOTERC = S9.CODIGOTERC AND P9.COMPET = S9.COMPET AND P9.SEQ = S9.SEQ"
         " WHERE S9.CODIGOEMPRESA = A.CODIGOEMPRESA AND S9.CODIGOTERC = A.CODIGOTERC"
         " AND P9.DATAPGTO BETWEEN :DATAINICIAL AND :DATAFINAL AND S9.CODIGOSERVICO = " + std::to_string(servico) + ")";
}

std::string ParteTerceirosIRRF(const TnCondicoesIndicativoIRRF& c) {
  // Returns are looked up with the categories of the list, the opposite choice to the worker part.
  // Payments are grouped by person, return and tax code, and the latest date supplies the month in
  // the header. A payment with no service rows is ignored. The header takes establishment 1 of the
  // company for each third party.
  return "SELECT " + CabecalhoIRRFTrabalhador("A.DATAPGTO") +
         ", CAST(A.RECEITA AS VARCHAR(10)) AS RECEITA, A.CODIGOESOCIALTRANSACAO, A.CODIGOTERC AS CODIGO,"
         " CAST(A.CPF AS VARCHAR(20)) AS CPF, CAST(A.NOME AS VARCHAR(100)) AS NOME, " +
         FigurasRetornoIRRF(c, true) + ", " +
         DuasCasasIRRF(ServicoTerceiroIRRF(9067) + " - " + ServicoTerceiroIRRF(9057)) + " AS BASEIRRFQ, " +
         DuasCasasIRRF(ServicoTerceiroIRRF(9051)) + " AS VALORIRRFQ" +
         " FROM (SELECT DISTINCT TP.CODIGOEMPRESA, TP.CODIGOTERC, T.CPFTERC AS CPF, T.NOMETERC AS NOME,"
         " MAX(TP.DATAPGTO) AS DATAPGTO, RET.CODIGOESOCIALTRANSACAO,"
         " COALESCE(RET.CRMEN, CAST(TP.CODIGOIMPOSTOIRRF AS VARCHAR(10)) || CAST(TP.VARIACAOIMPOSTOIRRF AS VARCHAR(10)),"
         " '') AS RECEITA"
         " FROM TERCEIROPGTO TP JOIN TERCEIRO T ON T.CODIGOTERC = TP.CODIGOTERC"
         " LEFT JOIN (" + RetornosDoMesIRRFTrabalhador(true) + ") RET ON RET.CODIGOEMPRESA = TP.CODIGOEMPRESA"
         " AND RET.CPFBENEF = " + CPFSoDigitosIRRF("T.CPFTERC") +
         " WHERE TP.CODIGOEMPRESA = :CODIGOEMPRESA AND TP.DATAPGTO BETWEEN :DATAINICIAL AND :DATAFINAL"
         " AND EXISTS (SELECT 1 FROM TERCEIROPGTOSERVICO TS WHERE TS.CODIGOEMPRESA = TP.CODIGOEMPRESA"
         " AND TS.CODIGOTERC = TP.CODIGOTERC AND TS.COMPET = TP.COMPET AND TS.SEQ = TP.SEQ)"
         " GROUP BY TP.CODIGOEMPRESA, TP.CODIGOTERC, T.CPFTERC, T.NOMETERC, RET.CODIGOESOCIALTRANSACAO, RET.CRMEN,"
         " TP.CODIGOIMPOSTOIRRF, TP.VARIACAOIMPOSTOIRRF) A"
         " JOIN EMPRESA EMP ON EMP.CODIGOEMPRESA = A.CODIGOEMPRESA"
         " JOIN ESTAB E ON E.CODIGOEMPRESA = A.CODIGOEMPRESA AND E.CODIGOESTAB = 1";
}

// Workers of the month's monthly period paid without tax and without a
// return: the exclusion of those already listed is the same condition,
// written as NOT EXISTS so that no list of codes grows with the company.
std::string ParteSemImpostoIRRF() {
  // The two NOT EXISTS negate the tax-or-return condition of the worker part, with the same date
  // range and the same return query; if one side changes, the other has to follow, or workers
  // would be listed twice or lost. The NULL is cast because the column needs the type that the
  // other parts give the transaction.
  return "SELECT " + CabecalhoIRRFTrabalhador("PC.DATAPGTO") +
         ", CAST('' AS VARCHAR(10)) AS RECEITA, CAST(NULL AS BIGINT) AS CODIGOESOCIALTRANSACAO,"
         " FC.CODIGOFUNCCONTR AS CODIGO, CAST(FP.CPFFUNC AS VARCHAR(20)) AS CPF, CAST(FP.NOMEFUNC AS VARCHAR(100)) AS NOME,"
         " CAST(0 AS NUMERIC(18, 2)) AS RENDTRIB, CAST(0 AS NUMERIC(18, 2)) AS DEDUCAO,"
         " CAST(0 AS NUMERIC(18, 2)) AS SUSPENCAO, CAST(0 AS NUMERIC(18, 2)) AS VLRCRMEN,"
         " CAST(0 AS NUMERIC(18, 2)) AS BASEIRRFQ, CAST(0 AS NUMERIC(18, 2)) AS VALORIRRFQ"
         " FROM PERIODOCALCULO PC JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = PC.CODIGOEMPRESA"
         " AND FPC.CODIGOPERCALCULO = PC.CODIGOPERCALCULO"
         " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR"
         " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
         " JOIN EMPRESA EMP ON EMP.CODIGOEMPRESA = PC.CODIGOEMPRESA" +
         LocalNaDataIRRFTrabalhador("PC.DATAPGTO") +
         " WHERE PC.CODIGOEMPRESA = :CODIGOEMPRESA AND PC.CODIGOTIPOCALC = 1"
         " AND PC.DATAPGTO BETWEEN :DATAINICIAL AND :DATAFINAL"
         " AND NOT EXISTS (SELECT 1 FROM IRRFFOLHA I1 WHERE I1.CODIGOEMPRESA = FC.CODIGOEMPRESA"
         " AND I1.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND I1.DATAPGTO BETWEEN :DATAINICIAL AND :DATAFINAL)"
         " AND NOT EXISTS (SELECT 1 FROM (" + RetornosDoMesIRRFTrabalhador(false) + ") R1"
         " WHERE R1.CODIGOEMPRESA = FC.CODIGOEMPRESA AND R1.CPFBENEF = " + CPFSoDigitosIRRF("FP.CPFFUNC") + ")";
}

}  // namespace

std::string SqlRetornosInformadosIRRFTrabalhador() {
  // Returns sequence numbers of payment rows, not transactions, without looking at category or
  // receita. DISTINCT works across returns: two returns that both use number 1 give a single row.
  // It needs just CODIGOEMPRESA and ANOMES bound.
  return "SELECT DISTINCT I.SEQEVENTODMDEV FROM ESOCIALRET5002INFOIR I JOIN ESOCIALEVENTORETORNO5002 S"
         " ON S.CODIGOEMPRESA = I.CODIGOEMPRESA AND S.CODIGOESOCIALTRANSACAO = I.CODIGOESOCIALTRANSACAO"
         " WHERE S.CODIGOEMPRESA = :CODIGOEMPRESA AND " + AnoMesIRRFTrab("S.PERAPUR") + " = :ANOMES AND" +
         RetornoValidoIRRFTrab("S");
}

std::string SqlConsultaIRRFTrabalhador(int indicativo, std::string_view contratos) {
  // Both figure-bearing parts receive the same set, so workers and third parties are compared
  // under one indication. The part without tax has constant zeros and takes no conditions.
  const TnCondicoesIndicativoIRRF& c = CondicoesIndicativoIRRF(indicativo);
  // Filters Y.CODIGO, which holds the contract for workers and CODIGOTERC for third parties. An
  // interval such as 5-9 therefore keeps contracts 5 to 9 and also third parties 5 to 9.
  const std::string filtro = fw::FilterInterval("Y.CODIGO", contratos, false);
  // UNION ALL matches columns by position, so the three parts must list theirs in the same order;
  // the names come from the first part, and this outer SELECT then rearranges them by name.
  // BASEIRRF is a constant zero. With no filter the WHERE is left out entirely. ORDER BY 2, 4
  // means RECEITA and then CODIGO, so moving a column in this list changes the sorting.
  return "SELECT Y.CABECALHO, Y.RECEITA, Y.CODIGOESOCIALTRANSACAO, Y.CODIGO, Y.CPF, Y.NOME, Y.RENDTRIB, Y.BASEIRRFQ,"
         " Y.DEDUCAO, CAST(0 AS NUMERIC(18, 2)) AS BASEIRRF, Y.SUSPENCAO, Y.VLRCRMEN, Y.VALORIRRFQ FROM (" +
         ParteTrabalhadoresIRRF(c) + " UNION ALL " + ParteTerceirosIRRF(c) + " UNION ALL " + ParteSemImpostoIRRF() +
         ") Y" + (filtro.empty() ? "" : " WHERE " + filtro) + " ORDER BY 2, 4";
}

}  // namespace ostrel
