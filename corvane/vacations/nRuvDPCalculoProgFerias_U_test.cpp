#include "nRuvDPCalculoProgFerias_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "nRecibosFeriasTeste_U.h"
#include "nRuvDMReciboFerias_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"
#include "corvane/registries/histories/health/nPeriodoFechadoTeste_U.h"

namespace corvane {
namespace nRuvDPCalculoProgFerias_U_test {

using namespace fw;
using namespace fw::teste;
using namespace bookkeeping;
namespace {

TEST(CalculoProgFeriasMenu, AcaoComCategoriaLegendaOrdemEAreaDeTrabalho) {
  ConferirAcoes({{"TnRuvDPCalculoProgFerias", "02 Funcionários\\050 Férias", "Cálculo de Férias Programadas", 101,
                  true, ""}});
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  TnActionList lista;
  nFindClass(kClasseCalculoProgFerias)->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* a = lista.FindAction("actTnRuvDPCalculoProgFerias");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->ClassAreaTrabalho(), "TnRuvDPAreaTrabalhoFerias");
}

TEST(CalculoProgFeriasOpcao, ProcessarLidoComoNumeroDeUmAQuatro) {
  struct Caso {
    const char* texto;
    std::optional<TnOpcao> opcao;
  };
  const Caso casos[] = {{"", TnOpcao::opInc},          {"1", TnOpcao::opInc},  {"2", TnOpcao::opIncCalc},
                        {"3", TnOpcao::opIncCalcRecalc}, {" 4 ", TnOpcao::opExcl}, {"0", std::nullopt},
                        {"5", std::nullopt},             {"12", std::nullopt},   {"x", std::nullopt}};
  for (const Caso& c : casos) EXPECT_EQ(OpcaoDeProcessar(c.texto), c.opcao) << c.texto;
}

// Every value of an interval reaches the statement bound, never as text;
// what is not an interval of its kind is refused.
TEST(CalculoProgFeriasIntervalo, CondicoesComValoresLigados) {
  TnParametros p;
  EXPECT_EQ(CondicaoIntervalo("P.CODIGOEMPRESA", "1;3-5;7", kInclusaoInteiro, "pEmpresa", p),
            " AND (P.CODIGOEMPRESA IN (:pEmpresa1, :pEmpresa4) OR P.CODIGOEMPRESA BETWEEN :pEmpresa2 AND :pEmpresa3)");
  ASSERT_EQ(p.Quantidade(), 4u);
  EXPECT_EQ(p.Procurar("pEmpresa3")->valor.ComoInteger(), 5);
  TnParametros t;
  EXPECT_EQ(CondicaoIntervalo("FL.CLASSIFORGAN", "01.02;01.05..01.09", kInclusaoTexto, "pOrg", t),
            " AND (FL.CLASSIFORGAN IN (:pOrg1) OR FL.CLASSIFORGAN BETWEEN :pOrg2 AND :pOrg3)");
  EXPECT_EQ(t.Procurar("pOrg1")->valor.ComoString(), "01.02");
  TnParametros vazio;
  EXPECT_EQ(CondicaoIntervalo("P.CODIGOEMPRESA", "  ", kInclusaoInteiro, "pEmpresa", vazio), "");
  for (const char* ruim : {"1 OR 1=1", "1) OR (1=1", "5-3", "a"}) {
    TnParametros q;
    EXPECT_THROW(CondicaoIntervalo("P.CODIGOEMPRESA", ruim, kInclusaoInteiro, "pEmpresa", q), std::invalid_argument)
        << ruim;
  }
  TnParametros q;
  EXPECT_THROW(CondicaoIntervalo("P.X; DROP TABLE T", "1", kInclusaoInteiro, "p", q), std::invalid_argument);
}

// The demo company: Ana (contract 1) with her schedule row from 02/03/2026
// and Carla (3) from 06/04/2026, neither with a receipt yet.
class CalculoProgFeriasTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    // The demo gives Carla a notice for December 2026; these cases are about
    // her April schedule, not the question a notice raises.
    Conexao().Executar("DELETE FROM FUNCAVISOPREVIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3");
  }
  // The screen as the host opens it (no person: the automated run).
  TnRuvDPCalculoProgFerias& Tela() { return Abrir<TnRuvDPCalculoProgFerias>(kClasseCalculoProgFerias); }
  // The screen with a person at it: the load lists, the tools run.
  TnRuvDPCalculoProgFerias& TelaComPessoa() {
    TnRuvDPCalculoProgFerias& t = Tela();
    t.SetHeadless(false);
    return t;
  }
  static bool Carregar(TnRuvDPCalculoProgFerias& t, const char* processar, const char* de = "01/03/2026",
                       const char* ate = "30/04/2026", const TnParesCampo& outros = {}) {
    t.DefinirParametro(kParamProcessar, processar);
    t.DefinirParametro(kParamCompet, de);
    t.DefinirParametro(kParamCompetFinal, ate);
    for (const auto& [alias, valor] : outros) t.DefinirParametro(alias, valor);
    return t.Processar();
  }
  // The grid as "contract:state;", a heading row's contract 0.
  static std::string Estados(TnRuvDPCalculoProgFerias& t) {
    const TnClientDataSet& g = t.Grade();
    std::string s;
    for (int i = 0; i < g.RecordCount(); ++i)
      s += g.Valor(i, g.FieldByName("CodigoFuncContr").Indice()).ComoString() + ":" +
           g.Valor(i, g.FieldByName("Calcular").Indice()).ComoString() + ";";
    return s;
  }
  // The message tree, one line per node, "[kind] text" indented.
  static std::string Arvore(TnRuvDPCalculoProgFerias& t) { return teste::ArvoreMensagens(t.Mensagens()); }
  // A receipt already there for Ana's schedule row.
  void SemearReciboAna() {
    Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/02/2025")},
                            {"DATAINICIALFERIAS", Data("02/03/2026")}, {"SEQRECIBOFERIAS", 1},
                            {"DATAFINALFERIAS", Data("31/03/2026")}, {"DIASFERIAS", Dec("20.00")},
                            {"DIASABONO", Dec("10.00")}, {"PAGAUMTERCO", "1"}, {"PAGAADTO13", "0"},
                            {"DATAPGTO", Data("27/02/2026")}, {"DESCADTO", "0"}, {"DESCONTPARCELA", "0"},
                            {"NUMEROPARCELA", 0}, {"FORMAGERACAO", 0}, {"DIASREMUN", Dec("0.00")},
                            {"TIPORECIBO", 1}, {"DIASDOBROFERIAS", Dec("0.00")}, {"DIASDOBROABONO", Dec("0.00")},
                            {"DIASPREMIO", 0}, {"CODIGOUSUARIO", 0}, {"DATAHORALCTO", TnDataHora::Agora()},
                            {"ORIGEMDADO", 1}});
  }
  // Bruno's schedule row: 30 days from Tuesday 08/07/2025 of his period
  // from 03/06/2024, one date disregarded (15/07), so the end is 07/08.
  void SemearProgramacaoBruno() {
    Semear("PROGFERIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", Data("03/06/2024")},
                          {"INICPROGFERIAS", Data("08/07/2025")}, {"SEQRECIBOFERIAS", 1},
                          {"DATAPGTO", Data("04/07/2025")}, {"DIASFERIAS", 30}, {"DIASABONO", 0},
                          {"CONCESSAOABONO", 2}, {"FIMPROGFERIAS", Data("07/08/2025")},
                          {"DATARETORNOFERIAS", Data("08/08/2025")}, {"PAGAUMTERCO", "1"}, {"PAGAADTO13", "0"},
                          {"DESCTAXASIND", "0"}, {"DESCPARVALE", "0"}, {"DESCADTO", "0"}, {"DESCONTPARCELA", "0"},
                          {"NUMEROPARCELA", 0}, {"DIASDOBROFERIAS", Dec("0.00")}, {"DIASDOBROABONO", Dec("0.00")}});
    Semear("PROGFERIASDIASDESCON", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", Data("03/06/2024")},
                                    {"INICPROGFERIAS", Data("08/07/2025")}, {"SEQRECIBOFERIAS", 1},
                                    {"DATA", Data("15/07/2025")}});
  }
  std::string ReciboDe(int contrato) {
    return Linhas("SELECT DATAINICIALFERIAS, DATAFINALFERIAS, ORIGEMDADO FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 "
                  "AND CODIGOFUNCCONTR = " +
                  std::to_string(contrato) + " AND DATAINICIALFERIAS >= '2025-07-02'");
  }
  std::string SalarioFeriasDe(int contrato) {
    return Linhas("SELECT CODIGOEVENTO FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                  std::to_string(contrato) + " AND DATAINICIALFERIAS >= '2025-07-02' AND CODIGOEVENTO = 150");
  }
};

