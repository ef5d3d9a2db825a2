#pragma once
// The class registry: the classes a library's units make creatable by name.
// One per process, in the framework's shared library, so that both plug-in
// libraries and the host see the same classes; a library reaches the other's
// classes only through it.
#include <map>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "nContextoHost_U.h"

namespace fw {

// What the registry knows of a class. The class operations (menu action,
// object kind) and the factory of instances join here; for now a class is
// its name. A unit keeps its metaclass in static storage and registers it by
// reference, so the registry owns nothing and must be emptied of a library's
// classes before that library is unloaded (its shut-down does it).
class TnMetaClasse {
 public:
  explicit TnMetaClasse(std::string nome) : nome_(std::move(nome)) {}
  virtual ~TnMetaClasse() = default;
  TnMetaClasse(const TnMetaClasse&) = delete;
  TnMetaClasse& operator=(const TnMetaClasse&) = delete;

  const std::string& Nome() const { return nome_; }

 private:
  std::string nome_;
};

class ERegistroClasse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TnRegistroClasse {
 public:
  TnRegistroClasse() = default;
  TnRegistroClasse(const TnRegistroClasse&) = delete;
  TnRegistroClasse& operator=(const TnRegistroClasse&) = delete;

  // The process's registry.
  static TnRegistroClasse& Processo();

  // Throws ERegistroClasse when a class of that name (any case) is there.
  void Registrar(const TnMetaClasse& classe);
  // Throws ERegistroClasse when no class of that name is there.
  void Desregistrar(std::string_view nome);

  // Names match without regard to case; nullptr when not registered.
  const TnMetaClasse* Encontrar(std::string_view nome) const;
  bool Registrada(std::string_view nome) const { return Encontrar(nome) != nullptr; }
  // The registered names as registered, sorted without regard to case.
  std::vector<std::string> Nomes() const;

 private:
  mutable std::shared_mutex mutex_;
  std::map<std::string, const TnMetaClasse*, TnMenorSemCaixa> classes_;
};

// The system's names, on the process's registry.
void nRegisterClass(const TnMetaClasse& classe);
void nUnRegisterClass(std::string_view nome);
void nUnRegisterClass(const TnMetaClasse& classe);
const TnMetaClasse* nFindClass(std::string_view nome);
std::vector<std::string> ClassesRegistradas();

}  // namespace fw
