#pragma once
// What the eSocial events read of a contract's worker.
#include <string>

namespace fw {

class TnDMConexao;

class TneSocialUtil {
 public:
  // The CPF of the contract's person, digits only; empty when the contract
  // or its CPF is not there.
  static std::string PegarCPF(TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr);
};

}  // namespace fw
