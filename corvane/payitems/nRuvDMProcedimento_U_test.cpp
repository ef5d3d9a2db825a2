#include "nRuvDMProcedimento_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nEditorTexto_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/formulas/nCatalogoProcedimento_U.h"

namespace corvane {
namespace nRuvDMProcedimento_U_test {

using namespace fw;
namespace {

// ---------------------------------------------------------------- the editor's answers

TEST(ProcedimentoNumeracao, ProximoNumeroDepoisDoMaiorEmUso) {
  struct Caso {
    std::optional<int> maior;
    std::optional<int> proposto;
  };
  for (const Caso& c : {Caso{std::nullopt, 1}, Caso{0, 1}, Caso{40, 41}, Caso{174, 175}, Caso{9998, 9999},
                        Caso{9999, std::nullopt}}) {
    EXPECT_EQ(ProximoCodigoProcedimento(c.maior), c.proposto) << c.maior.value_or(-1);
  }
}

TEST(ProcedimentoDicaParametro, FuncaoEParametroDoCursor) {
  struct Caso {
    const char* linha;
    int coluna;  // -1: the line's end
    const char* funcao;  // nullptr: no hint
    int parametro;
  };
  const Caso casos[] = {
      // After the first comma, the first argument being a call of its own.
      {"x := Ano(DataSemHora(d), ", -1, "Ano", 1},
      {"x := Ano(", -1, "Ano", 0},
      {"x := ano(d", -1, "Ano", 0},
      {"x := Ano  (d, e", -1, "Ano", 1},
      {"x := Mes(Max(a, b), c", -1, "Mes", 1},
      {"x := Ano(x, (a + b) * 2, ", -1, "Ano", 2},
      {"x := Ano(x) + Dia(", -1, "Dia", 0},
      {"x := UltimoDiaSemana(Dia(d), ", -1, "UltimoDiaSemana", 1},
      // Inside a call that is no completion word: its commas are its own.
      {"x := Ano(TruncarValor(a, b", -1, "Ano", 0},
      {"x := TruncarValor(v, 2", -1, nullptr, 0},
      {"(a, b", -1, nullptr, 0},
      // Before the closing parenthesis, and after it.
      {"x := Dia(d)", 10, "Dia", 0},
      {"x := Dia(d)", -1, nullptr, 0},
      {"x := Dia(d)", 400, nullptr, 0},
      {"x := Ano(d, e)", 12, "Ano", 1},
      {"x := Ano(d", 0, nullptr, 0},
      {"", 0, nullptr, 0},
      // Commas and parentheses in quotes and comments are no code.
      {"x := Ano('a,b', ", -1, "Ano", 1},
      {"x := Ano(d { a, b) } ", -1, "Ano", 0},
      {"x := Ano(d (* ,), *) ", -1, "Ano", 0},
      // Latin-1 letters are identifier characters, × and ÷ are not.
      {"x := ÀAno(d", -1, nullptr, 0},
      {"x := 2×Ano(d", -1, "Ano", 0},
      {"x := 2÷Mes(d, ", -1, "Mes", 1},
      {"vValorçã := Dia(d, ", -1, "Dia", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.linha) + " @" + std::to_string(c.coluna));
    const int coluna = c.coluna < 0 ? 1000 : c.coluna;
    const std::optional<TnDicaParametro> dica = DicaParametroProcedimento(c.linha, coluna);
    if (!c.funcao) {
      EXPECT_FALSE(dica.has_value());
      continue;
    }
    ASSERT_TRUE(dica.has_value());
    EXPECT_EQ(dica->funcao, c.funcao);
    EXPECT_EQ(dica->parametro, c.parametro);
  }
}

TEST(ProcedimentoDicaParametro, AnoMostraSuasLinhasAsOutrasNenhuma) {
  const auto ano = DicaParametroProcedimento("x := ANO(", 9);
  ASSERT_TRUE(ano.has_value());
  EXPECT_THAT(ano->linhas, ::testing::ElementsAre(std::string(payroll::kDicaParametrosProcedimento),
                                                  std::string(payroll::kDicaParametroAno)));
  EXPECT_EQ(payroll::kDicaParametroAno, "\"Param: TDateTime\"");
  const auto dia = DicaParametroProcedimento("x := Dia(", 9);
  ASSERT_TRUE(dia.has_value());
  EXPECT_TRUE(dia->linhas.empty());
}

TEST(ProcedimentoSaltoBeginEnd, ParDoBeginOuDoEnd) {
  const char* aninhado =
      "begin\n"        // 0
      "  if x then\n"  // 1
      "  begin\n"      // 2
      "    y := 1;\n"  // 3
      "  end;\n"       // 4
      "end.";          // 5
  struct Caso {
    const char* texto;
    TnPosicaoTexto cursor;
    TnPosicaoTexto destino;
  };
  const Caso casos[] = {
      // A begin enclosing another pair stops on the outer end, from
      // anywhere on the word.
      {aninhado, {0, 0}, {5, 0}},
      {aninhado, {0, 3}, {5, 0}},
      {aninhado, {0, 5}, {5, 0}},
      {aninhado, {2, 2}, {4, 2}},
      {aninhado, {4, 3}, {2, 2}},
      {aninhado, {5, 0}, {0, 0}},
      // Any other word, or none: the caret stays.
      {aninhado, {1, 2}, {1, 2}},
      {aninhado, {3, 4}, {3, 4}},
      {aninhado, {1, 0}, {1, 0}},
      {aninhado, {9, 0}, {9, 0}},
      {"BEGIN x := 1; END;", {0, 0}, {0, 14}},
      // No partner: the text's end, or its start.
      {"begin\n  x := 1;", {0, 0}, {1, 9}},
      {"x := 1;\nend;", {1, 1}, {0, 0}},
      // Words in quotes and comments do not count; words only whole.
      {"begin\n  { end }\n  s := 'end';\n  // end\n  (* begin\n end *)\nend;", {0, 0}, {6, 0}},
      {"begin\n  endereco := 1;\nend;", {0, 0}, {2, 0}},
      // "end" closes a case too.
      {"begin\n  case x of\n    1: y := 1;\n  end;\nend;", {0, 0}, {4, 0}},
      {"begin\n  case x of\n    1: y := 1;\n  end;\nend;", {3, 2}, {1, 2}},
      // Columns are characters, not bytes.
      {"begin ação := 'ã'; end;", {0, 0}, {0, 19}},
      {"begin ação := 'ã'; end;", {0, 20}, {0, 0}},
      {"begin\r\n  x := 1;\r\nend;\r\n", {2, 0}, {0, 0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " @" + std::to_string(c.cursor.linha) + "," + std::to_string(c.cursor.coluna));
    const TnPosicaoTexto destino = SaltarBeginEnd(c.texto, c.cursor);
    EXPECT_EQ(destino.linha, c.destino.linha);
    EXPECT_EQ(destino.coluna, c.destino.coluna);
  }
}

TEST(ProcedimentoInserirRegra, LinhaPartidaEmVoltaDoNomeECursorDepoisDele) {
  struct Caso {
    const char* linha;
    int coluna;
    const char* regra;
    TnLinhaInserida esperado;
  };
  const Caso casos[] = {
      {"x :=  + 1;", 5, "TruncarValor", {"x := TruncarValor + 1;", 17}},
      {"x := 1;", 0, "Ano", {"Anox := 1;", 3}},
      {"x := ", 5, "ResultadoValor", {"x := ResultadoValor", 19}},
      {"x := ", 40, "Dia", {"x := Dia", 8}},
      {"", 0, "Mes", {"Mes", 3}},
      {"ação := ;", 8, "Dia", {"ação := Dia;", 11}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.linha) + " @" + std::to_string(c.coluna));
    EXPECT_EQ(InserirRegraNaLinha(c.linha, c.coluna, c.regra), c.esperado);
  }
}

// ---------------------------------------------------------------- the module

class ProcedimentoTeste : public fw::teste::TnTesteModulo {
 protected:
  TnDMClientDataSet& Modulo() { return Abrir("TnRuvDMProcedimento"); }

