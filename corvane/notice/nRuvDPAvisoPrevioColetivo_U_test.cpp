#include "nRuvDPAvisoPrevioColetivo_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvDMFUNCAVISOPREVIO_U.h"
#include "nScrollBoxGridNotif_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/engine/nChaveGerenteNotificacao_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {
namespace nRuvDPAvisoPrevioColetivo_U_test {

using namespace fw;
using namespace fw::teste;
using namespace report;
namespace {

using B = TnBotaoWizard;
constexpr const char* kNaoAlterarPagamento = "Não Alterar - A Data Está Correta";

// The batch label, the lookup's filter and the texts of the summary.
TEST(AvisoPrevioColetivoTextos, FiltroDoLoteETextos) {
  struct Caso {
    const char* filtro;
    const char* esperado;
  };
  for (const Caso& c : {Caso{"", "((Origem = 0) AND (Estado = 0))"}, Caso{"   ", "((Origem = 0) AND (Estado = 0))"},
                        Caso{"CodigoEmpresa = 1", "CodigoEmpresa = 1 AND ((Origem = 0) AND (Estado = 0))"}}) {
    SCOPED_TRACE(c.filtro);
    EXPECT_EQ(FiltroLookupLote(c.filtro), c.esperado);
  }
  EXPECT_EQ(TextoFalhaFuncionario(2, "Bruno Lima", "Recusado"), "2 Bruno Lima -> Recusado");
  EXPECT_EQ(TextoFuncionarioNaoEncontrado(3, "Carla"), "Funcionário 3 Carla Não encontrado para alteração.");
  EXPECT_EQ(TextoSucessoColetivo(true), "Aviso Prévio Gerado com sucesso");
  EXPECT_EQ(TextoSucessoColetivo(false), "Aviso Prévio Atualizado com sucesso");
}

// The demo workers 1 (Ana), 2 (Bruno) and 3 (Carla) have no termination and
// no calculated December 2026; 51 (Daniel) was dismissed.
class AvisoPrevioColetivoTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2026", "31/12/2026");
    Esvaziar({"FUNCAVISOPREVIOCANC", "FUNCAVISOPREVIO", "AVISOPREVRESCCOLETFUNC", "AVISOPREVRESCCOLET"});
  }
  TnRuvDPAvisoPrevioColetivo& Processo() {
    return dynamic_cast<TnRuvDPAvisoPrevioColetivo&>(InstanciasDM(Contexto()).CriarDMNovo(kClasseAvisoPrevioColetivo));
  }
  // The panel's values, then the run that builds the wizard.
  TnRuvDPAvisoPrevioColetivo& Iniciar(const std::vector<std::pair<const char*, const char*>>& params) {
    // The suggested payment date is kept, for the template and each worker.
    Responder(std::vector<std::string>(8, kNaoAlterarPagamento));
    auto& p = Processo();
    for (const auto& [alias, valor] : params) p.SetControlValues(alias, valor);
    if (!p.Processar()) throw std::runtime_error("processo cancelado");
    return p;
  }
  static std::vector<int> Contratos(TnRuvDPAvisoPrevioColetivo& p) {
    std::vector<int> c;
    TnClientDataSet& ds = p.ListaFuncionarios();
    for (int i = 0; i < ds.RecordCount(); ++i) c.push_back(ds.Valor(i, ds.FieldByName("CodigoFuncContr").Indice()).ComoInteger());
    return c;
  }
  // From the workers to the summary: the template typed on the data page.
  static std::vector<TnLinhaResumo> AteGravacao(TnRuvDPAvisoPrevioColetivo& p, const TnParesCampo& campos) {
    TnFrmWizard& w = *p.Wizard();
    EXPECT_TRUE(w.Pressionar(B::Next));
    for (const auto& [nome, texto] : campos) DigitarCampo(*p.Template(), nome, texto);
    EXPECT_TRUE(w.Pressionar(B::Next));
    EXPECT_TRUE(w.Pressionar(B::Next));
    return w.VistaAtual().resumo;
  }
  static TnParesCampo AvisoTrabalhado() {
    return {{"AVISOPREVIO", "1"}, {"CODIGOCAUSA", "2"}, {"DATAAVPREVIO", "01/12/2026"}};
  }
  static std::vector<std::string> Textos(const std::vector<TnLinhaResumo>& linhas) {
    std::vector<std::string> t;
    for (const TnLinhaResumo& l : linhas) t.push_back(l.texto);
    return t;
  }
  // Carla (contract 3) with an indemnified notice of her own.
  void SemearAvisoDaCarla() {
    Semear("FUNCAVISOPREVIO", {{"CODIGOEMPRESA", TnValor(1)},
                               {"CODIGOFUNCCONTR", TnValor(3)},
                               {"COMPLEMENTAR", TnValor(1)},
                               {"SEQ", TnValor(1)},
                               {"AVISOPREVIO", TnValor(2)}});
  }
  void SemearLote(int lote, int estado, std::initializer_list<int> contratos) {
    Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", TnValor(1)},
                                  {"LOTEAVPREVRESCCOLET", TnValor(lote)},
                                  {"DATACADASTRO", TnValor(Data("01/12/2026"))},
                                  {"ORIGEM", TnValor(estado == 0 ? 0 : 1)},
                                  {"ESTADO", TnValor(estado)},
                                  {"DATARESC", TnValor(Data("30/12/2026"))},
                                  {"DATAPGTORESC", TnValor(Data("30/12/2026"))}});
    for (int c : contratos)
      Semear("AVISOPREVRESCCOLETFUNC",
             {{"CODIGOEMPRESA", TnValor(1)}, {"LOTEAVPREVRESCCOLET", TnValor(lote)}, {"CODIGOFUNCCONTR", TnValor(c)}});
  }
};

