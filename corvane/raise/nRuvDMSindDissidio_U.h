#pragma once
// The raise registry (SINDDISSIDIO): one collective-agreement raise of a
// union, its dates, competences and general percentage, with its instalments
// and proportional percentages as details. It answers the raise's checks
// before a save (the lock of a calculated raise, the percentage range, the
// code), creates the single instalment of a raise paid at once and, on
// deletion, removes what the raise produced. It is also the first page of
// the raise wizard. The lookups over unions (the agreement's union, the
// unions that are not employers' unions) live here too, and the
// field-expression functions "EHPARCELAUNICA" and "TEMDISSIDIO".
#include <cstdint>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

inline constexpr const char* kMsgDissidioTravado =
    "Para garantir a integridade dos cálculos vinculados neste cadastro, não é possível alterar este Dissídio.\r"
    "Se necessário, proceda a exclusão ou inclua um novo cadastro!";
inline constexpr const char* kFmtPercentualDissidio = "O valor do campo \"%s\" deve estar entre 0 e 100.";
inline constexpr const char* kMsgCodigoDissidioZero = "Informe o código do Dissídio maior que zero!";
inline constexpr const char* kMsgGraveDissidio = "Grave as informações inseridas no cadastro para seguir.";
inline constexpr const char* kMsgDataLimiteParcelas = "Insira a data de pagamento limite das parcelas para seguir.";
inline constexpr const char* kMsgInsiraParcelas = "Insira as informações das parcelas para seguir.";
inline constexpr const char* kChaveWizardDissidio = "CODIGOSINDDISSIDIO";

// Whether the raise of the code (a text) exists; false for an empty,
// non-numeric, zero or negative code.
bool DissidioExiste(const std::string& codigo);
// Whether the raise of the code is paid in a single instalment (FORMAPGTO 1);
// false for a code that is not a raise.
bool DissidioParcelaUnica(const std::string& codigo);
// The raise code of the wizard's shared values (0 when missing or not a number).
std::int64_t CodigoDissidioDoAssistente(const report::IWizardControl* controle);

class TnRuvDMSindDissidio : public fw::TnDMClientDataSet, public report::IWizardItem {
 public:
  void DataModuleCreate() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
  void ValidarDado() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

  void SetWizardControl(report::IWizardControl* controle) override;
  void Show() override;
  void Hide() override;
  void ValidarPasso() override { DoNextItem(); }
  // The page's next check: the code goes to the shared values, then the row
  // and the instalments must be saved and complete.
  void DoNextItem();

 private:
  void ChecarTravaCalculo();
  void ChecarPercentualGeral();
  void ChecarCodigo();
  void ZerarProcessoVazio();
  void CriarParcelaUnica();
  fw::TnDMClientDataSet* DetalheParcelas() const;
  void GuardarCodigoNoAssistente();

  report::IWizardControl* wizard_ = nullptr;
  bool inserindo_ = false;
};

class TnRuvDCSindDissidio : public fw::TnDMConsulta {};

// Unions that are not employers' unions: the union of a raise is chosen here.
class TnRuvDCSindicatoNaoPatronal : public fw::TnDMConsulta {};

// Per raise, its union, with the hidden ESTABILIDADEFERIAS flag ("1" when the
// union's latest stability rule points to a situation of kind "02").
class TnRuvDCSindicatoDissidio : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMSindDissidio_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSindDissidio_U
