#pragma once
// What the pre-data steps ask of the layer about the registries' change
// history: the history tables the dictionary declares (a registry's name
// followed by "HS", whose first columns are SEQHISTORICO and OPERACAO), and
// the dependencies between registry tables. A dependency is read from the
// catalogue: the tables one event reports together, its first table the
// origin of each of the others (S-2206 reports FUNCCONTRATO with FUNCLOCAL:
// FUNCLOCAL depends on FUNCCONTRATO).
#include <string>
#include <string_view>
#include <vector>

namespace bookkeeping {

// The declared history tables, in upper case and name order.
std::vector<std::string> PegarTabelasHistorico();
// Whether the name (trimmed, any case) is one of them.
bool EhTabelaHistorico(std::string_view nome);

struct TnDependenciaTabela {
  std::string origem;
  std::string tabela;
};

// Every dependency of the catalogue, once each, in the catalogue's order.
const std::vector<TnDependenciaTabela>& TabelasDependentes();
// Whether the dependency starts at the table (any case).
bool TemRelacaoTabelaOrigem(const TnDependenciaTabela& dependencia, std::string_view tabela);

}  // namespace bookkeeping
