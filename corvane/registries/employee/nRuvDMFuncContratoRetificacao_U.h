#pragma once
// "Retificação Dados Cadastrais": the registration data of an existing
// contract and its person corrected on one screen and marked for eSocial as a
// cadastral retification. One row per contract (the view
// FUNCIONARIORETIFICACAO: the contract's key, admission and termination, the
// person's head fields); the row itself is never written through the view:
// the save updates the person's head columns (with the SEFIP alterations of
// a new name, PIS or birth date), marks person, contract and
// previous-contract rows with the alteration kind 4 and records the
// worker's cadastral alteration (S-2205) for eSocial. The person, contract,
// dependants, histories and succession modules of the contract are its
// details, each saving its own table; those of parts not installed are left
// out.
#include <optional>
#include <string>

#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "platform/payroll/rules/nQualificacaoOnline_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncContratoRetificacao = "TnRuvDMFuncContratoRetificacao";
inline constexpr std::int16_t kTipoAlteracaoRetificacao = 4;
// The eSocial operation the saved row records: a cadastral retification of
// the contract's worker, whose event is the cadastral alteration.
inline constexpr int kOperacaoRetificacaoCadastral = 7;
inline constexpr const char* kEventoAlteracaoCadastral = "S-2205";
// The trainings tab's module, of another part: filtered by the admission.
inline constexpr const char* kClasseTreinamentosRetificacao = "TnRuvDMFuncTreinamentoCapacitacaoDet";

class TnRuvDMFuncContratoRetificacao : public bookkeeping::TnDMClientDataSetRescisaoeSocial {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR"; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetDefIntButtonClick(fw::TnField& campo) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterApplyUpdates() override;
  void DepoisCriarDetalhe(fw::TnDMClientDataSet& detalhe, const fw::TnInfoDetalhe& info) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  // The contract's worker, whatever the view the row comes from; a changed
  // row only, since nothing else is written.
  std::string PegarNomeTabela() const override { return "FUNCCONTRATO"; }
  int PegarTipoOperacao(fw::TnUpdateKind) override { return kOperacaoRetificacaoCadastral; }
  bool GerarTransacaoParaRegistro(const fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  void GerarTransacaoeSocial(int codigoEmpresa) override;

  // The NOMEFUNC button of a new row: a partner's data, or an existing
  // employee's person, copied in.
  void CopiarSocioOuFuncionario();

  // The update kind of the last row applied: 0 modification, 1 insert, 2 deletion.
  int StateClientDataSet() const { return stateClientDataSet_; }

  // The online cadastral qualification carried out for the row's person:
  // the person tab records it for a person it includes.
  bool Qualificou() const { return qualificou_; }
  const payroll::TeSocialQualificacaoOnline* QualificacaoOnline() const {
    return qualificacaoOnline_ ? &*qualificacaoOnline_ : nullptr;
  }
  void GuardarQualificacao(const payroll::TeSocialQualificacaoOnline& qualificacao);

 private:
  void DeclararDetalhes();
  void FiltrarTreinamentos(fw::TnDMClientDataSet& treinamentos);
  void CarregarDadosPessoa(const fw::TnValor& pessoa);
  void CopiarDeSocio();
  void CopiarDeFuncionario();
  void GravarPessoa(fw::TnDelta& delta);
  void MarcarRetificacaoCadastral(fw::TnDelta& delta);

  int stateClientDataSet_ = 0;
  bool qualificou_ = false;
  std::optional<payroll::TeSocialQualificacaoOnline> qualificacaoOnline_;
};

}  // namespace corvane

namespace nRuvDMFuncContratoRetificacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncContratoRetificacao_U
