#pragma once
// The harmful agents of the S-2240 (eSocial table 24) as the event's schema
// treats them: the code of the absence of harmful agents, the codes whose
// description the event requires (dscAgNoc).
#include <string_view>

namespace bookkeeping {

// "Ausência de agente nocivo ou de atividades previstas no Anexo IV do
// Decreto 3.048/1999": evaluated qualitatively, without EPI or EPC.
inline constexpr const char* kFatorRiscoAusenciaAgenteNocivo = "09.01.001";

// Whether the S-2240 requires the description of the agent: the eighteen
// codes 01.01.001 to 01.10.001, 01.12.001 to 01.18.001 and 05.01.001.
bool DescricaoFatorRiscoObrigatoria(std::string_view codigo);

}  // namespace bookkeeping
