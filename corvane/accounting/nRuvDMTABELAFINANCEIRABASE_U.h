#pragma once
// The base of the two item registries of a financial table (pay items and
// services of third parties): within one company an item belongs to one
// financial table only, and table 2000 takes no items by hand. Each item
// registry names its column, its table and the item's name for the messages.
#include <string>

#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMTABELAFINANCEIRABASE : public TnDMDaEmpresa {
 public:
  void ValidarDado() override;

 protected:
  // "CODIGOEVENTO" / "CODIGOSERVICO".
  virtual std::string PegarNomeCampoItem() const = 0;
  // "TABELAFINANCEIRAEVENTO" / "TABELAFINANCEIRASERVICOTERC".
  virtual std::string PegarNomeTabela() const = 0;
  // "Evento" / "Serviço".
  virtual std::string PegarDescricaoItem() const = 0;
  // The item field of the row being saved.
  virtual fw::TnField& PegarCampoItem() = 0;

 private:
  void ChecarTabelaPadrao();
  void ChecarItemEmOutraTabela();
};

}  // namespace corvane
