/*
 * Registers the staging module for complementary worker data and sets up its table. Its statement
 * joins the contract and the person only to bring in the CPF column, and its false condition
 * leaves the dataset empty at opening. ConfigurarTabela lets the base class configure first and
 * then prepares the worker's fields; the class names TnRuvDMFuncCompl as the destination of the
 * posted rows.
 */
#include "nRuvDMFuncComplKiv_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// No row is read: the statement gives the staged fields the declarations of
// the complementary data and of the worker's CPF.
constexpr const char* kSQLFuncComplKiv =
    "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.CPFFUNC, T.CONJUGETRABALHA, T.SALARIOCONJUGE, T.CASAPROPRIA, "
    "T.VALORALUGUEL, T.DATAPRIMCNH, T.GRUPOSANGUINEO, T.FATORRHSANG, T.FONERESID, T.FONECELULAR, T.FONERECADO1, "
    "T.CONTATORECADO1, T.FONERECADO2, T.CONTATORECADO2, T.CONTROLEEXTERNO, T.NUMEROCONVENIO, T.FUMANTE, "
    "T.CONSOMEALCOOL FROM FUNCCOMPL T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
    "C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
    "WHERE 1 = 0 ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR";
// The index names the same two columns as the ORDER BY, while the selection asks for the company
// alone, matching PegarVerificaSelecao in the class.
constexpr TnFatosClasse kFatosFuncComplKiv{.categoria = menu::kCadastrosKiv,
                                           .caption = "Complementar Funcionários - Kiv",
                                           .ordem = 20,
                                           .tabela = "FUNCCOMPL",
                                           .sql = kSQLFuncComplKiv,
                                           .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR",
                                           .verificaSelecao = "CodigoEmpresa"};
}  // namespace

void TnRuvDMFuncComplKiv::ConfigurarTabela() {
  TnRuvDMBaseCadastroKiv::ConfigurarTabela();
  ConfigurarCamposTrabalhador();
}

}  // namespace corvane

namespace nRuvDMFuncComplKiv_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncComplKiv>(corvane::kFatosFuncComplKiv));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncComplKiv_U
