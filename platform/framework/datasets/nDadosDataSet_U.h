#pragma once
// Inside the client dataset, for its own units only: the rows and the change
// log that a dataset shares with its clones.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "nArmazemDataSet_U.h"
#include "nClientDataSet_U.h"

namespace fw {

// The rows and change log, shared by a dataset and its clones.
struct TnDadosDataSet {
  TnArmazemDataSet armazem;
  std::vector<TnUpdateStatus> status;
  // Rows gone for good: deleted with the log off, inserted then deleted,
  // deleted and merged. They keep their number but are never shown.
  std::vector<std::uint8_t> removida;
  // Data values of a modified or deleted row before its first change.
  std::unordered_map<std::size_t, TnValores> originais;
  // Changed rows in the order of their first change.
  std::vector<std::size_t> ordemLog;
  std::uint64_t versao = 0;

  bool Viva(std::size_t linha) const { return !removida[linha] && status[linha] != TnUpdateStatus::usDeleted; }
  std::size_t NovaLinha(const TnValores& valores) {
    const std::size_t linha = armazem.Acrescentar(valores);
    status.push_back(TnUpdateStatus::usUnmodified);
    removida.push_back(0);
    return linha;
  }
  void Registrar(std::size_t linha, TnUpdateStatus novo) {
    if (status[linha] == TnUpdateStatus::usUnmodified) ordemLog.push_back(linha);
    status[linha] = novo;
  }
};

}  // namespace fw
