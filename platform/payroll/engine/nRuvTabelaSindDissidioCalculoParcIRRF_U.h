#pragma once
// The IRRF detail of a raise's calculated instalments
// (SINDDISSIDIOCALCULOPARCIRRF): per instalment of a contract in the
// raise's payment period, one row per eSocial IRRF incidence of its items
// (EVENTO.INCIDESOCIALIRRF, as every calculation's detail), under the
// worker's CPF and the instalment's payment date; INDRRA "S" for the items
// of competences of an earlier calendar year than the payment (income
// received in arrears), "N" for the others. A run replaces the rows of the
// period's contracts of the interval.
#include <string>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

class TnRuvTabelaSindDissidioCalculoParcIRRF {
 public:
  explicit TnRuvTabelaSindDissidioCalculoParcIRRF(fw::TnDMConexao& conexao) : conexao_(conexao) {}
  int CodigoEmpresa = 0;
  std::string Funcs;  // the contract interval ("1..52"); empty: every contract
  int CodigoPerCalculoDissidio = 0;
  void GravarTabelaIRRFEsocial();

 private:
  fw::TnDMConexao& conexao_;
};

}  // namespace payroll
