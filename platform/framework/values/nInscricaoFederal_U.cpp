#include "nInscricaoFederal_U.h"

#include <algorithm>
#include <cctype>

namespace fw {

namespace {

std::size_t Tamanho(TnTipoInscricao tipo) { return tipo == TnTipoInscricao::CPF ? 11 : 14; }

// Modulus 11 over the first `n` digits with the kind's weights: 2 upwards
// from the right (CPF without limit, CNPJ back to 2 after 9).
int DigitoVerificador(std::string_view digitos, std::size_t n, TnTipoInscricao tipo) {
  int soma = 0, peso = 2;
  for (std::size_t i = n; i-- > 0;) {
    soma += (digitos[i] - '0') * peso;
    peso = (tipo == TnTipoInscricao::CNPJ && peso == 9) ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}

}  // namespace

std::string SomenteDigitos(std::string_view texto) {
  std::string digitos;
  for (char c : texto)
    if (std::isdigit(static_cast<unsigned char>(c))) digitos += c;
  return digitos;
}

bool ValidarInscrFederal(std::string_view texto, TnTipoInscricao tipo) {
  const std::string d = SomenteDigitos(texto);
  const std::size_t n = Tamanho(tipo);
  if (d.size() != n) return false;
  if (std::all_of(d.begin(), d.end(), [&](char c) { return c == d[0]; })) return false;
  return DigitoVerificador(d, n - 2, tipo) == d[n - 2] - '0' && DigitoVerificador(d, n - 1, tipo) == d[n - 1] - '0';
}

std::string_view MascaraEspeciais(TnTipoInscricao tipo) {
  return tipo == TnTipoInscricao::CPF ? "999.999.999-99" : "99.999.999/9999-99;0";
}

std::string FormatarInscrFederal(std::string_view texto, TnTipoInscricao tipo) {
  const std::string d = SomenteDigitos(texto);
  if (d.size() != Tamanho(tipo)) return std::string(texto);
  if (tipo == TnTipoInscricao::CPF)
    return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9);
  return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) + "-" + d.substr(12);
}

}  // namespace fw
