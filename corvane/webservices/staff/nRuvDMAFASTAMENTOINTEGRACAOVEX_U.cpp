#include "nRuvDMAFASTAMENTOINTEGRACAOVEX_U.h"

#include "platform/framework/modules/nActionSoPorNome_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosAfastamentoIntegracaoVex{
    .caption = kCaptionIntegracaoAfastamentoVex,
    .direito = TnDireitoClasse::NaoControlado,
    .web = false,
    .tabela = "AFASTAMENTOINTEGRACAOVEX",
    .sql = "Select t_t.CODIGOEMPRESA,t_t.CODIGOESTAB,t_t.CODIGOFUNCCONTR,t_t.DATAAFAST,t_t.SEQ,t_t.CODIGOVEX,t_t.ATIVO,t_t.DATAENVIO,t_t.DATAADM,t_t.CPFFUNC from AFASTAMENTOINTEGRACAOVEX t_t ORDER BY t_t.CODIGOEMPRESA,t_t.CODIGOFUNCCONTR,t_t.DATAAFAST,t_t.SEQ,t_t.CODIGOVEX",
    .criarMenu = false,
    .verificaSelecao = "CODIGOEMPRESA"};
constexpr TnFatosClasse kFatosConsultaAfastamentoIntegracaoVex =
    ConsultaDe(kFatosAfastamentoIntegracaoVex, {.caption = kCaptionIntegracaoAfastamentoVex,
                                            .direito = TnDireitoClasse::NaoControlado,
                                            .web = false,
                                            .criarMenu = false,
                                            .verificaSelecao = "CODIGOEMPRESA"});
}  // namespace

void TnRuvDMAFASTAMENTOINTEGRACAOVEX::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                               const TnModulos& rodando) {
  AdicionarActionSoPorNome(lista, NomeDoTipo<TnRuvDMAFASTAMENTOINTEGRACAOVEX>(), kFatosAfastamentoIntegracaoVex, executar, rodando);
}

void TnRuvDCAFASTAMENTOINTEGRACAOVEX::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                               const TnModulos& rodando) {
  AdicionarActionSoPorNome(lista, NomeDoTipo<TnRuvDCAFASTAMENTOINTEGRACAOVEX>(), kFatosConsultaAfastamentoIntegracaoVex, executar, rodando);
}

}  // namespace corvane

namespace nRuvDMAFASTAMENTOINTEGRACAOVEX_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMAFASTAMENTOINTEGRACAOVEX>(
                                       corvane::kFatosAfastamentoIntegracaoVex),
                                   fw::Classe<corvane::TnRuvDCAFASTAMENTOINTEGRACAOVEX>(
                                       corvane::kFatosConsultaAfastamentoIntegracaoVex));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAFASTAMENTOINTEGRACAOVEX_U
