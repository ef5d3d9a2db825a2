/*
 * Translates between the type declarations written for table columns and TnDefTipo, in both
 * directions, from the single table kTipos. Reading splits the text at the first parenthesis,
 * looks the word up, parses as many numbers as that word takes and checks their ranges last. Bad
 * text gives nullopt at whichever step meets it, without an exception.
 */
#include "nTipoCampo_U.h"

#include <array>
#include <cctype>
#include <charconv>

#include "nTexto_U.h"

namespace fw {

namespace {

struct TnNomeTipo {
  TnTipoCampo tipo;
  std::string_view nome;
  int argumentos;  // how many numbers go in parentheses: 0, 1 (size) or 2 (precision, scale)
};

// The size must match the number of rows. With fewer rows the rest would be filled with empty
// names of type Nulo, and ProcurarNome would then accept an empty text as a type. Nulo has no row
// on purpose, so "NULL" cannot be declared.
constexpr std::array<TnNomeTipo, 13> kTipos{{
    {TnTipoCampo::SmallInt, "SMALLINT", 0},
    {TnTipoCampo::Integer, "INTEGER", 0},
    {TnTipoCampo::LargeInt, "BIGINT", 0},
    {TnTipoCampo::String, "VARCHAR", 1},
    {TnTipoCampo::FixedChar, "CHAR", 1},
    {TnTipoCampo::Memo, "MEMO", 0},
    {TnTipoCampo::Blob, "BLOB", 0},
    {TnTipoCampo::Graphic, "GRAPHIC", 0},
    {TnTipoCampo::Date, "DATE", 0},
    {TnTipoCampo::TimeStamp, "TIMESTAMP", 0},
    {TnTipoCampo::Float, "FLOAT", 0},
    {TnTipoCampo::FMTBCD, "NUMERIC", 2},
    {TnTipoCampo::Boolean, "BOOLEAN", 0},
}};

// Both engines store at most 32765 bytes in a VARCHAR/CHAR column and 18
// digits in a NUMERIC column.
constexpr int kTamanhoMaximo = 32765;
constexpr int kPrecisaoMaxima = 18;

const TnNomeTipo* ProcurarNome(std::string_view nome) {
  for (const auto& t : kTipos) {
    if (IguaisSemCaixa(t.nome, nome)) return &t;
  }
  return nullptr;
}

// The whole text must be a number: from_chars stopping early ("10x") or overflowing int gives
// nullopt. A minus sign is read, and MontarDefTipo then refuses the negative value.
std::optional<int> LerNumero(std::string_view s) {
  s = ApararEspacos(s);
  if (s.empty()) return std::nullopt;
  int n = 0;
  auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (erro != std::errc() || fim != s.data() + s.size()) return std::nullopt;
  return n;
}

// The numbers between the parentheses: "60" or "18, 2".
std::optional<std::array<int, 2>> LerArgumentos(std::string_view dentro, int quantos) {
  std::array<int, 2> valores{0, 0};
  const auto virgula = dentro.find(',');
  if (quantos == 1) {
    if (virgula != std::string_view::npos) return std::nullopt;
    auto n = LerNumero(dentro);
    if (!n) return std::nullopt;
    valores[0] = *n;
    return valores;
  }
  // NUMERIC(p) means scale 0.
  auto p = LerNumero(dentro.substr(0, virgula));
  if (!p) return std::nullopt;
  valores[0] = *p;
  if (virgula != std::string_view::npos) {
    // A second comma stays in this part, so "18,2,1" tries to read "2,1" as a number and fails.
    auto s = LerNumero(dentro.substr(virgula + 1));
    if (!s) return std::nullopt;
    valores[1] = *s;
  }
  return valores;
}

std::optional<TnDefTipo> MontarDefTipo(const TnNomeTipo& nome, const std::array<int, 2>& args) {
  TnDefTipo def;
  def.tipo = nome.tipo;
  if (nome.argumentos == 1) {
    if (args[0] < 1 || args[0] > kTamanhoMaximo) return std::nullopt;
    def.tamanho = args[0];
  } else if (nome.argumentos == 2) {
    // The scale may equal the precision but not pass it: (5,5) is accepted and (5,6) refused.
    if (args[0] < 1 || args[0] > kPrecisaoMaxima || args[1] < 0 || args[1] > args[0]) return std::nullopt;
    def.precisao = args[0];
    def.escala = args[1];
  }
  return def;
}

}  // namespace

std::optional<TnDefTipo> LerDefTipo(std::string_view texto) {
  texto = ApararEspacos(texto);
  const auto abre = texto.find('(');
  const TnNomeTipo* nome = ProcurarNome(ApararEspacos(texto.substr(0, abre)));
  if (!nome) return std::nullopt;
  if (abre == std::string_view::npos) {
    if (nome->argumentos != 0) return std::nullopt;
    return MontarDefTipo(*nome, {0, 0});
  }
  // Once the last character is known to be ')', the text has at least two characters from the '('
  // on, so the length computed below cannot wrap; "VARCHAR()" gives an empty inside, which
  // LerNumero refuses.
  if (nome->argumentos == 0 || texto.back() != ')') return std::nullopt;
  auto args = LerArgumentos(texto.substr(abre + 1, texto.size() - abre - 2), nome->argumentos);
  if (!args) return std::nullopt;
  return MontarDefTipo(*nome, *args);
}

std::string EscreverDefTipo(const TnDefTipo& tipo) {
  std::string texto(NomeTipoCampo(tipo.tipo));
  switch (tipo.tipo) {
    case TnTipoCampo::String:
    case TnTipoCampo::FixedChar:
      texto += "(" + std::to_string(tipo.tamanho) + ")";
      break;
    case TnTipoCampo::FMTBCD:
      texto += "(" + std::to_string(tipo.precisao) + "," + std::to_string(tipo.escala) + ")";
      break;
    default:
      break;
  }
  return texto;
}

std::string_view NomeTipoCampo(TnTipoCampo tipo) {
  for (const auto& t : kTipos) {
    if (t.tipo == tipo) return t.nome;
  }
  return "NULL";
}

}  // namespace fw