// What each option lists, and in which state: a row with a receipt is "2"
// (blue), a heading row leads the company; the panel takes no other value
// than the four.
TEST_P(CalculoProgFeriasTeste, LinhasEEstadosPorOpcao) {
  SemearReciboAna();
  struct Caso {
    const char* processar;
    const char* estados;
  };
  const Caso casos[] = {{"1", "0:0;3:0;"}, {"2", "0:0;3:0;"}, {"3", "0:0;1:2;3:0;"}, {"4", "0:0;1:2;"}};
  for (const Caso& c : casos) {
    TnRuvDPCalculoProgFerias& t = TelaComPessoa();
    ASSERT_TRUE(Carregar(t, c.processar)) << c.processar;
    EXPECT_EQ(Estados(t), c.estados) << c.processar;
  }
  TnRuvDPCalculoProgFerias& t = TelaComPessoa();
  EXPECT_EQ(Erro([&] { Carregar(t, "7"); }), "O valor 7 não é válido para o campo Processar");
  ASSERT_TRUE(Carregar(t, "3"));
  EXPECT_EQ(t.CorCelula(kGradeSelecao, 1, "NOMEFUNC"), "blue");
  EXPECT_EQ(t.CorCelula(kGradeSelecao, 2, "NOMEFUNC"), "");
  EXPECT_EQ(t.Grade().Valor(0, t.Grade().FieldByName("NOMEFUNC").Indice()).ComoString(),
            "    0001 - Empresa Demonstração");
  EXPECT_EQ(t.Filtro(), "");
  // A company list is bound into the selection; a range that reaches none lists nothing.
  ASSERT_TRUE(Carregar(t, "3", "01/03/2026", "30/04/2026", {{kParamEmpresas, "2-9"}}));
  EXPECT_EQ(Estados(t), "");
}

// The selection's filters, every value bound, on both engines: Carla moved
// to union 2 and to organisation unit "2" in 01/2026 and has contract type
// 2. A union or unit filter takes each contract's latest row within the
// filter, so Carla's earlier union 1 still lists her under it.
TEST_P(CalculoProgFeriasTeste, FiltrosDaSelecao) {
  Semear("FUNCSINDICATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"DATAINICIAL", Data("01/01/2026")},
                           {"CODIGOSIND", 2}});
  Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"DATATRANSF", Data("01/01/2026")},
                       {"CODIGOESTAB", 1}, {"CLASSIFORGAN", "2"}});
  Conexao().Executar("UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3");
  struct Caso {
    const char* nome;
    void (*preencher)(TParametroExecucao&);
    const char* esperado;
  };
  const Caso casos[] = {
      {"all", [](TParametroExecucao&) {}, "1;3;"},
      {"companies", [](TParametroExecucao& p) { p.Empresas = "1;4-6"; }, "1;3;"},
      {"another company", [](TParametroExecucao& p) { p.Empresas = "2"; }, ""},
      {"contracts", [](TParametroExecucao& p) { p.CodigoFuncContr = "2-3"; }, "3;"},
      {"contract type", [](TParametroExecucao& p) { p.CodigoTipoContr = "2"; }, "3;"},
      {"union now", [](TParametroExecucao& p) { p.CodigoSind = "2"; }, "3;"},
      {"union before", [](TParametroExecucao& p) { p.CodigoSind = "1"; }, "1;3;"},
      {"unit", [](TParametroExecucao& p) { p.ClassifOrgan = "2"; }, "3;"},
      {"establishment and unit range", [](TParametroExecucao& p) {
         p.CodigoEstab = "1";
         p.ClassifOrgan = "1..1";
       },
       "1;3;"},
      {"vacation starts", [](TParametroExecucao& p) { p.CompetFinal = Data("31/03/2026"); }, "1;"},
  };
  for (const Caso& c : casos) {
    TParametroExecucao par{.Compet = Data("01/03/2026"), .CompetFinal = Data("30/04/2026")};
    c.preencher(par);
    TnComandoSQL s = MontarSelecaoProgFerias(par, TnOpcao::opIncCalc);
    auto ds = Conexao().Abrir(s.sql, s.parametros);
    std::string contratos;
    for (ds->First(); !ds->Eof(); ds->Next()) contratos += ds->FieldByName("CODIGOFUNCCONTR").ComoString() + ";";
    EXPECT_EQ(contratos, c.esperado) << c.nome;
    EXPECT_EQ(s.sql.find('\''), std::string::npos) << c.nome;  // no literal in the text
  }
}

