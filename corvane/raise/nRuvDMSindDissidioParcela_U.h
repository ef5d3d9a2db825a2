#pragma once
// The details of a raise: its instalment plan (SINDDISSIDIOPARCELA) and its
// proportional percentages by competence of admission (SINDDISSIDIOPERCPROP).
// The instalments answer the rules of a raise paid at once (one instalment,
// number 1, 100 %, paid on or after the homologation date, not deleted by a
// person) and are a page of the raise wizard. The cloud edition keeps every
// raise to its single instalment: the grid takes no new row nor deletion,
// and its percentage (100 %) is not typed.
#include <cstdint>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

inline constexpr const char* kMsgParcelaUnicaMaisRegistros =
    "O dissídio foi cadastrado como \"Parcela Única\". Não é possível incluir mais registros.";
inline constexpr const char* kMsgParcelaUnicaNumero = "Para parcela única, a parcela deve ser 1";
inline constexpr const char* kMsgParcelaUnicaPercentual = "Para parcela única, o percentual deve ser 100%";
inline constexpr const char* kMsgDataPgtoHomologacao =
    "A data de pagamento deverá ser maior ou igual a data da Homologação.";
inline constexpr const char* kMsgExclusaoParcelaUnica = "Não é permitida a exclusão do registro para parcela única! ";

class TnRuvDMSindDissidioParcela : public fw::TnDMClientDataSet, public report::IWizardItem {
 public:
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetBeforeDelete() override;

  void SetWizardControl(report::IWizardControl* controle) override { wizard_ = controle; }
  void Show() override;
  void Hide() override {}

 private:
  // The raise's payment form and homologation date, read once per display.
  void LerDadosDissidio();
  bool ParcelaUnica();
  void PreencherParcelaUnica();
  void AjustarParaNuvem();

  report::IWizardControl* wizard_ = nullptr;
  bool lido_ = false;
  std::int64_t formaPgto_ = 0;
  std::optional<fw::TnData> homologacao_;
};

class TnRuvDCSindDissidioParcela : public fw::TnDMConsulta {};

class TnRuvDMSindDissidioPercProp : public fw::TnDMClientDataSet {};
class TnRuvDCSindDissidioPercProp : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMSindDissidioParcela_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSindDissidioParcela_U
