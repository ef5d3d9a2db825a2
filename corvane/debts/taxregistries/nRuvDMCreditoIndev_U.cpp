#include "nRuvDMCreditoIndev_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// Each is opened by name (the debt screens, the web client): no menu item.
constexpr TnFatosClasse CreditoIndev(std::string_view caption, std::string_view tabela, std::string_view sql) {
  return {.categoria = menu::kConsultaCadastros,
          .caption = caption,
          .ordem = 1,
          .tabela = tabela,
          .sql = sql,
          .criarMenu = false};
}
constexpr TnFatosClasse ConsultaCreditoIndev(const TnFatosClasse& cadastro) {
  return ConsultaDe(cadastro, {.categoria = cadastro.categoria,
                               .caption = cadastro.caption,
                               .ordem = cadastro.ordem,
                               .direito = TnDireitoClasse::NaoControlado,
                               .criarMenu = false});
}

constexpr TnFatosClasse kFatosSindical =
    CreditoIndev("CreditoIndevSindical", "CREDITOINDEVSINDICAL",
                 "SELECT C.* FROM CREDITOINDEVSINDICAL C ORDER BY C.CODIGOEMPRESA, C.CHAVECREDINDEVSIND");
constexpr TnFatosClasse kFatosGPS = CreditoIndev("CreditoIndevGPS", "CREDITOINDEVGPS",
                                                 "SELECT C.* FROM CREDITOINDEVGPS C ORDER BY C.CHAVECREDINDEVGPS");
constexpr TnFatosClasse kFatosFederal =
    CreditoIndev("CreditoIndevFederal", "CREDITOINDEVFEDERAL",
                 "SELECT C.* FROM CREDITOINDEVFEDERAL C ORDER BY C.CODIGOEMPRESA, C.CHAVECREDINDEVFED");
constexpr TnFatosClasse kFatosConsultaSindical = ConsultaCreditoIndev(kFatosSindical);
constexpr TnFatosClasse kFatosConsultaGPS = ConsultaCreditoIndev(kFatosGPS);
constexpr TnFatosClasse kFatosConsultaFederal = ConsultaCreditoIndev(kFatosFederal);
}  // namespace

}  // namespace corvane

namespace nRuvDMCreditoIndev_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMCreditoIndevSindical>(kFatosSindical),
                                   fw::Classe<TnRuvDCCreditoIndevSindical>(kFatosConsultaSindical),
                                   fw::Classe<TnRuvDMCreditoIndevGPS>(kFatosGPS),
                                   fw::Classe<TnRuvDCCreditoIndevGPS>(kFatosConsultaGPS),
                                   fw::Classe<TnRuvDMCreditoIndevFederal>(kFatosFederal),
                                   fw::Classe<TnRuvDCCreditoIndevFederal>(kFatosConsultaFederal));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCreditoIndev_U
