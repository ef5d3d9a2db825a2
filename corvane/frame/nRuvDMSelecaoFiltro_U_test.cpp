#include "nRuvDMSelecaoFiltro_U.h"

#include <gtest/gtest.h>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "nRuvDireitos_U.h"

namespace corvane {
namespace nRuvDMSelecaoFiltro_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

TnData D(int a, int m, int d) { return TnData::DeAnoMesDia(a, m, d); }

TEST(SelecaoFiltroParametros, OrdemFixaEDerivacao) {
  TnRuvDMSelecaoFiltro s;
  s.DataModuleCreate();
  TnParamsSelecao& p = s.Params();
  ASSERT_EQ(p.Count(), 36);
  EXPECT_EQ(p[0].nome, "CodigoEmpresa");
  EXPECT_EQ(p[3].nome, "Compet_MENORIGUAL");
  EXPECT_EQ(p[15].nome, "DataAfast_MAIORIGUAL");
  EXPECT_EQ(p[28].nome, "CompetFinal_MAIORIGUAL");  // listed twice
  EXPECT_EQ(p[33].nome, "DataInicial_MAIORIGUAL");
  EXPECT_EQ(p[34].nome, "CODIGOFUNCCONTR");
  EXPECT_EQ(p[35].nome, "COMPLEMENTAR");

  p.DefinirValor(p[2], "15/03/2025");
  p.DefinirValor(p[3], "31/03/2025");
  TnRuvDMSelecaoFiltro::AplicarDerivacao(p);
  for (int i : {4, 6, 8}) EXPECT_EQ(p[i].valor, TnValor(D(2025, 3, 15))) << p[i].nome;
  for (int i : {5, 7, 9}) EXPECT_EQ(p[i].valor, TnValor(D(2025, 3, 31))) << p[i].nome;
  for (int i = 10; i < 34; ++i) EXPECT_EQ(p[i].valor, TnValor(D(2025, 1, 1))) << p[i].nome;
  EXPECT_TRUE(p[34].Vazio());
  EXPECT_TRUE(p[35].Vazio());

  p.DefinirValor(p[2], TnValor());  // the zero date's year
  TnRuvDMSelecaoFiltro::AplicarDerivacao(p);
  EXPECT_TRUE(p[4].Vazio());
  EXPECT_EQ(p[10].valor, TnValor(D(1899, 1, 1)));
  EXPECT_EQ(p[33].valor, TnValor(D(1899, 1, 1)));
}

TEST(SelecaoFiltroParametros, SeteNomesPublicadosEOsDaEmpresa) {
  EXPECT_EQ(NomesPublicados("CodigoEmpresa"),
            (std::vector<std::string>{"gCodigoEmpresa", "pCodigoEmpresa", "pCodigoEmpresa_Pad", "gCodigoEmpresaAtiva",
                                      "CodigoEmpresa_Pad", "CodigoEmpresaAtiva", "CodigoEmpresa"}));
  EXPECT_EQ(NomesEmpresaPublicados(),
            (std::vector<std::string>{"Empresas_Pad", "Empresas", "pEmpresaAtiva", "pEmpresaAtiva_Pad"}));
}

// The main window of a desktop host: counts the menu refreshes asked for.
class TstJanela : public ITnJanelaPrincipal {
 public:
  void AtualizarMenus() override { ++atualizacoes; }
  TnActionList& Actions() override { return actions; }
  int atualizacoes = 0;
  TnActionList actions;
};

// Company 1 is configured for payroll with periods 0, 1 and 2; company 2
// only in the company manager; company 3 has no head office.
class SelecaoFiltroTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    auto dic = TnDicionario::Instancia();
    for (const char* t :
         {"EMPRESA", "ESTAB", "CFGEMPRESARUV", "CFGESTABRUV", "PERIODOCALCULO", "ESOCIALCFG", "CFGPREVPRIVADA"})
      ExecutarSQLDireto(SQLCriarTabela(dic->PegarTabela(t), GetParam()));
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Empresa Dois')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (3, 'Empresa Tres')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz Um')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (2, 1, 'Matriz Dois')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (3, 2, 'Filial Tres')",
             "INSERT INTO CFGEMPRESARUV (CODIGOEMPRESA, CODIGOPERCALCULO, CONTABILIZA, UTILCALCPROF) VALUES (1, 1, '1', '1')",
         })
      ExecutarSQLDireto(sql);
    Periodo(0, 2, "2025-02-01", "2025-02-28");
    Periodo(1, 1, "2025-03-01", "2025-03-31");
    Periodo(2, 1, "2025-04-01", "2025-04-30");
    nRuvDMSelecaoFiltro_U::Inicializar();
    DefinirJanelaPrincipal(Contexto(), &janela);
  }
  void TearDown() override {
    if (!IsSkipped()) nRuvDMSelecaoFiltro_U::Finalizar();
    TnTesteBanco::TearDown();
  }
  void Periodo(int codigo, int tipo, const char* inicio, const char* fim) {
    ExecutarSQLDireto(
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
        "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET) VALUES (1, :C, :T, :I, :I, :F, :F, :F)",
        {codigo, tipo, TnValor(*TnData::Ler(inicio)), TnValor(*TnData::Ler(fim))});
  }
  TnRuvDMSelecaoFiltro& Selecao() {
    auto* s = dynamic_cast<TnRuvDMSelecaoFiltro*>(SelecaoAtiva(Contexto()));
    if (!s) throw std::logic_error("a unidade não fez da seleção a do framework");
    return *s;
  }
  std::string G(const char* nome) { return Contexto().PegarValorExternalVar(nome); }
  TnObjetoParametros Web(TnValor empresa, TnValor periodo, TnValor de, TnValor ate) {
    return {{"CODIGOEMPRESA", empresa}, {"CODIGOPERCALCULO", periodo}, {"COMPET_MAIORIGUAL", de},
            {"COMPET_MENORIGUAL", ate}};
  }
  // The web path as the host runs it.
  std::string SelecionarWeb(TnObjetoParametros p) {
    std::string texto;
    Selecao().ValidarParametros(p, texto, &janela.actions);
    Selecao().SetarParametros(&p);
    return texto;
  }
  TstJanela janela;
};

