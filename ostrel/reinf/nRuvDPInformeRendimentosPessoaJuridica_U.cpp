/*
 * Specialises the shared income-statement base for legal entities: the overrides supply the data
 * sets, the numeric statement type and the notice for earlier base years. The second namespace
 * then ties the menu facts to the class and registers the pair with the framework as one module
 * unit.
 */
#include "nRuvDPInformeRendimentosPessoaJuridica_U.h"

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace ostrel {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosInformePessoaJuridica{.categoria = menu::kDirf,
                                           .caption = "Informe Rendimentos",
                                           .ordem = 1,
                                           .direito = TnDireitoClasse::NaoControlado,
                                           .modulo = 0,
                                           .disponivel = menu::NaFolhaOuFiscal};

constexpr const char* kMsgAnoBasePessoaJuridicaHttp = "Atenção: Para o ano-base até 2024, utilize a rotina: Operações > Movimento fiscal > Pessoa Jurídica.";
constexpr const char* kMsgAnoBasePessoaJuridicaDesktop =
    "Atenção: Para o ano-base até 2024, utilize a rotina: Relatório> Impostos > DIRF e Informe> Informe de rendimento > Pessoa Juridica.";

}  // namespace

std::vector<std::string> TnRuvDPInformeRendimentosPessoaJuridica::TargetDataSets() const {
  return {kCdsCabecalhoMestre, kCdsCabecalhoIRRF, kCdsValoresIRRF, kCdsCabecalhoPISCOFINSCSLL, kCdsValoresPISCOFINSCSLL};
}

int TnRuvDPInformeRendimentosPessoaJuridica::TipoInforme() const {
  return static_cast<int>(TnTipoInformeRendimentos::tirPessoaJuridica);
}

// The two texts send the user to different menu routes, so the flag must match the front end in
// use; both give 2024 as the last year handled there.
std::string TnRuvDPInformeRendimentosPessoaJuridica::MsgAnoBaseAnterior(bool http) const {
  return http ? kMsgAnoBasePessoaJuridicaHttp : kMsgAnoBasePessoaJuridicaDesktop;
}

}  // namespace ostrel

namespace nRuvDPInformeRendimentosPessoaJuridica_U {
namespace {
// The facts sit in an unnamed namespace inside ostrel, so the qualified name resolves only within
// this source file. Being constexpr, they are ready before this object is constructed at start-up.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPInformeRendimentosPessoaJuridica>(ostrel::kFatosInformePessoaJuridica));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPInformeRendimentosPessoaJuridica_U
