#include "nRuvDMEventoSubst_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosEventoSubst{
    .categoria = menu::kEventos,
    .caption = "Substitutos",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMEvento",
    .tabela = "EVENTOSUBST",
    .sql = "SELECT T.* FROM EVENTOSUBST T ORDER BY T.CODIGOEVENTOREF, T.CODIGOEVENTOSUBST"};
constexpr TnFatosClasse kFatosConsultaEventoSubst =
    ConsultaDe(kFatosEventoSubst, {.categoria = menu::kConsultaEventos,
                                   .caption = "Substitutos",
                                   .direito = TnDireitoClasse::NaoControlado,
                                   .criarMenu = false});
}  // namespace

// ---------------------------------------------------------------- checks

void TnRuvDMEventoSubst::ValidarDado() {
  TnDMDetalheEvento::ValidarDado();
  ChecarCodigo("CODIGOEVENTOREF", kMsgCodigoEventoReferenciaInvalido);
  ChecarCodigo("CODIGOEVENTOSUBST", kMsgCodigoEventoSubstitutoInvalido);
}

// ---------------------------------------------------------------- lookup twin

// The twin lists the rows of every pay item: the pay item shows.
void TnRuvDCEventoSubst::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  EdVisibleField("CODIGOEVENTOREF", true);
}

}  // namespace corvane

namespace nRuvDMEventoSubst_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEventoSubst>(corvane::kFatosEventoSubst),
                                   fw::Classe<corvane::TnRuvDCEventoSubst>(corvane::kFatosConsultaEventoSubst));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoSubst_U
