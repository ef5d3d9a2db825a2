#pragma once
// What a leave written by the payroll (not typed in the leave registry)
// stores of eSocial: the leave motive of its situation (eSocial table 18),
// whether eSocial receives it as an S-2230, and the sending status it
// starts with. Nothing is sent here: the transmission reads the stored
// values.
#include <optional>
#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace bookkeeping {

// AFASTAMENTO.STATUSENVIOESOCIAL as the status rule gives it.
inline constexpr int kStatusS2230NaoSeAplica = 0;  // eSocial does not receive the leave
inline constexpr int kStatusS2230Pendente = 1;     // its S-2230 waits to be sent
// eSocial does not require the leave (a sickness not related to work of up
// to 15 days, which the employer pays): no S-2230 is recorded on saving it,
// the module's eSocial action still sends it on request.
inline constexpr int kStatusS2230Facultativo = 6;
// The longest sickness leave (motive 03) eSocial does not require.
inline constexpr int kDiasDoencaFacultativa = 15;
// ENVIOUAFASTAMENTOESOCIAL: "1" when eSocial receives the leave.
inline constexpr int kEnvioAfastamentoNao = 0;
inline constexpr int kEnvioAfastamentoSim = 1;
// Motives of eSocial table 18 the payroll's own leaves report: "15 - Gozo de
// férias ou recesso" (a vacation) and "16 - Licença remunerada" (paid leave
// granted by law, the employer or a collective agreement: the prize days a
// union grants after the vacation).
inline constexpr int kMotivoAfastamentoFerias = 15;
// "03 - Incapacidade temporária por doença não relacionada ao trabalho".
inline constexpr int kMotivoAfastamentoDoenca = 3;
inline constexpr int kMotivoAfastamentoLicencaRemunerada = 16;

namespace TneSocialUtil {
// The eSocial leave motive of a payroll situation (SITUACAO.AFASTAMENTOESOCIAL);
// 0 for a situation that is no eSocial leave or is not there.
int PegarAfastamentoeSocial(int codigoSit);
}  // namespace TneSocialUtil

// kEnvioAfastamentoSim when eSocial receives a leave of the company with
// this motive over these dates: the motive is an eSocial leave and the
// company has an eSocial configuration; kEnvioAfastamentoNao otherwise.
int ObterValorEnvioAfastamentoeSocial(int codigoEmpresa, fw::TnData inicio, fw::TnData fim, int afastamentoeSocial);

// The sending status of a leave, by the obligation rules of the eSocial
// manual for S-2230 (table 18 motives):
//   - no motive (0), no start, or a company without eSocial configuration:
//     kStatusS2230NaoSeAplica (0 is no table 18 code: there is no event);
//   - motive 03 (sickness not related to work) lasting up to 15 days (the
//     start and end days counted): kStatusS2230Facultativo;
//     an open one or a longer one must be reported;
//   - any other motive (01 work accident or disease of any length, 15
//     vacation, 16 paid leave, 17 maternity, ...): kStatusS2230Pendente.
// The payroll's own leaves (advances, vacation receipts) and the leave
// registry take their status from this one rule.
class TRuveSocialS2230StatusEnvio {
 public:
  TRuveSocialS2230StatusEnvio(int codigoEmpresa, fw::TnData inicio, fw::TnData fim, int afastamentoeSocial)
      : empresa_(codigoEmpresa), inicio_(inicio), fim_(fim), motivo_(afastamentoeSocial) {}
  int ObterStatusEnvio() const;

 private:
  int empresa_;
  fw::TnData inicio_;
  fw::TnData fim_;
  int motivo_;
};

// A leave the payroll writes itself (an advance's prize days, a vacation
// receipt's leaves) with the eSocial values of its motive and span.
struct TnAfastamentoAutomatico {
  int empresa = 0, contrato = 0;
  fw::TnData inicio;
  int seq = 1;
  int situacao = 0;
  fw::TnData termino;
  int origem = 0;  // ORIGEMDADO
  int motivo = 0;  // eSocial table 18
  std::string enviarDataTerminoeSocial = "0";
  std::string observacao = {};  // OBSERV
  // A leave already reported (a vacation paid before the system) gives its
  // sending flag and status; empty: those of its motive and span.
  std::optional<std::string> enviouAfastamentoeSocial = {};
  std::optional<int> statusEnvioeSocial = {};
};
// Its values for the leave registry's insert ("AfastamentoIns"), in the
// statement's column order.
fw::TnValores ValoresAfastamentoAutomatico(const TnAfastamentoAutomatico& a);

}  // namespace bookkeeping
