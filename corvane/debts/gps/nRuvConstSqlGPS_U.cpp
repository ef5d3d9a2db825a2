#include "nRuvConstSqlGPS_U.h"

namespace corvane {

namespace {

constexpr const char* kColunasEstab =
    "E.CODIGOEMPRESA, S.CODIGOESTAB, S.NOMEESTAB, S.APELIDOESTAB, C.COMPENSACAOGPS, S.TIPOINSCR, S.DATAENCERATIV, "
    "E.NOMEEMPRESA";
constexpr const char* kOrigemEstab =
    " from EMPRESA E join CFGEMPRESARUV C on C.CODIGOEMPRESA = E.CODIGOEMPRESA join ESTAB S on S.CODIGOEMPRESA = "
    "E.CODIGOEMPRESA";

}  // namespace

std::string TnRuvConstSqlGPS::GetSqlEmpresaGps() {
  return std::string("select ") + kColunasEstab + kOrigemEstab + " where 1=1 %s order by E.CODIGOEMPRESA, S.CODIGOESTAB";
}

std::string TnRuvConstSqlGPS::GetSqlEmpresaGpsComDissidio() {
  const std::string colunasDissidio = std::string(kColunasEstab) +
                                      ", P.CODIGOPERCALCULO, P7.SEQ, D.DATAHOMOLOGACAO, D.COMPETINI, "
                                      "D.CODIGOSINDDISSIDIO, D.DESCRICAO";
  return "select " + colunasDissidio +
         ", CAST('2950' AS VARCHAR(4)) AS CODIGOIMPOSTO, CAST('51' AS VARCHAR(2)) AS VARIACAOIMPOSTO, "
         "MIN(D.COMPETINI) AS MENORCOMPET" +
         kOrigemEstab +
         " join PERIODOCALCULO P on P.CODIGOEMPRESA = E.CODIGOEMPRESA and P.CODIGOTIPOCALC = 9 and "
         "P.CODIGOSINDDISSIDIOEMP > 0 join SINDDISSIDIO D on D.CODIGOSINDDISSIDIO = P.CODIGOSINDDISSIDIOEMP "
         "join PERIODOCALCULO P7 on P7.CODIGOEMPRESA = P.CODIGOEMPRESA and P7.CODIGOTIPOCALC = 7 and "
         "P7.CODIGOSINDDISSIDIOEMP = P.CODIGOSINDDISSIDIOEMP where D.DATAHOMOLOGACAO between :pDataInicial and "
         ":pDataFinal %s group by " +
         colunasDissidio + " order by E.CODIGOEMPRESA, S.CODIGOESTAB";
}

std::string TnRuvConstSqlGPS::GetSqlEmpresaGpsCompCruzada() {
  return "select C.CODIGOEMPRESA, S.NOMEESTAB, S.APELIDOESTAB, C.DATACOMPENSACAOCRUZADA from CFGEMPRESARUV C "
         "join EMPRESA E on E.CODIGOEMPRESA = C.CODIGOEMPRESA join ESTAB S on S.CODIGOEMPRESA = C.CODIGOEMPRESA "
         "and S.CODIGOESTAB = 1 where C.DATACOMPENSACAOCRUZADA is not null %s order by C.CODIGOEMPRESA";
}

std::string TnRuvConstSqlGPS::GetSqlCalculoMensalNaCompetGPS() {
  return "select P.SEQ from PERIODOCALCULO P where P.CODIGOTIPOCALC = 1 and P.COMPET = :pDataInicial and "
         "P.CODIGOEMPRESA = :pCodigoEmpresa";
}

std::string TnRuvConstSqlGPS::GetSqlCoditoTabFeriadoFilial() {
  return "select S.CODIGOTABFERIADO from ESTAB S where S.CODIGOEMPRESA = :pCODIGOEMPRESA and S.CODIGOESTAB = "
         ":PCODIGOESTAB";
}

std::string TnRuvConstSqlGPS::GetSqlEmpresaSemPeriodo13Integral() {
  return "select E.CODIGOEMPRESA, E.NOMEEMPRESA from EMPRESA E where not exists (select 1 from PERIODOCALCULO P "
         "where P.CODIGOEMPRESA = E.CODIGOEMPRESA and P.CODIGOTIPOCALC = 21 and P.COMPET between :pDataInicial and "
         ":pDataFinal) %s order by E.CODIGOEMPRESA";
}

std::string TnRuvConstSqlGPS::GetSqlEmpresaDebitoGPSPagina() {
  return "select D.CODIGOEMPRESA from DEBITOGPS D where D.CODIGOIMPOSTO in (2615, 2712) %s group by "
         "D.CODIGOEMPRESA order by D.CODIGOEMPRESA";
}

std::string TnRuvConstSqlGPS::GetSqlFuncionarioGps(bool trimestre) {
  constexpr const char* kOrigem =
      " from FUNCCONTRATO F join EMPRESA E on E.CODIGOEMPRESA = F.CODIGOEMPRESA join FUNCPESSOA P on "
      "P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA";
  // A contract with several terminations paid is listed once.
  std::string sql = std::string("select distinct E.CODIGOEMPRESA, F.CODIGOFUNCCONTR, E.NOMEEMPRESA, P.NOMEFUNC") +
                    kOrigem +
                    " left join RESCISAO R on R.CODIGOEMPRESA = F.CODIGOEMPRESA and R.CODIGOFUNCCONTR = "
                    "F.CODIGOFUNCCONTR and R.TIPORESCISAO <> 1 where (F.DATADEM >= :pDataIni or F.DATADEM is null "
                    "or R.DATAPGTORESC between :pDataIni and :pDatafin) %s";
  if (trimestre)
    sql += std::string(" union select E.CODIGOEMPRESA, F.CODIGOFUNCCONTR, E.NOMEEMPRESA, P.NOMEFUNC") + kOrigem +
           " left join IMPOSTO I on I.CODIGOIMPOSTO = F.CODIGOIMPOSTO and I.VARIACAOIMPOSTO = F.VARIACAOIMPOSTO "
           "where F.DATADEM between :pDataIniTrimestre and :pDatafin %s";
  return sql + " order by 1, 2";
}

std::string TnRuvConstSqlGPS::GetSqlTerceiroGps() {
  return "select T.CODIGOTERC, T.NOMETERC from TERCEIRO T where 1=1 %s order by T.CODIGOTERC";
}

std::string ComFiltroGPS(const std::string& sql, const std::string& filtro) {
  std::string t = sql;
  const auto p = t.find("%s");
  if (p != std::string::npos) t.replace(p, 2, filtro);
  return t;
}

}  // namespace corvane
