/*
 * Defines the clearing of GPS debts for employees on top of TnLimparDebitoGPSComum, adding only
 * what is specific to this kind: the panel's items, the GPS types offered and the name of the
 * module it updates. The base creates its own parameters before the items are added to the same
 * Params(). The unit object at the end registers the class together with its menu category and
 * caption.
 */
#include "nRuvDPLimparDebitoGPSFunc_U.h"

#include "frame/nCategoriasMenu_U.h"
#include "nPainelLimpezaDebito_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace limpeza;

namespace {
constexpr TnFatosClasse kFatosLimparDebitoGPSFunc{.categoria = menu::kImpostosINSS,
                                                  .caption = "Limpar Débito GPS Funcionário"};
}  // namespace

void TnRuvDPLimparDebitoGPSFunc::CriarParametros() {
  TnLimparDebitoGPSComum::CriarParametros();
  // The number beside each alias is its place on the panel; this list assigns nothing to 2.
  AdicionarItensLimpeza(Params(), {{kDataInicial, 0},
                                   {kDataFinal, 1},
                                   {kCodigoGrupoProc, 3},
                                   {kCodigoEmpresa, 4},
                                   {kCodigoFuncContr, 5},
                                   {kValorMinimo, 6},
                                   {kValorMaximo, 7},
                                   {kCodigoGrupoImposto, 8},
                                   {kCodigoImposto, 9},
                                   {kVariacaoImposto, 10},
                                   {kTipoGPS1, 11}});
  DefinirTiposGPS(Params(), kTiposGPSFunc);
}

std::vector<const char*> TnRuvDPLimparDebitoGPSFunc::ModulosAtualizados() const { return {"TnDurnDMDebitoGPSFunc"}; }

}  // namespace corvane

namespace nRuvDPLimparDebitoGPSFunc_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPLimparDebitoGPSFunc>(corvane::kFatosLimparDebitoGPSFunc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPLimparDebitoGPSFunc_U
