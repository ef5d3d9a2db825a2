/*
 * Turns the current row of a dataset into the plain structs that the raise's calculation keeps in
 * memory. The DaLinha functions read their columns through four small helpers that treat a column
 * the query did not select like a null one. Different queries can therefore feed the same struct,
 * and what they leave out arrives as 0 or an empty value.
 */
#include "nRuvMapsDissidio_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace corvane {

using namespace fw;

namespace {

// FindField gives a null pointer for an absent column, so the pointer is tested before EhNulo. The
// caller cannot tell an absent column, a null and a stored 0 apart.
int MapaInteiro(const TnClientDataSet& ds, const char* campo) {
  const TnField* f = ds.FindField(campo);
  return f && !f->EhNulo() ? f->ComoInteger() : 0;
}
std::int64_t MapaInteiro64(const TnClientDataSet& ds, const char* campo) {
  const TnField* f = ds.FindField(campo);
  return f && !f->EhNulo() ? f->Valor().ComoInt64() : 0;
}
TnDecimal MapaDecimal(const TnClientDataSet& ds, const char* campo) {
  const TnField* f = ds.FindField(campo);
  return f && !f->EhNulo() ? f->ComoDecimal() : TnDecimal();
}
// An absent or null date becomes a default TnData, which callers have to test before calculating
// with it.
TnData MapaData(const TnClientDataSet& ds, const char* campo) {
  const TnField* f = ds.FindField(campo);
  return f && !f->EhNulo() ? f->ComoData() : TnData();
}

}  // namespace

TnMapDissidioParcela TnMapDissidioParcela::DaLinha(const TnClientDataSet& ds) {
  // Filled by position: the order must follow the declaration of the struct. COMPET and
  // DATALIMITEPGTO are both dates, so swapping them would still compile.
  return {MapaInteiro(ds, "NUMPARCELA"), MapaData(ds, "COMPET"), MapaData(ds, "DATALIMITEPGTO"), MapaDecimal(ds, "PERCENTUAL")};
}

TnMapCalculoConf TnMapCalculoConf::DaLinha(const TnClientDataSet& ds) {
  TnMapCalculoConf m;
  m.CodigoEmpresa = MapaInteiro(ds, "CODIGOEMPRESA");
  m.CodigoPerCalculo = MapaInteiro(ds, "CODIGOPERCALCULO");
  m.CodigoFuncContr = MapaInteiro(ds, "CODIGOFUNCCONTR");
  m.Complementar = MapaInteiro(ds, "COMPLEMENTAR");
  m.CodigoEvento = MapaInteiro(ds, "CODIGOEVENTO");
  m.CodigoOutEmp = MapaInteiro(ds, "CODIGOOUTEMP");
  // Cost centre codes are 64-bit in the struct; MapaInteiro would narrow them.
  m.CodigoCentroCusto = MapaInteiro64(ds, "CODIGOCENTROCUSTO");
  m.CodigoProfTipoAula = MapaInteiro(ds, "CODIGOPROFTIPOAULA");
  m.BaseEvento = MapaDecimal(ds, "BASEEVENTO");
  m.ReferEvento = MapaDecimal(ds, "REFEREVENTO");
  m.ValorEvento = MapaDecimal(ds, "VALOREVENTO");
  m.OrigemDado = MapaInteiro(ds, "ORIGEMDADO");
  const TnField* buscar = ds.FindField("BUSCARULTVALORCALC");
  // Only the text "1" sets the flag; null, an absent column or any other text leaves it false.
  m.BuscarUltValorCalc = buscar && !buscar->EhNulo() && buscar->ComoString() == "1";
  m.CodigoTipoCalc = MapaInteiro(ds, "CODIGOTIPOCALC");
  const TnField* estrut = ds.FindField("CODIGOESTRUT");
  if (estrut && !estrut->EhNulo()) m.CodigoEstrut = estrut->ComoString();
  return m;
}

TnMapPeriodoCalculo TnMapPeriodoCalculo::DaLinha(const TnClientDataSet& ds) {
  TnMapPeriodoCalculo m;
  m.CODIGOEMPRESA = MapaInteiro(ds, "CODIGOEMPRESA");
  m.CODIGOPERCALCULO = MapaInteiro(ds, "CODIGOPERCALCULO");
  m.CODIGOPERCALCCOMPL = MapaInteiro(ds, "CODIGOPERCALCCOMPL");
  m.CODIGOTIPOCALC = MapaInteiro(ds, "CODIGOTIPOCALC");
  m.SEQ = MapaInteiro(ds, "SEQ");
  m.CODIGOTIPOCALCCOMPL = MapaInteiro(ds, "CODIGOTIPOCALCCOMPL");
  m.TIPODCTOCOMPL = MapaInteiro(ds, "TIPODCTOCOMPL");
  m.TipoRegraTribCompl = MapaInteiro(ds, "TIPOREGRATRIBCOMPL");
  m.COMPET = MapaData(ds, "COMPET");
  m.DATAINICIALFOLHA = MapaData(ds, "DATAINICIALFOLHA");
  m.DATAFINALFOLHA = MapaData(ds, "DATAFINALFOLHA");
  m.DATAPGTO = MapaData(ds, "DATAPGTO");
  m.DATAPGTODIRET = MapaData(ds, "DATAPGTODIRET");
  // The raise's code is 64-bit as well, and 0 here means the period belongs to no raise.
  m.CodigoSindDissidioEmp = MapaInteiro64(ds, "CODIGOSINDDISSIDIOEMP");
  return m;
}

}  // namespace corvane
