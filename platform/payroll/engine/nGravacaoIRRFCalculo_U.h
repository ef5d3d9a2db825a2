#pragma once
// The income-tax details of a contract's calculation (CALCULOIRRF, INDRRA
// "N"), written with its results inside the caller's transaction: per
// payment date and CPF, one amount per eSocial IRRF incidence of the pay
// items (EVENTO.INCIDESOCIALIRRF), the worker's CPF for its income and
// deductions; an alimony's incidence (51 to 55) under each beneficiary's CPF
// (PENSAOJUD.CPFBENEF) with what the calculation kept for them; and one row
// per dependant counted for the tax under the dependant's CPF, with the
// deduction counted (the income's incidence, 11 the month's, 12 the 13th
// salary's; none under the simplified discount). The withheld tax itself
// (31 to 35) and the items outside the tax (0, 9) and the totalisers are not
// details. Reads the incidences, and the beneficiaries, once per run; a
// contract's writing is its own DELETE and INSERTs. Bound parameters only.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "nCalculoContrato_U.h"
#include "nDadosCalculo_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// One row of the details.
struct TnDetalheIRRF {
  std::string cpf;
  int incidencia = 0;
  fw::TnDecimal valor;
  bool operator==(const TnDetalheIRRF&) const = default;
};

// The rows of a contract's results (pure: the incidences and the
// beneficiaries' CPFs given), by CPF and incidence; amounts that are not
// positive are left out.
std::vector<TnDetalheIRRF> DetalhesIRRF(const TnDadosContrato& dados, const TnResultadoContrato& resultado,
                                        const std::map<int, int>& incidencias,
                                        const std::map<int, std::string>& cpfsBeneficiarios, bool decimo13);

class TnGravacaoIRRFCalculo {
 public:
  TnGravacaoIRRFCalculo(fw::TnDMConexao& conexao, const TnPeriodoFolha& periodo, int primeiro, int ultimo);
  // Replaces the contract's rows of the period.
  void Gravar(const TnDadosContrato& dados, const TnResultadoContrato& resultado);

 private:
  // The beneficiaries' CPFs of the contracts, read when the first alimony
  // calculated needs them.
  const std::map<int, std::string>& Beneficiarios(int contrato);

  fw::TnDMConexao& conexao_;
  TnPeriodoFolha periodo_;
  int primeiro_ = 0, ultimo_ = 0;
  std::map<int, int> incidencias_;                                // pay item -> INCIDESOCIALIRRF
  bool beneficiariosLidos_ = false;
  std::map<int, std::map<int, std::string>> beneficiarios_;       // contract -> beneficiary -> CPF
};

}  // namespace payroll
