#pragma once
// What the examination screens read of the registries and of the company's
// configuration, for their checks and their field rules alike: the type of
// an examination (EXAMEMEDICO.TIPOEXAMEMED), the company's PPP/SST row in
// force (option and PCMSO flag, through the eSocial layer's configuration),
// and whether the rules of the layout's technical note for toxicological
// examinations apply on a date.
#include <optional>

#include "platform/framework/values/nData_U.h"

namespace corvane {

// The type of the examination; none when the examination or its type is missing.
std::optional<int> TipoDoExameMedico(int codigoExameMed);
// The type as the linked lookup gives it: a missing one counts as 1 (admission).
int TipoDoExameMedicoOuAdmissional(int codigoExameMed);

// The PPP/SST option of the company's row in force on the date (0 when the
// company has no eSocial configuration or no row by then).
int OpcaoPPPSSTNaData(int codigoEmpresa, fw::TnData data);
// The PCMSO flag of the company's row in force today.
bool EmpresaPossuiPCMSO(int codigoEmpresa);
// The date of the company's layout from which the toxicological-examination
// rules apply; none without configuration or on a layout before the note.
std::optional<fw::TnData> DataNotaTecnicaToxicologico(int codigoEmpresa);
// A toxicological examination of the company dated on or after that date.
bool ExameAtendeNotaTecnica(int codigoEmpresa, int codigoExameMed, fw::TnData data);

}  // namespace corvane
