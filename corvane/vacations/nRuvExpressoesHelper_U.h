#pragma once
// Several expressions of one field set in one chained statement, as the
// vacation modules replace their field rules at run time (mostly for the
// web client):
//
//   TnRuvExpressoesHelper(GetDefinicao("DATAABONO"))
//       .SetPermiteAlterarValorCloud(true)
//       .SetExpressaoValue("EXTERNO('PEGARDATAFINALABONO', [...])")
//       .SetExpressaoEnabled("DIFERENTE(CONCESSAOABONO, 2)");
//
// Each setter replaces that kind's expression (an empty text clears it) and
// answers the helper over the same definition. It keeps no state of its own.
#include <string>

#include "platform/framework/datasets/nFieldDefinicao_U.h"

namespace corvane {

class TnRuvExpressoesHelper {
 public:
  explicit TnRuvExpressoesHelper(fw::TnFieldDefinicao& definicao) : definicao_(definicao) {}

  TnRuvExpressoesHelper& SetExpressaoValue(std::string expressao);
  TnRuvExpressoesHelper& SetExpressaoEnabled(std::string expressao);
  TnRuvExpressoesHelper& SetExpressaoRequired(std::string expressao);
  TnRuvExpressoesHelper& SetExpressaoClear(std::string expressao);
  // On: the value expression only proposes, and what the person types stays;
  // off: it overwrites what was typed.
  TnRuvExpressoesHelper& SetPermiteAlterarValorCloud(bool permite);

  fw::TnFieldDefinicao& Definicao() const { return definicao_; }

 private:
  TnRuvExpressoesHelper& Definir(fw::TnSlotExpressao slot, std::string expressao);
  fw::TnFieldDefinicao& definicao_;
};

}  // namespace corvane
