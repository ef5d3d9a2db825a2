/*
 * Reads a company's previous-period header once per call, with both competences brought to the
 * first day of their month so that callers can compare them by month.
 */
#include "nCabecalhoLancPerAnt_U.h"

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

std::optional<TnCabecalhoLancPerAnt> LerCabecalhoLancPerAnt(int codigoEmpresa) {
  auto ds = ExecutarSQL("SELECT CODIGOTIPOCALC, COMPETINI, COMPETFIM, USARRELAC FROM LANCPERANT WHERE CODIGOEMPRESA = :E",
                        TnParametros{{"E", codigoEmpresa}}, 1);
  if (ds->IsEmpty()) return std::nullopt;
  TnCabecalhoLancPerAnt c;
  c.tipoCalc = ds->FieldByName("CODIGOTIPOCALC").ComoInteger();
  c.competIni = ds->FieldByName("COMPETINI").ComoData().InicioDoMes();
  // A header without a final competence covers just its initial month.
  c.competFim = ds->FieldByName("COMPETFIM").EhNulo() ? c.competIni : ds->FieldByName("COMPETFIM").ComoData().InicioDoMes();
  // A null or any text other than "1" after trimming leaves the option off.
  c.usarRelac = !ds->FieldByName("USARRELAC").EhNulo() && ApararEspacos(ds->FieldByName("USARRELAC").ComoString()) == "1";
  return c;
}

}  // namespace corvane
