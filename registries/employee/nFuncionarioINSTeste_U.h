#pragma once
// The fixture of the complete registration's tests: the demo database with
// the demo company selected and the library's units started, and the
// screen opened as the menu opens it.
#include "nRuvDMFuncionarioINS_U.h"

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane::teste {

class TnFuncionarioINSTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    iniciado_ = true;
    SelecionarDemo();
  }
  void TearDown() override {
    if (iniciado_) fw::InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncionarioINS");
    TnTesteModulo::TearDown();
  }

  bool iniciado_ = false;

  TnRuvDMFuncionarioINS& Cadastro() { return Abrir<TnRuvDMFuncionarioINS>("TnRuvDMFuncionarioINS"); }
  // The screen with a new row started, as the insert button leaves it.
  TnRuvDMFuncionarioINS& NovoCadastro() {
    TnRuvDMFuncionarioINS& dm = Cadastro();
    dm.nClientDataSet().Append();
    return dm;
  }
};

}  // namespace corvane::teste