// Marking follows the option: a heading row takes its company's rows, one
// data row unmarked unmarks the heading; "Limpar" goes back to the rows'
// own states; after "Somente Incluir" the rows with a receipt stay "2".
TEST_P(CalculoProgFeriasTeste, MarcacaoPelasRegrasDaOpcao) {
  TnRuvDPCalculoProgFerias& t = TelaComPessoa();
  ASSERT_TRUE(Carregar(t, "1"));
  t.AlternarLinha(0);
  EXPECT_EQ(Estados(t), "0:1;1:1;3:1;");
  t.AlternarLinha(2);
  EXPECT_EQ(Estados(t), "0:0;1:1;3:0;");
  t.InverterSeleo1Click();
  EXPECT_EQ(Estados(t), "0:1;1:0;3:1;");
  t.miLimparSelecaoClick();
  EXPECT_EQ(Estados(t), "0:0;1:0;3:0;");
  // The faces' ticks: a row, then every row.
  t.MarcarLinhas(kGradeSelecao, {1}, true);
  EXPECT_EQ(Estados(t), "0:0;1:1;3:0;");
  EXPECT_EQ(t.CorCelula(kGradeSelecao, 1, "NOMEFUNC"), "green");
  EXPECT_THROW(t.MarcarLinhas(kGradeSelecao, {9}, true), std::out_of_range);
  // Ana's receipt created alone (no calculation, no print offered).
  t.ExecutarFerramenta(kFerramentaCalcular);
  EXPECT_EQ(Estados(t), "0:0;1:2;3:0;");
  t.ExecutarFerramenta(kFerramentaMarcarTodos);
  EXPECT_EQ(Estados(t), "0:1;1:2;3:1;");
  t.ExecutarFerramenta(kFerramentaLimparSelecao);
  EXPECT_EQ(Estados(t), "0:0;1:2;3:0;");
  // "Recalcular Existentes" lets every row change.
  ASSERT_TRUE(Carregar(t, "3"));
  EXPECT_EQ(Estados(t), "0:0;1:2;3:0;");
  t.miMarcarTodosClick();
  EXPECT_EQ(Estados(t), "0:1;1:1;3:1;");
  t.AlternarLinha(1);
  EXPECT_EQ(Estados(t), "0:0;1:2;3:1;");
}

// "Somente Incluir": the receipts are created from the schedule without
// being calculated and no print is offered; "Incluir, Calcular e
// Recalcular" then calculates the existing receipt as it stands, the
// schedule not taken again.
TEST_P(CalculoProgFeriasTeste, IncluirSemCalcularERecalcularExistente) {
  TnRuvDPCalculoProgFerias& t = TelaComPessoa();
  ASSERT_TRUE(Carregar(t, "1", "01/04/2026", "30/04/2026"));
  t.miMarcarTodosClick();
  t.ExecutarFerramenta(kFerramentaCalcular);
  EXPECT_EQ(ReciboDe(3), "06/04/2026,05/05/2026,1;");
  EXPECT_EQ(SalarioFeriasDe(3), "");
  EXPECT_EQ(Arvore(t), "[3] Empresa: 1 - Empresa Demonstração\n  [5] Funcionário: 3 - Carla Ferreira\n");

  Conexao().Executar("UPDATE PROGFERIAS SET DATAPGTO = '2026-04-02' WHERE CODIGOFUNCCONTR = 3");
  TnRuvDPCalculoProgFerias& r = TelaComPessoa();
  ASSERT_TRUE(Carregar(r, "3", "01/04/2026", "30/04/2026"));
  EXPECT_EQ(Estados(r), "0:0;3:2;");
  r.miMarcarTodosClick();
  Responder({"Não"});  // "Deseja imprimir os Recibos de Férias?"
  r.ExecutarFerramenta(kFerramentaCalcular);
  EXPECT_EQ(SalarioFeriasDe(3), "150;");
  EXPECT_EQ(Linhas("SELECT DATAPGTO FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 3"), "03/04/2026;");
  EXPECT_EQ(Estados(r), "0:1;3:2;");
}

// Bruno's scheduled vacation through the command line's run (nothing is
// asked): a calculated receipt with its pay items and the scheduled date to
// disregard; "Excluir Recibos de Férias" removes it all.
TEST_P(CalculoProgFeriasTeste, ProgramacaoDoBrunoCalculadaEExcluida) {
  SemearProgramacaoBruno();
  TnRuvDPCalculoProgFerias& t = Tela();
  ASSERT_TRUE(Carregar(t, "2", "01/07/2025", "31/07/2025"));
  EXPECT_EQ(Arvore(t), "[3] Empresa: 1 - Empresa Demonstração\n  [5] Funcionário: 2 - Bruno Lima\n");
  EXPECT_EQ(Estados(t), "0:1;2:2;");
  EXPECT_EQ(ReciboDe(2), "08/07/2025,07/08/2025,1;");
  EXPECT_EQ(SalarioFeriasDe(2), "150;");
  EXPECT_EQ(Linhas("SELECT DATA, SEQRECIBOFERIAS FROM RECIBOFERIASDIASDESCON WHERE CODIGOFUNCCONTR = 2"),
            "15/07/2025,1;");
  EXPECT_EQ(Linhas("SELECT ORIGEMCALCULO FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 2"), ";");

  TnRuvDPCalculoProgFerias& e = Tela();
  ASSERT_TRUE(Carregar(e, "4", "01/07/2025", "31/07/2025"));
  EXPECT_EQ(Arvore(e), "[3] Empresa: 1 - Empresa Demonstração\n  [6] Funcionário: 2 - Bruno Lima\n");
  EXPECT_EQ(Estados(e), "0:1;2:3;");
  EXPECT_EQ(ReciboDe(2), "");
  EXPECT_EQ(SalarioFeriasDe(2), "");
  EXPECT_EQ(Linhas("SELECT DATA FROM RECIBOFERIASDIASDESCON WHERE CODIGOFUNCCONTR = 2"), "");
  e.miMarcarTodosClick();
  EXPECT_EQ(Estados(e), "0:1;2:3;");  // a deleted receipt's row is never marked again
}

