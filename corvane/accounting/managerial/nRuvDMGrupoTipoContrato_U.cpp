/*
 * Registers the contract-type groups, their member contract types and a query class for each with
 * the module framework. Each class is paired with a constant block of facts holding its SQL and
 * caption, and the query blocks are derived from the registry blocks through ConsultaDe. The group
 * module hangs the member list under itself as a detail when it is created. Both tables are read
 * without a company column, so the groups are shared between companies.
 */
#include "nRuvDMGrupoTipoContrato_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosGrupoTipoContrato{
    .categoria = menu::kDemonstrativosGerenciais,
    .caption = "Grupos de Categoria por Tipos de Contratos",
    .ordem = 20,
    .tabela = "GRUPOTIPOCONTRATO",
    .sql = "SELECT T.CODIGOGRUPOTIPOCONTR, T.DESCRICAO FROM GRUPOTIPOCONTRATO T ORDER BY T.CODIGOGRUPOTIPOCONTR"};
// The detail has no right of its own: it borrows the group's, named by class name as text, so the
// compiler does not notice if that class is renamed. It also gets no menu entry.
constexpr TnFatosClasse kFatosGrupoTipoContratoDet{
    .categoria = menu::kDetalhesDemonstrativosGerenciais,
    .caption = "Grupos Tipo Contrato",
    .ordem = 20,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMGrupoTipoContrato",
    .tabela = "GRUPOTIPOCONTRATODET",
    .sql = "SELECT T.CODIGOGRUPOTIPOCONTR, T.CODIGOTIPOCONTR FROM GRUPOTIPOCONTRATODET T "
           "ORDER BY T.CODIGOGRUPOTIPOCONTR, T.CODIGOTIPOCONTR",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaGrupoTipoContrato = ConsultaDe(kFatosGrupoTipoContrato);
constexpr TnFatosClasse kFatosConsultaGrupoTipoContratoDet = ConsultaDe(kFatosGrupoTipoContratoDet);
}  // namespace

void TnRuvDMGrupoTipoContrato::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // Master and detail are joined on the same column name, so a group with code 3 shows the member
  // rows whose CODIGOGRUPOTIPOCONTR is 3.
  AddInfoDetalhe({"TnRuvDMGrupoTipoContratoDet", "CODIGOGRUPOTIPOCONTR", "CODIGOGRUPOTIPOCONTR", "",
                  "Grupos Tipo Contrato Detalhe"});
}

}  // namespace corvane

namespace nRuvDMGrupoTipoContrato_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMGrupoTipoContrato>(kFatosGrupoTipoContrato),
                                   fw::Classe<TnRuvDCGrupoTipoContrato>(kFatosConsultaGrupoTipoContrato),
                                   fw::Classe<TnRuvDMGrupoTipoContratoDet>(kFatosGrupoTipoContratoDet),
                                   fw::Classe<TnRuvDCGrupoTipoContratoDet>(kFatosConsultaGrupoTipoContratoDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMGrupoTipoContrato_U
