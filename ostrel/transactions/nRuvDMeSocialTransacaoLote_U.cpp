#include "nRuvDMeSocialTransacaoLote_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace ostrel {

using A = TnAcaoTransacao;

namespace {

const std::vector<const char*> kColunasLote = {"DATAENVIO",       "OPERACAO",
                                               "EVENTO",          "PROTOCOLO",
                                               "TIPOENVIO",       "IDEVENTO",
                                               "ORIGEMTRANSACAO", "DATAHORALCTO",
                                               "CODIGOUSUARIO",   "CODIGORESPOSTAESOCIAL",
                                               "STATUS",          "VERSAOLEIAUTEESOCIAL",
                                               "ORIGEMDADO",      "DATARETORNO"};
const std::vector<const char*> kColunasFalhaComunicacao = {"DATAENVIO",       "OPERACAO",
                                                           "EVENTO",          "PROTOCOLO",
                                                           "TIPOENVIO",       "IDEVENTO",
                                                           "ORIGEMTRANSACAO", "DATAHORALCTO",
                                                           "CODIGOUSUARIO",   "CODIGORESPOSTAESOCIAL",
                                                           "STATUS",          "VERSAOLEIAUTEESOCIAL",
                                                           "DATARETORNO"};

// The processed lots and the communication failures: the return first.
const std::vector<TnBotaoLista> kBarraRetornoPrimeiro = {{A::ExtrairXMLRetorno, "Ctrl+E"},
                                                         {A::ExtrairXMLEnvio, "Ctrl+S"}};

}  // namespace

const TnPerfilLista& PerfilLoteGerado() {
  static const TnPerfilLista p{.condicao = "(Operacao = 6) and status in (4, 7)",
                               .colunas = kColunasLote,
                               .barra = {{A::ExtrairXMLEnvio, "Ctrl+S"}, {A::ExtrairXMLRetorno, "Ctrl+R"}},
                               .formulario = {{A::ExtrairXMLEnvio}, {A::ExtrairXMLRetorno}}};
  return p;
}

const TnPerfilLista& PerfilLoteProcessado() {
  static const TnPerfilLista p{.condicao = "(Operacao = 6) and (status = 8)",
                               .colunas = kColunasLote,
                               .barra = kBarraRetornoPrimeiro,
                               .formulario = {{A::ExtrairXMLRetorno}, {A::ExtrairXMLEnvio}}};
  return p;
}

const TnPerfilLista& PerfilLoteFalhaComunicacao() {
  static const TnPerfilLista p{.condicao = "(status = 12)",
                               .colunas = kColunasFalhaComunicacao,
                               .barra = kBarraRetornoPrimeiro,
                               .mesmaTelaNaNuvem = true};
  return p;
}

namespace {

using D = fw::TnDireitoClasse;

// The communication failures have a menu entry of their own, at 132, and
// the EFD-Reinf one keeps the host's rights control.
constexpr fw::TnFatosClasse FatosFalhaComunicacao(std::string_view caption, bool reinf) {
  fw::TnFatosClasse f = FatosLista(caption, reinf);
  f.ordem = 132;
  f.direito = D::Proprio;
  f.criarMenu = true;
  return f;
}

constexpr fw::TnFatosClasse kFatosLote = FatosLista("Lotes Gerados - eSocial");
constexpr fw::TnFatosClasse kFatosReinfLote = FatosLista("Lotes Gerados - Reinf", true);
constexpr fw::TnFatosClasse kFatosLoteProcessado = FatosLista("Lotes Processados - eSocial");
// Checked against the processed EFD-Reinf list's right.
constexpr fw::TnFatosClasse kFatosReinfLoteProcessado = [] {
  fw::TnFatosClasse f = FatosLista("Lotes Processados - Reinf", true);
  f.direito = D::Proprio;
  f.direitoDe = "TnRuvDMEFDReinfProcessadasCloud";
  return f;
}();
constexpr fw::TnFatosClasse kFatosFalha = FatosFalhaComunicacao("Lotes em Comunicação - eSocial", false);
constexpr fw::TnFatosClasse kFatosReinfFalha = FatosFalhaComunicacao("Lotes em Comunicação - Reinf", true);

}  // namespace

}  // namespace ostrel

namespace nRuvDMeSocialTransacaoLote_U {
namespace {
using namespace ostrel;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMeSocialTransacaoLote>(kFatosLote),
                                   fw::Classe<TnRuvDMEFDReinfTransacaoLote>(kFatosReinfLote),
                                   fw::Classe<TnRuvDMeSocialTransacaoLoteProcessado>(kFatosLoteProcessado),
                                   fw::Classe<TnRuvDMEFDReinfTransacaoLoteProcessado>(kFatosReinfLoteProcessado),
                                   fw::Classe<TnRuvDMeSocialTransacaoLoteFalhaComunicacao>(kFatosFalha),
                                   fw::Classe<TnRuvDMEFDReinfTransacaoLoteFalhaComunicacao>(kFatosReinfFalha));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialTransacaoLote_U
