#pragma once
// "API Empréstimo Crédito Trabalhador" (internal use only): the payroll-loan
// import of every active company for the competence after the server's
// current month, through the automations queue, without questions. Each
// company runs on its own import screen (TnRuvDPImportacaoeConsignado in
// automation mode): its loans are read and, when any matched, recorded; a
// company that fails is named in the run's messages and the run goes on. A
// queue request still in process stays in the tracking table for the next
// run, which continues it.
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kMsgSemTipoValeeConsignado =
    "Não localizado um cadastro do Tipo do Vale para o Empréstimo Crédito Trabalhador";
inline constexpr const char* kMsgProblemaEmpresaeConsignado = "Problema no processamento da empresa ";

// The competence a run started on `hoje` imports: the first day of the
// next month.
fw::TnData CompetenciaPirleConsignado(const fw::TnData& hoje);

class TnRuvDPImportacaoeConsignadoPirl : public report::TnDMPowerParam {
 public:
  // Its action is switched on and in the menu only in internal use.
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
  void DataModuleCreate() override;
  void Executar() override;
  // Every company's import commits on its own.
  bool ExecutarEmTransacao() const override { return false; }

  int CodigoTipoVale() const { return FCodigoTipoVale; }
  const fw::TnData& Competencia() const { return FCompetencia; }

 private:
  void ImportarEmpresa(int codigoEmpresa);

  fw::TnAviso FAviso;
  int FCodigoTipoVale = -1;
  fw::TnData FCompetencia;
};

}  // namespace corvane

namespace nRuvDPImportacaoeConsignadoPirl_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPImportacaoeConsignadoPirl_U
