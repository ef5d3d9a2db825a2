/*
 * Sets up the screen that enters intermittent variable entries for one worker's contract, and its
 * query. Constants describe the menu entry, the SQL and the header; the constructor passes the
 * header's description to the base class, which does the work. The unit object at the end ties
 * each class to its facts.
 */
#include "nRuvDMEventoIntermitenteVarFuncionario_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/payitems/nRuvDMCadEventoBase_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// Sorted by worker, then item, convocation and competence, as the base module's own SQL is.
constexpr TnFatosClasse kFatosEventoIntermitenteVarFuncionario{
    .categoria = menu::kEventosIntermitentes,
    .caption = "Eventos Intermitentes por Funcionário",
    .ordem = 10,
    .tabela = "EVENTOINTERMITENTEVAR",
    .sql = "SELECT T.* FROM EVENTOINTERMITENTEVAR T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOEVENTO, "
           "T.CODIGOCONVOCACAO, T.COMPET"};

// Derived from the screen's facts, with the query's own category, caption, order and access right.
constexpr TnFatosClasse kFatosConsultaEventoIntermitenteVarFuncionario = ConsultaDe(
    kFatosEventoIntermitenteVarFuncionario,
    {.categoria = menu::kConsultaEventosIntermitentes,
     .caption = "Eventos Intermitentes - Funcionário",
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado});

// Type 1 makes the base focus the worker on each new row and propose the competence with the row's
// other defaults. With contracts 70 and 82 in FUNCCONTRINTERMITENTE the header starts on 70, the
// lowest. With referenciaVaziaZero false, ConfigurarAutoValor leaves an empty reference alone, but
// nClientDataSetBeforePost still writes 0 when the row is saved.
constexpr TnFatosTelaEventoIntermitente kTelaFuncionario{
    .tipo = 1,
    .campo = "CODIGOFUNCCONTR",
    .parametro = kSeletorFuncionario,
    .legenda = kLegendaSeletorFuncionario,
    .mensagemVazio = kMsgIndicarFuncionarioIntermitente,
    .botaoFoco = "SetFocusCodigoFuncCOntr",
    .filtro = "CodigoEmpresa = %d and CodigoFuncContr = %d  ",
    .lookupClasse = "TnRuvDCConvocacaoFuncContrIntermitente",
    .lookupResultado = "NOMEFUNC",
    .competenciaAoMudar = "CODIGOCONVOCACAO",
    .chavesFuncionario = "CODIGOEMPRESA;CODIGOFUNCCONTR",
    .chavesConvocacao = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOCONVOCACAO",
    .referenciaVaziaZero = false,
    .tabelaInicial = "FUNCCONTRINTERMITENTE"};

}  // namespace

// Set during construction, ahead of the configuration steps that read the facts.
TnRuvDMEventoIntermitenteVarFuncionario::TnRuvDMEventoIntermitenteVarFuncionario() {
  SetTipoCadEveIntVar(kTelaFuncionario);
}

}  // namespace corvane

namespace nRuvDMEventoIntermitenteVarFuncionario_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMEventoIntermitenteVarFuncionario>(corvane::kFatosEventoIntermitenteVarFuncionario),
    fw::Classe<corvane::TnRuvDCEventoIntermitenteVarFuncionario>(
        corvane::kFatosConsultaEventoIntermitenteVarFuncionario));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoIntermitenteVarFuncionario_U
