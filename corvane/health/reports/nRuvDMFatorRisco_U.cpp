/*
 * Checks the code of a risk factor before it is accepted and hands each changed row to the eSocial
 * layer before it is written. Validation works on the row in the form, while the eSocial check
 * also receives the delta and the kind of update. The form and its lookup twin are registered
 * together from the class facts.
 */
#include "nRuvDMFatorRisco_U.h"

#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFatorRisco{.categoria = menu::kCadastrosPPP,
                                         .caption = "Fator de Risco",
                                         .ordem = 46,
                                         .direito = TnDireitoClasse::NaoControlado,
                                         .tabela = "FATORRISCO",
                                         .sql = "SELECT T.* FROM FATORRISCO T ORDER BY T.CODIGOFATORRISCO"};
// The lookup reads the same table as the form but has its own menu place and is indexed by
// description rather than by code.
constexpr TnFatosClasse kFatosConsultaFatorRisco = ConsultaDe(kFatosFatorRisco, {.categoria = menu::kConsultaCadastrosGerais,
                                                                                .caption = "Fator de Risco",
                                                                                .ordem = 45,
                                                                                .direito = TnDireitoClasse::NaoControlado,
                                                                                .indice = "DESCRFATORRISCO"});
constexpr std::size_t kTamanhoMinimoCodigo = 4;
}  // namespace

// ---------------------------------------------------------------- form

void TnRuvDMFatorRisco::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // A stored factor keeps its code, since other tables refer to it by that value.
  GetDefinicao("CODIGOFATORRISCO").SetPodeAlterarChave(false);
}

// ---------------------------------------------------------------- checks

void TnRuvDMFatorRisco::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarCodigo();
}

// Both tests use the trimmed code, so blanks neither hide the prefix nor count towards the length.
// An empty code passes the first test and fails the second.
void TnRuvDMFatorRisco::ChecarCodigo() {
  const std::string codigo(ApararEspacos(nClientDataSet().FieldByName("CODIGOFATORRISCO").ComoString()));
  // Compares at most seven characters, ignoring case: "eSocial01" gives "eSocial" and is refused,
  // "esoc1" stays whole and differs. substr from position 0 is valid even on an empty text.
  if (IguaisSemCaixa(codigo.substr(0, 7), "esocial")) throw EnField("CODIGOFATORRISCO", kMsgCodigoFatorRiscoESocial);
  if (codigo.size() < kTamanhoMinimoCodigo) throw EnField("CODIGOFATORRISCO", kMsgCodigoFatorRiscoCurto);
}

// ---------------------------------------------------------------- saving

void TnRuvDMFatorRisco::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  // The framework's own step runs first; the alteration check then gets the kind, so inserts,
  // changes and deletions all reach it.
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  bookkeeping::TAlteracaoRetificacao::ValidarAlteracaoRetificacaoESocial(nClientDataSet(), delta, "FATORRISCO", kind);
}

}  // namespace corvane

namespace nRuvDMFatorRisco_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMFatorRisco>(kFatosFatorRisco),
                                   fw::Classe<TnRuvDCFatorRisco>(kFatosConsultaFatorRisco));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFatorRisco_U
