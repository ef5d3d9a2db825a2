/*
 * Gives the three posting screen bases an action each and builds the empty dataset of the error
 * list. Each GerarPrincAction passes its own class and facts to the same framework helper, so the
 * three differ only in caption and type.
 */
#include "nDMLctoCtb_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

using namespace fw;

namespace {
// These facts name no table or query, and criarMenu false keeps the action off the menus while it
// still exists in the list.
constexpr TnFatosClasse kFatosLctoCtb{.categoria = menu::kMovimentos,
                                      .caption = "Lançamentos Contábeis",
                                      .direito = TnDireitoClasse::NaoControlado,
                                      .criarMenu = false};
constexpr TnFatosClasse kFatosLctoGer{.categoria = menu::kMovimentos,
                                      .caption = "Lançamentos Gerenciais",
                                      .direito = TnDireitoClasse::NaoControlado,
                                      .criarMenu = false};
constexpr TnFatosClasse kFatosListaErro{.categoria = menu::kMovimentos,
                                        .caption = "Lista de Erros",
                                        .direito = TnDireitoClasse::NaoControlado,
                                        .criarMenu = false};
}  // namespace

void TnDMLctoCtb::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando) {
  AdicionarActionDe<TnDMLctoCtb>(lista, kFatosLctoCtb, executar, rodando);
}

void TnDMLctoGer::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando) {
  AdicionarActionDe<TnDMLctoGer>(lista, kFatosLctoGer, executar, rodando);
}

void TnDMListaErro::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                     const TnModulos& rodando) {
  AdicionarActionDe<TnDMListaErro>(lista, kFatosListaErro, executar, rodando);
}

// ListaErros dereferences erros_, which is empty until this has run, so it may be called only on a
// created module.
void TnDMListaErro::DataModuleCreate() {
  TnDM::DataModuleCreate();
  erros_ = std::make_unique<TnClientDataSet>();
  // Both columns must be added before CreateDataSet, which builds the dataset from the fields
  // defined so far.
  for (const char* nome : {"Origem", "Chave"}) erros_->AdicionarCampo(nome, {TnTipoCampo::String, 255}).Visible = false;
  erros_->CreateDataSet();
}

}  // namespace corvane
