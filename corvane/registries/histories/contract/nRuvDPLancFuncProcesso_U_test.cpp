#include "nRuvDPLancFuncProcesso_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMFuncProcesso_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPLancFuncProcesso_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
namespace {

// The demo company's contracts; Ana (contract 1) is bound to the demo's
// process 3 (valid through 2025) for the income tax. Process 8 has no
// validity.
class RuvDPLancFuncProcessoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Semear("PROCESSOJUDADM", {{"CODIGOEMPRESA", 1}, {"CODIGOPROCESSOJUDADM", 8}, {"NUMEROPROC", "00099990020254036100"},
                              {"DESCRICAOJUDADM", "Contribuições sem prazo"}});
  }
  TnRuvDPLancFuncProcesso& Tela() { return Abrir<TnRuvDPLancFuncProcesso>("TnRuvDPLancFuncProcesso"); }
  // The run with the parameters typed as a person does; what it threw.
  std::string Executar(TnRuvDPLancFuncProcesso& tela, const TnParesCampo& parametros) {
    for (const auto& [alias, texto] : parametros) tela.DefinirParametro(alias, texto);
    return Erro([&] { tela.Processar(); });
  }
  static TnParesCampo Parametros(const char* contratos, const char* processo = "8", const char* abrangencia = "2") {
    return {{"pCodigoFuncContr", contratos},
            {"pDataInicial", "01/03/2025"},
            {"pDataFinal", "31/03/2025"},
            {"pAbrangenciaDecisao", abrangencia},
            {"pCodigoProcessoJudAdm", processo}};
  }
  // "contract company start end scope process;" of the grid.
  static std::string Grade(TnRuvDPLancFuncProcesso& tela) {
    std::string s;
    TnClientDataSet& g = tela.Grade();
    for (g.First(); !g.Eof(); g.Next()) {
      std::string linha;
      for (const char* campo : {"CODIGOFUNCCONTR", "CODIGOEMPRESA", "DATAINICIAL", "DATAFINAL", "ABRANGENCIADECISAO",
                                "CODIGOPROCESSOJUDADM"})
        linha += (linha.empty() ? "" : " ") + g.FieldByName(campo).ComoString();
      s += linha + ";";
    }
    return s;
  }
};

// Each required parameter stops the run with its own message, before the
// grid is touched.
TEST_P(RuvDPLancFuncProcessoTeste, ParametroVazioParaAExecucao) {
  auto& tela = Tela();
  EXPECT_EQ(tela.GetControlValues("pCodigoEmpresa"), "1");
  ASSERT_EQ(Executar(tela, Parametros("2")), "");
  const std::string antes = Grade(tela);
  struct Caso {
    const char *alias, *mensagem;
  };
  const Caso casos[] = {
      {"pDataInicial", kMsgInformeDataInicialProcesso},
      {"pDataFinal", kMsgInformeDataFinalProcesso},
      {"pAbrangenciaDecisao", kMsgInformeAbrangencia},
      {"pCodigoProcessoJudAdm", kMsgInformeProcesso},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.alias);
    TnParesCampo parametros = Parametros("");
    for (auto& [alias, texto] : parametros)
      if (alias == c.alias) texto.clear();
    EXPECT_EQ(Executar(tela, parametros), c.mensagem);
    EXPECT_EQ(Grade(tela), antes);
  }
  EXPECT_EQ(Executar(tela, Parametros("1-x")).rfind("Intervalo inválido", 0), 0u);
  EXPECT_EQ(Grade(tela), antes);
}

// Without contracts every contract of the active company is listed once,
// also one already bound to processes; a choice narrows the list.
TEST_P(RuvDPLancFuncProcessoTeste, GradeDosContratosDaEmpresa) {
  Semear("FUNCPROCESSO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", fw::teste::Data("01/01/2025")},
                          {"DATAFINAL", fw::teste::Data("31/12/2025")}, {"ABRANGENCIADECISAO", 2},
                          {"CODIGOPROCESSOJUDADM", 3}});
  auto& tela = Tela();
  ASSERT_EQ(Executar(tela, Parametros("")), "");
  std::string esperado;
  auto contratos = ExecutarSQL("SELECT CODIGOFUNCCONTR FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 ORDER BY 1");
  for (contratos->First(); !contratos->Eof(); contratos->Next())
    esperado += contratos->Fields(0).ComoString() + " 1 01/03/2025 31/03/2025 2 8;";
  EXPECT_EQ(Grade(tela), esperado);
  EXPECT_FALSE(tela.TemAlteracoes());
  ASSERT_TRUE(tela.Grade().Locate("CODIGOFUNCCONTR", {TnValor(1)}));
  EXPECT_EQ(tela.Grade().FieldByName("NOMEFUNC").ComoString(), "Ana Souza");
  ASSERT_EQ(Executar(tela, Parametros("2-3;50")), "");
  EXPECT_EQ(Grade(tela), "2 1 01/03/2025 31/03/2025 2 8;3 1 01/03/2025 31/03/2025 2 8;50 1 01/03/2025 31/03/2025 2 8;");
}

