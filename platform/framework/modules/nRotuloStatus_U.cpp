#include "nRotuloStatus_U.h"

#include <algorithm>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nMudancaEstado_U.h"
#include "nDMClientDataSet_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {
// The labels of one dataset's form, kept with the dataset.
struct TnRotulosDoFormulario {
  std::vector<const TnRotuloStatus*> rotulos;
  std::vector<TnTextoRotulo> textos;  // DefinirTextoStatus
};

TnTextoRotulo* TextoDoModulo(TnDMClientDataSet& dm, std::string_view nome) {
  for (TnTextoRotulo& t : dm.nClientDataSet().Anexo<TnRotulosDoFormulario>().textos)
    if (IguaisSemCaixa(t.nome, nome)) return &t;
  return nullptr;
}
}  // namespace

const char* NomeCorStatus(TnCorStatus cor) {
  switch (cor) {
    case TnCorStatus::Verde: return "green";
    case TnCorStatus::Vermelho: return "red";
    case TnCorStatus::Preto: break;
  }
  return "black";
}

const char* LegendaCorStatus(TnCorStatus cor) {
  switch (cor) {
    case TnCorStatus::Verde: return "verde";
    case TnCorStatus::Vermelho: return "vermelho";
    case TnCorStatus::Preto: break;
  }
  return "preto";
}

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
  const TnRotulosDoFormulario& doFormulario = dm.nClientDataSet().Anexo<TnRotulosDoFormulario>();
  for (const TnRotuloStatus* r : doFormulario.rotulos) textos.push_back({r->Campo(), r->Texto(), r->Cor()});
  textos.insert(textos.end(), doFormulario.textos.begin(), doFormulario.textos.end());
  return textos;
}

void DefinirTextoStatus(TnDMClientDataSet& dm, std::string_view nome, std::string_view campo, std::string texto,
                        TnCorStatus cor) {
  if (TnTextoRotulo* t = TextoDoModulo(dm, nome)) {
    t->texto = std::move(texto);
    t->cor = cor;
    return;
  }
  dm.nClientDataSet().Anexo<TnRotulosDoFormulario>().textos.push_back(
      {std::string(campo), std::move(texto), cor, std::string(nome)});
}

TnTextoRotulo TextoStatus(TnDMClientDataSet& dm, std::string_view nome) {
  if (const TnTextoRotulo* t = TextoDoModulo(dm, nome)) return *t;
  return {{}, {}, TnCorStatus::Preto, std::string(nome)};
}

}  // namespace fw
