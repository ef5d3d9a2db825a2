/*
 * Scans a template from left to right and makes one field of each closed token and of each
 * non-empty stretch of text around the tokens. CampoDoToken cuts the inside of a token at ";" and
 * reads the parts by index, with a default for a part that is missing or unreadable. Positions
 * restart at 0 with each call, so a list filled by several calls is ordered by section first.
 */
#include "nCampoLayoutContabil_U.h"

#include <charconv>

namespace corvane {

namespace {

std::vector<std::string> Partes(std::string_view texto) {
  std::vector<std::string> partes;
  std::size_t inicio = 0;
  // The step at i == size pushes the last part, so "a;" gives two parts and an empty text gives
  // one empty part.
  for (std::size_t i = 0; i <= texto.size(); ++i)
    if (i == texto.size() || texto[i] == ';') {
      partes.emplace_back(texto.substr(inicio, i - inicio));
      inicio = i + 1;
    }
  return partes;
}

int Numero(const std::vector<std::string>& partes, std::size_t i, int padrao) {
  if (i >= partes.size()) return padrao;
  int valor = padrao;
  const std::string& p = partes[i];
  // Accepts a part only when it is a number to its last character: "12x", an empty part and a
  // number too large for int all give padrao.
  const auto [fim, erro] = std::from_chars(p.data(), p.data() + p.size(), valor);
  return erro == std::errc() && fim == p.data() + p.size() ? valor : padrao;
}

std::string Texto(const std::vector<std::string>& partes, std::size_t i) {
  return i < partes.size() ? partes[i] : std::string();
}

// The formatting values after name and type, in the order of the type.
TConfigCampoLayoutContabil CampoDoToken(std::string_view token) {
  const std::vector<std::string> p = Partes(token);
  TConfigCampoLayoutContabil c;
  c.nome = Texto(p, 0);
  c.tipo = Numero(p, 1, 2);
  c.tamanho = Numero(p, 2, -1);
  std::size_t i = 3;
  if (c.tipo == 5) {
    // "[ValorLcto;5;10;2;,;0;1;0]" takes 2 decimals from part 3, skips the "," in part 4, then
    // reads fill "0", alignment 1 and identifier 0 from parts 5 to 7.
    c.casasDecimais = Numero(p, i++, 0);
    ++i;  // the decimal symbol
  }
  if (c.tipo == 3 || c.tipo == 4) {
    c.formato = Texto(p, i++);
    ++i;  // the date separator
  } else {
    c.preencher = Texto(p, i++);
    c.alinhamento = Numero(p, i++, 0);
  }
  c.identificadorTexto = Numero(p, i++, 0);
  return c;
}

}  // namespace

void CarregarCampoLayoutContabil(std::vector<TConfigCampoLayoutContabil>& lista, std::string_view modelo,
                                 int /*tipoArquivo*/, TnRegistroLayoutContabil registro) {
  int posicao = 0;
  std::size_t i = 0;
  auto fixo = [&](std::string_view texto) {
    if (texto.empty()) return;
    TConfigCampoLayoutContabil c;
    c.registro = registro;
    c.posicao = posicao++;
    c.textoFixo = std::string(texto);
    c.tamanho = -1;
    lista.push_back(std::move(c));
  };
  while (i < modelo.size()) {
    const std::size_t abre = modelo.find('[', i);
    const std::size_t fecha = abre == std::string_view::npos ? abre : modelo.find(']', abre);
    // An opening bracket that is not closed is plain text, so "AB[Conta" becomes a single fixed
    // field.
    if (fecha == std::string_view::npos) {
      fixo(modelo.substr(i));
      break;
    }
    fixo(modelo.substr(i, abre - i));
    TConfigCampoLayoutContabil c = CampoDoToken(modelo.substr(abre + 1, fecha - abre - 1));
    c.registro = registro;
    c.posicao = posicao++;
    lista.push_back(std::move(c));
    i = fecha + 1;
  }
}

bool TOrdernarListaLayoutContabil::operator()(const TConfigCampoLayoutContabil& a,
                                              const TConfigCampoLayoutContabil& b) const {
  if (a.registro != b.registro) return a.registro < b.registro;
  return a.posicao < b.posicao;
}

}  // namespace corvane
