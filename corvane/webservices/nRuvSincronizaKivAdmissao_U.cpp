#include "nRuvSincronizaKivAdmissao_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

void TnRuvSincronizaKivAdmissao::Add(const TnAdmissaoKiv& admissao) {
  Adicionar(kTipoRegistroKivAdmissao, admissao.CodigoEmpresa, kEstabSincronizacaoKivFerias, admissao.CodigoFuncContr,
            admissao.NomeFunc, admissao.DataAdm, TnData());
}

namespace {

class TnLoteKivAdmissaoPortal final : public ITnSincronizaKivAdmissao {
 public:
  void Add(const TnAdmissaoKiv& admissao) override { lote_.Add(admissao); }
  bool PodeSincronizar() const override { return lote_.PodeSincronizar(); }
  void Sincronizar(const TnTratarRetornoKivAdmissao& tratar) override { lote_.Sincronizar(tratar); }

 private:
  TnRuvSincronizaKivAdmissao lote_;
};

}  // namespace

std::unique_ptr<ITnSincronizaKivAdmissao> NovoLoteKivAdmissaoPortal() {
  return std::make_unique<TnLoteKivAdmissaoPortal>();
}

}  // namespace corvane

namespace nRuvSincronizaKivAdmissao_U {
namespace {
void AoIniciar() { corvane::DefinirFabricaSincronizaKivAdmissao(corvane::NovoLoteKivAdmissaoPortal); }
void AoFinalizar() { corvane::DefinirFabricaSincronizaKivAdmissao(nullptr); }
const fw::TnUnidadeModulo kUnidade({.aoIniciar = AoIniciar, .aoFinalizar = AoFinalizar});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvSincronizaKivAdmissao_U
