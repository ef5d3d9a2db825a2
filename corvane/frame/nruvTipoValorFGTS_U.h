#pragma once
// The FGTS value types of the government's FGTS returns (tpValor of the
// S-5003 bases, the TPVALOR of its return rows): stored by their eSocial
// code, named by the description the FGTS conference shows.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/modules/nEnumTipo_U.h"

namespace corvane {

FW_ENUMERACAO(TnruvTipoValorFGTS,
              nruvFGTSMensal,
              nruvFGTS13Salario,
              nruvFGTSPerAntMensal,
              nruvFGTSPerAnt13salario,
              nruvFGTSMensalAprendiz,
              nruvFGTS13SalarioAprendiz,
              nruvFGTSPerAntMensalAprendiz,
              nruvFGTSPerAnt13SalarioAprendiz,
              nruvFGTSRescisao,
              nruvFGTS13SalarioRescisao,
              nruvFGTSAvisoPrevioIndenizado,
              nruvFGTSPerAntRescisao,
              nruvFGTSPerAnt13SalarioRescisao,
              nruvFGTSPerAntAvisoPrevioIndenizado,
              nruvFGTSRescisaoAprendiz,
              nruvFGTS13SalrioRescisaoAprendiz,
              nruvFGTSAvisoPrevioIndenizadoAprendiz,
              nruvFGTSPerAntRescisaoAprendiz,
              nruvFGTSPerAnt13SalarioRescisaoAprendiz,
              nruvFGTSPerAntAvisoPrevioIndenizadoAprendiz,
              nruvFGTSMensalIndenCompenEmpregadoDomestico,
              nruvFGTS13SalarioIndenCompenEmpregadoDomestico,
              nruvFGTSPerAntMensalIndenCompensEmpregadoDomestico,
              nruvFGTSPerAnt13SalarioIndenCompenEmpregadoDomestico,
              nruvFGTSRescisaoIndenCompEmpregadoDomestico,
              nruvFGTS13RescisorioIndenCompenEmpregadoDomdstico,
              nruvFGTSAvisoPrévioIndenCompenEmpregadoDomestico,
              nruvFGTSPerAntRescisaoIndenCompenEmpregadoDoméstico,
              nruvFGTSPerAnt13RescisaoIndenCompenEmpregadoDoméstico,
              nruvFGTSPerAntAvisoPrevioIndenCompenEmpregadoDoméstico)
class TnruvTipoValorFGTSEnum : public fw::TnEnumTipo<TnruvTipoValorFGTS, TnruvTipoValorFGTSEnum> {
 public:
  static std::vector<std::int32_t> ListaValores();
  static std::vector<std::string> ListaNomes();
};
FW_CLASSE_ENUM(TnruvTipoValorFGTS, TnruvTipoValorFGTSEnum)

}  // namespace corvane
