/*
 * Describes the revenue-code table's form and consult to the framework, and takes the insert and
 * delete buttons off the form. Both classes read the same rows.
 */
#include "nRuvDMeSocialCodReceitaReclamat_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// No selection check is given, since the codes do not depend on a company.
constexpr TnFatosClasse kFatosCodReceitaReclamat{
    .categoria = menu::kCadastros,
    .caption = "Reclamatória Trabalhista",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "ESOCIALCODRECEITARECLAMAT",
    .sql = "SELECT T.* FROM ESOCIALCODRECEITARECLAMAT T ORDER BY T.CODIGORECEITA",
    .criarMenu = false};
// No table or query is given here, so the consult takes those of the form's facts; a change to
// that query changes both.
constexpr TnFatosClasse kFatosConsultaCodReceitaReclamat =
    ConsultaDe(kFatosCodReceitaReclamat, {.categoria = menu::kConsultas,
                                          .caption = "Reclamatória Trabalhista",
                                          .direito = TnDireitoClasse::NaoControlado,
                                          .criarMenu = false});
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMeSocialCodReceitaReclamat::DepoisConfigurar() {
  // The base configures the form first, and the two buttons are switched off afterwards. Edit is
  // not in the list, so a code's description and rate can still be changed.
  TnDMClientDataSet::DepoisConfigurar();
  ConfigurarActionForm({TnActBtnForm::Excluir, TnActBtnForm::Incluir}, false);
}

}  // namespace corvane

namespace nRuvDMeSocialCodReceitaReclamat_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMeSocialCodReceitaReclamat>(
                                       corvane::kFatosCodReceitaReclamat),
                                   fw::Classe<corvane::TnRuvDCeSocialCodReceitaReclamat>(
                                       corvane::kFatosConsultaCodReceitaReclamat));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialCodReceitaReclamat_U
