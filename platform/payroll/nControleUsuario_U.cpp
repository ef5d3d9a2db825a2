#include "nControleUsuario_U.h"

#include <stdexcept>
#include <string>

#include "platform/framework/sql/nUtilSQL_U.h"

namespace fw {

void TnDMControleUsuario::ValidarAcaoUsuarioRuv(TnDMConexao& conexao, int codigoEmpresa, int /*tipoCalculo*/,
                                                TnData inicio, TnData fim) {
  if (!PegarTemRegistro(conexao, "EMPRESA", "CODIGOEMPRESA", "CODIGOEMPRESA = :E", {{"E", codigoEmpresa}}))
    throw std::runtime_error("Empresa " + std::to_string(codigoEmpresa) + " não cadastrada.");
  if (!inicio.EhZero() && !fim.EhZero() && fim < inicio)
    throw std::runtime_error("Período inválido: " + inicio.ParaTextoBR() + " a " + fim.ParaTextoBR());
}

}  // namespace fw
