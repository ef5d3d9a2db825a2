#include "nRuvDMPeriodoCalculo_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvCursorTabelasSemFeriados_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMPeriodoCalculo_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;

namespace {

// The demo company's periods: monthly 03/2025 (1), 04/2025 (2) and 11/2026
// (3), the 13th salary's advance of 11/2026 (4) and the 13th salary of
// 12/2026 (5). Its payroll is paid by the fifth business day (the company's
// term), the head office keeps the national holidays. The demo's
// complementary payroll of March (30), there for the variable entries, and
// its October 2026 payroll (7), typed after November's, are left out: these
// cases count the others.
class RuvDMPeriodoCalculoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Conexao().Executar("DELETE FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 30");
    Conexao().Executar("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO IN (7, 30)");
    SelecionarDemo();
  }

  // The demo as of May 2025: only the periods of March and April.
  void SoMarcoEAbril() { Conexao().Executar("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO > 2"); }

  TnRuvDMPeriodoCalculo& Modulo() { return Abrir<TnRuvDMPeriodoCalculo>("TnRuvDMPeriodoCalculo"); }

  // The retroactive mode as the person sets it: the form's toggle.
  static void Retroativo(TnRuvDMPeriodoCalculo& dm, bool ligado) {
    if (AcaoDoModulo(dm, kBotaoCadastroRetroativo).Checked() != ligado) ExecutarAcaoModulo(dm, kBotaoCadastroRetroativo);
  }
  // A status text of the row as the form shows it, drawn again.
  static TnTextoStatus StatusDaLinha(TnRuvDMPeriodoCalculo& dm, const char* nome) {
    dm.Status().Mostrar();
    const TnTextoRotulo rotulo = TextoStatus(dm, nome);
    return {rotulo.texto, rotulo.cor};
  }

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
  void FecharCompetencia(const char* compet, int indApuracao, std::int64_t transacao = 990001) {
    Conexao().Executar(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
        "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) "
        "VALUES (1, :T, 1, :D, :H, 1, 1, 'S-1299', 3, 8, 2, 1)",
        {{"T", transacao}, {"D", fw::teste::Data(compet)}, {"H", TnDataHora::DeComponentes(2025, 5, 10, 9, 0)}});
    Conexao().Executar(
        "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO, TRANSDCTFWEB) "
        "VALUES (1, :T, :C, :I, '1')",
        {{"T", transacao}, {"C", fw::teste::Data(compet)}, {"I", indApuracao}});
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
  // Its pages: the other information and the instalments.
  std::string paginas;
  for (const TnInfoDetalhe& info : dm.InfoDetalhes()) paginas += info.classe + "=" + info.titulo + ";";
  EXPECT_EQ(paginas, "TnRuvDMPeriodoCalculoOutInf=Outras Informações;TnRuvDMPeriodoCalculoParc=Parcelamento;");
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
  Retroativo(dm, true);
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
    EXPECT_TRUE(dm.Proposta().PerguntarForcar());
    dm.Cancelar();
  }
}

