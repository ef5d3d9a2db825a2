#include "nRuvDPLimparDebitoGPSFunc_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nPainelLimpezaDebito_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosLimparDebitoGPSFunc{.categoria = menu::kImpostosINSS,
                                                  .caption = "Limpar Débito GPS Funcionário"};
}  // namespace

void TnRuvDPLimparDebitoGPSFunc::CriarParametros() {
  TnLimparDebitoGPSComum::CriarParametros();
  AdicionarItensLimpeza(Params(), {{limpeza::kDataInicial, 0},
                                   {limpeza::kDataFinal, 1},
                                   {limpeza::kCodigoGrupoProc, 3},
                                   {limpeza::kCodigoEmpresa, 4},
                                   {limpeza::kCodigoFuncContr, 5},
                                   {limpeza::kValorMinimo, 6},
                                   {limpeza::kValorMaximo, 7},
                                   {limpeza::kCodigoGrupoImposto, 8},
                                   {limpeza::kCodigoImposto, 9},
                                   {limpeza::kVariacaoImposto, 10},
                                   {limpeza::kTipoGPS1, 11}});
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
