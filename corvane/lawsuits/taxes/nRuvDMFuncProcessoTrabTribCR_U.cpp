/*
 * Registers the revenue codes of a competence, with an editing class and a query twin, and adjusts
 * how VALORCR is filled. DataModuleCreate is the only method overridden, so the checks are the
 * inherited ones.
 */
#include "nRuvDMFuncProcessoTrabTribCR_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosTribCR{
    .categoria = menu::kCadastros,
    .caption = "Códigos de Receita por Recolhimento",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseTribProcTrab,
    .tabela = "FUNCPROCESSOTRABTRIBCR",
    .sql = "SELECT T.* FROM FUNCPROCESSOTRABTRIBCR T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, "
           "T.CPFTRAB, T.COMPETENCIA, T.CODIGORECEITA",
    .verificaSelecao = "CODIGOEMPRESA"};
// Selection uses the competence key, which is also the key that links this table to its competence
// row, so the codes of one competence are listed together.
constexpr TnFatosClasse kFatosConsultaTribCR = ConsultaDe(
    kFatosTribCR, {.categoria = menu::kConsultasProduto,
                   .caption = "Códigos de Receita por Recolhimento",
                   .direito = TnDireitoClasse::NaoControlado,
                   .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.COMPETENCIA, "
                          "T.CODIGORECEITA, T.VALORCR FROM FUNCPROCESSOTRABTRIBCR T ORDER BY T.CODIGOEMPRESA, "
                          "T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.COMPETENCIA, T.CODIGORECEITA",
                   .verificaSelecao = kChaveCompetenciaTrib});
}  // namespace

void TnRuvDMFuncProcessoTrabTribCR::DataModuleCreate() {
  TnDMTributoProcTrab::DataModuleCreate();
  // The two settings belong together: the first forces the proposed value into VALORCR, the second
  // still lets the web client change it. Without the second, the forced value would leave the web
  // user no say. They follow the inherited creation so that they act on the field definition it
  // leaves behind.
  GetDefinicao("VALORCR").SetForcarValor(true);
  GetDefinicao("VALORCR").SetPermiteAlterarValorCloud(true);
}

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabTribCR_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncProcessoTrabTribCR>(corvane::kFatosTribCR),
                                   fw::Classe<corvane::TnRuvDCFuncProcessoTrabTribCR>(corvane::kFatosConsultaTribCR));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncProcessoTrabTribCR_U
