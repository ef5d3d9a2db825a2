#pragma once
// The employee grid of the collective termination wizard
// (TnRuvDPRescisaoColetivaBase): its fields, its rules for the rows the
// person types, and its loading from a batch or from the panel's selection.
//
// Reads the wizard's run state (company, batch, wizard type, new batch,
// simulation), the panel's intervals, the concrete process's statements
// (the selection, the batch's balances) and its check of a typed row,
// FUNCIONARIO (name, admission), the worker's situation and the highest
// termination sequence (RESCISAO or RESCISAOSIMUL). Writes only the grid's
// rows, the wizard's list of contracts (FListaFuncs), its sequence
// (FComplementar) and, for the contracts with a notice, the summary lines.
#include <memory>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace corvane {

class TnRuvDPRescisaoColetivaBase;

class TnGradeRescisaoColetiva {
 public:
  // Creates the grid and ties its rules to it.
  explicit TnGradeRescisaoColetiva(TnRuvDPRescisaoColetivaBase& processo);
  ~TnGradeRescisaoColetiva();

  fw::TnClientDataSet& Dados() { return *grade_; }
  // Rows may be inserted (typed by the person, or while loading).
  bool Inserindo() const { return inserir_; }
  void PermitirInsercao(bool permitir) { inserir_ = permitir; }
  // The grid's modes: editable only for a new batch.
  void Configurar();
  // The batch's contracts, or the panel's selection (the contracts with a
  // notice listed in the summary, refused when no other is left).
  void Carregar();
  // The grid's contracts, ";"-separated.
  std::string Contratos();

 private:
  void LigarEventos();
  void AntesInserir();
  void AntesGravar();
  void AntesExcluir();
  void PreencherSituacao();
  void ListarContratosComAviso(fw::TnClientDataSet& comAviso, bool semOutros);
  void CalcularComplementar(fw::TnClientDataSet& funcionarios);

  TnRuvDPRescisaoColetivaBase& processo_;
  std::unique_ptr<fw::TnClientDataSet> grade_;
  bool inserir_ = false;
};

}  // namespace corvane
