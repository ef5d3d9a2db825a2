/*
 * Defines the clearing of GPS debts for third parties as a thin layer over TnLimparDebitoGPSComum:
 * its own panel items, its own list of GPS types and the module it updates. The base's parameters
 * are created first and these items join them in Params(). The unit object at the end registers
 * the class with its menu category and caption.
 */
#include "nRuvDPLimparDebitoGPSTerc_U.h"

#include "frame/nCategoriasMenu_U.h"
#include "nPainelLimpezaDebito_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace limpeza;

namespace {
constexpr TnFatosClasse kFatosLimparDebitoGPSTerc{.categoria = menu::kImpostosINSS,
                                                  .caption = "Limpar Débito GPS Terceiro"};
}  // namespace

void TnRuvDPLimparDebitoGPSTerc::CriarParametros() {
  TnLimparDebitoGPSComum::CriarParametros();
  // This list assigns nothing to places 2 to 4, and kCodigoTerc is the one code of a person or
  // company it asks for.
  AdicionarItensLimpeza(Params(), {{kDataInicial, 0},
                                   {kDataFinal, 1},
                                   {kCodigoTerc, 5},
                                   {kValorMinimo, 6},
                                   {kValorMaximo, 7},
                                   {kCodigoGrupoImposto, 8},
                                   {kCodigoImposto, 9},
                                   {kVariacaoImposto, 10},
                                   {kTipoGPS1, 11}});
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
