#pragma once
// The admission's dependants (DEPENDENTE), from four sources in this order,
// one running code shared by the first two:
// 1. the contract's own dependants when it already existed (a parent's name
//    follows the staged one), else those of the worker's latest contract in
//    the source company the controller holds (their vaccination and
//    certificate dates left empty, a non-parent's certificate the admission);
//    then the father and mother named in the required data when no parent
//    row of that sex was seen, each under the next free code;
// 2. the portal's dependants (DEPENDENTERASCUNHOKIV), codes following the
//    running code;
// 3. the wizard's dependants of the CPF (DEPENDENTERASCUNHO), parents
//    aside, each under a fresh code.
// The wizard's and the portal's are written also on an existing contract.
// The source is used once: the controller's source contract becomes -1 on
// every path.
#include <cstdint>
#include <string>

#include "nRuvPersistirHistoricosAdmissao_U.h"

namespace corvane {

class TPersistirHistoricoDependente : public TPersistirHistoricosAdmissao {
 public:
  using TPersistirHistoricosAdmissao::TPersistirHistoricosAdmissao;

 protected:
  TTabela Tabela() const override { return TTabela::ttDEPENDENTE; }
  std::string CampoChave() const override { return ""; }
  // The comparison decides only the existing rows' update, row by row.
  void Alterar() override { Gravar(true); }
  void Gravar(bool alterar) override;

 private:
  void CopiarDependentes(std::int64_t& codigo, bool alterar, bool portal);
  void CopiarLinha(const fw::TnClientDataSet& origem, std::int64_t codigo, const std::string& nome, bool ehGenitor);
  // Each optional parameter a null of its column's type.
  void LimparParametrosDependente();
  void InserirDependentesRascunho();
};

}  // namespace corvane
