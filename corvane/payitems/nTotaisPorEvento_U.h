#pragma once
// The totals per pay item of a screen of calculated items (CALCULOEVENTO,
// CALCULORATEIO and their consultations): over the rows the screen holds now
// (its selection, filter and search), per pay item its description, how many
// rows carry it and the sum of their values. Offered as the form's list
// "Totais por Evento" (platform/framework/modules/nExtrasFormulario_U.h),
// which the web client shows under the form and `tavirel show` prints after
// the rows; it is summed again each time a face asks for it, so it follows
// every save, delete and search. A pay item's description is the row's own
// DESCREVENTO when the screen reads it, else its lookup's, searched once per
// pay item.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kListaTotaisPorEvento = "TotaisPorEvento";
inline constexpr const char* kLegendaTotaisPorEvento = "Totais por Evento";
inline constexpr const char* kLegendaTotaisEvento = "Evento";
inline constexpr const char* kLegendaTotaisDescricao = "Descrição";
inline constexpr const char* kLegendaTotaisQtde = "Qtde";
inline constexpr const char* kLegendaTotaisValor = "Valor Total";

void OferecerTotaisPorEvento(fw::TnDMClientDataSet& dm);

}  // namespace corvane