// The menu action sits with the terminations, owned by their work area.
TEST_P(AvisoPrevioColetivoTeste, AcaoDoMenu) {
  TnActionList lista;
  nFindClass(kClasseAvisoPrevioColetivo)->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* acao = lista.FindAction("actTnRuvDPAvisoPrevioColetivo");
  ASSERT_NE(acao, nullptr);
  EXPECT_EQ(acao->Categoria(), "02 Funcionários\\060 Rescisões");
  EXPECT_EQ(acao->Caption(), "Aviso Prévio Coletivo");
  EXPECT_EQ(acao->Ordem(), 20);
  EXPECT_EQ(acao->ClassAreaTrabalho(), "TnRuvDPAreaTrabalhoRescisao");
}

// A batch to edit leaves only the final choices open; emptied, every
// choice opens again.
TEST_P(AvisoPrevioColetivoTeste, LoteDesabilitaSelecao) {
  auto& p = Processo();
  const char* selecao[] = {kParamEstab, kParamClassifOrgan, kParamFuncContr, kParamSind, kParamEmpresa};
  p.SetControlValues(kParamLote, "1");
  for (const char* alias : selecao) EXPECT_FALSE(p.Param(alias).Enabled()) << alias;
  EXPECT_TRUE(p.Param(kParamOpcaoFinalizar).Enabled());
  p.SetControlValues(kParamLote, "");
  for (const char* alias : selecao) EXPECT_TRUE(p.Param(alias).Enabled()) << alias;
}

// A batch with a termination (state above 0) or not a notice batch is
// refused on "pLote" and the wizard is not built.
TEST_P(AvisoPrevioColetivoTeste, LoteRecusado) {
  SemearLote(4, 1, {1});
  struct Caso {
    const char* lote;
    const char* erro;
  };
  for (const Caso& c : {Caso{"4", "pLote: Atenção, Lote informado possui Rescisão Cadastrada."},
                        Caso{"9", "pLote: Lote de Aviso Prévio Coletivo não encontrado."}}) {
    SCOPED_TRACE(c.lote);
    auto& p = Processo();
    p.SetControlValues(kParamLote, c.lote);
    EXPECT_EQ(Erro([&] {
                try {
                  p.Processar();
                } catch (const EnParam& e) {
                  throw std::runtime_error(e.Alias() + ": " + e.what());
                }
              }),
              c.erro);
    EXPECT_EQ(p.Wizard(), nullptr);
    EXPECT_EQ(p.TabAtiva(), kTabParametros);
  }
}

// Three workers give three notices, worked, with their own contract and
// days, and one batch of origin 0 and state 0 with three members not
// calculated; none becomes a termination and the wizard is left freely.
TEST_P(AvisoPrevioColetivoTeste, TresFuncionariosTresAvisosEUmLote) {
  auto& p = Iniciar({{kParamFuncContr, "1;2;3"}});
  EXPECT_EQ(Contratos(p), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p.TabAtiva(), kTabWizard);
  const auto resumo = AteGravacao(p, AvisoTrabalhado());
  EXPECT_EQ(Textos(resumo), (std::vector<std::string>{"Gerando Aviso Prévio para...", " - Ana Souza", " - Bruno Lima",
                                                      " - Carla Ferreira", "Aviso Prévio Gerado com sucesso",
                                                      "Gerando Lote Aviso Prévio..."}));
  EXPECT_EQ(resumo[1].cor, TnCorResumo::Azul);
  EXPECT_EQ(resumo[4].cor, TnCorResumo::Verde);
  EXPECT_TRUE(resumo[4].negrito);
  EXPECT_EQ(resumo[0].fonte, "Courier");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, SEQ, AVISOPREVIO, CODIGOCAUSA, DATAAVPREVIO FROM FUNCAVISOPREVIO ORDER BY 1"),
            "1,1,1,2,01/12/2026;2,1,1,2,01/12/2026;3,1,1,2,01/12/2026;");
  EXPECT_EQ(Linhas("SELECT LOTEAVPREVRESCCOLET, ORIGEM, ESTADO FROM AVISOPREVRESCCOLET"), "1,0,0;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CALCULADO FROM AVISOPREVRESCCOLETFUNC ORDER BY 1"), "1,0;2,0;3,0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR IN (1, 2, 3)"), "0;");
  EXPECT_EQ(p.Lote(), 1);
  EXPECT_TRUE(p.Finalizou());
  EXPECT_TRUE(p.SetTabAtiva(kTabParametros));  // no question: nothing unsaved
  EXPECT_EQ(p.Wizard(), nullptr);
}

// The template's post checks the notice as the screen does and leaves
// nothing in the database: no notice and no termination of the first worker.
TEST_P(AvisoPrevioColetivoTeste, TemplateNaoGrava) {
  auto& p = Iniciar({{kParamFuncContr, "1;2"}});
  TnFrmWizard& w = *p.Wizard();
  ASSERT_TRUE(w.Pressionar(B::Next));
  for (const auto& [nome, texto] : AvisoTrabalhado()) DigitarCampo(*p.Template(), nome, texto);
  ASSERT_TRUE(w.Pressionar(B::Next));
  EXPECT_EQ(w.VistaAtual().caption, "Confirmação");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCAVISOPREVIO"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 1"), "0;");
  // Leaving now asks; "Não" keeps the wizard.
  auto& roteiro = Responder({"Não"});
  EXPECT_FALSE(p.SetTabAtiva(kTabParametros));
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaDescartarWizard);
  EXPECT_NE(p.Wizard(), nullptr);
  roteiro.Responder("Sim");
  EXPECT_TRUE(p.FormCloseQuery());
}

// A worker who fails (the second has a termination) gives his red line;
// the run ends with "Gravação com Erros." and nothing is left of it.
TEST_P(AvisoPrevioColetivoTeste, FuncionarioComRescisaoDesfazTudo) {
  Semear("RESCISAO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(2)}, {"COMPLEMENTAR", TnValor(1)}});
  auto& p = Iniciar({{kParamFuncContr, "1;2;3"}});
  const auto resumo = AteGravacao(p, AvisoTrabalhado());
  EXPECT_EQ(Textos(resumo),
            (std::vector<std::string>{"Gerando Aviso Prévio para...", " - Ana Souza", " - Bruno Lima",
                                      "2 Bruno Lima -> Funcionário já possui rescisão cadastrada, não é permitido "
                                      "alterar aviso.",
                                      " - Carla Ferreira", "Aviso Prévio com problemas! Verifique.", "Motivo:",
                                      "Gravação com Erros."}));
  EXPECT_EQ(resumo[3].cor, TnCorResumo::Vermelho);
  EXPECT_FALSE(resumo[3].negrito);
  EXPECT_TRUE(resumo[5].falha);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCAVISOPREVIO"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AVISOPREVRESCCOLET"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AVISOPREVRESCCOLETFUNC"), "0;");
  EXPECT_EQ(p.Lote(), 0);
  EXPECT_FALSE(p.Finalizou());
}

// The template's kind and the month's payroll are checked on leaving the
// data page, which keeps the person there.
TEST_P(AvisoPrevioColetivoTeste, TemplateRecusado) {
  auto& p = Iniciar({{kParamFuncContr, "1;2"}});
  TnFrmWizard& w = *p.Wizard();
  ASSERT_TRUE(w.Pressionar(B::Next));
  DigitarCampo(*p.Template(), "AVISOPREVIO", "3");
  EXPECT_EQ(Erro([&] { w.Pressionar(B::Next); }), "AVISOPREVIO: Tipo do Aviso Prévio não permitido para Aviso Prévio Coletivo");
  EXPECT_EQ(w.VistaAtual().titulo, "Preenchimento do Aviso Prévio");
}

// The worker list: nobody is refused on Next; a worker typed by hand is
// checked, and one typed twice is dropped silently.
TEST_P(AvisoPrevioColetivoTeste, ListaDeFuncionarios) {
  SemearAvisoDaCarla();
  // Carla has a notice and Daniel a dismissal: the selection leaves them out.
  auto& p = Iniciar({{kParamFuncContr, "1;3;51"}});
  EXPECT_EQ(Contratos(p), (std::vector<int>{1}));
  TnClientDataSet& ds = p.ListaFuncionarios();
  struct Caso {
    int contrato;
    const char* erro;
  };
  for (const Caso& c : {Caso{3, "CodigoFuncContr: Funcionário possui Aviso Prévio Cadastrado"},
                        Caso{51, "CodigoFuncContr: Funcionário possui Rescisão Cadastrada"},
                        Caso{999, "CodigoFuncContr: Funcionário Inválido"}, Caso{1, kCancelado}, Caso{2, ""}}) {
    SCOPED_TRACE(c.contrato);
    EXPECT_EQ(Erro([&] {
                ds.Append();
                ds.FieldByName("CodigoFuncContr").DefinirValor(TnValor(c.contrato));
                ds.Post();
              }),
              c.erro);
    if (ds.EmEdicao()) ds.Cancel();
  }
  EXPECT_EQ(Contratos(p), (std::vector<int>{1, 2}));
  // "Não" keeps a worker; "Sim" takes him off.
  Responder({"Não", "Sim", "Sim"});
  ASSERT_TRUE(ds.Locate("CodigoFuncContr", {TnValor(2)}));
  EXPECT_EQ(Erro([&] { ds.Delete(); }), kCancelado);
  ds.Delete();
  ds.Delete();
  EXPECT_EQ(ds.RecordCount(), 0);
  EXPECT_EQ(Erro([&] { p.Wizard()->Pressionar(B::Next); }), "Nenhum Funcionário Selecionado.");
  EXPECT_EQ(p.Wizard()->VistaAtual().caption, "Funcionários");
}

// The faces type the list through the wizard: a new batch's grid takes
// workers with the list's checks and deletes with its question; an edited
// batch's is a list that takes nothing.
TEST_P(AvisoPrevioColetivoTeste, GradeDoAssistentePeloModoDoLote) {
  SemearAvisoDaCarla();
  SemearLote(7, 0, {3});
  auto& p = Iniciar({{kParamFuncContr, "1"}});
  TnFrmWizard& w = *p.Wizard();
  const TnEdicaoGradeWizard novo = w.VistaAtual().edicaoGrade;
  EXPECT_TRUE(novo.inserir && novo.alterar && novo.excluir);
  EXPECT_EQ(Erro([&] { w.InserirLinhaGrade({{"CodigoFuncContr", "3"}}); }),
            "CodigoFuncContr: Funcionário possui Aviso Prévio Cadastrado");
  EXPECT_TRUE(w.InserirLinhaGrade({{"CodigoFuncContr", "2"}}));
  EXPECT_FALSE(w.InserirLinhaGrade({{"CodigoFuncContr", "1"}}));
  EXPECT_THROW(w.InserirLinhaGrade({{"Situacao", "Normal"}}), std::logic_error);
  EXPECT_EQ(Contratos(p), (std::vector<int>{1, 2}));
  auto& roteiro = Responder({"Não", "Sim"});
  EXPECT_FALSE(w.ExcluirLinhaGrade(1));
  EXPECT_TRUE(w.ExcluirLinhaGrade(1));
  EXPECT_EQ(roteiro.Perguntas().at(0).texto, kPerguntaExcluirFuncionario);
  EXPECT_EQ(Contratos(p), (std::vector<int>{1}));
  ASSERT_TRUE(w.Pressionar(B::Next));
  EXPECT_THROW(w.InserirLinhaGrade({{"CodigoFuncContr", "2"}}), EWizard);  // the data page has no grid

  auto& editado = Iniciar({{kParamLote, "7"}});
  EXPECT_FALSE(editado.Wizard()->VistaAtual().edicaoGrade.Alguma());
  EXPECT_THROW(editado.Wizard()->InserirLinhaGrade({{"CodigoFuncContr", "2"}}), EWizard);
  EXPECT_THROW(editado.Wizard()->ExcluirLinhaGrade(0), EWizard);
}

// Editing a batch: the first worker's notice fills the template, and every
// worker's notice takes its values but keeps his own days, balance and
// final salary; the summary says "Atualizado" and no batch is added.
TEST_P(AvisoPrevioColetivoTeste, EditarLoteMantemOsDiasDeCadaUm) {
  const char* kProprios = "SELECT CODIGOFUNCCONTR, DIASAVISOTRAB, DIASAVINDEN, DIASAVREAV, SALDOFGTS, SALFINAL FROM "
                          "FUNCAVISOPREVIO WHERE CODIGOFUNCCONTR = 2";
  {
    auto& novo = Iniciar({{kParamFuncContr, "1;2"}});
    ASSERT_EQ(Textos(AteGravacao(novo, AvisoTrabalhado())).back(), "Gerando Lote Aviso Prévio...");
    ASSERT_TRUE(novo.Wizard()->Pressionar(B::Finish));
  }
  const std::string doBruno = Linhas(kProprios);
  // Ana's notice, the template's source, has a balance and salary of her own.
  ExecutarSQLDireto("UPDATE FUNCAVISOPREVIO SET SALDOFGTS = 999.99, SALFINAL = 1234.56 WHERE CODIGOFUNCCONTR = 1");
  auto& p = Iniciar({{kParamLote, "1"}});
  EXPECT_EQ(Contratos(p), (std::vector<int>{1, 2}));
  TnFrmWizard& w = *p.Wizard();
  ASSERT_TRUE(w.Pressionar(B::Next));
  const TnClientDataSet& tpl = p.Template()->nClientDataSet();
  EXPECT_EQ(tpl.FieldByName("CODIGOFUNCCONTR").ComoInteger(), 1);
  EXPECT_EQ(tpl.FieldByName("DATAAVPREVIO").ComoData(), Data("01/12/2026"));
  EXPECT_EQ(tpl.FieldByName("SALFINAL").ComoDecimal(), *TnDecimal::Ler("1234.56"));
  p.Template()->nClientDataSet().Edit();
  DigitarCampo(*p.Template(), "OBSERVACAO", "Coletivo");
  ASSERT_TRUE(w.Pressionar(B::Next));
  ASSERT_TRUE(w.Pressionar(B::Next));
  const auto resumo = Textos(w.VistaAtual().resumo);
  EXPECT_EQ(resumo, (std::vector<std::string>{"Gerando Aviso Prévio para...", " - Ana Souza", " - Bruno Lima",
                                              "Aviso Prévio Atualizado com sucesso"}));
  EXPECT_EQ(Linhas(kProprios), doBruno);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, OBSERVACAO FROM FUNCAVISOPREVIO ORDER BY 1"), "1,Coletivo;2,Coletivo;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AVISOPREVRESCCOLET"), "1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AVISOPREVRESCCOLETFUNC"), "2;");
}

// Back from the summary and forward again after a new batch: the same
// batch's notices are updated, no second batch is made.
TEST_P(AvisoPrevioColetivoTeste, VoltarEAvancarAtualizaOMesmoLote) {
  auto& p = Iniciar({{kParamFuncContr, "1;2"}});
  const auto primeiro = AteGravacao(p, AvisoTrabalhado());
  ASSERT_EQ(Textos(primeiro).back(), "Gerando Lote Aviso Prévio...");
  TnFrmWizard& w = *p.Wizard();
  ASSERT_TRUE(w.Pressionar(B::Back));
  ASSERT_TRUE(w.Pressionar(B::Next));
  const auto segundo = w.VistaAtual().resumo;
  EXPECT_EQ(Textos(segundo),
            (std::vector<std::string>{"Gerando Aviso Prévio para...", " - Ana Souza", " - Bruno Lima",
                                      "Aviso Prévio Atualizado com sucesso"}));
  EXPECT_EQ(Linhas("SELECT LOTEAVPREVRESCCOLET FROM AVISOPREVRESCCOLET"), "1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCAVISOPREVIO"), "2;");
}

