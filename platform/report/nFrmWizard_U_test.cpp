#include "nFrmWizard_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "nDMPowerParamTab_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace report {
namespace nFrmWizard_U_test {

using namespace fw;

namespace {

using ::testing::ElementsAre;
using B = TnBotaoWizard;

// Three pages as the collective processes build them: a list whose Next
// refuses an empty list, a data page whose Next may stop silently, and a run
// page that writes its summary when entered and may fail there.
struct TnWizardTeste {
  TnFrmWizard wizard;
  int itens = 1;
  bool pararDados = false;
  bool falharExecucao = false;
  std::vector<std::string> eventos;
  // What the entering work saw of the buttons while it ran.
  bool backDuranteEntrada = true, finishDuranteEntrada = true;
  bool finalizou = false;

  explicit TnWizardTeste(TnDMPowerParamTab* dono = nullptr) : wizard(dono) {
    TnPaginaWizard& lista = wizard.InsertInNewPage(
        {}, TnItem("Itens", "Itens para processar", "Inclua os itens"), {B::Next}, {B::Next});
    lista.OnEnterPage = [this] { eventos.push_back("entrou Itens"); };
    lista.OnNextButtonClick = [this](bool&) {
      if (itens == 0) throw std::runtime_error("Nenhum Item Selecionado.");
    };
    TnPaginaWizard& dados = wizard.InsertInNewPage(TnConteudoWizard::Texto({.texto = "Preencha", .negrito = true}),
                                                   TnItem("Dados", "Dados do item", ""), {B::Back, B::Next},
                                                   {B::Back, B::Next});
    dados.OnEnterPage = [this] { eventos.push_back("entrou Dados"); };
    dados.OnNextButtonClick = [this](bool& parar) { parar = pararDados; };
    dados.OnBackButtonClick = [this](bool&) { eventos.push_back("voltou de Dados"); };
    TnPaginaWizard& execucao = wizard.InsertInNewPage(TnConteudoWizard::Resumo(), TnItem("Gravação", "Gravação", ""),
                                                      {B::Back, B::Finish}, {B::Back, B::Finish});
    execucao.SetCaption(B::Start, "Salvar XML");
    execucao.OnEnterPage = [this, &execucao] {
      backDuranteEntrada = wizard.Habilitado(B::Back);
      finishDuranteEntrada = wizard.Habilitado(B::Finish);
      execucao.Resumo().Limpar();
      execucao.Resumo().Adicionar("Gerando...", TnCorResumo::Padrao, true);
      execucao.Resumo().Adicionar(" - Ana", TnCorResumo::Azul);
      if (falharExecucao) throw std::runtime_error("Gravação com Erros.");
      execucao.Resumo().Adicionar("Gerado com sucesso", TnCorResumo::Verde, true);
    };
    wizard.OnFinishButtonClick = [this] { finalizou = true; };
  }
};

std::vector<std::string> Visiveis(const TnVistaPaginaWizard& v) {
  std::vector<std::string> nomes;
  for (const auto& b : v.botoes)
    if (b.visivel) nomes.push_back(b.caption + (b.habilitado ? "" : " (desabilitado)"));
  return nomes;
}

TEST(FrmWizard, PaginasSeguemEmOrdemComSeusBotoesETitulos) {
  TnWizardTeste t;
  EXPECT_THAT(t.wizard.CaptionsPaginas(), ElementsAre("Itens", "Dados", "Gravação"));
  EXPECT_EQ(t.wizard.VistaAtual().indice, -1);
  t.wizard.Mostrar();
  TnVistaPaginaWizard v = t.wizard.VistaAtual();
  EXPECT_EQ(v.indice, 0);
  EXPECT_EQ(v.titulo, "Itens para processar");
  EXPECT_EQ(v.subtitulo, "Inclua os itens");
  EXPECT_THAT(Visiveis(v), ElementsAre("Avançar"));
  ASSERT_TRUE(t.wizard.Pressionar(B::Next));
  v = t.wizard.VistaAtual();
  EXPECT_EQ(v.conteudo, TnConteudoPagina::Texto);
  EXPECT_EQ(v.texto.texto, "Preencha");
  EXPECT_THAT(Visiveis(v), ElementsAre("Voltar", "Avançar"));
  ASSERT_TRUE(t.wizard.Pressionar(B::Back));
  EXPECT_EQ(t.wizard.VistaAtual().indice, 0);
  EXPECT_THAT(t.eventos, ElementsAre("entrou Itens", "entrou Dados", "voltou de Dados", "entrou Itens"));
}

TEST(FrmWizard, UmBotaoQueAPaginaNaoOfereceERecusado) {
  TnWizardTeste t;
  EXPECT_THROW(t.wizard.Pressionar(B::Next), EWizard);  // not started
  t.wizard.Mostrar();
  for (B b : {B::Back, B::Finish, B::Start, B::Last}) EXPECT_THROW(t.wizard.Pressionar(b), EWizard);
  t.wizard.Pagina(0).SetVisivel(B::Start, true);  // visible but not enabled
  EXPECT_THROW(t.wizard.Pressionar(B::Start), EWizard);
  EXPECT_EQ(t.wizard.VistaAtual().indice, 0);
}

TEST(FrmWizard, UmaParadaOuUmaFalhaMantemAPessoaNaPagina) {
  TnWizardTeste t;
  t.itens = 0;
  t.wizard.Mostrar();
  try {
    t.wizard.Pressionar(B::Next);
    FAIL() << "a lista vazia deveria ser recusada";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Nenhum Item Selecionado.");
  }
  EXPECT_EQ(t.wizard.VistaAtual().indice, 0);
  t.itens = 1;
  ASSERT_TRUE(t.wizard.Pressionar(B::Next));
  t.pararDados = true;
  EXPECT_FALSE(t.wizard.Pressionar(B::Next));
  EXPECT_EQ(t.wizard.VistaAtual().indice, 1);
  t.pararDados = false;
  EXPECT_TRUE(t.wizard.Pressionar(B::Next));
  EXPECT_EQ(t.wizard.VistaAtual().indice, 2);
}

TEST(FrmWizard, NavegacaoDesabilitadaDuranteAEntradaEVoltaMesmoAposFalha) {
  for (bool falhar : {false, true}) {
    SCOPED_TRACE(falhar ? "com falha" : "sem falha");
    TnWizardTeste t;
    t.falharExecucao = falhar;
    t.wizard.Mostrar(1);
    if (falhar)
      EXPECT_THROW(t.wizard.Pressionar(B::Next), std::runtime_error);
    else
      EXPECT_TRUE(t.wizard.Pressionar(B::Next));
    EXPECT_FALSE(t.backDuranteEntrada);
    EXPECT_FALSE(t.finishDuranteEntrada);
    EXPECT_FALSE(t.wizard.Entrando());
    const TnVistaPaginaWizard v = t.wizard.VistaAtual();
    EXPECT_EQ(v.indice, 2);
    EXPECT_THAT(Visiveis(v), ElementsAre("Voltar", "Finalizar"));
    ASSERT_EQ(v.resumo.size(), falhar ? 2u : 3u);
    EXPECT_TRUE(v.resumo[0].negrito);
    EXPECT_EQ(v.resumo[0].fonte, "Courier");
    EXPECT_EQ(v.resumo[0].tamanho, 10);
    EXPECT_EQ(v.resumo[1].cor, TnCorResumo::Azul);
  }
}

TEST(FrmWizard, CaptionsDosBotoesPorPaginaEInicioUltimoComParada) {
  TnWizardTeste t;
  t.wizard.Mostrar(2);
  TnPaginaWizard& p = t.wizard.Pagina(2);
  p.SetVisivel(B::Start, true);
  p.SetHabilitado(B::Start, true);
  p.SetVisivel(B::Last, true);
  p.SetHabilitado(B::Last, true);
  p.SetCaption(B::Last, "Relatório");
  int salvos = 0;
  p.OnStartButtonClick = [&](bool& parar) { ++salvos, parar = true; };
  EXPECT_THAT(Visiveis(t.wizard.VistaAtual()), ElementsAre("Salvar XML", "Relatório", "Voltar", "Finalizar"));
  EXPECT_FALSE(t.wizard.Pressionar(B::Start));
  EXPECT_EQ(salvos, 1);
  EXPECT_EQ(t.wizard.VistaAtual().indice, 2);
  // Without a stop, Start goes back to the first page.
  p.OnStartButtonClick = nullptr;
  EXPECT_TRUE(t.wizard.Pressionar(B::Start));
  EXPECT_EQ(t.wizard.VistaAtual().indice, 0);
}

TEST(FrmWizard, FinishTerminaOAssistentePeloProcessoQuePodeLiberalo) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  TnDMPowerParamTab processo;
  EXPECT_EQ(processo.WizardAtivo(), nullptr);
  auto t = std::make_unique<TnWizardTeste>(&processo);
  EXPECT_EQ(processo.WizardAtivo(), &t->wizard);
  bool finalizou = false;
  t->wizard.OnFinishButtonClick = [&] {
    finalizou = true;
    t.reset();  // the teardown frees the form
  };
  t->wizard.Mostrar(2);
  EXPECT_TRUE(t->wizard.Pressionar(B::Finish));
  EXPECT_TRUE(finalizou);
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(processo.WizardAtivo(), nullptr);
}

TEST(FrmWizard, TerminadoNaoTemPaginaNemBotoes) {
  TnWizardTeste t;
  t.wizard.Mostrar(2);
  // A Finish whose handler fails keeps the page.
  t.wizard.OnFinishButtonClick = [] { throw std::runtime_error("Não foi possível finalizar"); };
  EXPECT_THROW(t.wizard.Pressionar(B::Finish), std::runtime_error);
  EXPECT_FALSE(t.wizard.Terminado());
  EXPECT_EQ(t.wizard.VistaAtual().indice, 2);
  t.wizard.OnFinishButtonClick = [&t] { t.finalizou = true; };
  EXPECT_TRUE(t.wizard.Pressionar(B::Finish));
  EXPECT_TRUE(t.finalizou);
  EXPECT_TRUE(t.wizard.Terminado());
  EXPECT_EQ(t.wizard.VistaAtual().indice, -1);
  EXPECT_THROW(t.wizard.Pressionar(B::Back), EWizard);
}

// A page's check box: shown with its page only, ticked by caption without
// regard to case, read by the page's work when it next runs (entering the
// page again); a page or caption not there is refused.
TEST(FrmWizard, CaixaDaPaginaLidaPeloTrabalhoDaPagina) {
  TnWizardTeste t;
  TnPaginaWizard& dados = t.wizard.Pagina(1);
  TnCaixaWizard& conferido = dados.AdicionarCaixa({.caption = "Conferido", .marcada = true, .cor = "maroon", .negrito = true});
  std::vector<bool> lidas;
  dados.OnEnterPage = [&] { lidas.push_back(conferido.marcada); };
  EXPECT_EQ(t.wizard.PaginaDaCaixa("CONFERIDO"), 1);
  EXPECT_EQ(t.wizard.PaginaDaCaixa("Outra"), -1);
  t.wizard.Mostrar();
  EXPECT_TRUE(t.wizard.VistaAtual().caixas.empty());
  ASSERT_TRUE(t.wizard.Pressionar(B::Next));
  TnVistaPaginaWizard v = t.wizard.VistaAtual();
  ASSERT_EQ(v.caixas.size(), 1u);
  EXPECT_EQ(v.caixas[0].caption, "Conferido");
  EXPECT_TRUE(v.caixas[0].marcada);
  EXPECT_EQ(v.caixas[0].cor, "maroon");
  EXPECT_TRUE(v.caixas[0].negrito);

  t.wizard.MarcarCaixa(1, "conferido", false);
  EXPECT_FALSE(t.wizard.VistaAtual().caixas[0].marcada);
  EXPECT_EQ(&conferido, t.wizard.Pagina(1).Caixa("Conferido"));  // kept at its address
  ASSERT_TRUE(t.wizard.Pressionar(B::Back));
  ASSERT_TRUE(t.wizard.Pressionar(B::Next));
  EXPECT_THAT(lidas, ElementsAre(true, false));

  EXPECT_THROW(t.wizard.MarcarCaixa(1, "Outra", true), EWizard);
  EXPECT_THROW(t.wizard.MarcarCaixa(0, "Conferido", true), EWizard);
  EXPECT_THROW(t.wizard.MarcarCaixa(7, "Conferido", true), EWizard);
  EXPECT_FALSE(conferido.marcada);
}

TEST(ResumoWizard, UmaLinhaMarcadaComoFalhaFalhaOResumo) {
  TnResumoWizard resumo;
  resumo.Adicionar("1 Ana -> recusado", TnCorResumo::Vermelho);
  EXPECT_TRUE(resumo.Linhas()[0].EhErro());
  EXPECT_FALSE(resumo.TemFalha());
  resumo.Adicionar("Gravação com Erros.", TnCorResumo::Vermelho, true, true);
  EXPECT_TRUE(resumo.TemFalha());
  EXPECT_STREQ(NomeCorResumo(TnCorResumo::Verde), "green");
  EXPECT_EQ(BotaoWizardDoNome("finish"), B::Finish);
  EXPECT_EQ(BotaoWizardDoNome("fim"), std::nullopt);
}

// A list page whose rows the faces type, with the checks a process gives
// its list: a code must be positive, a code already listed is set aside
// silently, and a row is kept when the delete is declined.
struct TnGradeTeste {
  TnClientDataSet itens;
  TnFrmWizard wizard;
  bool recusarExclusao = false;

