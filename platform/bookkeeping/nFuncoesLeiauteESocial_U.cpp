#include "nFuncoesLeiauteESocial_U.h"

#include "nESocialCfg_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"

namespace fw {

namespace {

TnValor EhLeiauteSimplificado(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return TnValor(false);
  return TnValor(TneSocialUtil::EhLeiauteSimplicado01_00_00(static_cast<int>(ArgInteiro(args, 0))));
}

TnValor EhLeiauteSimplificado0102(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return TnValor(false);
  const TnData data = ArgTemValor(args, 1) ? ArgData(args, 1) : TnData::Hoje();
  return TnValor(TneSocialUtil::EhLeiauteSimplificado01_02_00(static_cast<int>(ArgInteiro(args, 0))) &&
                 data >= InicioLeiauteS0102());
}

}  // namespace

TnData InicioLeiauteS0102() { return TnData::DeAnoMesDia(2024, 1, 20); }

void RegistrarFuncoesLeiauteESocial() {
  FieldExpressionFunctions().RegisterFunction("EHLEIAUTESIMPLIFICADOESOCIAL", EhLeiauteSimplificado);
  FieldExpressionFunctions().RegisterFunction("EHLEIAUTESIMPLIFICADOESOCIAL_01_02", EhLeiauteSimplificado0102);
}

}  // namespace fw
