#pragma once
// The user control: whether the signed-in user may act on a company's data
// of a period.
#include "platform/framework/values/nData_U.h"

namespace fw {

class TnDMConexao;

class TnDMControleUsuario {
 public:
  // Raises (std::runtime_error, the text for the user) when the user may not
  // act on that company and period: a company that is not registered, or a
  // period that ends before it starts. tipoCalculo is the calculation kind
  // the action belongs to (0: any).
  static void ValidarAcaoUsuarioRuv(TnDMConexao& conexao, int codigoEmpresa, int tipoCalculo, TnData inicio,
                                    TnData fim);
};

}  // namespace fw