TEST_P(SelecaoFiltroTeste, CaminhoWebPublicaEmpresaPeriodoECopiasDaCompetencia) {
  EXPECT_EQ(FnDMSelecaoClass()->Nome(), "TnRuvDMSelecaoFiltro");
  EXPECT_TRUE(ExisteSQLNomeado(kSQLPeriodoCalculo03));
  SelecionarWeb(Web("1", "2", "01/04/2025", "30/04/2025"));
  const std::pair<const char*, const char*> esperados[] = {
      {"gCodigoEmpresa", "1"},          {"gCodigoEmpresaAtiva", "1"},          {"pCodigoEmpresa_Pad", "1"},
      {"Empresas", "1"},                {"pEmpresaAtiva", "1"},                {"gCodigoPerCalculo", "2"},
      {"pCodigoPerCalculo", "2"},       {"CodigoPerCalculo", "2"},             {"gDataIniCalc", "01/04/2025"},
      {"gDataFinCalc", "30/04/2025"},   {"gCompetCalculo", "01/04/2025"},      {"gCompet_MAIORIGUAL", "01/04/2025"},
      {"gCompet_MENORIGUAL", "30/04/2025"}, {"pCompet_MENORIGUAL", "30/04/2025"},
      {"gDataPgto_MAIORIGUAL", "01/04/2025"}, {"DataLctoCtr_MENORIGUAL", "30/04/2025"},
      {"gDataAfast_MAIORIGUAL", "01/01/2025"}, {"gCODIGOFUNCCONTR", ""},       {"gCOMPLEMENTAR", ""},
      {"gContabiliza", "1"},
  };
  for (const auto& [nome, valor] : esperados) EXPECT_EQ(G(nome), valor) << nome;
  EXPECT_EQ(Selecao().SelecaoTextoExibir(), "0001 - Empresa Um<br>002 - 01 - 01/04/2025 - 30/04/2025");
  EXPECT_EQ(Selecao().DataPeriodoAtivo(), "01/04/2025");
  // Outside the HTTP modes the company's selected period is recorded.
  EXPECT_EQ(PegarValorCampo("CFGEMPRESARUV", "CODIGOPERCALCULO", "CODIGOEMPRESA = 1").ComoInteger(), 2);
  EXPECT_GT(janela.atualizacoes, 0);
}

