#include "nRotuloStatus_U.h"

#include <algorithm>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nMudancaEstado_U.h"
#include "nDMClientDataSet_U.h"

namespace fw {

namespace {
// The labels of one dataset's form, kept with the dataset.
struct TnRotulosDoFormulario {
  std::vector<const TnRotuloStatus*> rotulos;
};
}  // namespace

TnRotuloStatus::TnRotuloStatus(TnDMClientDataSet& dm, std::string campo)
    : ds_(dm.nClientDataSet()), campo_(std::move(campo)) {
  ligacao_ = MudancaEstado(ds_).Adicionar([this](TnClientDataSet& ds) { AoMudarEstado(ds); });
  ds_.Anexo<TnRotulosDoFormulario>().rotulos.push_back(this);
}

TnRotuloStatus::~TnRotuloStatus() {
  MudancaEstado(ds_).Remover(ligacao_);
  auto& rotulos = ds_.Anexo<TnRotulosDoFormulario>().rotulos;
  rotulos.erase(std::remove(rotulos.begin(), rotulos.end(), this), rotulos.end());
}

std::vector<TnTextoRotulo> RotulosStatus(TnDMClientDataSet& dm) {
  std::vector<TnTextoRotulo> textos;
  for (const TnRotuloStatus* r : dm.nClientDataSet().Anexo<TnRotulosDoFormulario>().rotulos)
    textos.push_back({r->Campo(), r->Texto()});
  return textos;
}

}  // namespace fw
