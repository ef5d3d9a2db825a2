/*
 * Drives the accounting export layout module as a user would: a row is appended or located, fields
 * are typed, menu items are inserted, and the test compares the row, the field states or the
 * preview text. The first fixture covers the preview, the field rules and the contents of the
 * menus. The second derives from it and adds a scripted dialog, so that inserting or reopening a
 * formula token gets its answers from a list. Rows are dropped with Cancelar before a test moves
 * on to another row, so edits do not leak from one step to the next.
 */
#include "nRuvDMLayoutArqContabilizacao_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "nFormulasLayoutContabil_U.h"
#include "nPreviaLayoutContabil_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"
#include "platform/framework/modules/nEditorTexto_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {
namespace nRuvDMLayoutArqContabilizacao_U_test {

using namespace fw;
namespace {

// A preview written by hand beside the tests.
std::string PreviaEsperada(const char* arquivo) {
  // Without the environment variable the path starts at the working directory. A file that cannot
  // be opened yields an empty string, so a wrong directory appears as a mismatch against the
  // preview, not as an open error.
  const char* raiz = std::getenv("TAVIREL_SOURCE_DIR");
  std::ifstream f(std::filesystem::path(raiz ? raiz : ".") / "corvane/accounting/testdata" / arquivo);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class LayoutContabilTeste : public fw::teste::TnTesteModulo {
 protected:
  // A skip raised in the base SetUp only leaves that function, so IsSkipped must be asked here
  // before the demo data is selected.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnruvDMLayoutArqContabilizacao& Layouts() {
    return Abrir<TnruvDMLayoutArqContabilizacao>("TnruvDMLayoutArqContabilizacao");
  }
  // A new layout with what the rules leave open typed in.
  static void NovoLayout(TnruvDMLayoutArqContabilizacao& dm, const char* tipo) {
    // The row is left unsaved in insert state, so a caller can type over any of these values and
    // then cancel or save. The layout code and QTDECONTASLINHA are not typed, which lets the rules
    // test see what the module fills in by itself. Format 2 is typed because formats 0 and 1 close
    // the GERARCABSEPARADOLANC switch.
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : TnParesCampo{{"DESCRLAYOUT", "Teste"},
                                                   {"NOMEARQ", "ctb.txt"},
                                                   {"FORMATOARQUIVO", "2"},
                                                   {"TIPOARQ", tipo},
                                                   {"NATUREZALCTOCREDITO", "C"},
                                                   {"NATUREZALCTODEBITO", "D"},
                                                   {"NATUREZALCTOPARTIDADOBRADA", "X"},
                                                   {"CONSIDERARRATEIO", "0"},
                                                   {"PARTIDADOBRADA", "0"}})
      DigitarCampo(dm, campo, texto);
  }
};

TEST_P(LayoutContabilTeste, PreviaDasSecoes) {
  struct Caso {
    const char* tipo;
    const char* delimitador;
    std::array<std::string, 6> modelos;
    const char* esperado;
  };
  const std::string cabecalho = "[CodigoEmpresa;1;4;0;1;0;;][RazaoSocialEmp;2;10; ;0;1;;]";
  // The first two cases share the file kind and the template and differ only in the delimiter, so
  // a difference between their expected previews comes from the delimiter alone. The third fills
  // all six templates, mixing fixed text such as "H" and "T" with tokens.
  const Caso casos[] = {
      {"2", ";", {cabecalho, "", "", "", "", ""}, "previa_delimitada.txt"},
      {"2", "~", {cabecalho, "", "", "", "", ""}, "previa_sem_delimitador.txt"},
      {"1",
       "",
       {"H[CodigoEmpresa;1;4;0;1;0;;][CodigoEstab;1;0;0;1;0;;]", "G[pCodigoPerCalculo;1;1;0;1;0;;]",
        "[pDataInicial;3;10;dd/mm/yyyy;/;0;;]", "[pNumeroLote;1;-1;;0;0;;]", "[RazaoSocialEmp;2;5;;0;0;;]", "T"},
       "previa_seis_secoes.txt"},
  };
  auto& dm = Layouts();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esperado);
    NovoLayout(dm, c.tipo);
    // Kind 1 leaves the delimiter field disabled, so its case carries an empty text and the field
    // is not typed at all.
    if (*c.delimitador) DigitarCampo(dm, "CARACTERDELIMITATOR", c.delimitador);
    // The order must match the positions in modelos: the managerial footer comes before the
    // accounting footer, so "T", the sixth text, lands in LAYOUTRODAPE.
    const char* campos[] = {"LAYOUTCABECALHO",       "LAYOUTCABECALHOGERENCIAL", "LAYOUTTRAILLER",
                            "LAYOUTTRAILLERGERENCIAL", "LAYOUTRODAPEGERENCIAL",  "LAYOUTRODAPE"};
    // An empty template is skipped, not typed as an empty text, so its section stays unfilled and
    // should add no line to the preview.
    for (int i = 0; i < 6; ++i)
      if (!c.modelos[i].empty()) DigitarCampo(dm, campos[i], c.modelos[i]);
    EXPECT_EQ(dm.TextoExemplo(), PreviaEsperada(c.esperado));
    // Dropping the unsaved row lets the next case append a fresh one with no template left over
    // from this case.
    dm.Cancelar();
  }
}

