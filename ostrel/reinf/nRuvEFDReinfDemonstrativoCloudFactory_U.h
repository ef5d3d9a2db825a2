#pragma once
// The statements of the "Demonstrativo EFD-Reinf" screen: one statement
// object per output dataset of the process, in the screen's order (each
// series 2000 event's generated values, comparative and consolidated as it
// has them; R-4010, R-4020, R-4040 and R-4080 generated values; R-9015
// consolidated), each created on the process's dataset of its name.
#include <memory>
#include <string_view>
#include <vector>

#include "nEFDReinfDemonstrativoEvento_U.h"

namespace ostrel {

class TnRuvDPEFDReinfDemonstrativoCloud;

// The output datasets in the screen's order, and the grid caption of each.
struct TnDataSetDemonstrativoReinf {
  std::string_view nome;     // "cdsGeradosTavirel2010"
  std::string_view legenda;  // "R-2010 - Eventos Gerados pelo Tavirel"
};
const std::vector<TnDataSetDemonstrativoReinf>& DataSetsDemonstrativoReinf();

// A new list, the caller's: the 24 statements in the datasets' order.
std::vector<std::unique_ptr<TnEFDReinfDemonstrativoEvento>> CriarDemonstrativosCloud(
    TnRuvDPEFDReinfDemonstrativoCloud& processo);

}  // namespace ostrel
