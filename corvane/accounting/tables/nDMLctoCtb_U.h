#pragma once
// The accounting posting screens: accounting postings, managerial postings
// and the posting error list. Posting is the accounting module's work, which
// does not run in this system: each base here only creates its own action,
// kept out of the menus, for the payroll's screens to build on.
#include <memory>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace corvane {

class TnDMLctoCtb : public fw::TnDM {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
};

class TnDMLctoGer : public fw::TnDM {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
};

// The list of the rows a posting refused: where each came from (Origem) and
// the key of its row (Chave), both hidden.
class TnDMListaErro : public fw::TnDM {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
  void DataModuleCreate() override;
  fw::TnClientDataSet& ListaErros() { return *erros_; }

 private:
  std::unique_ptr<fw::TnClientDataSet> erros_;
};

}  // namespace corvane
