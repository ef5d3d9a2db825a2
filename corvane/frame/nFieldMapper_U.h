#pragma once
// Field maps: a typed view of a dataset's current row, the framework's
// (platform/framework/datasets/nMapaCampos_U.h) under the names the payroll
// modules use:
//
//   struct TMapFunc {
//     TnField* CodigoFuncContr = nullptr;
//     TnField* DataAdm = nullptr;
//     static auto Campos() {
//       return std::array{FW_CAMPO_MAPA(TMapFunc, CodigoFuncContr), FW_CAMPO_MAPA(TMapFunc, DataAdm)};
//     }
//   };
//   auto& mapa = PegarMapa<TMapFunc>(ds);  // mapa.DataAdm->ComoData() follows the row
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nMapaCampos_U.h"

namespace corvane {

#define FW_CAMPO_MAPA(Classe, Membro) FW_CAMPO_MAPEADO(Classe, Membro)

class TnFieldMapper {
 public:
  // Binds every member of the map to the dataset's field of its name.
  template <class M>
  static void MapearFields(M& mapa, fw::TnClientDataSet& ds) {
    fw::LigarMapa(mapa, ds);
  }
};

// The dataset's map of class M, made and bound on the first call.
template <class M>
M& PegarMapa(fw::TnClientDataSet& ds) {
  return fw::MapaDoDataSet<M>(ds);
}

}  // namespace corvane