TEST_P(SelecaoFiltroTeste, CaminhoWebRecusaNaOrdemSemPublicarNada) {
  struct Caso {
    TnObjetoParametros parametros;
    std::string erro;
    std::string campo = {};  // the field a field error names
  };
  Caso casos[] = {
      {Web({}, "1", "01/03/2025", "31/03/2025"), kMsgEmpresaObrigatoria, "CODIGOEMPRESA"},
      {Web({}, "9", {}, {}), kMsgEmpresaObrigatoria, "CODIGOEMPRESA"},
      {Web("1", "9", {}, {}), kMsgPeriodoInvalido, "CODIGOPERCALCULO"},
      // the period is another company's
      {Web("2", "1", "01/03/2025", "31/03/2025"), kMsgPeriodoInvalido, "CODIGOPERCALCULO"},
      {Web("1", "1", {}, "31/03/2025"), kMsgCompetInicialObrigatoria, "COMPET_MAIORIGUAL"},
      {Web("1", "1", "01/03/2025", {}), kMsgCompetFinalObrigatoria, "COMPET_MENORIGUAL"},
      {Web("7", {}, "01/03/2025", "31/03/2025"), "Empresa não encontrada!"},
      // As the dialog refuses it, on the initial competence.
      {Web("1", "1", "01/04/2025", "31/03/2025"), kNWendSPeriodoSelecaoInvalido, "COMPET_MAIORIGUAL"},
      {Web("1", "1", "04/2025", "03/2025"), kNWendSPeriodoSelecaoInvalido, "COMPET_MAIORIGUAL"},
  };
  for (auto& c : casos) {
    std::string texto;
    try {
      Selecao().ValidarParametros(c.parametros, texto, &janela.actions);
      ADD_FAILURE() << "aceitou; esperava " << c.erro;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), c.erro);
      const auto* campo = dynamic_cast<const EnField*>(&e);
      EXPECT_EQ(campo ? campo->NomeCampo() : std::string(), c.campo) << c.erro;
    }
    EXPECT_TRUE(Contexto().ParametrosGlobais().empty()) << c.erro;
  }
}

TEST_P(SelecaoFiltroTeste, CompetenciasDoLancamentoFiscalENaNuvemDispensadas) {
  TnObjetoParametros p = Web("1", {}, {}, {});
  p.Setar("DataLctoFis_MAIORIGUAL", "01/03/2025");
  p.Setar("DATALCTOFIS_MENORIGUAL", "31/03/2025");
  SelecionarWeb(p);
  EXPECT_EQ(G("gCompet_MAIORIGUAL"), "01/03/2025");
  EXPECT_EQ(G("gCompet_MENORIGUAL"), "31/03/2025");

  ModosHost(Contexto()).cloud = true;
  std::string texto;
  TnObjetoParametros semCompetencia = Web("1", "1", {}, {});
  EXPECT_NO_THROW(Selecao().ValidarParametros(semCompetencia, texto, nullptr));
}

