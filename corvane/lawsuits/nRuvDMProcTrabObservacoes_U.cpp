/*
 * Describes the PROCTRABOBSERVACOES form and its consult to the framework and registers both
 * classes. It adds no checks of its own: the classes inherit all their behaviour, and what differs
 * lies in the facts below.
 */
#include "nRuvDMProcTrabObservacoes_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosObservacoes{
    .categoria = menu::kCadastros,
    .caption = "Observações",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseCabecalhoProcTrab,
    .tabela = "PROCTRABOBSERVACOES",
    .sql = "SELECT T.* FROM PROCTRABOBSERVACOES T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.SEQOBSERVACAO",
    .verificaSelecao = kChaveContratoProcTrab};
// The list cuts each note to its first 100 characters, so a note of 250 shows 100 of them. The
// alias keeps the column name OBSERVACAO, under which the field is found.
constexpr TnFatosClasse kFatosConsultaObservacoes =
    ConsultaDe(kFatosObservacoes, {.categoria = menu::kConsultaProcessoTrabalhista,
                                .caption = "Observações",
                                .direito = TnDireitoClasse::NaoControlado,
                                .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.SEQOBSERVACAO, SUBSTRING(T.OBSERVACAO FROM 1 FOR 100) AS OBSERVACAO FROM PROCTRABOBSERVACOES T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.SEQOBSERVACAO",
                                .verificaSelecao = "CODIGOEMPRESA"});
}  // namespace
}  // namespace corvane

namespace nRuvDMProcTrabObservacoes_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMProcTrabObservacoes>(corvane::kFatosObservacoes),
                                   fw::Classe<corvane::TnRuvDCProcTrabObservacoes>(corvane::kFatosConsultaObservacoes));
}  // namespace
// Supplies the Inicializar and Finalizar routines that the header declares, bound to this unit.
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProcTrabObservacoes_U