// Under the simplified layout a grid row of scope 3 is refused: the run
// with it, and an edited row.
TEST_P(RuvDPLancFuncProcessoTeste, AbrangenciaDoLeiauteSimplificado) {
  auto& tela = Tela();
  EXPECT_EQ(Executar(tela, Parametros("2", "8", "3")), kMsgAbrangenciaLeiauteSimplificado);
  ASSERT_EQ(Executar(tela, Parametros("2")), "");
  TnClientDataSet& g = tela.Grade();
  g.Edit();
  g.FieldByName("ABRANGENCIADECISAO").DefinirValor(3);
  EXPECT_EQ(Erro([&] { g.Post(); }), kMsgAbrangenciaLeiauteSimplificado);
  g.Cancel();
  ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = '2.5'");
  eSocialRuv(Contexto()).Recarregar();
  EXPECT_EQ(Executar(tela, Parametros("2", "8", "3")), "");
}

// "Gravar" writes one binding per row in grid order (an existing one of the
// same key updated), each named in the message tree, and ends with the
// success line; the grid stays on its row.
TEST_P(RuvDPLancFuncProcessoTeste, GravarUmVinculoPorLinha) {
  Semear("FUNCPROCESSO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", fw::teste::Data("01/01/2024")},
                          {"DATAFINAL", fw::teste::Data("31/12/2024")}, {"ABRANGENCIADECISAO", 2},
                          {"CODIGOPROCESSOJUDADM", 8}, {"ORIGEMDADO", 3}});
  auto& tela = Tela();
  ASSERT_EQ(Executar(tela, Parametros("1-2")), "");
  TnClientDataSet& g = tela.Grade();
  g.Last();
  g.Edit();
  EXPECT_TRUE(tela.TemAlteracoes());
  g.FieldByName("DATAFINAL").DefinirValor(fw::teste::Data("30/04/2025"));
  g.Post();
  EXPECT_EQ(tela.CorCelula(kGradeFuncProcesso, 1, "DATAFINAL"), "green");
  EXPECT_EQ(tela.CorCelula(kGradeFuncProcesso, 0, "DATAFINAL"), "");
  tela.ExecutarFerramenta(kFerramentaGravar);
  EXPECT_EQ(tela.Mensagens().EmTexto(), "[info] Ana Souza8\n[info] Bruno Lima8\n[info] " +
                                            std::string(kMsgInclusaoRealizada) + "\n");
  EXPECT_EQ(g.FieldByName("CODIGOFUNCCONTR").ComoInteger(), 2);
  EXPECT_FALSE(tela.TemAlteracoes());
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, ABRANGENCIADECISAO, CODIGOPROCESSOJUDADM, DATAINICIAL, DATAFINAL, "
                   "ORIGEMDADO FROM FUNCPROCESSO ORDER BY 1, 2, 3"),
            "1,1,3,01/01/2025,31/12/2025,2;1,2,8,01/03/2025,31/03/2025,2;2,2,8,01/03/2025,30/04/2025,2;");
}

// A row the binding refuses saves no row at all and is reported as an
// error line; the person's edits stay until "Cancelar" discards them.
TEST_P(RuvDPLancFuncProcessoTeste, FalhaNaoGravaNadaECancelarDescarta) {
  auto& tela = Tela();
  ASSERT_EQ(Executar(tela, Parametros("1-3", "3")), "");
  TnClientDataSet& g = tela.Grade();
  g.First();
  g.Edit();
  g.FieldByName("DATAINICIAL").DefinirValor(fw::teste::Data("01/01/2025"));
  g.FieldByName("DATAFINAL").DefinirValor(fw::teste::Data("31/12/2025"));
  g.Post();
  tela.Gravar();
  EXPECT_EQ(tela.Mensagens().EmTexto(), "[info] Ana Souza3\n[info] Bruno Lima3\n[erro] " +
                                            std::string(kMsgProblemaInsercao) + kMsgDataInicialValidadeProcesso + "\n");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, ABRANGENCIADECISAO FROM FUNCPROCESSO"), "1,1;");
  EXPECT_FALSE(tela.TemAlteracoes());
  g.First();
  EXPECT_EQ(g.FieldByName("ALTERADO").ComoInteger(), 1);
  tela.ExecutarFerramenta(kFerramentaCancelar);
  g.First();
  EXPECT_EQ(g.FieldByName("DATAINICIAL").ComoData(), fw::teste::Data("01/03/2025"));
  EXPECT_EQ(g.FieldByName("ALTERADO").ComoInteger(), 0);
}