TEST_P(SelecaoFiltroTeste, DefinirPeriodoComESemLinha) {
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  TnRuvDMSelecaoFiltro& s = Selecao();
  s.DefinirPeriodoCalculo(1);
  EXPECT_EQ(s.CodigoPerCalculo(), 1);
  EXPECT_EQ(s.TextoPeriodo(), "001 - 01 - 01/03/2025 - 31/03/2025");
  EXPECT_EQ(G("gDataIniCalc"), "01/03/2025");
  EXPECT_EQ(G("gCodigoPerCalculo"), "1");
  // Any "<name>Folha" column of the period answers for <name>.
  TnValor v;
  ASSERT_TRUE(s.PegarValor("DataFinal", v));
  EXPECT_EQ(v, TnValor(D(2025, 3, 31)));
  EXPECT_FALSE(s.PegarValor("Inexistente", v));

  s.DefinirPeriodoCalculo(9);  // no row: only the text and the code go
  EXPECT_EQ(s.CodigoPerCalculo(), 0);
  EXPECT_EQ(s.TextoPeriodo(), "");
  EXPECT_EQ(G("gDataIniCalc"), "01/03/2025");
  EXPECT_EQ(G("gCodigoPerCalculo"), "1");

  s.DefinirPeriodoCalculo(0);  // period 0 has a row: its names are removed
  EXPECT_EQ(s.TextoPeriodo(), "000 - 02 - 01/02/2025 - 28/02/2025");
  EXPECT_EQ(G("gDataIniCalc"), "01/02/2025");
  for (const char* nome : {"gCodigoPerCalculo", "pCodigoPerCalculo", "CodigoPerCalculo"})
    EXPECT_FALSE(Contexto().ParametrosGlobais().count(nome)) << nome;
}

// The web client's lists: every company by code, and a company's periods
// with their type and competence, the newest first.
TEST_P(SelecaoFiltroTeste, ListasDeEmpresasEPeriodosParaEscolher) {
  ExecutarSQLDireto(SQLCriarTabela(TnDicionario::Instancia()->PegarTabela("TIPOCALCULO"), GetParam()));
  ExecutarSQLDireto("INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (1, 'Folha Mensal')");
  std::vector<std::string> empresas;
  for (const TnOpcaoSelecao& o : Selecao().EmpresasParaEscolha())
    empresas.push_back(std::to_string(o.codigo) + " " + o.descricao);
  EXPECT_EQ(empresas, (std::vector<std::string>{"1 Empresa Um", "2 Empresa Dois", "3 Empresa Tres"}));
  std::vector<std::string> periodos;
  for (const TnOpcaoSelecao& o : Selecao().PeriodosParaEscolha(1))
    periodos.push_back(std::to_string(o.codigo) + " " + o.descricao + " " + o.competencia);
  // Type 2 has no row of its own: its code alone.
  EXPECT_EQ(periodos, (std::vector<std::string>{"2 01 - Folha Mensal 04/2025", "1 01 - Folha Mensal 03/2025",
                                                "0 02 02/2025"}));
  EXPECT_TRUE(Selecao().PeriodosParaEscolha(2).empty());
}

TEST_P(SelecaoFiltroTeste, LimparDeixaUmBrancoNosNomesPublicados) {
  SelecionarWeb(Web("1", "1", "01/03/2025", "31/03/2025"));
  Selecao().LimparSelecao();
  for (const char* nome : {"gCodigoEmpresa", "CodigoEmpresaAtiva", "pEmpresaAtiva", "Empresas_Pad",
                           "gCompet_MAIORIGUAL", "DataResc_MAIORIGUAL", "gCOMPLEMENTAR"})
    EXPECT_EQ(G(nome), " ") << nome;
  EXPECT_EQ(Selecao().SelecaoTextoExibir(), "Nenhuma empresa selecionada!");
}

TEST_P(SelecaoFiltroTeste, EmpresaSemConfiguracaoGeralLimpaERecusa) {
  TnObjetoParametros p = Web("3", {}, "01/03/2025", "31/03/2025");
  try {
    SelecionarWeb(p);
    FAIL() << "aceitou a empresa sem matriz";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), std::string(kMsgEmpresaNaoConfiguradaGerenciador));
  }
  EXPECT_EQ(G("gCodigoEmpresa"), " ");
}

