#include "nRuvDMCFGPrevPrivada_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// Company, plan, sponsor, paying body, plan code, margin, then the codes by
// kind (regular, optional, special, extra), each normal, difference, 13th
// salary and 13th salary difference.
#define COLUNAS_CFGPREVPRIVADA                                                                                \
  "T.CODIGOEMPRESA, T.CODIGOPREVPRIVADA, T.CODIGOPATROCINADORA, T.CODIGOORGAOPAG, T.CODIGOPLANO, "           \
  "T.PERCPATROCINA, T.CODIGOCONTRREG, T.CODIGOCONTRREGDIF, T.CODIGOCONTRREG13, T.CODIGOCONTRREG13DIF, "      \
  "T.CODIGOCONTRFAC, T.CODIGOCONTRFACDIF, T.CODIGOCONTRFAC13, T.CODIGOCONTRFAC13DIF, T.CODIGOCONTRESP, "     \
  "T.CODIGOCONTRESPDIF, T.CODIGOCONTRESP13, T.CODIGOCONTRESP13DIF, T.CODIGOCONTREXT, T.CODIGOCONTREXTDIF, " \
  "T.CODIGOCONTREXT13, T.CODIGOCONTREXT13DIF"
constexpr TnFatosClasse kFatosCFGPrevPrivada{
    .categoria = menu::kPlanoPrevidencia,
    .caption = "Configuração de Planos de Previdência",
    .ordem = 20,
    .tabela = "CFGPREVPRIVADA",
    .sql = "SELECT " COLUNAS_CFGPREVPRIVADA " FROM CFGPREVPRIVADA T ORDER BY T.CODIGOEMPRESA, T.CODIGOPREVPRIVADA"};
// The lookup of a contract's plan shows the plan's entity by its name.
constexpr TnFatosClasse kFatosConsultaCFGPrevPrivada =
    ConsultaDe(kFatosCFGPrevPrivada,
               {.categoria = menu::kConsultas,
                .caption = "Configuração de Planos de Previdência",
                .ordem = 10,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT " COLUNAS_CFGPREVPRIVADA ", P.NOMEENTIDADE FROM CFGPREVPRIVADA T "
                       "LEFT JOIN PREVPRIVADA P ON P.CODIGOPREVPRIVADA = T.CODIGOPREVPRIVADA "
                       "ORDER BY T.CODIGOEMPRESA, T.CODIGOPREVPRIVADA",
                .criarMenu = false});
#undef COLUNAS_CFGPREVPRIVADA
}  // namespace

void MenuSoComPrevidenciaOcultos(TnAction* acao) {
  if (acao && !ModosHostAtual().opcoes.habilitaPrevidenciaComplementarOcultos) acao->SetCriarMenu(false);
}

void TnRuvDMCFGPrevPrivada::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                             const TnModulos& rodando) {
  MenuSoComPrevidenciaOcultos(AdicionarActionDe<TnRuvDMCFGPrevPrivada>(lista, kFatosCFGPrevPrivada, executar, rodando));
}

// ---------------------------------------------------------------- saving

// The switches read the committed rows: the refresh waits for the commit of
// the save (and never follows one rolled back).
void TnRuvDMCFGPrevPrivada::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMDaEmpresa::nDataSetProviderAfterUpdateRecord(delta, kind);
  TnContextoHost& contexto = Contexto();
  contexto.Conexao().AoConfirmar([&contexto] {
    if (ITnJanelaPrincipal* janela = JanelaPrincipal(contexto)) janela->AtualizarMenus();
  });
}

}  // namespace corvane

namespace nRuvDMCFGPrevPrivada_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMCFGPrevPrivada>(corvane::kFatosCFGPrevPrivada),
    fw::Classe<corvane::TnRuvDCCFGPREVPRIVADA>(corvane::kFatosConsultaCFGPrevPrivada));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCFGPrevPrivada_U
