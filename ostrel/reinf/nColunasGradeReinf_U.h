#pragma once
// The columns of a grid's dataset as a table (name, type, label, display
// format), added to a dataset in their order.
#include <cstddef>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace ostrel {

struct TnColunaGradeReinf {
  const char* nome;
  fw::TnDefTipo tipo;
  const char* legenda;
  const char* formato = "";
};

template <std::size_t N>
void AdicionarColunasGradeReinf(fw::TnClientDataSet& ds, const TnColunaGradeReinf (&colunas)[N]) {
  for (const TnColunaGradeReinf& c : colunas) {
    fw::TnField& f = ds.AdicionarCampo(c.nome, c.tipo);
    f.DisplayLabel = c.legenda;
    f.DisplayFormat = c.formato;
  }
}

}  // namespace ostrel
