/*
 * Sets up the screen that enters intermittent variable entries for one convocation, and its query.
 * The code here is mostly data: the constants describe the menu entry, the SQL and the header, and
 * the constructor hands the header's description to the base class, which carries out the
 * behaviour. The unit object at the end ties each class to its facts.
 */
#include "nRuvDMEventoIntermitenteVarConvocacao_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/payitems/nRuvDMCadEventoBase_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// The order is company, convocation, worker, item and competence, the same columns as the query
// class's ChavePrimaria. Change both together.
constexpr TnFatosClasse kFatosEventoIntermitenteVarConvocacao{
    .categoria = menu::kEventosIntermitentes,
    .caption = "Convocação",
    .ordem = 30,
    .web = false,
    .tabela = "EVENTOINTERMITENTEVAR",
    .sql = "SELECT T.* FROM EVENTOINTERMITENTEVAR T ORDER BY T.CODIGOEMPRESA, T.CODIGOCONVOCACAO, T.CODIGOFUNCCONTR, T.CODIGOEVENTO, T.COMPET"};

// Starts from the screen's facts and replaces just the ones named here.
constexpr TnFatosClasse kFatosConsultaEventoIntermitenteVarConvocacao =
    ConsultaDe(kFatosEventoIntermitenteVarConvocacao, {.categoria = menu::kConsultaEventosIntermitentes,
                                                   .caption = "Eventos Intermitentes - Convocação",
                                                   .ordem = 30,
                                                   .direito = TnDireitoClasse::NaoControlado});

// The convocation comes from the header, so the worker is the key still to be typed, and its
// change proposes the competence. The worker's lookup is keyed by the convocation too. With
// company 1 and convocation 5 the filter reads "CodigoEmpresa = 1 and CodigoConvocacao = 5".
constexpr TnFatosTelaEventoIntermitente kTelaConvocacao{
    .tipo = 3,
    .campo = "CODIGOCONVOCACAO",
    .parametro = kSeletorConvocacaoIntermitente,
    .legenda = kLegendaSeletorConvocacao,
    .mensagemVazio = kMsgIndicarConvocacaoIntermitente,
    .botaoFoco = "SetFocusCodigoConvocacao",
    .filtro = "CodigoEmpresa = %d and CodigoConvocacao = %d  ",
    .lookupClasse = "TnRuvDCConvocacaoIntermitente",
    .lookupResultado = "DESCRICAO",
    .competenciaAoMudar = "CODIGOFUNCCONTR",
    .chavesFuncionario = "CODIGOEMPRESA;CODIGOCONVOCACAO;CODIGOFUNCCONTR",
    .chavesConvocacao = "CODIGOEMPRESA;CODIGOCONVOCACAO",
    .referenciaVaziaZero = true,
    .tabelaInicial = "CONVOCACAOINTERMITENTE"};

}  // namespace

// Done in the constructor because the base's DepoisConfigurar reads these facts, and builds no
// header while tipo is 0.
TnRuvDMEventoIntermitenteVarConvocacao::TnRuvDMEventoIntermitenteVarConvocacao() { SetTipoCadEveIntVar(kTelaConvocacao); }

}  // namespace corvane

namespace nRuvDMEventoIntermitenteVarConvocacao_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMEventoIntermitenteVarConvocacao>(corvane::kFatosEventoIntermitenteVarConvocacao),
    fw::Classe<corvane::TnRuvDCEventoIntermitenteVarConvocacao>(corvane::kFatosConsultaEventoIntermitenteVarConvocacao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoIntermitenteVarConvocacao_U
