/*
 * Describes the PROCTRABUNICCONTR form and its consult to the framework and registers both
 * classes. The classes are empty, so a change in what is read or shown is made in the facts below.
 */
#include "nRuvDMProcTrabUnicContr_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosUnicContr{
    .categoria = menu::kCadastros,
    .caption = "Unificação de Vínculo",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseCabecalhoProcTrab,
    .tabela = "PROCTRABUNICCONTR",
    .sql = "SELECT T.* FROM PROCTRABUNICCONTR T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.SEQUNICCONTR",
    .verificaSelecao = kChaveContratoProcTrab};
// The columns are named one by one, while the form reads T.*: a column added to the table reaches
// the form's query by itself, but the list only when it is added here.
constexpr TnFatosClasse kFatosConsultaUnicContr =
    ConsultaDe(kFatosUnicContr, {.categoria = menu::kConsultaProcessoTrabalhista,
                                .caption = "Unificação de Vínculo",
                                .direito = TnDireitoClasse::NaoControlado,
                                .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.SEQUNICCONTR, T.MATUNIC, T.CODCATEGUNIC, T.DTINICIOTSVE FROM PROCTRABUNICCONTR T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.SEQUNICCONTR",
                                .verificaSelecao = "CODIGOEMPRESA"});
}  // namespace
}  // namespace corvane

namespace nRuvDMProcTrabUnicContr_U {
namespace {
// Pairs each class with its own facts; swapping them would give the form the consult's query.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMProcTrabUnicContr>(corvane::kFatosUnicContr),
                                   fw::Classe<corvane::TnRuvDCProcTrabUnicContr>(corvane::kFatosConsultaUnicContr));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProcTrabUnicContr_U
