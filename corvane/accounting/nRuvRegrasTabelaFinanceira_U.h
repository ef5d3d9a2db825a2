#pragma once
// The rules every financial-table registry shares: table 2000 "INSS Parte
// Empresa" is the system's own (no edit, no delete, no items by hand; the
// daily-movement posting fills it from the employer's contribution), the
// texts that say so, and the reading of codes received as text.
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr int kTabelaFinanceiraINSSEmpresa = 2000;
inline constexpr const char* kDescricaoTabelaINSSEmpresa = "INSS Parte Empresa";

// A code or amount typed or received as text: its integer when the whole
// trimmed text is one, else 0 ("", "10;20", "abc").
std::int64_t InteiroDoTexto(std::string_view texto);
// The same as a company, table or period code.
inline int CodigoDoTexto(std::string_view texto) { return static_cast<int>(InteiroDoTexto(texto)); }

// "A Tabela Financeira 2000 (INSS Parte Empresa) é padrão do sistema e " + fim.
std::string MensagemTabelaPadrao(std::string_view fim);

}  // namespace corvane
