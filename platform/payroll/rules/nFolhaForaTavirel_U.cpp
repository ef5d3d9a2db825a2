#include "nFolhaForaTavirel_U.h"

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace payroll {

using namespace fw;

namespace {

const std::string kTextoFilialEmVigor =
    "SELECT C.FOLHAFORATAVIREL FROM FUNCLOCAL L JOIN CFGESTABRUV C ON C.CODIGOEMPRESA = L.CODIGOEMPRESA AND "
    "C.CODIGOESTAB = L.CODIGOESTAB WHERE L.CODIGOEMPRESA = :E AND L.CODIGOFUNCCONTR = :C AND " +
    CondicaoVigente({.tabela = "FUNCLOCAL",
                     .coluna = "DATATRANSF",
                     .linha = "L",
                     .sub = "M",
                     .chaves = ChavesContrato(":E", ":C"),
                     .data = ":D"});

}  // namespace

bool GetFilialCfgEventoForaTavirel(int codigoEmpresa, int codigoFuncContr, TnData data) {
  auto ds = ExecutarSQL(kTextoFilialEmVigor, {{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"D", data}});
  if (ds->IsEmpty()) return false;
  const TnField& fora = ds->Fields(0);
  return !fora.EhNulo() && ApararEspacos(fora.ComoString()) == "1";
}

}  // namespace payroll