// The process column's editor button picks a process from the lookup; a
// cancelled pick, or another column, changes nothing.
TEST_P(RuvDPLancFuncProcessoTeste, EscolhaDoProcesso) {
  auto& tela = Tela();
  ASSERT_EQ(Executar(tela, Parametros("2")), "");
  TnClientDataSet& g = tela.Grade();
  tela.BotaoEditorGrade("DATAINICIAL");
  EXPECT_FALSE(tela.TemAlteracoes());
  Responder({"3 - Suspensão do IRRF sobre o abono anual - 01/01/2025 - 31/12/2025"});
  tela.BotaoEditorGrade("CODIGOPROCESSOJUDADM");
  EXPECT_EQ(g.FieldByName("CODIGOPROCESSOJUDADM").ComoInteger(), 3);
  EXPECT_TRUE(tela.TemAlteracoes());
  EXPECT_EQ(g.FieldByName("ALTERADO").ComoInteger(), 1);
}

// The person types the process, the dates and the scope into the rows, as
// any face does (EditarCelula); a value refused stays out of the row, the
// worker's columns are not typed, and "Gravar" writes the rows as typed.
TEST_P(RuvDPLancFuncProcessoTeste, CelulasDigitadasEGravadas) {
  auto& tela = Tela();
  ASSERT_EQ(Executar(tela, Parametros("1-2")), "");
  for (const auto& [campo, texto] : TnParesCampo{{"CODIGOPROCESSOJUDADM", "3"},
                                                 {"DATAINICIAL", "01/01/2025"},
                                                 {"DATAFINAL", "31/12/2025"},
                                                 {"ABRANGENCIADECISAO", "1"}})
    EXPECT_EQ(Erro([&] { tela.EditarCelula(kGradeFuncProcesso, 1, campo, texto); }), "") << campo;
  struct Caso {
    const char *campo, *texto, *erro;
  };
  const Caso recusas[] = {
      {"ABRANGENCIADECISAO", "3", "ABRANGENCIADECISAO: As Abrangências de Decisão válidas"},
      {"DATAFINAL", "31/13/2025", "DATAFINAL: "},
      {"NOMEFUNC", "Outro", "O campo Nome não pode ser alterado"},
      {"CODIGOFUNCCONTR", "7", "O campo Contrato do Empregado não pode ser alterado"},
  };
  for (const Caso& c : recusas) {
    SCOPED_TRACE(c.campo);
    EXPECT_EQ(Erro([&] { tela.EditarCelula(kGradeFuncProcesso, 1, c.campo, c.texto); }).rfind(c.erro, 0), 0u);
  }
  EXPECT_EQ(Grade(tela), "1 1 01/03/2025 31/03/2025 2 8;2 1 01/01/2025 31/12/2025 1 3;");
  EXPECT_EQ(tela.CorCelula(kGradeFuncProcesso, 1, "NOMEFUNC"), "green");
  EXPECT_EQ(tela.CorCelula(kGradeFuncProcesso, 0, "NOMEFUNC"), "");
  EXPECT_TRUE(tela.TemAlteracoes());
  tela.ExecutarFerramenta(kFerramentaGravar);
  EXPECT_EQ(tela.Mensagens().EmTexto(), "[info] Ana Souza8\n[info] Bruno Lima3\n[info] " +
                                            std::string(kMsgInclusaoRealizada) + "\n");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, ABRANGENCIADECISAO, CODIGOPROCESSOJUDADM, DATAINICIAL, DATAFINAL "
                   "FROM FUNCPROCESSO ORDER BY 1, 2, 3"),
            "1,1,3,01/01/2025,31/12/2025;1,2,8,01/03/2025,31/03/2025;2,1,3,01/01/2025,31/12/2025;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPLancFuncProcessoTeste);

}  // namespace
}  // namespace nRuvDPLancFuncProcesso_U_test
}  // namespace corvane
