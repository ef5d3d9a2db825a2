#include "nSQLPlanilha_U.h"

#include <cctype>

namespace corvane {

std::string UltimoDiaDoMesSQL(std::string_view data) {
  const std::string mesSeguinte = "{TIMESTAMPADD(MONTH, 1, " + std::string(data) + ")}";
  return "CAST({TIMESTAMPADD(DAY, -{EXTRACT(DAY, " + mesSeguinte + ")}, " + mesSeguinte + ")} AS DATE)";
}

std::string FormatarRestricoes(std::string_view texto, const std::vector<std::string>& restricoes) {
  std::string r;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    std::size_t j = i + 1;
    while (j < texto.size() && std::isdigit(static_cast<unsigned char>(texto[j]))) ++j;
    if (texto[i] == '%' && j > i + 1 && texto.substr(j, 2) == ":S") {
      const std::size_t n = std::stoul(std::string(texto.substr(i + 1, j - i - 1)));
      if (n < restricoes.size()) r += restricoes[n];
      i = j + 1;
      continue;
    }
    r += texto[i];
  }
  return r;
}

namespace {

// The placement (FL) and accounting location (FLC) of a contract of row `a`
// in force on `dia`: the latest transfer and the latest option not after it.
std::string LocaisNoDia(std::string_view a, const std::string& dia) {
  const std::string A(a);
  return " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = " + A + ".CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = " + A +
         ".CODIGOFUNCCONTR AND FL.DATATRANSF = (SELECT MAX(L2.DATATRANSF) FROM FUNCLOCAL L2 WHERE L2.CODIGOEMPRESA = " +
         A + ".CODIGOEMPRESA AND L2.CODIGOFUNCCONTR = " + A + ".CODIGOFUNCCONTR AND L2.DATATRANSF <= " + dia + ")" +
         " LEFT JOIN FUNCLOCALCTB FLC ON FLC.CODIGOEMPRESA = " + A + ".CODIGOEMPRESA AND FLC.CODIGOFUNCCONTR = " + A +
         ".CODIGOFUNCCONTR AND FLC.DATAOPCAO = (SELECT MAX(C2.DATAOPCAO) FROM FUNCLOCALCTB C2 WHERE C2.CODIGOEMPRESA "
         "= " +
         A + ".CODIGOEMPRESA AND C2.CODIGOFUNCCONTR = " + A + ".CODIGOFUNCCONTR AND C2.DATAOPCAO <= " + dia + ")";
}

// The calculation period of a row `a` (PC) and its placement in the last
// day of the period's competence month.
std::string PeriodoELocais(std::string_view a) {
  const std::string A(a);
  return " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = " + A + ".CODIGOEMPRESA AND PC.CODIGOPERCALCULO = " + A +
         ".CODIGOPERCALCULO" + LocaisNoDia(a, UltimoDiaDoMesSQL("PC.COMPET"));
}

std::string Soma(std::string_view coluna, std::string_view nome) {
  return ", CAST(SUM(COALESCE(" + std::string(coluna) + ", 0)) AS NUMERIC(18, 2)) AS " + std::string(nome);
}

// The sums of columns of P under their own names.
std::string SomasDe(std::initializer_list<const char*> colunas) {
  std::string r;
  for (const char* coluna : colunas) r += Soma("P." + std::string(coluna), coluna);
  return r;
}

std::string Somas(std::initializer_list<std::pair<const char*, const char*>> colunas) {
  std::string r;
  for (const auto& [coluna, nome] : colunas) r += Soma(coluna, nome);
  return r;
}

// A provision table P: the contract's placement (FL) on company,
// establishment (when the table keeps it) and contract, the latest
// transfer not after the last day of P.COMPET's month; the accounting
// location (FLC) the latest option not after that day.
std::string LocaisDaProvisao(bool comEstab, bool maisRecenteNoEstab) {
  const std::string dia = UltimoDiaDoMesSQL("P.COMPET");
  const std::string estab = comEstab ? " AND FL.CODIGOESTAB = P.CODIGOESTAB" : "";
  const std::string estabDaMaior = maisRecenteNoEstab ? " AND L2.CODIGOESTAB = P.CODIGOESTAB" : "";
  return " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = P.CODIGOEMPRESA" + estab +
         " AND FL.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND FL.DATATRANSF = (SELECT MAX(L2.DATATRANSF) FROM FUNCLOCAL L2"
         " WHERE L2.CODIGOEMPRESA = P.CODIGOEMPRESA AND L2.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR" +
         estabDaMaior + " AND L2.DATATRANSF <= " + dia + ")" +
         " LEFT JOIN FUNCLOCALCTB FLC ON FLC.CODIGOEMPRESA = P.CODIGOEMPRESA AND FLC.CODIGOFUNCCONTR = "
         "P.CODIGOFUNCCONTR"
         " AND FLC.DATAOPCAO = (SELECT MAX(C2.DATAOPCAO) FROM FUNCLOCALCTB C2 WHERE C2.CODIGOEMPRESA = P.CODIGOEMPRESA"
         " AND C2.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND C2.DATAOPCAO <= " +
         dia + ")";
}

// A provision statement: the break columns, the sums, from table P.
std::string Provisao(std::string_view tabela, bool comEstab, bool rateio, const std::string& somas) {
  const std::string estab = comEstab ? "P.CODIGOESTAB" : "FL.CODIGOESTAB";
  const std::string rat = rateio ? ", COALESCE(P." + std::string(comEstab ? "CODIGOOUTEMPEMP" : "CODIGOOUTEMP") +
                                       ", 0), COALESCE(P.CODIGOCENTROCUSTO, 0)"
                                 : "";
  const std::string ratSel = rateio ? ", COALESCE(P." + std::string(comEstab ? "CODIGOOUTEMPEMP" : "CODIGOOUTEMP") +
                                          ", 0) AS CODIGOOUTEMP, COALESCE(P.CODIGOCENTROCUSTO, 0) AS CODIGOCENTROCUSTO"
                                    : "";
  return "SELECT P.CODIGOEMPRESA, P.COMPET, " + estab + " AS CODIGOESTAB, FL.CLASSIFORGAN, P.CODIGOFUNCCONTR" + ratSel +
         somas + " FROM " + std::string(tabela) + " P" + LocaisDaProvisao(comEstab, rateio && comEstab) +
         " WHERE P.COMPET BETWEEN :PCOMPETINI AND :PCOMPETFIM %0:S GROUP BY P.CODIGOEMPRESA, P.COMPET, " + estab +
         ", FL.CLASSIFORGAN, P.CODIGOFUNCCONTR" + rat + " ORDER BY P.CODIGOEMPRESA, P.COMPET";
}

// One row per contract and period calculated of the company.
// 0 CODIGOEMPRESA, 1 CODIGOPERCALCULO, 2 CODIGOESTAB, 3 CLASSIFORGAN,
// 4 CODIGOFUNCCONTR, 5 NOMEFUNC.
std::string TextoMovimento() {
  return "SELECT FPC.CODIGOEMPRESA, FPC.CODIGOPERCALCULO, FL.CODIGOESTAB, FL.CLASSIFORGAN, FPC.CODIGOFUNCCONTR, "
         "FP.NOMEFUNC"
         " FROM FUNCPERCALCULO FPC"
         " JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR"
         " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA" +
         PeriodoELocais("FPC") +
         " WHERE FPC.CODIGOEMPRESA = :CODIGOEMPRESA %0:S"
         " ORDER BY FL.CODIGOESTAB, FL.CLASSIFORGAN, FPC.CODIGOFUNCCONTR, FPC.CODIGOPERCALCULO";
}

// One row per allocated line (other company and cost centre; 0 where the
// line has none) of a contract and period of the company.
// 0 CODIGOEMPRESA, 1 CODIGOPERCALCULO, 2 CODIGOESTAB, 3 CLASSIFORGAN,
// 4 CODIGOFUNCCONTR, 5 CODIGOOUTEMP, 6 CODIGOCENTROCUSTO, 7 NOMEFUNC.
std::string TextoMovimentoRateio() {
  return "SELECT DISTINCT FPC.CODIGOEMPRESA, FPC.CODIGOPERCALCULO, FL.CODIGOESTAB, FL.CLASSIFORGAN, "
         "FPC.CODIGOFUNCCONTR,"
         " COALESCE(CR.CODIGOOUTEMP, 0) AS CODIGOOUTEMP, COALESCE(CR.CODIGOCENTROCUSTO, 0) AS CODIGOCENTROCUSTO, "
         "FP.NOMEFUNC"
         " FROM CALCULORATEIO CR"
         " JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = CR.CODIGOEMPRESA AND FPC.CODIGOPERCALCULO = "
         "CR.CODIGOPERCALCULO"
         " AND FPC.CODIGOFUNCCONTR = CR.CODIGOFUNCCONTR"
         " JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR"
         " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA" +
         PeriodoELocais("FPC") +
         " WHERE FPC.CODIGOEMPRESA = :CODIGOEMPRESA %0:S"
         " ORDER BY FL.CODIGOESTAB, FL.CLASSIFORGAN, FPC.CODIGOFUNCCONTR, FPC.CODIGOPERCALCULO";
}

// The contracts of the periods: 0 CODIGOEMPRESA, 1 CODIGOFUNCCONTR,
// 2 NOMEFUNC, 3 CPFFUNC, 4 PISFUNC, 5 DATANASC, 6 DATAADM, 7 DATADEM,
// 8 MATRICULAESOCIAL, 9 CODIGOESTAB, 10 CLASSIFORGAN, 11 CODIGOLOCALCTB,
// 12 CATEGESOCIAL.
std::string TextoFuncionario() {
  return "SELECT DISTINCT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, FP.NOMEFUNC, FP.CPFFUNC, FP.PISFUNC, FP.DATANASC, "
         "F.DATAADM,"
         " F.DATADEM, F.MATRICULAESOCIAL, FL.CODIGOESTAB, FL.CLASSIFORGAN, FLC.CODIGOLOCALCTB, F.CATEGESOCIAL"
         " FROM FUNCCONTRATO F"
         " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA"
         " JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = F.CODIGOEMPRESA AND FPC.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR" +
         PeriodoELocais("FPC") + " WHERE 1 = 1 %0:S ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR";
}

// The company's totals over the periods: 0 CODIGOEMPRESA, 1 QTDECONTRATOS,
// 2 PROVENTOS (pay items of kind 1, 2 and 5), 3 DESCONTOS (kinds 3 and 6),
// 4 LIQUIDO.
std::string TextoTotais() {
  return "SELECT P.CODIGOEMPRESA, COUNT(DISTINCT CE.CODIGOFUNCCONTR) AS QTDECONTRATOS,"
         " CAST(SUM(CASE WHEN E.TIPOEVENTO IN (1, 2, 5) THEN CE.VALOREVENTO ELSE 0 END) AS NUMERIC(18, 2)) AS "
         "PROVENTOS,"
         " CAST(SUM(CASE WHEN E.TIPOEVENTO IN (3, 6) THEN CE.VALOREVENTO ELSE 0 END) AS NUMERIC(18, 2)) AS DESCONTOS,"
         " CAST(SUM(CASE WHEN E.TIPOEVENTO IN (1, 2, 5) THEN CE.VALOREVENTO WHEN E.TIPOEVENTO IN (3, 6)"
         " THEN -CE.VALOREVENTO ELSE 0 END) AS NUMERIC(18, 2)) AS LIQUIDO"
         " FROM PERIODOCALCULO P"
         " JOIN CALCULOEVENTO CE ON CE.CODIGOEMPRESA = P.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = P.CODIGOPERCALCULO"
         " JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO"
         " WHERE 1 = 1 %0:S GROUP BY P.CODIGOEMPRESA ORDER BY P.CODIGOEMPRESA";
}

// The GPS tables of the company in force at :DATAREFERENCIA (the second key
// is the table's code): 0 CODIGOEMPRESA, 1 CODIGOTABGPS, 2 DATAINICIAL,
// 3 CODIGOFPAS, 4 CODIGOIMPOSTO, 5 TERCEIROS, 6 CODIGOIMPOSTOTERC,
// 7 PERCPARTEEMP, 8 PERCPARTESAT, 9 PERCPARTETERC, 10 PERCACRESCFAP.
constexpr const char* kTextoGPS =
    "SELECT gps1.CODIGOEMPRESA, gps1.CODIGOTABGPS, gps1.DATAINICIAL, gps1.CODIGOFPAS, gps1.CODIGOIMPOSTO,"
    " gps1.TERCEIROS, gps1.CODIGOIMPOSTOTERC, gps1.PERCPARTEEMP, gps1.PERCPARTESAT, gps1.PERCPARTETERC,"
    " gps1.PERCACRESCFAP FROM GPS gps1"
    " WHERE gps1.DATAINICIAL = (SELECT MAX(gps2.DATAINICIAL) FROM GPS gps2 WHERE gps2.CODIGOEMPRESA = "
    "gps1.CODIGOEMPRESA"
    " AND gps2.CODIGOTABGPS = gps1.CODIGOTABGPS AND gps2.DATAINICIAL <= :DATAREFERENCIA) %0:S"
    " ORDER BY gps1.CODIGOEMPRESA, gps1.CODIGOTABGPS";

// The other companies of the company: 0 CODIGOEMPRESA, 1 CODIGOOUTEMP,
// 2 NOMEOUTEMP, 3 FANTOUTEMP, 4 INSCRFEDERAL, 5 TIPOOUTEMP, 6 CODIGOTABGPS,
// 7 CODIGOCENTROCUSTO (column argument n reads position n + 1).
constexpr const char* kTextoOutraEmpresa =
    "SELECT OEE.CODIGOEMPRESA, OEE.CODIGOOUTEMP, OE.NOMEOUTEMP, OE.FANTOUTEMP, OE.INSCRFEDERAL, OEE.TIPOOUTEMP,"
    " OEE.CODIGOTABGPS, OEE.CODIGOCENTROCUSTO FROM OUTRAEMPEMP OEE"
    " JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = OEE.CODIGOOUTEMP WHERE 1 = 1 %0:S";

// The organisational units: 0 CODIGOEMPRESA, 1 CODIGOESTAB, 2 CLASSIFORGAN,
// 3 DESCRORGAN.
constexpr const char* kTextoOrganograma =
    "SELECT CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN FROM ORGANOGRAMA WHERE 1 = 1 %0:S %1:S"
    " ORDER BY CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN";

// The histories: the row of the contract in force at :DATAREFERENCIA.
// Job: 0 CODIGOEMPRESA, 1 CODIGOFUNCCONTR, 2 DATAINICIAL, 3 CODIGOCARGO,
// 4 DESCRCARGO, 5 CBO, 6 CODIGOFUNCAO.
constexpr const char* kTextoFuncCargo =
    "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.DATAINICIAL, FC.CODIGOCARGO, C.DESCRCARGO, C.CBO, FC.CODIGOFUNCAO"
    " FROM FUNCCARGO FC LEFT JOIN CARGO C ON C.CODIGOCARGO = FC.CODIGOCARGO"
    " WHERE FC.CODIGOEMPRESA = :CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = :CODIGOFUNCCONTR"
    " AND FC.DATAINICIAL <= :DATAREFERENCIA ORDER BY FC.DATAINICIAL DESC";
// Salary: 0 CODIGOEMPRESA, 1 CODIGOFUNCCONTR, 2 DATAINICIAL, 3 VALORSAL,
// 4 TIPOSALARIO, 5 CODIGOMOTIVO, 6 DESCRSAL (the last change of the day).
constexpr const char* kTextoFuncSalario =
    "SELECT FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.VALORSAL, FS.TIPOSALARIO, FS.CODIGOMOTIVO,"
    " FS.DESCRSAL FROM FUNCSALARIO FS"
    " WHERE FS.CODIGOEMPRESA = :CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = :CODIGOFUNCCONTR"
    " AND FS.DATAINICIAL <= :DATAREFERENCIA ORDER BY FS.DATAINICIAL DESC, FS.SEQ DESC";
// Union: 0 CODIGOEMPRESA, 1 CODIGOFUNCCONTR, 2 DATAINICIAL, 3 CODIGOSIND,
// 4 NOMESIND, 5 SINDICALIZADO.
constexpr const char* kTextoFuncSindicato =
    "SELECT FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.CODIGOSIND, S.NOMESIND, FS.SINDICALIZADO"
    " FROM FUNCSINDICATO FS LEFT JOIN SINDICATO S ON S.CODIGOSIND = FS.CODIGOSIND"
    " WHERE FS.CODIGOEMPRESA = :CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = :CODIGOFUNCCONTR"
    " AND FS.DATAINICIAL <= :DATAREFERENCIA ORDER BY FS.DATAINICIAL DESC";
// Schedule: 0 CODIGOEMPRESA, 1 CODIGOFUNCCONTR, 2 DATAINICIAL,
// 3 CODIGOESCALA, 4 DESCRESCALA, 5 REGIMEJOR.
constexpr const char* kTextoFuncEscala =
    "SELECT FE.CODIGOEMPRESA, FE.CODIGOFUNCCONTR, FE.DATAINICIAL, FE.CODIGOESCALA, E.DESCRESCALA, FE.REGIMEJOR"
    " FROM FUNCESCALA FE LEFT JOIN ESCALA E ON E.CODIGOESCALA = FE.CODIGOESCALA"
    " WHERE FE.CODIGOEMPRESA = :CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = :CODIGOFUNCCONTR"
    " AND FE.DATAINICIAL <= :DATAREFERENCIA ORDER BY FE.DATAINICIAL DESC";

// The taxes calculated: 0 CODIGOEMPRESA, 1 CODIGOPERCALCULO, 2 CODIGOESTAB,
// 3 CODIGOOUTEMP, 4 CODIGOCENTROCUSTO, 5 CLASSIFORGAN, 6 CODIGOFUNCCONTR,
// 7 REMUNERACAO, 8 BASEINSSFUNC, 9 VALORINSS, 10 BASEINSS13FUNC,
// 11 VALORINSS13, 12 BASEFGTSNORM, 13 VALORFGTSNORM, 14 BASEFGTS13,
// 15 VALORFGTS13, 16 BASEPISNORM, 17 VALORPISNORM, 18 SALFAMILIA,
// 19 INSSPARTEEMP, 20 INSSPARTESAT, 21 INSSPARTETERC (column argument n
// reads position n + 1: 6 REMUNERACAO).
std::string TextoImpostoCalculo() {
  return "SELECT I.CODIGOEMPRESA, I.CODIGOPERCALCULO, I.CODIGOESTAB, COALESCE(I.CODIGOOUTEMP, 0) AS CODIGOOUTEMP,"
         " COALESCE(I.CODIGOCENTROCUSTO, 0) AS CODIGOCENTROCUSTO, I.CLASSIFORGAN, I.CODIGOFUNCCONTR, I.REMUNERACAO,"
         " I.BASEINSSFUNC, I.VALORINSS, I.BASEINSS13FUNC, I.VALORINSS13, I.BASEFGTSNORM, I.VALORFGTSNORM, I.BASEFGTS13,"
         " I.VALORFGTS13, I.BASEPISNORM, I.VALORPISNORM, I.SALFAMILIA, I.INSSPARTEEMP, I.INSSPARTESAT, I.INSSPARTETERC"
         " FROM IMPOSTOCALCULO I"
         " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = I.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = I.CODIGOPERCALCULO"
         " LEFT JOIN FUNCLOCALCTB FLC ON FLC.CODIGOEMPRESA = I.CODIGOEMPRESA AND FLC.CODIGOFUNCCONTR = "
         "I.CODIGOFUNCCONTR"
         " AND FLC.DATAOPCAO = (SELECT MAX(C2.DATAOPCAO) FROM FUNCLOCALCTB C2 WHERE C2.CODIGOEMPRESA = I.CODIGOEMPRESA"
         " AND C2.CODIGOFUNCCONTR = I.CODIGOFUNCCONTR AND C2.DATAOPCAO <= " +
         UltimoDiaDoMesSQL("PC.COMPET") + ") WHERE 1 = 1 %0:S ORDER BY I.CODIGOEMPRESA, I.CODIGOFUNCCONTR";
}

// The provisions: 0 CODIGOEMPRESA, 1 COMPET, 2 CODIGOESTAB, 3 CLASSIFORGAN,
// 4 CODIGOFUNCCONTR, then (allocated) 5 CODIGOOUTEMP, 6 CODIGOCENTROCUSTO,
// then the sums (column argument n reads position n + 4).
// The old vacation provision, 5 on: AVOS, SALBASE, ADICIONAL, MEDIAHORAEXTRA,
// MEDIAVALORVAR, AJUSTE, AJUSTE1TERC, AJUSTEINSS, AJUSTEFGTS, AJUSTEPIS, MES,
// MES1TERC, MESINSS, MESFGTS, MESPIS, FERIASPAGAS, FERIASPAGAS1TERC,
// FERIASPAGASINSS, FERIASPAGASFGTS, FERIASPAGASPIS, DIFERPGTO, DIFERPGTOINSS,
// DIFERPGTOFGTS, DIFERPGTOPIS, SALDO, SALDO1TERC, SALDOINSS, SALDOFGTS,
// SALDOPIS (argument 1 AVOS, as the provision per days).
std::string TextoProvisaoFerias() {
  return Provisao("PROVISAOFERIAS", false, false,
                  SomasDe({"AVOS",        "SALBASE",          "ADICIONAL",       "MEDIAHORAEXTRA",  "MEDIAVALORVAR",
                           "AJUSTE",      "AJUSTE1TERC",      "AJUSTEINSS",      "AJUSTEFGTS",      "AJUSTEPIS",
                           "MES",         "MES1TERC",         "MESINSS",         "MESFGTS",         "MESPIS",
                           "FERIASPAGAS", "FERIASPAGAS1TERC", "FERIASPAGASINSS", "FERIASPAGASFGTS", "FERIASPAGASPIS",
                           "DIFERPGTO",   "DIFERPGTOINSS",    "DIFERPGTOFGTS",   "DIFERPGTOPIS",    "SALDO",
                           "SALDO1TERC",  "SALDOINSS",        "SALDOFGTS",       "SALDOPIS"}));
}
// The old allocated vacation provision, 7 on: AJUSTE, AJUSTE1TERC,
// AJUSTEINSS, AJUSTEFGTS, AJUSTEPIS, MES, MES1TERC, MESINSS, MESFGTS,
// MESPIS, DIFERPGTO, DIFERPGTOINSS, DIFERPGTOFGTS, DIFERPGTOPIS, PAGO,
// PAGO1TERC, PAGOINSS, PAGOFGTS, PAGOPIS (argument 3 AJUSTE).
std::string TextoProvisaoFeriasRat() {
  return Provisao("PROVISAOFERRAT", false, true,
                  SomasDe({"AJUSTE", "AJUSTE1TERC", "AJUSTEINSS", "AJUSTEFGTS", "AJUSTEPIS", "MES", "MES1TERC",
                           "MESINSS", "MESFGTS", "MESPIS", "DIFERPGTO", "DIFERPGTOINSS", "DIFERPGTOFGTS",
                           "DIFERPGTOPIS", "PAGO", "PAGO1TERC", "PAGOINSS", "PAGOFGTS", "PAGOPIS"}));
}
// The 13th salary provision, 5 on: AVOS, SALBASE, ADICIONAL, MEDIAHORAEXTRA,
// MEDIAVALORVAR, AJUSTE, AJUSTEINSS, AJUSTEFGTS, AJUSTEPIS, MES, MESINSS,
// MESFGTS, MESPIS, PAGO, PAGOINSS, PAGOFGTS, PAGOPIS, DIFERPGTO,
// DIFERPGTOINSS, DIFERPGTOFGTS, DIFERPGTOPIS, SALDO, SALDOINSS, SALDOFGTS,
// SALDOPIS.
std::string TextoProvisao13Sal() {
  return Provisao("PROVISAO13", false, false,
                  SomasDe({"AVOS",         "SALBASE",    "ADICIONAL",  "MEDIAHORAEXTRA", "MEDIAVALORVAR",
                           "AJUSTE",       "AJUSTEINSS", "AJUSTEFGTS", "AJUSTEPIS",      "MES",
                           "MESINSS",      "MESFGTS",    "MESPIS",     "PAGO",           "PAGOINSS",
                           "PAGOFGTS",     "PAGOPIS",    "DIFERPGTO",  "DIFERPGTOINSS",  "DIFERPGTOFGTS",
                           "DIFERPGTOPIS", "SALDO",      "SALDOINSS",  "SALDOFGTS",      "SALDOPIS"}));
}
// The allocated 13th salary provision, 7 on: AJUSTE, AJUSTEINSS, AJUSTEFGTS,
// AJUSTEPIS, MES, MESINSS, MESFGTS, MESPIS, PAGO, PAGOINSS, PAGOFGTS,
// PAGOPIS, DIFERPGTO, DIFERPGTOINSS, DIFERPGTOFGTS, DIFERPGTOPIS.
std::string TextoProvisao13SalRat() {
  return Provisao(
      "PROVISAO13RAT", false, true,
      SomasDe({"AJUSTE", "AJUSTEINSS", "AJUSTEFGTS", "AJUSTEPIS", "MES", "MESINSS", "MESFGTS", "MESPIS", "PAGO",
               "PAGOINSS", "PAGOFGTS", "PAGOPIS", "DIFERPGTO", "DIFERPGTOINSS", "DIFERPGTOFGTS", "DIFERPGTOPIS"}));
}

// The pay items calculated: 0 CODIGOEMPRESA, 1 CODIGOESTAB, 2 CLASSIFORGAN,
// 3 CODIGOFUNCCONTR, 4 BASEEVENTO, 5 REFEREVENTO, 6 VALOREVENTO,
// 7 CODIGOEVENTO, 8 CODIGOPERCALCULO.
std::string TextoCalculoEvento() {
  return "SELECT CE.CODIGOEMPRESA, FL.CODIGOESTAB, FL.CLASSIFORGAN, CE.CODIGOFUNCCONTR, CE.BASEEVENTO, CE.REFEREVENTO,"
         " CE.VALOREVENTO, CE.CODIGOEVENTO, CE.CODIGOPERCALCULO FROM CALCULOEVENTO CE" +
         PeriodoELocais("CE") + " WHERE 1 = 1 %0:S ORDER BY CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO";
}

// The allocated pay items: 0 CODIGOEMPRESA, 1 CODIGOESTAB, 2 CODIGOOUTEMP,
// 3 CODIGOCENTROCUSTO, 4 CLASSIFORGAN, 5 CODIGOFUNCCONTR, 6 BASEEVENTO,
// 7 REFEREVENTO, 8 VALOREVENTO, 9 CODIGOEVENTO, 10 CODIGOPERCALCULO.
std::string TextoCalculoRateio() {
  return "SELECT CR.CODIGOEMPRESA, FL.CODIGOESTAB, COALESCE(CR.CODIGOOUTEMP, 0) AS CODIGOOUTEMP,"
         " COALESCE(CR.CODIGOCENTROCUSTO, 0) AS CODIGOCENTROCUSTO, FL.CLASSIFORGAN, CR.CODIGOFUNCCONTR, CR.BASEEVENTO,"
         " CR.REFEREVENTO, CR.VALOREVENTO, CR.CODIGOEVENTO, CR.CODIGOPERCALCULO FROM CALCULORATEIO CR" +
         PeriodoELocais("CR") +
         " WHERE 1 = 1 %0:S %1:S %2:S ORDER BY CR.CODIGOEMPRESA, CR.CODIGOFUNCCONTR, CR.CODIGOEVENTO";
}

}  // namespace

