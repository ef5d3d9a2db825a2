#pragma once
// The companion portal's staging of a worker's dependants: rows kept in
// memory only, with the dependants' fields and the worker's CPF, each posted
// row handed on to the dependants (TnRuvDMDependente), whose own checks run
// there. The row's contract is the staged one or, without one, the
// company's active contract of that CPF with the highest code (0 when none);
// its dependant code is the first one the contract does not use, searched
// from 1, or from the staged code plus one. Writes only through the
// dependants.
#include <string>

#include "corvane/frame/nRuvDMBaseCadastroKiv_U.h"

namespace corvane {

class TnRuvDMDependenteKiv : public TnRuvDMBaseCadastroKiv {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::string PegarNomeClasseDestino() const override { return "TnRuvDMDependente"; }
  // The form names the registry's report (absent: no "Imprimir").
  void DataModuleCreate() override;
  void ConfigurarTabela() override;
  // The code is the staging's to give: a new row starts without one.
  void nClientDataSetNewRecord() override;
  // The staged rows are handed on one by one: nothing of the staging's own
  // is applied.
  void nClientDataSetBeforeApplyUpdates() override {}

 protected:
  bool PrepararRepasse() override;
};

}  // namespace corvane

namespace nRuvDMDependenteKiv_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMDependenteKiv_U
