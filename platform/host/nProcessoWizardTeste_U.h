#pragma once
// The host tests' wizard process (registered as "TstWizard", action
// "actTstWizard"): its run builds four pages. "Itens" lists pItens codes
// (an empty list refused on Next); "Dados" embeds the form of the registry
// named by pCadastro with a new row (a NOMECARGO "Parar" stops its Next
// silently); "Confirmação" a centred text and the check box "Listar itens"
// (checked); "Gravação" saves the row when entered and writes the summary,
// with a blue line for each item while "Listar itens" is checked: a
// NOMECARGO "Erro" gives a red line for each item and "Gravação com Erros.",
// the run's failure, and saves nothing;
// its Start ("Salvar XML") offers the summary as resumo.txt and stays.
// Finish tears the wizard down.
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/report/nDMPowerParamTab_U.h"
#include "platform/report/nFrmWizard_U.h"

namespace host::teste {

class TnProcessoWizardTeste : public report::TnDMPowerParamTab {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWizard").SetCategoria("03 Processos").SetCaption("Assistente");
  }
  ~TnProcessoWizardTeste() override { Desmontar(); }

  void CriarParametros() override {
    report::TnDMPowerParamTab::CriarParametros();
    Params().AddItem("pItens", "Itens", {fw::TnTipoCampo::Integer}).SetValorPadrao("2");
    Params().AddItem("pCadastro", "Cadastro", {fw::TnTipoCampo::String, 60}).SetValorPadrao("TstCliCargo");
  }

  void Executar() override {
    if (WizardAtivo()) return;  // the wizard is on
    report::TnDMPowerParamTab::Executar();
    itens_ = std::make_unique<fw::TnClientDataSet>();
    itens_->AdicionarCampo("CODIGO", {fw::TnTipoCampo::Integer}).DisplayLabel = "Código";
    itens_->CreateDataSet();
    for (int i = 1; i <= Param("pItens").AsInteger(); ++i) itens_->AdicionarLinha({i});
    cadastro_ = dynamic_cast<fw::TnDMClientDataSet*>(&fw::CriarDMNovo(GetControlValues("pCadastro")));
    if (!cadastro_) throw std::invalid_argument("pCadastro não é um cadastro");
    Montar();
    wizard_->Mostrar(0);
  }

  report::TnFrmWizard* Wizard() { return wizard_.get(); }

 private:
  using B = fw::TnBotaoWizard;

  void Montar() {
    wizard_ = std::make_unique<report::TnFrmWizard>(this);
    wizard_->OnFinishButtonClick = [this] { Desmontar(); };
    report::TnPaginaWizard& itens = wizard_->InsertInNewPage(
        report::TnConteudoWizard::Grade(*itens_), report::TnItem("Itens", "Itens do Assistente", "Permitido Inserir Itens"),
        {B::Next}, {B::Next});
    itens.OnNextButtonClick = [this](bool&) {
      if (itens_->RecordCount() == 0) throw std::runtime_error("Nenhum Item Selecionado.");
    };
    report::TnPaginaWizard& dados = wizard_->InsertInNewPage(
        report::TnConteudoWizard::Formulario(*cadastro_),
        report::TnItem("Dados", "Preenchimento dos Dados", "Os dados informados serão gravados"), {B::Back, B::Next},
        {B::Back, B::Next});
    dados.OnEnterPage = [this] {
      if (!cadastro_->nClientDataSet().EmEdicao()) fw::IniciarInclusao(*cadastro_);
    };
    dados.OnNextButtonClick = [this](bool& parar) { parar = Nome() == "Parar"; };
    report::TnPaginaWizard& confirmacao = wizard_->InsertInNewPage(
        report::TnConteudoWizard::Texto({.texto = "Clique em Avançar para gravar.", .negrito = true, .tamanho = 15}),
        report::TnItem("Confirmação", "Confirmação da Gravação", ""), {B::Back, B::Next}, {B::Back, B::Next});
    listarItens_ =
        &confirmacao.AdicionarCaixa({.caption = "Listar itens", .marcada = true, .cor = "maroon", .negrito = true});
    report::TnPaginaWizard& gravacao = wizard_->InsertInNewPage(
        report::TnConteudoWizard::Resumo(), report::TnItem("Gravação", "Gravação dos Dados", "Executa a gravação"),
        {B::Back, B::Start}, {B::Back, B::Start, B::Finish});
    gravacao.OnEnterPage = [this, &gravacao] { Gravar(gravacao.Resumo()); };
    gravacao.SetCaption(B::Start, "Salvar XML");
    gravacao.OnStartButtonClick = [&gravacao](bool& parar) {
      std::string texto;
      for (const fw::TnLinhaResumo& l : gravacao.Resumo().Linhas()) texto += l.texto + "\n";
      fw::OferecerArquivo("resumo.txt", texto, "text/plain");
      parar = true;
    };
  }

  std::string Nome() const {
    const fw::TnClientDataSet& ds = cadastro_->nClientDataSet();
    return ds.FindField("NOMECARGO") ? ds.FieldByName("NOMECARGO").Text() : std::string();
  }

  void Gravar(report::TnResumoWizard& resumo) {
    resumo.Limpar();
    resumo.Adicionar("Gravando...", fw::TnCorResumo::Padrao, true);
    const bool erro = Nome() == "Erro";
    for (int i = 0; i < itens_->RecordCount(); ++i) {
      const std::string codigo = std::to_string(itens_->Valor(i, 0).ComoInteger());
      if (listarItens_->marcada) resumo.Adicionar(" - Item " + codigo, fw::TnCorResumo::Azul);
      if (erro) resumo.Adicionar(codigo + " -> recusado", fw::TnCorResumo::Vermelho);
    }
    if (erro) {
      resumo.Adicionar("Gravação com Erros.", fw::TnCorResumo::Vermelho, true, true);
      return;
    }
    fw::GravarRegistro(*cadastro_);
    resumo.Adicionar("Gravado com sucesso", fw::TnCorResumo::Verde, true);
  }

  void Desmontar() {
    listarItens_ = nullptr;
    wizard_.reset();
    if (cadastro_) fw::DestruirDM(cadastro_);
    cadastro_ = nullptr;
    itens_.reset();
  }

  std::unique_ptr<fw::TnClientDataSet> itens_;
  fw::TnDMClientDataSet* cadastro_ = nullptr;
  std::unique_ptr<report::TnFrmWizard> wizard_;
  fw::TnCaixaWizard* listarItens_ = nullptr;  // on the confirmation page
};

}  // namespace host::teste
