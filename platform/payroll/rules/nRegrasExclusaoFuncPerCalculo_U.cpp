#include "nRegrasExclusaoFuncPerCalculo_U.h"

#include "nRegrasExclusaoPeriodo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;

namespace {
constexpr int kParcelaAPagar = 1;
}  // namespace

bool TipoCalculoMantemContribuicaoSindical(int codigoTipoCalc) {
  return codigoTipoCalc == 5 || codigoTipoCalc == 7 || codigoTipoCalc == 9;
}

std::int64_t LimparContribuicaoSindical(TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr, TnData compet) {
  const TnParametros p{{"pCodigoEmpresa", codigoEmpresa}, {"pCodigoFuncContr", codigoFuncContr}, {"pCompet", compet}};
  std::int64_t tocadas = conexao.Executar(
      "Delete from CalcContrSind where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and "
      "Compet = :pCompet",
      p);
  tocadas += conexao.Executar(
      "update CalcContrSind set CompetPgto = null where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = "
      ":pCodigoFuncContr and CompetPgto = :pCompet",
      p);
  return tocadas;
}

std::int64_t AtualizarStatusECalcPerCalculoVale(TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr,
                                                int codigoPerCalculo) {
  return conexao.Executar(
      "UPDATE VALEPARCELA SET TIPODESCONTO = :pAPagar, CODIGOPERCALCULO = NULL, VALORPAGO = NULL WHERE "
      "CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOFUNCCONTR = :pCodigoFuncContr AND CODIGOPERCALCULO = "
      ":pCodigoPerCalculo",
      {{"pAPagar", kParcelaAPagar},
       {"pCodigoEmpresa", codigoEmpresa},
       {"pCodigoFuncContr", codigoFuncContr},
       {"pCodigoPerCalculo", codigoPerCalculo}});
}

std::string PegarSQLLimparPeridoCalculoFuncHistIntermitente(bool reabrir) {
  return PegarSQLLimparPeridoCalculoHistIntermitente(reabrir) + " AND CODIGOFUNCCONTR = :CodigoFuncContr";
}

}  // namespace payroll
