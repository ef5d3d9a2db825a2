/*
 * Lists the pay items of EVENTOKIV joined to their EVENTO data for one company, and registers the
 * class with its menu facts. The statement, the selection condition and the sort orders depend on
 * one another: CondicaoSelecao writes the alias T_T that the statement gives EVENTOKIV, and the
 * orders name columns the statement selects. Renaming the alias or dropping a column means
 * changing them together.
 */
#include "nRuvDCEventoKIVWeb_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/datasets/nOrdensGrade_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The inner join leaves out a pay item that has no row in EVENTOKIV and repeats one that has
// several: two establishments give two rows.
constexpr TnFatosClasse kFatosEventoKIVWeb{
    .categoria = menu::kConsultaEventos,
    .caption = "Evento - KIV",
    .ordem = 10,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "EVENTO",
    .sql = "select T_T.CodigoEmpresa, T_T.CODIGOESTAB, E.CodigoEvento, E.DescrEvento, E.CodigoProced, "
           "E.CodigoEstrut, E.ReferEvento, E.TipoEvento from Evento E join EventoKIV T_T on E.CodigoEvento = "
           "T_T.CodigoEvento ORDER BY T_T.CodigoEmpresa, T_T.CodigoEvento"};

constexpr TnOrdemGrade kOrdensEventoKIVWeb[] = {
    {"Descrição", "DESCREVENTO"},
    {"Estrutura", "CODIGOESTRUT"},
    {"Procedimento", "CODIGOPROCED"},
};
}  // namespace

// The company is the portal table's (the pay items' table has none).
std::optional<std::string> TnRuvDCEventoKIVWeb::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  // Just an equality on the company is rewritten: with nome.nome as E it becomes T_T.CODIGOEMPRESA
  // = CAST(:E AS INTEGER). Another field or operator takes the base's condition on the alias.
  if (IguaisSemCaixa(nome.campo, "CodigoEmpresa") && nome.operador == "=")
    return "T_T.CODIGOEMPRESA = CAST(:" + nome.nome + " AS INTEGER)";
  return TnDMConsulta::CondicaoSelecao(nome, alias);
}

// The company field is described as every company field is.
void TnRuvDCEventoKIVWeb::DataModuleCreate() {
  TnDMConsulta::DataModuleCreate();
  // Without a dictionary entry the field keeps the definition it already has.
  if (const TnEntradaDef* entrada = TnDicionario::Instancia()->EncontrarEntrada("codigoempresa"))
    AplicarEntrada(GetDefinicao("CODIGOEMPRESA"), *entrada);
}

void TnRuvDCEventoKIVWeb::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  GetDefinicao("CODIGOESTAB").SetDisplayLabel("Filial");
  AdicionarOrdens(nClientDataSet(), kOrdensEventoKIVWeb);
}

}  // namespace corvane

namespace nRuvDCEventoKIVWeb_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCEventoKIVWeb>(corvane::kFatosEventoKIVWeb));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCEventoKIVWeb_U
