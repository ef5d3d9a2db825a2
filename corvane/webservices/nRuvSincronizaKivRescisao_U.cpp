#include "nRuvSincronizaKivRescisao_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

void TnRuvSincronizaKivRescisao::Add(const TnRescisao& rescisao) {
  Adicionar(kTipoRegistroKivRescisao, rescisao.CodigoEmpresa, kEstabSincronizacaoKivFerias, rescisao.CodigoFuncContr,
            rescisao.NomeFunc, rescisao.DataResc, rescisao.DataPgtoResc);
}

namespace {

class TnLoteKivRescisao final : public ITnSincronizaKivRescisao {
 public:
  void Add(const TnRescisao& rescisao) override { lote_.Add(rescisao); }
  bool PodeSincronizar() const override { return lote_.PodeSincronizar(); }
  void Sincronizar(const TnTratarRetornoKivRescisao& tratar) override { lote_.Sincronizar(tratar); }

 private:
  TnRuvSincronizaKivRescisao lote_;
};

}  // namespace

std::unique_ptr<ITnSincronizaKivRescisao> NovoLoteKivRescisaoPortal() { return std::make_unique<TnLoteKivRescisao>(); }

}  // namespace corvane

namespace nRuvSincronizaKivRescisao_U {
namespace {
void AoIniciar() { corvane::DefinirFabricaSincronizaKivRescisao(corvane::NovoLoteKivRescisaoPortal); }
void AoFinalizar() { corvane::DefinirFabricaSincronizaKivRescisao(nullptr); }
const fw::TnUnidadeModulo kUnidade({.aoIniciar = AoIniciar, .aoFinalizar = AoFinalizar});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvSincronizaKivRescisao_U
