/*
 * Builds the text of the consolidation query and turns one of its rows into the JSON movement for
 * JX. Nothing here runs the query or posts the result: a caller binds the parameters, copies each
 * row into a TnLinhaMovimentoJX and passes that to MontarMovimentoJX. Amounts get their sign
 * inside the query, are summed there at four decimals, and are rounded to two when the movement is
 * built. The functions share no state, so they can be called in any order.
 */
#include "nRuvConsolidacaoMovimentoJX_U.h"

#include <cstdio>

#include "nRuvRegrasTabelaFinanceira_U.h"
#include "platform/framework/values/nArredondarValor_U.h"
#include "platform/framework/values/nTextoColuna_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

// The contract's accounting location on the period's last day: its latest
// choice not after that day, 0 without one.
std::string LocalContabilDoContrato(const char* alias) {
  // The text refers to P.DATAFINALFOLHA, so a SELECT that embeds it must have PERIODOCALCULO
  // joined under the alias P. MAX on the location code keeps the subquery to one value even if two
  // rows share the latest date.
  return std::string("COALESCE((SELECT CAST(MAX(LC.CODIGOLOCALCTB) AS INTEGER) FROM FUNCLOCALCTB LC "
                     "WHERE LC.CODIGOEMPRESA = ") + alias + ".CODIGOEMPRESA AND LC.CODIGOFUNCCONTR = " + alias +
         ".CODIGOFUNCCONTR AND LC.DATAOPCAO = (SELECT MAX(L2.DATAOPCAO) FROM FUNCLOCALCTB L2 WHERE "
         "L2.CODIGOEMPRESA = " + alias + ".CODIGOEMPRESA AND L2.CODIGOFUNCCONTR = " + alias +
         ".CODIGOFUNCCONTR AND L2.DATAOPCAO <= P.DATAFINALFOLHA)), 0)";
}

std::string Coalesce(const char* coluna) { return std::string("COALESCE(I.") + coluna + ", 0)"; }



}  // namespace

