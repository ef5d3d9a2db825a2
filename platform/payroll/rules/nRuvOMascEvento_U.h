#pragma once
// How the reference of a pay item is typed: as a plain number (days,
// percentages, quantities, amounts: mask kind "1") or as an hour quantity
// (the items entered by hours, EVENTO.REFEREVENTO 1: mask kind "2"). An hour
// quantity is typed as hours and hundredths (data type 4, the company counts
// centesimal hours, gHoraCent "1": 8,50 is eight and a half hours) or as
// hours and minutes (data type 6: 8,30 is eight hours and thirty minutes),
// and kept in the reference column in minutes, as the engine reads it.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnFieldDefinicao;
}

namespace payroll {

inline constexpr const char* kMascaraReferenciaNumero = "1";
inline constexpr const char* kMascaraReferenciaHora = "2";

// The data types of a reference definition (TnFieldDefinicao::TipoHora).
inline constexpr int kTipoDataNumero = 0;
inline constexpr int kTipoDataHoraCentesimal = 4;
inline constexpr int kTipoDataHoraMinuto = 6;

// The texts of a pay item's calculated amounts (a report cell, a listing):
//   GetBaseEventEx    the base as a number with two decimals and a decimal
//                     comma, no grouping ("1234,50");
//   GetReferEventEx   the reference as the item's reference kind writes it:
//                     an item entered by hours (mask kind "2") keeps minutes,
//                     written as hours in the company's form, "08:30", or
//                     with centesimal hours (gHoraCent "1") "08,50"; any other
//                     item a number with two decimals ("30,00"). With
//                     `comUnidade` the hours are followed by " hs".
// SetCodigoEmpresa names the company the texts are asked for (the contract's
// company); each item's reference kind is read once per formatter.
class TruvOMascEvento {
 public:
  void SetCodigoEmpresa(int codigoEmpresa) { codigoEmpresa_ = codigoEmpresa; }
  int CodigoEmpresa() const { return codigoEmpresa_; }
  std::string GetBaseEventEx(int codigoFuncContr, int codigoEvento, double total) const;
  std::string GetReferEventEx(int codigoFuncContr, int codigoEvento, double total, bool comUnidade);

  // The mask kind of the pay item's reference. `mascara` is returned for an
  // item not in the registry (empty: "1"); `estendida` lets the hour kind
  // be answered (false: always the plain number). Every contract types an
  // item the same way: the contract is taken for the callers that name it.
  static std::string GetReferEventExMask(int codigoFuncContr, int codigoEvento, const std::string& mascara,
                                         bool estendida);

 private:
  bool EmHoras(int codigoFuncContr, int codigoEvento);

  int codigoEmpresa_ = 0;
  std::map<int, bool> emHoras_;  // by pay item
};

// An hour text "h:f" (hours, ":" and the fraction) rebuilt as the reference
// column keeps it, "h,ff": the fraction read as tens when one digit is typed
// ("8:3" is 8,30). Data type 6 takes minutes (below 60), type 4 hundredths.
// Nullopt for a text that is no such hour (letters, two ":", more than two
// fraction digits, 60 minutes or more); type 0 returns the text unchanged.
std::optional<std::string> MontarTipoData(int tipoData, std::string_view texto);

inline constexpr const char* kMsgReferenciaHoraInvalida = "Referência inválida para um evento de horas: ";

// The reference's definition as the item's mask reads it, and its data
// type: a plain number (mask "1") is data type 0, shown with nine
// decimals in 18 places (typed as any number is: an edit mask would bind
// the web client's input); an hour quantity is data type 4 with the
// company's centesimal hours (gHoraCent "1"), else 6, without formats.
int ConfigurarReferenciaPelaMascara(fw::TnFieldDefinicao& referencia, int codigoFuncContr, int codigoEvento);
// A reference text typed for that data type: a plain number unchanged; an
// hour quantity with "," or "." read as ":" and rebuilt "h,ff"
// (MontarTipoData). An hour text that is no hour raises EnField on
// REFEREVENTO.
std::string MontarReferenciaPelaMascara(int tipoData, const std::string& texto);
// The minutes a reference typed for an hours item stands for, as the
// engine reads every hour reference: "8:30" always as hours and minutes,
// any other text as the mask rebuilds it ("8,30" eight hours thirty, or
// eight hours and thirty hundredths with gHoraCent "1"). Nullopt for an
// item whose mask is a plain number, left to the field's own reading; an
// hour text that is no hour raises EnField on REFEREVENTO.
std::optional<fw::TnDecimal> LerMinutosPelaMascara(fw::TnFieldDefinicao& referencia, int codigoFuncContr,
                                                   int codigoEvento, std::string_view texto);

}  // namespace payroll
