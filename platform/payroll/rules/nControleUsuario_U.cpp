#include "nControleUsuario_U.h"

#include <stdexcept>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

void TnDMControleUsuario::ValidarAcaoUsuarioRuv(TnDMConexao& conexao, int codigoEmpresa, int tipoCalculo,
                                                TnData inicio, TnData fim) {
  if (!PegarTemRegistro(conexao, "EMPRESA", "CODIGOEMPRESA", "CODIGOEMPRESA = :E", {{"E", codigoEmpresa}}))
    throw std::runtime_error("Empresa " + std::to_string(codigoEmpresa) + " não cadastrada.");
  if (!inicio.EhZero() && !fim.EhZero() && fim < inicio)
    throw std::runtime_error("Período inválido: " + inicio.ParaTextoBR() + " a " + fim.ParaTextoBR());
  if (tipoCalculo <= 0 || inicio.EhZero()) return;
  const TnData de = inicio.InicioDoMes(), ate = (fim.EhZero() ? inicio : fim).FimDoMes();
  auto fechados = ExecutarSQL(conexao,
                              "SELECT CODIGOPERCALCULO, COMPET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E "
                              "AND CODIGOTIPOCALC = :T AND COMPET BETWEEN :DE AND :ATE AND FECHADO = '1' "
                              "ORDER BY COMPET, CODIGOPERCALCULO",
                              {{"E", codigoEmpresa}, {"T", tipoCalculo}, {"DE", de}, {"ATE", ate}});
  if (!fechados->IsEmpty())
    throw std::runtime_error(MensagemCompetenciaFechada(fechados->FieldByName("COMPET").Valor().ComoData(),
                                                        codigoEmpresa,
                                                        fechados->FieldByName("CODIGOPERCALCULO").ComoInteger()));
}

std::string MensagemCompetenciaFechada(TnData compet, int codigoEmpresa, int codigoPeriodo) {
  return "A competência " + compet.ParaTextoMesAno() + " da empresa " + std::to_string(codigoEmpresa) +
         " está fechada no período de cálculo " + std::to_string(codigoPeriodo) + ".";
}

}  // namespace payroll
