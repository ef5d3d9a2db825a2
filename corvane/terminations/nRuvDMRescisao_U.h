#pragma once
// The termination of a contract (RESCISAO): the normal termination is
// sequence 1, its complementary terminations 2 and up. The base derives the
// notice, worked days, payment date, salary and FGTS balance as the row is
// typed; this module adds the refusals (admission, the normal termination
// before a complementary one, a later sequence before a deletion), the
// import of the contract's notice on leaving the sequence, its actions and
// the worker's admission event before the termination's own.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nLoteKivRescisao_U.h"
#include "nRuvDmRescisaoBase_U.h"
#include "platform/bookkeeping/nESocialLabelStatus_U.h"

namespace fw {
class TnControleMemCalc;
}

namespace corvane {

class TnTransacaoCalculoRescisao;
inline constexpr const char* kClasseRescisao = "TnRuvDMRescisao";
inline constexpr const char* kCaptionRescisao = "Rescisão Normal/Complementar";
// The save's refusals are those of the termination checks
// (kMsgDemitirNaoAdmitido, kMsgGerarNormalAntesComplementar).
inline constexpr const char* kMsgExcluirSequenciaSuperior =
    "Para excluir esta rescisão é necessário excluir a(s) recisão(ões) com sequência superior a ela.";
inline constexpr const char* kMsgCursoresRescisao =
    "Ocorreu um problema com os cursores das rescisões. Comunique imediatamente o suporte.";
inline constexpr const char* kMsgCancelarAlteracao =
    "Favor cancelar a alteração da rescisão para depois realizar a exclusão.";
inline constexpr const char* kMsgFuncionarioNoLote = "Funcionário está vinculado ao Lote ";
inline constexpr const char* kMsgExcluirAfastamentoRescisao =
    "Ocorreu um problema com a exclusão de Afastamento. Comunique imediatamente o suporte.";
inline constexpr const char* kMsgExcluirSaqueFGTSRescisao =
    "Ocorreu um problema com a exclusão do resgistro de saque de FGTS. Comunique imediatamente o suporte.";
inline constexpr const char* kMsgRescisaoTransferencia =
    "Tipo de rescisão é de transferência para outra empresa. Funcionário na empresa destino não foi excluído.";
inline constexpr const char* kMsgExcluindoRescisao = "Excluindo...";
// The collective label's status text, beside the contract.
inline constexpr const char* kStatusLoteColetivo = "LabelColetivo";
inline constexpr const char* kPerguntaImportarAviso = "Importar rescisão do Aviso Prévio?";
inline constexpr const char* kSQLFuncAvisoPrevio = "FuncAvisoPrevio";
extern const char* const kTextoFuncAvisoPrevio;
// The contract's normal termination (sequence 1), whole.
inline constexpr const char* kSQLRescisaoPrimeiraSequencia = "RescisaoPrimeiraSequencia";
extern const char* const kTextoRescisaoPrimeiraSequencia;
inline constexpr const char* kMsgAjustarAvosFeriasInd =
    "Ocorreram alterações no controle da Rescisão.\r\nPara continuar, ajuste manualmente o campo \"Avos Férias "
    "Indenizado\" em Funcionários/Rescisões/Outras Informações Rescisão.\r\nCaso não tenha Avos Férias Indenizados, "
    "preencha com \"0\".";
inline constexpr const char* kClasseRescisaoOut = "TnRuvDMRescisaoOut";
// The notice end dates shown beside their days (calculated, never saved).
inline constexpr const char* kCampoDataAvisoInden = "DATAAVISOINDEN";
inline constexpr const char* kCampoDataAvisoReav = "DATAAVISOREAV";
// The eSocial dismissal reasons (table 19) of a death, which the death
// certificate goes with.
inline constexpr int kMotivosDesligObito[] = {9, 10};

// The four actions of the form ("Actions Tavirel").
inline constexpr const char* kActCalcularRescisao = "nActCalcularRescisao";
inline constexpr const char* kCaptionCalcularRescisao = "Calcular Rescisão";
inline constexpr const char* kActReprocessarDebitoFGTS = "nActReprocessarDebitoFGTSRescisao";
inline constexpr const char* kCaptionReprocessarDebitoFGTS = "Reprocessar Débito FGTS Rescisão";
inline constexpr const char* kActRateioRescisao = "nActRateioRescisao";
inline constexpr const char* kCaptionRateioRescisao = "Rateio dos Eventos da Rescisão";
inline constexpr const char* kActMovimentoRescisao = "nActMovimentoRescisao";
inline constexpr const char* kCaptionMovimentoRescisao = "Movimento";
inline constexpr const char* kClasseRescisaoRateio = "TnRuvDMRescisaoRateio";
inline constexpr const char* kClasseRescisaoMovim = "TnRuvDMRescisaoMovim";
// The tool button of the row's eSocial transaction (action "act" + name).
inline constexpr const char* kAcaoGerarTransacaoRescisao = "GerarTransacaoeSocial";
inline constexpr const char* kCaptionGerarTransacaoRescisao = "Gerar Transação eSocial";

class TnAuxiliaresRescisao;
class TnServicosRescisao;
class TnChecagensRescisao;
class TnEfeitosRescisao;
class TnServicosESocialRescisao;
class TnCalculoRescisao;
class TnFormMovimentoRescisao;
class TnDesfazerRescisao;

// The termination module: its hooks, what its faces call and the
// collaborators that hold its rules (each unit says what it reads and
// what it answers or writes).
class TnRuvDMRescisao : public TnRuvDmRescisaoBase {
 public:
  TnRuvDMRescisao();
  ~TnRuvDMRescisao() override;

  // ---- The collaborators that hold the module's rules.
  TnAuxiliaresRescisao& Auxiliares() { return *auxiliares_; }
  TnServicosRescisao& Servicos() { return *servicos_; }
  TnChecagensRescisao& Checagens() { return *checagens_; }
  TnEfeitosRescisao& Efeitos() { return *efeitos_; }
  TnServicosESocialRescisao& ServicosESocial() { return *servicosESocial_; }
  TnCalculoRescisao& Calculo() { return *calculo_; }
  TnFormMovimentoRescisao& FormMovimento() { return *formMovimento_; }
  TnDesfazerRescisao& Desfazer() { return *desfazer_; }

  // ---- What the rule units read and set besides the row's public state.
  using TnRuvDmRescisaoBase::Data;
  using TnRuvDmRescisaoBase::Editando;
  using TnRuvDmRescisaoBase::F;
  using TnRuvDmRescisaoBase::Inserindo;
  using TnRuvDmRescisaoBase::Int;
  using TnRuvDmRescisaoBase::Interativo;
  using TnRuvDmRescisaoBase::Nulo;
  using TnRuvDmRescisaoBase::TemLinha;
  using TnRuvDmRescisaoBase::Texto;
  // The calculation's action (null before the form's actions exist).
  fw::TnAction* AcaoCalcular() const { return FActCalcular; }
  void ValidarLoteRescisao();
  std::string MontarFiltroContrato() const;

 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataResc_MAIORIGUAL;DataResc_MENORIGUAL"; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;

  void DataModuleCreate() override;
  void AntesConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void ValidarDado() override;
  void ConfigurarLabelColetivo() override;
  void HabilitaAcao() override;
  void DesabilitaAcao() override;
  void Gravar() override;

  void nClientDataSetBeforeOpen() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetCalcFields() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void GerarTransacaoeSocial(int codigoEmpresa) override;
  bool RetificarTerminoProcessado(int codigoEmpresa, int codigoFuncContr, const bookkeeping::TnOperacaoESocial& rescisao,
                                  const char* evento);

  // ---- Deletion, dataset events, portal, actions, selection and reports.
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void Refresh() override;
  fw::TnParametros PegarParamRelatorios(const std::string& relatorio) override;
  std::vector<std::string> PegarParamRelatoriosLimpar(const std::string& relatorio) override;
  void AtualizarDMAlterados() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterEdit() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetPostError(const std::exception& erro, fw::TnDataAction& acao) override;
  void nClientDataSetAfterDelete() override;
  void nClientDataSetBeforeApplyUpdates() override;
  void nClientDataSetAfterApplyUpdates() override;
  // A deletion also asks the calculation package whether the termination
  // date may still be deleted (off at creation).
  bool ValidarExclusao() const { return FValidarExclusao; }
  void SetValidarExclusao(bool validar) { FValidarExclusao = validar; }
  // The collective batch of the current termination as the terminations'
  // lookup shows it (LOTERESCISAO, by company, contract, kind and dates,
  // simulations left out); "" when none.
  std::string EstaEmLoteColetivo();
  // The host's selection follows the row (contract and sequence).
  void PublicarSelecaoRescisao();

  // ---- The movement form: the termination's typed pay items as its detail.
  // A change saved there is taken into the termination's effects and, when
  // it was calculated, its calculation as the form closes.
  void DepoisCriarDetalhe(fw::TnDMClientDataSet& detalhe, const fw::TnInfoDetalhe& info) override;

  // ---- The web build (nRuvDMRescisaoWeb_U.cpp): the field expressions that
  // stand for the desktop's field handlers, and the calls the web client
  // publishes (JSON texts). Each call answers only a user holding the
  // termination's right, for the company selected.
 public:
  std::string CarregarCamposComplementaresAjax(int ACodigoEmpresa, int ACodigoFuncContr, int AComplementar);
  std::string CarregarAvisoPrevioAjax(int ACodigoEmpresa, int ACodigoFuncContr);
  std::string BuscarPerCalcCloudAjax(int ACodigoEmpresa, fw::TnData ADataResc);
  std::string PegarDadosRescisaoMovimAjax(int ACodigoEmpresa, int ACodigoFuncContr, int AComplementar);
  std::string ConfigurarLabelDataCloudAjax(int ACodigoEmpresa, int ACodigoFuncContr);
  bool EhBuildWeb() const;

 private:
  void ConfigurarCamposDataAvisoWeb();
  void ConfigurarExpressoesWeb();
  static std::string MontarExpressaoAviso(std::string_view funcao);
  void ExigirAcessoWeb(int codigoEmpresa) const;

  void ConfigurarDadosRescisaoExclusao(fw::TnData dataRescisao, fw::TnData dataAnterior);
  void DefinirSincronizacaoKIV();
  void AdicionarRescisaoSincronizacaoKIV();
  void SincronizarRescisaoKIV();
  void CalcularRescisaoAutomatica(bool antesDeGravar);
  void AtualizarCalculosAposExclusao();
  // Set by the post: the automatic calculation waits until the save is stored.
  bool FCalcularAposGravar = false;
  bool FValidarExclusao = false;
  bool FEhParaSincronizarKiv = false;
  std::unique_ptr<ITnSincronizaKivRescisao> FSincronizaKivRescisao;
  bool atualizarCalculosAposExclusao_ = false;
  // Set by the deletion: the month's calculation it kept runs once the row is gone.
  bool integrarAposExclusao_ = false;

 public:
  // ---- The form's field handlers.
  void nClientDataSetCOMPLEMENTARDefIntExit();
  void nClientDataSetTIPORESCISAODefIntChange();
  void nClientDataSetCODIGOCAUSADefIntExit();
  void nClientDataSetQUARENTENAREMUNERADADefIntExit();
  void nClientDataSetFGTSMESANTChange();
  void nClientDataSetDATAAVPREVIODefIntExit();
  void nClientDataSetDATARESCDefIntExit();
  void nClientDataSetDIASAVINDENDefIntExit();
  void nClientDataSetDATAPGTORESCDefIntExit();

 private:
  void CriarAcoes();
  void ChecarDireito(const fw::TnAction& acao) const;
  void ImportarAvisoPrevio();
  void AjustarSequenciaComplementar();
  // A complementary termination starts from the contract's normal one.
  void CopiarDaPrimeiraRescisao(fw::TnField* campo);
  [[noreturn]] void AjustarAvosFeriasIndenizados();
  void ConfigurarCamposPorTipo();
  void ConfigurarCertidaoObito();
  void ConfigurarMotivoDesligamentoDiretor();
  void ConfigurarHistoricoSalarial();
  // The dataset's state as the sequence was last left.
  fw::TnDataSetState FDataSetState = fw::TnDataSetState::dsInactive;
  bool CausaComMotivo11Ou99();
  fw::TnAction* FActCalcular = nullptr;
  fw::TnAction* FActReprocessar = nullptr;
  fw::TnAction* FActRateio = nullptr;
  fw::TnAction* FActMovimento = nullptr;
  // The leave and FGTS-withdrawal rows that go with the row being deleted,
  // deleted inside its apply.
  bool excluirAfastamentoSaque_ = false;

  // ---- eSocial: the status label beside TIPORESCISAO, and the row's
  // transaction action, on while the payment date is within the company's
  // phase-in of the non-periodic events.
 public:
  void AtualizarAcoesModulo() override;
  void CriarStatusESocial();
  void ConfigurarAcaoeSocial();

 private:
  std::unique_ptr<bookkeeping::TneSocialLabelStatus> FStatusEsocial;
  fw::TnAction* FActGerarTransacao = nullptr;

  // ---- eSocial and calculation services: the exclusions of S-1210 and
  // S-2206 a termination asks for, the employer-contribution calculation,
  // the integration into the month's payroll, the warnings and the eSocial
  // steps of an inserted termination.
 public:
  static constexpr const char* kPerguntaExclusaoS2206 = "Existe um evento S-2206 processado, deseja gerar a exclusão?";
  static constexpr const char* kMsgCompetenciaReaberta =
      "Este período foi reaberto. \r\nApós gerar a rescisão complementar, deve ser FECHADO esta competência!";
  static constexpr const char* kMsgGerarNovamenteS1210 =
      "É necessário gerar novamente o evento S-1210 para esta competência!";
  static constexpr const char* kBotaoOkAviso = "ok";
  static constexpr const char* kTabelaOperacaoExclusao = "RESCISÃO";
  static constexpr const char* kDescricaoExclusaoRescisao = "Exclusão Manual Pela Rescisão";
  static constexpr const char* kTextoLogIntegracaoRescisao = "Integração Rescisão no Cálculo Mensal";
  static constexpr const char* kDescricaoCalculoMensal = "Folha Mensal";

 private:
  // ---- The termination's own checks before a save (ValidarDado, in their
  // order) and the module's services they and the save's effects call.
 public:
  // How the module is driven besides FColetivo: the simulation kind a
  // collective process set (0: none) and that of the termination simulation,
  // a re-save just before a calculation, and the form that opened the
  // module ("" for the termination screen itself).
  int FSimulado = 0;
  int FSimulacaoRescisao = 0;
  bool FRegravandoRescisaoAntesCalculo = false;
  std::string FFormChamador;

 private:
  // ---- What saving, changing and deleting a termination does to the
  // contract, its leaves, acquisition periods, vacation receipts, provisions
  // and debts (the undo before the row is written, the effects after it).
 public:
  // The values of the applied row the undo and the effects read.
  struct TnValoresRescisao {
    int empresa = 0, contrato = 0, sequencia = 0, tipoRescisao = 0, codigoCausa = 0;
    fw::TnData dataResc, dataPgtoResc;
    int diasAvInden = 0, diasAvReav = 0;  // empty: 0
    int avisoPrevio = 0;
    // The proportional notice apart (DIASAVPROP) of an indemnified notice
    // that counts for the vacation (AVISOPREPROPFERIAS not "0"): it
    // projects the contract's end as the first 30 days do (Lei 12.506/2011,
    // CLT art. 487 §1).
    int diasAvPropFerias = 0;
  };
  // The row the helpers read: the applied one while the undo or the
  // effects run (the dataset may stand elsewhere then), else the current one.
  TnValoresRescisao Linha() const { return FValoresAplicados ? *FValoresAplicados : ValoresDaLinha(); }
  // The new values of a saved row; for the undo of a modification its
  // stored (old) values, so that what the save applied is what goes.
  static TnValoresRescisao ValoresDoDelta(const fw::TnDelta& delta, bool antigos);
  TnValoresRescisao ValoresDaLinha() const;
  // The applied row while the undo or the effects run (empty otherwise).
  std::optional<TnValoresRescisao>& ValoresAplicados() { return FValoresAplicados; }

  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // ---- Helpers.
  static int PegarTipoDebitoFGTSRescisao(int sequencia) { return sequencia < 2 ? 7 : 8; }

  bool FAlterouPeriodoAquis = false;
  fw::TnData FDataRescisao;
  int FAvosFeriasProp = 0;
  std::string FRemunUlt6Meses;

 private:
  void ExcluirAfastamentoESaqueDaCausa(fw::TnDelta& delta);
  std::optional<TnValoresRescisao> FValoresAplicados;

  // ---- The termination's calculation: the action and its refusals, the
  // re-save before it, the FGTS debts, and what the processes hand the module.
 public:
  static constexpr const char* kMsgCausa99NaoCalcula =
      "Rescisão com Causa '99 - Transf.Empresa S/Ônus Cedente' não pode ser calculada.";
  static constexpr const char* kMsgComplementarAntesCalculoNormal =
      "Não é possível calcular a Rescisão Complementar até que o cálculo do período da Rescisão Normal seja "
      "efetuado.";
  static constexpr const char* kMsgMais32Dias =
      " Data Inicial e Final entre a Rescisão e o inicio do último período de cálculo não podem ter mais de 32 dias "
      "de diferença!";
  static constexpr const char* kMsgDebitosFGTSRescisaoAtualizados =
      "Atualização dos Débitos de FGTS da Rescisão executado com sucesso!";
  static constexpr const char* kMsgRegravacaoAntesCalculo = "A rescisão não pôde ser gravada antes do cálculo: ";
  static constexpr const char* kMsgRescisaoNaoCalculada = "O cálculo da rescisão não foi executado.";
  static constexpr const char* kPassoCalcular = "TnRuvDMRescisao.nActCalcularRescisaoExecute";
  static constexpr const char* kPassoReprocessarFGTS = "TnRuvDMRescisao.nActReprocessarFGTSRescisaoExecute";
  // The instance is the collective-agreement complementary module: its
  // calculation skips the re-save that precedes an individual one, closing
  // the movement runs the raise's effectuation of the row, and the cloud's
  // toolbar gets no movement button of the termination's own.
  bool FEhComplDissidio = false;
  // The action that opened the movement form (handed on to the effectuation).
  const fw::TnAction* FSenderMovimento = nullptr;
  fw::TnData FDataPgtoResc;

 private:

 private:
  std::unique_ptr<TnAuxiliaresRescisao> auxiliares_;
  std::unique_ptr<TnServicosRescisao> servicos_;
  std::unique_ptr<TnChecagensRescisao> checagens_;
  std::unique_ptr<TnEfeitosRescisao> efeitos_;
  std::unique_ptr<TnServicosESocialRescisao> servicosESocial_;
  std::unique_ptr<TnCalculoRescisao> calculo_;
  std::unique_ptr<TnFormMovimentoRescisao> formMovimento_;
  std::unique_ptr<TnDesfazerRescisao> desfazer_;
};

}  // namespace corvane

namespace nRuvDMRescisao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRescisao_U