  // The number a new row gets, the row then abandoned.
  std::string Proposta(TnDMClientDataSet& dm) {
    dm.nClientDataSet().Append();
    const std::string codigo = dm.nClientDataSet().FieldByName("CODIGOPROCED").ComoString();
    dm.Cancelar();
    return codigo;
  }

  void SemearProcedimento(int codigo, const std::string& script = {}) {
    Semear("PROCEDIMENTO", {{"CODIGOPROCED", codigo}, {"DESCRPROCED", "P" + std::to_string(codigo)},
                            {"DETALHPROCED", script}});
  }
};

TEST_P(ProcedimentoTeste, PropoeONumeroSeguinteAoMaiorEmUso) {
  auto& dm = Modulo();
  // The demo holds the standard procedures delivered with the official
  // tables, the last of them 195 (the termination's items).
  EXPECT_EQ(Linhas("SELECT MAX(CODIGOPROCED) FROM PROCEDIMENTO"), "195;");
  EXPECT_EQ(Proposta(dm), "196");
  // The statement runs again for each new row.
  Esvaziar({"PROCEDIMENTO"});
  dm.Refresh();
  EXPECT_EQ(Proposta(dm), "1");
  for (int codigo = 1; codigo <= 40; ++codigo) SemearProcedimento(codigo);
  EXPECT_EQ(Proposta(dm), "41");
  // A row typed and not yet saved keeps its number.
  Digitar(dm, {{"DESCRPROCED", "Novo"}});
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOPROCED").ComoString(), "41");
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOPROCED").ComoString(), "42");
  dm.Cancelar();
  // The last four-digit number taken: the person types one.
  Esvaziar({"PROCEDIMENTO"});
  SemearProcedimento(kMaiorCodigoProcedimento);
  dm.Refresh();
  EXPECT_EQ(Proposta(dm), "");
}

TEST_P(ProcedimentoTeste, CamposObrigatoriosEChave) {
  auto& dm = Modulo();
  struct Caso {
    TnParesCampo campos;
    std::string erro;
  };
  const Caso casos[] = {
      {{{"DESCRPROCED", ""}}, "DESCRPROCED: O campo Descrição é obrigatório"},
      {{{"CODIGOPROCED", ""}, {"DESCRPROCED", "Sem número"}}, "CODIGOPROCED: O campo Procedimento é obrigatório"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Erro(dm, [&] { Digitar(dm, c.campos); }), c.erro);
  // The key refuses a second procedure with the number of another.
  EXPECT_NE(Erro(dm,
                 [&] {
                   Digitar(dm, {{"CODIGOPROCED", "1"}, {"DESCRPROCED", "Outro Salário"}});
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT DESCRPROCED FROM PROCEDIMENTO WHERE CODIGOPROCED = 1"), "Salário;");
}

TEST_P(ProcedimentoTeste, ScriptQueNaoCompilaNuncaEGravado) {
  auto& dm = Modulo();
  struct Caso {
    const char* script;
    const char* posicao;  // "" compiles
  };
  const Caso casos[] = {
      {"ResultadoValor := ResultadoBase * 2;", ""},
      {"begin\n  if ResultadoBase > 0 then\n    ResultadoValor := TruncarValor(ResultadoBase / 3, 2);\nend;", ""},
      // A blank script is a procedure without one, as the calculation reads it.
      {"", ""},
      {" \n\t", ""},
      {"ResultadoValor := ;", "(linha 1, coluna 19)"},
      {"begin\n  ResultadoValor := 1\n  ResultadoBase := 2;\nend;", "(linha 3, coluna 3)"},
      {"begin\n  Total := 1;\nend;", "(linha 2, coluna 3)"},
  };
  int codigo = 600;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.script);
    ++codigo;
    const std::string erro = Erro(dm, [&] {
      Digitar(dm, {{"CODIGOPROCED", std::to_string(codigo)}, {"DESCRPROCED", "Teste"}, {"DETALHPROCED", c.script}});
      dm.Gravar();
    });
    const std::string gravado =
        Linhas("SELECT COUNT(*) FROM PROCEDIMENTO WHERE CODIGOPROCED = " + std::to_string(codigo));
    if (*c.posicao == 0) {
      EXPECT_EQ(erro, "");
      EXPECT_EQ(gravado, "1;");
      continue;
    }
    EXPECT_THAT(erro, ::testing::StartsWith("DETALHPROCED: Procedimento " + std::to_string(codigo) + ": "));
    EXPECT_THAT(erro, ::testing::EndsWith(c.posicao));
    EXPECT_EQ(gravado, "0;");
  }
  // A stored procedure keeps its script when a change does not compile.
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOPROCED", {TnValor(std::int16_t{601})}));
  EXPECT_THAT(Erro(dm,
                   [&] {
                     dm.nClientDataSet().Edit();
                     DigitarCampo(dm, "DETALHPROCED", "ResultadoValor := (1;");
                     dm.Gravar();
                   }),
              ::testing::EndsWith("(linha 1, coluna 21)"));
  EXPECT_EQ(Linhas("SELECT DETALHPROCED FROM PROCEDIMENTO WHERE CODIGOPROCED = 601"),
            "ResultadoValor := ResultadoBase * 2;;");
}

TEST_P(ProcedimentoTeste, ExclusaoRecusadaEnquantoUmEventoOUsa) {
  SemearProcedimento(700, "ResultadoValor := 1;");
  SemearProcedimento(701, "ResultadoValor := 2;");
  Semear("EVENTO", {{"CODIGOEVENTO", 4700}, {"DESCREVENTO", "Usa o 701"}, {"CODIGOPROCED", 701},
                    {"CODIGOESTRUT", "01.01.01.01"}, {"REFEREVENTO", 2}, {"TIPOEVENTO", 1}});
  auto& dm = Modulo();
  TnClientDataSet& ds = dm.nClientDataSet();
  // Used by a pay item: the demo's salary, the one seeded.
  for (const int usado : {1, 701}) {
    SCOPED_TRACE(usado);
    ASSERT_TRUE(ds.Locate("CODIGOPROCED", {TnValor(static_cast<std::int16_t>(usado))}));
    EXPECT_EQ(Erro(dm, [&] { ds.Delete(); }), kMsgProcedimentoEmUso);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PROCEDIMENTO WHERE CODIGOPROCED = " + std::to_string(usado)), "1;");
  }
  // Used by none: deleted.
  ASSERT_TRUE(ds.Locate("CODIGOPROCED", {TnValor(std::int16_t{700})}));
  ds.Delete();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PROCEDIMENTO WHERE CODIGOPROCED = 700"), "0;");
  // A pay item that takes the procedure before the deletion is saved: the
  // save refuses it and the procedure stays.
  SemearProcedimento(702);
  dm.Refresh();
  ASSERT_TRUE(ds.Locate("CODIGOPROCED", {TnValor(std::int16_t{702})}));
  ds.Delete();
  ExecutarSQLDireto(Conexao(), "UPDATE EVENTO SET CODIGOPROCED = 702 WHERE CODIGOEVENTO = 4700");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), kMsgProcedimentoEmUso);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PROCEDIMENTO WHERE CODIGOPROCED = 702"), "1;");
}

TEST_P(ProcedimentoTeste, EditorDeScriptEMenuDasRegras) {
  auto& dm = Modulo();
  const TnEditorScript* editor = EditorScript(dm, "DETALHPROCED");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->linguagem, "pascal");
  EXPECT_EQ(editor->fonte, "Courier New");
  EXPECT_EQ(editor->tamanhoFonte, 10);
  std::vector<std::string> palavras, esperadas;
  for (const TnPalavraCompletar& p : editor->palavras) palavras.push_back(p.inserir + " | " + p.exibir);
  for (const payroll::TnPalavraProcedimento& p : payroll::PalavrasProcedimento())
    esperadas.push_back(std::string(p.inserir) + " | " + std::string(p.exibir));
  EXPECT_EQ(palavras, esperadas);
  EXPECT_EQ(editor->palavras.at(9).exibir, "função \\column{}\\style{+B}Ano\\style{-B}(_AData: TDateTime): Integer");
  // The faces ask the module's own answers.
  const auto dica = PedirDicaParametro(dm, "DETALHPROCED", "x := Ano(Dia(d), ", 17);
  ASSERT_TRUE(dica.has_value());
  EXPECT_EQ(dica->parametro, 1);
  EXPECT_EQ(PedirSaltoBloco(dm, "DETALHPROCED", "begin\nend;", {0, 0}), (TnPosicaoTexto{1, 0}));

