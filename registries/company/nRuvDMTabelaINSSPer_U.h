#pragma once
// Periods of validity of an INSS table, with the national minimum wage and
// the contribution-salary value; each period holds its family-allowance and
// INSS brackets as detail pages.
#include <optional>
#include <string>

#include "nData_U.h"
#include "nRuvDMFaixaBase_U.h"

namespace fw {

class TnRuvDMTabelaINSSPer : public TnDMClientDataSet {
 public:
  TnRuvDMTabelaINSSPer() { CriarActionsDataSet(actionsDataSet_); }
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "TABELAINSSPER"; }
  std::string ChavePrimaria() const override { return "CODIGOTABINSS;DATAINICIAL"; }
  std::string TextoSQL() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar() override;

  TnActionList& ActionsDataSet() { return actionsDataSet_; }

  // 1 January of the year after the table's latest period; nullopt when the
  // table has none.
  static std::optional<TnData> ProximaDataInicial(const TnValor& codigoTabINSS);

 private:
  void MarcarDigitado();
  void ProporDataInicial();

  TnActionList actionsDataSet_;
};

class TnRuvDCTabelaINSSPer : public TnDMClientDataSet {
 public:
  TnRuvDCTabelaINSSPer() { CriarActionsDataSet(actionsDataSet_); }
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "TABELAINSSPER"; }
  std::string ChavePrimaria() const override { return "CODIGOTABINSS;DATAINICIAL"; }
  std::string TextoSQL() const override;
  int PegarTipoObjeto() const override { return 2; }
  void AfterConstruction() override;
  void DataModuleCreate() override;

  TnActionList& ActionsDataSet() { return actionsDataSet_; }

 private:
  TnActionList actionsDataSet_;
};

}  // namespace fw

namespace nRuvDMTabelaINSSPer_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTabelaINSSPer_U
