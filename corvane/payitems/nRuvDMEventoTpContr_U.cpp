#include "nRuvDMEventoTpContr_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

// The contract type's description comes with its lookup, on every face.
namespace {
constexpr TnFatosClasse kFatosEventoTpContr{.categoria = menu::kEventos,
                                            .caption = "Tipos de Contrato do Evento",
                                            .direito = TnDireitoClasse::EmprestadoDe,
                                            .direitoDe = "TnRuvDMEvento",
                                            .tabela = "EVENTOTPCONTR",
                                            .sql =
                                                "SELECT T.* FROM EVENTOTPCONTR T "
                                                "JOIN TIPOCONTRATO C ON C.CODIGOTIPOCONTR = T.CODIGOTIPOCONTR "
                                                "ORDER BY T.CODIGOEVENTO, T.CODIGOTIPOCONTR"};
constexpr TnFatosClasse kFatosConsultaEventoTpContr =
    ConsultaDe(kFatosEventoTpContr, {.categoria = menu::kConsultaEventos,
                                     .caption = "Evento/TipoContrato",
                                     .direito = TnDireitoClasse::NaoControlado,
                                     .criarMenu = false});
}  // namespace

// ---------------------------------------------------------------- checks

void TnRuvDMEventoTpContr::ValidarDado() {
  TnDMDetalheEvento::ValidarDado();
  ChecarCodigo("CODIGOEVENTO", kMsgCodigoEventoInvalido);
  ChecarCodigo("CODIGOTIPOCONTR", kMsgCodigoTipoContratoInvalido);
}

// ---------------------------------------------------------------- lookup twin

// The twin lists the rows of every pay item: the pay item shows.
void TnRuvDCEventoTpContr::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  EdVisibleField("CODIGOEVENTO", true);
}

}  // namespace corvane

namespace nRuvDMEventoTpContr_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEventoTpContr>(corvane::kFatosEventoTpContr),
                                   fw::Classe<corvane::TnRuvDCEventoTpContr>(corvane::kFatosConsultaEventoTpContr));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoTpContr_U
