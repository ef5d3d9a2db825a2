#include "nRuvDPLimparDebitoGPSTerc_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nPainelLimpezaDebito_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosLimparDebitoGPSTerc{.categoria = menu::kImpostosINSS,
                                                  .caption = "Limpar Débito GPS Terceiro"};
}  // namespace

void TnRuvDPLimparDebitoGPSTerc::CriarParametros() {
  TnLimparDebitoGPSComum::CriarParametros();
  AdicionarItensLimpeza(Params(), {{limpeza::kDataInicial, 0},
                                   {limpeza::kDataFinal, 1},
                                   {limpeza::kCodigoTerc, 5},
                                   {limpeza::kValorMinimo, 6},
                                   {limpeza::kValorMaximo, 7},
                                   {limpeza::kCodigoGrupoImposto, 8},
                                   {limpeza::kCodigoImposto, 9},
                                   {limpeza::kVariacaoImposto, 10},
                                   {limpeza::kTipoGPS1, 11}});
  DefinirTiposGPS(Params(), kTiposGPSTerc);
}

std::vector<const char*> TnRuvDPLimparDebitoGPSTerc::ModulosAtualizados() const { return {"TnDurnDMDebitoGPSTerc"}; }

}  // namespace corvane

namespace nRuvDPLimparDebitoGPSTerc_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPLimparDebitoGPSTerc>(corvane::kFatosLimparDebitoGPSTerc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPLimparDebitoGPSTerc_U
