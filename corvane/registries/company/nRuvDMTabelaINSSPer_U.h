#pragma once
// Periods of validity of an INSS table, with the national minimum wage and
// the contribution-salary value; each period holds its family-allowance and
// INSS brackets as detail pages.
#include <optional>
#include <string>

#include "platform/framework/values/nData_U.h"
#include "nRuvDMFaixaBase_U.h"

namespace corvane {

// The table's lookup is the TABELAINSSPER entry of schema/inss.tbl.
class TnRuvDMTabelaINSSPer : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

  // 1 January of the year after the table's latest period; nullopt when the
  // table has none.
  static std::optional<fw::TnData> ProximaDataInicial(const fw::TnValor& codigoTabINSS);

 private:
  void ProporDataInicial();
};

// The lookup twin, with the table's description and minimum amount.
class TnRuvDCTabelaINSSPer : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMTabelaINSSPer_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTabelaINSSPer_U
