#pragma once
// Calculation periods (PERIODOCALCULO): every calculation of a company runs
// in one, which fixes its calculation type, competence, payroll dates,
// payment dates and, for complementary payrolls, the period complemented
// or the grouping period. While a row is typed the module proposes the
// competence and payroll dates from the company's reference periods (after
// the latest one of the type, or before the earliest in the retroactive
// mode), the payment dates from the company's payment term, refuses a
// period that conflicts with the existing ones and sets which fields may
// be typed for the type chosen.
//
// The module keeps its hooks and actions; its rules live in the
// collaborators it owns:
//   nPropostaPeriodoCalculo_U      the dates and competences proposed, the conflicts
//   nEstadoCamposPeriodoCalculo_U  which fields may be typed
//   nValidacaoPeriodoCalculo_U     the row's checks before it is posted
//   nBackupPeriodoCalculo_U        the variable-entry backup (question, list, import)
//   nEntradasGrupoPeriodoCalculo_U the inputs of a period created for a group
//   nStatusPeriodoCalculo_U        the closing, DCTFWeb and partial-payment texts
//   nSelecaoPeriodoCalculo_U       the period made the active one
//   nGravacaoPeriodoCalculo_U      what a save checks and writes around the row
//   nExclusaoPeriodoCalculo_U      what a delete checks and cleans up
//   nPeriodoCalculoWeb_U           the web executable's expressions and functions
#include <string>

#include "nBackupPeriodoCalculo_U.h"
#include "nEntradasGrupoPeriodoCalculo_U.h"
#include "nExclusaoPeriodoCalculo_U.h"
#include "nGravacaoPeriodoCalculo_U.h"
#include "nPropostaPeriodoCalculo_U.h"
#include "nStatusPeriodoCalculo_U.h"
#include "nValidacaoPeriodoCalculo_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgConfirmarExclusaoPeriodo =
    "Atenção, todos os dados deste Período de Cálculo serão \"Excluídos\"! Deseja continuar?";

// The screen's tool buttons (the actions are "act" + the name).
inline constexpr const char* kBotaoCadastroRetroativo = "CadastroRetroativo";
inline constexpr const char* kCaptionCadastroRetroativo = "Inserir cadastros anteriores aos atuais";
inline constexpr const char* kBotaoSelecionarPeriodo = "SelecinarPerCalc";
inline constexpr const char* kCaptionSelecionarPeriodo = "Selecionar Período Cálculo";

// Its value lists, captions and hints are the PERIODOCALCULO entries of
// schema/periods.tbl; the code is the company's next free one up to 9999.
class TnRuvDMPeriodoCalculo : public fw::TnDMClientDataSet {
 public:
  TnRuvDMPeriodoCalculo();
  ~TnRuvDMPeriodoCalculo() override;

  // ---- The hooks.
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void Refresh() override;
  // The web executable (nPeriodoCalculoWeb_U): the field expressions and the
  // detail, installed after construction and again before a form is
  // configured.
  void AfterConstruction() override;
  void AntesConfigurar() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterEdit() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  // The row's checks before it is posted, in their order; decides with the
  // person what the save does with a backup and with missing holidays.
  void ValidarDado() override;
  // The complemented period is a monthly one, the grouping period a type 9.
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  // The other-information detail shows for a labour claim that no period
  // groups, the instalments for a monthly period paid in parts.
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;
  // The question before the person's delete of a period.
  std::string TextoPerguntaExclusao() const override { return kMsgConfirmarExclusaoPeriodo; }
  // The period list restricted to the selected company.
  void DepoisCriarFiltroLista(std::string& filtro) const override;
  // Deleting the period (nExclusaoPeriodoCalculo_U): the checks and
  // questions before the row leaves the grid; the clean-up goes with the
  // row's delete in the apply.
  void nClientDataSetBeforeDelete() override;
  // Saving and deleting the period (nGravacaoPeriodoCalculo_U,
  // nExclusaoPeriodoCalculo_U): the hooks around the write.
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  void nClientDataSetAfterApplyUpdates() override;
  void DataModuleDestroy() override;

  // ---- The actions.
  // The "SelecinarPerCalc" button: the row's period of the active company
  // becomes the active one, while no row is being edited or inserted.
  void SelecionarPeriodoDaLinha();
  // The "CadastroRetroativo" button: flips the retroactive mode and proposes
  // the dates again in the new direction.
  void AlternarCadastroRetroativo();

  // ---- What the collaborators and the faces read of the module.
  // The row's calculation type (0 when empty).
  int TipoDaLinha() const;
  // The selection's company; the row's when nothing is selected (the
  // command line without a selection).
  int EmpresaAtiva() const;
  // -1 while the retroactive mode of the form is on, else 1 (always 1 with
  // no form shown).
  int FlagCadastroRetroativo() const { return retroativo_ && !SemForm() ? -1 : 1; }
  // "inserir", "editar" or "deletar": what the row being typed or applied is
  // for, as the conflict messages say it.
  std::string OperacaoPendente() const;
  // Whether the row's period may still be calculated: its eSocial
  // assessment (annual for type 21, else monthly) is open; types 5 and 7
  // always may.
  bool PeriodoAbertoParaCalculo();
  // Which fields may be typed for the row's type and links, and the group
  // inputs with them.
  void AtualizarEstadoCampos();
  bool OutrasInformacoesVisivel() const;
  bool ParcelamentoVisivel() const;
  // The web status texts (the last answers of ConfigurarLabelStatusCloud and
  // ConfigurarLabelStatusDCTFWebCloud, which also give them in their results)
  // and the errors of a period created for a group of companies.
  std::string Recibo, ProcessouDCTFWeb, MensagemErro;

  // ---- The collaborators it owns.
  TnPropostaPeriodoCalculo& Proposta() { return proposta_; }
  TnValidacaoPeriodoCalculo& Validacao() { return validacao_; }
  TnBackupPeriodoCalculo& Backup() { return backup_; }
  TnEntradasGrupoPeriodo& Grupo() { return grupo_; }
  const TnEntradasGrupoPeriodo& Grupo() const { return grupo_; }
  TnStatusPeriodoCalculo& Status() { return status_; }

 private:
  void ConfigurarEdicao();
  // What the form shows beyond the fields: the group inputs and the backup
  // list (nExtrasFormulario_U.h).
  void DeclararExtrasFormulario();

  TnPropostaPeriodoCalculo proposta_;
  TnValidacaoPeriodoCalculo validacao_;
  TnBackupPeriodoCalculo backup_;
  TnEntradasGrupoPeriodo grupo_;
  TnStatusPeriodoCalculo status_;
  TnGravacaoPeriodoCalculo gravacao_;
  TnExclusaoPeriodoCalculo exclusao_;
  bool retroativo_ = false;
  // Set while the base's lookups are checked (DepoisCriarFiltro adds nothing).
  bool validando_ = false;
};

// The lookup twins: the company's periods, read only.
class TnRuvDCPeriodoCalculo : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};
class TnRuvDCPeriodoCalculo2 : public TnRuvDCPeriodoCalculo {};

}  // namespace corvane

namespace nRuvDMPeriodoCalculo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMPeriodoCalculo_U
