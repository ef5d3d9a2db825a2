/*
 * Adds one more menu action to each of three posting screens. Each GerarPrincAction lets its base
 * add its actions to the list and then appends its own, built from the one set of facts the three
 * share. Those facts describe the action alone and name no table or query.
 */
#include "nRuvDMLctoCtb_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// Shared by the three classes, so their actions have the same category, caption and order, and
// differ by the class each one opens.
constexpr TnFatosClasse kFatosLancamentosContabeis{.categoria = menu::kMovimentos,
                                                   .caption = "Lançamentos Contábeis",
                                                   .ordem = 0,
                                                   .direito = TnDireitoClasse::NaoControlado,
                                                   .modulo = 0};
}  // namespace

// A static method hides the base's version instead of overriding it, so the base's actions reach
// the list only through the explicit call below. The two other classes follow the same pattern.
void TnRuvDMLctoCtb::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                      const TnModulos& rodando) {
  TnDMLctoCtb::GerarPrincAction(lista, executar, rodando);
  // The class given as template argument is the one the action stands for; a copy of this method
  // must change it along with the base call.
  AdicionarActionDe<TnRuvDMLctoCtb>(lista, kFatosLancamentosContabeis, executar, rodando);
}

void TnRuvDMLctoGer::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                      const TnModulos& rodando) {
  TnDMLctoGer::GerarPrincAction(lista, executar, rodando);
  AdicionarActionDe<TnRuvDMLctoGer>(lista, kFatosLancamentosContabeis, executar, rodando);
}

void TnRuvDMListaErro::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                        const TnModulos& rodando) {
  TnDMListaErro::GerarPrincAction(lista, executar, rodando);
  AdicionarActionDe<TnRuvDMListaErro>(lista, kFatosLancamentosContabeis, executar, rodando);
}

}  // namespace corvane

namespace nRuvDMLctoCtb_U {
namespace {
using namespace corvane;
// Shells: their actions are their own GerarPrincAction, not facts.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMLctoCtb>(), fw::Classe<TnRuvDMLctoGer>(),
                                   fw::Classe<TnRuvDMListaErro>());
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMLctoCtb_U
