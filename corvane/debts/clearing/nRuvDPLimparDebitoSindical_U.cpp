#include "nRuvDPLimparDebitoSindical_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nPainelLimpezaDebito_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {
constexpr TnFatosClasse kFatosLimparDebitoSindical{.categoria = menu::kImpostosSindicais,
                                                   .caption = "Limpar Débitos Sindicais"};
}  // namespace

void TnRuvDPLimparDebitoSindical::CriarParametros() {
  TnRuvDPLimparDebitoBase::CriarParametros();
  AdicionarItensLimpeza(Params(), {{limpeza::kDataInicial, 0},
                                   {limpeza::kDataFinal, 1},
                                   {limpeza::kCodigoGrupoProc, 2},
                                   {limpeza::kCodigoEmpresa, 3},
                                   {limpeza::kCodigoEstab, 4},
                                   {limpeza::kValorMinimo, 5},
                                   {limpeza::kValorMaximo, 6},
                                   {limpeza::kCodigoGrupoImposto, 7},
                                   {limpeza::kCodigoImposto, 8},
                                   {limpeza::kVariacaoImposto, 9}});
}

void TnRuvDPLimparDebitoSindical::DataModuleCreate() {
  TnRuvDPLimparDebitoBase::DataModuleCreate();
  PrepararControleImposto(controleImposto_, {TnControleImpostoConst::GrupoContribSindical});
}

// The base's panel reading builds the establishment filter already.
void TnRuvDPLimparDebitoSindical::ValidarDado() {
  TnRuvDPLimparDebitoBase::ValidarDado();
  ChecarImpostoDoPainel(Params(), controleImposto_);
}

void TnRuvDPLimparDebitoSindical::Executar() {
  TnRuvDPLimparDebitoBase::Executar();
  ReabrirOcorrenciaVesk(0);
}

}  // namespace corvane

namespace nRuvDPLimparDebitoSindical_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPLimparDebitoSindical>(corvane::kFatosLimparDebitoSindical));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPLimparDebitoSindical_U
