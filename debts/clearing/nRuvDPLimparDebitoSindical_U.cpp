/*
 * Clears union contribution debts by extending TnRuvDPLimparDebitoBase with a panel, a tax check
 * and a closing step. DataModuleCreate prepares controleImposto_ for the GrupoContribSindical
 * group, and ValidarDado later checks the chosen tax with it, so creation has to come before
 * validation. Each override calls the base first and then adds its own part.
 */
#include "nRuvDPLimparDebitoSindical_U.h"

#include "frame/nCategoriasMenu_U.h"
#include "nPainelLimpezaDebito_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace limpeza;

namespace {
constexpr TnFatosClasse kFatosLimparDebitoSindical{.categoria = menu::kImpostosSindicais,
                                                   .caption = "Limpar Débitos Sindicais"};
}  // namespace

void TnRuvDPLimparDebitoSindical::CriarParametros() {
  TnRuvDPLimparDebitoBase::CriarParametros();
  // The numbers are panel places, here running from 0 to 9 without a gap.
  AdicionarItensLimpeza(Params(), {{kDataInicial, 0},
                                   {kDataFinal, 1},
                                   {kCodigoGrupoProc, 2},
                                   {kCodigoEmpresa, 3},
                                   {kCodigoEstab, 4},
                                   {kValorMinimo, 5},
                                   {kValorMaximo, 6},
                                   {kCodigoGrupoImposto, 7},
                                   {kCodigoImposto, 8},
                                   {kVariacaoImposto, 9}});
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
  // Follows the base's run, so it is not reached when that run throws.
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
