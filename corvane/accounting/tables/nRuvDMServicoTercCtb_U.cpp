/*
 * Registers the editable module and the lookup of third-party service accounts, with the facts of
 * each; the classes add no behaviour to their framework bases.
 */
#include "nRuvDMServicoTercCtb_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// No order, right or selection check is given here, so those facts keep the defaults of
// TnFatosClasse.
constexpr TnFatosClasse kFatosServicoTercCtb{
    .categoria = menu::kCadastroTerceiros,
    .caption = "Serviço Terceiro Contábil",
    .tabela = "SERVICOTERCTBLCTB",
    .sql = "SELECT T.* FROM SERVICOTERCTBLCTB T "
           "ORDER BY T.CODIGOSERVICO, T.CODIGOTABCTB, T.CODIGOGRUPOTABELACONTABIL"};
// Derived from the facts above, naming just the category and caption it sets itself.
constexpr TnFatosClasse kFatosConsultaServicoTercCtb = ConsultaDe(
    kFatosServicoTercCtb, {.categoria = menu::kConsultaCadastroTerceiros, .caption = "Serviço Terceiro Contábil"});
}  // namespace

}  // namespace corvane

namespace nRuvDMServicoTercCtb_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMServicoTercCtb>(kFatosServicoTercCtb),
                                   fw::Classe<TnRuvDCServicoTercCtb>(kFatosConsultaServicoTercCtb));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMServicoTercCtb_U