namespace {

// The groups of sums the two provisions per days share, in their order.
std::string SomasAjusteEmDias() {
  return Somas({{"P.AJUSTEREMUNERACAO", "AJUSTE"},
                {"P.AJUSTETERCOFERIAS", "AJUSTE1TERC"},
                {"P.AJUSTEINSS", "AJUSTEINSS"},
                {"P.AJUSTEFGTS", "AJUSTEFGTS"},
                {"P.AJUSTEPIS", "AJUSTEPIS"}});
}
std::string SomasMesEmDias() {
  return Somas({{"P.PROVISAOMESREMUNERACAO", "MES"},
                {"P.PROVISAOMESTERCOFERIAS", "MES1TERC"},
                {"P.PROVISAOMESINSS", "MESINSS"},
                {"P.PROVISAOMESFGTS", "MESFGTS"},
                {"P.PROVISAOMESPIS", "MESPIS"}});
}
std::string SomasDiferencaEmDias() {
  return Somas({{"P.DIFERENCAPAGAMENTOREMUNERACAO + COALESCE(P.DIFERENCAPAGAMENTOTERCOFERIAS, 0)", "DIFERPGTO"},
                {"P.DIFERENCAPAGAMENTOINSS", "DIFERPGTOINSS"},
                {"P.DIFERENCAPAGAMENTOFGTS", "DIFERPGTOFGTS"},
                {"P.DIFERENCAPAGAMENTOPIS", "DIFERPGTOPIS"}});
}
// What was paid, under the names `prefixo` + "", "1TERC", "INSS", "FGTS", "PIS".
std::string SomasPagoEmDias(const std::string& prefixo) {
  std::string r;
  const std::pair<const char*, const char*> colunas[] = {{"P.PAGOREMUNERACAO", ""},
                                                         {"P.PAGOTERCOFERIAS", "1TERC"},
                                                         {"P.PAGOINSS", "INSS"},
                                                         {"P.PAGOFGTS", "FGTS"},
                                                         {"P.PAGOPIS", "PIS"}};
  for (const auto& [coluna, sufixo] : colunas) r += Soma(coluna, prefixo + sufixo);
  return r;
}

}  // namespace

// Per days: 0 CODIGOEMPRESA, 1 COMPET, 2 CODIGOESTAB, 3 CLASSIFORGAN,
// 4 CODIGOFUNCCONTR, then the sums from 5: AVOS, SALBASE, ADICIONAL,
// MEDIAHORAEXTRA, MEDIAVALORVAR, AJUSTE, AJUSTE1TERC, AJUSTEINSS, AJUSTEFGTS,
// AJUSTEPIS, MES, MES1TERC, MESINSS, MESFGTS, MESPIS, FERIASPAGAS,
// FERIASPAGAS1TERC, FERIASPAGASINSS, FERIASPAGASFGTS, FERIASPAGASPIS,
// DIFERPGTO, DIFERPGTOINSS, DIFERPGTOFGTS, DIFERPGTOPIS, SALDO, SALDO1TERC,
// SALDOINSS, SALDOFGTS, SALDOPIS.
const std::string& SQLProvisaoFeriasEmDias() {
  static const std::string texto =
      Provisao("PROVISAOFERIASEMDIAS", true, false,
               Somas({{"P.AVOS", "AVOS"},
                      {"P.SALARIOBASE", "SALBASE"},
                      {"P.ADICIONAL", "ADICIONAL"},
                      {"P.MEDIAHORAEXTRA", "MEDIAHORAEXTRA"},
                      {"P.MEDIAVALORVARIAVEL", "MEDIAVALORVAR"}}) +
                   SomasAjusteEmDias() + SomasMesEmDias() + SomasPagoEmDias("FERIASPAGAS") + SomasDiferencaEmDias() +
                   Somas({{"P.SALDOFINALREMUNERACAO", "SALDO"},
                          {"P.SALDOFINALTERCOFERIAS", "SALDO1TERC"},
                          {"P.SALDOFINALINSS", "SALDOINSS"},
                          {"P.SALDOFINALFGTS", "SALDOFGTS"},
                          {"P.SALDOFINALPIS", "SALDOPIS"}}));
  return texto;
}

