#include "nRuvDMEventoSituacao_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosEventoSituacao{
    .categoria = menu::kEventos,
    .caption = "Situações",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMEvento",
    .tabela = "EVENTOSITUACAO",
    .sql = "SELECT T.* FROM EVENTOSITUACAO T ORDER BY T.CODIGOEVENTO, T.CODIGOSIT"};
constexpr TnFatosClasse kFatosConsultaEventoSituacao =
    ConsultaDe(kFatosEventoSituacao, {.categoria = menu::kConsultaEventos,
                                      .caption = "Evento / Situações",
                                      .direito = TnDireitoClasse::NaoControlado,
                                      .criarMenu = false});
}  // namespace

// ---------------------------------------------------------------- checks

void TnRuvDMEventoSituacao::ValidarDado() {
  TnDMDetalheEvento::ValidarDado();
  ChecarCodigo("CODIGOEVENTO", kMsgCodigoEventoInvalido);
  ChecarCodigo("CODIGOSIT", kMsgCodigoSituacaoInvalido);
}

// ---------------------------------------------------------------- lookup twin

// The twin lists the rows of every pay item: the pay item shows.
void TnRuvDCEventoSituacao::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  EdVisibleField("CODIGOEVENTO", true);
}

}  // namespace corvane

namespace nRuvDMEventoSituacao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEventoSituacao>(corvane::kFatosEventoSituacao),
                                   fw::Classe<corvane::TnRuvDCEventoSituacao>(corvane::kFatosConsultaEventoSituacao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoSituacao_U
