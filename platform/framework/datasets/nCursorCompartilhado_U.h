#pragma once
// Cached cursors: the rows of a statement read once per user context and
// shared by every reader there, read again after any of the tables it reads
// is saved, in this context or another (TabelaGravada, which every module's
// save calls once its transaction commits).
//
//   constexpr TnDefCursorCompartilhado kCursorTiposContrato{
//       "SELECT T.* FROM TIPOCONTRATO T ORDER BY T.CODIGOTIPOCONTR", "TIPOCONTRATO"};
//   std::shared_ptr<TnClientDataSet> tipos = CursorCompartilhado(kCursorTiposContrato);
//
// Keep the shared_ptr while reading: a release meanwhile only makes the next
// call read a fresh copy.
#include <memory>
#include <string_view>

#include "nClientDataSet_U.h"

namespace fw {

// What a cached cursor reads. Give an object of static storage: the cache
// knows it by its address.
struct TnDefCursorCompartilhado {
  std::string_view sql;
  std::string_view tabelas;  // ";"-joined
};

// The current context's copy, read on first use and after a save of its tables.
std::shared_ptr<TnClientDataSet> CursorCompartilhado(const TnDefCursorCompartilhado& def);
// Whether the current context holds a copy that is still good.
bool TemCursorCompartilhado(const TnDefCursorCompartilhado& def);
// The table was saved: every context's copies that read it are read again on
// their next use (the current context's are dropped now).
void TabelaGravada(std::string_view tabela);

}  // namespace fw
