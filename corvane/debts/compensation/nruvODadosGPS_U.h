#pragma once
// The GPS parameter row in force for a company, GPS table and date, with
// the rates a judicial or administrative process replaces already put in
// place. The company and date setters read again when the key changed.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "corvane/frame/nFieldMapper_U.h"
#include "nruvODadosBase_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

// The columns of the GPS row as the cache reads them.
struct TnMapGPS {
  fw::TnField* PercDirAuton = nullptr;
  fw::TnField* CodigoImposto = nullptr;
  fw::TnField* VariacaoImposto = nullptr;
  fw::TnField* CodigoImposto13 = nullptr;
  fw::TnField* VariacaoImposto13 = nullptr;
  fw::TnField* Terceiros = nullptr;
  fw::TnField* CodigoImpostoTerc = nullptr;
  fw::TnField* VariacaoImpostoTerc = nullptr;
  fw::TnField* CodigoImpostoTerc13 = nullptr;
  fw::TnField* VariacaoImpostoTerc13 = nullptr;
  fw::TnField* PercParteEmp = nullptr;
  fw::TnField* PercParteSAT = nullptr;
  fw::TnField* PercParteTerc = nullptr;
  fw::TnField* PercEntFinanc = nullptr;
  fw::TnField* DataInicial = nullptr;
  fw::TnField* PercIsencaoFilant = nullptr;
  fw::TnField* PercAcrescFAP = nullptr;
  fw::TnField* PercRATComProc = nullptr;
  fw::TnField* PercFAPComProc = nullptr;
  fw::TnField* PercTerComProc = nullptr;
  fw::TnField* CodigoProcessoJudAdmRat = nullptr;
  fw::TnField* CodigoProcessoJudAdmFap = nullptr;
  fw::TnField* CodigoProcessoJudAdmTer = nullptr;
  fw::TnField* Tipoenquad = nullptr;
  fw::TnField* CodigoFPAS = nullptr;
  fw::TnField* AtivComComitante = nullptr;
  fw::TnField* PorteEmp = nullptr;
  static auto Campos() {
    return std::array{
        FW_CAMPO_MAPA(TnMapGPS, PercDirAuton),          FW_CAMPO_MAPA(TnMapGPS, CodigoImposto),
        FW_CAMPO_MAPA(TnMapGPS, VariacaoImposto),       FW_CAMPO_MAPA(TnMapGPS, CodigoImposto13),
        FW_CAMPO_MAPA(TnMapGPS, VariacaoImposto13),     FW_CAMPO_MAPA(TnMapGPS, Terceiros),
        FW_CAMPO_MAPA(TnMapGPS, CodigoImpostoTerc),     FW_CAMPO_MAPA(TnMapGPS, VariacaoImpostoTerc),
        FW_CAMPO_MAPA(TnMapGPS, CodigoImpostoTerc13),   FW_CAMPO_MAPA(TnMapGPS, VariacaoImpostoTerc13),
        FW_CAMPO_MAPA(TnMapGPS, PercParteEmp),          FW_CAMPO_MAPA(TnMapGPS, PercParteSAT),
        FW_CAMPO_MAPA(TnMapGPS, PercParteTerc),         FW_CAMPO_MAPA(TnMapGPS, PercEntFinanc),
        FW_CAMPO_MAPA(TnMapGPS, DataInicial),           FW_CAMPO_MAPA(TnMapGPS, PercIsencaoFilant),
        FW_CAMPO_MAPA(TnMapGPS, PercAcrescFAP),         FW_CAMPO_MAPA(TnMapGPS, PercRATComProc),
        FW_CAMPO_MAPA(TnMapGPS, PercFAPComProc),        FW_CAMPO_MAPA(TnMapGPS, PercTerComProc),
        FW_CAMPO_MAPA(TnMapGPS, CodigoProcessoJudAdmRat), FW_CAMPO_MAPA(TnMapGPS, CodigoProcessoJudAdmFap),
        FW_CAMPO_MAPA(TnMapGPS, CodigoProcessoJudAdmTer), FW_CAMPO_MAPA(TnMapGPS, Tipoenquad),
        FW_CAMPO_MAPA(TnMapGPS, CodigoFPAS),            FW_CAMPO_MAPA(TnMapGPS, AtivComComitante),
        FW_CAMPO_MAPA(TnMapGPS, PorteEmp)};
  }
};

// Called after each load so that its owner may adjust the tax codes.
using TAlteraImposto = std::function<void()>;

class TnDadosGPS : public TnDadosConfiguracaoGPS {
 public:
  TnDadosGPS();
  ~TnDadosGPS() override;

  void SetCodigoEmpresa(int v);   // loads
  void SetCodigoTabGPS(int v) { codigoTabGPS_ = v; }
  void SetDataInicial(fw::TnData v);  // loads
  void GetDados() override;
  // Whether the last read found no row (every value then 0).
  bool CurDadosIsEmpty() const { return vazio_; }

  TAlteraImposto AlteraImposto;

  // The row's values (percentages as decimals, codes as integers).
  fw::TnDecimal PercDirAuton, PercParteEmp, PercParteSAT, PercParteTerc, PercEntFinanc, PercIsencaoFilant,
      PercAcrescFAP, PercRATComProc, PercFAPComProc, PercTerComProc;
  int CodigoImposto = 0, VariacaoImposto = 0, CodigoImposto13 = 0, VariacaoImposto13 = 0, Terceiros = 0,
      CodigoImpostoTerc = 0, VariacaoImpostoTerc = 0, CodigoImpostoTerc13 = 0, VariacaoImpostoTerc13 = 0,
      CodigoProcessoJudAdmRat = 0, CodigoProcessoJudAdmFap = 0, CodigoProcessoJudAdmTer = 0, Tipoenquad = 0,
      CodigoFPAS = 0, AtivComComitante = 0, PorteEmp = 0;
  fw::TnData Data;  // the row's DataInicial

 private:
  void CarregarSeMudou();
  void LerLinha();
  void AplicarProcessos();
  int codigoEmpresa_ = 0, codigoTabGPS_ = 0;
  fw::TnData dataInicial_;
  std::optional<std::tuple<int, int, fw::TnData>> carregado_;
  std::unique_ptr<fw::TnClientDataSet> curDados;
  bool vazio_ = true;
};

}  // namespace corvane
