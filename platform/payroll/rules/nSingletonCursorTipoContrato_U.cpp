#include "nSingletonCursorTipoContrato_U.h"

#include "platform/framework/datasets/nCursorCompartilhado_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr TnDefCursorCompartilhado kCursorTiposContrato{
    "SELECT T.* FROM TIPOCONTRATO T ORDER BY T.CODIGOTIPOCONTR", "TIPOCONTRATO"};

}  // namespace

std::shared_ptr<TnClientDataSet> nSingletonCursorTipoContrato() { return CursorCompartilhado(kCursorTiposContrato); }

void LiberarSingletonCursorTipoContrato() { TabelaGravada("TIPOCONTRATO"); }

bool TemSingletonCursorTipoContrato() { return TemCursorCompartilhado(kCursorTiposContrato); }

TnValor PegarValorTipoContrato(int codigoTipoContr, std::string_view campo) {
  const std::shared_ptr<TnClientDataSet> cursor = nSingletonCursorTipoContrato();
  const TnValores r = cursor->Lookup("CODIGOTIPOCONTR", TnValores{TnValor(codigoTipoContr)}, campo);
  return r.empty() ? TnValor() : r.front();
}

}  // namespace payroll
