/*
 * Describes seven code-relationship registries and their lookups, and adds the few checks that
 * differ from the framework's defaults. Two small builders fill the facts shared by all of them;
 * each lookup is derived from its registry's facts, and the unit object pairs facts with classes.
 * Accounting tables and contract types refuse a row without a positive payroll code. The
 * contract-type filter is also narrowed through the company's own types.
 */
#include "nRuvDMRelacionamentosPonto_U.h"

#include <stdexcept>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// Leaves the access right at its default, while the lookups below set theirs to NaoControlado.
constexpr TnFatosClasse Relacao(std::string_view caption, int ordem, std::string_view tabela, std::string_view sql) {
  return {.categoria = menu::kRelacionamentosPonto, .caption = caption, .ordem = ordem, .tabela = tabela, .sql = sql};
}
// Takes the registry's facts as its base, so a changed table or query needs editing in one place
// only.
constexpr TnFatosClasse ConsultaRelacao(const TnFatosClasse& cadastro, TnCategoriaMenu categoria, std::string_view caption,
                                 int ordem) {
  return ConsultaDe(cadastro,
                    {.categoria = categoria, .caption = caption, .ordem = ordem, .direito = TnDireitoClasse::NaoControlado});
}

// The order numbers, not the order of declaration, give the place in the menu: causes 5, unions
// 10, pay items 15, motives 20, situations 25, accounting tables 30, contract types 35. The
// outside-system configurations go on in the same category with 40, 45 and 50, so a new entry
// needs a number free in both sets.
constexpr TnFatosClasse kFatosEventoRelac = Relacao(
    "Relacionamento de Eventos", 15, "EVENTORELAC", "SELECT T.* FROM EVENTORELAC T ORDER BY T.CODIGOEVENTOOUTRO");
constexpr TnFatosClasse kFatosSituacaoRelac =
    Relacao("Situações", 25, "SITUACAORELAC", "SELECT T.* FROM SITUACAORELAC T ORDER BY T.CODIGOSITOUTRO");
constexpr TnFatosClasse kFatosTabelaCtbRelac = Relacao("Relacionamento de Tabela Contábil", 30, "TABELACTBRELAC",
                                                       "SELECT T.* FROM TABELACTBRELAC T ORDER BY T.CODIGOTABCTBOUTRO");
// The key column here ends in OUT, unlike the OUTRO of the other six tables.
constexpr TnFatosClasse kFatosTipoContrRelac =
    Relacao("Tipos Contrato", 35, "TIPOCONTRRELAC", "SELECT T.* FROM TIPOCONTRRELAC T ORDER BY T.CODIGOTIPOCONTROUT");
constexpr TnFatosClasse kFatosCausaDemRelac =
    Relacao("Causas Demissão", 5, "CAUSADEMRELAC", "SELECT T.* FROM CAUSADEMRELAC T ORDER BY T.CODIGOCAUSAOUTRO");
constexpr TnFatosClasse kFatosMotivoRelac = Relacao("Relacionamento Motivos", 20, "MOTIVORELAC",
                                                    "SELECT T.* FROM MOTIVORELAC T ORDER BY T.CODIGOMOTIVOOUTRO");
constexpr TnFatosClasse kFatosSindicatoRelac = Relacao(
    "Relacionamento Sindicatos", 10, "SINDICATORELAC", "SELECT T.* FROM SINDICATORELAC T ORDER BY T.CODIGOSINDICATOOUTRO");

// Three lookups in this category share order 0 (pay items, accounting tables and causes), so the
// number alone does not rank them. Motives and unions go to categories of their own.
constexpr TnFatosClasse kFatosConsultaEventoRelac =
    ConsultaRelacao(kFatosEventoRelac, menu::kConsultaRelacionamentosPonto, "Relacionamento de Eventos", 0);
constexpr TnFatosClasse kFatosConsultaSituacaoRelac =
    ConsultaRelacao(kFatosSituacaoRelac, menu::kConsultaRelacionamentosPonto, "Situações", 10);
constexpr TnFatosClasse kFatosConsultaTabelaCtbRelac =
    ConsultaRelacao(kFatosTabelaCtbRelac, menu::kConsultaRelacionamentosPonto, "Tabela Contábil", 0);
