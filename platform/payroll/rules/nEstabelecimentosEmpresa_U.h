#pragma once
// A company and its establishments as the screens and messages name them:
// "code - corporate name" ("1 - Empresa Demonstração Ltda"), and the list
// of the company's establishments by code.
#include <string>
#include <vector>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

struct TnEstabelecimentoEmpresa {
  int codigo = 0;
  std::string nome;  // NOMEESTAB, without surrounding blanks
  bool operator==(const TnEstabelecimentoEmpresa&) const = default;
};

// "code - name" of a name read from the registry; the code alone for a blank name.
std::string NomeExibicao(int codigo, const std::string& nome);

// The company's corporate name; empty when there is no such company.
std::string NomeEmpresa(fw::TnDMConexao& conexao, int codigoEmpresa);
// The company's display name; empty when there is no such company.
std::string NomeExibicaoEmpresa(fw::TnDMConexao& conexao, int codigoEmpresa);
// An establishment's display name; empty when the company has no such establishment.
std::string NomeExibicaoEstab(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoEstab);
// Every establishment of the company, by code; none for an unknown company.
std::vector<TnEstabelecimentoEmpresa> EstabelecimentosDaEmpresa(fw::TnDMConexao& conexao, int codigoEmpresa);

}  // namespace payroll
