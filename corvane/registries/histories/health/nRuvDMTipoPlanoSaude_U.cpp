#include "nRuvDMTipoPlanoSaude_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosTipoPlanoSaude{
    .categoria = menu::kCalculo,
    .caption = "Tipos - Planos de Saúde",
    .ordem = 60,
    .tabela = "TIPOPLANOSAUDE",
    .sql = "SELECT T.CODIGOTIPOPLANOSAUDE, T.DESCRTIPOPLANOSAUDE, T.OBSTIPOPLANOSAUDE FROM TIPOPLANOSAUDE T "
           "ORDER BY T.CODIGOTIPOPLANOSAUDE"};
constexpr TnFatosClasse kFatosConsultaTipoPlanoSaude = ConsultaDe(kFatosTipoPlanoSaude,
                                                                  {.categoria = menu::kConsultaCalculo,
                                                                   .caption = "Tipos - Planos de Saúde",
                                                                   .ordem = 0,
                                                                   .direito = TnDireitoClasse::NaoControlado,
                                                                   .web = false,
                                                                   .criarMenu = false});
}  // namespace

// Codes start at 1 (the automatic code's floor); a code typed over it as 0
// or below is refused.
void TnRuvDMTipoPlanoSaude::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  if (InteiroOuZero(nClientDataSet().FieldByName("CODIGOTIPOPLANOSAUDE")) <= 0)
    throw std::runtime_error(kMsgCodigoTipoPlanoSaudeInvalido);
}

}  // namespace corvane

namespace nRuvDMTipoPlanoSaude_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMTipoPlanoSaude>(corvane::kFatosTipoPlanoSaude),
                                   fw::Classe<corvane::TnRuvDCTipoPlanoSaude>(corvane::kFatosConsultaTipoPlanoSaude));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTipoPlanoSaude_U
