#pragma once
// A process that leads the person through pages (TnDMPowerParamWizard). Each
// page is a data module or process made by class name when first reached;
// a page that implements IWizardItem gets the wizard's control
// (IWizardControl): the run's shared text values, and the place where it
// registers its check for "next" and its save routine. The state between
// pages lives in the wizard object, so the web host keeps it on the server
// between requests. Finish runs every registered save routine in one
// transaction 1: all or nothing.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "nDMPowerParam_U.h"
#include "platform/framework/modules/nProcessoWizard_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace report {

class IWizardItem;

// A wizard used out of order, or a shared value that is not there: EWizard
// (nProcessoWizard_U.h), shared with the wizard form.

using TnValoresWizard = std::map<std::string, std::string, fw::TnMenorSemCaixa>;

class IWizardControl {
 public:
  virtual ~IWizardControl() = default;
  // Adds or replaces a shared value (keys without regard to case).
  virtual void SetValor(std::string_view chave, std::string valor) = 0;
  // Throws EWizard "Valor CHAVE não informado no assistente" when missing.
  virtual const std::string& GetValor(std::string_view chave) const = 0;
  virtual bool TemValor(std::string_view chave) const = 0;
  virtual const TnValoresWizard& GetParams() const = 0;
  // Forgets one shared value (nothing when it is not there) / all of them.
  // A control that keeps its values elsewhere refuses both with EWizard.
  virtual void RemoverValor(std::string_view chave);
  virtual void LimparValores();
  // The page's check (DoNextItem) when the person leaves it forward; it
  // throws to keep the person on the page. One per page: a new one replaces.
  virtual void RegistrarProximo(IWizardItem& item, std::function<void()> verificacao) = 0;
  // A save routine of the page, run by Finish inside transaction 1.
  virtual void RegistrarGravacao(IWizardItem& item, std::function<void()> gravacao) = 0;
};

class IWizardItem {
 public:
  virtual ~IWizardItem() = default;
  // The wizard's control, given when the page is made (nullptr when it ends).
  virtual void SetWizardControl(IWizardControl* controle) = 0;
  void SetControl(IWizardControl* controle) { SetWizardControl(controle); }
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The page's own check before the wizard moves on; throws to stay.
  virtual void ValidarPasso() {}
};

class TnDMPowerParamWizard : public TnDMPowerParam, public IWizardControl {
 public:
  TnDMPowerParamWizard();
  ~TnDMPowerParamWizard() override;

  // The base builds the page list (CriarListaDM) after the panel.
  void DataModuleCreate() override;
  // Frees the pages it made.
  void DataModuleDestroy() override;

  // The page list; the base empties it, overrides call it first and add pages.
  virtual void CriarListaDM();
  virtual std::string GetTituloWizard() const { return {}; }
  // The shared values a new run starts with, put by Start before the first
  // page is shown; the base: none.
  virtual void IniciarValores() {}
  // A data-module page and a process page; the flags are kept for the host.
  void AddDM(std::string classe, std::string caption, bool opcao1 = false, bool opcao2 = false);
  void AddDP(std::string classe, std::string caption, bool opcao = false);

  int QuantidadePassos() const { return static_cast<int>(passos_.size()); }
  const std::string& CaptionPasso(int indice) const;
  const std::string& ClassePasso(int indice) const;
  bool PassoEhProcesso(int indice) const;
  // -1 before Start and after Finish.
  int PassoAtual() const { return atual_; }
  bool EhUltimoPasso() const { return atual_ == QuantidadePassos() - 1; }
  // Whether the page's class is installed; a page that is not shows only
  // MensagemPassoIndisponivel and lets the person go on.
  bool PassoDisponivel(int indice) const;
  // "O processo <caption> não está disponível nesta instalação."
  std::string MensagemPassoIndisponivel(int indice) const;
  // The page's module, made by class name on first use; EWizard with the
  // page's message when its class is not installed.
  fw::TnDM& DMPasso(int indice);

  // A new run: pages freed, shared values and routines cleared, page 0 shown.
  void Start();
  // Checks the page (ValidarPasso, then its DoNextItem), hides it, shows the next.
  void Next();
  void Back();
  // Checks the page, then runs the process (panel, save routines in one
  // transaction 1); true when it ended. The pages are hidden after a success.
  bool Finish();

  // IWizardControl
  void SetValor(std::string_view chave, std::string valor) override;
  const std::string& GetValor(std::string_view chave) const override;
  bool TemValor(std::string_view chave) const override;
  const TnValoresWizard& GetParams() const override { return valores_; }
  void RemoverValor(std::string_view chave) override;
  void LimparValores() override;
  void RegistrarProximo(IWizardItem& item, std::function<void()> verificacao) override;
  void RegistrarGravacao(IWizardItem& item, std::function<void()> gravacao) override;

  // The base runs the registered save routines, page by page in order.
  void Executar() override;

 private:
  struct TnPasso {
    std::string classe, caption;
    bool processo = false;
    bool opcoes[2] = {false, false};
    fw::TnDM* dm = nullptr;
    IWizardItem* item = nullptr;
    std::function<void()> proximo;
    std::vector<std::function<void()>> gravacoes;
  };
  TnPasso& Passo(int indice);
  const TnPasso& Passo(int indice) const;
  TnPasso& PassoDoItem(IWizardItem& item);
  void ExigirIniciado() const;
  void Mostrar(int indice);
  void EsconderAtual();
  void VerificarAtual();
  void LiberarPaginas();

  std::vector<TnPasso> passos_;
  int atual_ = -1;
  TnValoresWizard valores_;
};

}  // namespace report