// The notification page: without notifications its two buttons are hidden
// and the text says so; the letters follow on the report page by the
// cause's SEFIP code.
TEST_P(AvisoPrevioColetivoTeste, NotificacoesECartas) {
  ExecutarSQLDireto("DELETE FROM RUVNOTIFICACAO");
  auto& p = Iniciar({{kParamFuncContr, "1;2"}, {kParamOpcaoFinalizar, "0;1"}});
  const auto resumo = AteGravacao(p, AvisoTrabalhado());
  ASSERT_EQ(Textos(resumo).back(), "Gerando Lote Aviso Prévio...");
  EXPECT_FALSE(p.Finalizou());
  TnFrmWizard& w = *p.Wizard();
  ASSERT_TRUE(w.Pressionar(B::Next));
  TnVistaPaginaWizard vista = w.VistaAtual();
  EXPECT_EQ(vista.caption, "Notificações");
  EXPECT_EQ(vista.texto.texto, "Nenhuma notificação encontrada.");
  EXPECT_EQ(vista.texto.tamanho, 20);
  EXPECT_FALSE(vista.botoes[static_cast<int>(B::Start)].visivel);
  EXPECT_FALSE(vista.botoes[static_cast<int>(B::Last)].visivel);
  EXPECT_FALSE(p.Finalizou());
  ASSERT_TRUE(w.Pressionar(B::Next));
  EXPECT_EQ(w.VistaAtual().relatorio, p.RelatorioAberto());
  ASSERT_NE(p.ParametrosRelatorio().Procurar("pLote"), nullptr);
  EXPECT_EQ(p.ParametrosRelatorio().Procurar("pLote")->valor.ComoInteger(), 1);
  EXPECT_TRUE(p.Finalizou());
}

// With notifications (the notices just written, in force in December) the
// page shows their grids, "Salvar XML" and "Relatório"; "Relatório" opens the
// notifications' report, which finds the manager by its key, and turns into
// "Tabelas", which brings the grids back.
TEST_P(AvisoPrevioColetivoTeste, NotificacoesERelatorioAlternado) {
  payroll::TnRuvGerenteNotificacao* recebido = nullptr;
  std::string chave;
  RegistrarRelatorio(kRelatorioNotificacao, [&](TnDM& modulo) {
    auto& p = dynamic_cast<TnRuvDPAvisoPrevioColetivo&>(modulo);
    chave = p.ParametrosRelatorio().Procurar("pGerente")->valor.ComoString();
    recebido = &payroll::GerenteNotificacaoDaChave(modulo.Contexto(), chave);
  });
  auto& p = Iniciar({{kParamFuncContr, "1;2"}, {kParamOpcaoFinalizar, "0"}});
  AteGravacao(p, AvisoTrabalhado());
  TnFrmWizard& w = *p.Wizard();
  ASSERT_TRUE(w.Pressionar(B::Next));
  TnVistaPaginaWizard vista = w.VistaAtual();
  ASSERT_EQ(vista.conteudo, TnConteudoPagina::Formulario) << vista.texto.texto;
  EXPECT_FALSE(p.ScrollBoxNotif()->Grades().empty());
  EXPECT_EQ(vista.botoes[static_cast<int>(B::Start)].caption, "Salvar XML");
  EXPECT_EQ(vista.botoes[static_cast<int>(B::Last)].caption, "Relatório");
  EXPECT_TRUE(vista.botoes[static_cast<int>(B::Finish)].visivel);
  EXPECT_TRUE(p.Finalizou());
  EXPECT_FALSE(w.Pressionar(B::Last));  // the page stays
  EXPECT_EQ(recebido, &p.ScrollBoxNotif()->GerenteNotificacao());
  EXPECT_EQ(w.VistaAtual().relatorio, kRelatorioNotificacao);
  EXPECT_EQ(w.VistaAtual().botoes[static_cast<int>(B::Last)].caption, "Tabelas");
  EXPECT_EQ(p.ParametrosRelatorio().Procurar("pCompet")->valor.ComoString(), "31/12/2026");
  EXPECT_FALSE(w.Pressionar(B::Last));
  EXPECT_EQ(w.VistaAtual().conteudo, TnConteudoPagina::Formulario);
  EXPECT_EQ(w.VistaAtual().botoes[static_cast<int>(B::Last)].caption, "Relatório");
  RemoverRelatorio(kRelatorioNotificacao);
  // The key dies with the wizard.
  ASSERT_TRUE(w.Pressionar(B::Finish));
  EXPECT_EQ(Erro([&] { payroll::GerenteNotificacaoDaChave(Contexto(), chave); }),
            "Gerente de notificações não encontrado.");
}

