#include "nEstabilidadeFuncionario_U.h"

#include <stdexcept>
#include <string>

#include "nCursorEstabilidade_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

// The contract's first period, other than the row's own, sharing a day with
// [:I, :F].
constexpr const char* kTextoEstabilidadeSobreposta =
    "SELECT {LIMIT(0, 1)} X.DATAINICIAL, X.DATAFINAL, K.DESCRESTABIL FROM FUNCESTABIL X "
    "LEFT JOIN ESTABILIDADE K ON K.CODIGOESTABIL = X.CODIGOESTABIL "
    "WHERE X.CODIGOEMPRESA = :E AND X.CODIGOFUNCCONTR = :C AND X.DATAINICIAL <> :I AND X.DATAINICIAL <= :F "
    "AND X.DATAFINAL >= :I ORDER BY X.DATAINICIAL";

TnValor DataFinalDaExpressao(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (ArgTemValor(args, 0) && ArgTemValor(args, 1) && !ArgData(args, 1).EhZero())
    if (const auto fim = CalcularDataFinalEstabilidade(static_cast<int>(ArgInteiro(args, 0)), ArgData(args, 1)))
      return TnValor(fim->ParaTextoBR());
  return ArgTemValor(args, 2) ? TnValor(ArgTexto(args, 2)) : TnValor();
}

}  // namespace

TnData DataFinalEstabilidade(TnData inicio, int dias) { return inicio.SomarDias(dias - 1); }

std::optional<TnData> CalcularDataFinalEstabilidade(int codigoEstabil, TnData inicio) {
  const std::optional<int> dias = PegarDiasEstabilidade(codigoEstabil);
  if (!dias || *dias < 1) return std::nullopt;
  return DataFinalEstabilidade(inicio, *dias);
}

std::string MensagemEstabilidadeSobreposta(TnData inicio, TnData fim, const std::string& descricao) {
  return "Funcionário já possui estabilidade de " + inicio.ParaTextoBR() + " a " + fim.ParaTextoBR() +
         (descricao.empty() ? std::string() : " (" + descricao + ")") + ", que coincide com o período informado!";
}

void ValidarFuncionarioPossuiEstabilidade(int codigoEmpresa, int codigoFuncContr, TnData dataFinal,
                                          TnData dataInicial) {
  if (dataInicial.EhZero() || dataFinal.EhZero() || dataFinal < dataInicial) return;
  auto ds = ExecutarSQL(kTextoEstabilidadeSobreposta,
                        {{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"I", dataInicial}, {"F", dataFinal}}, 1);
  if (ds->IsEmpty()) return;
  throw std::runtime_error(
      MensagemEstabilidadeSobreposta(ds->FieldByName("DATAINICIAL").ComoData(), ds->FieldByName("DATAFINAL").ComoData(),
                                     std::string(ApararEspacos(ds->FieldByName("DESCRESTABIL").ComoString()))));
}

void RegistrarFuncoesEstabilidade() {
  FieldExpressionFunctions().RegisterFunction("CALCULADATAFINALESTABILIDADE", DataFinalDaExpressao);
}

void DesregistrarFuncoesEstabilidade() {
  FieldExpressionFunctions().UnregisterFunction("CALCULADATAFINALESTABILIDADE");
}

}  // namespace payroll
