#pragma once
// The companion portal's staging of a worker's judicial alimony: rows kept
// in memory only, with the alimony's fields and the worker's CPF, each
// posted row handed on to the alimony (TnRuvDMPensaoJud), whose own checks
// run there. The row's contract is the staged one or, without one, the
// company's active contract of that CPF with the highest code (0 when none);
// its beneficiary code is the first one the contract does not use, searched
// from 1, or from the staged code plus one. Writes only through the alimony.
#include <string>

#include "corvane/frame/nRuvDMBaseCadastroKiv_U.h"

namespace corvane {

class TnRuvDMPensaoJudKiv : public TnRuvDMBaseCadastroKiv {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::string PegarNomeClasseDestino() const override { return "TnRuvDMPensaoJud"; }
  // The form names the registry's report (absent: no "Imprimir").
  void DataModuleCreate() override;
  void ConfigurarTabela() override;

 protected:
  bool PrepararRepasse() override;
};

}  // namespace corvane

namespace nRuvDMPensaoJudKiv_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMPensaoJudKiv_U
