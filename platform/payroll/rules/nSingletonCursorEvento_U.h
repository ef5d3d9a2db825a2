#pragma once
// The cached cursor of pay items (EVENTO: code, kind and structure code), a
// shared cursor (platform/framework/datasets/nCursorCompartilhado_U.h): the
// registries that check a pay item's kind or structure share one copy per
// user context, loaded on first use and read again in every context after
// pay items are saved through a module.
//
// A pay item written some other way (a statement, an import, another
// process) is not in a copy read before it: Buscar reads the item itself
// when the copy lacks it and, when it exists, marks every copy stale, so a
// new code is never taken for an unknown one.
#include <memory>
#include <optional>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace payroll {

// What the cursor holds of one pay item.
struct TnEventoCursor {
  int codigo = 0;
  int tipo = 0;            // TIPOEVENTO: 1 Provento, 2 Vantagem, 3 Desconto, ...
  std::string estrutura;   // CODIGOESTRUT, dotted ("01.01.02.01"), blanks trimmed
};

class TnSingletonCursorEvento {
 public:
  TnSingletonCursorEvento() = delete;

  // The current context's cursor, every pay item ordered by CODIGOEVENTO,
  // with CODIGOEVENTO, TIPOEVENTO and CODIGOESTRUT. Keep the shared_ptr
  // while reading: a release meanwhile only makes the next call load a
  // fresh copy.
  static std::shared_ptr<fw::TnClientDataSet> PegarCursor();
  // Frees the current context's copy and marks every other context's stale.
  static void Liberar();
  // Whether the current context holds a copy that is still good.
  static bool TemCursor();

  // The pay item by its code; a code the copy lacks is read again once (see
  // above). nullopt: no pay item has the code.
  static std::optional<TnEventoCursor> Buscar(int codigoEvento);
};

}  // namespace payroll
