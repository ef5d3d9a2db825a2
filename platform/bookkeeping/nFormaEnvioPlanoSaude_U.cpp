#include "nFormaEnvioPlanoSaude_U.h"

#include "nUtilDataFaseamentoeSocial_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr const char* kFuncao = "BUSCARFORMAENVIOPLANOSAUDE";

TnValor FormaEnvio(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0) || !ArgTemValor(args, 2)) return TnValor();
  const TnData data = ArgData(args, 2);
  if (data.EhZero()) return TnValor();
  const int contrato = ArgTemValor(args, 1) ? static_cast<int>(ArgInteiro(args, 1)) : 0;
  return TnValor(BuscarFormaEnvioPlanoSaude(static_cast<int>(ArgInteiro(args, 0)), contrato, data));
}

}  // namespace

// The contract does not change the answer: the company's calendar decides.
int BuscarFormaEnvioPlanoSaude(int codigoEmpresa, int, TnData data) {
  return EmpresaAtendeFaseamento(codigoEmpresa, data, kTipoEventoPeriodico) ? kFormaEnvioPlanoSaudeESocial
                                                                            : kFormaEnvioPlanoSaudeReinf;
}

void RegistrarFuncaoFormaEnvioPlanoSaude() { FieldExpressionFunctions().RegisterFunction(kFuncao, FormaEnvio); }

void DesregistrarFuncaoFormaEnvioPlanoSaude() { FieldExpressionFunctions().UnregisterFunction(kFuncao); }

}  // namespace bookkeeping
