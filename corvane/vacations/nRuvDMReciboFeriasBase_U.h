#pragma once
// The own base of the vacation receipt modules (the normal and collective
// receipts, the previous receipts): a termination-aware eSocial module over
// RECIBOFERIAS that knows whether it works for the scheduled-vacation batch
// and shows its warnings only to a person who can read them.
#include <string>

#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"

namespace corvane {

inline constexpr const char* kCaptionReciboFeriasBase = "Recibo de Férias Base";
inline constexpr const char* kTituloAvisoOK = "OK";

class TnRuvDMReciboFeriasBase : public bookkeeping::TnDMClientDataSetRescisaoeSocial {
 public:
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void AntesConfigurar() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;

  // Shows the text as a warning with one button "OK"; nothing while the
  // module works for the scheduled batch, in import mode or in test mode.
  void ExibirAviso(const std::string& texto);

  // On while the module works for the scheduled-vacation batch (or is the
  // portal's simulation instance): warnings are silenced and the follow-ups
  // of the form are skipped.
  bool CalculandoProgramadas() const { return FCalculandoProgramadas; }
  void SetCalculandoProgramadas(bool v) { FCalculandoProgramadas = v; }
  // On while the collective-vacation run creates its receipts: the save
  // keeps the paid-leave days (DIASREMUN) the run gives, which a receipt
  // typed by a person never has.
  void SetCalculandoColetivas(bool v) { FCalculandoColetivas = v; }

 protected:
  bool FCalculandoProgramadas = false;
  bool FCalculandoColetivas = false;
};

}  // namespace corvane

namespace nRuvDMReciboFeriasBase_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMReciboFeriasBase_U
