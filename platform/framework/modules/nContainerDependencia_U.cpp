/*
 * Resolves an interface name in two steps, first to a class name and then to that class's maker,
 * with one mutex guarding both maps. Registering an interface or class again replaces its earlier
 * entry.
 */
#include "nContainerDependencia_U.h"

namespace fw {

TContainerDependencia& TContainerDependencia::Instancia() {
  static TContainerDependencia container;
  return container;
}

void TContainerDependencia::Registrar(const std::string& interface, const std::string& classe, TnFabrica fabrica) {
  std::lock_guard<std::mutex> trava(mutex_);
  classes_[interface] = classe;
  fabricas_[classe] = std::move(fabrica);
}

void TContainerDependencia::Remover(const std::string& interface, const std::string& classe) {
  std::lock_guard<std::mutex> trava(mutex_);
  // The interface is unbound only if it still points to this class, so a late removal does not
  // undo another class's newer registration.
  if (auto i = classes_.find(interface); i != classes_.end() && i->second == classe) classes_.erase(i);
  fabricas_.erase(classe);
}

std::shared_ptr<ITnObjetoContainer> TContainerDependencia::Criar(const std::string& interface) {
  TnFabrica fabrica;
  {
    std::lock_guard<std::mutex> trava(mutex_);
    const auto classe = classes_.find(interface);
    const std::string motivo = classe == classes_.end()
                                   ? "Nenhuma classe registrada para a interface " + interface
                                   : "Classe " + classe->second + " não registrada";
    const auto f = classe == classes_.end() ? fabricas_.end() : fabricas_.find(classe->second);
    if (f == fabricas_.end() || !f->second)
      throw std::runtime_error("TContainerDependencia: Erro ao buscar Classe \"" + motivo +
                               "\". Verifique se a unit da classe está sendo inicializada");
    // The maker is copied out and called after the lock is released: std::mutex is not recursive,
    // so a maker that resolves another interface would otherwise block itself.
    fabrica = f->second;
  }
  return fabrica();
}

}  // namespace fw
