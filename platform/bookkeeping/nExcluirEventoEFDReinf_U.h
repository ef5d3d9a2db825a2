#pragma once
// The exclusion of a processed periodic EFD-Reinf event: an R-9000
// transaction recorded on the pseudo-table AGENDA9000 (CODIGOEMPRESA,
// CODIGOESOCIALTRANSACAOEVENTO, EVENTO, COMPET), whose writer names the
// excluded event's receipt and period.
#include <cstdint>
#include <string_view>

namespace bookkeeping {

class TnESocial;

inline constexpr const char* kTabelaExclusaoReinf = "AGENDA9000";

// The events R-9000 excludes: the periodic EFD-Reinf ones.
bool ExcluivelPorR9000(std::string_view evento);

class TnHalmEFDReinfExcluirEvento {
 public:
  explicit TnHalmEFDReinfExcluirEvento(TnESocial& esocial) : esocial_(esocial) {}
  // Answers the R-9000's transaction code. EnExclusaoEvento (nothing
  // recorded) for a transaction that is not the event named, not processed
  // (8, 15) with a receipt, or not a periodic EFD-Reinf event.
  std::int64_t Executar(int codigoEmpresa, std::int64_t codigoTransacao, std::string_view evento);

 private:
  TnESocial& esocial_;
};

}  // namespace bookkeeping
