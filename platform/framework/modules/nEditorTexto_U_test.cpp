#include "nEditorTexto_U.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nRegistroDeclaracoes_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "nDMClientDataSet_U.h"
#include "nInstanciasDM_U.h"
#include "nRegistroClasse_U.h"

namespace fw {
namespace nEditorTexto_U_test {
namespace {

const TnRegistroDeclaracoes kTabelas("platform/framework", "tests/editortexto.tbl", R"(
TABLE TSTEDITORTEXTO "Textos de teste"
  CODIGO INTEGER NOT NULL "Código"
  TEXTO MEMO "Texto"
  KEY CODIGO
)");

// A module with a formula-like menu whose last group is read each time, as
// items read from a table are, and a script editor answering by its own
// functions.
class TstEditorTexto : public TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "TSTEDITORTEXTO"; }
  std::vector<TnItemInsercao> personalizados;
  int leiturasGrupos = 0;
};

const TnMetaClasseDe<TstEditorTexto> kMeta("TstEditorTexto");

class EditorTextoTeste : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"TSTEDITORTEXTO"});
    ExecutarSQLDireto("INSERT INTO TSTEDITORTEXTO (CODIGO, TEXTO) VALUES (1, 'EventoValor(1) * 10')");
    ExecutarSQLDireto("INSERT INTO TSTEDITORTEXTO (CODIGO, TEXTO) VALUES (2, NULL)");
    nRegisterClass(kMeta);
    dm_ = &dynamic_cast<TstEditorTexto&>(InstanciasDM(Contexto()).CriarDM("TstEditorTexto"));
    OferecerMenuInsercao(*dm_, {.nome = "Fórmulas",
                                .campo = "texto",
                                .legenda = "Fórmulas",
                                .dica = "Listagem das fórmulas",
                                .atalho = "Ctrl+F",
                                .grupos = [d = dm_] {
                                  ++d->leiturasGrupos;
                                  return std::vector<TnGrupoInsercao>{
                                      {"Condições", "Condições para utilizar nas Fórmulas",
                                       {{"condIF", "condIF(...)", "condIF: ...", "condIF(Condição; Valor 1; valor 2)"}}},
                                      {"Dias", "Fórmulas que tratam de Dias",
                                       {{"DiasFolga", "Dias Folgas", "Dias Folgas", "vDiaFolga"}}},
                                      {"Personalizados", "Referências que trazem valores de campos", d->personalizados}};
                                }});
  }
  void TearDown() override {
    if (!IsSkipped()) {
      InstanciasDM(Contexto()).DestruirDMDefinitivo("TstEditorTexto");
      nUnRegisterClass(kMeta);
    }
    TnTesteBanco::TearDown();
  }
  TnClientDataSet& Ds() { return dm_->nClientDataSet(); }
  std::string Texto() { return Ds().FieldByName("TEXTO").Text(); }
  // The row with this key, browsing.
  void Linha(int codigo) {
    ASSERT_TRUE(Ds().Locate("CODIGO", TnValores{TnValor(codigo)}));
  }
  TstEditorTexto* dm_ = nullptr;
};

// The item's text replaces the characters [inicio, fim) counted in code
// points, the caret right after it; an end beyond the text is its end.
TEST_P(EditorTextoTeste, SubstituiASelecaoOuInsereNoCursor) {
  dm_->personalizados = {{"X1", "X1 (Campo)", "Campo", "X1"}};
  struct Caso {
    const char* inicial;
    const char* item;
    std::size_t inicio, fim;
    const char* esperado;
    std::size_t cursor;
  } casos[] = {
      // the selected "EventoValor(1)" replaced
      {"EventoValor(1) * 10", "condIF", 0, 14, "condIF(Condição; Valor 1; valor 2) * 10", 34},
      // at the caret, nothing selected
      {"a + ", "DiasFolga", 4, 4, "a + vDiaFolga", 13},
      // past the end: appended
      {"a + ", "X1", 99, 99, "a + X1", 6},
      // an empty text
      {"", "DiasFolga", 0, 0, "vDiaFolga", 9},
      // offsets after multi-byte characters count characters, not bytes
      {"Condição + ", "x1", 11, 11, "Condição + X1", 13},
      {"Condição = Ação", "DiasFolga", 11, 15, "Condição = vDiaFolga", 20},
      // a start after the end is taken as the end: an insertion there
      {"abc", "X1", 3, 1, "aX1bc", 3},
  };
  Linha(1);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.inicial + std::string(" / ") + c.item);
    if (!Ds().EmEdicao()) Ds().Edit();
    Ds().FieldByName("TEXTO").DefinirTexto(c.inicial);
    const TnResultadoInsercao r = InserirItemMenu(*dm_, "fórmulas", c.item, c.inicio, c.fim);
    EXPECT_TRUE(r.inserido);
    EXPECT_EQ(Texto(), c.esperado);
    EXPECT_EQ(r.cursor, c.cursor);
  }
}

// A browsing row goes into edit; the text saved is the one typed.
TEST_P(EditorTextoTeste, PoeODataSetEmEdicaoEGrava) {
  Linha(2);
  ASSERT_EQ(Ds().State(), TnDataSetState::dsBrowse);
  InserirItemMenu(*dm_, "Fórmulas", "condIF", 0, 0);
  EXPECT_EQ(Ds().State(), TnDataSetState::dsEdit);
  EXPECT_EQ(Texto(), "condIF(Condição; Valor 1; valor 2)");
  dm_->Gravar();
  EXPECT_EQ(Linhas("SELECT TEXTO FROM TSTEDITORTEXTO WHERE CODIGO = 2"), "condIF(Condição; Valor 1; valor 2);");
  // A row being inserted stays in insert.
  Ds().Append();
  Ds().FieldByName("CODIGO").DefinirValor(TnValor(3));
  InserirItemMenu(*dm_, "Fórmulas", "DiasFolga", 0, 0);
  EXPECT_EQ(Ds().State(), TnDataSetState::dsInsert);
  EXPECT_EQ(Texto(), "vDiaFolga");
  Ds().Cancel();
}

// The button itself inserts nothing and leaves the row browsing; it does
// not even read the groups.
TEST_P(EditorTextoTeste, ONomeDoProprioMenuNaoInsereNada) {
  Linha(1);
  const int leituras = dm_->leiturasGrupos;
  const TnResultadoInsercao r = InserirItemMenu(*dm_, "Fórmulas", "Fórmulas", 0, 5);
  EXPECT_FALSE(r.inserido);
  EXPECT_EQ(r.cursor, 5u);
  EXPECT_EQ(Ds().State(), TnDataSetState::dsBrowse);
  EXPECT_EQ(Texto(), "EventoValor(1) * 10");
  EXPECT_EQ(dm_->leiturasGrupos, leituras);
}

// The groups are read at each insertion: an item added since is found, one
// that is no longer there is unknown, and so is an unknown menu; nothing
// changes on either refusal.
TEST_P(EditorTextoTeste, ItemOuMenuDesconhecido) {
  Linha(1);
  try {
    InserirItemMenu(*dm_, "Fórmulas", "X1", 0, 0);
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Item desconhecido no menu Fórmulas: X1");
  }
  EXPECT_EQ(Ds().State(), TnDataSetState::dsBrowse);
  EXPECT_THROW(InserirItemMenu(*dm_, "Outro", "condIF", 0, 0), std::invalid_argument);
  dm_->personalizados = {{"X1", "X1 (Campo)", "Campo", "X1"}};
  EXPECT_TRUE(InserirItemMenu(*dm_, "Fórmulas", "X1", 0, 0).inserido);
  EXPECT_EQ(Texto(), "X1EventoValor(1) * 10");
  Ds().Cancel();
}