TEST_P(SelecaoFiltroTeste, EmpresaSemFolhaNoDesktopPerguntaECancela) {
  auto roteiro = std::make_unique<TnInterlocutorRoteiro>(std::vector<std::string>{"Não, Cancelar."});
  TnInterlocutorRoteiro& r = *roteiro;
  TnEscopoInterlocutor escopo(Contexto(), std::move(roteiro));
  try {
    SelecionarWeb(Web("2", {}, "01/03/2025", "31/03/2025"));
    FAIL() << "aceitou a empresa sem configuração da folha";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), std::string(kNInvSCancelamentoSelecaoEmpresa));
  }
  ASSERT_EQ(r.Perguntas().size(), 1u);
  EXPECT_EQ(r.Perguntas()[0].texto, kMsgEmpresaNaoConfiguradaFolha);
  EXPECT_EQ(r.Perguntas()[0].legendas,
            (std::vector<std::string>{"Sim, Duplicar de Outra Empresa.", "Sim, Configurar Manual.", "Não, Cancelar."}));
  EXPECT_EQ(G("gCodigoEmpresaAtiva"), "");
  EXPECT_EQ(G("gCodigoEmpresa"), " ");
}

TEST_P(SelecaoFiltroTeste, EmpresaSemFolhaNaWebSegueSemPerguntar) {
  ModosHost(Contexto()).web = true;
  SelecionarWeb(Web("2", {}, "01/03/2025", "31/03/2025"));
  EXPECT_EQ(G("gCodigoEmpresaAtiva"), "2");
  EXPECT_EQ(G("gCodigoEmpresa"), "2");
}

