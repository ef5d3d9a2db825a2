#pragma once
// The periods of a salary table: from each start date, the salary, its
// complement and its advance, and the reason of the change. Only analytic
// entries hold periods; the salary-table module shows them as its detail.
#include <memory>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionTabelaSalPer = "Períodos da Tabela Salarial";

// Its salary-table lookup, formats and zero amounts are the TABELASALPER
// entries of schema/salarial_campos.tbl.
class TnRuvDMTabelaSalPer : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ValidarDado() override;
  void nClientDataSetBeforeEdit() override;
  void nClientDataSetBeforeInsert() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

 private:
  bool PeriodosBloqueados();
  void ChecarContaAnalitica();

  std::unique_ptr<fw::TnClientDataSet> TabSalPer;  // "TabelaSalPer02", opened on first use
};

// The lookup twin: every column, read only.
class TnRuvDCTabelaSalPer : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMTabelaSalPer_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTabelaSalPer_U