// The month's payroll the receipt falls in is calculated at the end with
// the collected contract; a company without the month's period is told and
// passed over.
TEST_P(CalculoProgFeriasTeste, CalculoMensalDepoisDosRecibos) {
  SemearProgramacaoBruno();
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 40}, {"CODIGOTIPOCALC", 1},
                            {"COMPET", Data("01/07/2025")}, {"DATAINICIALFOLHA", Data("01/07/2025")},
                            {"DATAFINALFOLHA", Data("31/07/2025")}, {"DATAPGTO", Data("05/08/2025")},
                            {"DATAPGTODIRET", Data("05/08/2025")}, {"FECHADO", "0"}});
  Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 40}, {"CODIGOFUNCCONTR", 2}});
  TnRuvDPCalculoProgFerias& t = Tela();
  ASSERT_TRUE(Carregar(t, "2", "01/07/2025", "31/07/2025"));
  EXPECT_EQ(SalarioFeriasDe(2), "150;");
  EXPECT_NE(Linhas("SELECT CODIGOEVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 40 AND "
                   "CODIGOFUNCCONTR = 2 AND CODIGOEVENTO = 5020"),
            "");

  t.LimparMsgTreeLista();
  t.CalcularNormal(1, "2;", Data("01/05/2026"));
  EXPECT_EQ(Arvore(t), "[0] " + MensagemSemPeriodoMensal(1, "Empresa Demonstração", Data("01/05/2026")) + "\n");
}

// A row is processed only with its schedule row still there: one deleted
// after the load is passed over without a word; missing data refuse a row.
TEST_P(CalculoProgFeriasTeste, LinhaExcluidaEDadosObrigatorios) {
  TnRuvDPCalculoProgFerias& t = TelaComPessoa();
  ASSERT_TRUE(Carregar(t, "1"));
  t.miMarcarTodosClick();
  Conexao().Executar("DELETE FROM PROGFERIAS WHERE CODIGOFUNCCONTR = 1");
  // Carla's row lost its payment date and advance switch in the grid.
  TnClientDataSet& g = t.Grade();
  g.SetRecNo(3);
  g.Edit();
  g.FieldByName("DataPgto").Clear();
  g.FieldByName("DescAdto").Clear();
  g.Post();
  t.ExecutarFerramenta(kFerramentaCalcular);
  EXPECT_EQ(Arvore(t), std::string("[3] Empresa: 1 - Empresa Demonstração\n  [2] Func: 3 - Carla Ferreira") +
                           kMsgVerifiqueDadosObrigatorios + " Data Pgto, Desc Adto\n");
  EXPECT_EQ(t.Mensagens().Raiz(0).Icone(), TnTipoMensagem::Erro);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR FROM RECIBOFERIAS WHERE DATAINICIALFERIAS > '2026-01-01'"), "");
  EXPECT_EQ(Estados(t), "0:1;1:1;3:1;");
  // The check at the load names the company, there being no company node yet.
  t.LimparMsgTreeLista();
  t.Grade().SetRecNo(3);
  EXPECT_FALSE(t.ValidarProgFerias());
  EXPECT_EQ(Arvore(t), std::string("[2] Emp: 1 - Empresa Demonstração  Func: 3 - Carla Ferreira") +
                           kMsgVerifiqueDadosObrigatorios + " Data Pgto, Desc Adto\n");
}

// The row opens its schedule row; a heading row opens nothing; a row whose
// schedule row is gone is told so.
TEST_P(CalculoProgFeriasTeste, AbrirLinhaNoCadastroDeProgramacao) {
  TnRuvDPCalculoProgFerias& t = TelaComPessoa();
  ASSERT_TRUE(Carregar(t, "1"));
  EXPECT_FALSE(t.RegistroDaLinha(kGradeSelecao, 0).has_value());
  const auto registro = t.RegistroDaLinha(kGradeSelecao, 2);
  ASSERT_TRUE(registro.has_value());
  EXPECT_EQ(registro->classe, "TnRuvDMProgFerias");
  EXPECT_EQ(registro->Filtro(), "CODIGOFUNCCONTR = 3");
  Conexao().Executar("DELETE FROM PROGFERIAS WHERE CODIGOFUNCCONTR = 3");
  EXPECT_EQ(Erro([&] { t.RegistroDaLinha(kGradeSelecao, 2); }), kMsgRegistroNaoEncontrado);
}

