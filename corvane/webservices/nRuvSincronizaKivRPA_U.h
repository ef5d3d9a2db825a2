#pragma once
// Payments to third parties sent to the companion portal (Tavirel Kiv): the
// derived-service batch of RPA payments, one record per payment, with the
// type tag "TERCEIRO_RPA", the payment's establishment and its federal
// inscription, the key "<third party>_<payment sequence>", the competence
// and the due date (the payment date). Only establishments whose
// STATUSSINCKIV is non-zero take part; what the installation's client sends
// is nRuvSincronizaKivFerias_U.h's.
#include <string>

#include "nRuvSincronizaKivFerias_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kTipoRegistroKivRPA = "TERCEIRO_RPA";

// One RPA payment as the batch takes it. NumeroRPA is the payment's SEQ as
// text (not its NUMERORPA).
struct TnRPA {
  int CodigoEmpresa = 0;
  int CodigoEstab = 0;
  fw::TnData Competencia;
  std::string NumeroRPA;
  std::string CodigoTerceiro;
  fw::TnData Vencimento;
};

class TnRuvSincronizaKivRPA : public TnLoteKivDecorrente {
 public:
  // Queues the payment when its establishment is synchronised and no equal
  // record is queued; else nothing.
  void Add(const TnRPA& rpa);
};

}  // namespace corvane
