#pragma once
// "Rescisão Complementar Dissido": the complementary terminations of a
// collective-agreement raise (RESCISAO rows carrying the raise in
// CODIGOSINDDISSIDIOEMP, sequence 2 and up). The termination module with all
// its rules, narrowed to these rows: a changed sequence makes the row type 5,
// the raise is required and fixed once typed, and a type-5 row is refused
// when it is not paid in the month of the raise's payment period or was
// dismissed after the raise's last competence. The raise's effectuation of
// the one row stands in for the termination's calculation ("Calcular
// Dissídio Efetivação", F6); closing the movement runs it too. It is the
// page "Rescisão Complementar" of the calculation wizard, filtered to the
// raise of the wizard's shared values.
//
// Reads the raise (SINDDISSIDIO) and its payment period (PERIODOCALCULO type
// 7); writes RESCISAO through the termination module and, by the
// effectuation, what it pays.
#include <cstdint>
#include <optional>
#include <string>

#include "corvane/terminations/nRuvDMRescisao_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

inline constexpr const char* kClasseRescisaoComplDissidio = "TnRuvDMRescisaoComplDissidio";
inline constexpr const char* kCaptionRescisaoComplDissidio = "Rescisão Complementar Dissido";
inline constexpr int kTipoRescisaoComplDissidio = 5;
inline constexpr const char* kMsgPagamentoForaCompetenciaDissidio =
    "A data de pagamento deve ser na mesma competência da data de pagamento do Período de Cálculo selecionado.";
inline constexpr const char* kMsgRescisaoForaAbrangenciaDissidio =
    "A Data da Rescisão está fora do período de abrangência entre a competência inicial e final do Dissídio. "
    "Revise!";
// The row's actions: the movement and the effectuation, and the desktop's
// tool button of the effectuation (action "act" + its name).
inline constexpr const char* kActMovimComplDissidio = "nActMovimComplDissidio";
inline constexpr const char* kActCalcDissidioEfetivacao = "nActCalcDissidioEfetivacao";
inline constexpr const char* kCaptionCalcDissidioEfetivacao = "Dissídio Efetivação";
inline constexpr const char* kBotaoCalcDissidioEfetivacao = "CalcDissidioEfetivacao";
inline constexpr const char* kCaptionBotaoCalcDissidioEfetivacao = "Calcular Dissídio Efetivação";

class TnRuvDMRescisaoComplDissidio : public TnRuvDMRescisao, public report::IWizardItem {
 public:
  TnRuvDMRescisaoComplDissidio();

  // The main action: the raise's calculation branch on the desktop, the
  // employees' registries in the web client's menu.
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);

  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;

  void DataModuleCreate() override;
  void AntesConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void HabilitaAcao() override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;

  // The raise's effectuation of the current row (its raise, company,
  // contract and payment date); the effectuation reports its own failures.
  void actCalcularDissidioEfetivacao(const fw::TnAction* sender);

  // The page of the calculation wizard: the raise's rows only.
  void SetWizardControl(report::IWizardControl* controle) override { wizard_ = controle; }
  void Show() override;
  void Hide() override {}
  // The raise the wizard page was shown for (0: none).
  std::int64_t CodigoSindiDissidio() const { return FCodigoSindiDissidio; }

 private:
  void CriarAcoesDissidio();
  void DesligarCalculoRescisao();
  void ConfigurarCamposDissidio();
  // The checks of a type-5 row, in their order.
  void ChecarCompetenciaPagamento();
  void PreencherDataAvisoPrevio();
  void ChecarAbrangenciaDissidio();

  report::IWizardControl* wizard_ = nullptr;
  std::int64_t FCodigoSindiDissidio = 0;
};

}  // namespace corvane

namespace nRuvDMRescisaoComplDissidio_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRescisaoComplDissidio_U