// The panel refuses lists that are no intervals and a closed eSocial month
// of a company it reaches, before anything is listed.
TEST_P(CalculoProgFeriasTeste, ValidacaoDoPainel) {
  TnRuvDPCalculoProgFerias& t = TelaComPessoa();
  EXPECT_NE(Erro([&] { Carregar(t, "1", "01/03/2026", "30/04/2026", {{kParamEmpresas, "1 OR 1=1"}}); })
                .find("Intervalo inválido"),
            std::string::npos);
  EXPECT_NE(Erro([&] { Carregar(t, "1", "01/03/2026", "30/04/2026", {{kParamEmpresas, ""}, {kParamContratos, "1;x"}}); })
                .find("Intervalo inválido"),
            std::string::npos);
  FecharPeriodoESocial(1, Data("01/03/2026"));
  EXPECT_EQ(Erro([&] { Carregar(t, "1", "15/03/2026", "30/04/2026", {{kParamContratos, ""}, {kParamEmpresas, "1"}}); }),
            MensagemPeriodoApuracaoFechado("03/2026"));
  EXPECT_EQ(Estados(t), "");
}

// Printing: the report is not installed here, the person is told; the
// question after a calculation leads there on "Sim".
TEST_P(CalculoProgFeriasTeste, ImpressaoSemORelatorio) {
  TnRuvDPCalculoProgFerias& t = TelaComPessoa();
  ASSERT_TRUE(Carregar(t, "2", "01/04/2026", "30/04/2026"));
  t.miMarcarTodosClick();
  TnInterlocutorRoteiro& roteiro = Responder({"Sim"});
  t.ExecutarFerramenta(kFerramentaCalcular);
  EXPECT_EQ(Arvore(t), "[3] Empresa: 1 - Empresa Demonstração\n  [5] Funcionário: 3 - Carla Ferreira\n[1] " +
                           MensagemRelatorioRecibosIndisponivel() + "\n");
  (void)roteiro;
  t.ExecutarFerramenta(kFerramentaImprimir);
  EXPECT_EQ(Arvore(t), "[1] " + MensagemRelatorioRecibosIndisponivel() + "\n");
}

TAVIREL_NOS_DOIS_MOTORES(CalculoProgFeriasTeste);

// The run's grouping and its failures, the rows' own work replaced: each
// row's contract collected as a calculated receipt collects it, the monthly
// calculations recorded instead of run.
class TstCalculoProgFeriasRegistrado : public TnRuvDPCalculoProgFerias {
 public:
  std::vector<std::string> calculos;
  bool falharCalculo = false;
  void CalcularNormal(int empresa, const std::string& contratos, TnData compet) override {
    if (falharCalculo) throw std::runtime_error("falha simulada do cálculo mensal");
    calculos.push_back(std::to_string(empresa) + ":" + contratos + ":" + compet.ParaTextoBR());
  }

 protected:
  void ExecutarLinha() override {
    TnRuvDMReciboFerias& recibos = ModuloRecibos();
    TnClientDataSet& ds = recibos.nClientDataSet();
    ds.Append();
    ds.FieldByName("CODIGOEMPRESA").DefinirValor(Grade().FieldByName("CodigoEmpresa").Valor());
    ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(Grade().FieldByName("CodigoFuncContr").Valor());
    recibos.PrepararCalculoMensal();
    ds.Cancel();
  }
};

