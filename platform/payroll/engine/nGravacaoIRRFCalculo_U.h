#pragma once
// The income-tax details of a calculation, written with its results inside
// the caller's transaction by every save that has them (the monthly
// calculation's CALCULOIRRF, the vacation receipt's RECIBOFERIASIRRF, the
// termination's RESCISAOIRRF; INDRRA "N"): per
// payment date and CPF, one amount per eSocial IRRF incidence of the pay
// items (EVENTO.INCIDESOCIALIRRF), the worker's CPF for its income and
// deductions; an alimony's incidence (51 to 55) under each beneficiary's CPF
// (PENSAOJUD.CPFBENEF) with what the calculation kept for them; and one row
// per dependant counted for the tax under the dependant's CPF, with the
// deduction counted (the income's incidence, 11 the month's, 12 the 13th
// salary's, 13 the vacation's; none under the simplified discount). The
// withheld tax itself (31 to 35) is no save's detail (the routine writes it
// only when asked); the items outside the tax (0, 9) and the totalisers
// never are. Reads the incidences, and the
// beneficiaries, once per writer; a receipt's writing is its own DELETE and
// INSERTs. Bound parameters only.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "nCalculoContrato_U.h"
#include "nDadosCalculo_U.h"
#include "platform/framework/sql/nInsercaoLote_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// The eSocial IRRF incidences of the incomes a dependant's deduction is
// counted in: the monthly pay, the 13th salary, the vacation.
inline constexpr int kIncidenciaIRRFMensal = 11;
inline constexpr int kIncidenciaIRRF13 = 12;
inline constexpr int kIncidenciaIRRFFerias = 13;

// One row of the details.
struct TnDetalheIRRF {
  std::string cpf;
  int incidencia = 0;
  fw::TnDecimal valor;
  bool operator==(const TnDetalheIRRF&) const = default;
};

// What a receipt's details are made of, whichever save writes them.
struct TnOrigemDetalhesIRRF {
  int contrato = 0;
  std::string cpf;  // the worker's
  const std::vector<TnItemCalculado>* itens = nullptr;
  const std::vector<TnPensaoCalculada>* pensoes = nullptr;  // per beneficiary; none: the item stays the worker's
  const std::vector<std::string>* cpfsDependentes = nullptr;  // counted for the tax
  // Per income the dependants were counted in (11, 12, 13), the deduction
  // of each dependant (none under the simplified discount).
  std::vector<std::pair<int, fw::TnDecimal>> deducoesDependente;
  bool comRetencao = false;  // the withheld tax (31 to 35) is a detail too
};

// The rows of a receipt (pure: the incidences and the beneficiaries' CPFs
// given), by CPF and incidence; amounts that are not positive are left out.
std::vector<TnDetalheIRRF> DetalhesIRRF(const TnOrigemDetalhesIRRF& origem, const std::map<int, int>& incidencias,
                                        const std::map<int, std::string>& cpfsBeneficiarios);
// The same for a contract's monthly (or 13th salary) results.
std::vector<TnDetalheIRRF> DetalhesIRRF(const TnDadosContrato& dados, const TnResultadoContrato& resultado,
                                        const std::map<int, int>& incidencias,
                                        const std::map<int, std::string>& cpfsBeneficiarios, bool decimo13);

// Writes the details of the receipts of a company's contracts `primeiro` to
// `ultimo` into one of the detail tables.
class TnGravacaoDetalhesIRRF {
 public:
  TnGravacaoDetalhesIRRF(fw::TnDMConexao& conexao, int empresa, int primeiro, int ultimo);
  // Replaces the rows of `tabela` under `chave` (parameters named as the
  // table's key columns before INDRRA, INDRRA "N"; or up to INDRRA, which
  // then keeps the key's) by the details of `origem`, paid on `pagamento`.
  void Gravar(const char* tabela, const fw::TnParametros& chave, fw::TnData pagamento,
              const TnOrigemDetalhesIRRF& origem);
  // The rows of `origem`, as Gravar writes them.
  std::vector<TnDetalheIRRF> Detalhes(const TnOrigemDetalhesIRRF& origem);
  // The beneficiaries' CPFs of a contract (PENSAOJUD.CPFBENEF), read for
  // all the contracts when the first alimony calculated needs them.
  const std::map<int, std::string>& Beneficiarios(int contrato);

 private:
  fw::TnDMConexao& conexao_;
  int empresa_ = 0, primeiro_ = 0, ultimo_ = 0;
  std::map<int, int> incidencias_;                           // pay item -> INCIDESOCIALIRRF
  bool beneficiariosLidos_ = false;
  std::map<int, std::map<int, std::string>> beneficiarios_;  // contract -> beneficiary -> CPF
};

// The monthly calculation's details (CALCULOIRRF). Which contracts of the
// range already have rows in the period is read once: only theirs are
// deleted. Their old rows and the new ones wait for Concluir, which deletes
// the old in a few statements and writes the new in a few block writes (the
// calculation's writing concludes its groups of contracts so).
class TnGravacaoIRRFCalculo {
 public:
  TnGravacaoIRRFCalculo(fw::TnDMConexao& conexao, const TnPeriodoFolha& periodo, int primeiro, int ultimo);
  // Replaces the contract's rows of the period: its old rows and the new
  // ones wait. A contract written again must be concluded first.
  void Gravar(const TnDadosContrato& dados, const TnResultadoContrato& resultado);
  // Writes the rows waiting (the rows written); Descartar forgets them.
  std::int64_t Concluir();
  void Descartar();

 private:
  fw::TnDMConexao& conexao_;
  TnGravacaoDetalhesIRRF gravacao_;
  TnPeriodoFolha periodo_;
  void ExcluirAnteriores();

  std::set<int> comLinhas_;    // contracts with rows in the period, or written by this run
  std::vector<int> aExcluir_;  // contracts waiting whose old rows are still there
  fw::TnInsercaoLote linhas_;  // rows waiting
};

}  // namespace payroll
