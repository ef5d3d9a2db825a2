#include "nRuvDPLimparDebitoGPSEmpresa_U.h"

#include "frame/nCategoriasMenu_U.h"
#include "nPainelLimpezaDebito_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace limpeza;

namespace {
constexpr TnFatosClasse kFatosLimparDebitoGPSEmpresa{.categoria = menu::kImpostosINSS,
                                                     .caption = "Limpar Débito GPS Empresa"};
}  // namespace

void TnRuvDPLimparDebitoGPSEmpresa::CriarParametros() {
  TnLimparDebitoGPSComum::CriarParametros();
  AdicionarItensLimpeza(Params(), {{kDataInicial, 0},
                                   {kDataFinal, 1},
                                   {kCodigoGrupoProc, 2},
                                   {kCodigoEmpresa, 3},
                                   {kCodigoEstab, 4},
                                   {kValorMinimo, 5},
                                   {kValorMaximo, 6},
                                   {kCodigoGrupoImposto, 7},
                                   {kCodigoImposto, 8},
                                   {kVariacaoImposto, 9},
                                   {kTipoGPS1, 10},
                                   {kCodigoPerCalculo, 11},
                                   {kExecucaoExterna, 12},
                                   {kParamsCodigoEstab, 13}});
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
