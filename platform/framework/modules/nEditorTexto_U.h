#pragma once
// Aids a module attaches to a memo field of its form, declared once (in
// DepoisConfigurar) and shown by every face:
// - insertion menus: a button beside the memo (and the memo's context menu)
//   whose items, in groups, each insert a text that replaces the selection
//   at the caret; a menu can instead open as a choice dialog (a grid of its
//   items with a caption), from the memo's context menu only;
// - a script editor: the memo edited as program text, with syntax colouring
//   of a language, a completion list, a parameter hint and a jump between
//   matching block words, the last two answered by the module's own
//   functions so that every face gets the same answer.
// The web client reads them from the form's description; the command line
// lists a menu (`tavirel menu-texto CLASSE CAMPO`) and inserts an item at a
// position on the row named (`tavirel inserir-texto CLASSE CAMPO MENU ITEM
// CHAVE=VALOR ... [--de N --ate M]`), and answers the script editor's hint
// and jump (`tavirel dica-script`, `tavirel saltar-bloco`).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class TnDMClientDataSet;

// ---------------------------------------------------------------- insertion menus

struct TnItemInsercao {
  std::string nome;     // the key of the insertion (the item's component name)
  std::string legenda;  // what the menu shows
  std::string dica;     // hint
  std::string texto;    // what a click inserts
};

struct TnGrupoInsercao {
  std::string legenda;
  std::string dica;
  std::vector<TnItemInsercao> itens;
};

struct TnMenuInsercao {
  std::string nome;     // unique in the form: the button's name ("Fórmulas")
  std::string campo;    // the memo field it edits
  std::string legenda;  // the button's caption, or the context-menu item's
  std::string dica = {};
  std::string atalho = {};  // "Ctrl+F"; empty: none
  // Shown as a choice dialog with this caption (a grid of the items, the
  // item's legenda and dica as its columns, one group), from the memo's
  // context menu; empty: a drop-down button whose groups are sub-menus.
  std::string legendaDialogo = {};
  std::vector<std::string> colunasDialogo = {};  // the dialog grid's two column captions
  // The groups now: run each time a face shows the menu, so that items
  // read from a table reflect it as it stands.
  std::function<std::vector<TnGrupoInsercao>()> grupos = {};
  // When set, a click on an item asks it for the text typed in place of the
  // item's own (a menu whose items open a dialog): given the item and the
  // text selected; nullopt types nothing. It throws to refuse the item.
  std::function<std::optional<std::string>(const TnItemInsercao& item, std::string_view selecao)> compor = {};
  // When set, the menu's own name given with a selection (the faces send it
  // as the person releases the mouse over a selection) asks it for the text
  // replacing the selection; nullopt leaves the text as it was.
  std::function<std::optional<std::string>(std::string_view selecao)> editarSelecao = {};
};

// std::invalid_argument when the name is empty or taken, or the field is no
// field of the module's dataset. Replaces nothing: declare once.
void OferecerMenuInsercao(TnDMClientDataSet& dm, TnMenuInsercao menu);
const std::vector<TnMenuInsercao>& MenusInsercao(TnDMClientDataSet& dm);
// By name without regard to case; nullptr when none.
const TnMenuInsercao* MenuInsercao(TnDMClientDataSet& dm, std::string_view nome);

// Where the caret ends after an insertion, as a character offset (code
// points of the UTF-8 text) into the field's new text.
struct TnResultadoInsercao {
  bool inserido = false;  // false: the menu's own name was given, nothing changed
  std::size_t cursor = 0;
};

// The person's click on an item: the item named (or, when `item` is the
// menu's own name, nothing: the button itself inserts nothing) replaces the
// characters [inicio, fim) of the field's text (code points; fim clamped to
// the text's end; inicio == fim inserts at the caret). The dataset goes into
// edit mode first unless it is already editing or inserting; the text is
// typed through DigitarCampo so the field's rules run. std::invalid_argument
// for an unknown menu or item (kTextoItemInsercaoDesconhecido).
TnResultadoInsercao InserirItemMenu(TnDMClientDataSet& dm, std::string_view menu, std::string_view item,
                                    std::size_t inicio, std::size_t fim);

inline constexpr const char* kTextoItemInsercaoDesconhecido = "Item desconhecido no menu %s: %s";

// ---------------------------------------------------------------- rich text

// The memo holds a page of rich text (HTML): the web client edits it in its
// rich-text editor (Quill), whose insertion menus put their text at the
// editor's caret; the command line types it as text. What is typed is
// reduced to the editor's own markup (values/nHTMLRichText_U.h) as the row
// is posted, on every face. std::invalid_argument for an unknown field.
void DeclararEditorRichText(TnDMClientDataSet& dm, std::string_view campo);
bool EditorRichText(TnDMClientDataSet& dm, std::string_view campo);
const std::vector<std::string>& EditoresRichText(TnDMClientDataSet& dm);

// ---------------------------------------------------------------- script editor

// A word of the completion list: what it inserts and the line it shows, in
// the completion list's own markup ("\column{}" separates the kind from the
// name, "\style{+B}"/"\style{-B}" bold on and off).
struct TnPalavraCompletar {
  std::string inserir;
  std::string exibir;
};

// A position in a script: line and column from 0, column in code points.
struct TnPosicaoTexto {
  int linha = 0;
  int coluna = 0;
  bool operator==(const TnPosicaoTexto&) const = default;
};

// The parameter hint at a position: the function found and the parameter the
// caret is in (0 the first), with the lines the hint shows. nullopt: no hint.
struct TnDicaParametro {
  std::string funcao;
  int parametro = 0;
  std::vector<std::string> linhas = {};
};

struct TnEditorScript {
  std::string campo;                // the memo field edited as a script
  std::string linguagem = "pascal"; // the syntax the faces colour
  std::string fonte = "Courier New";
  int tamanhoFonte = 10;
  std::vector<TnPalavraCompletar> palavras = {};
  // Opens by itself after these characters (besides Ctrl+Space).
  std::string disparaCompletar = ".";
  // Shift+Ctrl+Space: the line's text and the caret column.
  std::function<std::optional<TnDicaParametro>(std::string_view linha, int coluna)> dicaParametro = {};
  // Ctrl+Alt+Left: the whole text and the caret; where the caret goes (the
  // caret itself when there is nowhere to go).
  std::function<TnPosicaoTexto(std::string_view texto, TnPosicaoTexto cursor)> saltarBloco = {};
  // Ctrl+J: code templates, name -> text ("|" marks where the caret goes).
  std::vector<std::pair<std::string, std::string>> modelos = {};
};

// std::invalid_argument for an unknown field or a field already declared.
void DeclararEditorScript(TnDMClientDataSet& dm, TnEditorScript editor);
// The declaration for the field, nullptr when the field is a plain memo.
const TnEditorScript* EditorScript(TnDMClientDataSet& dm, std::string_view campo);
const std::vector<TnEditorScript>& EditoresScript(TnDMClientDataSet& dm);

// The faces' calls (web route, command line): std::invalid_argument when
// the field has no script editor.
std::optional<TnDicaParametro> PedirDicaParametro(TnDMClientDataSet& dm, std::string_view campo,
                                                  std::string_view linha, int coluna);
TnPosicaoTexto PedirSaltoBloco(TnDMClientDataSet& dm, std::string_view campo, std::string_view texto,
                               TnPosicaoTexto cursor);

}  // namespace fw