// The rules of a new layout.
TEST_P(LayoutContabilTeste, RegrasDosCampos) {
  auto& dm = Layouts();
  auto& ds = dm.nClientDataSet();
  NovoLayout(dm, "1");
  // Nothing typed a count of accounts, so the 3 is the module's own default for a new row.
  EXPECT_EQ(ds.FieldByName("QTDECONTASLINHA").ComoString(), "3");
  EXPECT_FALSE(dm.EstadoCampo("CARACTERDELIMITATOR").enabled);
  DigitarCampo(dm, "TIPOARQ", "2");
  EXPECT_TRUE(dm.EstadoCampo("CARACTERDELIMITATOR").enabled);
  EXPECT_TRUE(dm.EstadoCampo("GERARCABSEPARADOLANC").enabled);
  // The switch is set once, before the loop. The pass with format 0 shows that it is both closed
  // and put back to "0"; the pass with format 1 shows that it stays so.
  DigitarCampo(dm, "GERARCABSEPARADOLANC", "1");
  for (const char* formato : {"0", "1"}) {
    DigitarCampo(dm, "FORMATOARQUIVO", formato);
    EXPECT_FALSE(dm.EstadoCampo("GERARCABSEPARADOLANC").enabled) << formato;
    EXPECT_EQ(ds.FieldByName("GERARCABSEPARADOLANC").ComoString(), "0") << formato;
  }
  DigitarCampo(dm, "CARACTERDELIMITATOR", ";");
  // The value is set directly on the field, not typed. Zero is the highest code that the rule
  // "greater than 0" still refuses.
  ds.FieldByName("CODIGOLAYOUTCONTABILIZACAO").DefinirValor(TnValor(0));
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), std::string("CODIGOLAYOUTCONTABILIZACAO: ") + kMsgCodigoLayoutInvalido);
}

// The file name's placeholders go in where the caret is.
TEST_P(LayoutContabilTeste, MarcadoresDoNomeArquivo) {
  auto& dm = Layouts();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOLAYOUTCONTABILIZACAO", {TnValor(1)}));
  const std::string antes = ds.FieldByName("NOMEARQ").ComoString();
  // Both positions are the same, so nothing is selected and the marker is inserted without
  // replacing text. They count UTF-8 characters, not bytes; a byte length would overshoot as soon
  // as the name held an accented letter.
  InserirItemMenu(dm, "NomeArquivo", "[Compet]", ContarCaracteresUTF8(antes), ContarCaracteresUTF8(antes));
  EXPECT_EQ(ds.FieldByName("NOMEARQ").ComoString(), antes + "[Compet]");
  dm.Cancelar();
}

// The demo's layout fills the six sections.
TEST_P(LayoutContabilTeste, LayoutDeDemonstracao) {
  auto& dm = Layouts();
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOLAYOUTCONTABILIZACAO", {TnValor(1)}));
  const std::string texto = dm.TextoExemplo();
  for (const char* legenda : {"Cabeçalho Arquivo:", "Cabeçalho Gerencial:", "Detalhe Contas Contábeis:",
                              "Detalhe Contas Gerenciais:", "Rodapé Contas Gerenciais:", "Rodapé Contas Contábeis:"})
    EXPECT_NE(texto.find(legenda), std::string::npos) << legenda;
}

// Every template editor offers the "Fórmulas" menu with the six groups in
// order; each token inserts through the formula dialog.
TEST_P(LayoutContabilTeste, MenuFormulasDosSeisModelos) {
  auto& dm = Layouts();
  for (const char* campo : {"LAYOUTCABECALHO", "LAYOUTCABECALHOGERENCIAL", "LAYOUTTRAILLER", "LAYOUTTRAILLERGERENCIAL",
                            "LAYOUTRODAPEGERENCIAL", "LAYOUTRODAPE"}) {
    // Each editor's menu is registered under "Formulas" followed by its field name, so a renamed
    // field changes the menu's key too.
    const TnMenuInsercao* menu = MenuInsercao(dm, std::string("Formulas") + campo);
    ASSERT_NE(menu, nullptr) << campo;
    EXPECT_EQ(menu->campo, campo);
    EXPECT_EQ(menu->legenda, "Fórmulas");
    EXPECT_EQ(menu->dica, "Listagem das fórmulas");
    EXPECT_EQ(menu->atalho, "Ctrl+F");
    std::vector<std::string> grupos;
    for (const TnGrupoInsercao& g : menu->grupos()) {
      grupos.push_back(g.legenda);
      EXPECT_EQ(g.dica, "Condições para utilizar nas Fórmulas");
    }
    // Comparing whole vectors checks the number of groups and their order along with the captions.
    EXPECT_EQ(grupos, (std::vector<std::string>{"Parâmetros", "Empresa", "Estabelecimento", "Contabilização",
                                                "Contas Gerenciais", "Outras Funções"}));
  }
  const TDadosMenuFilho* quebra = TokenFormulaLayout(kTokenQuebrarLinha);
  ASSERT_NE(quebra, nullptr);
  EXPECT_EQ(quebra->ACaption, "Quebrar linha");
  EXPECT_EQ(TokenFormulaLayout("cpffuncionario")->ATipoCampo, 6);
}

class FormulasLayoutTeste : public LayoutContabilTeste {
 protected:
  TnInterlocutorRoteiroDigitado& Digitar(std::vector<std::string> respostas) {
    // The old scope is destroyed before the new one is built. Plain assignment would construct the
    // new scope first and only then destroy the old one, so their lifetimes would overlap.
    escopo_.reset();
    auto roteiro = std::make_unique<TnInterlocutorRoteiroDigitado>(std::move(respostas));
    // The reference is taken before the move, which empties the pointer but leaves the object at
    // the same address. Use it before the next call to Digitar, which drops the scope that
    // received this script.
    TnInterlocutorRoteiroDigitado& r = *roteiro;
    escopo_ = std::make_unique<TnEscopoInterlocutor>(Contexto(), std::move(roteiro));
    return r;
  }
  void TearDown() override {
    // The scope was built on the test's context, so it has to go before the base class tears that
    // down.
    escopo_.reset();
    LayoutContabilTeste::TearDown();
  }
  std::unique_ptr<TnEscopoInterlocutor> escopo_;
};

// The managerial tokens stay out of the accounting detail and go into the
// managerial one, composed of the dialog's answers.
TEST_P(FormulasLayoutTeste, TokenGerencialSoNoDetalheGerencial) {
  auto& dm = Layouts();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOLAYOUTCONTABILIZACAO", {TnValor(1)}));
  const std::string contabil = ds.FieldByName("LAYOUTTRAILLER").ComoString();
  // The script holds no answers, because the refusal has to come before the dialog asks anything.
  Digitar({});
  EXPECT_EQ(Erro(dm, [&] { InserirItemMenu(dm, "FormulasLAYOUTTRAILLER", "ValorLctoCC", 0, 0); }),
            std::string("LAYOUTTRAILLER: ") + kMsgRegraGerencialNoDetalheContabil);
  EXPECT_EQ(ds.FieldByName("LAYOUTTRAILLER").ComoString(), contabil);
  dm.Cancelar();
  ASSERT_TRUE(ds.Locate("CODIGOLAYOUTCONTABILIZACAO", {TnValor(1)}));
  const std::string gerencial = ds.FieldByName("LAYOUTTRAILLERGERENCIAL").ComoString();
  // The eight answers become the token's last eight parts in order: 10, 2, "," for Vírgula, 0, 1
  // for Direita, 0 for Nenhum and two empty texts. The 5 after the name is not asked for.
  auto& roteiro = Digitar({"10", "2", "Vírgula", "0", "Direita", "Nenhum", "", ""});
  InserirItemMenu(dm, "FormulasLAYOUTTRAILLERGERENCIAL", "ValorLctoCC", 0, 0);
  EXPECT_EQ(ds.FieldByName("LAYOUTTRAILLERGERENCIAL").ComoString(), "[ValorLctoCC;5;10;2;,;0;1;0;;]" + gerencial);
  ASSERT_EQ(roteiro.PerguntasDigitadas().size(), 8u);
  EXPECT_NE(roteiro.PerguntasDigitadas()[0].texto.find("Valor rateado por Centro de Custo"), std::string::npos);
  dm.Cancelar();
  // A plain choice cancelled writes nothing.
  ASSERT_TRUE(ds.Locate("CODIGOLAYOUTCONTABILIZACAO", {TnValor(1)}));
  Digitar({"Cancelar"});
  EXPECT_FALSE(InserirItemMenu(dm, "FormulasLAYOUTRODAPE", "pDataInicial", 0, 0).inserido);
  dm.Cancelar();
}