// The letters by the SEFIP code of the template's cause.
TEST_P(AvisoPrevioColetivoTeste, CartasPeloCodigoSefip) {
  struct Caso {
    const char* sefip;
    const char* relatorio;
  };
  for (const Caso& c : {Caso{"H", "nruvRRAvisoPrevioCAviPrevGraf"}, Caso{"I1", "nruvRRAvisoPrevioCAviPrevGraf"},
                        Caso{"J", "nruvRRPedidoDemCAviPrevGraf"}}) {
    SCOPED_TRACE(c.sefip);
    Esvaziar({"FUNCAVISOPREVIO", "AVISOPREVRESCCOLETFUNC", "AVISOPREVRESCCOLET"});
    ExecutarSQLDireto("UPDATE CAUSADEMISSAO SET TIPOAFASTSEFIP = :S WHERE CODIGOCAUSA = 2", {{"S", c.sefip}});
    std::string aberto;
    RegistrarRelatorio(c.relatorio, [&aberto, &c](TnDM&) { aberto = c.relatorio; });
    auto& p = Iniciar({{kParamFuncContr, "1"}, {kParamOpcaoFinalizar, "1"}});
    AteGravacao(p, AvisoTrabalhado());
    ASSERT_TRUE(p.Wizard()->Pressionar(B::Next));
    EXPECT_EQ(aberto, c.relatorio);
    EXPECT_EQ(p.RelatorioAberto(), c.relatorio);
    RemoverRelatorio(c.relatorio);
    ASSERT_TRUE(p.Wizard()->Pressionar(B::Finish));
    EXPECT_EQ(p.Wizard(), nullptr);
    EXPECT_EQ(p.TabAtiva(), kTabParametros);
  }
}

// The notification manager reaches the report by a key of the user's
// context, which the report checks; a key not registered finds nothing.
TEST_P(AvisoPrevioColetivoTeste, GerenteDoRelatorioPorChave) {
  payroll::TnRuvGerenteNotificacao gerente;
  const std::string chave = payroll::RegistrarGerenteNotificacao(Contexto(), gerente);
  EXPECT_EQ(&payroll::GerenteNotificacaoDaChave(Contexto(), chave), &gerente);
  EXPECT_EQ(Erro([&] { payroll::GerenteNotificacaoDaChave(Contexto(), "140737488355328"); }),
            "Gerente de notificações não encontrado.");
  payroll::RemoverGerenteNotificacao(Contexto(), chave);
  EXPECT_EQ(Erro([&] { payroll::GerenteNotificacaoDaChave(Contexto(), chave); }),
            "Gerente de notificações não encontrado.");
}

TAVIREL_NOS_DOIS_MOTORES(AvisoPrevioColetivoTeste);

}  // namespace
}  // namespace nRuvDPAvisoPrevioColetivo_U_test
}  // namespace corvane
