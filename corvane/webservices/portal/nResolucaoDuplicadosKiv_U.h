#pragma once
// After an import of variable entries from the companion portal, the
// entries repeated for one period, contract and pay item are resolved as the
// company's configuration says (CFGEMPRESARUV.ACAOIMPORTACAOKIV, 4 when the
// company has none):
//   1 the first entry (lowest SEQ) stays, every later one goes;
//   2 the last entry (highest SEQ) stays, every earlier one goes;
//   3 every entry of a repeated group goes;
//   4 the first entry takes the sums of the value and the reference of the
//     group and the later ones go;
//   any other: nothing.
// The deletes and updates of one resolution run together in transaction 1:
// all of them or, on a failure, none (the error goes on to the caller).
#include <cstddef>
#include <vector>

#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnClientDataSet;
class TnDMConexao;
}  // namespace fw

namespace corvane {

inline constexpr int kAcaoImportacaoKivPadrao = 4;

struct TnLancamentoKiv {
  int empresa = 0;
  int periodo = 0;
  int seq = 0;
  int contrato = 0;
  int evento = 0;
  fw::TnDecimal valor;
  fw::TnDecimal referencia;
};

struct TnComandoDuplicadoKiv {
  bool excluir = true;  // false: the entry takes valor and referencia
  std::size_t linha = 0;  // index into the entries given
  fw::TnDecimal valor;
  fw::TnDecimal referencia;
};

// The statements the action gives for the entries, in key order.
std::vector<TnComandoDuplicadoKiv> ResolverDuplicadosKiv(const std::vector<TnLancamentoKiv>& linhas, int acao);

// The company's action (4 when it has no configuration or no value).
int AcaoImportacaoKiv(fw::TnDMConexao& conexao, int codigoEmpresa);

// The entries the dataset holds, in key order (company, period, SEQ,
// contract), read through a clone of its cursor.
std::vector<TnLancamentoKiv> LancamentosKiv(fw::TnClientDataSet& ds);

// Resolves the dataset's entries with the company's action on the
// connection, in one block inside transaction 1. True when anything changed.
bool ResolverDuplicadosImportacaoKiv(fw::TnDMConexao& conexao, fw::TnClientDataSet& ds, int codigoEmpresa);

}  // namespace corvane
