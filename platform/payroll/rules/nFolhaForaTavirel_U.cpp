#include "nFolhaForaTavirel_U.h"

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

constexpr const char* kTextoFilialEmVigor =
    "SELECT C.FOLHAFORATAVIREL FROM FUNCLOCAL L JOIN CFGESTABRUV C ON C.CODIGOEMPRESA = L.CODIGOEMPRESA AND "
    "C.CODIGOESTAB = L.CODIGOESTAB WHERE L.CODIGOEMPRESA = :E AND L.CODIGOFUNCCONTR = :C AND L.DATATRANSF = "
    "(SELECT MAX(M.DATATRANSF) FROM FUNCLOCAL M WHERE M.CODIGOEMPRESA = :E AND M.CODIGOFUNCCONTR = :C AND "
    "M.DATATRANSF <= :D)";

}  // namespace

bool GetFilialCfgEventoForaTavirel(int codigoEmpresa, int codigoFuncContr, TnData data) {
  auto ds = ExecutarSQL(kTextoFilialEmVigor, {{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"D", data}});
  if (ds->IsEmpty()) return false;
  const TnField& fora = ds->Fields(0);
  return !fora.EhNulo() && ApararEspacos(fora.ComoString()) == "1";
}

}  // namespace fw
