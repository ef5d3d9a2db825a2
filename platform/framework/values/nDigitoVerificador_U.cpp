#include "nDigitoVerificador_U.h"

#include <cstddef>
#include <vector>

namespace fw {
namespace {

bool EhDigito(char c) { return c >= '0' && c <= '9'; }
bool EhLetra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Maiuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The letters (upper case) and digits of a typed text.
std::string Significativos(std::string_view texto) {
  std::string r;
  for (char c : texto)
    if (EhDigito(c) || EhLetra(c)) r += Maiuscula(c);
  return r;
}

bool SoDigitos(std::string_view s) {
  for (char c : s)
    if (!EhDigito(c)) return false;
  return true;
}

bool TodosIguais(std::string_view s) { return s.find_first_not_of(s.front()) == std::string_view::npos; }

// Weighted sum of the characters (code - 48), weights from the right cycling
// from 2 up to pesoMaximo.
int SomaPonderada(std::string_view s, int pesoMaximo) {
  int soma = 0, peso = 2;
  for (std::size_t i = s.size(); i-- > 0;) {
    soma += (s[i] - '0') * peso;
    peso = peso == pesoMaximo ? 2 : peso + 1;
  }
  return soma;
}

// The modulus-11 digit: remainders 0 and 1 give 0, any other 11 - remainder.
int DigitoModulo11(std::string_view s, int pesoMaximo) {
  const int resto = SomaPonderada(s, pesoMaximo) % 11;
  return resto < 2 ? 0 : 11 - resto;
}

bool DoisDigitosConferem(const std::string& n, int pesoMaximo) {
  const std::size_t base = n.size() - 2;
  const int d1 = DigitoModulo11(std::string_view(n).substr(0, base), pesoMaximo);
  if (n[base] - '0' != d1) return false;
  return n[base + 1] - '0' == DigitoModulo11(std::string_view(n).substr(0, base + 1), pesoMaximo);
}

}  // namespace

bool ValidarCPF(std::string_view texto) {
  const std::string n = Significativos(texto);
  if (n.size() != 11 || !SoDigitos(n) || TodosIguais(n)) return false;
  // Weights 2..11 from the right: the first digit over 9 digits uses 10..2,
  // the second over 10 uses 11..2; the cycle never wraps.
  return DoisDigitosConferem(n, 11);
}

bool ValidarCNPJ(std::string_view texto) {
  const std::string n = Significativos(texto);
  if (n.size() != 14 || !SoDigitos(std::string_view(n).substr(12)) || TodosIguais(n)) return false;
  return DoisDigitosConferem(n, 9);
}

bool ValidarInscrFederal(int tipo, std::string_view texto) {
  switch (tipo) {
    case tifCPF: return ValidarCPF(texto);
    case tifCNPJ: return ValidarCNPJ(texto);
    default: return false;
  }
}

bool ValidaPIS(std::string_view texto) {
  const std::string n = Significativos(texto);
  if (n.empty()) return true;
  if (n.size() != 11 || !SoDigitos(n) || n == std::string(11, '0')) return false;
  static constexpr int kPesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int soma = 0;
  for (int i = 0; i < 10; ++i) soma += (n[static_cast<std::size_t>(i)] - '0') * kPesos[i];
  const int resto = soma % 11;
  return n[10] - '0' == (resto < 2 ? 0 : 11 - resto);
}

bool ValidarTituloEleitor(std::string_view texto) {
  std::string n = Significativos(texto);
  if (n.empty()) return true;
  if (n.size() > 12 || !SoDigitos(n)) return false;
  n.insert(0, 12 - n.size(), '0');
  const int uf = (n[8] - '0') * 10 + (n[9] - '0');
  if (uf < 1 || uf > 28) return false;
  const bool restoZeroDaUm = uf == 1 || uf == 2;
  auto digito = [restoZeroDaUm](int soma) {
    const int resto = soma % 11;
    if (resto == 10) return 0;
    if (resto == 0 && restoZeroDaUm) return 1;
    return resto;
  };
  int soma = 0;
  for (int i = 0; i < 8; ++i) soma += (n[static_cast<std::size_t>(i)] - '0') * (i + 2);
  const int d1 = digito(soma);
  const int d2 = digito((n[8] - '0') * 7 + (n[9] - '0') * 8 + d1 * 9);
  return n[10] - '0' == d1 && n[11] - '0' == d2;
}

std::string SomenteDigitos(std::string_view texto) {
  std::string r;
  for (char c : texto)
    if (EhDigito(c)) r += c;
  return r;
}

std::string FormatarInscrFederal(int tipo, std::string_view texto) {
  const std::string n = Significativos(texto);
  if (tipo == tifCPF && n.size() == 11)
    return n.substr(0, 3) + "." + n.substr(3, 3) + "." + n.substr(6, 3) + "-" + n.substr(9, 2);
  if (tipo == tifCNPJ && n.size() == 14)
    return n.substr(0, 2) + "." + n.substr(2, 3) + "." + n.substr(5, 3) + "/" + n.substr(8, 4) + "-" +
           n.substr(12, 2);
  if (tipo == tifCNO && n.size() == 12 && SoDigitos(n))
    return n.substr(0, 2) + "." + n.substr(2, 3) + "." + n.substr(5, 5) + "/" + n.substr(10, 2);
  return std::string(texto);
}

std::string FormatarCEP(std::string_view texto) {
  const std::string n = SomenteDigitos(texto);
  if (n.size() != 8) return std::string(texto);
  return n.substr(0, 2) + "." + n.substr(2, 3) + "-" + n.substr(5, 3);
}

std::string MascararCPF(std::string_view texto) {
  const std::string digitos = SomenteDigitos(texto);
  if (digitos.size() == 11) return "***.***.***-" + digitos.substr(9);
  if (texto.empty()) return {};
  const std::string fim = digitos.size() >= 2 ? digitos.substr(digitos.size() - 2) : std::string();
  return std::string(5, '*') + fim;
}

}  // namespace fw
