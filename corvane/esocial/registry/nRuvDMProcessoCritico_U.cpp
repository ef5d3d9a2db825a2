#include "nRuvDMProcessoCritico_U.h"

#include <algorithm>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosProcessoCritico{.categoria = menu::kESocialConfiguracoes,
                                              .caption = "Processos Críticos",
                                              .ordem = 25,
                                              .tabela = "PROCESSOCRITICO",
                                              .sql = "SELECT T.* FROM PROCESSOCRITICO T ORDER BY T.CODIGOPROCESSO"};
constexpr TnFatosClasse kFatosConsultaProcessoCritico =
    ConsultaDe(kFatosProcessoCritico, {.categoria = menu::kConsultaESocialConfiguracoes,
                                       .caption = "Processos Críticos",
                                       .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// Without a signed-in user (the command line), user 0.
void TnRuvDMProcessoCritico::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  nClientDataSet().FieldByName("CODIGOUSUARIO").DefinirValor(std::max(PegarCodigoUsuario(), 0));
}

}  // namespace corvane

namespace nRuvDMProcessoCritico_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMProcessoCritico>(kFatosProcessoCritico),
                                   fw::Classe<TnRuvDCProcessoCritico>(kFatosConsultaProcessoCritico));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProcessoCritico_U
