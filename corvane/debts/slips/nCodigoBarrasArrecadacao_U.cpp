#include "nCodigoBarrasArrecadacao_U.h"

#include <cstdio>
#include <stdexcept>

#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {

namespace {

bool SoDigitos(std::string_view t) { return t.find_first_not_of("0123456789") == std::string_view::npos; }

void ExigirDigitos(std::string_view parte, std::string_view texto, std::size_t tamanho) {
  if (texto.size() != tamanho || !SoDigitos(texto))
    throw std::invalid_argument("Código de barras: " + std::string(parte) + " deve ter " + std::to_string(tamanho) +
                                " dígitos: " + std::string(texto));
}

std::string Zeros(std::int64_t v, int tamanho) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", tamanho, static_cast<long long>(v));
  return buf;
}

// Narrow (n) and wide (w) elements of each digit in Interleaved 2 of 5.
constexpr const char* kPadroes[10] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                                      "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};

}  // namespace

int Modulo10Arrecadacao(std::string_view digitos) {
  int soma = 0;
  int peso = 2;
  for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
    const int p = (*it - '0') * peso;
    soma += p / 10 + p % 10;
    peso = peso == 2 ? 1 : 2;
  }
  const int resto = soma % 10;
  return resto == 0 ? 0 : 10 - resto;
}

int Modulo11Arrecadacao(std::string_view digitos) {
  int soma = 0;
  int peso = 2;
  for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return resto <= 1 ? 0 : 11 - resto;
}

int DigitoArrecadacao(char identificadorValor, std::string_view digitos) {
  if (!SoDigitos(digitos)) throw std::invalid_argument("Código de barras: dígitos inválidos: " + std::string(digitos));
  switch (identificadorValor) {
    case '6':
    case '7':
      return Modulo10Arrecadacao(digitos);
    case '8':
    case '9':
      return Modulo11Arrecadacao(digitos);
    default:
      throw std::invalid_argument(std::string("Código de barras: identificador de valor inválido: ") +
                                  identificadorValor);
  }
}

std::string MontarCodigoBarrasArrecadacao(const TnDadosCodigoBarrasArrecadacao& d) {
  if (d.segmento < '1' || d.segmento > '9')
    throw std::invalid_argument(std::string("Código de barras: segmento inválido: ") + d.segmento);
  if (d.valorCentavos < 0 || d.valorCentavos > 99999999999LL)
    throw std::invalid_argument("Código de barras: valor fora de 11 dígitos: " + std::to_string(d.valorCentavos));
  ExigirDigitos("o código do órgão", d.codigoOrgao, 4);
  ExigirDigitos("o campo livre", d.campoLivre, 25);
  const std::string semDigito = std::string("8") + d.segmento + d.identificadorValor + Zeros(d.valorCentavos, 11) +
                                d.codigoOrgao + d.campoLivre;
  const int dv = DigitoArrecadacao(d.identificadorValor, semDigito);
  return semDigito.substr(0, 3) + static_cast<char>('0' + dv) + semDigito.substr(3);
}

std::string LinhaDigitavelArrecadacao(std::string_view codigo) {
  ExigirDigitos("o código", codigo, 44);
  std::string linha;
  for (std::size_t b = 0; b < 4; ++b) {
    const std::string_view bloco = codigo.substr(b * 11, 11);
    linha.append(bloco);
    linha += static_cast<char>('0' + DigitoArrecadacao(codigo[2], bloco));
  }
  return linha;
}

std::string FormatarLinhaDigitavel(std::string_view linha) {
  ExigirDigitos("a linha digitável", linha, 48);
  std::string t;
  for (std::size_t b = 0; b < 4; ++b) {
    if (b) t += ' ';
    t.append(linha.substr(b * 12, 11));
    t += '-';
    t += linha[b * 12 + 11];
  }
  return t;
}

std::vector<int> ElementosInterleaved2de5(std::string_view digitos) {
  if (digitos.size() % 2 != 0 || !SoDigitos(digitos))
    throw std::invalid_argument("Intercalado 2 de 5: número par de dígitos exigido: " + std::string(digitos));
  std::vector<int> e = {1, 1, 1, 1};  // start: bar, space, bar, space
  for (std::size_t i = 0; i < digitos.size(); i += 2) {
    const char* barras = kPadroes[digitos[i] - '0'];
    const char* espacos = kPadroes[digitos[i + 1] - '0'];
    for (int k = 0; k < 5; ++k) {
      e.push_back(barras[k] == 'w' ? 3 : 1);
      e.push_back(espacos[k] == 'w' ? 3 : 1);
    }
  }
  e.insert(e.end(), {3, 1, 1});  // stop: wide bar, space, bar
  return e;
}

std::string SVGInterleaved2de5(std::string_view digitos, int modulo, int altura) {
  const std::vector<int> elementos = ElementosInterleaved2de5(digitos);
  const int margem = 10 * modulo;
  int x = margem;
  std::string barras;
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    const int largura = elementos[i] * modulo;
    if (i % 2 == 0)
      barras += "<rect x=\"" + std::to_string(x) + "\" y=\"0\" width=\"" + std::to_string(largura) + "\" height=\"" +
                std::to_string(altura) + "\"/>";
    x += largura;
  }
  const std::string largura = std::to_string(x + margem);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + largura + "\" height=\"" + std::to_string(altura) +
         "\" viewBox=\"0 0 " + largura + " " + std::to_string(altura) + "\"><rect width=\"100%\" height=\"100%\" " +
         "fill=\"#fff\"/><g fill=\"#000\">" + barras + "</g></svg>";
}

std::string CampoLivreGPS(const TnDadosCodigoBarrasGPS& d) {
  if (d.codigoPagamento < 0 || d.codigoPagamento > 9999)
    throw std::invalid_argument("GPS: código de pagamento inválido: " + std::to_string(d.codigoPagamento));
  const std::string identificador = fw::SomenteDigitos(d.identificador);
  if (identificador.empty() || identificador.size() > 14)
    throw std::invalid_argument("GPS: identificador inválido: " + d.identificador);
  if (d.anoCompetencia < 1 || d.anoCompetencia > 9999 || d.mesCompetencia < 1 || d.mesCompetencia > 13)
    throw std::invalid_argument("GPS: competência inválida: " + std::to_string(d.mesCompetencia) + "/" +
                                std::to_string(d.anoCompetencia));
  return Zeros(d.codigoPagamento, 4) + std::string(14 - identificador.size(), '0') + identificador +
         Zeros(d.anoCompetencia, 4) + Zeros(d.mesCompetencia, 2) +
         std::to_string(static_cast<int>(d.tipoIdentificador));
}

std::string CodigoBarrasGPS(const TnDadosCodigoBarrasGPS& d) {
  return MontarCodigoBarrasArrecadacao(
      {.segmento = '5', .identificadorValor = '8', .valorCentavos = d.valorCentavos, .codigoOrgao = kOrgaoINSS,
       .campoLivre = CampoLivreGPS(d)});
}

}  // namespace corvane
