#include "nMatriculaESocial_U.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping::TneSocialUtil {

using namespace fw;

bool ExisteMatriculaeSocial(int codigoEmpresa, std::string_view matricula, int codigoFuncContr) {
  auto ds = ExecutarSQL(
      "SELECT {LIMIT(0, 1)} CODIGOFUNCCONTR FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND MATRICULAESOCIAL = :M "
      "AND CODIGOFUNCCONTR <> :C",
      {{"E", codigoEmpresa}, {"M", std::string(matricula)}, {"C", codigoFuncContr}}, 1);
  return !ds->IsEmpty();
}

// Read in full: a registration number is text, and only those made of
// digits count, whatever their length.
std::int64_t PegarProximaMatriculaeSocial(int codigoEmpresa) {
  auto ds = ExecutarSQL("SELECT MATRICULAESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E", {{"E", codigoEmpresa}});
  std::int64_t maior = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::string texto(ApararEspacos(ds->Fields(0).ComoString()));
    if (texto.empty() || texto.size() > 15 ||
        !std::all_of(texto.begin(), texto.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
      continue;
    maior = std::max(maior, static_cast<std::int64_t>(std::stoll(texto)));
  }
  return maior + 1;
}

}  // namespace bookkeeping::TneSocialUtil
