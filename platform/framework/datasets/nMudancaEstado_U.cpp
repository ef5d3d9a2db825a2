#include "nMudancaEstado_U.h"

#include "nClientDataSet_U.h"

namespace fw {

namespace {
// Kept with the dataset: the event, and the state last told.
struct TnSeguidorEstado {
  TnEvento<TnClientDataSet&> evento;
  TnDataSetState ultimo = TnDataSetState::dsInactive;
  bool ligado = false;
};

void Seguir(TnClientDataSet& ds, TnSeguidorEstado& seguidor) {
  seguidor.ultimo = ds.State();
  const auto conferir = [&ds, &seguidor](TnClientDataSet&) {
    if (ds.State() == seguidor.ultimo) return;
    seguidor.ultimo = ds.State();
    seguidor.evento(ds);
  };
  for (TnEvento<TnClientDataSet&>* e : {&ds.AfterOpen, &ds.AfterClose, &ds.AfterRefresh, &ds.AfterInsert,
                                        &ds.AfterEdit, &ds.AfterPost, &ds.AfterCancel, &ds.AfterDelete})
    e->Adicionar(conferir);
  seguidor.ligado = true;
}
}  // namespace

TnEvento<TnClientDataSet&>& MudancaEstado(TnClientDataSet& ds) {
  TnSeguidorEstado& seguidor = ds.Anexo<TnSeguidorEstado>();
  if (!seguidor.ligado) Seguir(ds, seguidor);
  return seguidor.evento;
}

}  // namespace fw
