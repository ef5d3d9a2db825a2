#pragma once
// "Retificação Dados Cadastrais": the registration data of an existing
// contract and its person corrected on one screen and marked for eSocial as a
// cadastral retification. One row per contract (the view
// FUNCIONARIORETIFICACAO: the contract's key, admission and termination, the
// person's head fields); the row itself is never written through the view:
// the save updates the person's head columns and marks person, contract and
// previous-contract rows with the alteration kind 4. The person, contract,
// dependants, histories and succession modules of the contract are its
// details, each saving its own table; those of parts not installed are left
// out.
#include <string>

#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"

namespace corvane {

using namespace fw;

inline constexpr const char* kClasseFuncContratoRetificacao = "TnRuvDMFuncContratoRetificacao";
inline constexpr std::int16_t kTipoAlteracaoRetificacao = 4;
// The trainings tab's module, of another part: filtered by the admission.
inline constexpr const char* kClasseTreinamentosRetificacao = "TnRuvDMFuncTreinamentoCapacitacaoDet";

class TnRuvDMFuncContratoRetificacao : public TnDMClientDataSetRescisaoeSocial {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR"; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetDefIntExit(TnField& campo) override;
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterApplyUpdates() override;
  void DepoisCriarDetalhe(TnDMClientDataSet& detalhe, const TnInfoDetalhe& info) override;
  void nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) override;
  // The eSocial operations are the details' own: the row marks what they send.
  bool GerarTransacaoParaRegistro(const TnDelta& delta, TnUpdateKind kind) override;

  // The record's person for the eSocial layer.
  std::string PegarCPFPessoa() const;
  TnValor PegarDataNasc() const;
  std::string PegarPISFunc() const;
  // The update kind of the last row applied: 0 modification, 1 insert, 2 deletion.
  int StateClientDataSet() const { return stateClientDataSet_; }

 private:
  void DeclararDetalhes();
  void FiltrarTreinamentos(TnDMClientDataSet& treinamentos);
  void GravarPessoa(TnDelta& delta);
  void MarcarRetificacaoCadastral(TnDelta& delta);

  int stateClientDataSet_ = 0;
};

// The lookup of the screen: the contracts by company and contract code with
// their person's head fields, read only.
class TnRuvDCFuncContratoRetificacao : public TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR"; }
  void ConfigurarCampo(TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMFuncContratoRetificacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncContratoRetificacao_U
