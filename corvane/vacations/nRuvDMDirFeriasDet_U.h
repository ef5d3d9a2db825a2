#pragma once
// The rows of a vacation-entitlement table (DIRFERIASDET): the days of right
// for up to a number of absences in the acquisition period. It opens under
// its table's right, as the detail of TnRuvDMDireitoFerias.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgCodigoDireitoFeriasInvalido = "Código do Direito de Férias Inválido!";
inline constexpr const char* kMsgDiasDireitoNegativo = "Dias de Direito deve ser maior que Zero!";
inline constexpr const char* kMsgDiasFaltasInvalido = "Dias de Faltas deve ser maior que Zero!";

class TnRuvDMDirFeriasDet : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
};

class TnRuvDCDirFeriasDet : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMDirFeriasDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMDirFeriasDet_U