std::string SqlConsolidacaoMovimentoJX(bool comEstabelecimento, const std::string& filtroTabelas) {
  // The family allowance and the deduction lower the contribution. With INSSPARTEEMP 200,
  // INSSPARTESAT 20, SALFAMILIA 30 and the rest null, the result is 190.
  const std::string inss = Coalesce("INSSPARTEEMP") + " + " + Coalesce("INSSENTFINANC") + " + " +
                           Coalesce("INSSPARTETERC") + " + " + Coalesce("INSSDIRAUTON") + " + " +
                           Coalesce("INSSPARTESAT") + " + " + Coalesce("ACRESFAP") + " + " + Coalesce("ACRESSAT") +
                           " - " + Coalesce("SALFAMILIA") + " - " + Coalesce("DEDUCAO");
  // The three branches are matched by column position and take their names from the first, so a
  // column added to one must be added to the others in the same place. A sign of '0' negates the
  // amount and anything else adds it: 1000 with '1' and 150 with '0' give 850. Items not linked to
  // a financial table drop out through the inner joins, whereas a missing location or account
  // setup keeps the row with null columns. PO, the origin, is the credit side and PD, the
  // destination, the debit side.
  std::string sql =
      "SELECT U.CODIGOESTAB, U.CODIGOLOCALCTB, L.DESCRLOCALCTB, U.CODIGOTABFINANC, T.DESCTABELAFINANCEIRA, "
      "PD.CODIGOCONTA AS CODIGOCONTADEBITO, PD.DESCRICAOCONTA AS DESCRCONTADEBITO, "
      "PO.CODIGOCONTA AS CODIGOCONTACREDITO, PO.DESCRICAOCONTA AS DESCRCONTACREDITO, "
      "C.IDPLANOCONTAJXORIGEM, C.IDPLANOCONTAJXDESTINO, C.HISTORICO, SUM(U.VALOR) AS VALORTOTAL FROM ("
      // the calculated pay items of the financial tables, table 2000 aside
      "SELECT CE.CODIGOEMPRESA, CAST(FL.CODIGOESTAB AS INTEGER) AS CODIGOESTAB, " +
      LocalContabilDoContrato("CE") +
      " AS CODIGOLOCALCTB, TE.CODIGOTABFINANC, "
      "CAST(CASE WHEN TE.SINALEVENTO = '0' THEN -CE.VALOREVENTO ELSE CE.VALOREVENTO END AS NUMERIC(18,4)) AS VALOR "
      "FROM CALCULOEVENTO CE "
      "JOIN FUNCPERCALCULO FP ON FP.CODIGOEMPRESA = CE.CODIGOEMPRESA AND FP.CODIGOPERCALCULO = CE.CODIGOPERCALCULO "
      "AND FP.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR "
      "JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = CE.CODIGOEMPRESA AND P.CODIGOPERCALCULO = CE.CODIGOPERCALCULO "
      "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = CE.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR "
      "AND FL.DATATRANSF = FP.DATALOCAL "
      "JOIN TABELAFINANCEIRAEVENTO TE ON TE.CODIGOEMPRESA = CE.CODIGOEMPRESA AND TE.CODIGOEVENTO = CE.CODIGOEVENTO "
      "WHERE CE.CODIGOEMPRESA = :EMPRESA AND CE.CODIGOPERCALCULO = :PERIODO AND TE.CODIGOTABFINANC <> 2000 "
      "UNION ALL "
      // the services of the payments to third parties of the period's competence
      "SELECT TP.CODIGOEMPRESA, CAST(TP.CODIGOESTAB AS INTEGER), CAST(COALESCE(TP.CODIGOLOCALCTB, 0) AS INTEGER), "
      "TS.CODIGOTABFINANC, CAST(CASE WHEN TS.SINALEVENTO = '0' THEN -S.VALOR ELSE S.VALOR END AS NUMERIC(18,4)) "
      "FROM TERCEIROPGTO TP "
      "JOIN TERCEIROPGTOSERVICO S ON S.CODIGOEMPRESA = TP.CODIGOEMPRESA AND S.CODIGOTERC = TP.CODIGOTERC "
      "AND S.COMPET = TP.COMPET AND S.SEQ = TP.SEQ "
      "JOIN TABELAFINANCEIRASERVICOTERC TS ON TS.CODIGOEMPRESA = TP.CODIGOEMPRESA AND TS.CODIGOSERVICO = S.CODIGOSERVICO "
      "JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = TP.CODIGOEMPRESA AND P.COMPET = TP.COMPET "
      "WHERE TP.CODIGOEMPRESA = :EMPRESA AND P.CODIGOPERCALCULO = :PERIODO "
      "UNION ALL "
      // the employer's contribution, in table 2000
      "SELECT I.CODIGOEMPRESA, CAST(I.CODIGOESTAB AS INTEGER), " +
      LocalContabilDoContrato("I") + ", 2000, CAST(" + inss +
      " AS NUMERIC(18,4)) FROM IMPOSTOCALCULO I "
      "JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = I.CODIGOEMPRESA AND P.CODIGOPERCALCULO = I.CODIGOPERCALCULO "
      "WHERE I.CODIGOEMPRESA = :EMPRESA AND I.CODIGOPERCALCULO = :PERIODO AND I.SEQ > 1"
      ") U "
      "LEFT JOIN LOCALCONTABIL L ON L.CODIGOEMPRESA = U.CODIGOEMPRESA AND L.CODIGOLOCALCTB = U.CODIGOLOCALCTB "
      "JOIN TABELAFINANCEIRA T ON T.CODIGOEMPRESA = U.CODIGOEMPRESA AND T.CODIGOTABFINANC = U.CODIGOTABFINANC "
      "LEFT JOIN TABFINANCFG C ON C.CODIGOEMPRESA = U.CODIGOEMPRESA AND C.CODIGOLOCALCTB = U.CODIGOLOCALCTB "
      "AND C.CODIGOTABFINANC = U.CODIGOTABFINANC "
      "LEFT JOIN PLANOCONTASJX PO ON PO.CODIGOEMPRESA = U.CODIGOEMPRESA AND PO.IDPLANOCONTAJX = C.IDPLANOCONTAJXORIGEM "
      "LEFT JOIN PLANOCONTASJX PD ON PD.CODIGOEMPRESA = U.CODIGOEMPRESA AND PD.IDPLANOCONTAJX = C.IDPLANOCONTAJXDESTINO "
      "WHERE 1 = 1";
  // The constant WHERE 1 = 1 above lets this condition and the table filter both start with AND,
  // whether one, both or neither is present.
  if (comEstabelecimento) sql += " AND U.CODIGOESTAB = :ESTAB";
  // Must stand before GROUP BY, so that it limits the rows before they are summed.
  sql += filtroTabelas;
  // A plain column added to the SELECT list must be added to this GROUP BY too. HAVING tests the
  // net sum, so a group of 100 and -100 yields no row, and neither does one that nets to -50.
  sql +=
      " GROUP BY U.CODIGOESTAB, U.CODIGOLOCALCTB, L.DESCRLOCALCTB, U.CODIGOTABFINANC, T.DESCTABELAFINANCEIRA, "
      "PD.CODIGOCONTA, PD.DESCRICAOCONTA, PO.CODIGOCONTA, PO.DESCRICAOCONTA, C.IDPLANOCONTAJXORIGEM, "
      "C.IDPLANOCONTAJXDESTINO, C.HISTORICO HAVING SUM(U.VALOR) > 0 "
      "ORDER BY U.CODIGOESTAB, U.CODIGOLOCALCTB, U.CODIGOTABFINANC";
  return sql;
}

