#pragma once
// The IRRF conference screen ("Conferência DIRF eSocial/EFD-Reinf", panel
// "Consulta IRRF Por Trabalhador"): for one company and competence, the
// beneficiaries of the payroll and of the EFD-Reinf withholdings with their
// receita and return status, and the compared groups and sub-groups of
// each, the system's value beside the government's, in three read-only
// grids. A run first applies again the month's stored eSocial returns (the
// panel forces it) and tells that in the message tree. It writes nothing
// else.
#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace report {
class TnpqPowerParam;
}  // namespace report

namespace ostrel {

class TnRuvConsultaIRRFTrabParams;

// The panel items both IRRF queries share, as each adds them in its order:
// the competence and the assessment indication; the company (the active
// one by default); the contracts (codes and ranges); the listing kind.
void AdicionarCompetenciaIndicativoIRRF(report::TnpqPowerParam& painel);
void AdicionarEmpresaIRRF(report::TnpqPowerParam& painel, const std::string& ativa);
void AdicionarContratosIRRF(report::TnpqPowerParam& painel);
void AdicionarListarIRRF(report::TnpqPowerParam& painel);

inline constexpr const char* kGradeReceitaPessoaIRRF = "cdsReceitaPessoa";
inline constexpr const char* kGradeGruposValoresIRRF = "cdsGruposValores";
inline constexpr const char* kGradeSubGruposValoresIRRF = "cdsSubGruposValores";
// The fiscal module's action: a name of its own beside the payroll's.
inline constexpr const char* kActionConsultaIRRFTrabFiscal = "actTnRuvDPConsultaIRRFTrabFiscal";

class TnRuvDPConsultaIRRFTrab : public report::TnDMPowerParamcxGrid {
 public:
  // The payroll module's action (rights checked) and the fiscal module's
  // (rights not checked), under "06 Consultas".
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);

  void DataModuleCreate() override;
  void CriarParametros() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void ValidarDado() override;
  void Executar() override;

  // The processor's parameters from the panel as it stands.
  std::unique_ptr<TnRuvConsultaIRRFTrabParams> PegarParametros();
};

}  // namespace ostrel

namespace nRuvDPConsultaIRRFTrab_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPConsultaIRRFTrab_U
