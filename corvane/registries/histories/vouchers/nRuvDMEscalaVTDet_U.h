#pragma once
// The lines of a transport-voucher scale (ESCALAVTDET): for each line the
// passes per kind of day (CONFORME 1, "Conforme Dias da Escala") or a fixed
// number of passes (CONFORME 2); the side the kind does not use is emptied.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr int kConformeDiasEscala = 1;
inline constexpr int kConformeQtdeFixa = 2;

inline constexpr const char* kMsgConformeInvalido = "Tipo do Conforme Inválido!";
inline constexpr const char* kMsgQtdeFixaPassesZero = "Quantidade Fixa de Passes deve ser maior que Zero!";

class TnRuvDMEscalaVTDet : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetAfterInsert() override;
};

// The lines with their names.
class TnRuvDCEscalaVTDet : public fw::TnDMConsulta {
 public:
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMEscalaVTDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEscalaVTDet_U
