#pragma once
// The worker each transaction of a company reports, read through its
// event's key table (ESOCIALDADOS...): the contract (CODIGOFUNCCONTR) or
// the CPF (CPFFUNC) the key holds, and the person registered under it
// (FUNCPESSOA). Events of no worker (the employer's tables, lots) and keys
// whose worker is no longer registered answer nothing.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TnDMConexao;
}

namespace ostrel {

struct TnTrabalhadorTransacao {
  std::string nome;
  std::string cpf;  // as registered
};

// By transaction, for the events given (their codes as ESOCIALTRANSACAO.EVENTO
// holds them); one query per key table of those events.
std::map<std::int64_t, TnTrabalhadorTransacao> TrabalhadoresDasTransacoes(fw::TnDMConexao& conexao, int empresa,
                                                                           const std::vector<std::string>& eventos);

}  // namespace ostrel