  const TnMenuInsercao* menu = MenuInsercao(dm, kMenuRegrasProcedimento);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->campo, "DETALHPROCED");
  EXPECT_EQ(menu->legenda, "Regras (Valores)");
  EXPECT_EQ(menu->legendaDialogo, "Selecione a regra que deseja adicionar no procedimento");
  EXPECT_THAT(menu->colunasDialogo, ::testing::ElementsAre("Regra", "Documentação (Ajuda)"));
  const std::vector<TnGrupoInsercao> grupos = menu->grupos();
  ASSERT_EQ(grupos.size(), 1u);
  std::vector<std::string> regras;
  for (const TnItemInsercao& i : grupos[0].itens) regras.push_back(i.legenda + "=" + i.texto);
  EXPECT_THAT(regras, ::testing::ElementsAre("ResultadoValor=ResultadoValor", "ResultadoReferencia=ResultadoReferencia",
                                             "ResultadoBase=ResultadoBase", "BsCalcVlr=BsCalcVlr",
                                             "BsCalcVlrHora=BsCalcVlrHora", "EstruturaEvento=EstruturaEvento",
                                             "TruncarValor=TruncarValor", "DataSemHora=DataSemHora",
                                             "UltimoDiaSemana=UltimoDiaSemana", "Dia=Dia", "Mes=Mes", "Ano=Ano"));
  EXPECT_EQ(grupos[0].itens.at(6).dica, "Trunca o valor na quantidade de casas decimais desejadas.");

  // "TruncarValor" chosen with the caret in the middle of a line.
  Digitar(dm, {{"DESCRPROCED", "Com regra"}, {"DETALHPROCED", "ResultadoValor :=  + 1;\nResultadoBase := 2;"}});
  const TnResultadoInsercao r = InserirItemMenu(dm, kMenuRegrasProcedimento, "TruncarValor", 18, 18);
  EXPECT_TRUE(r.inserido);
  EXPECT_EQ(r.cursor, 30u);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("DETALHPROCED").ComoString(),
            "ResultadoValor := TruncarValor + 1;\nResultadoBase := 2;");
}

TEST_P(ProcedimentoTeste, AcaoDoMenu) {
  const TnMetaClasse* meta = nFindClass("TnRuvDMProcedimento");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->PegarTipoObjeto(), 1);
  TnActionList lista;
  meta->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* a = lista.FindAction("actTnRuvDMProcedimento");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Categoria(), "01 Cadastros\\070 Cálculo");
  EXPECT_EQ(a->Caption(), "Procedimentos");
  EXPECT_EQ(a->Ordem(), 110);
  EXPECT_TRUE(a->ControlaDireito());
  EXPECT_EQ(nFindClass("TnRuvDCProcedimento"), nullptr);
  EXPECT_TRUE(ExisteSQLNomeado(kSQLProcedimento01));
}

TAVIREL_NOS_DOIS_MOTORES(ProcedimentoTeste);

}  // namespace
}  // namespace nRuvDMProcedimento_U_test
}  // namespace corvane
