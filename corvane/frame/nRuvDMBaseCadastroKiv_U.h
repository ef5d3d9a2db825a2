#pragma once
// The companion portal's staging of registry rows: a module that keeps its
// rows in memory only and hands each row posted to it on to a private
// instance of the real registry module (the target, suffix "_Ins"), whose
// own checks run on the copy. Applying writes what the target received in
// one transaction 1; cancelling discards it. A subclass names its target
// (PegarNomeClasseDestino) and settles the row before it is handed on
// (PrepararRepasse).
//
// The copy takes every target field the staged row also has, by name; a
// field whose name contains CODIGOFUNCCONTR takes the row's contract
// (PegarContratoPorCPF: the staged code, else the company's active contract
// of the staged CPF with the highest code, else 0). Reads FUNCCONTRATO and
// FUNCPESSOA for it; writes only through the target.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// What a caller outside the module applies or discards of the rows staged so far.
class ICadastroKiv {
 public:
  virtual ~ICadastroKiv() = default;
  virtual void ApplyUpdates() = 0;
  virtual void CancelUpdates() = 0;
};

class TnRuvDMBaseCadastroKiv : public fw::TnDMClientDataSet, public ICadastroKiv {
 public:
  void DataModuleDestroy() override;
  // The worker's CPF is captioned "CPF" where its declaration gives none.
  void ConfigurarTabela() override;
  // The target's checks run on the copy: the staging module checks nothing.
  void ValidarDado() override {}
  // The subclass's checks and part, then the copy into the target; in
  // import mode the copy is applied at once, each row in its own
  // transaction.
  void nClientDataSetBeforePost() override;
  // Nothing is written from the staged rows themselves.
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  // The person's save: the staged rows posted, then what the target received
  // applied.
  void Gravar() override;

  // In transaction 1, rolled back on failure with the failure's message
  // raised again as a plain error; the open target modules of the row's
  // company are refreshed and the target freed in every case. Nothing
  // without a target.
  void ApplyUpdates() override;
  void CancelUpdates() override;

  // The class of the target module; the base names none.
  virtual std::string PegarNomeClasseDestino() const { return {}; }
  // The staged row's contract (see above).
  virtual int PegarContratoPorCPF();

  // The target prepared for the rows posted since the last apply or cancel.
  fw::TnDMClientDataSet* Destino() const { return FDMOriginal; }

 protected:
  // The subclass settles the row before it is handed on; false keeps it
  // from the target. The base settles the contract (FixarContrato) and
  // hands every row on.
  virtual bool PrepararRepasse();
  // The registry stagings' worker fields: the staged contract may come empty
  // (the CPF gives it before the copy), the CPF is shown as "CPF" with its
  // mask.
  void ConfigurarCamposTrabalhador();
  // The staged contract, settled (PegarContratoPorCPF) into its field.
  void FixarContrato();
  // The staged row's code in coluna replaced by the first one that the
  // row's company and contract do not use in tabela: searched from 1 when
  // the row has none, else from its code plus one.
  void DarCodigoVago(const std::string& tabela, const std::string& coluna);

 private:
  void RepassarParaDestino();
  void LiberarDestino();

  fw::TnDMClientDataSet* FDMOriginal = nullptr;
  int FCodigoEmpresaAtual = 0;
};

}  // namespace corvane

namespace nRuvDMBaseCadastroKiv_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMBaseCadastroKiv_U
