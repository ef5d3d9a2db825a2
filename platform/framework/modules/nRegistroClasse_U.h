#pragma once
// The class registry: the classes a library's units make creatable by name.
// One per process, in the framework's shared library, so that both plug-in
// libraries and the host see the same classes; a library reaches the other's
// classes only through it.
#include <concepts>
#include <initializer_list>
#include <map>
#include <memory>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "nContextoHost_U.h"
#include "nDM_U.h"
#include "nFatosClasse_U.h"
#include "nModosHost_U.h"

namespace fw {

// What the registry knows of a class: its name, its factory and its class
// operations (menu action, object kind, selection names). A unit keeps its
// metaclass in static storage and registers it by reference, so the registry
// owns nothing and must be emptied of a library's classes before that library
// is unloaded (its shut-down does it). A plain TnMetaClasse is a name only:
// it creates nothing and adds no action.
class TnMetaClasse {
 public:
  explicit TnMetaClasse(std::string nome, const TnFatosClasse* fatos = nullptr)
      : nome_(std::move(nome)), fatos_(fatos) {}
  virtual ~TnMetaClasse() = default;
  TnMetaClasse(const TnMetaClasse&) = delete;
  TnMetaClasse& operator=(const TnMetaClasse&) = delete;

  const std::string& Nome() const { return nome_; }

  // A new instance, not yet initialised; ERegistroClasse for a name-only class.
  virtual std::unique_ptr<TnDM> Criar() const;
  // The facts the class was registered with; nullptr: none given.
  const TnFatosClasse* Fatos() const { return fatos_; }
  // Adds the class's actions to the host's list when the running product
  // modules hold the class's own. The base adds the main action its facts
  // describe (AdicionarActionDaClasse), or none.
  virtual void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                const TnModulos& rodando) const;
  // 1 editing module, 2 lookup twin (the facts', else 1).
  virtual int PegarTipoObjeto() const { return fatos_ ? fatos_->tipoObjeto : kTipoObjetoCadastro; }
  // The selection names the class needs filled, ";"-joined ("" none).
  virtual std::string PegarVerificaSelecao() const { return {}; }

  static constexpr int kTipoObjetoCadastro = kTipoClasseCadastro;
  static constexpr int kTipoObjetoConsulta = kTipoClasseConsulta;

 private:
  std::string nome_;
  const TnFatosClasse* fatos_;
};

// The metaclass of a module class T (derived from TnDM), from T's static
// members when T has them:
//   static std::unique_ptr<TnDM> Criar();            (default: new T)
//   static void GerarPrincAction(TnActionList&, const TnExecutarAction&, const TnModulos&);
//   static int PegarTipoObjeto();                    (default 1)
//   static std::string PegarVerificaSelecao();       (default "")
// When T answers PegarTipoObjeto or PegarVerificaSelecao as (virtual)
// instance members instead, the metaclass asks a bare T, constructed without
// AfterConstruction: a module's constructor stays cheap, its work belongs in
// DataModuleCreate.
// Given facts, the metaclass answers GerarPrincAction and PegarTipoObjeto
// from them unless T has its own static ones.
// A unit lists its classes in its TnUnidadeModulo (nUnidadeModulo_U.h),
// which names each after its type.
template <class T>
class TnMetaClasseDe : public TnMetaClasse {
 public:
  using TnMetaClasse::TnMetaClasse;
  explicit TnMetaClasseDe(const TnFatosClasse* fatos = nullptr)
      : TnMetaClasse(std::string(NomeDoTipo<T>()), fatos) {}

  std::unique_ptr<TnDM> Criar() const override {
    if constexpr (requires { { T::Criar() } -> std::convertible_to<std::unique_ptr<TnDM>>; })
      return T::Criar();
    else
      return std::make_unique<T>();
  }
  void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                        const TnModulos& rodando) const override {
    if constexpr (requires { T::GerarPrincAction(lista, executar, rodando); })
      T::GerarPrincAction(lista, executar, rodando);
    else
      TnMetaClasse::GerarPrincAction(lista, executar, rodando);
  }
  int PegarTipoObjeto() const override {
    if constexpr (requires { { T::PegarTipoObjeto() } -> std::convertible_to<int>; })
      return T::PegarTipoObjeto();
    else if constexpr (requires(const T& t) { { t.PegarTipoObjeto() } -> std::convertible_to<int>; })
      return Fatos() ? TnMetaClasse::PegarTipoObjeto() : T().PegarTipoObjeto();
    else
      return TnMetaClasse::PegarTipoObjeto();
  }
  std::string PegarVerificaSelecao() const override {
    if constexpr (requires { { T::PegarVerificaSelecao() } -> std::convertible_to<std::string>; })
      return T::PegarVerificaSelecao();
    else if constexpr (requires(const T& t) { { t.PegarVerificaSelecao() } -> std::convertible_to<std::string>; })
      return T().PegarVerificaSelecao();
    else
      return TnMetaClasse::PegarVerificaSelecao();
  }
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
// A unit's classes: registered in order at start-up, removed in reverse at
// shut-down.
void nRegisterClasses(std::initializer_list<const TnMetaClasse*> classes);
void nUnRegisterClasses(std::initializer_list<const TnMetaClasse*> classes);
const TnMetaClasse* nFindClass(std::string_view nome);
// Whether the registered class's facts open it to every signed-in user
// (TnFatosClasse::abertaATodos); false for an unknown class.
bool ClasseAbertaATodos(std::string_view nome);
std::vector<std::string> ClassesRegistradas();

}  // namespace fw