std::string DataMovimentoJX(const TnData& data) {
  char texto[32];
  // The zero padding keeps the text at a fixed width for four-digit years: 5 March 2024 gives
  // "2024-03-05T00:00:00.000Z", 24 characters, which fits the buffer with its terminator.
  std::snprintf(texto, sizeof texto, "%04d-%02d-%02dT00:00:00.000Z", data.Ano(), data.Mes(), data.Dia());
  return texto;
}

nlohmann::ordered_json MontarMovimentoJX(const TnLinhaMovimentoJX& linha) {
  // Rounded once, while still decimal, and reused for the total and both account entries, so the
  // three cannot differ: 10.004 goes out as 10.0 in each.
  const double valor = std::stod(RoundValor(linha.valorTotal, 2).ParaTexto());
  const std::string complemento = CortarCaracteresUTF8(linha.descTabela, 100);
  const std::int64_t historico = InteiroDoTexto(linha.historico);
  // Origin and destination entries have the same shape and differ just in the account code.
  auto conta = [&](const std::string& codigo) {
    nlohmann::ordered_json c;
    c["PlanoFinanceiroCodigo"] = InteiroDoTexto(codigo);
    c["Valor"] = valor;
    // A zero or negative history code leaves the key out of the object altogether, instead of
    // sending 0.
    if (historico > 0) c["HistoricoContabilCodigo"] = historico;
    c["Complemento"] = complemento;
    return c;
  };
  nlohmann::ordered_json m;
  m["Id"] = 0;
  m["EstabelecimentoInscricaoFederal"] = linha.inscricaoEstab;
  m["Data"] = DataMovimentoJX(linha.data);
  // The prefix is added before the cut, so the limit of 500 covers it as well as the table's
  // description.
  m["Referente"] = CortarCaracteresUTF8("Integração Folha - " + linha.descTabela, 500);
  m["Observacao"] = "Gerado via Integração DP";
  m["ValorTotal"] = valor;
  // The explicit array() call guarantees a one-element JSON array, which a bare braced list around
  // a single object does not.
  m["ContasOrigem"] = nlohmann::ordered_json::array({conta(linha.contaOrigem)});
  m["ContasDestino"] = nlohmann::ordered_json::array({conta(linha.contaDestino)});
  return m;
}

}  // namespace corvane
