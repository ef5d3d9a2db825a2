#pragma once
// The third parties (TERCEIRO), shared by every company, and a third
// party's rural-producer tax option by first competence
// (TERCEIROTRIBPRODRURAL: "Comercialização da produção" 1, "Folha de
// pagamento" 2). Minimal editing modules, opened by class name by the
// processes that write third parties (the import of rural-producer
// persons, the cadastral qualification): a new third party takes the next
// free code unless its writer switches the numbering off to give its own.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMTerceiro : public fw::TnDMClientDataSet {
 public:
  void nClientDataSetAfterInsert() override;
  // Off: CODIGOTERC is given by whoever appends the row.
  void SetNumeracaoAutomatica(bool ligada) { numeracaoAutomatica_ = ligada; }
  bool NumeracaoAutomatica() const { return numeracaoAutomatica_; }

 private:
  bool numeracaoAutomatica_ = true;
};

class TnRuvDMTerceiroTribProdRural : public fw::TnDMClientDataSet {};

}  // namespace corvane

namespace nRuvDMTerceiro_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTerceiro_U
