/*
 * Drives the contract template screen and its page modules against a seeded database and then
 * compares the tabs, the messages and the rows stored. Most tests follow one path: SemearModelo
 * writes a template, Modelo opens the screen on it, Pagina fetches a tab's module, DigitarCampo
 * types into it, Gravar saves and TextosGravados reads the table back. A fake PDF printer stands
 * in for the real one, so a test can choose how many sheets a page takes. The demo data already
 * holds template 1, so the seeded ones use codes from 900 up.
 */
#include "nRuvDMContratoPersonalizado_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nCamposContratoPersonalizado_U.h"
#include "nRuvDMContratoPersonalizadoDet_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nEditorTexto_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nImpressoraPDF_U.h"
#include "platform/report/testsupport/nImpressoraPDFFalsa_U.h"

namespace corvane {
namespace nRuvDMContratoPersonalizado_U_test {

using namespace fw;
namespace {

constexpr int kModelo = 900;  // no demo template uses it

class ContratoPersonalizadoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // The fake is kept so that a test can change its sheet count or its availability and read what
    // it was asked to print.
    impressora_ = report::teste::UsarImpressoraFalsa(Contexto());
  }

  // A template with the pages given (their texts, from page 1).
  void SemearModelo(const std::vector<std::string>& paginas, int codigo = kModelo) {
    Semear("CONTRATOPERSONALIZADO", {{"CODIGOCONTRATOPERSO", codigo}, {"DESCCONTRATOPERSO", "Modelo de teste"}});
    // SEQ counts from 1 while the vector counts from 0: the first text becomes page 1.
    for (std::size_t i = 0; i < paginas.size(); ++i)
      Semear("CONTRATOPERSONALIZADODET", {{"CODIGOCONTRATOPERSO", codigo},
                                           {"SEQ", static_cast<int>(i + 1)},
                                           {"DETALHECONTRATOPERSO", paginas[i]}});
  }

  // The templates' screen on the template.
  TnRuvDMContratoPersonalizado& Modelo(int codigo = kModelo) {
    auto& dm = Abrir<TnRuvDMContratoPersonalizado>("TnRuvDMContratoPersonalizado");
    // Locate scrolls the dataset, and that scroll rebuilds the tabs for the template wanted.
    EXPECT_TRUE(dm.nClientDataSet().Locate("CODIGOCONTRATOPERSO", {codigo}));
    return dm;
  }

  static TnRuvDMContratoPersonalizadoDet& Pagina(TnRuvDMContratoPersonalizado& dm, int n) {
    // ModuloPagina gives nullptr for a page without a tab, and the cast passes it on; the throw
    // then ends the test with the page's number instead of a null dereference.
    auto* pagina = dynamic_cast<TnRuvDMContratoPersonalizadoDet*>(dm.ModuloPagina(n));
    if (!pagina) throw std::logic_error("sem a página " + std::to_string(n));
    return *pagina;
  }

  std::vector<std::string> TextosGravados(int codigo = kModelo) {
    std::vector<std::string> textos;
    // Reads the table and not the screen's dataset, so unsaved typing does not show up here.
    auto r = ExecutarSQL("SELECT DETALHECONTRATOPERSO FROM CONTRATOPERSONALIZADODET WHERE CODIGOCONTRATOPERSO = :C "
                         "ORDER BY SEQ",
                         {{"C", codigo}});
    for (; !r->Eof(); r->Next()) textos.push_back(r->Fields(0).ComoString());
    return textos;
  }

  std::shared_ptr<report::teste::TnImpressoraPDFFalsa> impressora_;
};

TEST_P(ContratoPersonalizadoTeste, ClassesDoEditor) {
  ConferirFatos({"TnRuvDMContratoPersonalizado", "01 Cadastros\\140 Editor de Contratos Personalizados",
                 "Contrato Personalizado", 10, TnDireitoClasse::Proprio, 1, "CODIGOCONTRATOPERSO"});
  // The page class borrows its access right from another class, while the two query classes have
  // none to check.
  ConferirFatos({"TnRuvDMContratoPersonalizadoDet", "01 Cadastros\\200 Editor de Contratos Personalizados",
                 "Contrato Personalizado Detalhe", 20, TnDireitoClasse::EmprestadoDe, 1, "CODIGOCONTRATOPERSO;SEQ"});
  ConferirFatos({"TnRuvDCContratoPersonalizado", "01 Cadastros\\00 Consultas", "Contrato Personalizado", 14,
                 TnDireitoClasse::NaoControlado, 2});
  ConferirFatos({"TnRuvDCContratoPersonalizadoDet", "01 Cadastros\\00 Consultas", "Contrato Personalizado Detalhe",
                 20, TnDireitoClasse::NaoControlado, 2, "CODIGOCONTRATOPERSO;SEQ"});
}

TEST_P(ContratoPersonalizadoTeste, CodigoProximoLivreEForaDosLimitesRecusado) {
  auto& dm = Abrir<TnRuvDMContratoPersonalizado>("TnRuvDMContratoPersonalizado");
  auto& ds = dm.nClientDataSet();
  ds.Append();
  // Append alone proposes the next free code; Cancelar then discards the row, so nothing is left
  // behind for the second check.
  EXPECT_EQ(ds.FieldByName("CODIGOCONTRATOPERSO").ComoInteger(), 2);  // the demo template is 1
  dm.Cancelar();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOCONTRATOPERSO", "0"}, {"DESCCONTRATOPERSO", "Zero"}}); }),
            "CODIGOCONTRATOPERSO: Código do contrato personalizado inválido!");
}

TEST_P(ContratoPersonalizadoTeste, UmaAbaPorPaginaEUmaAoMenos) {
  // Template 900 has no pages and 901 has three, which covers both the minimum of one tab and the
  // count from the table.
  SemearModelo({});
  SemearModelo({"<p>um</p>", "<p>dois</p>", "<p>três</p>"}, kModelo + 1);
  auto& dm = Modelo();
  EXPECT_EQ(dm.TitulosPaginas(), (std::vector<std::string>{"Página (1)"}));
  ASSERT_EQ(dm.InfoDetalhes().size(), 1u);
  EXPECT_EQ(dm.InfoDetalhes()[0].nome, "Pagina_1");
  // The tab exists but its module has no row: page 1 enters the table once something is typed in
  // it and saved.
  EXPECT_TRUE(Pagina(dm, 1).nClientDataSet().IsEmpty());
  // Another template: its own pages, each tab its own row.
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOCONTRATOPERSO", {kModelo + 1}));
  EXPECT_EQ(dm.TitulosPaginas(), (std::vector<std::string>{"Página (1)", "Página (2)", "Página (3)"}));
  for (int n = 1; n <= 3; ++n) {
    auto& ds = Pagina(dm, n).nClientDataSet();
    ASSERT_EQ(ds.RecordCount(), 1) << n;
    EXPECT_EQ(ds.FieldByName("SEQ").ComoInteger(), n);
  }
  EXPECT_EQ(Pagina(dm, 2).nClientDataSet().FieldByName("DETALHECONTRATOPERSO").ComoString(), "<p>dois</p>");
  // The digits are read after the prefix wherever it stands in the name; a name without the prefix
  // gives 0.
  EXPECT_EQ(PegarNumeroPagina("TnRuvDMContratoPersonalizadoDetPagina_12"), 12);
  EXPECT_EQ(PegarNumeroPagina("TnRuvDMContratoPersonalizadoDet"), 0);
}

