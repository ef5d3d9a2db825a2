#pragma once
// The items of the vacation work area's menu (TnRuvDPAreaTrabalhoFerias):
// each member's name is the module class or report the item opens. The
// member order is fixed: the menu names items by ordinal.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/modules/nEnumTipo_U.h"

namespace corvane {

FW_ENUMERACAO(TnMenusAreaTrabFerias, tmfProgramacaoProgFerias, tmfProgramacaoCalculoProgFerias,
              tmfConsultasReciboFeriasResc, tmfConsultasFeriasEvDcto, tmfConsultasConsultaEventoFerias,
              tmfConsultasPeriodoAquis, tmfFeriasnruvRRSimulaFerias, tmfFeriasReciboFerias, tmfFeriasCalcFerColet,
              tmfFeriasCalculoUmTercoFeriasNormal, tmfFeriasAdtoFerias, tmfArquivosExportSal,
              tmfRelatoriosAvisoFeriasCRecGraf, tmfRelatoriosAvisoFeriasSRecGraf, tmfRelatoriosFeriasColetFuncGraf,
              tmfRelatoriosFeriasColetMTEGraf, tmfRelatoriosFeriasColetSindGraf, tmfRelatoriosLiquidoFeriasGraf,
              tmfRelatoriosMediaFerias, tmfRelatoriosPeriodoAquisGraf, tmfRelatoriosPeriodoAquisReciboFeriasGraf,
              tmfRelatoriosCominicacaoPerdaFerias, tmfRelatoriosAgendarFeriasGraf, tmfRelatoriosAvisoFeriasProgGraf,
              tmfRelatoriosProgFeriasGraf, tmfRelatoriosSolicAbonoProgGraf, tmfRelatoriosPremioFerias,
              tmfRelatoriosReciboFeriasGraf, tmfRelatoriosReciboFeriasGrafUmTerco,
              tmfRelatoriosReciboFeriasParceladoGraf, tmfRelatoriosResumoDescontoFeriasGraf,
              tmfRelatoriosSolicAbonoCRecGraf, tmfRelatoriosSolicAbonoSRecGraf, tmfRelatoriosSolicAdto13SalModGraf,
              tmfRelatoriosSequenciasFerias, tmfConfiguracaoFeriasProgramadas)

class TnMenusAreaTrabFeriasEnum : public fw::TnEnumTipo<TnMenusAreaTrabFerias, TnMenusAreaTrabFeriasEnum> {
 public:
  // The ordinals 0 to 35, in order.
  static std::vector<std::int32_t> ListaValores();
  // The class or report each member opens.
  static std::vector<std::string> ListaNomes();
};
FW_CLASSE_ENUM(TnMenusAreaTrabFerias, TnMenusAreaTrabFeriasEnum)

}  // namespace corvane
