#pragma once
// The value of a transport line from a date (VALORLINTRANSP), one row per
// line and date: the detail of the transport lines, under their right.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgDataValorLinhaVazia = "Data não pode ser vazia!";
inline constexpr const char* kMsgValorLinhaZero = "Valor deve ser maior que Zero!";

class TnRuvDMValorLinTransp : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ValidarDado() override;
};

class TnRuvDCValorLinTransp : public fw::TnDMConsulta {
 public:
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMValorLinTransp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMValorLinTransp_U
