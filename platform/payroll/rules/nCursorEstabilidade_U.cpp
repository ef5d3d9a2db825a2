#include "nCursorEstabilidade_U.h"

#include "platform/framework/datasets/nCursorCompartilhado_U.h"

namespace payroll {

using namespace fw;

namespace {
constexpr TnDefCursorCompartilhado kCursorEstabilidade{"SELECT T.* FROM ESTABILIDADE T ORDER BY T.CODIGOESTABIL",
                                                       "ESTABILIDADE"};
}  // namespace

std::shared_ptr<TnClientDataSet> CursorEstabilidade() { return CursorCompartilhado(kCursorEstabilidade); }

std::optional<int> PegarDiasEstabilidade(int codigoEstabil) {
  const std::shared_ptr<TnClientDataSet> cursor = CursorEstabilidade();
  const TnValores r = cursor->Lookup("CODIGOESTABIL", TnValores{TnValor(codigoEstabil)}, "DIAS");
  if (r.empty() || r.front().EhNulo()) return std::nullopt;
  return r.front().ComoInteger();
}

}  // namespace payroll
