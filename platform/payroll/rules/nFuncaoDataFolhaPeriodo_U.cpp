#include "nFuncaoDataFolhaPeriodo_U.h"

#include <string>

#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

TnValor DataFolhaPeriodo(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
  if (!ArgTemValor(args, 0) || !ArgTemValor(args, 1)) return {};
  const std::string qual(ApararEspacos(ArgTexto(args, 2)));
  if (qual != "0" && qual != "1") return {};
  TnContextoHost* contexto = linha.ContextoHost();
  TnDMConexao& conexao = contexto ? contexto->Conexao() : TnContextoHost::Atual().Conexao();
  const auto data = DataFolhaPeriodoCalc(conexao, static_cast<int>(ArgInteiro(args, 0)),
                                         static_cast<int>(ArgInteiro(args, 1)), qual == "1");
  return data ? TnValor(data->ParaTextoBR()) : TnValor();
}

}  // namespace

std::optional<TnData> DataFolhaPeriodoCalc(TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo, bool final) {
  const TnValor data = PegarValorCampo(conexao, "PERIODOCALCULO", final ? "DATAFINALFOLHA" : "DATAINICIALFOLHA",
                                       "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                                       {{"E", codigoEmpresa}, {"P", codigoPerCalculo}});
  if (data.EhNulo()) return std::nullopt;
  return data.ComoData();
}

void RegistrarFuncaoDataFolhaPeriodoCalc() {
  FieldExpressionFunctions().RegisterFunction(kFuncaoDataFolhaPeriodoCalc, DataFolhaPeriodo);
}

}  // namespace payroll
