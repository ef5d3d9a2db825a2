#pragma once
// Field-expression functions of the work-card history (FUNCCTPS): the digital
// card is identified by the worker's CPF (number = CPF digits 1 to 7, series =
// digits 8 to 11), so its number, series and state come from the person
// behind the contract. Called with the row's contract and digital flag:
//   BUSCACPF(contract, digital[, company])          the CPF's digits, padded on
//       the left with "0" to eleven
//   BUSCASIGLAESTADO(contract, digital[, company])  the person's address state
// Each gives no value unless the flag is "1" (the digital card) and the
// contract's person has the data; the company, when not given, is the row's
// CODIGOEMPRESA, else the active company.
#include <optional>
#include <string>

namespace payroll {

// The CPF digits and address state of a contract's person; nullopt when the
// contract does not exist.
struct TnDocumentoPessoaContrato {
  std::string cpf;          // eleven digits; empty without a CPF
  std::string siglaEstado;  // upper case; empty when none or abroad ("EX")
};
std::optional<TnDocumentoPessoaContrato> DocumentoPessoaContrato(int codigoEmpresa, int codigoFuncContr);

void RegistrarFuncoesCTPSFolha();
void DesregistrarFuncoesCTPSFolha();

}  // namespace payroll
