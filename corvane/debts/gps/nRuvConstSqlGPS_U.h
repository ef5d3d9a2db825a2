#pragma once
// The statements of the GPS calculation. Each text takes the caller's filter
// (built from interval texts of codes only) at "%s" and binds its values by
// name.
#include <string>

namespace corvane {

class TnRuvConstSqlGPS {
 public:
  // Columns 0 to 7: CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB,
  // COMPENSACAOGPS, TIPOINSCR, DATAENCERATIV, NOMEEMPRESA of every
  // establishment of the companies with a payroll configuration.
  static std::string GetSqlEmpresaGps();
  // The same columns, then CODIGOPERCALCULO, SEQ, DATAHOMOLOGACAO,
  // COMPETINI, CODIGOSINDDISSIDIO, DESCRICAO, CODIGOIMPOSTO ('2950'),
  // VARIACAOIMPOSTO ('51') and MENORCOMPET: the agreement periods (kind 9)
  // homologated between :pDataInicial and :pDataFinal, each with the
  // complementary periods (kind 7) of the same agreement.
  static std::string GetSqlEmpresaGpsComDissidio();
  // CODIGOEMPRESA, NOMEESTAB, APELIDOESTAB (of establishment 1) and
  // DATACOMPENSACAOCRUZADA of the companies under cross compensation.
  static std::string GetSqlEmpresaGpsCompCruzada();
  // SEQ of the monthly periods (kind 1) of :pCodigoEmpresa whose competence
  // is :pDataInicial.
  static std::string GetSqlCalculoMensalNaCompetGPS();
  // CODIGOTABFERIADO of the establishment (:pCODIGOEMPRESA, :PCODIGOESTAB).
  static std::string GetSqlCoditoTabFeriadoFilial();
  // CODIGOEMPRESA and NOMEEMPRESA of the companies without a 13th-salary
  // integral period (kind 21) with its competence between :pDataInicial and
  // :pDataFinal; the filter goes on E.CODIGOEMPRESA.
  static std::string GetSqlEmpresaSemPeriodo13Integral();
  // CODIGOEMPRESA of the companies with GPS debts of codes 2615 or 2712,
  // once each, in order; the filter goes on D.CHAVEDEBITOGPS and
  // D.CODIGOEMPRESA.
  static std::string GetSqlEmpresaDebitoGPSPagina();

  // The employee run's contracts: CODIGOEMPRESA, CODIGOFUNCCONTR,
  // NOMEEMPRESA, NOMEFUNC of those not dismissed before :pDataIni or whose
  // termination (other than kind 1) was paid between :pDataIni and
  // :pDatafin; with `trimestre` (a start month closing a quarter) also, by
  // UNION, those dismissed between :pDataIniTrimestre and :pDatafin. The
  // filter (E.CODIGOEMPRESA, F.CodigoFuncContr) goes at every "%s".
  static std::string GetSqlFuncionarioGps(bool trimestre);
  // CODIGOTERC, NOMETERC of the third parties; the filter on T.CODIGOTERC.
  static std::string GetSqlTerceiroGps();
};

// The statement with the filter text put at its "%s".
std::string ComFiltroGPS(const std::string& sql, const std::string& filtro);

}  // namespace corvane
