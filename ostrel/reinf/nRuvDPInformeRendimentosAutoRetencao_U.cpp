/*
 * Supplies what sets the self-withholding statement apart from its base class: its two IRRF grids,
 * the kind given to the generator factory and the refusal texts for earlier base years. Panel, run
 * and printing are inherited and ask for these answers through virtual calls.
 */
#include "nRuvDPInformeRendimentosAutoRetencao_U.h"

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace ostrel {

using namespace fw;

namespace {

// With modulo at 0 the entry is not tied to a single module; NaFolhaOuFiscal decides whether it
// appears.
constexpr TnFatosClasse kFatosInformeAutoRetencao{.categoria = menu::kDirf,
                                           .caption = "Informe Rendimentos",
                                           .ordem = 1,
                                           .direito = TnDireitoClasse::NaoControlado,
                                           .modulo = 0,
                                           .disponivel = menu::NaFolhaOuFiscal};

constexpr const char* kMsgAnoBaseAutoRetencaoHttp = "Atenção: Para o ano-base até 2024, utilize a rotina: Operações > Movimento fiscal > Publicidade e Propaganda.";
constexpr const char* kMsgAnoBaseAutoRetencaoDesktop =
    "Atenção: Para o ano-base até 2024, utilize a rotina: Relatório> Impostos > DIRF e Informe> Informe de rendimento > Publicidade e Propaganda.";

}  // namespace

// The base makes tabs for these two names only, so the generator receives null pointers for the
// other three datasets.
std::vector<std::string> TnRuvDPInformeRendimentosAutoRetencao::TargetDataSets() const {
  return {kCdsCabecalhoIRRF, kCdsValoresIRRF};
}

int TnRuvDPInformeRendimentosAutoRetencao::TipoInforme() const {
  return static_cast<int>(TnTipoInformeRendimentos::tirAutoRetencao);
}

// A text that is not empty is what makes the base refuse the year; the host only decides which
// menu route it names.
std::string TnRuvDPInformeRendimentosAutoRetencao::MsgAnoBaseAnterior(bool http) const {
  return http ? kMsgAnoBaseAutoRetencaoHttp : kMsgAnoBaseAutoRetencaoDesktop;
}

}  // namespace ostrel

namespace nRuvDPInformeRendimentosAutoRetencao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPInformeRendimentosAutoRetencao>(ostrel::kFatosInformeAutoRetencao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPInformeRendimentosAutoRetencao_U
