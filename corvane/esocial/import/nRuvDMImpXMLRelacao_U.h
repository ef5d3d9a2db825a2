#pragma once
// What the modules over the relation tables of imported codes share: the
// rows come from the importer, so the modules neither insert nor delete;
// a person types only the payroll code (the columns the module names), and
// each payroll code column has a change handler that keeps
// TIPORELACIONAMENTO in step (2 "Manual" for a positive code, null when the
// code is cleared). The modules are reached by class name: their main action
// stands in no menu.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nActionSoPorNome_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace corvane {

inline constexpr int kTipoRelacionamentoManual = 2;

// The metaclass of a module opened only by name: payroll module only, in no
// menu of either face, no rights control; no action without a caption.
template <class T>
class TnMetaClassePorNome : public fw::TnMetaClasseDe<T> {
 public:
  using fw::TnMetaClasseDe<T>::TnMetaClasseDe;
  void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                        const fw::TnModulos& rodando) const override {
    if (this->Fatos()->caption.empty()) return;
    fw::AdicionarActionSoPorNome(lista, this->Nome(), *this->Fatos(), executar, rodando);
  }
};
template <class T>
std::unique_ptr<fw::TnMetaClasse> ClassePorNome(const fw::TnFatosClasse& fatos) {
  return std::make_unique<TnMetaClassePorNome<T>>(&fatos);
}

// A second module listed read only but declared as an editing kind.
constexpr fw::TnFatosClasse ListaDeEdicao(fw::TnFatosClasse fatos) {
  fatos.tipoObjeto = fw::kTipoClasseCadastro;
  return fatos;
}

// A tool button of a relation module under the name its form gives it
// (not "act" + name), without rights control of its own.
fw::TnAction& CriarBotaoRelacao(fw::TnDMClientDataSet& dm, std::string nome, std::string caption, std::string hint,
                                fw::TnExecutarAction executar);

// TIPORELACIONAMENTO after the payroll code in `campo` changed: 2 for a
// positive code, null for an empty, zero or negative one.
void ManterTipoRelacionamento(fw::TnField& campo);

class TnRuvDMImpXMLRelacao : public fw::TnDMClientDataSet {
 public:
  using TnHandlerCampo = std::function<void(fw::TnField&)>;

  // Switches off the insertion and deletion and leaves only the columns of
  // CamposEditaveis typed.
  void DepoisConfigurar() override;
  // Runs the field's change handler unless it is detached.
  void nClientDataSetChange(fw::TnField& campo) override;

  // The handler of a field detached while this lives, reattached on every
  // way out.
  class TnHandlerDesligado {
   public:
    TnHandlerDesligado(TnRuvDMImpXMLRelacao& dm, std::string campo);
    ~TnHandlerDesligado();
    TnHandlerDesligado(const TnHandlerDesligado&) = delete;
    TnHandlerDesligado& operator=(const TnHandlerDesligado&) = delete;

   private:
    TnRuvDMImpXMLRelacao& dm_;
    std::string campo_;
    bool ligado_;
  };

  // Whether the field's handler is attached now.
  bool HandlerLigado(std::string_view campo) const;

 protected:
  // The columns a person types (the payroll code ones).
  virtual std::vector<std::string> CamposEditaveis() const = 0;
  // Attaches a change handler to a field (DataModuleCreate).
  void LigarHandler(std::string campo, TnHandlerCampo handler);
  // The common handler of a payroll code column: keeps the relation type,
  // its own writes not re-entering it.
  void MudouCodigoFolha(fw::TnField& campo);

 private:
  std::map<std::string, TnHandlerCampo, std::less<>> handlers_;
  std::set<std::string, std::less<>> desligados_;
};

}  // namespace corvane
