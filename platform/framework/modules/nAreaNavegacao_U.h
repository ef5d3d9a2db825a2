#pragma once
// A navigation work area as the faces show it: its outer pages, the groups
// of its navigation bar with their items (each running one of the area's
// actions, its caption carrying a count where the area keeps one), the
// detail tabs open on a page (one current, each closable where the area
// allows it) with what each tab shows beside its module (the origin of the
// current row, the XML field viewer's title and text), and the charts a
// charts tab holds (title, slices with label and value). A face lists it,
// runs an item, selects, closes a tab and presses a tab's viewer button;
// the area does the rest. Drawing is the face's: the web client draws the
// charts as it can, the command line prints them.
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class TnDM;

struct TnItemNavegacao {
  std::string nome;     // the item's own name ("navBAgendadas")
  std::string caption;  // as shown now ("Agendadas (12)")
  std::string acao;     // the action it runs ("nactAgendadas")
  std::string hint;
  std::string atalho;   // "Ctrl+Alt+D"
  bool habilitado = true;  // false: no handler, or the action switched off
};

struct TnGrupoNavegacao {
  std::string nome;
  std::string caption;
  std::string pagina;  // the outer page it stands on
  std::vector<TnItemNavegacao> itens;
};

struct TnFatiaGrafico {
  std::string rotulo;
  double valor = 0;
};

struct TnGraficoArea {
  std::string titulo;
  std::vector<TnFatiaGrafico> fatias;
};

struct TnAbaArea {
  std::string nome;     // the tab's key: a class name, or "Grafico"
  std::string caption;
  std::string pagina;   // the outer page it stands on
  bool fechavel = true;
  TnDM* modulo = nullptr;      // the detail's module; none on the charts tab
  TnDM* subDetalhe = nullptr;  // the detail below it (the transaction's returns), or none
  bool painelOrigem = false;   // the lower part: origin and field viewer
  std::string legendaOrigem;   // "Alterações no Sistema"
  std::string origem;          // that field of the current row
  std::string botaoVisualizador;  // "Visualizar XML"
  std::string tituloVisualizador;
  std::string textoVisualizador;  // plain text
  std::vector<TnGraficoArea> graficos;
  // A tab showing a grid of its own (the audits' results): its column
  // captions, its rows as texts, the current row (-1 none).
  std::vector<std::string> colunas;
  std::vector<std::vector<std::string>> linhas;
  int linhaAtual = -1;
};

class ITnAreaNavegacao {
 public:
  virtual ~ITnAreaNavegacao() = default;
  virtual std::vector<std::string> PaginasArea() const = 0;
  virtual std::string PaginaAtual() const = 0;
  virtual std::vector<TnGrupoNavegacao> GruposNavegacao() const = 0;
  virtual std::vector<TnAbaArea> AbasArea() const = 0;
  virtual std::string AbaAtual() const = 0;
  // The item named (its name, its action's name or its caption without the
  // count and the "&", any case) runs its action. Unknown item:
  // std::out_of_range; an item without handler or switched off: EAction.
  virtual void ExecutarItemNavegacao(std::string_view item) = 0;
  // By the tab's key or caption (any case); std::out_of_range when none.
  virtual void SelecionarAba(std::string_view aba) = 0;
  virtual void FecharAba(std::string_view aba) = 0;
  virtual void VisualizarXmlAba(std::string_view aba) = 0;
  // A row of a tab's own grid made current (from 0), or opened (a double
  // click); std::out_of_range for a row not there.
  virtual void SelecionarLinhaAba(std::string_view aba, int linha) = 0;
  virtual void AbrirLinhaAba(std::string_view aba, int linha) = 0;
  virtual void SelecionarPagina(std::string_view pagina) = 0;
};

// "Grupo" lines with their items indented, then the tabs (the current one
// marked "*"), each tab's lower part and charts: what the command line prints.
std::string AreaNavegacaoEmTexto(const ITnAreaNavegacao& area);
// A caption without the accelerator's "&" nor a trailing " (count)".
std::string CaptionSemContagem(std::string_view caption);

}  // namespace fw
