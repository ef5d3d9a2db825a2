#pragma once
// The IRRF of other income as federal debts for a date range, one company
// (through its establishment 1) at a time: the range is cut into collection
// periods (weeks before 2006, the first two tenths of December 2006 and 2007,
// months otherwise) and each is generated as the company's DARF grouping
// (FORMAGERACAODARF) says.
#include <string>
#include <utility>
#include <vector>

#include "nGeracaoDebitoTela_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

namespace calculoirrf {
inline constexpr const char* kDataInicial = "pDataInicial";
inline constexpr const char* kDataFinal = "pDataFinal";
inline constexpr const char* kCodigoGrupoProc = "pCodigoGrupoProc";
inline constexpr const char* kCodigoEmpresa = "pCodigoEmpresa";
inline constexpr const char* kImprimirRel = "pImprimirRel";
inline constexpr const char* kClasseGerador = "TnRuvDPGerarDebitoIRRFOutRend";
inline constexpr const char* kTitulo = "Geração IRRF Folha";

// The final date of a run: one before 31/12/2005 moves to the Sunday of its
// week (Monday to Sunday).
fw::TnData FinalDaRunIRRF(fw::TnData final_);
// The collection periods from the initial date to the (moved) final date.
std::vector<std::pair<fw::TnData, fw::TnData>> FatiasIRRF(fw::TnData inicial, fw::TnData final_);
// The generator's pGeraDarf for a company's FORMAGERACAODARF; 0: nothing is run.
int GeraDarfDaForma(int formaGeracaoDarf);
}  // namespace calculoirrf

class TnRuvDPCalculoIRRFOutRend : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void DataModuleCreate() override;
  void ValidarDado() override;
  void AntesExecutareAbrirTransacao() override;
  void DepoisExecutareFecharTransacao() override;

  // Set by a caller; the run passes it on as pFiltroData.
  void SetFiltrarData(int v) { filtrarData_ = v; }
  // Carried for callers, not used by the run.
  void SetTipoGeracao(std::string v) { tipoGeracao_ = std::move(v); }
  void SetCodigoFuncContr(std::string v) { codigoFuncContr_ = std::move(v); }

  const std::string& ChaveDebitos() const { return chaveDebitos_; }
  // The company condition ValidarDado built ("" for all companies).
  const std::string& CondicaoEmpresa() const { return condicaoEmpresa_; }

 private:
  void GerarEmpresa(report::TnDMPowerParam& gerador, const TnUnidadeDebito& u, fw::TnNoMensagem* topo);

  fw::TnData dataInicial_, dataFinal_;
  std::string grupoProcessamento_, condicaoEmpresa_, chaveDebitos_;
  int filtrarData_ = 0;
  std::string tipoGeracao_, irrfGerado_, tipoIRRF_, origemIRRF_, codigoFuncContr_, darfAcumular_;
};

}  // namespace corvane
