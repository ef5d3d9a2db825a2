#pragma once
// "Calcular Aviso Prévio": the notice at the cursor of a notice module
// (TnRuvDMFUNCAVISOPREVIO) becomes the worker's termination. A termination
// module of its own ("_AvisoPrevio") receives a copy of the notice's data
// fields as a normal termination of the notice's sequence, posts it with the
// termination's own rules, applies it (its effects on the contract, periods
// and receipts) and calculates it, in notice mode.
//
// Reads the notice's row and cause (the letter by its SEFIP code and its
// notice flags), the notice checks (a calculation in the month, a
// termination already there, the eSocial period); writes the termination
// and what its calculation writes, all as one piece of work in transaction
// 1 (a savepoint of the caller's when one is open), so that the caller's
// work is never committed here and a failure leaves nothing of the copy.
#include <string>

namespace fw {
class TnDMClientDataSet;
}

namespace corvane {

class TnRuvDMFUNCAVISOPREVIO;
class TnChecagensAvisoPrevio;

class TnCalculoAvisoPrevio {
 public:
  TnCalculoAvisoPrevio(TnRuvDMFUNCAVISOPREVIO& modulo, TnChecagensAvisoPrevio& checagens)
      : modulo_(modulo), checagens_(checagens) {}

  // The notice at the cursor becomes the worker's calculated termination
  // (raises on a refusal, leaving nothing of it); then the letter is offered.
  void Calcular();
  // The letter the cause of the notice at the cursor has.
  std::string CartaDoAviso();
  // The letter is offered after a calculation (single-worker use only).
  bool OferecerRelatorio();

 private:
  void CopiarParaRescisao(fw::TnDMClientDataSet& rescisao);
  void EmitirCartaAviso();

  TnRuvDMFUNCAVISOPREVIO& modulo_;
  TnChecagensAvisoPrevio& checagens_;
};

}  // namespace corvane
