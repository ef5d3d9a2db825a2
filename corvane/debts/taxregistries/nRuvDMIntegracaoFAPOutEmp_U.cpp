#include "nRuvDMIntegracaoFAPOutEmp_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosIntegracaoFAPOutEmp{
    .categoria = menu::kConfiguracoesGerais,
    .caption = "Integração Outra Empresa",
    .ordem = 81,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMIntegracaoFAP",
    .tabela = "INTEGRACAOFAPOUTEMP",
    .sql = "SELECT V.* FROM INTEGRACAOFAPOUTEMP V ORDER BY V.CODIGOEMPRESA, V.COMPET, V.CODIGOOUTEMP"};
constexpr TnFatosClasse kFatosConsultaIntegracaoFAPOutEmp =
    ConsultaDe(kFatosIntegracaoFAPOutEmp,
               {.categoria = menu::kConsultaConfiguracoesGerais,
                .caption = "Integração FAP Outra Empresa",
                .ordem = 81,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT V.CODIGOEMPRESA, V.COMPET, V.CODIGOOUTEMP, V.PERCENTUALFAP, V.CODIGOPROCESSOJUDADMFAP, "
                       "V.CODIGOPROCESSOJUDADMRAT FROM INTEGRACAOFAPOUTEMP V "
                       "ORDER BY V.CODIGOEMPRESA, V.COMPET, V.CODIGOOUTEMP",
                .criarMenu = false});
}  // namespace

// The company's other companies (outside this system).
void TnRuvDMIntegracaoFAPOutEmp::ConfigurarTabela() {
  TnRuvDMIntegracaoFAPValores::ConfigurarTabela();
  TnFieldDefinicao& outra = GetDefinicao("CODIGOOUTEMP");
  outra.SetLinkLookupCadastro("nRuvDMOutraEmpEmp");
  outra.SetLinkKeyFields("CODIGOEMPRESA;CODIGOOUTEMP");
  outra.SetLinkLookupResultField("NOMEOUTEMP");
}

}  // namespace corvane

namespace nRuvDMIntegracaoFAPOutEmp_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMIntegracaoFAPOutEmp>(corvane::kFatosIntegracaoFAPOutEmp),
    fw::Classe<corvane::TnRuvDCIntegracaoFAPOutEmp>(corvane::kFatosConsultaIntegracaoFAPOutEmp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMIntegracaoFAPOutEmp_U
