#include "nMenusAreaTrabFeriasEnum_U.h"

namespace corvane {

std::vector<std::int32_t> TnMenusAreaTrabFeriasEnum::ListaValores() {
  std::vector<std::int32_t> valores(IdentificadoresEnum(TnMenusAreaTrabFerias{}).size());
  for (std::size_t i = 0; i < valores.size(); ++i) valores[i] = static_cast<std::int32_t>(i);
  return valores;
}

std::vector<std::string> TnMenusAreaTrabFeriasEnum::ListaNomes() {
  return {"TnRuvDMProgFerias",
          "TnRuvDPCalculoProgFerias",
          "TnRuvDMReciboFeriasResc",
          "TnRuvDMFeriasEvDcto",
          "TnRuvDPConsultaEventoFerias",
          "TnRuvDMPeriodoAquis",
          "nruvRRSimulaFerias",
          "TnRuvDMReciboFerias",
          "TnruvDPCalcFerColet",
          "TnruvDPCalculoUmTercoFeriasNormal",
          "TnRuvDMAdtoFerias",
          "TnruvDPExportSal",
          "nruvRRAvisoFeriasCRecGraf",
          "nruvRRAvisoFeriasSRecGraf",
          "nruvRRFeriasColetFuncGraf",
          "nruvRRFeriasColetMTEGraf",
          "nruvRRFeriasColetSindGraf",
          "nruvRRLiquidoFeriasGraf",
          "nruvRRMediaFerias",
          "nruvRRPeriodoAquisGraf",
          "nRuvRRPeriodoAquisReciboFeriasGraf",
          "nruvRRCominicacaoPerdaFerias",
          "nruvRRAgendarFeriasGraf",
          "nruvRRAvisoFeriasProgGraf",
          "nruvRRProgFeriasGraf",
          "nruvRRSolicAbonoProgGraf",
          "nruvRRPremioFerias",
          "nruvRRReciboFeriasGraf",
          "nruvRRReciboFeriasGrafUmTerco",
          "nruvRRReciboFeriasParceladoGraf",
          "nRuvRRResumoDescontoFeriasGraf",
          "nruvRRSolicAbonoCRecGraf",
          "nruvRRSolicAbonoSRecGraf",
          "nruvRRSolicAdto13SalModGraf",
          "TnRuvDPRelatorioSeqFerias",
          "TnRuvDMCfgAutomCalcProgFerias"};
}

}  // namespace corvane
