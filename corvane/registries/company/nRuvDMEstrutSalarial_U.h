#pragma once
// Salary structures: the numbering scheme of salary tables, a mask such as
// "99.99" giving the levels of a salary-table code and the digits of each.
// The mask is free while no salary table uses the structure.
#include <memory>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// Its automatic code and the mask's hint are the ESTRUTSALARIAL entries of
// schema/salarial_campos.tbl.
class TnRuvDMEstrutSalarial : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ValidarDado() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

 private:
  void TravarMascara();
  bool EstruturaEmUso() const;

  std::unique_ptr<fw::TnClientDataSet> cTabSal;  // "TabelaSalarial06", opened on first use
};

}  // namespace corvane

namespace nRuvDMEstrutSalarial_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEstrutSalarial_U