// A complementary period takes the complemented one's dates; one grouped
// under a type-9 period takes its payment dates and kinds.
TEST_P(RuvDMPeriodoCalculoTeste, PeriodoComplementadoEAgrupador) {
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", TnValor(1)},
                            {"CODIGOPERCALCULO", TnValor(6)},
                            {"CODIGOTIPOCALC", TnValor(9)},
                            {"COMPET", TnValor(fw::teste::Data("01/06/2025"))},
                            {"DATAINICIALFOLHA", TnValor(fw::teste::Data("01/06/2025"))},
                            {"DATAFINALFOLHA", TnValor(fw::teste::Data("30/06/2025"))},
                            {"DATAPGTO", TnValor(fw::teste::Data("10/07/2025"))},
                            {"DATAPGTODIRET", TnValor(fw::teste::Data("11/07/2025"))},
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
  dm.Proposta().SetCodigoEmpresaPeriodo(1);
  for (const Caso& c : casos) {
    Retroativo(dm, c.retroativo);
    bool conflito = false;
    const std::string erro = Erro([&] {
      conflito = dm.Proposta().ExistePeriodoConflitante(c.tipo, fw::teste::Data(c.compet), c.modo, c.modo == kModoMaior);
    });
    EXPECT_EQ(erro.empty() ? (conflito ? "sim" : "não") : erro, c.esperado) << c.tipo << " " << c.compet;
  }
  dm.Cancelar();
  Retroativo(dm, false);
  // The pending operation names itself: a stored row edited, or deleted.
  dm.nClientDataSet().First();
  dm.Proposta().SetCodigoEmpresaPeriodo(1);
  EXPECT_EQ(Erro([&] { dm.Proposta().ExistePeriodoConflitante(1, fw::teste::Data("01/03/2025"), kModoMaior, true); }),
            "Já existe um período mensal com competência maior! Não é possível deletar");
  dm.nClientDataSet().Edit();
  EXPECT_EQ(Erro([&] { dm.Proposta().VerificarConflitoPeriodo(1, fw::teste::Data("01/03/2025"), 1); }),
            "Já existe um período mensal com competência maior! Não é possível editar");
  dm.Cancelar();
  // An advance must not come before the latest monthly period either.
  EXPECT_EQ(Erro([&] { dm.Proposta().VerificarConflitoPeriodo(1, fw::teste::Data("01/03/2025"), 8); }),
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
    EXPECT_EQ(Erro([&] { dm.Proposta().SugerirDatasPeriodo(1, 1, fw::teste::Data(c.compet), fw::teste::Data(c.inicio), true); }),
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
                            {"COMPET", TnValor(fw::teste::Data("01/04/2025"))},
                            {"DATAINICIALFOLHA", TnValor(fw::teste::Data("01/04/2025"))},
                            {"DATAFINALFOLHA", TnValor(fw::teste::Data("30/04/2025"))},
                            {"DATAPGTO", TnValor(fw::teste::Data("07/05/2025"))},
                            {"DATAPGTODIRET", TnValor(fw::teste::Data("07/05/2025"))}});
  auto& dm = Modulo();
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOPERCALCULO", {TnValor(2)}));
  EXPECT_EQ(Erro([&] { dm.Proposta().VerificarConflitoPeriodo(1, fw::teste::Data("01/04/2025"), 1); }),
            "Esse período tem folha complementar!");
  ASSERT_TRUE(ds.Locate("CODIGOPERCALCULO", {TnValor(1)}));
  EXPECT_EQ(Erro([&] { dm.Proposta().VerificarConflitoPeriodo(1, fw::teste::Data("01/03/2025"), 20); }), "");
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
  Novo(dm, {{"CODIGOTIPOCALC", "8"}, {"COMPET", "12/2026"}, {"DATAINICIALFOLHA", "01/12/2026"},
            {"DATAFINALFOLHA", "31/12/2026"}, {"DATAPGTO", "21/12/2026"}});
  EXPECT_EQ(Texto(dm, "CODIGOPERCALCULO"), "6");
  auto outra = OutraConexao();
  outra->Executar(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET) VALUES (1, 6, 20, :D, :D, :D, :D, :D)",
      {{"D", fw::teste::Data("01/11/2025")}});
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, CODIGOTIPOCALC FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOPERCALCULO > 5 ORDER BY CODIGOPERCALCULO"),
            "6,20;7,8;");
  EXPECT_EQ(Texto(dm, "CODIGOPERCALCULO"), "7");
}

// ---------------------------------------------------------------- the row's validation

TnInfoDetalhe Detalhe(const char* classe) {
  TnInfoDetalhe info;
  info.classe = classe;
  return info;
}

// A period typed field by field, without the type's proposals.
void Preencher(TnRuvDMPeriodoCalculo& dm, int tipo, const char* compet, const char* pgto) {
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  ds.FieldByName("CODIGOTIPOCALC").DefinirValor(tipo);
  ds.FieldByName("COMPET").DefinirValor(fw::teste::Data(compet));
  ds.FieldByName("DATAINICIALFOLHA").DefinirValor(fw::teste::Data(compet));
  ds.FieldByName("DATAFINALFOLHA").DefinirValor(fw::teste::Data(compet).FimDoMes());
  ds.FieldByName("DATAPGTO").DefinirValor(fw::teste::Data(pgto));
  ds.FieldByName("DATAPGTODIRET").DefinirValor(fw::teste::Data(pgto));
}

