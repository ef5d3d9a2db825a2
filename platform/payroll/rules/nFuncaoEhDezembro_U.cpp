#include "nFuncaoEhDezembro_U.h"

#include <optional>
#include <string>

#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

bool EhDezembro(std::string_view compet) {
  const std::string texto(ApararEspacos(compet));
  if (texto.empty()) return false;
  std::optional<TnData> data = TnData::Ler(texto);
  if (!data) data = TnData::Ler("01/" + texto);
  return data && data->Mes() == 12;
}

void RegistrarFuncaoEhDezembro() {
  FieldExpressionFunctions().RegisterFunction(kFuncaoEhDezembro,
                                              [](const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
                                                return TnValor(ArgTemValor(args, 0) && EhDezembro(ArgTexto(args, 0)));
                                              });
}

}  // namespace payroll
