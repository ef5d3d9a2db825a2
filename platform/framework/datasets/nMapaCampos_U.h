#pragma once
// Field maps of the framework: a typed view of a dataset's current row. A map
// class is a plain class whose public members are field references named
// after the dataset's columns; since C++ has no reflection, it lists its
// members once in a static Campos():
//
//   struct TMapFeriado {
//     fw::TnField* DATAFERIADO = nullptr;
//     static auto Campos() { return std::array{FW_CAMPO_MAPEADO(TMapFeriado, DATAFERIADO)}; }
//   };
//   auto& mapa = fw::MapaDoDataSet<TMapFeriado>(ds);  // mapa.DATAFERIADO->ComoData() follows the row
//
// Members are bound by column name without regard to case; a member whose
// column the dataset lacks stays unbound (nullptr). Each member is resolved
// once per dataset: reading a row does no lookup by name. Any element with
// a name `nome` and a member pointer `membro` will do in Campos().
#include <concepts>
#include <iterator>
#include <string_view>
#include <type_traits>

#include "nClientDataSet_U.h"

namespace fw {

// One member of a map class M: the column name and the member.
template <class M>
struct TnCampoMapeado {
  std::string_view nome;
  TnField* M::*membro;
};

#define FW_CAMPO_MAPEADO(Classe, Membro) ::fw::TnCampoMapeado<Classe>{#Membro, &Classe::Membro}

template <class M>
concept TnMapaDeCampos = std::is_default_constructible_v<M> && requires(M& mapa) {
  { *std::begin(M::Campos()) };
  requires std::convertible_to<decltype((*std::begin(M::Campos())).nome), std::string_view>;
  { mapa.*((*std::begin(M::Campos())).membro) } -> std::same_as<TnField*&>;
};

// Binds (again) every member of the map to the dataset's field of its name.
template <TnMapaDeCampos M>
void LigarMapa(M& mapa, TnClientDataSet& ds) {
  for (const auto& campo : M::Campos()) mapa.*(campo.membro) = ds.FindField(campo.nome);
}

// The dataset's map of class M: made and bound on the first call for the
// dataset, the same object afterwards; it lives and dies with the dataset.
// The dataset's fields must exist by the first call (LigarMapa binds the
// object again when they were made anew).
template <TnMapaDeCampos M>
M& MapaDoDataSet(TnClientDataSet& ds) {
  struct TnMapaDoDataSet {
    M mapa{};
    bool ligado = false;
  };
  auto& anexo = ds.Anexo<TnMapaDoDataSet>();
  if (!anexo.ligado) {
    LigarMapa(anexo.mapa, ds);
    anexo.ligado = true;
  }
  return anexo.mapa;
}

}  // namespace fw
