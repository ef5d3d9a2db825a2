/*
 * Writes the grid structures the families fill as the JSON the client draws. GradeJSON is the way
 * out: it passes each column through ColunaJSON and each row through LinhaJSON, then adds the
 * grid's own members. The other functions help to fill the structures beforehand, from a field's
 * type, a colour, a sort text or plain lists of texts. Nothing is kept between calls.
 */
#include "nApiJsonGrade_U.h"

#include <cstdio>
#include <utility>

#include "platform/framework/values/nTexto_U.h"

namespace host::api {

using nlohmann::json;

std::string EspecieDaColuna(fw::TnTipoCampo tipo, std::string_view formatoExibicao) {
  switch (tipo) {
    case fw::TnTipoCampo::SmallInt:
    case fw::TnTipoCampo::Integer:
    case fw::TnTipoCampo::LargeInt:
      return "integer";
    case fw::TnTipoCampo::Float:
    case fw::TnTipoCampo::FMTBCD:
      return "decimal";
    case fw::TnTipoCampo::Date:
      // The comparison ignores case, so "MM/YYYY" gives "month" and "dd/mm/yyyy" gives "date".
      // Only Date looks at the format: a TimeStamp shown by month stays "datetime".
      return fw::EmMinusculas(std::string(formatoExibicao)) == "mm/yyyy" ? "month" : "date";
    case fw::TnTipoCampo::TimeStamp:
      return "datetime";
    case fw::TnTipoCampo::Boolean:
      return "boolean";
    default:
      return "text";
  }
}

std::string CorCSS(int bgr) {
  // Negative means no colour and must leave before the masks below, which would turn -1 into
  // "#ffffff".
  if (bgr < 0) return {};
  // Exactly '#', six digits and the terminating null; the masks keep each part to two digits.
  char texto[8];
  // The lowest byte is red, so 255 gives "#ff0000" and 0x123456 gives "#563412".
  std::snprintf(texto, sizeof texto, "#%02x%02x%02x", bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
  return texto;
}

TnColunaGradeWeb ColunaDoTipo(std::string campo, std::string legenda, fw::TnTipoCampo tipo,
                              std::string_view formatoExibicao, int escala) {
  // Members not named here keep their defaults: the column is neither sortable nor typed in until
  // the caller says so.
  return {.campo = std::move(campo), .legenda = std::move(legenda), .especie = EspecieDaColuna(tipo, formatoExibicao),
          .escala = escala};
}

namespace {

// The mask a typed cell of that kind follows; empty: none.
std::string MascaraDaEspecie(const std::string& especie) {
  if (especie == "date") return "99/99/9999";
  if (especie == "month") return "99/9999";
  return {};
}

json ColunaJSON(const TnColunaGradeWeb& c) {
  json formato = json::object();
  // Zero is a real scale and is written; only a negative one is left out. An integer column never
  // gets a scale, whatever the caller passed.
  if (c.escala >= 0 && c.especie == "decimal") formato["scale"] = c.escala;
  if (const std::string mascara = MascaraDaEspecie(c.especie); !mascara.empty()) formato["mask"] = mascara;
  json coluna = {{"field", c.campo}, {"caption", c.legenda}, {"kind", c.especie}, {"format", std::move(formato)},
                 {"sortable", c.ordenavel}, {"input", c.entrada}, {"readOnly", c.somenteLeitura}};
  // From here on a member is written only when it says something, so its absence means the
  // default.
  if (!c.alinhamento.empty()) coluna["align"] = c.alinhamento;
  if (c.chave) coluna["key"] = true;
  if (c.oculta) coluna["hidden"] = true;
  return coluna;
}

json LinhaJSON(const TnLinhaGradeWeb& l) {
  // Index and values are in every row, even when there are no values. The rest is tested for null
  // rather than emptiness, so an empty object put in "texts" or "styles" is still written.
  json linha = {{"index", l.indice}, {"values", l.valores}};
  if (!l.nome.empty()) linha["name"] = l.nome;
  if (!l.chave.is_null()) linha["key"] = l.chave;
  if (l.recNo > 0) linha["recNo"] = l.recNo;
  if (!l.textos.is_null()) linha["texts"] = l.textos;
  if (!l.descricoes.is_null()) linha["descriptions"] = l.descricoes;
  if (!l.rotulos.is_null()) linha["badges"] = l.rotulos;
  if (!l.estilos.is_null()) linha["styles"] = l.estilos;
  if (l.cor) linha["color"] = *l.cor;
  if (!l.acoes.is_null()) linha["actions"] = l.acoes;
  return linha;
}

}  // namespace

json GradeJSON(const TnGradeWeb& g) {
  json colunas = json::array(), linhas = json::array();
  for (const TnColunaGradeWeb& c : g.colunas) colunas.push_back(ColunaJSON(c));
  for (const TnLinhaGradeWeb& l : g.linhas) linhas.push_back(LinhaJSON(l));
  // Stays null when there are no groups, and "expanded" is then not sent at all.
  json grupos = nullptr;
  if (!g.grupos.empty()) {
    json lista = json::array();
    for (const TnGrupoGradeWeb& grupo : g.grupos)
      lista.push_back({{"caption", grupo.legenda}, {"rows", grupo.linhas}, {"sums", grupo.somas}});
    grupos = {{"expanded", g.gruposAbertos}, {"list", std::move(lista)}};
  }
  // Unlike columns and rows, the grid writes all its members each time, with null for what it
  // lacks, so the client can read any of them without testing that it exists. An empty sums object
  // is also sent as null.
  return {{"name", g.nome},
          {"caption", g.legenda},
          {"position", g.posicao},
          {"columns", std::move(colunas)},
          {"rows", std::move(linhas)},
          {"selection", {{"row", g.selecionada}, {"kind", g.selecao}}},
          {"paging", g.pagina ? json{{"page", g.pagina->pagina}, {"size", g.pagina->tamanho}, {"total", g.pagina->total}}
                              : json(nullptr)},
          {"sort", g.ordem ? json{{"field", g.ordem->campo}, {"descending", g.ordem->decrescente}} : json(nullptr)},
          {"groups", std::move(grupos)},
          {"sums", g.somas.is_object() && !g.somas.empty() ? g.somas : json(nullptr)},
          {"delete", g.exclui},
          {"insert", g.inclusao ? json{{"caption", *g.inclusao}} : json(nullptr)}};
}

std::optional<TnOrdemGradeWeb> OrdemDaLista(const std::string& ordem) {
  const std::vector<std::string> campos = fw::SepararLista(ordem);
  // The test for an empty first field also protects front() below, which needs at least one
  // character.
  if (campos.empty() || campos.front().empty()) return std::nullopt;
  const std::string& primeiro = campos.front();
  // A leading minus means descending: "-CODIGO;NOME" gives CODIGO descending, and "NOME;-CODIGO"
  // gives NOME ascending, the later fields being ignored.
  if (primeiro.front() == '-') return TnOrdemGradeWeb{primeiro.substr(1), true};
  return TnOrdemGradeWeb{primeiro, false};
}

TnGradeWeb GradeDeTextos(std::string nome, const std::vector<std::string>& legendas,
                         const std::vector<std::vector<std::string>>& linhas) {
  TnGradeWeb g{.nome = std::move(nome)};
  // The place of a caption becomes the column's field name, and the cells below use the same
  // number as key: the second text of a row goes to "1", under the second caption.
  for (std::size_t i = 0; i < legendas.size(); ++i)
    g.colunas.push_back({.campo = std::to_string(i), .legenda = legendas[i], .alinhamento = "left"});
  for (std::size_t n = 0; n < linhas.size(); ++n) {
    TnLinhaGradeWeb linha{.indice = static_cast<int>(n)};
    // Each row is walked by its own length, so a row shorter than the captions simply lacks the
    // last keys.
    for (std::size_t i = 0; i < linhas[n].size(); ++i) linha.valores[std::to_string(i)] = linhas[n][i];
    g.linhas.push_back(std::move(linha));
  }
  return g;
}

}  // namespace host::api
