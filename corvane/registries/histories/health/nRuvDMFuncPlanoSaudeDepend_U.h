#pragma once
// The dependants a contract's health-plan row covers
// (FUNCPLANOSAUDEDEPEND), one row each: the dependant's monthly amount and
// the employer's share, or a plan type whose amounts come from the
// operator's age-bracket table (shown per row for the dependant's age on
// the plan row's start). The detail grid of the plan screen. A dependant
// older than 12 needs his CPF in the dependants' registry first; putting on
// a plan a dependant who is not an income-tax dependant records the
// worker's S-2205, so that eSocial knows the dependant.
#include <memory>
#include <string>

#include "platform/payroll/rules/nRuvOPlanoSaudeFaixa_U.h"
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

// From this age in full years a dependant's CPF is required on a plan.
inline constexpr int kIdadeCPFDependentePlanoSaude = 12;
inline constexpr const char* kMsgCPFDependentePlanoSaude =
    "Dependente relacionado possui idade superior 12 (doze) anos, neste caso o CPF torna-se obrigatório. Para "
    "inclusão do Plano de Saúde informar o CPF do cadastro do Dependente.";

class TnRuvDMFuncPlanoSaudeDepend : public TnDMDaEmpresa {
 public:
  void AntesConfigurar() override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetCalcFields() override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

 private:
  void HabilitarValores();
  void ProporInicioDoPlano();
  void ChecarCPF();
  void SubstituirDependenteCopiado(int empresa, int contrato, int operadora, fw::TnData inicio, int dependente);

  std::unique_ptr<payroll::TnRuvOPlanoSaudeFaixa> faixa_;
};

class TnRuvDCFuncPlanoSaudeDepend : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMFuncPlanoSaudeDepend_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncPlanoSaudeDepend_U
