#include "nFormatosPlanilha_U.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/framework/values/nData_U.h"

namespace report {

namespace {

std::string DoisDigitos(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// The length of the run of `c` (any case) starting at `i`.
std::size_t Sequencia(std::string_view m, std::size_t i) {
  std::size_t j = i;
  const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(m[i])));
  while (j < m.size() && std::tolower(static_cast<unsigned char>(m[j])) == c) ++j;
  return j - i;
}

bool LerInteiro(std::string_view t, std::size_t& i, std::size_t maximo, int& valor) {
  const std::size_t inicio = i;
  valor = 0;
  while (i < t.size() && i - inicio < maximo && std::isdigit(static_cast<unsigned char>(t[i]))) valor = valor * 10 + (t[i++] - '0');
  return i > inicio;
}

}  // namespace

std::optional<TnDataHoraSerial> LerDataHora(std::string_view texto) {
  std::size_t i = 0;
  int a = 0, b = 0, c = 0;
  if (!LerInteiro(texto, i, 4, a) || i >= texto.size()) return std::nullopt;
  const char separador = texto[i];
  if (separador != '/' && separador != '-') return std::nullopt;
  ++i;
  if (!LerInteiro(texto, i, 2, b) || i >= texto.size() || texto[i] != separador) return std::nullopt;
  ++i;
  if (!LerInteiro(texto, i, 4, c)) return std::nullopt;
  const int dia = separador == '/' ? a : c, mes = b, ano = separador == '/' ? c : a;
  auto data = fw::TnData::Validar(ano, mes, dia);
  if (!data) return std::nullopt;
  double segundos = 0;
  if (i < texto.size()) {
    if (texto[i] != ' ' && texto[i] != 'T') return std::nullopt;
    ++i;
    int h = 0, n = 0, s = 0;
    if (!LerInteiro(texto, i, 2, h) || i >= texto.size() || texto[i] != ':') return std::nullopt;
    ++i;
    if (!LerInteiro(texto, i, 2, n)) return std::nullopt;
    if (i < texto.size() && texto[i] == ':') {
      ++i;
      if (!LerInteiro(texto, i, 2, s)) return std::nullopt;
    }
    if (i != texto.size() || h > 23 || n > 59 || s > 59) return std::nullopt;
    segundos = h * 3600.0 + n * 60.0 + s;
  }
  return data->Dias() + segundos / 86400.0;
}

std::string FormatarDataHora(TnDataHoraSerial valor, std::string_view mascara) {
  const double dias = std::floor(valor);
  long long segundos = std::llround((valor - dias) * 86400.0);
  fw::TnData data = fw::TnData::DeDias(static_cast<std::int32_t>(dias));
  if (segundos >= 86400) segundos -= 86400, data = data.SomarDias(1);
  const int h = static_cast<int>(segundos / 3600), n = static_cast<int>(segundos / 60 % 60), s = static_cast<int>(segundos % 60);
  std::string saida;
  bool depoisDeHora = false;
  for (std::size_t i = 0; i < mascara.size();) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(mascara[i])));
    if (c == '"' || c == '\'') {
      const std::size_t fim = mascara.find(mascara[i], i + 1);
      saida.append(mascara.substr(i + 1, (fim == std::string_view::npos ? mascara.size() : fim) - i - 1));
      i = fim == std::string_view::npos ? mascara.size() : fim + 1;
      continue;
    }
    const std::size_t k = std::string_view("dmyhns").find(c) != std::string_view::npos ? Sequencia(mascara, i) : 1;
    switch (c) {
      case 'd': saida += k >= 2 ? DoisDigitos(data.Dia()) : std::to_string(data.Dia()); break;
      case 'y': saida += k >= 3 ? std::to_string(data.Ano()) : DoisDigitos(data.Ano() % 100); break;
      case 'm':
        if (depoisDeHora)
          saida += k >= 2 ? DoisDigitos(n) : std::to_string(n);
        else
          saida += k >= 2 ? DoisDigitos(data.Mes()) : std::to_string(data.Mes());
        break;
      case 'h': saida += k >= 2 ? DoisDigitos(h) : std::to_string(h); break;
      case 'n': saida += k >= 2 ? DoisDigitos(n) : std::to_string(n); break;
      case 's': saida += k >= 2 ? DoisDigitos(s) : std::to_string(s); break;
      default: saida += mascara[i];
    }
    if (c == 'h') depoisDeHora = true;
    else if (c == 'd' || c == 'y' || c == 'm') depoisDeHora = false;
    i += k;
  }
  return saida;
}

std::string FormatarNumeroMascara(double valor, std::string_view mascara) {
  const std::size_t primeiro = mascara.find_first_of("#0.,");
  const std::size_t ultimo = mascara.find_last_of("#0.,");
  if (primeiro == std::string_view::npos) return std::string(mascara);
  const std::string_view prefixo = mascara.substr(0, primeiro);
  const std::string_view sufixo = mascara.substr(ultimo + 1);
  const std::string_view corpo = mascara.substr(primeiro, ultimo - primeiro + 1);
  const std::size_t virgula = corpo.find(',');
  const std::string_view inteira = corpo.substr(0, virgula);
  const std::string_view decimal = virgula == std::string_view::npos ? std::string_view() : corpo.substr(virgula + 1);
  int minimoInteiros = 0, maximoDecimais = 0, minimoDecimais = 0;
  for (char c : inteira) minimoInteiros += c == '0';
  for (char c : decimal) {
    if (c == '0') ++minimoDecimais, ++maximoDecimais;
    if (c == '#') ++maximoDecimais;
  }
  const bool agrupa = inteira.find('.') != std::string_view::npos;
  const double escala = std::pow(10.0, maximoDecimais);
  const double arredondado = std::round(std::fabs(valor) * escala) / escala;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", maximoDecimais, arredondado);
  std::string texto = buf;
  const std::size_t ponto = texto.find('.');
  std::string parteInteira = texto.substr(0, ponto);
  std::string parteDecimal = ponto == std::string::npos ? std::string() : texto.substr(ponto + 1);
  while (static_cast<int>(parteDecimal.size()) > minimoDecimais && !parteDecimal.empty() && parteDecimal.back() == '0')
    parteDecimal.pop_back();
  if (parteInteira == "0") parteInteira.clear();
  while (static_cast<int>(parteInteira.size()) < minimoInteiros) parteInteira.insert(parteInteira.begin(), '0');
  if (agrupa)
    for (int i = static_cast<int>(parteInteira.size()) - 3; i > 0; i -= 3) parteInteira.insert(static_cast<std::size_t>(i), ".");
  std::string saida(prefixo);
  if (valor < 0 && arredondado != 0) saida += '-';
  saida += parteInteira;
  if (!parteDecimal.empty()) saida += "," + parteDecimal;
  saida += sufixo;
  return saida;
}

}  // namespace report
