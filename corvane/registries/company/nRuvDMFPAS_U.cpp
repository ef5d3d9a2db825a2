#include "nRuvDMFPAS_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMFaixaBase_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFPAS{
    .categoria = menu::kValores,
    .caption = "Cadastro de FPAS",
    .ordem = 99,
    .tabela = "FPAS",
    .sql = "SELECT F.DESCRICAODETALHADA, F.DESCRICAORESUMIDA, F.CODIGOFPAS, F.ORIGEMDADO FROM FPAS F "
           "ORDER BY F.CODIGOFPAS"};
constexpr TnFatosClasse kFatosConsultaFPAS = ConsultaDe(
    kFatosFPAS, {.sql = "SELECT F.CODIGOFPAS, F.DESCRICAORESUMIDA FROM FPAS F ORDER BY F.CODIGOFPAS"});
}  // namespace

bool UsarCalculoPatronaleSocial() { return ModosHostAtual().opcoes.usarCalculoPatronaleSocial; }

void AjustarDireitoCalculoPatronal(TnAction* acao) {
  if (!acao) return;
  const bool patronal = UsarCalculoPatronaleSocial();
  acao->SetControlaDireito(patronal).SetAjusteBooleano(patronal);
}

void TnRuvDMFPAS::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando) {
  AjustarDireitoCalculoPatronal(AdicionarActionDe<TnRuvDMFPAS>(lista, kFatosFPAS, executar, rodando));
}

void TnRuvDMFPAS::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMFPASImposto", "CODIGOFPAS", "CODIGOFPAS", "FPASImposto", "Cadastro Imposto FPAS"});
}

// A code changed here is no longer the one the system shipped.
void TnRuvDMFPAS::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  MarcarOrigemDigitada(nClientDataSet());
}

}  // namespace corvane

namespace nRuvDMFPAS_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFPAS>(corvane::kFatosFPAS),
                                   fw::Classe<corvane::TnRuvDCFPAS>(corvane::kFatosConsultaFPAS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFPAS_U
