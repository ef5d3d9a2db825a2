#include "nRuvDMFuncao_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFuncao{.categoria = menu::kCargos,
                                     .caption = "Funções",
                                     .ordem = 20,
                                     .tabela = "FUNCAO",
                                     .sql = "SELECT T.* FROM FUNCAO T ORDER BY T.CODIGOFUNCAO"};
constexpr TnFatosClasse kFatosConsultaFuncao = ConsultaDe(kFatosFuncao);
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMFuncao::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  TAlteracaoRetificacao::ValidarAlteracaoRetificacaoESocial(nClientDataSet(), delta, "FUNCAO", kind);
}

}  // namespace corvane

namespace nRuvDMFuncao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncao>(corvane::kFatosFuncao),
                                   fw::Classe<corvane::TnRuvDCFuncao>(corvane::kFatosConsultaFuncao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncao_U