// A menu that composes its items: the item and the selection go to the
// hook, whose answer (none: nothing) is typed; its own name over a selection
// asks the selection's edit, and without the hook or a selection nothing.
TEST_P(EditorTextoTeste, ItensCompostosEEdicaoDaSelecao) {
  std::vector<std::string> pedidos;
  OferecerMenuInsercao(*dm_, {.nome = "Compostos",
                              .campo = "TEXTO",
                              .legenda = "Compostos",
                              .grupos = [] { return std::vector<TnGrupoInsercao>{{"G", "", {{"A", "A", "", "a"}, {"N", "N", "", "n"}}}}; },
                              .compor = [&](const TnItemInsercao& item, std::string_view selecao) -> std::optional<std::string> {
                                pedidos.push_back(item.nome + "|" + std::string(selecao));
                                if (item.nome == "N") return std::nullopt;
                                return "<" + item.texto + ">";
                              },
                              .editarSelecao = [&](std::string_view selecao) -> std::optional<std::string> {
                                pedidos.push_back("editar|" + std::string(selecao));
                                if (selecao == "x") return std::nullopt;
                                return "[" + std::string(selecao) + "]";
                              }});
  Linha(1);
  EXPECT_TRUE(InserirItemMenu(*dm_, "Compostos", "A", 0, 11).inserido);
  EXPECT_EQ(Texto(), "<a>(1) * 10");
  EXPECT_FALSE(InserirItemMenu(*dm_, "Compostos", "N", 0, 0).inserido);
  EXPECT_TRUE(InserirItemMenu(*dm_, "Compostos", "Compostos", 3, 6).inserido);
  EXPECT_EQ(Texto(), "<a>[(1)] * 10");
  EXPECT_FALSE(InserirItemMenu(*dm_, "Compostos", "Compostos", 2, 2).inserido);
  EXPECT_EQ(pedidos, (std::vector<std::string>{"A|EventoValor", "N|", "editar|(1)"}));
  Ds().Cancel();
  // Refused by the hook: the row stays browsing.
  Linha(1);
  EXPECT_FALSE(InserirItemMenu(*dm_, "Compostos", "N", 0, 3).inserido);
  EXPECT_EQ(Ds().State(), TnDataSetState::dsBrowse);
}

TEST_P(EditorTextoTeste, DeclaracoesRecusadas) {
  EXPECT_THROW(OferecerMenuInsercao(*dm_, {.nome = "fórmulas", .campo = "TEXTO", .legenda = "x"}),
               std::invalid_argument);
  EXPECT_THROW(OferecerMenuInsercao(*dm_, {.nome = "", .campo = "TEXTO", .legenda = "x"}), std::invalid_argument);
  EXPECT_THROW(OferecerMenuInsercao(*dm_, {.nome = "Outro", .campo = "NADA", .legenda = "x"}),
               std::invalid_argument);
  ASSERT_EQ(MenusInsercao(*dm_).size(), 1u);
  EXPECT_EQ(MenusInsercao(*dm_)[0].campo, "TEXTO");
  EXPECT_EQ(MenuInsercao(*dm_, "fórmulas"), &MenusInsercao(*dm_)[0]);
  EXPECT_EQ(MenuInsercao(*dm_, "Outro"), nullptr);

  EXPECT_EQ(EditorScript(*dm_, "TEXTO"), nullptr);
  DeclararEditorScript(*dm_, {.campo = "texto"});
  EXPECT_THROW(DeclararEditorScript(*dm_, {.campo = "TEXTO"}), std::invalid_argument);
  EXPECT_THROW(DeclararEditorScript(*dm_, {.campo = "NADA"}), std::invalid_argument);
  ASSERT_NE(EditorScript(*dm_, "Texto"), nullptr);
  EXPECT_EQ(EditorScript(*dm_, "Texto")->campo, "TEXTO");
  EXPECT_EQ(EditoresScript(*dm_).size(), 1u);
}

// The faces' calls reach the module's functions; a plain memo has none.
TEST_P(EditorTextoTeste, DicaESaltoPelasFuncoesDoModulo) {
  EXPECT_THROW(PedirDicaParametro(*dm_, "TEXTO", "Ano(", 4), std::invalid_argument);
  EXPECT_THROW(PedirSaltoBloco(*dm_, "TEXTO", "", {}), std::invalid_argument);
  DeclararEditorScript(*dm_, {.campo = "TEXTO",
                              .dicaParametro = [](std::string_view linha, int coluna) -> std::optional<TnDicaParametro> {
                                if (linha.substr(0, 4) != "Ano(") return std::nullopt;
                                return TnDicaParametro{"ANO", coluna - 4, {"\"Param: TDateTime\""}};
                              },
                              .saltarBloco = [](std::string_view, TnPosicaoTexto c) {
                                return TnPosicaoTexto{c.linha + 2, 0};
                              }});
  const auto dica = PedirDicaParametro(*dm_, "texto", "Ano(x, ", 7);
  ASSERT_TRUE(dica);
  EXPECT_EQ(dica->funcao, "ANO");
  EXPECT_EQ(dica->parametro, 3);
  EXPECT_FALSE(PedirDicaParametro(*dm_, "TEXTO", "x := 1", 2));
  EXPECT_EQ(PedirSaltoBloco(*dm_, "TEXTO", "begin\nend", {0, 1}), (TnPosicaoTexto{2, 0}));
}

TAVIREL_NOS_DOIS_MOTORES(EditorTextoTeste);

}  // namespace
}  // namespace nEditorTexto_U_test
}  // namespace fw
