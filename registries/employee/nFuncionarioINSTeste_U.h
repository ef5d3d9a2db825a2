#pragma once
// The fixture of the complete registration's tests: the demo database with
// the demo company selected and the registration's unit started, and the
// screen opened as the menu opens it.
#include "nRuvDMFuncionarioINS_U.h"

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane::teste {

class TnFuncionarioINSTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    nRuvDMFuncionarioINS_U::Inicializar();
    SelecionarDemo();
  }
  void TearDown() override {
    fw::InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncionarioINS");
    nRuvDMFuncionarioINS_U::Finalizar();
    TnTesteModulo::TearDown();
  }

  TnRuvDMFuncionarioINS& Cadastro() { return Abrir<TnRuvDMFuncionarioINS>("TnRuvDMFuncionarioINS"); }
  // The screen with a new row started, as the insert button leaves it.
  TnRuvDMFuncionarioINS& NovoCadastro() {
    TnRuvDMFuncionarioINS& dm = Cadastro();
    dm.nClientDataSet().Append();
    return dm;
  }
};

}  // namespace corvane::teste
