#include "nRuvDMPeriodoCalculo_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// The demo company's periods: monthly 03/2025 (1), 04/2025 (2) and 11/2026
// (3), the 13th salary's advance of 11/2026 (4) and the 13th salary of
// 12/2026 (5). Its payroll is paid by the fifth business day (the company's
// term), the head office keeps the national holidays.
class RuvDMPeriodoCalculoTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }

  // The demo as of May 2025: only the periods of March and April.
  void SoMarcoEAbril() { Conexao().Executar("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO > 2"); }

  TnRuvDMPeriodoCalculo& Modulo() { return Abrir<TnRuvDMPeriodoCalculo>("TnRuvDMPeriodoCalculo"); }

  // A new row with the values typed in order (not posted).
  static void Novo(TnRuvDMPeriodoCalculo& dm, const TnParesCampo& campos) {
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }

  static std::string Texto(TnDMClientDataSet& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    if (f.EhNulo()) return "";
    return f.DataType() == TnTipoCampo::Date ? f.ComoData().ParaTextoBR() : f.ComoString();
  }
  // "COMPET,DATAINICIALFOLHA,DATAFINALFOLHA" as texts.
  static std::string Datas(TnDMClientDataSet& dm) {
    return Texto(dm, "COMPET") + " " + Texto(dm, "DATAINICIALFOLHA") + " " + Texto(dm, "DATAFINALFOLHA");
  }
  // Which of the competence and payroll dates can be typed: "CIF" / "--F" ...
  static std::string Editaveis(TnDMClientDataSet& dm) {
    std::string s;
    for (auto [campo, letra] : {std::pair{"COMPET", 'C'}, std::pair{"DATAINICIALFOLHA", 'I'},
                                std::pair{"DATAFINALFOLHA", 'F'}})
      s += dm.CampoEditavel(campo) ? letra : '-';
    return s;
  }

  // The competence closed in eSocial: a processed S-1299 (the eSocial
  // tables are the companion library's, absent from this program's
  // dictionary: written by hand).
  void FecharCompetencia(const char* compet, int indApuracao) {
    Conexao().Executar(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
        "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) "
        "VALUES (1, 990001, 1, :D, :H, 1, 1, 'S-1299', 3, 8, 2, 1)",
        {{"D", teste::Data(compet)}, {"H", TnDataHora::DeComponentes(2025, 5, 10, 9, 0)}});
    Conexao().Executar(
        "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO, TRANSDCTFWEB) "
        "VALUES (1, 990001, :C, :I, '1')",
        {{"C", teste::Data(compet)}, {"I", indApuracao}});
  }
};

TEST_P(RuvDMPeriodoCalculoTeste, ClasseRegistradaNoMenuDoCalculo) {
  auto& dm = Modulo();
  const TnFatosClasse* fatos = dm.FatosClasse();
  ASSERT_NE(fatos, nullptr);
  EXPECT_EQ(std::string(fatos->categoria.caminho), "04 Cálculo");
  EXPECT_EQ(fatos->caption, "Período de Cálculo");
  EXPECT_EQ(fatos->shortCut, "Ctrl+Shift+P");
  EXPECT_EQ(dm.PegarTipoObjeto(), 1);
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CODIGOPERCALCULO");
  for (const char* twin : {"TnRuvDCPeriodoCalculo", "TnRuvDCPeriodoCalculo2"}) {
    auto& dc = Abrir(twin);
    EXPECT_EQ(dc.PegarTipoObjeto(), 2) << twin;
    EXPECT_EQ(dc.nClientDataSet().RecordCount(), 5) << twin;
  }
  // The detail modules of the period are not installed here: none declared.
  EXPECT_TRUE(dm.InfoDetalhes().empty());
}

// A new monthly period follows the latest one: the month after it, from the
// day after it ended, paid on the company's fifth business day.
TEST_P(RuvDMPeriodoCalculoTeste, NovoMensalSegueOUltimoMensal) {
  SoMarcoEAbril();
  auto& dm = Modulo();
  Novo(dm, {{"CODIGOTIPOCALC", "1"}});
  EXPECT_EQ(Texto(dm, "CODIGOPERCALCULO"), "3");
  EXPECT_EQ(Datas(dm), "01/05/2025 01/05/2025 31/05/2025");
  EXPECT_EQ(Texto(dm, "DATAPGTO"), "06/06/2025");
  EXPECT_EQ(Texto(dm, "DATAPGTODIRET"), "06/06/2025");
  EXPECT_EQ(Editaveis(dm), "--F");
  EXPECT_EQ(Texto(dm, "SEQ") + Texto(dm, "TIPOINTEGRACAO") + Texto(dm, "POSSUIPARCELAMENTO"), "00");  // integration emptied
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "COMPET", "06/2025"); }).rfind("COMPET: ", 0), 0u);
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "DATAFINALFOLHA", "30/05/2025"); }), "");
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOCALC, SEQ FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 3"),
            "1,0;");
  // The next one starts after it.
  Novo(dm, {{"CODIGOTIPOCALC", "1"}});
  EXPECT_EQ(Datas(dm), "01/06/2025 31/05/2025 30/06/2025");
  dm.Cancelar();
}

// With the whole demo the latest monthly period is 11/2026; the 13th salary
// steps a year from the latest one.
TEST_P(RuvDMPeriodoCalculoTeste, PropostaPeloUltimoDoTipo) {
  auto& dm = Modulo();
  Novo(dm, {{"CODIGOTIPOCALC", "1"}});
  EXPECT_EQ(Datas(dm), "01/12/2026 01/12/2026 31/12/2026");
  dm.Cancelar();
  Novo(dm, {{"CODIGOTIPOCALC", "21"}});
  EXPECT_EQ(Datas(dm), "01/12/2027 01/12/2027 31/12/2027");
  EXPECT_EQ(Editaveis(dm), "C--");
  dm.Cancelar();
  // A type without a reference proposes nothing and leaves everything open.
  Novo(dm, {{"CODIGOTIPOCALC", "8"}});
  EXPECT_EQ(Datas(dm), "  ");
  EXPECT_EQ(Editaveis(dm), "CIF");
  dm.Cancelar();
}

// The retroactive mode places the period before the earliest one.
TEST_P(RuvDMPeriodoCalculoTeste, RetroativoAntesDoPrimeiro) {
  SoMarcoEAbril();
  auto& dm = Modulo();
  dm.DefinirCadastroRetroativo(true);
  EXPECT_EQ(dm.FlagCadastroRetroativo(), -1);
  Novo(dm, {{"CODIGOTIPOCALC", "1"}});
  EXPECT_EQ(Datas(dm), "01/02/2025 01/02/2025 28/02/2025");
  EXPECT_EQ(Texto(dm, "SEQ"), "-1");
  EXPECT_EQ(Editaveis(dm), "-I-");
  EXPECT_EQ(Texto(dm, "DATAPGTO"), "06/03/2025");  // Carnival (3 and 4 March) is no national holiday
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  Novo(dm, {{"CODIGOTIPOCALC", "1"}});
  EXPECT_EQ(Datas(dm), "01/01/2025 01/01/2025 31/01/2025");
  EXPECT_EQ(Texto(dm, "SEQ"), "-2");
  dm.Cancelar();
  dm.SetSemForm(true);  // without a form there is no retroactive mode
  EXPECT_EQ(dm.FlagCadastroRetroativo(), 1);
}

TEST_P(RuvDMPeriodoCalculoTeste, CompetenciaDoDecimoTerceiroEDatasDoMes) {
  struct Caso {
    const char* tipo;
    const char* compet;
    const char* esperado;  // the dates, or the error
  };
  const Caso casos[] = {
      {"21", "05/2025", "COMPET: O 13.º só pode ser cadastrado em dezembro!"},
      {"21", "12/2028", "01/12/2028 01/12/2028 31/12/2028"},
      {"23", "01/2025",
       "COMPET: Esta forma de cálculo do 13º só pode ser cadastrado em meses entre fevereiro e novembro!"},
      {"23", "12/2025",
       "COMPET: Esta forma de cálculo do 13º só pode ser cadastrado em meses entre fevereiro e novembro!"},
      {"23", "02/2025", "01/02/2025 01/02/2025 28/02/2025"},
      {"23", "02/2028", "01/02/2028 01/02/2028 29/02/2028"},
      {"10", "06/2025", "01/06/2025 01/06/2025 30/06/2025"},
      {"9", "06/2025", "01/06/2025 01/06/2025 30/06/2025"},
      {"8", "06/2025", "01/06/2025  "},  // the advance keeps its dates
  };
  auto& dm = Modulo();
  for (const Caso& c : casos) {
    Novo(dm, {{"CODIGOTIPOCALC", c.tipo}});
    const std::string erro = Erro([&] { DigitarCampo(dm, "COMPET", c.compet); });
    EXPECT_EQ(erro.empty() ? Datas(dm) : erro, c.esperado) << c.tipo << " " << c.compet;
    EXPECT_TRUE(dm.nClientDataSet().EmEdicao());  // a refusal leaves the row being typed
    dm.Cancelar();
  }
}

// Leaving the type sets the complementary kinds of types 7, 9 and 15 and
// empties them for the others; the field states follow the type.
TEST_P(RuvDMPeriodoCalculoTeste, SairDoTipoAjustaComplementares) {
  struct Caso {
    std::vector<const char*> tipos;  // typed in order
    const char* valores;  // CODIGOEMPRESACOMPL, CODIGOEMPRESAAGRUPADOR, TIPODCTOCOMPL, TIPOINTEGRACAO
    bool complementado, parcelamento, apuracaoAnterior;
  };
  const Caso casos[] = {
      {{"9"}, "1,,3,1", false, false, true},
      {{"7"}, ",1,1,1", true, false, false},
      {{"15"}, "1,,2,1", false, false, false},
      {{"9", "8"}, ",,,", false, false, false},  // a grouping period's links do not stay
      {{"7", "1"}, ",,,", false, true, false},
  };
  auto& dm = Modulo();
  for (const Caso& c : casos) {
    dm.nClientDataSet().Append();
    for (const char* tipo : c.tipos) DigitarCampo(dm, "CODIGOTIPOCALC", tipo);
    const std::string tipo = c.tipos.back();
    const std::string valores = Texto(dm, "CODIGOEMPRESACOMPL") + "," + Texto(dm, "CODIGOEMPRESAAGRUPADOR") + "," +
                                Texto(dm, "TIPODCTOCOMPL") + "," + Texto(dm, "TIPOINTEGRACAO");
    EXPECT_EQ(valores, c.valores) << tipo;
    EXPECT_EQ(dm.CampoEditavel("CODIGOPERCALCCOMPL"), c.complementado) << tipo;
    EXPECT_EQ(dm.CampoEditavel("POSSUIPARCELAMENTO"), c.parcelamento) << tipo;
    EXPECT_EQ(dm.CampoEditavel("TIPOAPURACAOANTERIOR"), c.apuracaoAnterior) << tipo;
    EXPECT_EQ(dm.nClientDataSet().FieldByName("TIPOAPURACAOANTERIOR").Required, c.apuracaoAnterior) << tipo;
    EXPECT_TRUE(dm.PerguntarForcar());
    dm.Cancelar();
  }
}

// A complementary period takes the complemented one's dates; one grouped
// under a type-9 period takes its payment dates and kinds.
TEST_P(RuvDMPeriodoCalculoTeste, PeriodoComplementadoEAgrupador) {
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", TnValor(1)},
                            {"CODIGOPERCALCULO", TnValor(6)},
                            {"CODIGOTIPOCALC", TnValor(9)},
                            {"COMPET", TnValor(teste::Data("01/06/2025"))},
                            {"DATAINICIALFOLHA", TnValor(teste::Data("01/06/2025"))},
                            {"DATAFINALFOLHA", TnValor(teste::Data("30/06/2025"))},
                            {"DATAPGTO", TnValor(teste::Data("10/07/2025"))},
                            {"DATAPGTODIRET", TnValor(teste::Data("11/07/2025"))},
                            {"TIPODCTOCOMPL", TnValor(3)},
                            {"TIPOINTEGRACAO", TnValor(2)}});
  auto& dm = Modulo();
  Novo(dm, {{"CODIGOTIPOCALC", "7"}, {"CODIGOPERCALCCOMPL", "1"}});
  EXPECT_EQ(Datas(dm), "01/03/2025 01/03/2025 31/03/2025");
  EXPECT_EQ(Editaveis(dm), "---");
  EXPECT_TRUE(dm.CampoEditavel("TIPODCTOCOMPL"));
  DigitarCampo(dm, "CODIGOPERCALCULOAGRUPADOR", "6");
  EXPECT_EQ(Texto(dm, "DATAPGTO") + " " + Texto(dm, "DATAPGTODIRET"), "10/07/2025 11/07/2025");
  EXPECT_EQ(Texto(dm, "TIPODCTOCOMPL") + Texto(dm, "TIPOINTEGRACAO"), "32");
  EXPECT_FALSE(dm.CampoEditavel("DATAPGTO"));
  EXPECT_FALSE(dm.CampoEditavel("TIPODCTOCOMPL"));
  EXPECT_TRUE(dm.CampoEditavel("TIPOAPURACAOANTERIOR"));  // a labour-claim complementary
  dm.Cancelar();
}

// Any other type's payment date serves its directors too.
TEST_P(RuvDMPeriodoCalculoTeste, DataPagamentoDeOutroTipo) {
  auto& dm = Modulo();
  Novo(dm, {{"CODIGOTIPOCALC", "8"}, {"COMPET", "06/2025"}, {"DATAPGTO", "20/06/2025"}});
  EXPECT_EQ(Texto(dm, "DATAPGTODIRET"), "20/06/2025");
  dm.Cancelar();
}

TEST_P(RuvDMPeriodoCalculoTeste, ExistePeriodoConflitanteLatestOuEarliest) {
  SoMarcoEAbril();
  auto& dm = Modulo();
  const char* kMaiorInserir = "Já existe um período mensal com competência maior! Não é possível inserir";
  struct Caso {
    int tipo;
    const char* compet;
    std::string_view modo;
    bool retroativo;
    const char* esperado;  // "sim", "não" or the error
  };
  const Caso casos[] = {
      {1, "01/03/2025", kModoMaior, false, kMaiorInserir},
      {1, "01/04/2025", kModoMaior, false, "não"},
      {1, "01/05/2025", kModoMaior, false, "não"},
      {1, "01/04/2025", kModoIgual, false, "sim"},
      {1, "01/03/2025", kModoIgual, false, "não"},
      {8, "01/01/2025", kModoMaior, false, "não"},  // no advance at all
      {1, "01/04/2025", kModoMaior, true, kMaiorInserir},
      {1, "01/02/2025", kModoMaior, true, "não"},
      {1, "01/03/2025", kModoIgual, true, "sim"},
  };
  dm.nClientDataSet().Append();
  dm.SetCodigoEmpresaPeriodo(1);
  for (const Caso& c : casos) {
    dm.DefinirCadastroRetroativo(c.retroativo);
    bool conflito = false;
    const std::string erro = Erro([&] {
      conflito = dm.ExistePeriodoConflitante(c.tipo, teste::Data(c.compet), c.modo, c.modo == kModoMaior);
    });
    EXPECT_EQ(erro.empty() ? (conflito ? "sim" : "não") : erro, c.esperado) << c.tipo << " " << c.compet;
  }
  dm.Cancelar();
  dm.DefinirCadastroRetroativo(false);
  // The pending operation names itself: a stored row edited, or deleted.
  dm.nClientDataSet().First();
  dm.SetCodigoEmpresaPeriodo(1);
  EXPECT_EQ(Erro([&] { dm.ExistePeriodoConflitante(1, teste::Data("01/03/2025"), kModoMaior, true); }),
            "Já existe um período mensal com competência maior! Não é possível deletar");
  dm.nClientDataSet().Edit();
  EXPECT_EQ(Erro([&] { dm.VerificarConflitoPeriodo(1, teste::Data("01/03/2025"), 1); }),
            "Já existe um período mensal com competência maior! Não é possível editar");
  dm.Cancelar();
  // An advance must not come before the latest monthly period either.
  EXPECT_EQ(Erro([&] { dm.VerificarConflitoPeriodo(1, teste::Data("01/03/2025"), 8); }),
            "Já existe um período mensal com competência maior! Não é possível deletar");
}

// A copy prepared for another company must be that company's own proposal.
TEST_P(RuvDMPeriodoCalculoTeste, CopiaConfereComAProposta) {
  SoMarcoEAbril();
  auto& dm = Modulo();
  dm.nClientDataSet().Append();
  const struct {
    const char *compet, *inicio, *esperado;
  } casos[] = {
      {"01/05/2025", "01/05/2025", ""},
      {"01/06/2025", "01/05/2025", kMsgDuplicarIncompativel},
      {"01/05/2025", "02/05/2025", kMsgDuplicarIncompativel},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Erro([&] { dm.SugerirDatasPeriodo(1, 1, teste::Data(c.compet), teste::Data(c.inicio), true); }),
              c.esperado)
        << c.compet << " " << c.inicio;
  EXPECT_EQ(Datas(dm), "  ");  // a copy's check writes nothing
  dm.Cancelar();
}

// A stored period that another one complements is reported as it is browsed.
TEST_P(RuvDMPeriodoCalculoTeste, PeriodoComFolhaComplementar) {
  SoMarcoEAbril();
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", TnValor(1)},
                            {"CODIGOPERCALCULO", TnValor(6)},
                            {"CODIGOTIPOCALC", TnValor(7)},
                            {"CODIGOEMPRESACOMPL", TnValor(1)},
                            {"CODIGOPERCALCCOMPL", TnValor(2)},
                            {"COMPET", TnValor(teste::Data("01/04/2025"))},
                            {"DATAINICIALFOLHA", TnValor(teste::Data("01/04/2025"))},
                            {"DATAFINALFOLHA", TnValor(teste::Data("30/04/2025"))},
                            {"DATAPGTO", TnValor(teste::Data("07/05/2025"))},
                            {"DATAPGTODIRET", TnValor(teste::Data("07/05/2025"))}});
  auto& dm = Modulo();
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOPERCALCULO", {TnValor(2)}));
  EXPECT_EQ(Erro([&] { dm.VerificarConflitoPeriodo(1, teste::Data("01/04/2025"), 1); }),
            "Esse período tem folha complementar!");
  ASSERT_TRUE(ds.Locate("CODIGOPERCALCULO", {TnValor(1)}));
  EXPECT_EQ(Erro([&] { dm.VerificarConflitoPeriodo(1, teste::Data("01/03/2025"), 20); }), "");
  auto complementados = ExecutarSQL(Conexao(), kSQLPeriodoCalculo06, {{"CODIGOEMPRESA", 1}});
  EXPECT_EQ(complementados->RecordCount(), 1);
  EXPECT_EQ(complementados->FieldByName("CODIGOPERCALCULO").ComoInteger(), 2);
}

// A competence closed in eSocial can no longer be calculated, nor its final
// payroll date changed; the 13th salary looks at the annual assessment.
TEST_P(RuvDMPeriodoCalculoTeste, PeriodoFechadoNoESocial) {
  FecharCompetencia("01/04/2025", kIndApuracaoMensal);
  auto& dm = Modulo();
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOPERCALCULO", {TnValor(2)}));
  EXPECT_FALSE(dm.PeriodoAbertoParaCalculo());
  ds.Edit();
  EXPECT_FALSE(dm.CampoEditavel("DATAFINALFOLHA"));
  dm.Cancelar();
  ASSERT_TRUE(ds.Locate("CODIGOPERCALCULO", {TnValor(1)}));
  EXPECT_TRUE(dm.PeriodoAbertoParaCalculo());
  ds.Edit();
  EXPECT_TRUE(dm.CampoEditavel("DATAFINALFOLHA"));
  dm.Cancelar();
  ASSERT_TRUE(ds.Locate("CODIGOPERCALCULO", {TnValor(5)}));
  EXPECT_TRUE(dm.PeriodoAbertoParaCalculo());
}

// Two people typing a period of the company at once get the same code: the
// later save takes the next free one.
TEST_P(RuvDMPeriodoCalculoTeste, CodigoTomadoPorOutroUsuario) {
  auto& dm = Modulo();
  Novo(dm, {{"CODIGOTIPOCALC", "8"}, {"COMPET", "06/2025"}, {"DATAINICIALFOLHA", "01/06/2025"},
            {"DATAFINALFOLHA", "30/06/2025"}, {"DATAPGTO", "20/06/2025"}});
  EXPECT_EQ(Texto(dm, "CODIGOPERCALCULO"), "6");
  auto outra = OutraConexao();
  outra->Executar(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET) VALUES (1, 6, 20, :D, :D, :D, :D, :D)",
      {{"D", teste::Data("01/11/2025")}});
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, CODIGOTIPOCALC FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOPERCALCULO > 5 ORDER BY CODIGOPERCALCULO"),
            "6,20;7,8;");
  EXPECT_EQ(Texto(dm, "CODIGOPERCALCULO"), "7");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMPeriodoCalculoTeste);

}  // namespace
}  // namespace corvane
