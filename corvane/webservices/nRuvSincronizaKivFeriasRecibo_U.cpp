/*
 * Wraps the portal's vacation batch in the interface the receipt knows: the check and the send are
 * forwarded unchanged, with the receipt's own return handler. The unit's hooks hand out the
 * factory function at start-up and take it back at shut-down.
 */
#include "nRuvSincronizaKivFeriasRecibo_U.h"

#include "nRuvSincronizaKivFerias_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

namespace {

class TnLoteKivFeriasRecibo final : public ITnSincronizaKivFerias {
 public:
  void Add(const TnFeriasKiv& ferias) override {
    lote_.Add({.empresa = ferias.empresa,
               .contrato = ferias.contrato,
               .nome = ferias.nome,
               .inicioFerias = ferias.inicioFerias,
               .dataPgto = ferias.dataPgto});
  }
  bool PodeSincronizar() const override { return lote_.PodeSincronizar(); }
  void Sincronizar(const TnTratarRetornoKiv& tratar) override { lote_.Sincronizar(tratar); }

 private:
  // Held by value, so the queue lives and dies with its adapter and no two receipts share one.
  TnRuvSincronizaKivFerias lote_;
};

}  // namespace

// Each call gives the caller a new batch of its own with nothing queued.
std::unique_ptr<ITnSincronizaKivFerias> NovoLoteKivFeriasRecibo() { return std::make_unique<TnLoteKivFeriasRecibo>(); }

}  // namespace corvane

namespace nRuvSincronizaKivFeriasRecibo_U {
namespace {
void AoIniciar() { corvane::DefinirFabricaSincronizaKivFerias(corvane::NovoLoteKivFeriasRecibo); }
void AoFinalizar() { corvane::DefinirFabricaSincronizaKivFerias(nullptr); }
const fw::TnUnidadeModulo kUnidade({.aoIniciar = AoIniciar, .aoFinalizar = AoFinalizar});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvSincronizaKivFeriasRecibo_U
