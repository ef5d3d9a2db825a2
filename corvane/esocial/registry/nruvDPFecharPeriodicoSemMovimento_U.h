#pragma once
// The closing of a competence's periodic events without movement
// (TnruvDPFecharPeriodicoSemMovimento): for the companies of a processing
// group, or those chosen, that may close the competence, the calculation
// period of the month is created when there is none and the S-1299 of the
// monthly period recorded (and of the annual one in December), all
// companies in one transaction.
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kCaptionFecharPeriodicoSemMovimento = "Fechar Periódicos Sem Movimento";
inline constexpr const char* kMsgInformeGrupoOuEmpresa =
    "Informe ao menos um dos campos: Grupo de Processamento/Empresa!";
inline constexpr const char* kMsgFalhaGeracaoS1299 = "Houve problemas na geração do evento 1299.";
inline constexpr const char* kMsgProcessoConcluido = "Processo concluído!";
// The installation switch that keeps the action out of the menu ("0", "N",
// "não" or "false"); the entry is there while it is unset.
inline constexpr const char* kChaveMenuFecharPeriodicos = "TAVIREL_MENU_FECHAR_PERIODICOS_SEM_MOVIMENTO";

// "Período de cálculo criado: Empresa - 1, Competência 12/2025".
std::string MensagemPeriodoCriado(std::string_view empresa, std::string_view competencia);
// Whether the action builds its menu entry (kChaveMenuFecharPeriodicos).
bool MenuFecharPeriodicosLigado();

class TnruvDPFecharPeriodicoSemMovimento : public report::TnDMPowerParam {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void CriarParametros() override;
  void ValidarDado() override;
  void Executar() override;
  void ParamChange(const report::TnpqParamItem& item) override;

  // The notices of the periods created by the last run (the desktop's list).
  const fw::TnAviso* Avisos() const { return FAvisos.get(); }

 private:
  void GerarEventosFechamento();
  void AvisarPeriodoCriado(const std::string& empresa, const std::string& competencia);

  std::unique_ptr<fw::TnAviso> FAvisos;
  std::unique_ptr<fw::TnFraProgresso> FProgresso;
};

}  // namespace corvane

namespace nruvDPFecharPeriodicoSemMovimento_U {
void Inicializar();
void Finalizar();
}  // namespace nruvDPFecharPeriodicoSemMovimento_U
