#include "nCalculoProgFeriasAutomatico_U.h"

#include <stdexcept>

#include "nRuvDPCalculoProgFerias_U.h"

namespace corvane {

void CalcularProgFeriasAutomatico(const TnCalculoProgFeriasAutomatico& parametros, fw::TnControleMensagem* mensagens) {
  report::TnSubProcesso sub(kClasseCalculoProgFerias);
  auto* calculo = dynamic_cast<TnRuvDPCalculoProgFerias*>(&*sub);
  if (!calculo) throw std::logic_error(std::string(kClasseCalculoProgFerias) + " não é o cálculo das férias programadas");
  calculo->SetControlValues(kParamProcessar, parametros.processar);
  calculo->SetControlValues(kParamEmpresas, parametros.empresas);
  calculo->SetControlValues(kParamGrupoProc, parametros.grupoProc);
  calculo->SetControlValues(kParamCompet, parametros.competInicial);
  calculo->SetControlValues(kParamCompetFinal, parametros.competFinal);
  if (mensagens) calculo->SetMsgTreeLista(mensagens);
  calculo->Executar();
  calculo->miMarcarTodosClick();
  calculo->actMCalcular();
}

}  // namespace corvane