TEST_P(SelecaoFiltroTeste, DialogoTrazOPeriodoDaEmpresaEConfirma) {
  std::vector<bool> obrigatorios;
  DefinirApresentadorSelecao(Contexto(), [&](TnDMSelecao& s, TnDialogoSelecao& d) {
    ASSERT_EQ(d.Count(), 4);
    for (int i = 0; i < d.Count(); ++i) obrigatorios.push_back(d.Controle(i).obrigatorio);
    s.AlterarControle(d, "CodigoEmpresa", "1");
    EXPECT_EQ(d.ControlePorNome("CodigoPerCalculo")->texto, "1");
    s.AlterarControle(d, "CodigoPerCalculo", "");
    s.AlterarControle(d, "CodigoEmpresa", "1");  // the same company again changes nothing
    EXPECT_EQ(d.ControlePorNome("CodigoPerCalculo")->texto, "");
    s.AlterarControle(d, "CodigoEmpresa", "2");  // no configuration: no current period
    s.AlterarControle(d, "CodigoEmpresa", "1");
    EXPECT_EQ(d.ControlePorNome("CodigoPerCalculo")->texto, "1");
    s.AlterarControle(d, "Compet_MAIORIGUAL", "01/03/2025");
    s.AlterarControle(d, "Compet_MENORIGUAL", "31/03/2025");
    EXPECT_TRUE(s.FecharDialogo(d, TnResultadoModal::Ok));
  });
  EXPECT_TRUE(Selecao().ShowSelecionar({"DataResc_MAIORIGUAL", "CODIGOFUNCCONTR"}));
  EXPECT_EQ(obrigatorios, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(G("gCodigoEmpresaAtiva"), "1");
  EXPECT_EQ(G("gCodigoPerCalculo"), "1");
  EXPECT_EQ(G("gDataPgto_MAIORIGUAL"), "01/03/2025");
  EXPECT_EQ(G("DataAfast_MAIORIGUAL"), "01/01/2025");
  EXPECT_EQ(Selecao().Params().Count(), 36);
  EXPECT_EQ(Selecao().Params()[35].nome, "COMPLEMENTAR");
}

TEST_P(SelecaoFiltroTeste, DialogoCanceladoOuComCompetenciasInvertidas) {
  SelecionarWeb(Web("1", "1", "01/03/2025", "31/03/2025"));
  const auto globaisAntes = Contexto().ParametrosGlobais();
  bool recusou = false;
  DefinirApresentadorSelecao(Contexto(), [&](TnDMSelecao& s, TnDialogoSelecao& d) {
    s.AlterarControle(d, "Compet_MAIORIGUAL", "01/05/2025");
    try {
      s.FecharDialogo(d, TnResultadoModal::Ok);
    } catch (const std::runtime_error& e) {
      recusou = e.what() == std::string(kNWendSPeriodoSelecaoInvalido);
      EXPECT_TRUE(d.Aberto);
      EXPECT_TRUE(d.Controle(2).focado);
    }
    EXPECT_TRUE(s.FecharDialogo(d, TnResultadoModal::Cancel));
  });
  EXPECT_FALSE(Selecao().ShowSelecionar({}));
  EXPECT_TRUE(recusou);
  EXPECT_EQ(Contexto().ParametrosGlobais(), globaisAntes);
  EXPECT_EQ(Selecao().Params().Count(), 36);
  EXPECT_EQ(Selecao().Params()[2].valor, TnValor(D(2025, 3, 1)));
  EXPECT_EQ(Selecao().Params()[10].valor, TnValor(D(2025, 1, 1)));
}

// The period recorded as the company's is every user's: recorded only for a
// user with the right; the others' choice holds for their context.
TEST_P(SelecaoFiltroTeste, PeriodoGravadoParaTodosSoComODireito) {
  auto periodoGravado = [] {
    return PegarValorCampo("CFGEMPRESARUV", "CODIGOPERCALCULO", "CODIGOEMPRESA = 1").ComoInteger();
  };
  std::string direito;
  VerificadorDireitos(Contexto()).pegarDireito = [&](std::string_view nome) {
    return nome == kDireitoSelecaoPerCalc ? direito : std::string(kDireitoConcedido);
  };
  SelecionarWeb(Web("1", "2", "01/04/2025", "30/04/2025"));
  EXPECT_EQ(G("gCodigoPerCalculo"), "2");
  EXPECT_EQ(periodoGravado(), 1);

  direito = kDireitoConcedido;
  SelecionarWeb(Web("1", "2", "01/04/2025", "30/04/2025"));
  EXPECT_EQ(periodoGravado(), 2);
}

// The host's menu form: the switches' categories act on its tree.
class TstJanelaMenu : public TstJanela {
 public:
  bool EhFormMenu() const override { return true; }
  TnArvoreMenu* Menu() override { return menu.get(); }
  std::unique_ptr<TnArvoreMenu> menu;
};

TEST_P(SelecaoFiltroTeste, ChavesDeCategoriaNoMenuDoHost) {
  TstJanelaMenu form;
  form.actions.Adicionar("actTnRuvDMFuncAula").SetCategoria("02 Funcionários\\030 Professores").SetCaption("Aulas");
  form.menu = std::make_unique<TnArvoreMenu>(form.actions);
  form.menu->EdEnabledMenu("Professores", false, "Funcionários");
  DefinirJanelaPrincipal(Contexto(), &form);
  // Company 1 calculates teachers' pay: its category comes back on.
  std::string texto;
  TnObjetoParametros p = Web("1", "1", "01/03/2025", "31/03/2025");
  Selecao().ValidarParametros(p, texto, &form.actions);
  EXPECT_EQ(form.menu->Texto(), "Funcionários\n  Professores\n    Aulas [actTnRuvDMFuncAula]\n");
  EXPECT_TRUE(form.menu->ActionAlcancavel(*form.actions.FindAction("actTnRuvDMFuncAula")));
  DefinirJanelaPrincipal(Contexto(), &janela);
}

TAVIREL_NOS_DOIS_MOTORES(SelecaoFiltroTeste);

}  // namespace
}  // namespace nRuvDMSelecaoFiltro_U_test
}  // namespace corvane
