#include "nRuvDMADMISSAOINTEGRACAOVEX_U.h"

#include "platform/framework/modules/nActionSoPorNome_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosAdmissaoIntegracaoVex{
    .caption = kCaptionIntegracaoAdmissaoVex,
    .direito = TnDireitoClasse::NaoControlado,
    .web = false,
    .tabela = "ADMISSAOINTEGRACAOVEX",
    .sql = "Select t_t.CODIGOEMPRESA,t_t.CODIGOESTAB,t_t.CODIGOFUNCCONTR,t_t.CODIGOVEX,t_t.ATIVO,t_t.DATAENVIO,t_t.DATAADM,t_t.CPFFUNC from ADMISSAOINTEGRACAOVEX t_t ORDER BY t_t.CODIGOEMPRESA,t_t.CODIGOFUNCCONTR,t_t.CODIGOVEX",
    .criarMenu = false,
    .verificaSelecao = "CODIGOEMPRESA"};
constexpr TnFatosClasse kFatosConsultaAdmissaoIntegracaoVex =
    ConsultaDe(kFatosAdmissaoIntegracaoVex, {.caption = kCaptionIntegracaoAdmissaoVex,
                                            .direito = TnDireitoClasse::NaoControlado,
                                            .web = false,
                                            .criarMenu = false,
                                            .verificaSelecao = "CODIGOEMPRESA"});
}  // namespace

void TnRuvDMADMISSAOINTEGRACAOVEX::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                               const TnModulos& rodando) {
  AdicionarActionSoPorNome(lista, NomeDoTipo<TnRuvDMADMISSAOINTEGRACAOVEX>(), kFatosAdmissaoIntegracaoVex, executar, rodando);
}

void TnRuvDCADMISSAOINTEGRACAOVEX::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                               const TnModulos& rodando) {
  AdicionarActionSoPorNome(lista, NomeDoTipo<TnRuvDCADMISSAOINTEGRACAOVEX>(), kFatosConsultaAdmissaoIntegracaoVex, executar, rodando);
}

}  // namespace corvane

namespace nRuvDMADMISSAOINTEGRACAOVEX_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMADMISSAOINTEGRACAOVEX>(
                                       corvane::kFatosAdmissaoIntegracaoVex),
                                   fw::Classe<corvane::TnRuvDCADMISSAOINTEGRACAOVEX>(
                                       corvane::kFatosConsultaAdmissaoIntegracaoVex));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMADMISSAOINTEGRACAOVEX_U
