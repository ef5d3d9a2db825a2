#pragma once
// The judicial alimony a contract pays its beneficiaries (PENSAOJUD) as the
// payroll deducts it: a fixed value, or a percentage of the signed sum of the
// pay items of its base (PENSAOJUDEV). In a base the net (5020) stands for
// the remuneration less the compulsory deductions, INSS and IRRF; and the
// IRRF deducts the alimony from its own base (unless the alimony says not
// to). The alimony and the tax are therefore solved together, as the law
// reads them: the alimony is the share of the net after the tax that the
// alimony itself lowers. The tax is the one before the dispensation of
// small amounts, which applies to the withholding alone.
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/legal/nImpostosFolha_U.h"

namespace payroll {

// A pay item of an alimony's base, with its sign (SINALEVENTO 1 or -1).
struct TnItemBasePensao {
  int codigoEvento = 0;
  int sinal = 1;
};

// An alimony in force in the period (DATAINICIAL to DATAFINAL) and taken from
// this payroll (DESCNORMAL for the monthly one).
struct TnPensaoJudicial {
  int beneficiario = 0;  // CODIGOBENEF
  std::string nome;      // NOMEBENEF
  bool percentual = true;       // TIPOPGTO 1; 2: a fixed value
  fw::TnDecimal percentualOuValor;  // PERCVALOR
  bool deduzIRRF = true;        // DESCONTAIRRF other than '0'
  std::vector<TnItemBasePensao> base;  // PENSAOJUDEV of this payroll, in SEQ order
};

struct TnPensaoCalculada {
  int beneficiario = 0;
  fw::TnDecimal base;   // what the percentage applies to (the fixed value itself)
  fw::TnDecimal valor;  // in cents
  bool deduzIRRF = true;
  fw::TnDecimal irrf;   // the tax the net of the base is after
};

// What the alimonies' bases read of the contract's calculation.
struct TnEntradaPensao {
  // The IRRF of the contract without the alimonies of the register (its
  // pensaoAlimenticia: what else is deducted as alimony); null table: the
  // contract pays no IRRF.
  const TnTabelaIRRF* tabela = nullptr;
  std::span<const TnFaixaReducaoIRRF> reducoes;
  TnEntradaIRRF irrf;
  // The remuneration less the INSS: the net before the tax.
  fw::TnDecimal liquidoAntesDoIRRF;
  // The value of a pay item of a base other than the net (5020).
  std::function<fw::TnDecimal(int codigoEvento)> valorEvento;
};

// Each alimony's value, in the order given.
struct EnPensaoJudicial : std::runtime_error {
  using std::runtime_error::runtime_error;
};
std::vector<TnPensaoCalculada> CalcularPensoesJudiciais(std::span<const TnPensaoJudicial> pensoes,
                                                        const TnEntradaPensao& entrada);

}  // namespace payroll
