#pragma once
// The rules every financial-table registry shares: table 2000 "INSS Parte
// Empresa" is the system's own (no edit, no delete, no items by hand; the
// daily-movement posting fills it from the employer's contribution), and the
// texts that say so.
#include <string>
#include <string_view>

namespace corvane {

inline constexpr int kTabelaFinanceiraINSSEmpresa = 2000;
inline constexpr const char* kDescricaoTabelaINSSEmpresa = "INSS Parte Empresa";

// "A Tabela Financeira 2000 (INSS Parte Empresa) é padrão do sistema e " + fim.
std::string MensagemTabelaPadrao(std::string_view fim);

}  // namespace corvane
