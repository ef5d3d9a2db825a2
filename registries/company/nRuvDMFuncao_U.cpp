/*
 * Defines the edit module and the lookup for the general functions in FUNCAO, which share one
 * statement. The edit module sets up its fields at creation and hooks the provider, so the eSocial
 * validation sees each change before it is written. The CBO setup is a free function, so that
 * other modules can apply it to their own CBO field.
 */
#include "nRuvDMFuncao_U.h"

#include "nESocialTransacao_U.h"
#include "nFieldDefinicao_U.h"

namespace fw {

namespace {
constexpr const char* kSQLFuncoes = "SELECT T.* FROM FUNCAO T ORDER BY T.CODIGOFUNCAO";
}  // namespace

void DefinirLookupCBO(TnDMClientDataSet& dm) {
  // Held by reference, so the three settings reach the module's own definition and not a copy; dm
  // must have a CBO field.
  TnFieldDefinicao& cbo = dm.GetDefinicao("CBO");
  cbo.SetLinkLookupCadastro("TnRuvDMCBO");
  cbo.SetLinkLookupDataSetNome("TnRuvDCCBO");
  cbo.SetLinkLookupResultField("DESCRCBO");
}

void TnRuvDMFuncao::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                     const TnModulos& rodando) {
  AdicionarActionCadastro(lista, "TnRuvDMFuncao", {kCategoriaCargos, "Funções", 20}, executar, rodando);
}

std::string TnRuvDMFuncao::TextoSQL() const { return kSQLFuncoes; }

void TnRuvDMFuncao::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  GetDefinicao("CODIGOFUNCAO").SetLinkLookupCadastro("");  // its own key
  GetDefinicao("CODIGOFUNCAO").SetPodeAlterarChave(false);
  GetDefinicao("DESCRFUNCAO").SetDisplayLabel("Descrição");
  DefinirLookupCBO(*this);
  nProvider().BeforeUpdateRecord += [](TnDataSetProvider&, TnClientDataSet& ds, TnDelta& delta, TnUpdateKind kind,
                                       bool&) {
    // Reached for every kind of update, since kind is passed on without a test here.
    TAlteracaoRetificacao::ValidarAlteracaoRetificacaoESocial(ds, delta, "FUNCAO", kind);
  };
}

std::string TnRuvDCFuncao::TextoSQL() const { return kSQLFuncoes; }

}  // namespace fw

namespace nRuvDMFuncao_U {
namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMFuncao> kMeta("TnRuvDMFuncao");
const fw::TnMetaClasseDe<fw::TnRuvDCFuncao> kMetaConsulta("TnRuvDCFuncao");
}  // namespace

void Inicializar() { fw::nRegisterClasses({&kMeta, &kMetaConsulta}); }
void Finalizar() { fw::nUnRegisterClasses({&kMeta, &kMetaConsulta}); }
}  // namespace nRuvDMFuncao_U
