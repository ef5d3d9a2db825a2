#pragma once
// The base of every process (TnDMPowerParam): a parameter panel, and the run
// (Processar) that validates it and does the work inside transaction 1, all or
// nothing, collecting the run's messages and showing them at the end.
//
// A process is also used by other code as a sub-process: created by class
// name, its values set by alias, run, its result parameters read back, and
// freed also when it fails (TnSubProcesso).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "nBaixaOcorrencia_U.h"
#include "npqPowerParam_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace report {

// A panel's items as a screen builds them (separators left out: their
// caption is their items' group).
std::vector<fw::TnDescricaoParam> DescreverPainelDe(const TnpqPowerParam& painel);
// The choices' marks of one item of a panel; empty when the panel has no such item.
std::vector<fw::TnEstadoOpcaoParam> EstadoOpcoesDe(const TnpqPowerParam& painel, std::string_view alias);

class TnDMPowerParam : public fw::TnDM, public fw::ITnProcessoExecutavel, public fw::ITnEstadoOpcoesPainel {
 public:
  TnDMPowerParam();
  ~TnDMPowerParam() override;

  // Headless runs (the command line, the web host).
  void DefinirParametro(std::string_view alias, std::string_view texto) override { SetControlValues(alias, texto); }
  bool ExecutarProcesso() override { return Processar(); }
  std::string DescreverParametros() const override { return params_->DescreverEmTexto(); }
  std::vector<fw::TnDescricaoParam> DescreverPainel() const override;
  // The choices' marks of an item of the panel the screens fill; none for an
  // alias the panel does not have.
  std::vector<fw::TnEstadoOpcaoParam> EstadoOpcoes(std::string_view alias) const override {
    return EstadoOpcoesDe(*params_, alias);
  }

  // The base creates the panel's items (CriarParametros) and loads their
  // defaults and slots (DisplayParamsLoad). Overrides call the base first.
  void DataModuleCreate() override;
  // The base loads the panel's defaults and slots again.
  void Refresh() override;

  TnpqPowerParam& Params() { return *params_; }
  const TnpqPowerParam& Params() const { return *params_; }
  TnpqParamItem& Param(std::string_view alias) { return params_->Param(alias); }
  std::string GetControlValues(std::string_view alias) const { return params_->GetControlValues(alias); }
  void SetControlValues(std::string_view alias, std::string_view texto) { params_->SetControlValues(alias, texto); }

  // The run, in this order: ValidarDado, AntesExecutareAbrirTransacao,
  // StartTransaction(1), Executar, Commit(1), DepoisExecutareFecharTransacao;
  // then the messages are shown. Any exception rolls transaction 1 back and
  // goes on, the messages gathered so far left in Mensagens() for the caller;
  // a silent cancel (Abort) returns false. True when the run ended.
  // Without a connection in the context the work runs without transaction.
  bool Processar();
  // 1 after a run that ended (the dialog's OK), 0 before or after a cancel.
  int ModalResult() const { return modalResult_; }

  // The caption of the run's action ("Executar"; "Salvar", ...).
  std::string CaptionExecutar() const override { return captionExecutar_; }
  void SetCaptionExecutar(std::string caption) { captionExecutar_ = std::move(caption); }

  // The run's message tree: the process's own, or one shared with the process
  // that started it (SetMsgTreeLista), which then shows it itself.
  fw::TnControleMensagem& Mensagens() { return arvoreCompartilhada_ ? *arvoreCompartilhada_ : arvore_; }
  void SetMsgTreeLista(fw::TnControleMensagem* arvore) { arvoreCompartilhada_ = arvore; }
  fw::TnControleMensagem* GetMsgTreeLista() { return &Mensagens(); }
  void LimparMsgTreeLista() { Mensagens().Limpar(); }
  fw::TnNoMensagem* MsgTree(fw::TnTipoMensagem tipo, std::string texto, fw::TnNoMensagem* pai = nullptr,
                        bool titulo = false) {
    return Mensagens().MsgTree(tipo, std::move(texto), pai, titulo);
  }
  // Whether the messages go to the interlocutor at the end (on by default).
  void SetMsgTreeExibir(bool v) { exibirMensagens_ = v; }

  // The run's automatic settlement of occurrences: its own list, or the one
  // of the process that drives it (SetControleBaixaAutomatica).
  void AddFiltroOcorrenciaVesk(const std::string& filtro, const std::string& texto) {
    BaixaAutomatica().Adicionar({texto, filtro});
  }
  void LimparControleBaixaAutomaticasVesk(const std::string& texto = {}) { BaixaAutomatica().Limpar(texto); }
  void BaixarOcorrenciaVesk(int acao, const std::string& texto = {}) { BaixaAutomatica().Baixar(acao, texto); }
  void ReabrirOcorrenciaVesk(int acao, const std::string& texto = {}) { BaixaAutomatica().Reabrir(acao, texto); }
  TnControleBaixaAutomatica& BaixaAutomatica() { return baixaCompartilhada_ ? *baixaCompartilhada_ : baixa_; }
  void SetControleBaixaAutomatica(TnControleBaixaAutomatica* controle) { baixaCompartilhada_ = controle; }

  // A result parameter read back by the caller; created hidden when missing.
  void SetResultado(std::string_view alias, const fw::TnValor& valor) { params_->SetResultado(alias, valor); }
  const fw::TnValor& Resultado(std::string_view alias) { return params_->ParamResultado(alias).Valor(); }

 public:
  // The hooks a process overrides; each override calls the base first.
  // Defines the panel's items.
  virtual void CriarParametros() {}
  // The base validates the panel; a replacement must still call it.
  virtual void ValidarDado();
  // Before transaction 1 opens (ask questions, prepare).
  virtual void AntesExecutareAbrirTransacao() {}
  // The work, inside transaction 1.
  virtual void Executar() {}
  // False for a work that commits its own steps (a queue's tracking, a
  // batch of companies each written on its own): Executar then runs
  // without transaction 1 around it.
  virtual bool ExecutarEmTransacao() const { return true; }
  // After transaction 1 committed.
  virtual void DepoisExecutareFecharTransacao() {}
  // Shows the run's messages through the people interface.
  virtual void MostrarMensagens();
  // After an item of the panel took a new value (typed or set by a rule),
  // its dependent slots applied.
  virtual void ParamChange(const TnpqParamItem& item) { (void)item; }

 private:
  fw::TnDMConexao* ConexaoDoProcesso() const;
  void ExecutarNaTransacao();

  std::unique_ptr<TnpqPowerParam> params_;
  fw::TnControleMensagem arvore_;
  fw::TnControleMensagem* arvoreCompartilhada_ = nullptr;
  TnControleBaixaAutomatica baixa_;
  TnControleBaixaAutomatica* baixaCompartilhada_ = nullptr;
  std::string captionExecutar_ = "Executar";
  bool exibirMensagens_ = true;
  int modalResult_ = 0;
};

// A sub-process for the scope's life: a new instance of the class made by
// name in the current context, freed on leaving the scope whatever happened.
// Throws ERegistroClasse for an unknown class and std::invalid_argument for a
// class that is not a process.
class TnSubProcesso {
 public:
  explicit TnSubProcesso(std::string_view classe, std::string_view sufixo = {});
  ~TnSubProcesso();
  TnSubProcesso(const TnSubProcesso&) = delete;
  TnSubProcesso& operator=(const TnSubProcesso&) = delete;

  TnDMPowerParam& operator*() const { return *processo_; }
  TnDMPowerParam* operator->() const { return processo_; }

 private:
  TnDMPowerParam* processo_ = nullptr;
};

}  // namespace report