TEST_P(ContratoPersonalizadoTeste, NovaPaginaAteVinte) {
  // Nineteen saved pages leave room for exactly one more, so the next call reaches the limit.
  SemearModelo(std::vector<std::string>(19, "<p>p</p>"));
  auto& dm = Modelo();
  auto& roteiro = Responder();
  auto* nova = dm.ActionsDataSet().FindAction(TnRuvDMContratoPersonalizado::kAcaoNovaPage);
  ASSERT_NE(nova, nullptr);
  // The enabled state is worked out in AtualizarAcoesModulo, so the test calls it before looking
  // at the button.
  dm.AtualizarAcoesModulo();
  EXPECT_TRUE(nova->Enabled());
  dm.actNovaPage();
  EXPECT_EQ(dm.TitulosPaginas().back(), "Página (20)");
  // The new page's row takes its number.
  auto& vinte = Pagina(dm, 20);
  // Page 20 has no row yet; typing in it starts one, and SEQ comes from the tab's number without
  // being typed.
  DigitarCampo(vinte, "DETALHECONTRATOPERSO", "<p>vinte</p>");
  EXPECT_EQ(vinte.nClientDataSet().FieldByName("SEQ").ComoInteger(), 20);
  dm.Gravar();
  EXPECT_EQ(TextosGravados().back(), "<p>vinte</p>");
  dm.AtualizarAcoesModulo();
  EXPECT_FALSE(nova->Enabled());
  // At the limit the call leaves the counter at 20 and shows the message, the only one of the
  // whole test.
  dm.actNovaPage();
  EXPECT_EQ(dm.Paginas(), 20);
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, kMsgMaximoPaginas);
}

TEST_P(ContratoPersonalizadoTeste, CamposDoContratoNosDoisMenus) {
  const auto campos = CamposContratoPersonalizado();
  EXPECT_EQ(campos.size(), 216u);
  struct Caso {
    const char* legenda;
    const char* token;
  };
  // The token is what stands before " - ", without leading blanks or the "&" of a menu caption. A
  // caption with no separator is its own token, and one that begins with the separator has none.
  const Caso casos[] = {
      {"@var(RuvEmp;122) - Código Empresa", "@var(RuvEmp;122)"},
      {"@var(RuvEmp;182) - Responsável/Preposto - Empresa", "@var(RuvEmp;182)"},
      {"{Quebra Pagina}", "{Quebra Pagina}"},
      {"  &@var(PegarValorParam;pTestemunha1) - Testemunha 1", "@var(PegarValorParam;pTestemunha1)"},
      {" - sem token", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(TokenDaLegenda(c.legenda), c.token) << c.legenda;

  auto& dm = Abrir<TnRuvDMContratoPersonalizadoDet>("TnRuvDMContratoPersonalizadoDet");
  const TnMenuInsercao* todos = MenuInsercao(dm, kMenuCamposContrato);
  const TnMenuInsercao* botao = MenuInsercao(dm, kMenuFormulasContrato);
  ASSERT_TRUE(todos && botao);
  EXPECT_EQ(botao->dica, "Adicionar fórmulas");
  EXPECT_EQ(botao->atalho, "F6");
  // Flattens a menu to "group|token" lines, so an entry is found only under its right group; an
  // entry outside any group begins with "|".
  const auto textos = [](const TnMenuInsercao& m) {
    std::vector<std::string> r;
    for (const auto& g : m.grupos())
      for (const auto& i : g.itens) r.push_back(g.legenda + "|" + i.texto);
    return r;
  };
  const auto tudo = textos(*todos);
  const auto doBotao = textos(*botao);
  EXPECT_EQ(tudo.size(), 216u);
  const auto tem = [](const std::vector<std::string>& l, const std::string& s) {
    return std::find(l.begin(), l.end(), s) != l.end();
  };
  EXPECT_TRUE(tem(tudo, "Empresa\\Razão Social|@var(RuvEmp;122)"));
  EXPECT_TRUE(tem(tudo, "|{Quebra Pagina}"));
  EXPECT_TRUE(tem(tudo, "Funcionário\\Contrato\\Registro|@Var(RuvEmp;1)"));
  EXPECT_TRUE(tem(tudo, "Funcionário\\Cadastro\\Dependente\\Filhos|@var(ruvVPegarHistoricoDependentes;1)"));
  // These entries belong to the context menu alone; the drop-down must leave them out.
  for (const char* fora : {"|{Quebra Pagina}", "Funcionário\\Contrato\\Registro|@Var(RuvEmp;1)",
                           "Funcionário\\Cadastro\\Documentos|@var(RuvEmp;220)",
                           "Funcionário\\Cadastro\\Geral|@var(RuvEmp;236)",
                           "Funcionário\\Contrato\\Registro|@var(RuvEmp;240)",
                           "Funcionário\\Históricos\\Anotações Ficha Registro|@var(ruvVPegarHistoricoAnotacoes;2)"})
    EXPECT_FALSE(tem(doBotao, fora)) << fora;
  EXPECT_TRUE(tem(doBotao, "Funcionário\\Cadastro\\Documentos|@var(RuvEmp;218)"));
  // The drop-down lacks 1 + 4 + 1 + 4 + 4 + 2 + 1 = 17 of the 216 entries, so it holds 199.
  EXPECT_EQ(doBotao.size(), 216u - 1 - 4 - 1 - 4 - 4 - 2 - 1);
}

TEST_P(ContratoPersonalizadoTeste, FormulaEntraNoTextoDaPagina) {
  SemearModelo({"<p>Nome: </p>"});
  auto& dm = Modelo();
  auto& pagina = Pagina(dm, 1);
  // Offset 9 is the end of "<p>Nome: ", 3 characters of tag and 6 of text; start and end are
  // equal, so nothing is replaced and the token lands before "</p>".
  InserirItemMenu(pagina, kMenuCamposContrato, "QuebraPagina", 9, 9);
  EXPECT_EQ(pagina.nClientDataSet().FieldByName("DETALHECONTRATOPERSO").ComoString(), "<p>Nome: {Quebra Pagina}</p>");
  // Without a caret the token goes to the end of the text, after the closing tag.
  pagina.InserirFormula("@var(RuvEmp;2) - Nome");
  dm.Gravar();
  EXPECT_EQ(TextosGravados(), (std::vector<std::string>{"<p>Nome: {Quebra Pagina}</p>@var(RuvEmp;2)"}));
}

TEST_P(ContratoPersonalizadoTeste, MoverPaginaTrocaComAVizinha) {
  SemearModelo({"<p>A</p>", "<p>B</p>", "<p>C</p>"});
  auto& dm = Modelo();
  auto& dois = Pagina(dm, 2);
  DigitarCampo(dois, "DETALHECONTRATOPERSO", "<p>B2</p>");
  // The page has unsaved typing, so the move is refused; the same call passes after Gravar.
  EXPECT_EQ(Erro([&] { dois.actMoverRegAcima(); }), kMsgGravarAntesDeMover);
  dm.Gravar();
  dois.actMoverRegAcima();
  EXPECT_EQ(TextosGravados(), (std::vector<std::string>{"<p>B2</p>", "<p>A</p>", "<p>C</p>"}));
  EXPECT_EQ(Pagina(dm, 1).nClientDataSet().FieldByName("DETALHECONTRATOPERSO").ComoString(), "<p>B2</p>");
  // The module stays bound to page 2 and now shows the text that moved there; the rows trade
  // contents, not modules.
  EXPECT_EQ(dois.nClientDataSet().FieldByName("DETALHECONTRATOPERSO").ComoString(), "<p>A</p>");
  Pagina(dm, 3).actMoverRegAbaixo();  // the last page: nothing below it
  Pagina(dm, 1).actMoverRegAcima();   // the first: nothing above it
  Pagina(dm, 2).actMoverRegAbaixo();
  // From B2, A, C the two calls at the edges change nothing, and moving page 2 down swaps A with
  // C.
  EXPECT_EQ(TextosGravados(), (std::vector<std::string>{"<p>B2</p>", "<p>C</p>", "<p>A</p>"}));
}

TEST_P(ContratoPersonalizadoTeste, PaginaDeDuasFolhasRecusada) {
  SemearModelo({"<p>um</p>"});
  // Any page whose markup contains "longo" counts as two sheets, any other as one.
  impressora_->paginas = [](std::string_view html) { return html.find("longo") != std::string_view::npos ? 2 : 1; };
  auto& dm = Modelo();
  auto& pagina = Pagina(dm, 1);
  DigitarCampo(pagina, "DETALHECONTRATOPERSO", "<p>texto longo</p>");
  // The error carries the field's name, and the failed save leaves the table with the old text.
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), std::string("DETALHECONTRATOPERSO: ") + kMsgSomenteUmaPagina);
  EXPECT_EQ(TextosGravados(), (std::vector<std::string>{"<p>um</p>"}));
  // What the printer was given is the page as it is stored.
  ASSERT_FALSE(impressora_->impressoes.empty());
  EXPECT_NE(impressora_->impressoes.back().html.find("<p>texto longo</p>"), std::string::npos);
  // Without a printer the page is not measured (the cancel went back to the
  // first template).
  impressora_->disponivel = false;
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOCONTRATOPERSO", {kModelo}));
  DigitarCampo(pagina, "DETALHECONTRATOPERSO", "<p>texto longo</p>");
  dm.Gravar();
  EXPECT_EQ(TextosGravados(), (std::vector<std::string>{"<p>texto longo</p>"}));
}

TEST_P(ContratoPersonalizadoTeste, PaginaDeDuasFolhasNaImpressoraReal) {
  // Takes the fake away, so the next line asks the printer then in use whether it can work;
  // without one the test is skipped and does not fail.
  report::DefinirImpressoraPDF(Contexto(), nullptr);
  if (!report::ImpressoraPDF(Contexto()).Disponivel()) GTEST_SKIP() << "chromium não instalado";
  SemearModelo({"<p>um</p>"});
  auto& dm = Modelo();
  auto& pagina = Pagina(dm, 1);
  std::string longo;
  // 120 paragraphs are far more than one A4 sheet holds, so the refusal comes from a real layout.
  for (int i = 0; i < 120; ++i) longo += "<p>Cláusula " + std::to_string(i) + ": o empregado cumprirá o horário.</p>";
  DigitarCampo(pagina, "DETALHECONTRATOPERSO", longo);
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), std::string("DETALHECONTRATOPERSO: ") + kMsgSomenteUmaPagina);
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOCONTRATOPERSO", {kModelo}));
  DigitarCampo(pagina, "DETALHECONTRATOPERSO", "<p>Cláusula única.</p>");
  dm.Gravar();
  EXPECT_EQ(TextosGravados(), (std::vector<std::string>{"<p>Cláusula única.</p>"}));
}

TEST_P(ContratoPersonalizadoTeste, TextoColadoGravaSemCodigoENulos) {
  SemearModelo({"<p>um</p>"});
  auto& dm = Modelo();
  auto& pagina = Pagina(dm, 1);
  // The length is given because the literal holds a NUL; built from the bare literal, the string
  // would end at "Contrato".
  DigitarCampo(pagina, "DETALHECONTRATOPERSO",
               std::string("<p onclick=\"roubar()\">Contrato\0 colado</p><script>roubar()</script>", 66));
  dm.Gravar();
  // The event attribute, the script element and the NUL are gone, and the paragraph with its text
  // remains.
  EXPECT_EQ(TextosGravados(), (std::vector<std::string>{"<p>Contrato colado</p>"}));
}