class CalculoProgFeriasDuasEmpresasTeste : public CalculoProgFeriasTeste {
 protected:
  void SetUp() override {
    CalculoProgFeriasTeste::SetUp();
    if (IsSkipped()) return;
    Semear("EMPRESA", {{"CODIGOEMPRESA", 2}, {"NOMEEMPRESA", "Empresa Norte"}});
    Semear("PROGFERIAS", {{"CODIGOEMPRESA", 2}, {"CODIGOFUNCCONTR", 5}, {"DATAINICIAL", Data("01/01/2025")},
                          {"INICPROGFERIAS", Data("10/03/2026")}, {"SEQRECIBOFERIAS", 1},
                          {"DATAPGTO", Data("06/03/2026")}, {"DIASFERIAS", 30}, {"DIASABONO", 0},
                          {"FIMPROGFERIAS", Data("08/04/2026")}, {"PAGAUMTERCO", "1"}, {"PAGAADTO13", "0"},
                          {"DESCADTO", "0"}, {"DESCONTPARCELA", "0"}, {"NUMEROPARCELA", 0}});
  }
  std::unique_ptr<TstCalculoProgFeriasRegistrado> Tela(bool cloud = false) {
    auto t = std::make_unique<TstCalculoProgFeriasRegistrado>();
    t->SetCloud(cloud);
    t->AfterConstruction();
    return t;
  }
};

// Two companies: a node each and a monthly calculation each, in grid order.
TEST_P(CalculoProgFeriasDuasEmpresasTeste, UmNoEUmCalculoMensalPorEmpresa) {
  auto t = Tela();
  ASSERT_TRUE(Carregar(*t, "2"));
  EXPECT_EQ(Estados(*t), "0:0;1:0;3:0;0:0;5:0;");
  t->miMarcarTodosClick();
  Responder({"Não"});  // "Deseja imprimir os Recibos de Férias?"
  t->ExecutarFerramenta(kFerramentaCalcular);
  EXPECT_EQ(t->calculos, (std::vector<std::string>{"1:1;3;:01/03/2026", "2:5;:01/03/2026"}));
  EXPECT_EQ(Arvore(*t), "[3] Empresa: 1 - Empresa Demonstração\n[3] Empresa: 2 - Empresa Norte\n");
}

// A monthly calculation that fails ends the run with its error after the
// receipts were kept: each company whose monthly calculation did not run is
// named.
TEST_P(CalculoProgFeriasDuasEmpresasTeste, FalhaForaDasLinhasNomeiaOsCalculosPendentes) {
  auto t = Tela();
  ASSERT_TRUE(Carregar(*t, "2"));
  t->miMarcarTodosClick();
  t->falharCalculo = true;
  EXPECT_EQ(Erro([&] { t->ExecutarFerramenta(kFerramentaCalcular); }), "falha simulada do cálculo mensal");
  const std::string arvore = Arvore(*t);
  for (const std::string& m :
       {MensagemCalculoMensalNaoExecutado(1, "Empresa Demonstração", Data("01/03/2026"), "1;3;"),
        MensagemCalculoMensalNaoExecutado(2, "Empresa Norte", Data("01/03/2026"), "5;")})
    EXPECT_NE(arvore.find("[0] " + m + "\n"), std::string::npos) << arvore;
}

// In cloud mode there are no heading rows and every row sent back is
// processed, marked or not.
TEST_P(CalculoProgFeriasDuasEmpresasTeste, CloudProcessaTodasAsLinhas) {
  auto t = Tela(true);
  ASSERT_TRUE(Carregar(*t, "2"));
  EXPECT_EQ(Estados(*t), "1:0;3:0;5:0;");
  t->ExecutarFerramenta(kFerramentaCalcularCloud);
  EXPECT_EQ(t->calculos, (std::vector<std::string>{"1:1;3;:01/03/2026", "2:5;:01/03/2026"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, CalculoProgFeriasDuasEmpresasTeste, ::testing::Values(::fw::teste::kFirebird),
                         ::fw::teste::NomeDoMotor);

}  // namespace
}  // namespace nRuvDPCalculoProgFerias_U_test
}  // namespace corvane
