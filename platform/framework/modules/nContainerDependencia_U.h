#pragma once
// The dependency container: a package registers, by name, the class that
// implements an interface and how to make an object of that class; a caller
// resolves the interface and gets a new object, without including the
// package. A class the container has no maker for fails with
// "TContainerDependencia: Erro ao buscar Classe "<why>". Verifique se a unit
// da classe está sendo inicializada"; an object that does not implement the
// interface with "TContainerDependencia: Interface não suportada".
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace fw {

inline constexpr const char* kMsgContainerInterfaceNaoSuportada = "TContainerDependencia: Interface não suportada";

// What the container makes: any object, kept through its interfaces.
class ITnObjetoContainer {
 public:
  virtual ~ITnObjetoContainer() = default;
};

class TContainerDependencia {
 public:
  using TnFabrica = std::function<std::shared_ptr<ITnObjetoContainer>()>;

  // The process's one container.
  static TContainerDependencia& Instancia();

  // The class `classe` implements `interface`, made by `fabrica`.
  void Registrar(const std::string& interface, const std::string& classe, TnFabrica fabrica);
  // Both forgotten (a unit's shut-down).
  void Remover(const std::string& interface, const std::string& classe);

  // A new object of the class registered for the interface, as I.
  template <class I>
  std::shared_ptr<I> Resolver(const std::string& interface) {
    std::shared_ptr<I> objeto = std::dynamic_pointer_cast<I>(Criar(interface));
    if (!objeto) throw std::runtime_error(kMsgContainerInterfaceNaoSuportada);
    return objeto;
  }

 private:
  std::shared_ptr<ITnObjetoContainer> Criar(const std::string& interface);

  std::mutex mutex_;
  std::map<std::string, std::string> classes_;   // interface -> class
  std::map<std::string, TnFabrica> fabricas_;    // class -> maker
};

}  // namespace fw
