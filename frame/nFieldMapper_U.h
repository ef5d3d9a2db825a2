#pragma once
// Field maps: a typed view of a dataset's current row. A map class is a plain
// class whose public members are field references named after the dataset's
// columns; since C++ has no reflection, it lists its members once in a static
// Campos():
//
//   struct TMapFunc {
//     TnField* CodigoFuncContr = nullptr;
//     TnField* DataAdm = nullptr;
//     static auto Campos() {
//       return std::array{FW_CAMPO_MAPA(TMapFunc, CodigoFuncContr), FW_CAMPO_MAPA(TMapFunc, DataAdm)};
//     }
//   };
//   auto& mapa = PegarMapa<TMapFunc>(ds);  // mapa.DataAdm->ComoData() follows the row
//
// Members are bound by column name without regard to case; a member whose
// column the dataset lacks stays unbound (nullptr).
#include <string_view>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace corvane {

using namespace fw;

// One member of a map class: the column name and the member.
template <class M>
struct TnCampoMapa {
  std::string_view nome;
  TnField* M::*membro;
};

#define FW_CAMPO_MAPA(Classe, Membro) corvane::TnCampoMapa<Classe>{#Membro, &Classe::Membro}

class TnFieldMapper {
 public:
  // Binds every member of the map to the dataset's field of its name.
  template <class M>
  static void MapearFields(M& mapa, TnClientDataSet& ds) {
    for (const TnCampoMapa<M>& campo : M::Campos()) Ligar(ds, campo.nome, mapa.*(campo.membro));
  }

 private:
  static void Ligar(TnClientDataSet& ds, std::string_view nome, TnField*& membro);
};

// The dataset's map of class M: made and bound on the first call for the
// dataset, the same object afterwards; it lives and dies with the dataset.
// The dataset's fields must exist by the first call.
template <class M>
M& PegarMapa(TnClientDataSet& ds) {
  struct TnMapaLigado {
    M mapa{};
    bool ligado = false;
  };
  auto& anexo = ds.Anexo<TnMapaLigado>();
  if (!anexo.ligado) {
    TnFieldMapper::MapearFields(anexo.mapa, ds);
    anexo.ligado = true;
  }
  return anexo.mapa;
}

}  // namespace corvane
