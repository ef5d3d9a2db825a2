#pragma once
// The condition of an interval text ("1-5,7", a panel's multiple selection)
// on a column, with every value bound: the text never reaches the statement.
#include <string>
#include <string_view>

#include "nParametrosSQL_U.h"

namespace fw {

// " AND (COL IN (:pEstab1, :pEstab2) OR COL BETWEEN :pEstab3 AND :pEstab4)",
// the values bound under names from `prefixo` ("pEstab1", "pEstab2"...);
// "" for a blank text. The text is read strictly by the interval grammar
// (LerIntervalo: integers, or texts for kInclusaoTexto); anything else
// throws std::invalid_argument, and so does a column that is no identifier.
std::string CondicaoIntervalo(std::string_view coluna, std::string_view intervalo, int tipo,
                              std::string_view prefixo, TnParametros& parametros);

}  // namespace fw
