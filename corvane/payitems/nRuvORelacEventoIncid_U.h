#pragma once
// The eSocial incidences (S-1010 codIncCP, codIncFGTS, codIncIRRF,
// codIncPisPasep) a pay item's payroll switches suggest, for the registry's
// current row. Each field's rules are a table read top down, the first that
// holds giving the code:
//   INCIDESOCIALCP    not stored or forming bases 0; INSS withheld 31, of the
//                     13th 32; family allowance 51; the 13th's first
//                     instalment 12; INSS of the month or of vacations 11,
//                     of the 13th 12; the employer's only: of the month or
//                     of vacations 13, of the 13th 14; else 0
//   INCIDESOCIALFGTS  not stored 0; FGTS of the 13th 12; of the month or of
//                     vacations: indemnified notice 21, else 11; else 0
//   INCIDESOCIALIRRF  not stored 9; IRRF withheld 31, of the 13th 32; INSS
//                     withheld (a deduction) 41, of the 13th 42; judicial
//                     alimony 51; IRRF of the month 11, of the 13th 12, of
//                     vacations 13, on profit sharing 14; salary advances,
//                     their discounts and informative items 9; else 0
//   CODINCPISPASEP    not stored "00"; PIS of the month or of vacations
//                     "11", of the 13th "12"; else "00"
// A switch counts when it adds or subtracts (a discount lowers the base it
// names). The procedures are those of the standard set (nEventosPadrao_U.h).
#include <string>
#include <string_view>

namespace fw {
class TnClientDataSet;
}

namespace corvane {

inline constexpr const char* kCamposIncidencia[] = {"INCIDESOCIALCP", "INCIDESOCIALFGTS", "INCIDESOCIALIRRF",
                                                     "CODINCPISPASEP"};

class TnRuvORelacEventoIncid {
 public:
  // The pay items' dataset whose current row is read.
  void AtualizaCursorEvento(const fw::TnClientDataSet& ds) { ds_ = &ds; }
  // The suggested code of one incidence field, as text ("11", "00");
  // empty for another field or without a row.
  std::string PegarSugestao(std::string_view campo) const;
  // The incidence fields whose value differs from the suggestion, joined by ", ".
  std::string GetListaCamposDivergentes() const;

 private:
  const fw::TnClientDataSet* ds_ = nullptr;
};

}  // namespace corvane
