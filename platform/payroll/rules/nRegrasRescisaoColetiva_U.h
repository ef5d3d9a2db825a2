#pragma once
// The rules of a collective termination that the engine's data decide: the
// first day its calculation covers, checked against the termination date
// (the 32-day limit), and the judicial-alimony movements it leaves to be
// adjusted by hand. They read the current context's connection.
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace payroll {

inline constexpr int kLimiteDiasCalculoRescisao = 32;
inline constexpr const char* kMsgLimiteDiasCalculoRescisao =
    "Data Inicial e Final entre a Rescisão e o inicio do último período de cálculo não podem ter mais de 32 dias "
    "de diferença!";

// Whether the days from `inicio` to `dataRescisao`, both counted, pass the
// limit (a zero start passes).
bool ExcedeLimiteDiasCalculoRescisao(fw::TnData inicio, fw::TnData dataRescisao);

struct TnInicioCalculoColetivo {
  fw::TnData dataInicialCalc;              // the first day the calculation covers
  bool competRescIgualFechMes = false;  // the termination falls after the period of its own competence
};

// The date check of the collective termination for `empresa` and the
// contracts `funcs` (an interval text): the last calculation period of the
// contracts' pay period (types 1 to 6, ending on or before the termination
// date or holding it) and their latest admission give the calculation's
// first day (CalcularDataInicialRescisao for `contrato`, the grid's current
// one) and whether the termination lies outside the period of its month's
// competence. EnRegraFolha kMsgLimiteDiasCalculoRescisao when the
// termination is more than 32 days after that first day.
TnInicioCalculoColetivo ValidarDataInicialCalculo(int empresa, std::string_view funcs, int contrato,
                                                  fw::TnData dataRescisao);

// The movements of the terminations of `funcs` (RESCISAOMOVIM) whose pay
// item is a judicial alimony (structures 97.02.01 to 97.02.06 and
// 96.02.01), of workers with an alimony in force at `dataRescisao` (an open
// start or end counts as in force).
int ContarMovimentosPensaoJudicial(int empresa, std::string_view funcs, fw::TnData dataRescisao);
inline constexpr const char* kMsgAjustarPensaoJudicial =
    "É necessário ajustar manualmente os valor da pensão judicial";
inline constexpr const char* kMsgVerificarPensaoJudicial =
    "Acesse Cálculo - Impostos/Pensão/Outros - Pensão Judicial e verifique os valores";
// The two lines of the warning when more than one such movement exists
// (the heading, then the hint); none otherwise.
std::vector<std::string> AvisoPensaoJudicial(int movimentos);

}  // namespace payroll
