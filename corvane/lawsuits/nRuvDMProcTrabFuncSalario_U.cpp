/*
 * Registers the editing module of a contract's salary history and its lookup. The configuration
 * gives UNDSALFIXO its choices from the dictionary after the inherited setup, and the save trims
 * the description after the inherited checks. The lookup adds no code of its own and differs by
 * its facts.
 */
#include "nRuvDMProcTrabFuncSalario_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosFuncSalario{
    .categoria = menu::kCadastros,
    .caption = "Histórico Salarial",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseCabecalhoProcTrab,
    .tabela = "PROCTRABFUNCSALARIO",
    .sql = "SELECT T.* FROM PROCTRABFUNCSALARIO T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.DTREMUN",
    .verificaSelecao = kChaveContratoProcTrab};
// Replaces the category, the right and the SQL of the editing facts, and names its columns one by
// one; both select by the contract's key.
constexpr TnFatosClasse kFatosConsultaFuncSalario =
    ConsultaDe(kFatosFuncSalario, {.categoria = menu::kConsultasProduto,
                                .caption = "Histórico Salarial",
                                .direito = TnDireitoClasse::NaoControlado,
                                .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.DTREMUN, T.UNDSALFIXO, T.VRSALFIX, T.DSCSALVAR FROM PROCTRABFUNCSALARIO T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.DTREMUN",
                                .verificaSelecao = kChaveContratoProcTrab});
}  // namespace

void TnRuvDMProcTrabFuncSalario::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  UsarListaDicionarioProcTrab(*this, "UNDSALFIXO", "TIPOSALARIO");
}

void TnRuvDMProcTrabFuncSalario::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  TnField& descricao = nClientDataSet().FieldByName("DSCSALVAR");
  // A null description stays null; only a filled one is rewritten, so "  por hora " is saved as
  // "por hora".
  if (!descricao.EhNulo()) descricao.DefinirValor(TnValor(std::string(ApararEspacos(descricao.ComoString()))));
}
}  // namespace corvane

namespace nRuvDMProcTrabFuncSalario_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMProcTrabFuncSalario>(corvane::kFatosFuncSalario),
                                   fw::Classe<corvane::TnRuvDCProcTrabFuncSalario>(corvane::kFatosConsultaFuncSalario));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProcTrabFuncSalario_U
