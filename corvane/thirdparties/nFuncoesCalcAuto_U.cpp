/*
 * Registers two functions for field expressions, one testing a list of steps and one joining send
 * types; they can be called by name only between registration and removal.
 */
#include "nFuncoesCalcAuto_U.h"

#include <string>
#include <utility>

#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nCalcAutoUteis_U.h"

namespace corvane {

using namespace fw;

namespace {

TnValor HabilitarDCTFWeb(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  // A missing list counts as one without the step, so the answer is false and not null.
  if (!ArgTemValor(args, 0)) return TnValor(false);
  return TnValor(payroll::ListaPassosContem(ArgTexto(args, 0), "1299"));
}

TnValor PegarTipoEnvioVanta(const TnArgumentosExpressao&, ITnLinhaExpressao&) {
  std::string tipos;
  for (const std::string& tipo : payroll::ControleCalcAutoUteis().TiposEnvioVanta()) {
    if (!tipos.empty()) tipos += ';';
    tipos += tipo;
  }
  return TnValor(tipos);
}

// Registration and removal both walk this table, so a function added here is covered by both.
const std::pair<const char*, TnValor (*)(const TnArgumentosExpressao&, ITnLinhaExpressao&)> kFuncoesCalcAuto[] = {
    {"HABILITARDCTFWEB", HabilitarDCTFWeb}, {"PEGARTIPOENVIOVANTA", PegarTipoEnvioVanta}};

}  // namespace

void RegistrarFuncoesCalcAuto() {
  for (const auto& [nome, funcao] : kFuncoesCalcAuto) FieldExpressionFunctions().RegisterFunction(nome, funcao);
}

void DesregistrarFuncoesCalcAuto() {
  for (const auto& [nome, funcao] : kFuncoesCalcAuto) FieldExpressionFunctions().UnregisterFunction(nome);
}

}  // namespace corvane
