#pragma once
// The admission's second writer: the contract (FUNCCONTRATO) from the staged
// row, under the staged code, or the company's next free one while another
// user takes it (the eSocial registration moving with a code it equals), then
// the SEFIP entry of a new registration; a contract that already exists is
// updated through the contract registry and its rules, with no SEFIP entry.
// A moved code, and the registration with it, is written back into the
// staged row, so the histories and dependants after it go to the contract
// written.
#include <string>
#include <vector>

#include "nRuvPersistirAdmissaoAbstract_U.h"

namespace corvane {

class TPersistirFuncContratoAdmissao : public TPersistirAdmissao {
 public:
  using TPersistirAdmissao::TPersistirAdmissao;
  // The staged columns the insert copies, in its columns' order (without the
  // option date and the sync status, which it decides).
  static const std::vector<std::string>& CamposFuncContrato();

 protected:
  void Inserir() override;
  void Alterar() override;
  bool ExisteCadastro() override { return CadastroEmEdicao(); }

 private:
  void PrepararInsertFuncContrato();
  void GravarContratoNoRascunho(int codigo, bool comMatricula);
};

}  // namespace corvane
