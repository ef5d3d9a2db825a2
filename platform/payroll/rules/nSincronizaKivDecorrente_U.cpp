#include "nSincronizaKivDecorrente_U.h"

#include <utility>

namespace payroll {

namespace {

template <class T>
TnFabricaSincronizaKiv<T>& FabricaSincronizaKiv() {
  static TnFabricaSincronizaKiv<T> fabrica;
  return fabrica;
}

}  // namespace

template <class T>
void DefinirFabricaSincronizaKiv(TnFabricaSincronizaKiv<T> fabrica) {
  FabricaSincronizaKiv<T>() = std::move(fabrica);
}

template <class T>
std::unique_ptr<ITnSincronizaKiv<T>> NovoSincronizaKiv() {
  if (!FabricaSincronizaKiv<T>()) return nullptr;
  return FabricaSincronizaKiv<T>()();
}

template void DefinirFabricaSincronizaKiv<TnRescisao>(TnFabricaSincronizaKiv<TnRescisao>);
template void DefinirFabricaSincronizaKiv<TnFerias>(TnFabricaSincronizaKiv<TnFerias>);
template void DefinirFabricaSincronizaKiv<TnAdmissao>(TnFabricaSincronizaKiv<TnAdmissao>);
template void DefinirFabricaSincronizaKiv<TnRPA>(TnFabricaSincronizaKiv<TnRPA>);
template std::unique_ptr<ITnSincronizaKiv<TnRescisao>> NovoSincronizaKiv<TnRescisao>();
template std::unique_ptr<ITnSincronizaKiv<TnFerias>> NovoSincronizaKiv<TnFerias>();
template std::unique_ptr<ITnSincronizaKiv<TnAdmissao>> NovoSincronizaKiv<TnAdmissao>();
template std::unique_ptr<ITnSincronizaKiv<TnRPA>> NovoSincronizaKiv<TnRPA>();

}  // namespace payroll
