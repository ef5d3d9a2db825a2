#pragma once
// The form a grid process names as its screen (GetFormClass): a class of
// either library, registered by name, that the process creates when it is
// configured. Our host has no desktop forms: the form arranges what the web
// client and the command line show of the process's grids (where each grid
// sits, which columns are typed, check boxes, rows that may be deleted) and
// answers the process's requests through interfaces it implements.
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/modules/nRegistroClasse_U.h"

namespace report {

class TnDMPowerParamcxGrid;

class ITnFormularioProcesso {
 public:
  virtual ~ITnFormularioProcesso() = default;
  // Run once, after the process's own configuration: binds the form to the
  // process's datasets by name (a missing one throws the dataset table's
  // error) and lays out its grids.
  virtual void Configurar(TnDMPowerParamcxGrid& processo) = 0;
};

// A form's metaclass: its name in the class registry, no module, no action.
class TnMetaClasseFormulario : public fw::TnMetaClasse {
 public:
  using TnFabrica = std::unique_ptr<ITnFormularioProcesso> (*)();
  TnMetaClasseFormulario(std::string nome, TnFabrica fabrica) : fw::TnMetaClasse(std::move(nome)), fabrica_(fabrica) {}
  int PegarTipoObjeto() const override { return fw::kTipoClasseFormulario; }
  std::unique_ptr<ITnFormularioProcesso> CriarFormulario() const { return fabrica_(); }

 private:
  TnFabrica fabrica_;
};

// The metaclass of form T, named after the type, for a unit's class list.
template <class T>
std::unique_ptr<fw::TnMetaClasse> Formulario() {
  return std::make_unique<TnMetaClasseFormulario>(
      std::string(fw::NomeDoTipo<T>()), []() -> std::unique_ptr<ITnFormularioProcesso> { return std::make_unique<T>(); });
}

// The form registered under the name, configured over the process; nullptr
// when no form of that name is registered (the library that has it is not
// loaded): the process then shows in the default layout.
std::unique_ptr<ITnFormularioProcesso> CriarFormularioProcesso(std::string_view nome, TnDMPowerParamcxGrid& processo);

}  // namespace report
