#pragma once
// Statements about a contract's termination events (S-2299).
#include <string>

namespace bookkeeping {

class TnSQLeSocialS2299 {
 public:
  // Run with :CODIGOEMPRESA and :CODIGOFUNCCONTR: one row per S-2299
  // transaction of the contract that the government processed (status 8,
  // or 15 with warnings), newest first; no row when there is none.
  static std::string PegarTransacao2299Processada();
};

}  // namespace bookkeeping
