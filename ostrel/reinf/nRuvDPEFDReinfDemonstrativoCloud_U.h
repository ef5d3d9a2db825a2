#pragma once
// "Demonstrativo EFD-Reinf": for a company and a competence (any day of the
// month reads the whole month), the 24 EFD-Reinf statements of the month as
// read-only grids below the panel, in the screen's order
// (nRuvEFDReinfDemonstrativoCloudFactory_U.h): what the system generated for
// each periodic event, the processed events beside the government's totals
// (a row whose totals differ painted red) and the consolidated totals of the
// month's closings. Amounts are shown as values with their sums below each
// grid, the rectification flags as Sim/Não, the comparative rows' side as
// "Tavirel" or "Reinf". Each run empties every grid and runs the statements
// in order; a statement that fails stops the run with its error, the grids
// filled before it keeping their rows and the later ones left empty.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "nEFDReinfDemonstrativoEvento_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"
#include "platform/report/nGerentecxGrid_U.h"

namespace ostrel {

inline constexpr const char* kCaptionDemonstrativoReinf = "Demonstrativo EFD-Reinf";
inline constexpr const char* kPainelDemonstrativoReinf = "Reinf Demonstrativo";

class TnRuvDPEFDReinfDemonstrativoCloud : public report::TnDMPowerParamcxGrid {
 public:
  // The fiscal module's entry (in its EFD-Reinf widget) and the payroll's,
  // each with a name of its own.
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);

  TnRuvDPEFDReinfDemonstrativoCloud();
  ~TnRuvDPEFDReinfDemonstrativoCloud() override;

  void DataModuleCreate() override;
  void CriarParametros() override;
  // The 24 datasets, each configured through the dictionary before it opens.
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  // The base's run (every grid emptied), then GerarDemonstrativos.
  void Executar() override;

  // Runs every statement in order over the panel's company and month.
  void GerarDemonstrativos();
  // The run's parameters: the company, the first and the last day of the
  // competence's month, the progress frame given.
  TnEFDReinfDemonstrativoConfig CriarConfiguracao(fw::TnFraProgresso* progresso) const;

  // The output dataset of a statement (std::out_of_range for a name not there).
  fw::TnClientDataSet& DataSetDemonstrativo(std::string_view nome) { return Tab(nome); }

  // The fields of an output dataset as the dictionary gives them: amounts
  // as values, rectification flags as Sim/Não.
  static void ConfigurarDicionario(fw::TnClientDataSet& ds);

  std::string CorDaCelula(std::string_view grade, int linha, std::string_view campo) override;
  std::optional<fw::TnTotaisGrade> TotaisGrade(std::string_view grade) const override;

 private:
  fw::TnCartoesTela cartoes_;
  std::map<std::string, report::TnGerentecxGrid, std::less<>> totais_;
};

}  // namespace ostrel

namespace nRuvDPEFDReinfDemonstrativoCloud_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPEFDReinfDemonstrativoCloud_U
