#pragma once
// Statements about a contract's termination events (S-2299, S-2399).
#include <string>
#include <string_view>

namespace bookkeeping {

class TnSQLeSocialS2299 {
 public:
  // Run with :CODIGOEMPRESA and :CODIGOFUNCCONTR: one row per S-2299
  // transaction of the contract that the government processed (status 8,
  // or 15 with warnings), newest first; no row when there is none.
  static std::string PegarTransacao2299Processada();
  // The same for the contract's termination event of either kind: "S-2299",
  // or "S-2399" for a worker without employment bond.
  static std::string PegarTransacaoTerminoProcessada(std::string_view evento);
};

}  // namespace bookkeeping
