#include "nRuvDPLimparDebitoGPSEmpresa_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nPainelLimpezaDebito_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosLimparDebitoGPSEmpresa{.categoria = menu::kImpostosINSS,
                                                     .caption = "Limpar Débito GPS Empresa"};
}  // namespace

void TnRuvDPLimparDebitoGPSEmpresa::CriarParametros() {
  TnLimparDebitoGPSComum::CriarParametros();
  AdicionarItensLimpeza(Params(), {{limpeza::kDataInicial, 0},
                                   {limpeza::kDataFinal, 1},
                                   {limpeza::kCodigoGrupoProc, 2},
                                   {limpeza::kCodigoEmpresa, 3},
                                   {limpeza::kCodigoEstab, 4},
                                   {limpeza::kValorMinimo, 5},
                                   {limpeza::kValorMaximo, 6},
                                   {limpeza::kCodigoGrupoImposto, 7},
                                   {limpeza::kCodigoImposto, 8},
                                   {limpeza::kVariacaoImposto, 9},
                                   {limpeza::kTipoGPS1, 10},
                                   {limpeza::kCodigoPerCalculo, 11},
                                   {limpeza::kExecucaoExterna, 12},
                                   {limpeza::kParamsCodigoEstab, 13}});
  DefinirTiposGPS(Params(), kTiposGPSEmpresa);
}

// The debt screens are the suite's debt control's: absent here, skipped.
std::vector<const char*> TnRuvDPLimparDebitoGPSEmpresa::ModulosAtualizados() const {
  return {"TnDurnDMDebitoGPSEmpresa", "TnRuvDMINSSComp",        "TnRuvDMINSSCompDet",
          "TnRuvDMINSSCompCruz",      "TnRuvDMINSSCompCruzada", "TnRuvDMINSSCompCruzDet"};
}

}  // namespace corvane

namespace nRuvDPLimparDebitoGPSEmpresa_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPLimparDebitoGPSEmpresa>(
                                       corvane::kFatosLimparDebitoGPSEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPLimparDebitoGPSEmpresa_U
