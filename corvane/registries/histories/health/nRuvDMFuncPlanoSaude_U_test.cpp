#include "nRuvDMFuncPlanoSaude_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bookkeeping/nFormaEnvioPlanoSaude_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRuvOPlanoSaudeFaixa_U.h"
#include "platform/payroll/rules/nRuvUtilPlanoSaudeExcluirFuncPlanoSaude_U.h"
#include "corvane/registries/histories/health/nRuvDMOperTPPlanoSaudeDet_U.h"

namespace corvane {
namespace nRuvDMFuncPlanoSaude_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;
using namespace fw::teste;
namespace {

using fw::teste::Data;
using fw::teste::Dec;

// The demo's operator 50 (kind 7) prices plan type 1 from 01/2025; other
// company 70 is a service taker of company 1 (51 is the XML import's own).
// Bruno (contract 2) holds plans here, starting from an empty history.
class RuvDMFuncPlanoSaudeTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"FUNCPLANOSAUDEDESPESA", "FUNCPLANOSAUDEDEPEND", "FUNCPLANOSAUDE", "CALCULOFUNCPLANOSAUDE"});
    Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", 70}, {"NOMEOUTEMP", "Tomador Ltda."}, {"TIPOOUTEMP", 2}});
    Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", 70}, {"TIPOOUTEMP", 2}});
    SelecionarDemo();
  }
  void Plano(int contrato, const char* inicio, const char* fim = nullptr, int operadora = 50) {
    Semear("FUNCPLANOSAUDE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"CODIGOOUTEMP", operadora},
                              {"DATAINICIAL", Data(inicio)}, {"DATAFINAL", fim ? TnValor(Data(fim)) : TnValor()},
                              {"VALOR", Dec("100.00")}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                              {"DATAHORALCTO", TnDataHora(Data("01/01/2025"))}});
  }
  void Despesa(int seq, const char* compet, const char* inicio, const char* valor) {
    Semear("FUNCPLANOSAUDEDESPESA",
           {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", 50}, {"COMPET", Data(compet)}, {"CODIGOFUNCCONTR", 2},
            {"SEQ", seq}, {"DATAINICIAL", Data(inicio)}, {"DATA", Data(compet)}, {"TIPODESPESA", 4},
            {"VALOR", Dec(valor)}, {"INDORGREEMB", 1}, {"TPINSC", 1}, {"NRINSC", "33.445.566/0001-86"},
            {"ORIGEMDADO", 3}, {"CODIGOUSUARIO", 0}, {"DATAHORALCTO", TnDataHora(Data("01/01/2025"))}});
  }
  TnDMClientDataSet& Planos() { return Abrir(kClasseFuncPlanoSaude); }
  std::string Novo(TnDMClientDataSet& dm, TnParesCampo campos) {
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  std::string Excluir(TnDMClientDataSet& dm, int contrato, const char* inicio) {
    dm.Refresh();
    if (!dm.nClientDataSet().Locate("CODIGOFUNCCONTR;DATAINICIAL", {TnValor(contrato), TnValor(Data(inicio))}))
      return "(linha não encontrada)";
    return Erro(dm, [&] {
      dm.nClientDataSet().Delete();
      dm.Gravar();
    });
  }
  std::string Cadeia(int contrato = 2) {
    return Linhas("SELECT CODIGOOUTEMP, DATAINICIAL, DATAFINAL FROM FUNCPLANOSAUDE WHERE CODIGOFUNCCONTR = " +
                  std::to_string(contrato) + " ORDER BY CODIGOOUTEMP, DATAINICIAL");
  }
};

// A new row closes the open earlier ones on the day before it starts (one
// already closed keeps its end), takes the latest earlier row's dependants
// without their plan type, membership and percentages, and the expenses of
// its first month with their amounts; other months and other operators stay.
TEST_P(RuvDMFuncPlanoSaudeTeste, NovaLinhaEncadeiaDependentesEDespesas) {
  Plano(2, "01/06/2024", "30/09/2024");
  Plano(2, "01/01/2025");
  Plano(2, "01/02/2025", nullptr, 70);
  Semear("FUNCPLANOSAUDEDEPEND",
         {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"CODIGOOUTEMP", 50}, {"DATAINICIAL", Data("01/01/2025")},
          {"CODIGODEPEND", 1}, {"MATRICULA", "M-1"}, {"CODIGOTIPOPLANOSAUDE", 1}, {"VALOR", Dec("80.00")},
          {"VALORBENFEMP", Dec("40.00")}, {"PERCEMPMENSALDEP", Dec("50")}, {"PERCEMPOUTDEP", Dec("10")},
          {"DESCRICAO", "Mãe"}, {"ORIGEMDADO", 3}, {"CODIGOUSUARIO", 0},
          {"DATAHORALCTO", TnDataHora(Data("02/01/2025"))}});
  Despesa(1, "01/03/2025", "01/01/2025", "55.10");
  Despesa(2, "01/04/2025", "01/01/2025", "70.00");
  Despesa(3, "01/04/2025", "01/01/2025", "12.34");

  auto& dm = Planos();
  ASSERT_EQ(Novo(dm, {{"CODIGOFUNCCONTR", "2"}, {"CODIGOOUTEMP", "50"}, {"DATAINICIAL", "15/04/2025"},
                      {"VALOR", "120,00"}}),
            "");
  EXPECT_EQ(Cadeia(), "50,01/06/2024,30/09/2024;50,01/01/2025,14/04/2025;50,15/04/2025,;70,01/02/2025,;");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, CODIGODEPEND, MATRICULA, CODIGOTIPOPLANOSAUDE, VALOR, VALORBENFEMP, "
                   "PERCEMPMENSALDEP, PERCEMPOUTDEP, DESCRICAO, ORIGEMDADO FROM FUNCPLANOSAUDEDEPEND "
                   "ORDER BY DATAINICIAL"),
            "01/01/2025,1,M-1,1,80.00,40.00,50.00,10.00,Mãe,3;15/04/2025,1,,,80.00,40.00,,,Mãe,2;");
  // The old row's dependant keeps its stamp.
  EXPECT_EQ(PegarQtdRegistro("FUNCPLANOSAUDEDEPEND", "*", "DATAINICIAL = :D AND DATAHORALCTO = :H",
                             {{"D", Data("01/01/2025")}, {"H", TnDataHora(Data("02/01/2025"))}}),
            1);
  EXPECT_EQ(Linhas("SELECT SEQ, COMPET, DATAINICIAL, VALOR, TIPODESPESA, INDORGREEMB, TPINSC, NRINSC, ORIGEMDADO "
                   "FROM FUNCPLANOSAUDEDESPESA ORDER BY SEQ"),
            "1,01/03/2025,01/01/2025,55.10,4,1,1,33.445.566/0001-86,3;"
            "2,01/04/2025,15/04/2025,70.00,4,1,1,33.445.566/0001-86,3;"
            "3,01/04/2025,15/04/2025,12.34,4,1,1,33.445.566/0001-86,3;");
}

// A dependant typed on the new row in the same save replaces the copy the
// chain carried over; the others are carried over still.
TEST_P(RuvDMFuncPlanoSaudeTeste, DependenteDigitadoNaNovaLinhaSubstituiACopia) {
  Plano(2, "01/01/2025");
  Semear("DEPENDENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"CODIGODEPEND", 2}, {"NOMEDEPEND", "Rui"},
                        {"DATANASC", Data("10/10/2015")}, {"CPFDEPEND", "529.982.247-25"}, {"EHDEPENDENTEIR", "1"},
                        {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0}, {"DATAHORALCTO", TnDataHora(Data("01/01/2025"))}});
  for (int dependente : {1, 2})
    Semear("FUNCPLANOSAUDEDEPEND", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"CODIGOOUTEMP", 50},
                                    {"DATAINICIAL", Data("01/01/2025")}, {"CODIGODEPEND", dependente},
                                    {"VALOR", Dec("1")}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                                    {"DATAHORALCTO", TnDataHora(Data("02/01/2025"))}});
  auto& dm = Planos();
  TnDMClientDataSet& dependentes = dm.CriarDetalhe(kClasseFuncPlanoSaudeDepend);
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"CODIGOOUTEMP", "50"}, {"DATAINICIAL", "01/05/2025"}});
              Digitar(dependentes, {{"CODIGODEPEND", "1"}, {"VALOR", "55,00"}, {"MATRICULA", "NOVA"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGODEPEND, VALOR, MATRICULA FROM FUNCPLANOSAUDEDEPEND WHERE DATAINICIAL = '2025-05-01' "
                   "ORDER BY 1"),
            "1,55.00,NOVA;2,1.00,;");
}

