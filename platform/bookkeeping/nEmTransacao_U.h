#pragma once
// Work of the layer that writes several rows: it runs in the caller's
// transaction 1 (joined, or one of its own when none is open) and rolls
// everything back when it fails, so a failure records nothing.
#include <type_traits>

#include "platform/framework/sql/nDMConexao_U.h"

namespace bookkeeping {

template <class F>
auto EmTransacao(fw::TnDMConexao& conexao, F&& trabalho) {
  conexao.StartTransaction(1);
  try {
    if constexpr (std::is_void_v<decltype(trabalho())>) {
      trabalho();
      conexao.Commit(1);
    } else {
      auto r = trabalho();
      conexao.Commit(1);
      return r;
    }
  } catch (...) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
}

}  // namespace bookkeeping
