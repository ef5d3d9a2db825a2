#include "nRuvDMTerceiro_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

// The tax option is opened by class name only, without a menu item.
constexpr TnFatosClasse kFatosTerceiro{.categoria = menu::kCadastroTerceiros,
                                       .caption = "Terceiros",
                                       .ordem = 10,
                                       .tabela = "TERCEIRO",
                                       .sql = "SELECT T.* FROM TERCEIRO T ORDER BY T.CODIGOTERC"};
constexpr TnFatosClasse kFatosTerceiroTribProdRural{
    .caption = "Opção Tributação Produtor Rural",
    .tabela = "TERCEIROTRIBPRODRURAL",
    .sql = "SELECT T.* FROM TERCEIROTRIBPRODRURAL T ORDER BY T.CODIGOTERC, T.DATAINICIALCOMPET"};

}  // namespace

void TnRuvDMTerceiro::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  TnField& codigo = nClientDataSet().FieldByName("CODIGOTERC");
  if (numeracaoAutomatica_ && codigo.EhNulo())
    codigo.DefinirValor(static_cast<int>(PegarProximoCodigoSomente(Contexto().Conexao(), "TERCEIRO", "CODIGOTERC")));
}

}  // namespace corvane

namespace nRuvDMTerceiro_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMTerceiro>(corvane::kFatosTerceiro),
                                   fw::Classe<corvane::TnRuvDMTerceiroTribProdRural>(
                                       corvane::kFatosTerceiroTribProdRural));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTerceiro_U
