#pragma once
// The tests of the small company registries (banks, third parties,
// dismissal causes, insurance, groups, notes; tests only) on the module
// fixture: company 1 is the active company and the tables a case names start
// empty.
#include <initializer_list>
#include <string_view>

#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane::teste {

class TnTesteCadastrosGerais : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
};

}  // namespace corvane::teste
