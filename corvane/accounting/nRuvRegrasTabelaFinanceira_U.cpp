/*
 * Reads codes from text without throwing and words the refusals about table 2000; a number too
 * large for 64 bits also reads as 0.
 */
#include "nRuvRegrasTabelaFinanceira_U.h"

#include <stdexcept>

#include "platform/framework/values/nTexto_U.h"

namespace corvane {

std::int64_t InteiroDoTexto(std::string_view texto) {
  const std::string t(fw::ApararEspacos(texto));
  if (t.empty()) return 0;
  try {
    std::size_t fim = 0;
    const long long v = std::stoll(t, &fim);
    // For "10;20" stoll stops at 2 of 5 characters, so the result is 0, not 10.
    return fim == t.size() ? v : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

std::string MensagemTabelaPadrao(std::string_view fim) {
  return "A Tabela Financeira 2000 (INSS Parte Empresa) é padrão do sistema e " + std::string(fim);
}

}  // namespace corvane
