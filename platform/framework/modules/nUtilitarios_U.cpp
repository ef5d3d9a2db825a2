#include "nUtilitarios_U.h"

#include "nContextoHost_U.h"

namespace fw {

namespace {

struct TnUtilitariosContexto {
  std::shared_ptr<std::set<const void*>> objetos = std::make_shared<std::set<const void*>>();
};

std::set<const void*>& Objetos() { return *TnContextoHost::Atual().Servico<TnUtilitariosContexto>().objetos; }

}  // namespace

void RegistrarUtilitarios(const void* objeto) { Objetos().insert(objeto); }

bool UtilitarioRegistrado(const void* objeto) { return Objetos().contains(objeto); }

TnRegistroUtilitario::TnRegistroUtilitario(const void* objeto)
    : registro_(TnContextoHost::Atual().Servico<TnUtilitariosContexto>().objetos), objeto_(objeto) {
  RegistrarUtilitarios(objeto_);
}

TnRegistroUtilitario::~TnRegistroUtilitario() {
  if (auto registro = registro_.lock()) registro->erase(objeto_);
}

}  // namespace fw
