#include "nSingletonCursorPeriodoCalculo_U.h"

#include "platform/framework/datasets/nCursorCompartilhado_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr TnDefCursorCompartilhado kCursorPeriodos{
    "SELECT T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOTIPOCALC, T.COMPET, T.DATAINICIALFOLHA, T.DATAFINALFOLHA, "
    "T.DATAPGTO, T.DATAPGTODIRET, T.SEQ FROM PERIODOCALCULO T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO",
    "PERIODOCALCULO"};

// The copy last handed out by reference, and the one before it: a reader
// still holding the older reference when a save made the cursor reload
// keeps a good object until the next reload or release.
struct TnCursorPeriodoEntregue {
  std::shared_ptr<TnClientDataSet> cursor;
  std::shared_ptr<TnClientDataSet> anterior;
};

}  // namespace

std::shared_ptr<TnClientDataSet> PegarCursorPeriodoCalculo() { return CursorCompartilhado(kCursorPeriodos); }

TnClientDataSet& FnSingletonCursorPeriodoCalculo() {
  auto& entregue = TnContextoHost::Atual().Servico<TnCursorPeriodoEntregue>();
  auto atual = PegarCursorPeriodoCalculo();
  if (atual != entregue.cursor) {
    entregue.anterior = std::move(entregue.cursor);
    entregue.cursor = std::move(atual);
  }
  return *entregue.cursor;
}

void LiberarCursorPeriodoCalculo() {
  if (auto* entregue = TnContextoHost::Atual().ServicoSeExiste<TnCursorPeriodoEntregue>()) {
    entregue->cursor.reset();
    entregue->anterior.reset();
  }
  TabelaGravada("PERIODOCALCULO");
}

}  // namespace payroll
