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

void DesRegistrarUtilitarios(const void* objeto) {
  if (auto* contexto = TnContextoHost::AtualOuNulo())
    if (auto* u = contexto->ServicoSeExiste<TnUtilitariosContexto>()) u->objetos->erase(objeto);
}

bool UtilitarioRegistrado(const void* objeto) { return Objetos().contains(objeto); }

std::size_t QuantidadeUtilitarios() { return Objetos().size(); }

TnRegistroUtilitario::TnRegistroUtilitario(const void* objeto)
    : registro_(TnContextoHost::Atual().Servico<TnUtilitariosContexto>().objetos), objeto_(objeto) {
  RegistrarUtilitarios(objeto_);
}

TnRegistroUtilitario::~TnRegistroUtilitario() {
  if (auto registro = registro_.lock()) registro->erase(objeto_);
}

}  // namespace fw
