/*
 * Registers the staging module of previous contracts with the framework. The facts record ties
 * menu entry, table, statement and index together, and the unit object joins them to the class.
 * When the class sets up its table, the base does its part first and the worker's fields follow.
 */
#include "nRuvDMFuncContrAntKiv_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// No row is read: the statement gives the staged fields the declarations of
// the previous contracts and of the worker's CPF.
constexpr const char* kSQLFuncContrAntKiv =
    "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.CPFFUNC, T.DATAINICIAL, T.DATAFINAL, T.CODIGOAGENTENOCIVO, "
    "T.NOMEEMP, T.ATIVIDADE, T.REGIMEATIV, T.MESESDESCONS FROM FUNCCONTRANT T JOIN FUNCCONTRATO C ON "
    "C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON "
    "P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE 1 = 0 ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, "
    "T.DATAINICIAL";
// The index repeats the class's ChavePrimaria and the selection check its PegarVerificaSelecao, so
// a change to one has to be made in the other too. CPFFUNC is the one column of the statement that
// FUNCCONTRANT does not supply.
constexpr TnFatosClasse kFatosFuncContrAntKiv{.categoria = menu::kCadastrosKiv,
                                              .caption = "Contratos Anteriores - Kiv",
                                              .ordem = 30,
                                              .tabela = "FUNCCONTRANT",
                                              .sql = kSQLFuncContrAntKiv,
                                              .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL",
                                              .verificaSelecao = "CodigoEmpresa"};
}  // namespace

void TnRuvDMFuncContrAntKiv::ConfigurarTabela() {
  TnRuvDMBaseCadastroKiv::ConfigurarTabela();
  ConfigurarCamposTrabalhador();
}

}  // namespace corvane

namespace nRuvDMFuncContrAntKiv_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncContrAntKiv>(corvane::kFatosFuncContrAntKiv));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncContrAntKiv_U
