#pragma once
// The relation of payroll-loan discounts (TnRuvORelacaoDescontosConsignados):
// runs the three statements of TnRuvSqlRelateConsignado once each and fills
// the workers' and the instalments' datasets in memory. Each instalment takes
// the S-5003 loan line of its contract number and institution (compared as
// integers: "001" is 1), that of its own contract when the person has lines
// on several; the lines no instalment took are added on their contracts
// (ORDEMESOCIAL 1) when the contract has instalments listed; instalments that
// repeat a loan of the contract are marked DUPLICADO. Nothing is written.
//
// Used in order: FiltrosParamseConsignadoRelatorios, CarregarDadosPreliminares,
// CarregarDadosRelatorioPrincipal, CarregarDadosValesParcelas. The filter
// object belongs to the caller; the query results to the assembler.
#include <memory>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

class TFiltrosParamseConsignadoRelatorios;

// The text of an instalment's origin code (ORIGEMDADO); "Nenhum" for any
// other code.
std::string TextoOrigemDadoParcela(int codigo);
// An institution code written as text ("001", " 341"): its number; -1 for a
// text that is not one.
int InstituicaoComoInteiro(const std::string& texto);

// The fields of the relation's datasets: workers (cdsPrincipal) and
// instalments with their S-5003 lines (cdsParcelas).
void CriarCamposRelacaoPrincipal(fw::TnClientDataSet& ds);
void CriarCamposRelacaoParcelas(fw::TnClientDataSet& ds);

class TnRuvORelacaoDescontosConsignados {
 public:
  explicit TnRuvORelacaoDescontosConsignados(fw::TnDMConexao& conexao) : conexao_(conexao) {}
  ~TnRuvORelacaoDescontosConsignados();
  TnRuvORelacaoDescontosConsignados(const TnRuvORelacaoDescontosConsignados&) = delete;
  TnRuvORelacaoDescontosConsignados& operator=(const TnRuvORelacaoDescontosConsignados&) = delete;

  TnRuvORelacaoDescontosConsignados& FiltrosParamseConsignadoRelatorios(
      TFiltrosParamseConsignadoRelatorios& AFiltrosParams);
  // Workers with the origin the caller set, ordered by company then contract
  // (Ordenar 0) or name; instalments by company, contract and loan date; the
  // S-5003 lines. The filter object's origin is left at the S-5003 lines'.
  TnRuvORelacaoDescontosConsignados& CarregarDadosPreliminares();
  TnRuvORelacaoDescontosConsignados& CarregarDadosRelatorioPrincipal(fw::TnClientDataSet& ACDS);
  TnRuvORelacaoDescontosConsignados& CarregarDadosValesParcelas(fw::TnClientDataSet& ACDS);

 private:
  fw::TnDMConexao& conexao_;
  TFiltrosParamseConsignadoRelatorios* FFiltrosParams = nullptr;
  std::unique_ptr<fw::TnClientDataSet> FCdsPrincipal;
  std::unique_ptr<fw::TnClientDataSet> FCdsParcelas;
  std::unique_ptr<fw::TnClientDataSet> FCdsRetornoS5003;
};

}  // namespace corvane
