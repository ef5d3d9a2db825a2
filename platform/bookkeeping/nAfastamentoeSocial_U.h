#pragma once
// What a leave written by the payroll (not typed in the leave registry)
// stores of eSocial: the leave motive of its situation (eSocial table 18),
// whether eSocial receives it as an S-2230, and the sending status it
// starts with. Nothing is sent here: the transmission reads the stored
// values.
#include <string>

#include "platform/framework/values/nData_U.h"

namespace fw {

// AFASTAMENTO.STATUSENVIOESOCIAL of a new leave.
inline constexpr int kStatusS2230NaoSeAplica = 0;  // eSocial does not receive the leave
inline constexpr int kStatusS2230Pendente = 1;     // its S-2230 waits to be sent
// ENVIOUAFASTAMENTOESOCIAL: "1" when eSocial receives the leave.
inline constexpr int kEnvioAfastamentoNao = 0;
inline constexpr int kEnvioAfastamentoSim = 1;

namespace TneSocialUtil {
// The eSocial leave motive of a payroll situation (SITUACAO.AFASTAMENTOESOCIAL);
// 0 for a situation that is no eSocial leave or is not there.
int PegarAfastamentoeSocial(int codigoSit);
}  // namespace TneSocialUtil

// kEnvioAfastamentoSim when eSocial receives a leave of the company with
// this motive over these dates: the motive is an eSocial leave and the
// company has an eSocial configuration; kEnvioAfastamentoNao otherwise.
int ObterValorEnvioAfastamentoeSocial(int codigoEmpresa, TnData inicio, TnData fim, int afastamentoeSocial);

// The sending status of a new leave: pending when eSocial receives it.
class TRuveSocialS2230StatusEnvio {
 public:
  TRuveSocialS2230StatusEnvio(int codigoEmpresa, TnData inicio, TnData fim, int afastamentoeSocial)
      : empresa_(codigoEmpresa), inicio_(inicio), fim_(fim), motivo_(afastamentoeSocial) {}
  int ObterStatusEnvio() const;

 private:
  int empresa_;
  TnData inicio_;
  TnData fim_;
  int motivo_;
};

}  // namespace fw
