/*
 * Registers the managerial statement layouts and their query class, and gives other code one place
 * to ask for a statement's classification mask, with the default already applied.
 */
#include "nRuvDMLayoutCustoIndFolha_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// Shares its menu category with the contract-type groups, where its order of 10 compares with
// their 20.
constexpr TnFatosClasse kFatosLayoutCustoIndFolha{
    .categoria = menu::kDemonstrativosGerenciais,
    .caption = "Demonstrativos Gerenciais",
    .ordem = 10,
    .tabela = "LAYOUTCUSTOINDFOLHA",
    .sql = "SELECT T.MASCARACLASSIFNIVEL, T.DESCRICAO, T.CODIGOLAYOUTCUSTOINDFOLHA FROM LAYOUTCUSTOINDFOLHA T "
           "ORDER BY T.CODIGOLAYOUTCUSTOINDFOLHA"};
constexpr TnFatosClasse kFatosConsultaLayoutCustoIndFolha = ConsultaDe(kFatosLayoutCustoIndFolha);
}  // namespace

std::string MascaraDoDemonstrativo(TnDMConexao& conexao, const TnValor& codigo) {
  // The code is bound as :C and not joined into the condition text.
  const TnValor mascara = PegarValorCampo(conexao, "LAYOUTCUSTOINDFOLHA", "MASCARACLASSIFNIVEL",
                                          "CODIGOLAYOUTCUSTOINDFOLHA = :C", {{"C", codigo}});
  // Null and empty text both count as having no mask, so callers never get an empty one: a stored
  // "99.99" comes back as it is, while a null gives "99.999.999.999.999".
  return mascara.EhNulo() || mascara.ComoString().empty() ? kMascaraClassifPadrao : mascara.ComoString();
}

}  // namespace corvane

namespace nRuvDMLayoutCustoIndFolha_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMLayoutCustoIndFolha>(kFatosLayoutCustoIndFolha),
                                   fw::Classe<TnRuvDCLayoutCustoIndFolha>(kFatosConsultaLayoutCustoIndFolha));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMLayoutCustoIndFolha_U
