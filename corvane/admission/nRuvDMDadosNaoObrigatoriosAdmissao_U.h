#pragma once
// The admission wizard's "Dados Não Obrigatórios" step
// (DADOSNAOOBRIGATORIOSADMISSAO): contacts, documents, foreigner,
// apprentice, union-leader, assigned-worker, internship and temporary-worker
// data, vouchers, insurance, individual GPS, the intermittent convocation.
// It is the step that finishes the admission: on the desktop every save of
// its row runs the persistence driver (TnPersistirDadosAdmissao, which asks
// "Deseja concluir o cadastro da admissão?"); in the cloud mode the question
// is asked before the post and the admission is written once the row is
// applied. When staged dependants were written it offers their review.
// Its record check is the assigned worker's acquisition start, then
// TnRuvValidarDadosNaoObrigatoriosAdmissao.
//
// Reads the staged admission (ControleAdmissao()), the wizard's shared
// values, the staged required row's acquisition start; writes its own row
// and, through the driver, the admission. Its fields' rules are the
// DADOSNAOOBRIGATORIOSADMISSAO entries of schema/admissionsteps.tbl and the
// step formulas of the admission's formula registry.
#include <memory>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace payroll {
class TnControleImposto;
}

namespace corvane {

inline constexpr const char* kMsgPeriodoAquisCedido =
    "A data do início do período aquisitivo do trabalhador cedido deve ser igual ou posterior a data de admissão na "
    "empresa cedente. Revise!";
inline constexpr const char* kPerguntaRevisarDependentes =
    "É necessário revisar o cadastro dos dependentes.\r\nDeseja revisar agora?";

class TnRuvDMDadosNaoObrigatoriosAdmissao : public fw::TnDMClientDataSet, public report::IWizardItem {
 public:
  TnRuvDMDadosNaoObrigatoriosAdmissao();
  ~TnRuvDMDadosNaoObrigatoriosAdmissao() override;

  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetBeforePost() override;
  // The save, then the admission written (desktop; cloud when confirmed).
  void Gravar() override;

  // The wizard page.
  void SetWizardControl(report::IWizardControl* controle) override;
  void Show() override;
  void Hide() override;

  bool TemDependenteRascunho() const { return temDependenteRascunho_; }

 private:
  void CopiarDoDicionario();
  void DefinirStatusConvocacao();
  void ChecarPeriodoAquisCedido() const;
  void PersistirAdmissao();
  void OferecerRevisaoDependentes();
  void AnexarFormulas();

  report::IWizardControl* wizard_ = nullptr;
  bool optouPersistir_ = false;
  bool temDependenteRascunho_ = false;
  std::shared_ptr<payroll::TnControleImposto> controleImposto_;
  std::shared_ptr<payroll::TnControleImposto> controleImposto13_;
};

class TnRuvDCDadosNaoObrigatoriosAdmissao : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMDadosNaoObrigatoriosAdmissao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMDadosNaoObrigatoriosAdmissao_U
