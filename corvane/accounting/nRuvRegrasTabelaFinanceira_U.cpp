#include "nRuvRegrasTabelaFinanceira_U.h"

namespace corvane {

std::string MensagemTabelaPadrao(std::string_view fim) {
  return "A Tabela Financeira 2000 (INSS Parte Empresa) é padrão do sistema e " + std::string(fim);
}

}  // namespace corvane
