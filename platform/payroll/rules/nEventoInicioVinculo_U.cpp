#include "nEventoInicioVinculo_U.h"

#include "nSingletonCursorTipoContrato_U.h"
#include "platform/bookkeeping/nGravarEventoInicioContrato_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;
using namespace bookkeeping;

namespace {
constexpr int kVinculoSemContrato = 0;
constexpr int kVinculoEmpregado = 1;
}  // namespace

void GravarEventoInicioDoVinculo(TnContextoHost& contexto, const TnOperacaoESocial& origem, int codigoEmpresa,
                                 int codigoFuncContr) {
  const TnValor tipo =
      PegarValorCampo(contexto.Conexao(), "FUNCCONTRATO", "CODIGOTIPOCONTR",
                      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C", {{"E", codigoEmpresa}, {"C", codigoFuncContr}});
  const TnValor vinculo = PegarValorTipoContrato(tipo.EhNulo() ? 0 : tipo.ComoInteger(), "VINCULO");
  switch (vinculo.EhNulo() ? -1 : vinculo.ComoInteger()) {
    case kVinculoSemContrato:
      if (!TnRuveSocialGravarEventoS2300::JaExisteTransacaoS2300Gerada(codigoEmpresa, codigoFuncContr))
        TnRuveSocialGravarEventoS2300::GravarEventoS2300(contexto, origem, codigoFuncContr);
      break;
    case kVinculoEmpregado:
      if (!TnRuveSocialGravarEventoS2200::JaExisteTransacaoS2200Gerada(codigoEmpresa, codigoFuncContr))
        TnRuveSocialGravarEventoS2200::GravarEventoS2200(contexto, origem, codigoFuncContr);
      break;
    default:
      break;
  }
}

}  // namespace payroll
