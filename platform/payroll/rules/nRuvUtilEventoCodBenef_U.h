#pragma once
// The pay items that take a judicial-alimony beneficiary (CODIGOBENEF on an
// entry): those of the judicial-pension procedure (55) and those whose
// structure is one of the alimony structures below, or lies under one.
// Entry screens enable their beneficiary field only for them.
//
// One object per user context (the screens reach it through TnSingleton):
// CarregarEventos reads the list once; until then it holds none and
// HabilitarEnabledCodigoBenef answers false.
#include <optional>
#include <set>
#include <string_view>

#include "platform/framework/values/nValor_U.h"

namespace payroll {

inline constexpr std::string_view kEstruturasPensaoAlimenticia[] = {"97.02.01", "97.02.02", "97.02.03", "97.02.04",
                                                                     "97.02.05", "97.02.06", "96.02.01"};

// Whether the structure code is, or lies under, an alimony structure.
bool EhEstruturaPensaoAlimenticia(std::string_view codigoEstrut);
// Read from EVENTO for one item (no row: false).
bool EventoUsaCodigoBenef(int codigoEvento);

class TnRuvUtilEventoCodBenef {
 public:
  void CarregarEventos();
  // The item as the field holds it (null or not a number: false).
  bool HabilitarEnabledCodigoBenef(const fw::TnValor& codigoEvento) const;
  bool Carregado() const { return carregado_; }

 private:
  std::set<int> eventos_;
  bool carregado_ = false;
};

}  // namespace payroll