  TnGradeTeste() {
    itens.AdicionarCampo("CODIGO", {TnTipoCampo::Integer}).DisplayLabel = "Código";
    itens.AdicionarCampo("NOME", {TnTipoCampo::String, 40}).ReadOnly = true;
    itens.AdicionarCampo("OCULTO", {TnTipoCampo::Integer}).Visible = false;
    itens.CreateDataSet();
    itens.AdicionarLinha({TnValor(1), TnValor("Ana"), TnValor()});
    itens.BeforePost += [this](TnClientDataSet& ds) {
      const TnField& codigo = ds.FieldByName("CODIGO");
      if (codigo.EhNulo() || codigo.ComoInteger() <= 0) throw EnField("CODIGO", "Código Inválido");
      for (int i = 0; i < ds.RecordCount(); ++i)
        if (i + 1 != ds.RecNo() && ds.Valor(i, 0).ComoInteger() == codigo.ComoInteger()) {
          ds.Cancel();
          Abort();
        }
    };
    itens.BeforeDelete += [this](TnClientDataSet&) {
      if (recusarExclusao) Abort();
    };
    wizard.InsertInNewPage(TnConteudoWizard::Grade(itens), TnItem("Itens", "Itens", "Permitido Inserir Itens"),
                           {B::Next}, {B::Next});
    wizard.InsertInNewPage(TnConteudoWizard::Texto({.texto = "Fim"}), TnItem("Fim", "Fim", ""), {B::Back},
                           {B::Back});
    wizard.Mostrar(0);
  }
  std::vector<int> Codigos() const {
    std::vector<int> c;
    for (int i = 0; i < itens.RecordCount(); ++i) c.push_back(itens.Valor(i, 0).ComoInteger());
    return c;
  }
};

TEST(FrmWizardGrade, SoOQueAPaginaPermite) {
  TnGradeTeste t;
  EXPECT_FALSE(t.wizard.VistaAtual().edicaoGrade.Alguma());
  EXPECT_THROW(t.wizard.InserirLinhaGrade({{"CODIGO", "2"}}), EWizard);
  t.wizard.Pagina(0).SetEdicaoGrade({.inserir = true});
  EXPECT_TRUE(t.wizard.VistaAtual().edicaoGrade.inserir);
  EXPECT_THROW(t.wizard.EditarCelulaGrade(0, "CODIGO", "2"), EWizard);
  EXPECT_THROW(t.wizard.ExcluirLinhaGrade(0), EWizard);
  // A page without a grid takes nothing.
  t.wizard.Mostrar(1);
  EXPECT_THROW(t.wizard.InserirLinhaGrade({{"CODIGO", "2"}}), EWizard);
  EXPECT_THAT(t.Codigos(), ElementsAre(1));
}

// Each value typed into its field, then the row posted with the checks; a
// refusal leaves nothing of the row, a duplicate is set aside silently.
TEST(FrmWizardGrade, InserirComAsVerificacoesDaLista) {
  TnGradeTeste t;
  t.wizard.Pagina(0).SetEdicaoGrade({.inserir = true, .alterar = true, .excluir = true});
  EXPECT_TRUE(t.wizard.InserirLinhaGrade({{"CODIGO", "2"}}));
  struct Caso {
    const char* campo;
    const char* texto;
    const char* erro;  // "" when set aside silently; "*" any refusal
  };
  for (const Caso& c : {Caso{"CODIGO", "0", "Código Inválido"}, Caso{"CODIGO", "abc", "*"},
                        Caso{"CODIGO", "1", ""}, Caso{"NOME", "Bia", "não pode ser alterado"},
                        Caso{"OCULTO", "1", "não tem a coluna"}, Caso{"OUTRO", "1", "não tem a coluna"}}) {
    SCOPED_TRACE(std::string(c.campo) + "=" + c.texto);
    if (*c.erro == 0) {
      EXPECT_FALSE(t.wizard.InserirLinhaGrade({{c.campo, c.texto}}));
    } else {
      try {
        t.wizard.InserirLinhaGrade({{c.campo, c.texto}});
        ADD_FAILURE() << "aceito";
      } catch (const std::exception& e) {
        if (std::string(c.erro) != "*") EXPECT_THAT(e.what(), ::testing::HasSubstr(c.erro));
      }
    }
    EXPECT_FALSE(t.itens.EmEdicao());
    EXPECT_THAT(t.Codigos(), ElementsAre(1, 2));
  }
}

TEST(FrmWizardGrade, AlterarEExcluir) {
  TnGradeTeste t;
  t.wizard.Pagina(0).SetEdicaoGrade({.inserir = true, .alterar = true, .excluir = true});
  ASSERT_TRUE(t.wizard.InserirLinhaGrade({{"CODIGO", "2"}}));
  EXPECT_TRUE(t.wizard.EditarCelulaGrade(1, "CODIGO", "3"));
  EXPECT_THROW(t.wizard.EditarCelulaGrade(1, "CODIGO", "-1"), EnField);
  EXPECT_FALSE(t.wizard.EditarCelulaGrade(1, "CODIGO", "1"));  // already listed: the change undone
  EXPECT_THROW(t.wizard.EditarCelulaGrade(2, "CODIGO", "4"), std::out_of_range);
  EXPECT_THAT(t.Codigos(), ElementsAre(1, 3));
  t.recusarExclusao = true;
  EXPECT_FALSE(t.wizard.ExcluirLinhaGrade(0));
  t.recusarExclusao = false;
  EXPECT_THROW(t.wizard.ExcluirLinhaGrade(2), std::out_of_range);
  EXPECT_TRUE(t.wizard.ExcluirLinhaGrade(0));
  EXPECT_THAT(t.Codigos(), ElementsAre(3));
}

}  // namespace
}  // namespace nFrmWizard_U_test
}  // namespace report
