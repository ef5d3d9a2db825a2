/*
 * Registers the editing module of a lawsuit's dependants and its lookup, and adds one check to the
 * save. The facts give the framework the table, the SQL and the borrowed right; ValidarDado runs
 * the inherited checks first and then refuses a dependant with the worker's own CPF, by an error
 * tied to the field CPFDEPEND.
 */
#include "nRuvDMProcTrabDependentes_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/interface/nMensagem_U.h"
namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosDependentes{
    .categoria = menu::kCadastros,
    .caption = "Dependentes ",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseCabecalhoProcTrab,
    .tabela = "PROCTRABDEPENDENTES",
    .sql = "SELECT T.* FROM PROCTRABDEPENDENTES T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.CODIGODEPEND",
    .verificaSelecao = kChaveLitigioProcTrab};
// Built from the editing facts with its own list of columns; here the selection is by company
// alone, not by the lawsuit's key.
constexpr TnFatosClasse kFatosConsultaDependentes =
    ConsultaDe(kFatosDependentes, {.categoria = menu::kConsultaProcessoTrabalhista,
                                .caption = "Dependentes ",
                                .direito = TnDireitoClasse::NaoControlado,
                                .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.CODIGODEPEND, T.NOMEDEPEND, T.CPFDEPEND, T.PARENTESCO, T.DESCDEPEND FROM PROCTRABDEPENDENTES T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.CODIGODEPEND",
                                .verificaSelecao = "CODIGOEMPRESA"});
}  // namespace

void TnRuvDMProcTrabDependentes::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnField& dependente = nClientDataSet().FieldByName("CPFDEPEND");
  const TnField& trabalhador = nClientDataSet().FieldByName("CPFTRAB");
  // Both must be filled, so two empty CPFs do not count as equal. The comparison is of texts:
  // 123.456.789-09 and 12345678909 count as different.
  if (!dependente.EhNulo() && !trabalhador.EhNulo() && dependente.ComoString() == trabalhador.ComoString())
    throw EnField("CPFDEPEND", kMsgCPFDependenteIgualTrabalhador);
}
}  // namespace corvane

namespace nRuvDMProcTrabDependentes_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMProcTrabDependentes>(corvane::kFatosDependentes),
                                   fw::Classe<corvane::TnRuvDCProcTrabDependentes>(corvane::kFatosConsultaDependentes));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProcTrabDependentes_U