// Per days with allocation: the break columns 0 to 4 as above, 5
// CODIGOOUTEMP (P.CODIGOOUTEMPEMP), 6 CODIGOCENTROCUSTO, then the sums from
// 7: AJUSTE, AJUSTE1TERC, AJUSTEINSS, AJUSTEFGTS, AJUSTEPIS, MES, MES1TERC,
// MESINSS, MESFGTS, MESPIS, DIFERPGTO, DIFERPGTOINSS, DIFERPGTOFGTS,
// DIFERPGTOPIS, PAGO, PAGO1TERC, PAGOINSS, PAGOFGTS, PAGOPIS.
const std::string& SQLProvisaoFeriasEmDiasRateio() {
  static const std::string texto =
      Provisao("PROVISAOFERIASEMDIASRATEIO", true, true,
               SomasAjusteEmDias() + SomasMesEmDias() + SomasDiferencaEmDias() + SomasPagoEmDias("PAGO"));
  return texto;
}

const std::vector<fw::TnSQLDaUnidade>& SQLsPlanilha() {
  // Built once, on the first call (a unit tail's, while the library loads).
  static const std::vector<std::string> textos = {
      TextoMovimento(),        TextoMovimentoRateio(), TextoFuncionario(),       TextoTotais(),
      TextoImpostoCalculo(),   TextoProvisaoFerias(),  TextoProvisaoFeriasRat(), TextoProvisao13Sal(),
      TextoProvisao13SalRat(), TextoCalculoEvento(),   TextoCalculoRateio()};
  static const std::vector<fw::TnSQLDaUnidade> sqls = {
      {kSQLPlanMovimento, textos[0].c_str()},
      {kSQLPlanMovimentoRateio, textos[1].c_str()},
      {kSQLPlanFuncionario, textos[2].c_str()},
      {kSQLPlanTotais, textos[3].c_str()},
      {kSQLPlanGPS, kTextoGPS},
      {kSQLPlanFuncCargo, kTextoFuncCargo},
      {kSQLPlanFuncSalario, kTextoFuncSalario},
      {kSQLPlanFuncSindicato, kTextoFuncSindicato},
      {kSQLPlanFuncEscala, kTextoFuncEscala},
      {kSQLPlanImpostoCalculo, textos[4].c_str()},
      {kSQLPlanProvisaoFerias, textos[5].c_str()},
      {kSQLPlanProvisaoFeriasRat, textos[6].c_str()},
      {kSQLPlanProvisao13Sal, textos[7].c_str()},
      {kSQLPlanProvisao13SalRat, textos[8].c_str()},
      {kSQLPlanOutraEmpresa, kTextoOutraEmpresa},
      {kSQLPlanOrganograma, kTextoOrganograma},
      {kSQLPlanCalculoEvento, textos[9].c_str()},
      {kSQLPlanCalculoRateio, textos[10].c_str()},
  };
  return sqls;
}

}  // namespace corvane
