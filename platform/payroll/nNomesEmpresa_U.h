#pragma once
// How a company and its establishments are named to a person: the company's
// corporate name, an establishment's name, and the company's establishments
// in code order.
#include <string>
#include <vector>

namespace fw {

class TnDMConexao;

struct TnEstabelecimento {
  int codigo = 0;
  std::string nome;
};

// The corporate name; empty for a company not registered.
std::string NomeEmpresa(TnDMConexao& conexao, int codigoEmpresa);
// The establishment's name; empty when it is not registered.
std::string NomeEstabelecimento(TnDMConexao& conexao, int codigoEmpresa, int codigoEstab);
// Every establishment of the company, by code.
std::vector<TnEstabelecimento> EstabelecimentosDaEmpresa(TnDMConexao& conexao, int codigoEmpresa);

}  // namespace fw