// The calculation types only the system uses are refused; 80 is not one.
TEST_P(RuvDMPeriodoCalculoTeste, ValidarRecusaTiposInternos) {
  const struct {
    int tipo;
    std::string esperado;
  } casos[] = {
      {22, std::string("CODIGOTIPOCALC: ") + kMsgTipoCalculoInvalido},
      {2, kMsgTipoInterno},
      {4, kMsgTipoInterno},
      {5, kMsgTipoInterno},
      {6, kMsgTipoDissidioInterno},
      {50, kMsgTipoInterno},
      {79, kMsgTipoInterno},
      {81, kMsgTipoInterno},
      {80, ""},
  };
  auto& dm = Modulo();
  for (const auto& c : casos) {
    Preencher(dm, c.tipo, "01/12/2026", "21/12/2026");
    EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), c.esperado) << c.tipo;
  }
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOCALC FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO > 5"),
            "80;");
}

// A monthly period is paid in its competence's month or the next (the next
// month, not the same month of the next year); the month the company's
// configuration expects is confirmed.
TEST_P(RuvDMPeriodoCalculoTeste, ValidarPagamentoDoMensal) {
  const std::string kForaDoMes = std::string("DATAPGTO: ") + kMsgDataPgtoForaDoMes;
  const struct {
    const char *pagaNoMes, *pgto, *diret, *resposta;  // resposta: the answer to the question, or none
    std::string pergunta, esperado;
  } casos[] = {
      {"0", "06/02/2027", "06/01/2027", nullptr, "", kForaDoMes},
      {"0", "06/12/2027", "06/01/2027", nullptr, "", kForaDoMes},
      {"0", "06/01/2027", "06/03/2027", nullptr, "", std::string("DATAPGTODIRET: ") + kMsgDataPgtoDiretForaDoMes},
      {"0", "15/12/2026", "06/01/2027", "Não", kPergDataPgtoMesSeguinte,
       std::string("DATAPGTO: ") + kMsgLancamentoCancelado},
      {"0", "06/01/2027", "15/12/2026", "Não", kPergDataPgtoDiretMesSeguinte,
       std::string("DATAPGTODIRET: ") + kMsgLancamentoCancelado},
      {"1", "06/01/2027", "06/01/2027", "Não", kPergDataPgtoMesmoMes,
       std::string("DATAPGTO: ") + kMsgLancamentoCancelado},
      {"1", "06/01/2027", "06/01/2027", "Sim", kPergDataPgtoMesmoMes, ""},
  };
  for (const auto& c : casos) {
    Conexao().Executar("UPDATE CFGEMPRESARUV SET PGTOFOLHAMENSALADTO = :P WHERE CODIGOEMPRESA = 1",
                       {{"P", std::string(c.pagaNoMes)}});
    auto& dm = Abrir<TnRuvDMPeriodoCalculo>("TnRuvDMPeriodoCalculo");  // reads the configuration afresh
    auto& roteiro = Responder(c.resposta ? std::vector<std::string>{c.resposta} : std::vector<std::string>{});
    Novo(dm, {{"CODIGOTIPOCALC", "1"}, {"DATAPGTO", c.pgto}, {"DATAPGTODIRET", c.diret}});
    EXPECT_EQ(Datas(dm), "01/12/2026 01/12/2026 31/12/2026");
    EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), c.esperado) << c.pgto << " " << c.diret;
    ASSERT_EQ(roteiro.Perguntas().size(), c.pergunta.empty() ? 0u : 1u) << c.pgto << " " << c.diret;
    if (!c.pergunta.empty()) {
      EXPECT_EQ(roteiro.Perguntas()[0].texto, c.pergunta);
    }
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMPeriodoCalculo");
  }
}

// A complementary period complements a monthly one; with the advance as its
// discount it asks whether to go on without taxation.
TEST_P(RuvDMPeriodoCalculoTeste, ValidarComplementar) {
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", TnValor(1)},
                            {"CODIGOPERCALCULO", TnValor(6)},
                            {"CODIGOTIPOCALC", TnValor(8)},
                            {"COMPET", TnValor(fw::teste::Data("01/12/2026"))},
                            {"DATAINICIALFOLHA", TnValor(fw::teste::Data("01/12/2026"))},
                            {"DATAFINALFOLHA", TnValor(fw::teste::Data("31/12/2026"))},
                            {"DATAPGTO", TnValor(fw::teste::Data("20/12/2026"))},
                            {"DATAPGTODIRET", TnValor(fw::teste::Data("20/12/2026"))}});
  auto& dm = Modulo();
  Novo(dm, {{"CODIGOTIPOCALC", "7"}, {"CODIGOPERCALCCOMPL", "6"}, {"DATAPGTO", "21/12/2026"}});
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), std::string("CODIGOPERCALCCOMPL: ") + kMsgComplementarSoDoMensal);

  Novo(dm, {{"CODIGOTIPOCALC", "7"}, {"CODIGOPERCALCCOMPL", "3"}, {"TIPODCTOCOMPL", "2"}, {"DATAPGTO", "21/12/2026"}});
  dm.nClientDataSet().FieldByName("CODIGOEMPRESACOMPL").DefinirValor(1);
  auto& roteiro = Responder({"Não"});
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), kCancelado);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPergTributacaoAdiantamento);
  EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsInsert);  // the form stays on the row
  Responder({"Sim"});
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOCALC, CODIGOPERCALCCOMPL, TIPODCTOCOMPL FROM PERIODOCALCULO WHERE "
                   "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 7"),
            "7,3,2;");
}

// The 13th salary's advance is not paid in the year of a 13th salary of the
// same or a later competence.
TEST_P(RuvDMPeriodoCalculoTeste, ValidarAdiantamentoNoAnoDoIntegral) {
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", TnValor(1)},
                            {"CODIGOPERCALCULO", TnValor(6)},
                            {"CODIGOTIPOCALC", TnValor(21)},
                            {"COMPET", TnValor(fw::teste::Data("01/12/2027"))},
                            {"DATAINICIALFOLHA", TnValor(fw::teste::Data("01/12/2027"))},
                            {"DATAFINALFOLHA", TnValor(fw::teste::Data("31/12/2027"))},
                            {"DATAPGTO", TnValor(fw::teste::Data("20/12/2027"))},
                            {"DATAPGTODIRET", TnValor(fw::teste::Data("20/12/2027"))}});
  const std::string kRecusado = std::string("DATAPGTO: ") + kMsgJaExiste13Integral;
  const struct {
    const char *compet, *pgto;
    std::string esperado;
  } casos[] = {
      {"11/2027", "30/11/2027", kRecusado},
      {"12/2027", "30/12/2027", kRecusado},
      {"11/2027", "05/01/2028", ""},
  };
  auto& dm = Modulo();
  for (const auto& c : casos) {
    Novo(dm, {{"CODIGOTIPOCALC", "20"}, {"COMPET", c.compet}, {"DATAPGTO", c.pgto}});
    Responder({"Não e Continuar"});  // 2028 has no holidays yet
    EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), c.esperado) << c.compet << " " << c.pgto;
  }
}

// An import asks nothing, checks no holiday and orders the period by its
// code; typed, the same row asks for the holidays and the backup.
TEST_P(RuvDMPeriodoCalculoTeste, ValidarImportacaoSemPerguntas) {
  Semear("EVENTOVARIAVELSALVO", {{"CODIGOEMPRESA", TnValor(1)},
                                 {"CODIGOTIPOCALC", TnValor(1)},
                                 {"COMPET", TnValor(fw::teste::Data("01/01/2028"))},
                                 {"DATAPGTO", TnValor(fw::teste::Data("05/02/2028"))},
                                 {"SEQ", TnValor(1)},
                                 {"CODIGOFUNCCONTR", TnValor(1)},
                                 {"CODIGOEVENTO", TnValor(1)}});
  auto& dm = Modulo();
  Preencher(dm, 1, "01/01/2028", "05/02/2028");
  auto& roteiro = Responder({"Não e Continuar", "Cancelar"});
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), kCancelado);
  ASSERT_EQ(roteiro.Perguntas().size(), 2u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgTabelasFeriadosSemFeriados);
  EXPECT_EQ(roteiro.Perguntas()[1].texto, kPergImportarBackup);
  EXPECT_EQ(roteiro.Perguntas()[1].legendas, (std::vector<std::string>{"Sim", "Não", "Cancelar"}));

  Responder();
  dm.SetImportacao(true);
  Preencher(dm, 1, "01/01/2028", "05/02/2028");
  dm.nClientDataSet().FieldByName("CODIGOEMPRESA").DefinirValor(1);
  dm.nClientDataSet().FieldByName("CODIGOPERCALCULO").DefinirValor(40);
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(dm.Backup().Decisao(), TnDecisaoBackup::Nenhuma);
  EXPECT_EQ(Linhas("SELECT SEQ FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 40"), "40;");
}

// The backup's answer is kept for the save.
TEST_P(RuvDMPeriodoCalculoTeste, ValidarGuardaDecisaoDoBackup) {
  Semear("EVENTOVARIAVELSALVO", {{"CODIGOEMPRESA", TnValor(1)},
                                 {"CODIGOTIPOCALC", TnValor(10)},
                                 {"COMPET", TnValor(fw::teste::Data("01/12/2026"))},
                                 {"DATAPGTO", TnValor(fw::teste::Data("21/12/2026"))},
                                 {"SEQ", TnValor(1)},
                                 {"CODIGOFUNCCONTR", TnValor(1)},
                                 {"CODIGOEVENTO", TnValor(1)}});
  auto& dm = Modulo();
  for (const auto& [resposta, decisao] : {std::pair{"Sim", TnDecisaoBackup::Importar},
                                          std::pair{"Não", TnDecisaoBackup::Descartar}}) {
    Preencher(dm, 10, "01/12/2026", "21/12/2026");
    Responder({resposta});
    dm.ValidarDado();
    EXPECT_EQ(dm.Backup().Decisao(), decisao) << resposta;
    ASSERT_NE(dm.Backup().Cursor(), nullptr);
    EXPECT_EQ(dm.Backup().Cursor()->RecordCount(), 1);
    dm.Cancelar();
  }
}

// A period whose eSocial competence is closed is marked closed; a
// complementary or grouping one is not. (Imported: a typed period of a
// closed competence is refused before, by the payment-date rule.)
TEST_P(RuvDMPeriodoCalculoTeste, ValidarCompetenciaFechadaMarcaFechado) {
  FecharCompetencia("01/12/2026", kIndApuracaoMensal);
  auto& dm = Modulo();
  dm.SetImportacao(true);
  for (const auto& [tipo, fechado] : {std::pair{10, "1"}, std::pair{8, "1"}, std::pair{9, "0"}, std::pair{7, "0"}}) {
    Preencher(dm, tipo, "01/12/2026", "21/12/2026");
    TnClientDataSet& ds = dm.nClientDataSet();
    ds.FieldByName("CODIGOEMPRESA").DefinirValor(1);
    ds.FieldByName("CODIGOPERCALCULO").DefinirValor(40);
    ds.FieldByName("TIPODCTOCOMPL").DefinirValor(3);
    EXPECT_EQ(Erro([&] { dm.ValidarDado(); }), "") << tipo;
    EXPECT_EQ(Texto(dm, "FECHADO"), fechado) << tipo;
    dm.Cancelar();
  }
  Preencher(dm, 10, "01/12/2026", "21/12/2026");
  dm.nClientDataSet().FieldByName("CODIGOEMPRESA").DefinirValor(1);
  dm.nClientDataSet().FieldByName("CODIGOPERCALCULO").DefinirValor(40);
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT FECHADO, SEQ FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 40"),
            "1,40;");
}

// ---------------------------------------------------------------- the screen's rules

TEST_P(RuvDMPeriodoCalculoTeste, FiltrosDosLookupsEDaLista) {
  auto& dm = Modulo();
  EXPECT_EQ(dm.FiltroLookup("CODIGOPERCALCCOMPL"), " (CODIGOTIPOCALC = 1)");
  EXPECT_EQ(dm.FiltroLookup("CODIGOPERCALCULOAGRUPADOR"), "CODIGOTIPOCALC = 9");
  const struct {
    const char *filtro, *esperado;
  } casos[] = {
      {"CODIGOTIPOCALC = 1", "CODIGOTIPOCALC = 1 and CodigoEmpresa = 1"},
      {"", "CodigoEmpresa = 1"},
      {"  ", "CodigoEmpresa = 1"},
      {"CodigoEmpresaCompl = 2", "CodigoEmpresaCompl = 2"},
  };
  for (const auto& c : casos) {
    std::string filtro = c.filtro;
    dm.DepoisCriarFiltroLista(filtro);  // what the web grid and --where run
    EXPECT_EQ(filtro, c.esperado) << c.filtro;
  }
  // The question a person deleting a period answers.
  EXPECT_TRUE(dm.PerguntaExclusao("Período de Cálculo")
                  .starts_with("Atenção, todos os dados deste Período de Cálculo serão \"Excluídos\"! Deseja continuar?"));
}

// The retroactive toggle flips the mode and proposes again; the selection
// button makes the browsed period the active one, never while typing.
TEST_P(RuvDMPeriodoCalculoTeste, BotoesRetroativoESelecionarPeriodo) {
  SoMarcoEAbril();
  auto& dm = Modulo();
  TnAction& retroativo = AcaoDoModulo(dm, kBotaoCadastroRetroativo);
  EXPECT_EQ(retroativo.Caption(), kCaptionCadastroRetroativo);
  EXPECT_EQ(retroativo.ImageIndex(), 211);
  EXPECT_EQ(retroativo.ShortCut(), "F6");
  EXPECT_TRUE(retroativo.Alternavel());
  TnAction& selecionar = AcaoDoModulo(dm, kBotaoSelecionarPeriodo);
  EXPECT_EQ(selecionar.Caption(), kCaptionSelecionarPeriodo);
  EXPECT_EQ(selecionar.ImageIndex(), 39);
  EXPECT_EQ(selecionar.ShortCut(), "Ctrl+Enter");

  Novo(dm, {{"CODIGOTIPOCALC", "1"}});
  EXPECT_EQ(Datas(dm), "01/05/2025 01/05/2025 31/05/2025");
  std::vector<int> flags{dm.FlagCadastroRetroativo()};
  ExecutarAcaoModulo(dm, kBotaoCadastroRetroativo);
  flags.push_back(dm.FlagCadastroRetroativo());
  EXPECT_TRUE(retroativo.Checked());
  EXPECT_EQ(Datas(dm), "01/02/2025 01/02/2025 28/02/2025");
  ExecutarAcaoModulo(dm, kBotaoCadastroRetroativo);
  flags.push_back(dm.FlagCadastroRetroativo());
  EXPECT_EQ(flags, (std::vector<int>{1, -1, 1}));
  EXPECT_FALSE(retroativo.Checked());

  const std::string antes = Contexto().PegarValorExternalVar("gCodigoPerCalculo");
  ExecutarAcaoModulo(dm, kBotaoSelecionarPeriodo);  // typing: nothing
  EXPECT_EQ(Contexto().PegarValorExternalVar("gCodigoPerCalculo"), antes);
  dm.Cancelar();
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOPERCALCULO", {TnValor(2)}));
  ExecutarAcaoModulo(dm, kBotaoSelecionarPeriodo);
  EXPECT_EQ(Contexto().PegarValorExternalVar("gCodigoPerCalculo"), "2");
  EXPECT_EQ(Contexto().PegarValorExternalVar("gPodeCalcular"), "-1");
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO FROM CFGEMPRESARUV WHERE CODIGOEMPRESA = 1"), "2;");
}

TEST_P(RuvDMPeriodoCalculoTeste, DetalhesVisiveisEGrupo) {
  auto& dm = Modulo();
  EXPECT_FALSE(EntradaLivreHabilitada(dm, kEntradaGrupoProcessamento));
  Preencher(dm, 7, "01/11/2026", "21/12/2026");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.FieldByName("TIPODCTOCOMPL").DefinirValor(3);
  EXPECT_TRUE(dm.OutrasInformacoesVisivel());
  EXPECT_TRUE(dm.DetalheVisivel(Detalhe("TnRuvDMPeriodoCalculoOutInf")));
  ds.FieldByName("CODIGOPERCALCULOAGRUPADOR").DefinirValor(6);
  EXPECT_FALSE(dm.OutrasInformacoesVisivel());
  EXPECT_FALSE(dm.ParcelamentoVisivel());
  dm.Cancelar();

  Preencher(dm, 1, "01/12/2026", "06/01/2027");
  ds.FieldByName("POSSUIPARCELAMENTO").DefinirValor("1");
  EXPECT_TRUE(dm.DetalheVisivel(Detalhe("TnRuvDMPeriodoCalculoParc")));
  EXPECT_EQ(dm.Status().AtualizarStatusParcelamento(), (TnTextoStatus{kStatusParcelamentoSemParcelas, TnCorStatus::Vermelho}));
  ds.FieldByName("POSSUIPARCELAMENTO").DefinirValor("0");
  EXPECT_FALSE(dm.ParcelamentoVisivel());
  EXPECT_EQ(dm.Status().AtualizarStatusParcelamento(), (TnTextoStatus{"", TnCorStatus::Verde}));

  // The group inputs while a period is inserted.
  dm.AtualizarEstadoCampos();
  EXPECT_TRUE(EntradaLivreHabilitada(dm, kEntradaGrupoProcessamento));
  EXPECT_TRUE(EntradaLivreHabilitada(dm, kEntradaEmpresasGrupo));
  EXPECT_FALSE(EntradaLivreHabilitada(dm, kEntradaPermiteErro));
  EXPECT_TRUE(dm.Grupo().PermiteErro());
  dm.Grupo().SetGrupoProcessamento(1);
  EXPECT_FALSE(EntradaLivreHabilitada(dm, kEntradaEmpresasGrupo));
  EXPECT_TRUE(EntradaLivreHabilitada(dm, kEntradaPermiteErro));
  dm.Grupo().SetGrupoProcessamento(0);
  EXPECT_TRUE(EntradaLivreHabilitada(dm, kEntradaEmpresasGrupo));
  EXPECT_FALSE(EntradaLivreHabilitada(dm, kEntradaPermiteErro));
  dm.Grupo().SetEmpresasGrupo("1-3");
  EXPECT_TRUE(EntradaLivreHabilitada(dm, kEntradaPermiteErro));
  dm.Cancelar();
  EXPECT_EQ(dm.Grupo().GrupoProcessamento(), 0);
  EXPECT_EQ(dm.Grupo().EmpresasGrupo(), "");
  EXPECT_FALSE(EntradaLivreHabilitada(dm, kEntradaGrupoProcessamento) || EntradaLivreHabilitada(dm, kEntradaEmpresasGrupo) ||
               EntradaLivreHabilitada(dm, kEntradaPermiteErro));
}

// The closing state of the row's competence (the 13th salary's is the
// annual one) and the DCTFWeb of its closing.
TEST_P(RuvDMPeriodoCalculoTeste, StatusFechamentoEDCTFWeb) {
  auto& dm = Modulo();
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOPERCALCULO", {TnValor(3)}));
  EXPECT_EQ(StatusDaLinha(dm, kStatusTextoFechamento), (TnTextoStatus{kStatusPeriodoAberto, TnCorStatus::Verde}));
  EXPECT_EQ(StatusDaLinha(dm, kStatusTextoDCTFWeb), (TnTextoStatus{}));
  FecharCompetencia("01/11/2026", kIndApuracaoMensal);
  EXPECT_EQ(StatusDaLinha(dm, kStatusTextoFechamento), (TnTextoStatus{"Período Fechado", TnCorStatus::Vermelho}));
  EXPECT_EQ(StatusDaLinha(dm, kStatusTextoDCTFWeb), (TnTextoStatus{}));
  Conexao().Executar("UPDATE ESOCIALDADOSS1299 SET PROCESSOUTRANSDCTFWEB = '1' WHERE CODIGOESOCIALTRANSACAO = 990001");
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET RECIBO = '1.2.3' WHERE CODIGOESOCIALTRANSACAO = 990001");
  EXPECT_EQ(StatusDaLinha(dm, kStatusTextoFechamento), (TnTextoStatus{"Período Fechado. Recibo: 1.2.3", TnCorStatus::Vermelho}));
  EXPECT_EQ(StatusDaLinha(dm, kStatusTextoDCTFWeb), (TnTextoStatus{kStatusDCTFWebTransmitida, TnCorStatus::Vermelho}));
  ASSERT_TRUE(ds.Locate("CODIGOPERCALCULO", {TnValor(5)}));  // 12/2026's annual assessment stays open
  FecharCompetencia("01/12/2026", kIndApuracaoMensal, 990002);
  EXPECT_EQ(StatusDaLinha(dm, kStatusTextoFechamento), (TnTextoStatus{kStatusPeriodoAberto, TnCorStatus::Verde}));
}

// A period a calculation run left halfway says so, in red, until a run of
// every contract clears its mark.
TEST_P(RuvDMPeriodoCalculoTeste, StatusCalculoInterrompido) {
  auto& dm = Modulo();
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOPERCALCULO", {TnValor(1)}));
  EXPECT_EQ(StatusDaLinha(dm, kStatusTextoCalculo), (TnTextoStatus{}));
  Semear("CALCULOINTERROMPIDO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"USUARIO", "ana"},
                                 {"INICIO", TnDataHora(fw::teste::Data("02/03/2025"), 8 * 3600 * 1000)},
                                 {"CONTRATOS", 30003}, {"GRAVADOS", 4000}});
  EXPECT_EQ(StatusDaLinha(dm, kStatusTextoCalculo),
            (TnTextoStatus{"Período 1: cálculo interrompido (iniciado em 02/03/2025 08:00:00 por ana, 4000 de 30003 "
                           "contratos gravados)",
                           TnCorStatus::Vermelho}));
  ASSERT_TRUE(ds.Locate("CODIGOPERCALCULO", {TnValor(3)}));
  EXPECT_EQ(StatusDaLinha(dm, kStatusTextoCalculo), (TnTextoStatus{}));
}

// The backups a new period of the company, type and competence would offer.
TEST_P(RuvDMPeriodoCalculoTeste, ListaDeBackup) {
  Semear("EVENTOVARIAVELSALVO", {{"CODIGOEMPRESA", TnValor(1)},
                                 {"CODIGOTIPOCALC", TnValor(1)},
                                 {"COMPET", TnValor(fw::teste::Data("01/12/2026"))},
                                 {"DATAPGTO", TnValor(fw::teste::Data("07/01/2027"))},
                                 {"SEQ", TnValor(1)},
                                 {"CODIGOFUNCCONTR", TnValor(1)},
                                 {"CODIGOEVENTO", TnValor(1)}});
  auto& dm = Modulo();
  Novo(dm, {{"CODIGOTIPOCALC", "8"}});
  ASSERT_NE(dm.Backup().Lista(), nullptr);
  EXPECT_TRUE(dm.Backup().Lista()->IsEmpty());
  EXPECT_FALSE(dm.Backup().PainelVisivel());
  dm.Cancelar();
  Novo(dm, {{"CODIGOTIPOCALC", "1"}});
  EXPECT_EQ(dm.Backup().Lista()->RecordCount(), 1);
  EXPECT_EQ(dm.Backup().Lista()->FieldByName("COMPET").Rotulo(), kCaptionBackupCompetencia);
  EXPECT_TRUE(dm.Backup().PainelVisivel());
  dm.Cancelar();
  EXPECT_FALSE(dm.Backup().PainelVisivel());
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMPeriodoCalculoTeste);

}  // namespace
}  // namespace nRuvDMPeriodoCalculo_U_test
}  // namespace corvane
