#pragma once
// The graphic vacation receipt's parameter text that a scheduled-vacation
// automation setting keeps (CFGAUTOMCALCPROGFERIAS.ARQUIVOPARAMETROS): the
// section line "[actnruvRRReciboFeriasGraf]" and one "name=value" line per
// parameter, each ended by "\r\n" (payroll::GetParamsToList reads it). The
// runner reads the vacation range from it; a save writes the range again
// from today.
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kSecaoReciboFeriasGraf = "actnruvRRReciboFeriasGraf";
inline constexpr const char* kRelatorioReciboFeriasGraf = "NRUVRRRECIBOFERIASGRAF";
inline constexpr const char* kParamDataInicialFerias = "pDataInicialFerias";
inline constexpr const char* kParamDataFinalFerias = "pDataFinalFerias";
// The reprocessing days of a row that has none.
inline constexpr int kDiasReprocessamentoPadrao = 5;

// The text a new setting starts with, its sixteen lines in their order.
std::string TextoPadraoParametrosReciboFerias();

// The text with pDataInicialFerias set to hoje + antecedencia days and
// pDataFinalFerias to hoje + antecedencia + reprocessamento days (dd/mm/yyyy),
// every other line kept as it was. A text lacking either line gets it at the
// head, in the default order, so that the runner always finds both. An empty
// text stays empty (the save refuses it).
std::string TextoComPeriodoFerias(std::string_view texto, fw::TnData hoje, int antecedencia, int reprocessamento);

// The names of the receipt's parameters the automation fills itself, hidden
// on its parameter form.
const std::vector<std::string>& ParametrosOcultosReciboFerias();
// The names the parameter form is opened with.
const std::vector<std::string>& ParametrosFiltroReciboFerias();

}  // namespace corvane
