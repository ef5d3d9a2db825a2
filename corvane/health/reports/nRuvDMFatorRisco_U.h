#pragma once
// The risk-factor table (FATORRISCO, eSocial table 24 of harmful agents),
// common to all companies: a code ("01.18.001"), its description and its
// validity; a factor whose end date has passed is discontinued for the
// technical reports. A code of the user's own has at least 4 characters and
// does not begin with "eSocial", which marks the official codes. A changed
// row goes through the eSocial layer's alteration check before it is
// applied.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseFatorRisco = "TnRuvDMFatorRisco";
inline constexpr const char* kMsgCodigoFatorRiscoESocial =
    "O código não pode conter a expressão \"eSocial\" nas 7(sete) primeiras posições.!";
inline constexpr const char* kMsgCodigoFatorRiscoCurto = "O código precisa ter no mínimo 4 caracteres.!";

class TnRuvDMFatorRisco : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

 private:
  void ChecarCodigo();
};

class TnRuvDCFatorRisco : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFatorRisco_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFatorRisco_U