TEST_P(ContratoPersonalizadoTeste, NulosSaemNaGravacaoDoProprioRegistro) {
  // PostgreSQL refuses them; the row's own save writes the text, and a
  // failing save keeps nothing.
  SemearModelo({"<p>um</p>"});
  auto& pagina = Abrir<TnRuvDMContratoPersonalizadoDet>("TnRuvDMContratoPersonalizadoDet");
  ASSERT_TRUE(pagina.nClientDataSet().Locate("CODIGOCONTRATOPERSO;SEQ", {kModelo, 1}));
  // Eleven characters, two of them NUL: one between the letters and one before the closing tag.
  DigitarCampo(pagina, "DETALHECONTRATOPERSO", std::string("<p>a\0b\0</p>", 11));
  pagina.Gravar();
  EXPECT_EQ(TextosGravados(), (std::vector<std::string>{"<p>ab</p>"}));
  Semear("CONTRATOPERSONALIZADODET", {{"CODIGOCONTRATOPERSO", kModelo}, {"SEQ", 2}, {"DETALHECONTRATOPERSO", "x"}});
  // A page typed alone by its key (the command line's) that repeats a saved
  // one fails whole.
  Digitar(pagina, {{"CODIGOCONTRATOPERSO", std::to_string(kModelo)}, {"SEQ", "2"}, {"DETALHECONTRATOPERSO", "<p>y</p>"}});
  EXPECT_NE(Erro(pagina, [&] { pagina.Gravar(); }), "");
  // The table holds the same two rows as before the refused save.
  EXPECT_EQ(TextosGravados(), (std::vector<std::string>{"<p>ab</p>", "x"}));
}

TEST_P(ContratoPersonalizadoTeste, ExcluirPaginaTiraSuaAba) {
  SemearModelo({"<p>1</p>", "<p>2</p>", "<p>3</p>", "<p>4</p>", "<p>5</p>"});
  auto& dm = Modelo();
  auto& tres = Pagina(dm, 3);
  tres.nClientDataSet().Delete();
  dm.Gravar();
  // The tab of page 3 is gone and the others keep their numbers; the gap is not closed.
  EXPECT_EQ(dm.TitulosPaginas(), (std::vector<std::string>{"Página (1)", "Página (2)", "Página (4)", "Página (5)"}));
  EXPECT_EQ(TextosGravados(), (std::vector<std::string>{"<p>1</p>", "<p>2</p>", "<p>4</p>", "<p>5</p>"}));
  // Shown again, the template counts up to its highest page.
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOCONTRATOPERSO", {1}));
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOCONTRATOPERSO", {kModelo}));
  // The highest SEQ is still 5, so five tabs come back, the third with no row.
  EXPECT_EQ(dm.TitulosPaginas().size(), 5u);
}

TEST_P(ContratoPersonalizadoTeste, ContratoDeExperienciaDaDemonstracao) {
  auto& dm = Modelo(1);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("DESCCONTRATOPERSO").ComoString(), "Contrato de Experiência");
  EXPECT_EQ(dm.TitulosPaginas(), (std::vector<std::string>{"Página (1)", "Página (2)"}));
  EXPECT_NE(Pagina(dm, 1).nClientDataSet().FieldByName("DETALHECONTRATOPERSO").ComoString().find("@var(RuvEmp;2)"),
            std::string::npos);
}

TEST_P(ContratoPersonalizadoTeste, NovoModeloGanhaSuaPrimeiraPagina) {
  auto& dm = Abrir<TnRuvDMContratoPersonalizado>("TnRuvDMContratoPersonalizado");
  Digitar(dm, {{"DESCCONTRATOPERSO", "Contrato de Estágio"}});
  // Starting a new template drops the tabs of the one shown before, and no tab is made until the
  // save.
  EXPECT_TRUE(dm.TitulosPaginas().empty());
  dm.Gravar();
  // The insert raises the flag that makes Gravar rebuild the tabs, and a template without pages
  // gets page 1.
  EXPECT_EQ(dm.TitulosPaginas(), (std::vector<std::string>{"Página (1)"}));
  auto& pagina = Pagina(dm, 1);
  DigitarCampo(pagina, "DETALHECONTRATOPERSO", "<p>Estágio</p>");
  dm.Gravar();
  // The demo template is 1, so the new one was given code 2.
  EXPECT_EQ(TextosGravados(2), (std::vector<std::string>{"<p>Estágio</p>"}));
}

// Supplies the parameter of each TEST_P above, one value per database engine; without it these
// tests would not be instantiated.
TAVIREL_NOS_DOIS_MOTORES(ContratoPersonalizadoTeste);

}  // namespace
}  // namespace nRuvDMContratoPersonalizado_U_test
}  // namespace corvane