constexpr TnFatosClasse kFatosConsultaTipoContrRelac =
    ConsultaRelacao(kFatosTipoContrRelac, menu::kConsultaRelacionamentosPonto, "Tipos Contrato", 20);
constexpr TnFatosClasse kFatosConsultaCausaDemRelac =
    ConsultaRelacao(kFatosCausaDemRelac, menu::kConsultaRelacionamentosPonto, "Causas Demissão", 0);
constexpr TnFatosClasse kFatosConsultaMotivoRelac =
    ConsultaRelacao(kFatosMotivoRelac, menu::kConsultaMotivoRelac, "Motivo", 0);
constexpr TnFatosClasse kFatosConsultaSindicatoRelac =
    ConsultaRelacao(kFatosSindicatoRelac, menu::kConsultaUtilitariosRelac, "Relacionamento Sindicatos", 0);

}  // namespace

// ---------------------------------------------------------------- checks

void TnRuvDMTabelaCtbRelac::ValidarDado() {
  // The base checks come first, so their errors are reported before this one.
  TnDMClientDataSet::ValidarDado();
  // InteiroOuZero makes a null code 0, so an empty field and a typed 0 are both refused, and 101
  // passes.
  if (InteiroOuZero(nClientDataSet().FieldByName("CODIGOTABCTB").Valor()) < 1)
    throw std::runtime_error(kMsgTabelaContabilRelacInvalida);
}

// The same rule as for accounting tables: null, 0 and negative codes are refused, after the base
// checks.
void TnRuvDMTipoContrRelac::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  if (InteiroOuZero(nClientDataSet().FieldByName("CODIGOTIPOCONTR").Valor()) <= 0)
    throw std::runtime_error(kMsgTipoContratoRelacInvalido);
}

// Runs for the lookup of any field, so the name test keeps the other filters as the base left
// them. For the contract type, the filter built so far is handed to the company's rule and
// replaced by its result, which keeps the earlier conditions in play.
void TnRuvDMTipoContrRelac::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOTIPOCONTR")) filtro = payroll::TnTipoContratoEmpresa().PegarFiltro(filtro);
}

// ---------------------------------------------------------------- lookup twins

void TnRuvDCSituacaoRelac::ConfigurarTabela() {
  // The index is added once the base has configured the table. It sorts by the payroll code, while
  // the query itself orders by the other system's code.
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome", "CODIGOSIT");
}

void TnRuvDCTipoContrRelac::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome", "CODIGOTIPOCONTR");
}

}  // namespace corvane

namespace nRuvDMRelacionamentosPonto_U {
namespace {
using namespace corvane;
// All facts have the same type, so a class paired with another's facts would still compile. A new
// relationship needs its facts, its class and a line here; the registry and its lookup are
// registered separately.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMEventoRelac>(kFatosEventoRelac),
                                   fw::Classe<TnRuvDCEventoRelac>(kFatosConsultaEventoRelac),
                                   fw::Classe<TnRuvDMSituacaoRelac>(kFatosSituacaoRelac),
                                   fw::Classe<TnRuvDCSituacaoRelac>(kFatosConsultaSituacaoRelac),
                                   fw::Classe<TnRuvDMTabelaCtbRelac>(kFatosTabelaCtbRelac),
                                   fw::Classe<TnRuvDCTabelaCtbRelac>(kFatosConsultaTabelaCtbRelac),
                                   fw::Classe<TnRuvDMTipoContrRelac>(kFatosTipoContrRelac),
                                   fw::Classe<TnRuvDCTipoContrRelac>(kFatosConsultaTipoContrRelac),
                                   fw::Classe<TnRuvDMCausaDemRelac>(kFatosCausaDemRelac),
                                   fw::Classe<TnRuvDCCausaDemRelac>(kFatosConsultaCausaDemRelac),
                                   fw::Classe<TnRuvDMMotivoRelac>(kFatosMotivoRelac),
                                   fw::Classe<TnRuvDCMotivoRelac>(kFatosConsultaMotivoRelac),
                                   fw::Classe<TnRuvDMSindicatoRelac>(kFatosSindicatoRelac),
                                   fw::Classe<TnRuvDCSindicatoRelac>(kFatosConsultaSindicatoRelac));
}  // namespace
// Provides the Inicializar and Finalizar declared in the header, working from kUnidade.
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRelacionamentosPonto_U
