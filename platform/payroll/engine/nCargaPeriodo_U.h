#pragma once
// The data of all of a period's contracts, read with one query per table
// (rows ordered by contract) instead of a dozen queries per contract: the
// contract and its type, the salary, schedule, position and workplace in
// force, the holidays, leaves, dependants, judicial alimonies and entries,
// and what the formula editor's variables read (the birth date, the year's
// leaves, custom fields).
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "nCalculoContrato_U.h"
#include "nDadosCalculo_U.h"
#include "platform/payroll/rules/nGerarFeriados_U.h"

namespace fw {
class TnDMConexao;
class TnField;
class TnClientDataSet;
class TnParametros;
}  // namespace fw

namespace payroll {

// Field readers shared by the calculation's loaders: null reads as zero.
fw::TnDecimal DecimalDoCampo(const fw::TnField& f, int escala = 2);
fw::TnData DataDoCampo(const fw::TnField& f);
bool SimDoCampo(const fw::TnField& f);

// The lowest and highest code of a contract list ({0, 0} when empty): the
// range the period's queries read, skipping codes not in the list.
std::pair<int, int> FaixaDosContratos(const std::vector<int>& contratos);

class TnCargaPeriodo {
 public:
  // contratos: the run's contracts; other contracts' rows are skipped.
  TnCargaPeriodo(fw::TnDMConexao& conexao, const TnPeriodoFolha& periodo, const std::vector<int>& contratos);

  // The contract's data, handed over once. EnCalculoContrato when the
  // contract does not exist, lacks its type or was not asked for.
  TnDadosContrato Retirar(int contrato);

 private:
  struct TnEntrada {
    TnDadosContrato dados;
    std::string erro;  // the contract cannot be calculated
  };

  TnDadosContrato* Dados(int contrato);
  fw::TnParametros Parametros() const;
  // Runs a query whose first column is CODIGOFUNCCONTR and hands each row of
  // an asked contract to `ler`, saying whether it is the contract's first.
  template <class F>
  void PorContrato(const char* sql, const fw::TnParametros& p, F ler);

  void LerContratos();
  void LerSalarios();
  void LerAulas();
  void LerEscalas();
  void LerCargosELocais();
  void LerFeriados();
  void LerAfastamentos();
  void LerDependentes();
  void LerPensoes();
  void LerLancamentos();
  void LerPessoasECampos();

  fw::TnDMConexao& con_;
  TnPeriodoFolha periodo_;
  int primeiro_ = 0, ultimo_ = 0;  // the contracts' range
  std::unordered_map<int, TnEntrada> entradas_;
};

}  // namespace payroll
