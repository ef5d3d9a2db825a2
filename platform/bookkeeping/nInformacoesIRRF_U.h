#pragma once
// The complementary income-tax information of a beneficiary's payments
// (layout S-1.3 infoIRComplem), written from the IRRF details the
// calculations keep (CALCULOIRRF, RECIBOFERIASIRRF, RESCISAOIRRF: one amount
// per CPF and eSocial IRRF incidence): one infoIRCR per revenue code with a
// dedDepen per dependant's CPF and income kind the deduction counted (the
// dependant's rows, incidences 11 to 13 under the dependant's CPF) and a
// penAlim per alimony beneficiary's CPF (incidences 51 to 55 under the
// beneficiary's CPF), and an infoDep for each beneficiary the worker's
// dependant registry does not carry (the admission and alteration events
// declare those). Pure: the rows and the people are given.
#include <string>
#include <vector>

#include "nDocumentoXMLEvento_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace bookkeeping {

// One amount of a payment's IRRF details.
struct TnDetalheIRRFPagamento {
  std::string cpf;  // digits
  int incidencia = 0;
  fw::TnDecimal valor;
};

// An alimony beneficiary outside the dependant registry (PENSAOJUD).
struct TnBeneficiarioIR {
  std::string cpf;  // digits
  std::string nome;
  fw::TnData nascimento;
};

// The IRRF revenue code of an employee's wages (DARF 0561, variation 07).
inline constexpr const char* kCodigoReceitaIRRFSalarios = "056107";

// The layout's income kind (tpRend) of a dependant's or an alimony's
// incidence: 11 monthly, 12 13th salary, 13 vacation, 14 profit sharing, 18
// accumulated income; 0 for the incidences that are neither.
int TipoRendimentoDependente(int incidencia);
int TipoRendimentoPensao(int incidencia);

// Whether the details hold anything the group declares for the worker's CPF.
bool TemInformacoesIRRF(const std::vector<TnDetalheIRRFPagamento>& detalhes, const std::string& cpfTrabalhador);

// infoIRComplem under ideBenef, when the details hold a dependant's or an
// alimony's amount; `semCadastro` the beneficiaries to declare in infoDep.
void EscreverInfoIRComplem(TnDocumentoXMLEvento::TnNo beneficiario, const std::string& cpfTrabalhador,
                           const std::vector<TnDetalheIRRFPagamento>& detalhes,
                           const std::vector<TnBeneficiarioIR>& semCadastro);

}  // namespace bookkeeping
