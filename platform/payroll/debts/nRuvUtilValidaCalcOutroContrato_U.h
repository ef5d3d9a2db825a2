#pragma once
// The check of a worker's other contracts before his GPS: the GPS of a
// contract rests on what the person's other links withheld in the month, so
// a contract whose person has another contract active in a month of the
// range that was not calculated in that month gets a critique.
//
// Kept process-wide (TnSingleton) for one employee run: the dates set, the
// critiques loaded once for the run's companies and contracts, then asked
// contract by contract.
#include <map>
#include <string>
#include <utility>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

class TnRuvUtilValidaCalcOutroContrato {
 public:
  void SetDataInicial(fw::TnData v) { dataInicial_ = v; }
  void SetDataFinal(fw::TnData v) { dataFinal_ = v; }
  fw::TnData DataInicial() const { return dataInicial_; }
  fw::TnData DataFinal() const { return dataFinal_; }

  // Loads the critiques of the contracts of the companies and contracts
  // given (interval texts of codes; empty takes all) for the months of the
  // dates. Replaces what an earlier load found.
  void CarregaCriticas(const std::string& empresas, const std::string& contratos);
  void CarregaCriticas(fw::TnDMConexao& conexao, const std::string& empresas, const std::string& contratos);
  // The critique of the contract; empty when it has none.
  std::string ExecutarCritica(int empresa, int contrato) const;

 private:
  fw::TnData dataInicial_, dataFinal_;
  std::map<std::pair<int, int>, std::string> criticas_;
};

}  // namespace payroll
