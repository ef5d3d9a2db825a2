#include "nRegrasEventoEmpresa_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;

bool TemFuncionarioUsandoEvento(TnDMConexao& conexao, int codigoEmpresa, int codigoEvento) {
  auto ds = conexao.Abrir(
      "SELECT {LIMIT(1)} 1 FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOEVENTO = :V "
      "AND ORIGEMDADO IN (1, 2)",
      {{"E", codigoEmpresa}, {"V", codigoEvento}});
  return !ds->IsEmpty();
}

void ChecarTipoOutraEmpresa(TnDMConexao& conexao, int codigoEmpresa, int codigoOutEmp) {
  if (codigoOutEmp == 0) return;
  auto ds = conexao.Abrir("SELECT TIPOOUTEMP FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = :E AND CODIGOOUTEMP = :O",
                          {{"E", codigoEmpresa}, {"O", codigoOutEmp}});
  if (ds->IsEmpty() || ds->FieldByName("TIPOOUTEMP").EhNulo()) return;
  if (ds->FieldByName("TIPOOUTEMP").ComoInteger() == kTipoOutEmpLocacao)
    throw EnField("CODIGOOUTEMP", kMsgTipoOutraEmpresa);
}

bool EhEstruturaEmprestimoCredito(std::string_view codigoEstrut) {
  return codigoEstrut == "97.05.03" || codigoEstrut == "97.05.04";
}

}  // namespace payroll
