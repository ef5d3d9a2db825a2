/*
 * Describes the three outside-system configurations to the framework and adjusts a few of their
 * fields. The constant facts give each class its menu entry, table and query, and the unit object
 * at the end ties them to the classes. The overrides call the base first and then show a column
 * again, both before the dataset opens and after configuration, so the column stays visible
 * whichever step ran last.
 */
#include "nRuvDMRelacSistemasExternos_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// One constant for all four facts, so the registries and the lookup ask for the same selection.
constexpr const char* kSelecaoRelac = "CodigoEmpresa";
constexpr TnFatosClasse kFatosRelacRuvMarlo{
    .categoria = menu::kRelacionamentosPonto,
    .caption = "Configuração Marlo",
    .ordem = 40,
    .tabela = "RELACRUVMARLO",
    .sql = "SELECT T.* FROM RELACRUVMARLO T ORDER BY T.ID, T.CODIGOEMPRESA, T.CONTACTB",
    .verificaSelecao = kSelecaoRelac};
// The caption says Tesk while the table and the classes say Borrin; both mean this configuration.
constexpr TnFatosClasse kFatosRelacRuvBorrin{
    .categoria = menu::kRelacionamentosPonto,
    .caption = "Configuração Tesk",
    .ordem = 50,
    .tabela = "RELACRUVBORRIN",
    .sql = "SELECT T.* FROM RELACRUVBORRIN T ORDER BY T.CODIGOEMPRESA, T.CONTACTB",
    .verificaSelecao = kSelecaoRelac};
constexpr TnFatosClasse kFatosConsultaRelacRuvBorrin =
    ConsultaDe(kFatosRelacRuvBorrin, {.categoria = menu::kConsultaRelacionamentosPonto,
                                      .caption = "Configuração Tesk",
                                      .ordem = 10,
                                      .direito = TnDireitoClasse::NaoControlado,
                                      .verificaSelecao = kSelecaoRelac});
// Order 45 falls between Marlo (40) and Tesk (50), although this entry is declared last.
constexpr TnFatosClasse kFatosRelacRuvPlanoContas{
    .categoria = menu::kRelacionamentosPonto,
    .caption = "Configuração Sorvik",
    .ordem = 45,
    .tabela = "RELACRUVPLANOCONTAS",
    .sql = "SELECT T.* FROM RELACRUVPLANOCONTAS T ORDER BY T.CODIGOEMPRESA, T.CONTACTB",
    .verificaSelecao = kSelecaoRelac};
}  // namespace

// ---------------------------------------------------------------- Tesk

void TnRuvDMRelacRuvBorrin::nClientDataSetBeforeOpen() {
  // The base goes first, so that its own visibility choices cannot undo the line below.
  TnDMDaEmpresa::nClientDataSetBeforeOpen();
  EdVisibleField("ITEM", true);
}

void TnRuvDMRelacRuvBorrin::DepoisConfigurar() {
  TnDMDaEmpresa::DepoisConfigurar();
  EdVisibleField("ITEM", true);
}

// ---------------------------------------------------------------- Sorvik

void TnRuvDMRELACRUVPLANOCONTAS::DataModuleCreate() {
  TnDMDaEmpresa::DataModuleCreate();
  // Set after the base has created the module, so this list is the last one written for CONTACTB.
  GetDefinicao("CONTACTB").SetDicListaProperty({"LinkLookupCadastro"});
}

void TnRuvDMRELACRUVPLANOCONTAS::nClientDataSetBeforeOpen() {
  TnDMDaEmpresa::nClientDataSetBeforeOpen();
  EdVisibleField("CONTADESTINO", true);
}

// Shows the column a second time, since configuration runs apart from the opening and may change
// visibility too.
void TnRuvDMRELACRUVPLANOCONTAS::DepoisConfigurar() {
  TnDMDaEmpresa::DepoisConfigurar();
  EdVisibleField("CONTADESTINO", true);
}

}  // namespace corvane

namespace nRuvDMRelacSistemasExternos_U {
namespace {
using namespace corvane;
// Only Tesk has a lookup class beside its registry.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMRelacRuvMarlo>(kFatosRelacRuvMarlo),
                                   fw::Classe<TnRuvDMRelacRuvBorrin>(kFatosRelacRuvBorrin),
                                   fw::Classe<TnRuvDCRelacRuvBorrin>(kFatosConsultaRelacRuvBorrin),
                                   fw::Classe<TnRuvDMRELACRUVPLANOCONTAS>(kFatosRelacRuvPlanoContas));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRelacSistemasExternos_U
