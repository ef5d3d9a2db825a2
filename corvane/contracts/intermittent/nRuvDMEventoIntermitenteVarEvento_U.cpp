/*
 * Sets up the screen that enters intermittent variable entries for one pay item, and its query.
 * Constants describe the menu entry, the SQL and the header; the constructor passes the header's
 * description to the base class, whose methods branch on it. The unit object at the end ties each
 * class to its facts.
 */
#include "nRuvDMEventoIntermitenteVarEvento_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/payitems/nRuvDMCadEventoBase_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// Sorted by item before worker, in the column order of the query class's ChavePrimaria.
constexpr TnFatosClasse kFatosEventoIntermitenteVarEvento{
    .categoria = menu::kEventosIntermitentes,
    .caption = "Eventos Intermitentes por Evento",
    .ordem = 20,
    .web = false,
    .tabela = "EVENTOINTERMITENTEVAR",
    .sql = "SELECT T.* FROM EVENTOINTERMITENTEVAR T ORDER BY T.CODIGOEMPRESA, T.CODIGOEVENTO, T.CODIGOFUNCCONTR, T.CODIGOCONVOCACAO, T.COMPET"};

// Caption, category, order and access right are the query's own; the rest derives from the
// screen's facts.
constexpr TnFatosClasse kFatosConsultaEventoIntermitenteVarEvento =
    ConsultaDe(kFatosEventoIntermitenteVarEvento, {.categoria = menu::kConsultaEventosIntermitentes,
                                                   .caption = "Eventos Intermitentes - Variável Evento",
                                                   .ordem = 20,
                                                   .direito = TnDireitoClasse::NaoControlado});

// Type 2 makes the base's SairGrade write 0 in an empty value. The convocation's lookup is keyed
// by the worker as well, so the worker is filled first and the convocation's change proposes the
// competence. The empty tabelaInicial means no starting item is searched: opened without a
// caller's code, the header is blank and EntrarGrade refuses the grid until an item is given.
constexpr TnFatosTelaEventoIntermitente kTelaEvento{
    .tipo = 2,
    .campo = "CODIGOEVENTO",
    .parametro = kSeletorEvento,
    .legenda = kLegendaSeletorEvento,
    .mensagemVazio = kMsgIndicarEventoIntermitente,
    .botaoFoco = "SetFocusCodigoEvento",
    .filtro = "CodigoEmpresa = %d and CodigoEvento = %d  ",
    .lookupClasse = "TnRuvDCEvento",
    .lookupResultado = "DESCREVENTO",
    .competenciaAoMudar = "CODIGOCONVOCACAO",
    .chavesFuncionario = "CODIGOEMPRESA;CODIGOFUNCCONTR",
    .chavesConvocacao = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOCONVOCACAO",
    .referenciaVaziaZero = true,
    .tabelaInicial = ""};

}  // namespace

// The facts must be in place before the base configures itself, since it tests tipo there.
TnRuvDMEventoIntermitenteVarEvento::TnRuvDMEventoIntermitenteVarEvento() { SetTipoCadEveIntVar(kTelaEvento); }

}  // namespace corvane

namespace nRuvDMEventoIntermitenteVarEvento_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMEventoIntermitenteVarEvento>(corvane::kFatosEventoIntermitenteVarEvento),
    fw::Classe<corvane::TnRuvDCEventoIntermitenteVarEvento>(corvane::kFatosConsultaEventoIntermitenteVarEvento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoIntermitenteVarEvento_U
