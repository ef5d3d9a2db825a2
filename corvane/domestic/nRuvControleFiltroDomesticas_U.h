#pragma once
// The filter of the domestic transmission control: a competence range, a
// company and a status, read from the screen's quick search by the
// controller and given as a condition over EXECESOCIALDOM aliased EX:
//
//   (EX.COMPETENCIA BETWEEN '2025-03-01' AND '2025-05-01') AND (EX.CODIGOEMPRESA = 26) AND (EX.STATUS = 0)
//
// each part only when given (both competences, a company above 0, a status
// other than Todos); none gives an empty text (every row). The values are
// codes and dates the filter itself formats, never typed text.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "corvane/frame/nFieldMapper_U.h"
#include "nStatusDomesticasEnum_U.h"
#include "platform/framework/values/nData_U.h"

namespace report {
class TnpqPowerParam;
}  // namespace report

namespace fw {
class TnClientDataSet;
class TnField;
}  // namespace fw

namespace corvane {
namespace domesticas {

// A competence: its date and, for a positive date, its parts.
struct TCompetencia {
  fw::TnData fData;
  std::uint16_t fAno = 0;
  std::uint16_t fMes = 0;
  std::uint16_t fDia = 0;

  TCompetencia() = default;
  explicit TCompetencia(fw::TnData AData);
  // The field's date when it is a date-time field; else the zero date.
  static TCompetencia DeCampo(const fw::TnField& ACampo);
  bool Positiva() const { return !fData.EhZero(); }
  // The date as an SQL date literal ('yyyy-mm-dd').
  std::string ValorParaSQL() const;
  // "mm/yyyy", "yyyy-mm-dd", else "dd/mm/yyyy".
  std::string Formatar(const std::string& AFormato) const;
};

struct TMapFiltroDomesticas {
  fw::TnField* CODIGOEMPRESA = nullptr;
  fw::TnField* STATUS = nullptr;
  fw::TnField* DATAINICIAL = nullptr;
  fw::TnField* DATAFINAL = nullptr;
  static auto Campos() {
    using M = TMapFiltroDomesticas;
    return std::array{FW_CAMPO_MAPA(M, CODIGOEMPRESA), FW_CAMPO_MAPA(M, STATUS), FW_CAMPO_MAPA(M, DATAINICIAL),
                      FW_CAMPO_MAPA(M, DATAFINAL)};
  }
};

class TnRuvFiltroESocialDomesticas {
 public:
  TnRuvFiltroESocialDomesticas& CompetenciaInicial(const TCompetencia& ACompetencia);
  TnRuvFiltroESocialDomesticas& CompetenciaFinal(const TCompetencia& ACompetencia);
  TnRuvFiltroESocialDomesticas& Empresa(int AEmpresa);
  // AFiltrarStatus false: no status condition (Todos).
  TnRuvFiltroESocialDomesticas& Status(TnStatusDomesticas AStatus, bool AFiltrarStatus);
  TnRuvFiltroESocialDomesticas& LimparCompetencia();
  TnRuvFiltroESocialDomesticas& LimparEmpresa();
  TnRuvFiltroESocialDomesticas& LimparStatus();

  std::string Filter() const;
  // The dataset's own filter switched to the condition (its columns, no alias).
  void Filtrar(fw::TnClientDataSet& ADataSet) const;

 private:
  int FEmpresa = 0;
  TCompetencia FCompetenciaInicial;
  TCompetencia FCompetenciaFinal;
  TnStatusDomesticas FStatus = TnStatusDomesticas::sTodos;
};

class IFiltroController {
 public:
  virtual ~IFiltroController() = default;
  // The condition of the quick search; the status only when asked for.
  virtual std::string Filtrar(bool AFiltrarStatus) = 0;
};

// Reads pCodigoEmpresa, pCompetInicial, pCompetFinal and pStatus of the
// panel (not owned) into its filter.
class TnRuvFiltroController : public IFiltroController {
 public:
  explicit TnRuvFiltroController(report::TnpqPowerParam& APowerParam) : FPowerParam(APowerParam) {}
  static std::unique_ptr<IFiltroController> New(report::TnpqPowerParam& APowerParam) {
    return std::make_unique<TnRuvFiltroController>(APowerParam);
  }
  std::string Filtrar(bool AFiltrarStatus) override;

 private:
  report::TnpqPowerParam& FPowerParam;
  TnRuvFiltroESocialDomesticas FFiltro;
};

}  // namespace domesticas
}  // namespace corvane