// The chain's statements run in the save's transaction: when the last one
// fails, the new row, the closed row and the copied dependants are undone.
TEST_P(RuvDMFuncPlanoSaudeTeste, FalhaNoUltimoPassoNaoDeixaNada) {
  Plano(2, "01/01/2025");
  Semear("FUNCPLANOSAUDEDEPEND", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"CODIGOOUTEMP", 50},
                                  {"DATAINICIAL", Data("01/01/2025")}, {"CODIGODEPEND", 1}, {"VALOR", Dec("1")},
                                  {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                                  {"DATAHORALCTO", TnDataHora(Data("02/01/2025"))}});
  Despesa(1, "01/04/2025", "01/01/2025", "70.00");
  ExecutarSQLDireto("ALTER TABLE FUNCPLANOSAUDEDESPESA ADD CONSTRAINT CKTESTEDESPESA CHECK (DATAINICIAL < DATE '2025-04-02')");
  auto& dm = Planos();
  EXPECT_NE(Novo(dm, {{"CODIGOFUNCCONTR", "2"}, {"CODIGOOUTEMP", "50"}, {"DATAINICIAL", "15/04/2025"}}), "");
  EXPECT_EQ(Cadeia(), "50,01/01/2025,;");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL FROM FUNCPLANOSAUDEDEPEND"), "01/01/2025;");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL FROM FUNCPLANOSAUDEDESPESA"), "01/01/2025;");
}

// Only the latest row of an operator goes; it reopens the row closed on the
// day before it, and only that one, which takes back the deleted row's
// expenses; the deleted row's dependants go with it. A row a calculation
// paid from its start on stays, with the payment dates named.
TEST_P(RuvDMFuncPlanoSaudeTeste, ExclusaoDaUltimaReabreAAnterior) {
  Plano(2, "01/06/2024", "31/12/2024");
  Plano(2, "01/01/2025", "31/03/2025");
  Plano(2, "01/04/2025");
  Despesa(1, "01/04/2025", "01/04/2025", "70.00");
  for (const char* inicio : {"01/01/2025", "01/04/2025"})
    Semear("FUNCPLANOSAUDEDEPEND", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"CODIGOOUTEMP", 50},
                                    {"DATAINICIAL", Data(inicio)}, {"CODIGODEPEND", 1}, {"VALOR", Dec("1")},
                                    {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                                    {"DATAHORALCTO", TnDataHora(Data("02/01/2025"))}});
  auto& dm = Planos();
  EXPECT_EQ(Excluir(dm, 2, "01/01/2025"), kMsgPlanoSaudeCompetenciasSuperiores);
  EXPECT_EQ(Cadeia(), "50,01/06/2024,31/12/2024;50,01/01/2025,31/03/2025;50,01/04/2025,;");

  Semear("CALCULOFUNCPLANOSAUDE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"CODIGOOUTEMP", 50},
                                   {"DATAPGTO", Data("05/05/2025")}, {"SEQ", 1}, {"TIPODESPESA", 2},
                                   {"VALOR", Dec("100")}});
  Semear("CALCULOFUNCPLANOSAUDE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"CODIGOOUTEMP", 50},
                                   {"DATAPGTO", Data("05/04/2025")}, {"SEQ", 2}, {"TIPODESPESA", 2},
                                   {"VALOR", Dec("100")}});
  EXPECT_EQ(Excluir(dm, 2, "01/04/2025"), MsgCalculoPosteriorPlanoSaude("05/04/2025, 05/05/2025"));
  auto& consulta = Abrir<TnRuvDCFuncPlanoSaude>("TnRuvDCFuncPlanoSaude");
  ASSERT_TRUE(consulta.nClientDataSet().Locate("CODIGOFUNCCONTR;DATAINICIAL", {TnValor(2), TnValor(Data("01/04/2025"))}));
  EXPECT_EQ(Erro([&] { consulta.ValidarExclusaoFuncPlanoSaudeCalculo(); }),
            MsgCalculoPosteriorPlanoSaude("05/04/2025, 05/05/2025"));
  // A payment before the row's start is not the row's.
  ExecutarSQLDireto("DELETE FROM CALCULOFUNCPLANOSAUDE WHERE DATAPGTO > '2025-04-01'");
  Semear("CALCULOFUNCPLANOSAUDE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"CODIGOOUTEMP", 50},
                                   {"DATAPGTO", Data("05/03/2025")}, {"SEQ", 3}, {"TIPODESPESA", 2},
                                   {"VALOR", Dec("100")}});

  EXPECT_EQ(Excluir(dm, 2, "01/04/2025"), "");
  EXPECT_EQ(Cadeia(), "50,01/06/2024,31/12/2024;50,01/01/2025,;");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL FROM FUNCPLANOSAUDEDEPEND"), "01/01/2025;");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, VALOR FROM FUNCPLANOSAUDEDESPESA"), "01/01/2025,70.00;");
}

// The operator must be of kind 7 however it comes; a percentage of 100
// saves, 100,01 does not.
TEST_P(RuvDMFuncPlanoSaudeTeste, OperadoraEPercentuais) {
  const std::string operadora = std::string("CODIGOOUTEMP: ") + kMsgOperadoraNaoEhPlanoSaude;
  struct Caso {
    const char* operadora;
    const char* campo;
    const char* percentual;
    std::string erro;
  };
  const Caso casos[] = {
      {"70", "PERCEMPMENSALTIT", "", operadora},
      {"50", "PERCEMPMENSALTIT", "100", ""},
      {"50", "PERCEMPOUTTIT", "100,00", ""},
      {"50", "PERCEMPMENSALTIT", "100,01", std::string("PERCEMPMENSALTIT: ") + kMsgPercentualAcimaDeCem},
      {"50", "PERCEMPOUTTIT", "100,01", std::string("PERCEMPOUTTIT: ") + kMsgPercentualAcimaDeCem},
  };
  auto& dm = Planos();
  int contrato = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.operadora) + " " + c.campo + " " + c.percentual);
    const std::string codigo = std::to_string(++contrato % 3 + 1);
    EXPECT_EQ(Novo(dm, {{"CODIGOFUNCCONTR", codigo}, {"CODIGOOUTEMP", c.operadora},
                        {"DATAINICIAL", "0" + std::to_string(contrato) + "/04/2025"}, {c.campo, c.percentual}}),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCPLANOSAUDE"), "2;");
  // By code, past the screen's lookup, the kind is checked all the same.
  dm.nClientDataSet().Append();
  dm.nClientDataSet().FieldByName("CODIGOFUNCCONTR").DefinirValor(1);
  dm.nClientDataSet().FieldByName("CODIGOOUTEMP").DefinirValor(70);
  dm.nClientDataSet().FieldByName("DATAINICIAL").DefinirValor(Data("01/05/2025"));
  EXPECT_EQ(Erro(dm, [&] { dm.ValidarDado(); }), operadora);
}

// The holder's amounts come from the latest competence of the table on or
// before the row's start, in the bracket of his age in full years then.
TEST_P(RuvDMFuncPlanoSaudeTeste, ValoresDaFaixaDoTitular) {
  Semear("OPERTPPLANOSAUDEHIST", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMPEMP", 50}, {"CODIGOTIPOPLANOSAUDE", 1},
                                  {"COMPET", Data("01/07/2025")}});
  Semear("OPERTPPLANOSAUDEDET", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMPEMP", 50}, {"CODIGOTIPOPLANOSAUDE", 1},
                                 {"COMPET", Data("01/07/2025")}, {"IDADEINICIO", 29}, {"IDADEFIM", 33},
                                 {"VALORTITULAR", Dec("350.00")}, {"VALOREMPTITULAR", Dec("175.00")}});
  // Carla was born on 20/08/1995; Ana, here, on 14/05/1991.
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET DATANASC = :N WHERE CODIGOFUNCPESSOA = 1", {{"N", Data("14/05/1991")}});
  struct Caso {
    int contrato;
    const char* inicio;
    int tipo;
    const char* titular;
    const char* empresa;
  };
  const Caso casos[] = {
      {3, "20/06/2025", 1, "311.04", "155.52"},  // 29, table of 01/2025
      {3, "20/08/2025", 1, "350.00", "175.00"},  // 30, table of 07/2025
      {1, "13/05/2025", 1, "311.04", "155.52"},  // 33, 34 the next day
      {1, "14/05/2025", 1, "373.25", "186.62"},  // 34
      {3, "31/12/2024", 1, "0.00", "0.00"},      // before any table
      {3, "20/08/2025", 0, "0.00", "0.00"},      // no plan type
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.contrato) + " " + c.inicio);
    TnRuvOPlanoSaudeFaixa faixa(TnTipoBuscaPlanoSaudeFaixa::tbpfTitular, "1");
    faixa.CodigoFuncContr = std::to_string(c.contrato);
    faixa.CodigoOutEmp = "50";
    faixa.CodigoTipoPlanoSaude = c.tipo;
    faixa.Data = Data(c.inicio);
    faixa.LocalizarFaixaPlanoSaude();
    EXPECT_EQ(faixa.ValorTitular().ParaTexto(), c.titular);
    EXPECT_EQ(faixa.ValorEmpTitular().ParaTexto(), c.empresa);
  }
  // The screen shows them per row; the web client asks them by name, for
  // the selected company only.
  Plano(3, "20/08/2025");
  ExecutarSQLDireto("UPDATE FUNCPLANOSAUDE SET CODIGOTIPOPLANOSAUDE = 1");
  auto& dm = Planos();
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(3)}));
  EXPECT_EQ(dm.nClientDataSet().FieldByName("VALORFAIXATITUTAR").ComoString(), "350.00");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("VALORFAIXAEMPTITULAR").ComoString(), "175.00");
  const auto metodo = MetodoCloud(kClasseFuncPlanoSaude, kMetodoPegarValoresPlanoSaude);
  ASSERT_TRUE(metodo);
  EXPECT_EQ((*metodo)(dm, R"({"ACodigoEmpresa":1,"ACodigoFuncContr":3,"ACodigoOutEmp":50,)"
                          R"("ACodigoTipoPlanoSaude":1,"ACompet":"20/06/2025"})"),
            R"({"ValorFaixaEmpTitular":155.52,"ValorFaixaTitular":311.04})");
  EXPECT_EQ(Erro([&] {
              (*metodo)(dm, R"({"ACodigoEmpresa":2,"ACodigoFuncContr":3,"ACodigoOutEmp":50,)"
                            R"("ACodigoTipoPlanoSaude":1,"ACompet":"20/06/2025"})");
            }),
            "Empresa 2 não é a empresa selecionada.");
}