// A selection of exactly one menu token reopens the dialog with its values;
// a cancel writes back the values shown. Anything else does nothing.
TEST_P(FormulasLayoutTeste, TokenSelecionadoReabreODialogo) {
  auto& dm = Layouts();
  auto& ds = dm.nClientDataSet();
  NovoLayout(dm, "1");
  const std::string token = "[CodigoEmpresa;1;4;0;1;0;;]";
  DigitarCampo(dm, "LAYOUTCABECALHO", "H " + token + "[CodigoEstab;1;2;0;1;0;;]X");
  const std::string menu = "FormulasLAYOUTCABECALHO";
  // The answer 8 replaces the 4 in the token; the cancel at the second question then keeps the
  // remaining values. The token has 27 characters, so the selection from 1 to 29 takes the blank
  // and the token, and the blank is gone from the result.
  auto& roteiro = Digitar({"8", "Cancelar"});
  // " [..]" with its blank: trimmed before it is read.
  EXPECT_TRUE(InserirItemMenu(dm, menu, menu, 1, 2 + token.size()).inserido);
  EXPECT_EQ(ds.FieldByName("LAYOUTCABECALHO").ComoString(), "H[CodigoEmpresa;1;8;0;1;0;;][CodigoEstab;1;2;0;1;0;;]X");
  ASSERT_EQ(roteiro.PerguntasDigitadas().size(), 2u);
  struct Caso {
    const char* caso;
    std::size_t de, ate;
  };
  const std::string agora = ds.FieldByName("LAYOUTCABECALHO").ComoString();
  Digitar({});
  // The text has 54 characters. From 1 to 53 lies over both tokens, 0 to 1 is just the "H", 3 to 3
  // is a bare caret, and 5 to 28 starts inside the first token and ends at its closing bracket.
  for (const Caso& c : {Caso{"dois tokens", 1, agora.size() - 1}, Caso{"sem colchetes", 0, 1},
                        Caso{"sem seleção", 3, 3}, Caso{"só o fim de um token", 5, 28}}) {
    EXPECT_FALSE(InserirItemMenu(dm, menu, menu, c.de, c.ate).inserido) << c.caso;
    EXPECT_EQ(ds.FieldByName("LAYOUTCABECALHO").ComoString(), agora) << c.caso;
  }
  // The selection from 0 to 18 covers this whole token, so the brackets are right and only the
  // name, which is not in the menu, stops it.
  DigitarCampo(dm, "LAYOUTCABECALHO", "[Desconhecido;1;4]");
  EXPECT_FALSE(InserirItemMenu(dm, menu, menu, 0, 18).inserido);
  dm.Cancelar();
}

// TEST_P bodies run only for an instantiated suite, and a suite goes by its fixture's name, so the
// derived fixture needs its own line.
TAVIREL_NOS_DOIS_MOTORES(LayoutContabilTeste);
TAVIREL_NOS_DOIS_MOTORES(FormulasLayoutTeste);

}  // namespace
}  // namespace nRuvDMLayoutArqContabilizacao_U_test
}  // namespace corvane
