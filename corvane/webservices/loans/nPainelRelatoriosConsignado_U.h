#pragma once
// What the screens of the payroll-loan reports share: on the panel the
// exclusive pair of processing group and companies (each enabled and
// required only while the other is empty, cleared when the other is typed),
// the selections of branches and contracts, and the competence read from its
// item; on the result grids the fields' captions and display formats.
#include <initializer_list>
#include <utility>
#include <span>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTipoCampo_U.h"

namespace report {
class TnDMPowerParam;
class TnDMPowerParamcxGrid;
class TnpqPowerParam;
}  // namespace report

namespace corvane {

inline constexpr const char* kParamConsignadoGrupo = "pGrupoProcessamento";
inline constexpr const char* kParamConsignadoEmpresa = "pCodigoEmpresa";
inline constexpr const char* kParamConsignadoFilial = "pCodigoEstab";
inline constexpr const char* kParamConsignadoOrg = "pOrg";
inline constexpr const char* kParamConsignadoContrato = "pCodigoFuncContr";
inline constexpr const char* kParamConsignadoCompetencia = "pCompetencia";
inline constexpr const char* kParamConsignadoOrdenar = "pOrdenar";

void AdicionarGrupoOuEmpresas(report::TnpqPowerParam& p, const char* legendaEmpresa);
// A selection of codes (branches, contracts).
void AdicionarSelecao(report::TnpqPowerParam& p, const char* alias, const char* legenda);
// An item's date on the first day of its month; the zero date when empty.
fw::TnData CompetenciaDoParametro(report::TnDMPowerParam& processo, const char* alias);
// An item's integer; 0 when empty.
int InteiroDoParametro(report::TnDMPowerParam& processo, const char* alias);
// A field of a result dataset; money (exact or float) shows "#,##0.00".
struct TnCampoRelatorioConsignado {
  const char* nome;
  fw::TnDefTipo tipo;
  const char* legenda;
};
// The dataset's fields, in order, then the dataset made (changes unlogged).
void CriarCamposRelatorio(fw::TnClientDataSet& ds, std::span<const TnCampoRelatorioConsignado> campos);
// Only the fields named, in the order named, taken from `campos`.
void CriarCamposRelatorio(fw::TnClientDataSet& ds, std::span<const TnCampoRelatorioConsignado> campos,
                          std::initializer_list<const char*> nomes);
// Appends a row that `preencher` fills and posts it; a failure cancels the
// row and is raised again.
template <typename F>
void AcrescentarLinhaRelatorio(fw::TnClientDataSet& ds, F&& preencher) {
  ds.Append();
  try {
    std::forward<F>(preencher)();
    ds.Post();
  } catch (...) {
    ds.Cancel();
    throw;
  }
}

// A result grid read only, its columns captioned and formatted as its
// dataset's fields.
void ConfigurarGradeRelatorio(report::TnDMPowerParamcxGrid& processo, const char* grade);

}  // namespace corvane
