#pragma once
// "Calcular Resilição" of a teacher's partial termination (TnRuvDMResilicao,
// F9 on every face, `tavirel action TnRuvDMResilicao CalcularResilicao`):
// the engine's receipt of calculation type 63 from the start of the last
// calculation period to the date, the month's payroll run again when the
// termination data prepared it, the proportional vacation twelfths stored on
// the row and what shows the results refreshed.
//
// The run, in order: the pay items ordered; the connection control off (back
// as it was at the end, also after an error); the tool actions disabled (the
// calculation's only when not simulating); unless simulating, the
// termination data configured as a partial termination (3, 0, 1: see
// payroll::TDadosRescisao::ConfigurarResilicao) and prepared; the admission
// and the initial date (CalcularDataInicialRescisao); unless simulating the
// 32-day rule (kMsgResilicao32Dias: 32 days pass, 33 fail); the request
// filled and run (integration 0); the engine's messages, as one "Ok" dialog
// in the web host, listed otherwise; a receipt the engine could not calculate
// fails with them; the items refreshed; the twelfths stored in a transaction
// of their own; the monthly integration (integration 2, "Folha Mensal");
// unless simulating the calculated items and, when the apportionment
// switches allow, the apportionment refreshed. At the end, always: the tool
// actions enabled again (the apportionment's only with "gUtilRateio",
// "gRateioGerencial" or "gUtilCalcProf" at "1"), FCalculando cleared and the
// row refreshed.
#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnRuvDMResilicao;

inline constexpr const char* kMsgResilicao32Dias =
    " Data Inicial e Final entre a Resilição e o inicio do último período de cálculo não podem ter mais de 32 dias "
    "de diferença!";
inline constexpr int kLimiteDiasResilicao = 32;
inline constexpr const char* kDescricaoCalculoResilicao = "Resilição";
inline constexpr const char* kDescricaoFolhaMensalResilicao = "Folha Mensal";

// More than 32 days from the initial date to the date, both counted.
bool ExcedeLimiteDiasResilicao(fw::TnData inicial, fw::TnData data);

// Whether the company's switches let the apportionment tool be used.
bool RateioResilicaoPermitido();

// The run on the module's current row.
void CalcularResilicaoProf(TnRuvDMResilicao& modulo);
// The run on the stored partial termination of that key, on a module of its
// own (the movement's recalculation).
void RecalcularResilicao(int empresa, int contrato, int seq);

}  // namespace corvane
