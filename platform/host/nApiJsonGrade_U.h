#pragma once
// The one shape of a grid the web client draws (docs/api.md, "The grid"):
// a registry's page of rows, a process's grids, a wizard page's grid, a
// form's read-only list and an insertion menu's dialog are each described
// in these structures by their family and written here, the only place
// that knows the shape's member names. Reads nothing of a module: the
// families fill the structures from their own sources.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/framework/values/nTipoCampo_U.h"

namespace host::api {

// How a value without the server's text is shown and typed: "text",
// "integer", "decimal", "date", "month" (a date shown "mm/yyyy"),
// "datetime" or "boolean".
std::string EspecieDaColuna(fw::TnTipoCampo tipo, std::string_view formatoExibicao);

// A colour as the server keeps colours (a BGR integer) as CSS "#rrggbb";
// empty for a negative one (none).
std::string CorCSS(int bgr);

struct TnColunaGradeWeb {
  std::string campo;
  std::string legenda;
  std::string especie = "text";
  int escala = -1;           // decimals shown; -1: the page's two
  std::string alinhamento;   // "left", "right"; empty: by its kind
  bool chave = false;        // kept in view when the grid scrolls sideways
  bool ordenavel = false;
  std::string entrada;       // "", "text", "check", "tick"
  bool somenteLeitura = false;
  bool oculta = false;       // not shown now (a registry's form may show it later)
};

// A column of a field's type: its kind and the date masks from the type and
// display format.
TnColunaGradeWeb ColunaDoTipo(std::string campo, std::string legenda, fw::TnTipoCampo tipo,
                              std::string_view formatoExibicao, int escala);

struct TnLinhaGradeWeb {
  int indice = 0;                     // what every operation on the row names
  std::string nome;                   // the row's own name (a menu's item); empty: none
  nlohmann::json chave;               // the record's key; null: none
  int recNo = 0;                      // the record's number; 0: none
  nlohmann::json valores = nlohmann::json::object();
  nlohmann::json textos;              // {FIELD: text}; null: none
  nlohmann::json descricoes;          // {FIELD: description}; null: none
  nlohmann::json rotulos;             // {FIELD: {"text"?, "color"}}; null: none
  nlohmann::json estilos;             // {FIELD: {"color"?, "backgroundColor"?}}; null: none
  std::optional<std::string> cor;     // the row's colour
  nlohmann::json acoes;               // [{"name", "caption"}]; null: none
};

struct TnPaginaGradeWeb {
  int pagina = 0;
  int tamanho = 0;
  int total = 0;
};

struct TnOrdemGradeWeb {
  std::string campo;
  bool decrescente = false;
};

struct TnGrupoGradeWeb {
  std::string legenda;
  std::vector<int> linhas;
  nlohmann::json somas = nlohmann::json::object();
};

struct TnGradeWeb {
  std::string nome;
  std::string legenda;
  std::string posicao;                // "left", "right"; empty: where the screen puts it
  std::vector<TnColunaGradeWeb> colunas;
  std::vector<TnLinhaGradeWeb> linhas;
  int selecionada = -1;               // the selected row's index
  std::string selecao = "none";       // "current", "focused", "local", "pick", "none"
  std::optional<TnPaginaGradeWeb> pagina;
  std::optional<TnOrdemGradeWeb> ordem;
  std::vector<TnGrupoGradeWeb> grupos;
  bool gruposAbertos = false;
  nlohmann::json somas;               // {FIELD: text}; null or empty: none
  bool exclui = false;                // each row has its delete button
  std::optional<std::string> inclusao;  // the insert button's caption: the grid takes new rows
};

nlohmann::json GradeJSON(const TnGradeWeb& grade);

// The first field of a sort as the registries take it ("NOME;-CODIGO"); none for "".
std::optional<TnOrdemGradeWeb> OrdemDaLista(const std::string& ordem);

// A list whose every cell is a text as the server wrote it: its columns
// named by their place ("0", "1", ...), nothing selected.
TnGradeWeb GradeDeTextos(std::string nome, const std::vector<std::string>& legendas,
                         const std::vector<std::vector<std::string>>& linhas);

}  // namespace host::api
