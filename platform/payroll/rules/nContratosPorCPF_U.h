#pragma once
// A worker's contracts in a company, and the person registered for a CPF,
// found by the CPF (with or without its mask: the registry keeps it as
// typed).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// Every contract code of the company's worker with that CPF, by admission
// date then code; none for a blank CPF.
std::vector<int> CodigosContratoPorCPF(fw::TnDMConexao& conexao, int codigoEmpresa, std::string_view cpf);
// The same as a list for a statement's text or a note ("3,7"); empty when none.
std::string ListaCodigosContratoPorCPF(fw::TnDMConexao& conexao, int codigoEmpresa, std::string_view cpf);
// The worker's latest contract (the last admission), when there is one.
std::optional<int> CodigoContratoPorCPF(fw::TnDMConexao& conexao, int codigoEmpresa, std::string_view cpf);

// The person registered for the CPF (the highest person code when the CPF
// is there more than once); 0 when none, or for a blank CPF.
int BuscarCodigoPessoaPorCPF(fw::TnDMConexao& conexao, std::string_view cpf);

}  // namespace payroll