// A row ending before a month the company calculated asks before touching
// a closed eSocial period; "Não" leaves it as it was.
TEST_P(RuvDMFuncPlanoSaudeTeste, PeriodoFechadoPergunta) {
  Plano(2, "01/01/2025");
  ExecutarSQLDireto(
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
      "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) "
      "VALUES (1, 990001, 1, :D, :H, 1, 1, 'S-1299', 3, 8, 2, 1)",
      {{"D", Data("10/02/2025")}, {"H", TnDataHora(Data("10/02/2025"))}});
  ExecutarSQLDireto("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO, "
                    "TRANSDCTFWEB) VALUES (1, 990001, :C, 1, '1')",
                    {{"C", Data("01/01/2025")}});
  auto& dm = Planos();
  auto fechar = [&] {
    return Erro(dm, [&] {
      ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(2)}));
      dm.nClientDataSet().Edit();
      DigitarCampo(dm, "DATAFINAL", "28/02/2025");  // the demo calculated 03/2025
      dm.Gravar();
    });
  };
  auto& nao = Responder({"Não"});
  EXPECT_EQ(fechar(), kCancelado);
  ASSERT_EQ(nao.Perguntas().size(), 1u);
  EXPECT_NE(nao.Perguntas()[0].texto.find("Competência(s): 01/2025"), std::string::npos);
  EXPECT_EQ(Cadeia(), "50,01/01/2025,;");
  Responder({"Sim"});
  EXPECT_EQ(fechar(), "");
  EXPECT_EQ(Cadeia(), "50,01/01/2025,28/02/2025;");
}

// The sending form follows the company's eSocial calendar for the start
// date; a company without eSocial sends by EFD-Reinf.
TEST_P(RuvDMFuncPlanoSaudeTeste, FormaDeEnvioPelaData) {
  EXPECT_EQ(BuscarFormaEnvioPlanoSaude(1, 2, Data("01/04/2025")), kFormaEnvioPlanoSaudeESocial);
  EXPECT_EQ(BuscarFormaEnvioPlanoSaude(99, 2, Data("01/04/2025")), kFormaEnvioPlanoSaudeReinf);
  auto& dm = Planos();
  ASSERT_EQ(Novo(dm, {{"CODIGOFUNCCONTR", "2"}, {"CODIGOOUTEMP", "50"}, {"DATAINICIAL", "01/04/2025"}}), "");
  EXPECT_EQ(Linhas("SELECT FORMAENVIO, ORIGEMDADO FROM FUNCPLANOSAUDE"), "1,2;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncPlanoSaudeTeste);

}  // namespace
}  // namespace nRuvDMFuncPlanoSaude_U_test
}  // namespace corvane
