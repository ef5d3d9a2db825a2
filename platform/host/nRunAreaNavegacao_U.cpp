/*
 * Applies command-line options to a work area or to a screen's trees, then prints the state they
 * leave. The steps run in the order written here, whatever the order of the different options on
 * the command line. Each takes effect at once, so when a later one throws, the earlier ones stay
 * done and the closing text is not printed.
 */
#include "nRunAreaNavegacao_U.h"

#include <stdexcept>

#include "nSaidaModulo_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAreaNavegacao_U.h"
#include "platform/framework/modules/nArvoresTela_U.h"
#include "platform/framework/modules/nMenuTela_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace host {

namespace {

constexpr const char* kOpcaoNav = "--nav";
constexpr const char* kOpcaoAba = "--tab";
constexpr const char* kOpcaoFecharAba = "--close-tab";
constexpr const char* kOpcaoPagina = "--page";
constexpr const char* kOpcaoXml = "--xml";
constexpr const char* kOpcaoEscolherNo = "--tree-pick";

// Rethrows a failed lookup or action as a bad argument with the same message; other exception
// types pass through unchanged.
template <class F>
void ComoArgumento(F&& f) {
  try {
    f();
  } catch (const std::out_of_range& e) {
    throw fw::EArgumentoInvalido(e.what());
  } catch (const fw::EAction& e) {
    throw fw::EArgumentoInvalido(e.what());
  }
}

}  // namespace

void AgirNaAreaNavegacao(fw::TnExecucao& execucao, fw::ITnAreaNavegacao& area, fw::TnDM& dm) {
  const fw::TnArgumentos& a = execucao.argumentos;
  for (const std::string& aba : a.Valores(kOpcaoFecharAba)) ComoArgumento([&] { area.FecharAba(aba); });
  for (const std::string& item : a.Valores(kOpcaoNav)) {
    ComoArgumento([&] { area.ExecutarItemNavegacao(item); });
    // Written after each item, so the first item's requests are already out if the second one
    // fails.
    EscreverPedidosAbertura(dm, execucao.saida);
  }
  // Comes after the items, so --tab has the last word over the tab they left current.
  if (a.Tem(kOpcaoAba)) ComoArgumento([&] { area.SelecionarAba(a.Valor(kOpcaoAba)); });
  if (a.Tem(kOpcaoPagina)) ComoArgumento([&] { area.SelecionarPagina(a.Valor(kOpcaoPagina)); });
  // With no current tab, --xml does nothing and raises no error.
  if (a.Tem(kOpcaoXml) && !area.AbaAtual().empty()) area.VisualizarXmlAba(area.AbaAtual());
  execucao.saida << "Área de trabalho:\n" << fw::AreaNavegacaoEmTexto(area);
  for (const fw::TnAbaArea& aba : area.AbasArea()) {
    if (aba.nome != area.AbaAtual()) continue;
    // The cast gives null for a null module or one of another type, and that tab then prints no
    // rows.
    if (auto* modulo = dynamic_cast<fw::TnDMClientDataSet*>(aba.modulo)) {
      execucao.saida << "Aba " << aba.caption << ":\n";
      EscreverTabela(*modulo, execucao.saida);
    }
  }
}

// One list serves both functions: AgirNasArvores reads --tree-pick, AgirNaAreaNavegacao the rest.
// The options marked repetivel are the ones read with Valores.
std::vector<fw::TnOpcao> OpcoesAreaNavegacaoRun() {
  return {{.nome = kOpcaoFecharAba, .valor = "ABA", .descricao = "Fecha uma aba da área de trabalho (repetível)", .repetivel = true},
          {.nome = kOpcaoNav,
           .valor = "ITEM",
           .descricao = "Executa um item da barra de navegação da área de trabalho, na ordem dada (repetível)",
           .repetivel = true},
          {.nome = kOpcaoAba, .valor = "ABA", .descricao = "Mostra uma aba da área de trabalho"},
          {.nome = kOpcaoPagina, .valor = "PAGINA", .descricao = "Mostra uma página da área de trabalho (Eventos, Auditorias)"},
          {.nome = kOpcaoXml, .descricao = "Pressiona \"Visualizar XML\" na aba mostrada"},
          {.nome = kOpcaoEscolherNo,
           .valor = "ARVORE:NO\\NO",
           .descricao = "Escolhe numa árvore da tela o nó do caminho de nomes dado"}};
}

void AgirNasArvores(fw::TnExecucao& execucao, fw::ITnArvoresTela& tela) {
  const fw::TnArgumentos& a = execucao.argumentos;
  if (a.Tem(kOpcaoEscolherNo)) {
    const std::string escolha = a.Valor(kOpcaoEscolherNo);
    // Splits at the first colon, so later ones stay in the path: "A:B\C:D" gives tree "A" and path
    // text "B\C:D".
    const auto doisPontos = escolha.find(':');
    if (doisPontos == std::string::npos)
      throw fw::EArgumentoInvalido(std::string(kOpcaoEscolherNo) + " espera ARVORE:NO\\NO");
    ComoArgumento([&] {
      tela.SelecionarNoArvore(escolha.substr(0, doisPontos), fw::CaminhoDoMenu(escolha.substr(doisPontos + 1)));
    });
  }
  execucao.saida << fw::ArvoresEmTexto(tela);
}

}  // namespace host
