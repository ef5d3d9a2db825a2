/*
 * Renders a navigation area as plain text and reduces captions to their bare words.
 * AreaNavegacaoEmTexto pulls everything through the ITnAreaNavegacao interface, first pages with
 * their groups and items, then the tabs, and hands one stream down to the helpers that append to
 * it. The area is only read, so printing it changes nothing.
 */
#include "nAreaNavegacao_U.h"

#include <sstream>


namespace fw {

std::string CaptionSemContagem(std::string_view caption) {
  std::string texto;
  for (char c : caption)
    if (c != '&') texto += c;
  // The count goes only when the text ends in ")", and the search runs from the end: "&Agendadas
  // (12)" loses its "&", then is cut at the last " (" and leaves "Agendadas".
  if (!texto.empty() && texto.back() == ')') {
    const auto abre = texto.rfind(" (");
    if (abre != std::string::npos) texto.erase(abre);
  }
  return texto;
}

namespace {

void EscreverGrafico(std::ostringstream& s, const TnGraficoArea& g) {
  s << "    Gráfico: " << g.titulo << '\n';
  if (g.fatias.empty()) s << "      (sem dados)\n";
  for (const TnFatiaGrafico& f : g.fatias) {
    // A stream of its own gives the number default formatting whatever state s carries: 12.50
    // prints as 12.5.
    std::ostringstream valor;
    valor << f.valor;
    s << "      " << f.rotulo << ": " << valor.str() << '\n';
  }
}

void EscreverAba(std::ostringstream& s, const TnAbaArea& a, bool atual) {
  s << (atual ? "  * " : "    ") << a.caption << " [" << a.nome << "]" << (a.fechavel ? "" : " (fixa)") << '\n';
  if (a.painelOrigem) {
    s << "    " << a.legendaOrigem << ": " << a.origem << '\n';
    s << "    " << a.tituloVisualizador << '\n';
    if (!a.textoVisualizador.empty()) {
      std::istringstream linhas(a.textoVisualizador);
      for (std::string l; std::getline(linhas, l);) s << "      " << l << '\n';
    }
  }
  // Charts and grid belong to the current tab alone; the others end after their heading and lower
  // part.
  if (!atual) return;
  for (const TnGraficoArea& g : a.graficos) EscreverGrafico(s, g);
  if (a.colunas.empty()) return;
  std::string cabecalho = "     ";
  for (const std::string& c : a.colunas) cabecalho += " | " + c;
  s << cabecalho << '\n';
  if (a.linhas.empty()) s << "      Nenhum registro\n";
  for (std::size_t i = 0; i < a.linhas.size(); ++i) {
    // linhaAtual counts from 0 and the printed number from 1, so linhaAtual 2 marks the row shown
    // as 3; -1 matches no row.
    s << (static_cast<int>(i) == a.linhaAtual ? "    > " : "      ") << (i + 1);
    for (const std::string& c : a.linhas[i]) s << " | " << c;
    s << '\n';
  }
}

}  // namespace

std::string AreaNavegacaoEmTexto(const ITnAreaNavegacao& area) {
  std::ostringstream s;
  for (const std::string& pagina : area.PaginasArea()) {
    s << "Página: " << pagina << (pagina == area.PaginaAtual() ? " *" : "") << '\n';
    for (const TnGrupoNavegacao& g : area.GruposNavegacao()) {
      if (g.pagina != pagina) continue;
      s << "  " << g.caption << '\n';
      for (const TnItemNavegacao& i : g.itens) {
        s << "    " << i.caption;
        if (!i.atalho.empty()) s << " [" << i.atalho << "]";
        if (!i.habilitado) s << " (desabilitado)";
        s << '\n';
      }
    }
  }
  const std::vector<TnAbaArea> abas = area.AbasArea();
  if (!abas.empty()) {
    s << "Abas:\n";
    const std::string atual = area.AbaAtual();
    for (const TnAbaArea& a : abas) EscreverAba(s, a, a.nome == atual);
  }
  return s.str();
}

}  // namespace fw
