/*
 * Builds small templates as JSON, runs the payroll spreadsheet module on them against the demo
 * company, and compares what the cells of the resulting pages show. Most tests take the same path:
 * Modelo makes the template, Planilha loads it and sets the reference date, Rodar runs it and
 * returns the failure text, and Celula reads a cell back. Two tests go through ReceberModelo and
 * ExecutarProcesso instead. Others skip the run and check the registered cell functions or the SQL
 * statements directly. Expected values rest on the demo data, so a change to that data, or to rows
 * a test seeds beforehand, changes them too.
 */
#include "nRuvDMPlanilha_U.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "nRuvOPlanilha_U.h"
#include "nSQLPlanilha_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMPlanilha_U_test {

using namespace fw;
namespace {

using TnCelulas = std::map<std::string, std::string>;

// A template: its first page's cells, its defined names (on that page) and
// further pages by name.
std::string Modelo(const TnCelulas& celulas, const TnCelulas& nomes, const std::vector<std::string>& outras = {}) {
  // The layout is a list of pages with their cells, a map from each defined name to a cell, and
  // the index of the active page. The first page is called "Modelo", and a page such as "Emp1"
  // appears only through a run or through `outras`.
  nlohmann::json paginas = nlohmann::json::array();
  paginas.push_back({{"nome", "Modelo"}, {"celulas", celulas}});
  // Each further page holds only A1 = "antiga", so a test can tell a page that was there before
  // the run from one the run made.
  for (const auto& p : outras) paginas.push_back({{"nome", p}, {"celulas", {{"A1", "antiga"}}}});
  nlohmann::json n = nlohmann::json::object();
  // Names are tied to the first page: the pair Empresas and Z1 becomes "Modelo!Z1". A name cannot
  // point to one of the further pages.
  for (const auto& [nome, celula] : nomes) n[nome] = "Modelo!" + celula;
  return nlohmann::json{{"paginas", paginas}, {"nomes", n}, {"ativa", 0}}.dump();
}

// The names every run of the demo company's period 1 takes (cells Z1 to
// Z3, beside their labels in Y: every text of a replication column is a
// keyword, so that the labels stay out of them).
TnCelulas Cabecalho(const char* empresas = "1", const char* periodos = "1", const char* replicacao = "A") {
  // With a null `replicacao` neither the label nor Z3 is written. NomesCabecalho must then be
  // called with false, or the defined name would point to a cell the template does not have.
  TnCelulas c{{"Y1", "Empresas"}, {"Z1", empresas}, {"Y2", "Periodos"}, {"Z2", periodos}};
  if (replicacao) c.insert({{"Y3", "Replicacao"}, {"Z3", replicacao}});
  return c;
}
// The defined names are what counts, not the labels in column Y: the cell labelled "Periodos" is
// reached through the name PeriodoCalculo.
TnCelulas NomesCabecalho(bool comReplicacao = true) {
  TnCelulas n{{"Empresas", "Z1"}, {"PeriodoCalculo", "Z2"}};
  if (comReplicacao) n["Replicacao"] = "Z3";
  return n;
}
// On a cell present in both maps, `b` wins. `a` is taken by value, so the caller's map stays as it
// was.
TnCelulas Juntar(TnCelulas a, const TnCelulas& b) {
  for (const auto& [k, v] : b) a[k] = v;
  return a;
}

class PlanilhaFolhaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp only leaves that function, so it has to be asked for here
    // before the demo company is selected.
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnRuvDMPlanilha& Planilha(const std::string& modelo) {
    auto& dm = Abrir<TnRuvDMPlanilha>("TnRuvDMPlanilha");
    dm.CarregarPasta(modelo);
    // A fixed date keeps the history lookups independent of the day the tests run. Here the field
    // is set directly and the defined name DataReferencia plays no part.
    dm.FDataReferencia = fw::teste::Data("31/03/2025");
    return dm;
  }
  // The run's failure ("" when it ran to the end).
  std::string Rodar(TnRuvDMPlanilha& dm) {
    return Erro([&] { dm.ExecutarInterno(); });
  }
  // What a cell of a page shows; "(sem página)" when the page is not there.
  static std::string Celula(TnRuvDMPlanilha& dm, const char* pagina, const char* endereco) {
    // A missing page gives the marker text, while a cell that was never written gives "", just as
    // an empty one does. An expected "" therefore does not tell the two apart.
    const report::TnPagina* p = dm.FindPage(pagina);
    if (!p) return "(sem página)";
    const auto ref = report::LerReferencia(endereco);
    const report::TnCelula* c = p->Celula(ref->linha, ref->coluna);
    return c ? c->valor.Exibir() : std::string();
  }
  // Reads the cell's text rather than its displayed value. The difference matters for quoted
  // classifications: the text is '01.10' with both apostrophes, while Celula shows it without the
  // leading one. The page must exist.
  static std::string TextoCelula(TnRuvDMPlanilha& dm, const char* pagina, const char* endereco) {
    const auto ref = report::LerReferencia(endereco);
    return dm.FindPage(pagina)->Texto(ref->linha, ref->coluna);
  }
  static bool TemFormula(TnRuvDMPlanilha& dm, const char* pagina) {
    for (const auto& [pos, c] : dm.FindPage(pagina)->Celulas())
      if (c.EhFormula()) return true;
    return false;
  }
};

// ---------------------------------------------------------------- replication

TEST_P(PlanilhaFolhaTeste, ReplicacaoPorContratoUmaLinhaPorContratoSemFormulas) {
  // Row 5 is the replicated block and "Fim" marks what lies below it. Three contracts need two
  // more rows, so "Fim" goes from B7 to B9. The reference to A5 must follow each copy: row 6 looks
  // up contract 2 and row 7 contract 3.
  auto& dm = Planilha(
      Modelo(Juntar(Cabecalho(), {{"A5", "FUNC"}, {"B5", "=ruvFunc(2;A5)"}, {"B7", "Fim"}}), NomesCabecalho()));
  ASSERT_EQ(Rodar(dm), "");
  const std::vector<std::pair<const char*, const char*>> esperado = {
      {"A5", "1"}, {"B5", "Ana Souza"},      {"A6", "2"},  {"B6", "Bruno Lima"},
      {"A7", "3"}, {"B7", "Carla Ferreira"}, {"B9", "Fim"}};
  for (const auto& [endereco, valor] : esperado) EXPECT_EQ(Celula(dm, "Emp1", endereco), valor) << endereco;
  // The payroll functions answer from the module only during a run, so a formula left in the page
  // could fall back to its placeholder at a later recalculation. The finished page must hold
  // values alone.
  EXPECT_FALSE(TemFormula(dm, "Emp1"));
  EXPECT_EQ(dm.GetcxSpreadSheetBook().Tag(), nullptr);
  EXPECT_EQ(dm.curMovimento, nullptr);  // the cursors go with the run
}

TEST_P(PlanilhaFolhaTeste, CasosDaReplicacao) {
  // Contract 3 moves to establishment 2 and to unit 01.10 for the two-level cases.
  const auto mover = [this] {
    ExecutarSQLDireto(Conexao(),
                      "UPDATE FUNCLOCAL SET CODIGOESTAB = 2, CLASSIFORGAN = '01.10' WHERE CODIGOEMPRESA = 1 AND "
                      "CODIGOFUNCCONTR = 3");
    Semear("ORGANOGRAMA",
           {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}, {"CLASSIFORGAN", "01.10"}, {"DESCRORGAN", "Vendas"}});
  };
  // Called once, before the loop, so all the cases see the moved contract. The classification and
  // two-level cases take their expected values from it; contracts 1 and 2 remain in establishment
  // 1.
  mover();
  struct Caso {
    const char* nome;
    TnCelulas celulas;
    TnCelulas nomes;
    // Pages already in the workbook before the run, such as an "Emp20" that has to disappear when
    // company 20 has no movement.
    std::vector<std::string> paginasAntigas;
    // The whole message, compared exactly; "" means that the run reached its end.
    const char* erro;
    std::vector<std::pair<const char*, const char*>> celulasEsperadas;  // page!cell, value
  };
  // In the two-level case the outer block is rows 5 and 6, held together by "..." in A6, and the
  // inner one is row 6. Establishment 1 gives its heading in row 5 and contracts 1 and 2 in rows 6
  // and 7; establishment 2 gives row 8 and contract 3 in row 9. The "..." cells receive the
  // establishment's code. In the "1A;A" case the second level is valid, yet it writes nothing
  // because the level before it could not be converted, so A5 still shows FUNC.
  const Caso casos[] = {
      {"empresa sem movimento: nenhuma página, a antiga sai",
       Juntar(Cabecalho("1;20", "1;201"), {{"A5", "FUNC"}}),
       NomesCabecalho(),
       {"Emp20"},
       "",
       {{"Emp1!A5", "1"}, {"Emp20!A1", "(sem página)"}}},
      {"coluna que não se converte: o nível e os seguintes não escrevem",
       Juntar(Cabecalho("1", "1", "1A;A"), {{"A5", "FUNC"}, {"B5", "x"}}),
       NomesCabecalho(),
       {},
       "",
       {{"Emp1!A5", "FUNC"}, {"Emp1!A6", ""}}},
      {"classificação entre apóstrofos guarda os zeros",
       Juntar(Cabecalho(), {{"A5", "ORGAN"}, {"B5", "=ruvOrganDescr(2;A5)"}}),
       NomesCabecalho(),
       {},
       "",
       {{"Emp1!A5", "01.10'"}, {"Emp1!B5", "Vendas"}, {"Emp1!A6", "1'"}, {"Emp1!B6", "Organograma não encontrado."}}},
      {"sem Replicacao: o modelo recalculado e congelado",
       Juntar(Cabecalho("1", "1", nullptr), {{"A5", "FUNC"}, {"B5", "=2*3"}}),
       NomesCabecalho(false),
       {},
       "",
       {{"Emp1!A5", "FUNC"}, {"Emp1!B5", "6"}}},
      {"dois níveis: cada filial com seus contratos",
       Juntar(Cabecalho("1", "1", "A;B"), {{"A5", "ESTAB"}, {"A6", "..."}, {"B6", "FUNC"}, {"C6", "=ruvFunc(2;B6)"}}),
       NomesCabecalho(),
       {},
       "",
       {{"Emp1!A5", "1"},
        {"Emp1!B6", "1"},
        {"Emp1!C6", "Ana Souza"},
        {"Emp1!A7", "1"},
        {"Emp1!B7", "2"},
        {"Emp1!C7", "Bruno Lima"},
        {"Emp1!A8", "2"},
        {"Emp1!A9", "2"},
        {"Emp1!B9", "3"},
        {"Emp1!C9", "Carla Ferreira"}}},
      {"palavra desconhecida",
       Juntar(Cabecalho(), {{"A5", "xyz"}}),
       NomesCabecalho(),
       {},
       "Coluna de Replicação XYZ Inválida!",
       {}},
      {"sem Empresas", {{"Z2", "1"}}, {{"PeriodoCalculo", "Z2"}}, {}, "Empresas não informada", {}},
      {"sem PeriodoCalculo", {{"Z1", "1"}}, {{"Empresas", "Z1"}}, {}, kMsgPeriodoCalculoNaoInformado, {}},
      {"período sem competência", Cabecalho("1", "99"), NomesCabecalho(), {}, kMsgCompetenciaNaoLocalizada, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto& dm = Planilha(Modelo(c.celulas, c.nomes, c.paginasAntigas));
    EXPECT_EQ(Rodar(dm), c.erro);
    for (const auto& [onde, valor] : c.celulasEsperadas) {
      // "Emp20!A1" is split into page "Emp20" and cell "A1". Cases that expect a failure list no
      // cells, so for them the message is the whole check.
      const std::string texto(onde);
      const auto bang = texto.find('!');
      EXPECT_EQ(Celula(dm, texto.substr(0, bang).c_str(), texto.substr(bang + 1).c_str()), valor) << onde;
    }
  }
}

TEST_P(PlanilhaFolhaTeste, ClassificacaoEscritaEntreApostrofos) {
  // Puts every contract of the company in one unit, so that the first replicated row, A5, has to
  // be 01.10. The apostrophes keep the code as text; read as a number it would lose its leading
  // zero.
  ExecutarSQLDireto(Conexao(), "UPDATE FUNCLOCAL SET CLASSIFORGAN = '01.10' WHERE CODIGOEMPRESA = 1");
  auto& dm = Planilha(Modelo(Juntar(Cabecalho(), {{"A5", "ORGAN"}}), NomesCabecalho()));
  ASSERT_EQ(Rodar(dm), "");
  EXPECT_EQ(TextoCelula(dm, "Emp1", "A5"), "'01.10'");
}

// The defined names' texts reach the statements only as intervals.
TEST_P(PlanilhaFolhaTeste, TextoQueNaoEIntervaloParaNomeandoONome) {
  // The list has the two required names and four optional ones, each with a text that is no code,
  // range or list. "1;x" shows that one bad item spoils the whole list, and "1--2" that a doubled
  // hyphen is no range.
  const std::pair<const char*, const char*> casos[] = {
      {"Empresas", "1 OR 1=1"}, {"PeriodoCalculo", "1); DELETE FROM FUNCCONTRATO; --"},
      {"Filiais", "1;x"},       {"Funcionarios", "' OR ''='"},
      {"CentroCustos", "1--2"}, {"LocalContabil", "abc"}};
  for (const auto& [nome, texto] : casos) {
    SCOPED_TRACE(nome);
    TnCelulas celulas = Juntar(Cabecalho(), {{"A5", "FUNC"}, {"Z4", texto}});
    TnCelulas nomes = NomesCabecalho();
    // For Empresas and PeriodoCalculo this replaces the valid cell from the header; for the other
    // names it adds one. Either way only the name under test points to the bad text in Z4.
    nomes[nome] = "Z4";
    auto& dm = Planilha(Modelo(celulas, nomes));
    const std::string erro = Rodar(dm);
    // A search limited to position 0 is a prefix test: the message must open with the defined
    // name, and whatever follows "Intervalo inválido" is left open.
    EXPECT_EQ(erro.rfind(std::string(nome) + ": Intervalo inválido", 0), 0u) << erro;
  }
  // The DELETE in the PeriodoCalculo text must not have reached the database. All ten contracts of
  // the company are counted here, not just the three with movement in period 1.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1"), "10;");
}

// "3.5" and "3;4" mark several periods: the keys carry no competence.
TEST_P(PlanilhaFolhaTeste, VariosPeriodosSemCompetenciaNaChave) {
  // A dot or a semicolon in the text takes COMPET out of the key, while the hyphen form "3-5"
  // leaves it in. The keys have to match this, as the cursors are sorted and restricted by these
  // same fields.
  const std::pair<const char*, bool> casos[] = {{"1", true}, {"3.5", false}, {"3;4", false}, {"3-5", true}};
  for (const auto& [periodos, comCompet] : casos) {
    SCOPED_TRACE(periodos);
    auto& dm = Planilha(Modelo(Juntar(Cabecalho("1", periodos), {{"A5", "FUNC"}}), NomesCabecalho()));
    ASSERT_EQ(Rodar(dm), "");
    // Only contract 2 is given; -1, -1.0 and the empty text mean "not given" and add no field.
    // Competence is asked for in each case, so its absence comes from the periods alone.
    const auto chave = dm.MontarQuebra(-1, 2, "", -1, -1.0, -1, true);
    EXPECT_EQ(chave->GetIndexFieldNames(),
              comCompet ? "CODIGOEMPRESA;COMPET;CODIGOFUNCCONTR" : "CODIGOEMPRESA;CODIGOFUNCCONTR");
  }
}

// ---------------------------------------------------------------- the functions

TEST_P(PlanilhaFolhaTeste, FuncoesForaDaExecucaoDaoOMarcador) {
  // These objects have no module behind them, so a function can build its answer only from its own
  // arguments.
  report::TnControlePasta controle;
  report::TnPagina pagina("Modelo");
  const auto arg = [](report::TnValorCelula v) { return report::TnArgumentoFuncao{true, std::move(v), std::nullopt}; };
  using V = report::TnValorCelula;
  struct Caso {
    const char* funcao;
    report::TnParametrosFuncao args;
    const char* mostra;
  };
  // The placeholder comes from the first argument, cut to a whole number: the text "7,9" is read
  // with its decimal comma and gives 7, and 4.9 gives 4. The 125 passed to ruvFunc does not appear
  // in the result. A text that is no number gives #VALUE!.
  const Caso casos[] = {
      {"ruvFunc", {arg(V::Numero(3)), arg(V::Numero(125))}, "Func(3;3)"},
      {"ruvEvValor", {arg(V::Numero(10))}, "10.03"},
      {"ruvEvBase", {arg(V::Texto("7,9"))}, "7.01"},
      {"ruvImpCalc", {arg(V::Numero(2))}, "2.1"},
      {"ruvOutEmp", {arg(V::Texto("5"))}, "OutraEmp(5)"},
      {"ruvFuncHistCargo", {arg(V::Numero(4.9))}, "Cargo(4)"},
      {"ruvFuncTotais", {arg(V::Numero(1))}, "FuncTotais(1;1)"},
      {"ruvGPS", {arg(V::Numero(3))}, "GPS(3;3)"},
      {"ruvEvValor", {arg(V::Texto("abc"))}, "#VALUE!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.funcao);
    const report::TnFuncaoPlanilha* f = report::RepositorioFuncoesPlanilha().Achar(c.funcao);
    // The assertion ends the whole test, not just this case, because the pointer is used right
    // below.
    ASSERT_NE(f, nullptr);
    report::TnResultadoFormula r(&controle, &pagina, 0, 0);
    f->avaliar(r, c.args);
    EXPECT_EQ(r.Valor().Exibir(), c.mostra);
  }
  // The grid's edit recalculates with the module in the tag: still the placeholder.
  auto& dm = Planilha(Modelo({{"A1", "=ruvFunc(3;125)"}}, {}));
  // ExecutarInterno has not been called, so Executando() is false and both the loaded cell and the
  // newly edited one must show placeholders.
  dm.EditarCelula(0, "B1", "=ruvEvValor(10)");
  EXPECT_EQ(Celula(dm, "Modelo", "A1"), "Func(3;3)");
  EXPECT_EQ(Celula(dm, "Modelo", "B1"), "10.03");
}

TEST_P(PlanilhaFolhaTeste, FuncoesRegistradasComIdentificadoresEParametros) {
  // The order of this list is part of the check, as identifiers are handed out along it: ruvFunc
  // is 2148, ruvEvRefer 2150 and ruvGPS, the last, 2169. An entry put in the middle shifts the
  // number expected for all those after it.
  const std::vector<std::pair<const char*, int>> funcoes = {{"ruvFunc", 2},
                                                            {"ruvEvValor", 4},
                                                            {"ruvEvRefer", 5},
                                                            {"ruvEvBase", 4},
                                                            {"ruvRatValor", 6},
                                                            {"ruvRatRefer", 6},
                                                            {"ruvRatBase", 6},
                                                            {"ruvRatCentCusto", 6},
                                                            {"ruvRatOutEmp", 6},
                                                            {"ruvImpCalc", 6},
                                                            {"ruvOutEmp", 2},
                                                            {"ruvProvFer", 4},
                                                            {"ruvProvFerRat", 6},
                                                            {"ruvProv13Sal", 4},
                                                            {"ruvProv13SalRat", 6},
                                                            {"ruvOrganDescr", 2},
                                                            {"ruvFuncHistCargo", 2},
                                                            {"ruvFuncHistSalario", 2},
                                                            {"ruvFuncHistSindicato", 2},
                                                            {"ruvFuncHistEscala", 2},
                                                            {"ruvFuncTotais", 1},
                                                            {"ruvGPS", 2}};
  int id = 2148;
  for (const auto& [nome, contagem] : funcoes) {
    SCOPED_TRACE(nome);
    const report::TnFuncaoPlanilha* f = report::RepositorioFuncoesPlanilha().AcharPorIdentificador(id++);
    ASSERT_NE(f, nullptr);
    // The lookup went by number, so a function registered under a neighbour's identifier is caught
    // here by its name.
    EXPECT_EQ(f->nome, nome);
    EXPECT_EQ(f->contagem, contagem);
    std::vector<int> tipos(static_cast<std::size_t>(contagem), report::kParametroValorOpcional);
    // Parameters are optional single values, except the fifth of ruvEvRefer, which takes an array
    // and so lets further items be given along with the first.
    if (std::string(nome) == "ruvEvRefer") tipos[4] = report::kParametroVetorOpcional;
    EXPECT_EQ(f->tiposParametros, tipos);
  }
}

TEST_P(PlanilhaFolhaTeste, FuncoesRespondemDoMovimento) {
  // Gives contract 1 a negative total for item 99, which the formula in column C needs in order to
  // show an empty cell.
  Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", 1},
                           {"CODIGOPERCALCULO", 1},
                           {"CODIGOFUNCCONTR", 1},
                           {"CODIGOEVENTO", 99},
                           {"VALOREVENTO", TnDecimal::DeTexto("-50")}});
  // One row per contract of period 1 (A), each column a case.
  const std::vector<std::pair<const char*, const char*>> formulas = {
      {"B", "=ruvEvValor(1;0;\"\";A5)"},            // the item's value
      {"C", "=ruvEvValor(99;0;\"\";A5)"},           // a negative total: empty
      {"D", "=ruvEvValor(20;0;\"\";A5)"},           // zero: the digit 0
      {"E", "=ruvEvRefer(1;0;\"\";A5;\"10\")"},     // item 1 with item 10
      {"F", "=ruvEvBase(1;0;\"\";A5)"},             // the base's text
      {"G", "=ruvEvRefer(10;0;\"\";A5)"},           // an hours item: hours
      {"H", "=ruvFunc(99;A5)"},                     // a column out of range
      {"I", "=ruvFunc(2;A5+100)"},                  // no such contract
      {"J", "=ruvProvFer(1;0;\"\";A5)"},            // per days: AVOS
      {"K", "=ruvProvFerRat(1;0;0;0;\"\";A5)"},     // allocated: CODIGOOUTEMP
      {"L", "=ruvProvFerRat(3;0;0;0;\"\";A5)"},     // allocated: AJUSTE
      {"M", "=ruvProvFerRat(8;0;0;0;\"\";A5)"},     // allocated: MES
      {"N", "=ruvFuncHistSalario(3;A5)"},           // at the reference date
      {"O", "=ruvImpCalc(6;0;0;0;\"\";A5)"},        // REMUNERACAO
      {"P", "=ruvOrganDescr(1;\"'1'\")"},           // apostrophes removed
      {"Q", "=ruvFuncTotais(1)"},                   // contracts of the periods
      {"R", "=ruvGPS(3;1)"},                        // FPAS
      {"S", "=ruvOutEmp(1;10)"},                    // the other company's name
      {"T", "=ruvProv13SalRat(99;0;0;0;\"\";A5)"},  // out of range, no full stop
  };
  TnCelulas celulas = Juntar(Cabecalho(), {{"A5", "FUNC"}});
  for (const auto& [coluna, formula] : formulas) celulas[std::string(coluna) + "5"] = formula;
  TnCelulas nomes = NomesCabecalho();
  auto& dm = Planilha(Modelo(celulas, nomes));
  ASSERT_EQ(Rodar(dm), "");
  struct Linha {
    // Holds the sheet row as text, not the contract's code: contract 1 stands in row 5, contract 2
    // in row 6 and contract 3 in row 7.
    const char* contrato;
    std::map<std::string, std::string> valores;
  };
  // The expected texts also fix the form of each answer: the item's value shows as 3000, its base
  // as "3000,00" with a comma, and the salary history as "3000.00" with a point. J5 is 14 because
  // contract 1 has two vacation periods, 12 + 2, which are added up. T expects the message without
  // its full stop, unlike H, so the two texts must not be merged.
  const Linha linhas[] = {
      {"5",
       {{"B", "3000"},
        {"C", ""},
        {"D", "0"},
        {"E", "30,00"},
        {"F", "3000,00"},
        {"G", "00,00"},
        {"H", kMsgCampoNaoExiste},
        {"I", kMsgFuncionarioNaoEncontrado},
        {"J", "14"},
        {"K", "0"},
        {"L", "0"},
        {"M", "0"},
        {"N", "3000.00"},
        {"O", "3000"},
        {"P", "Administração"},
        {"Q", "3"},
        {"R", "515"},
        {"S", "Cliente Demonstração S.A."},
        {"T", "Campo não existe"}}},
      {"6",
       {{"B", "2200"},
        {"E", "630,00"},
        {"G", "10,00"},
        {"J", "10"},
        {"K", "10"},
        {"L", "0"},
        {"M", "185.42"},
        {"N", "2200.00"},
        {"O", "2378.85"}}},
      {"7", {{"B", "900"}, {"J", "1"}, {"N", "1800.00"}, {"O", "900"}}},
  };
  for (const Linha& l : linhas)
    for (const auto& [coluna, valor] : l.valores) {
      // Column and row are joined into an address: "B" and "6" give "B6". Rows list only the
      // columns they check, so a missing entry is not an expectation of an empty cell.
      const std::string celula = coluna + l.contrato;
      EXPECT_EQ(Celula(dm, "Emp1", celula.c_str()), valor) << celula;
    }
}

// The salary history follows the spreadsheet's reference date (the defined
// name DataReferencia).
TEST_P(PlanilhaFolhaTeste, HistoricoSegueADataDeReferencia) {
  // B6 is contract 2. Its salary changes between the first two dates, and the third lies before
  // its history begins, where the answer is an empty cell and not an error.
  const std::pair<const char*, const char*> casos[] = {
      {"31/03/2025", "2200.00"}, {"30/04/2025", "2420.00"}, {"01/01/2020", ""}};
  for (const auto& [data, salario] : casos) {
    SCOPED_TRACE(data);
    TnCelulas celulas = Juntar(Cabecalho(), {{"A5", "FUNC"}, {"B5", "=ruvFuncHistSalario(3;A5)"}, {"Z4", data}});
    TnCelulas nomes = NomesCabecalho();
    nomes["DataReferencia"] = "Z4";
    auto& dm = Abrir<TnRuvDMPlanilha>("TnRuvDMPlanilha");
    // The date has to come from the defined name, so this test does not use Planilha, which would
    // set FDataReferencia itself.
    dm.ReceberModelo(Modelo(celulas, nomes), "historico.json");
    ASSERT_TRUE(dm.ExecutarProcesso());
    EXPECT_EQ(Celula(dm, "Emp1", "B6"), salario);
  }
}

// The sample template shipped beside the unit fills a page of the demo company.
TEST_P(PlanilhaFolhaTeste, ModeloDeExemploPreencheAPaginaDaDemonstracao) {
  // Without the variable the path is taken from the current directory, so the test must then be
  // started at the root of the source tree.
  const char* raiz = std::getenv("TAVIREL_SOURCE_DIR");
  std::ifstream arquivo(std::filesystem::path(raiz ? raiz : ".") /
                        "corvane/reports/spreadsheet/exemplos/FolhaPorFuncionario.json");
  ASSERT_TRUE(arquivo);
  auto& dm = Abrir<TnRuvDMPlanilha>("TnRuvDMPlanilha");
  dm.ReceberModelo(std::string(std::istreambuf_iterator<char>(arquivo), {}), "FolhaPorFuncionario.json");
  ASSERT_TRUE(dm.ExecutarProcesso());
  // The empty B10 shows that replication stops after the third contract.
  const std::vector<std::pair<const char*, const char*>> esperado = {
      {"B7", "1"},    {"C7", "Ana Souza"}, {"D7", "3000"},           {"B8", "2"},   {"C8", "Bruno Lima"},
      {"D8", "2200"}, {"B9", "3"},         {"C9", "Carla Ferreira"}, {"D9", "900"}, {"B10", ""}};
  for (const auto& [endereco, valor] : esperado) EXPECT_EQ(Celula(dm, "Emp1", endereco), valor) << endereco;
  EXPECT_FALSE(TemFormula(dm, "Emp1"));
}

TEST_P(PlanilhaFolhaTeste, RateioPorCentroDeCustoIgnoraOZero) {
  // Contract 1's allocation has cost centre 0 and contract 2's has cost centre 7. Only 7 may
  // become a block, so the 1000 of the first row must appear nowhere.
  Semear("CALCULORATEIO", {{"CODIGOEMPRESA", 1},
                           {"CODIGOPERCALCULO", 1},
                           {"CODIGOFUNCCONTR", 1},
                           {"CODIGOEVENTO", 1},
                           {"SEQ", 1},
                           {"CODIGOCENTROCUSTO", 0},
                           {"CODIGOOUTEMP", 0},
                           {"VALOREVENTO", TnDecimal::DeTexto("1000")}});
  Semear("CALCULORATEIO", {{"CODIGOEMPRESA", 1},
                           {"CODIGOPERCALCULO", 1},
                           {"CODIGOFUNCCONTR", 2},
                           {"CODIGOEVENTO", 1},
                           {"SEQ", 1},
                           {"CODIGOCENTROCUSTO", 7},
                           {"CODIGOOUTEMP", 10},
                           {"VALOREVENTO", TnDecimal::DeTexto("2200")}});
  auto& dm = Planilha(Modelo(Juntar(Cabecalho(), {{"A5", "CENCUSTO"},
                                                  {"B5", "=ruvRatValor(1;0;0;A5;\"\";0)"},
                                                  {"C5", "=ruvRatOutEmp(1;0;0;A5;\"\";0)"},
                                                  {"B7", "Fim"}}),
                             NomesCabecalho()));
  ASSERT_EQ(Rodar(dm), "");
  EXPECT_TRUE(dm.FTemRateio);
  EXPECT_EQ(Celula(dm, "Emp1", "A5"), "7");
  // 2200 and not 3200: the lookup is restricted to the cost centre in A5, which leaves out the row
  // with cost centre 0.
  EXPECT_EQ(Celula(dm, "Emp1", "B5"), "2200");
  EXPECT_EQ(Celula(dm, "Emp1", "C5"), "10");
  EXPECT_EQ(Celula(dm, "Emp1", "A6"), "");
  // A single cost centre fills the template's own row and inserts none, so "Fim" stays in row 7.
  EXPECT_EQ(Celula(dm, "Emp1", "B7"), "Fim");
}

// ---------------------------------------------------------------- the statements

// Every statement runs on the engine with its restriction and parameters,
// its key or break columns first.
TEST_P(PlanilhaFolhaTeste, DeclaracoesRodamNosDoisMotores) {
  const TnParametros empresa{{"CODIGOEMPRESA", 1}};
  const TnParametros historico{
      {"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAREFERENCIA", fw::teste::Data("31/03/2025")}};
  const TnParametros competencia{{"PCOMPETINI", fw::teste::Data("01/03/2025")},
                                 {"PCOMPETFIM", fw::teste::Data("31/03/2025")}};
  struct Caso {
    std::string sql;
    // One entry for each restriction the statement takes, in order; "" adds no condition. The
    // organisational chart takes two and the allocated items three.
    std::vector<std::string> restricoes;
    TnParametros parametros;
    const char* primeiras;  // the leading columns
    const char* linhas;     // the row count expected, "" any
  };
  const std::string periodo1 = " and (FPC.CODIGOPERCALCULO = 1)";
  // The leading columns matter because lookups and breaks sort and search by them. A count of "0"
  // for the allocation statements holds only while the demo data has no allocated items, which is
  // why the allocation test seeds its own.
  const Caso casos[] = {
      {kSQLPlanMovimento, {periodo1}, empresa, "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOESTAB;CLASSIFORGAN", "3"},
      {kSQLPlanMovimentoRateio, {periodo1}, empresa, "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOESTAB;CLASSIFORGAN", "0"},
      {kSQLPlanFuncionario, {periodo1}, {}, "CODIGOEMPRESA;CODIGOFUNCCONTR;NOMEFUNC", "3"},
      {kSQLPlanTotais, {" and (P.CODIGOPERCALCULO = 1)"}, {}, "CODIGOEMPRESA;QTDECONTRATOS", "1"},
      {kSQLPlanGPS,
       {" and (gps1.CODIGOEMPRESA = 1)"},
       {{"DATAREFERENCIA", fw::teste::Data("31/03/2025")}},
       "CODIGOEMPRESA;CODIGOTABGPS",
       "1"},
      {kSQLPlanFuncCargo, {}, historico, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL", "1"},
      {kSQLPlanFuncSalario, {}, historico, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;VALORSAL", "1"},
      {kSQLPlanFuncSindicato, {}, historico, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL", ""},
      {kSQLPlanFuncEscala, {}, historico, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL", ""},
      {kSQLPlanImpostoCalculo,
       {" and (I.CODIGOPERCALCULO = 1)"},
       {},
       "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOESTAB",
       "3"},
      {kSQLPlanProvisaoFerias,
       {""},
       competencia,
       "CODIGOEMPRESA;COMPET;CODIGOESTAB;CLASSIFORGAN;CODIGOFUNCCONTR;AVOS",
       ""},
      {kSQLPlanProvisaoFeriasRat,
       {""},
       competencia,
       "CODIGOEMPRESA;COMPET;CODIGOESTAB;CLASSIFORGAN;CODIGOFUNCCONTR;CODIGOOUTEMP;CODIGOCENTROCUSTO;AJUSTE",
       ""},
      {kSQLPlanProvisao13Sal,
       {""},
       competencia,
       "CODIGOEMPRESA;COMPET;CODIGOESTAB;CLASSIFORGAN;CODIGOFUNCCONTR;AVOS",
       "1"},
      {kSQLPlanProvisao13SalRat,
       {""},
       competencia,
       "CODIGOEMPRESA;COMPET;CODIGOESTAB;CLASSIFORGAN;CODIGOFUNCCONTR;CODIGOOUTEMP;CODIGOCENTROCUSTO;AJUSTE",
       ""},
      {kSQLPlanOutraEmpresa, {""}, {}, "CODIGOEMPRESA;CODIGOOUTEMP;NOMEOUTEMP", ""},
      {kSQLPlanOrganograma,
       {" and (CODIGOEMPRESA = 1)", " and (CODIGOESTAB = 1)"},
       {},
       "CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN;DESCRORGAN",
       "1"},
      {kSQLPlanCalculoEvento,
       {" and (CE.CODIGOPERCALCULO = 1)"},
       {},
       "CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN;CODIGOFUNCCONTR;BASEEVENTO;REFEREVENTO;VALOREVENTO;CODIGOEVENTO",
       "30"},
      {kSQLPlanCalculoRateio,
       {"", "", ""},
       {},
       "CODIGOEMPRESA;CODIGOESTAB;CODIGOOUTEMP;CODIGOCENTROCUSTO;CLASSIFORGAN;CODIGOFUNCCONTR;BASEEVENTO;REFEREVENTO;"
       "VALOREVENTO",
       "0"},
      // The provision per days: contract 1 has two vacation periods (AVOS 12 + 2).
      {SQLProvisaoFeriasEmDias(),
       {" and (P.CodigoFuncContr = 1)"},
       competencia,
       "CODIGOEMPRESA;COMPET;CODIGOESTAB;CLASSIFORGAN;CODIGOFUNCCONTR;AVOS;SALBASE",
       "1"},
      {SQLProvisaoFeriasEmDiasRateio(),
       {""},
       competencia,
       "CODIGOEMPRESA;COMPET;CODIGOESTAB;CLASSIFORGAN;CODIGOFUNCCONTR;CODIGOOUTEMP;CODIGOCENTROCUSTO;AJUSTE",
       "2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sql.substr(0, 60));
    // Most cases give the name of a statement, which is resolved for the engine in use. The
    // per-days provisions give the SQL text itself, so no name is found and the text is used as it
    // stands.
    const std::string* nomeado = PegarSQLNomeado(c.sql, Conexao().PegarTipoCon());
    const std::string texto = FormatarRestricoes(nomeado ? *nomeado : c.sql, c.restricoes);
    std::unique_ptr<TnClientDataSet> ds;
    ASSERT_NO_THROW(ds = ExecutarSQL(Conexao(), texto, c.parametros));
    std::string primeiras;
    const std::string esperadas = c.primeiras;
    // Column names are joined in upper case until the result is at least as long as the expected
    // text. Columns added after the expected ones therefore do no harm, while one inserted among
    // them, or a longer name at the end, fails the comparison. The cast to unsigned char is needed
    // because toupper is undefined for negative values.
    for (int i = 0; i < ds->FieldCount() && primeiras.size() < esperadas.size(); ++i)
      for (char ch : (i ? ";" : "") + ds->Fields(i).Nome())
        primeiras += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(primeiras, esperadas);
    if (*c.linhas) {
      EXPECT_EQ(std::to_string(ds->RecordCount()), c.linhas);
    }
  }
  auto dias = ExecutarSQL(Conexao(), FormatarRestricoes(SQLProvisaoFeriasEmDias(), {""}), competencia);
  // The row must be found first, as FieldByName reads the current row. With no restriction by
  // contract, contract 1 must still come as one total, 12 + 2 = 14.
  ASSERT_TRUE(dias->Locate("CODIGOFUNCCONTR", {1}));
  EXPECT_EQ(dias->FieldByName("AVOS").ComoDouble(), 14);
}

// The last day of a month through the escapes, on both engines.
TEST_P(PlanilhaFolhaTeste, UltimoDiaDoMesNosDoisMotores) {
  // The dates cover February of a leap year, a day that is already the last of its month,
  // December, where the following month falls in another year, and a month of 30 days.
  const std::pair<const char*, const char*> casos[] = {{"2024-02-10", "29/02/2024"},
                                                       {"2025-01-31", "31/01/2025"},
                                                       {"2025-12-01", "31/12/2025"},
                                                       {"2025-04-01", "30/04/2025"}};
  for (const auto& [data, ultimo] : casos) {
    SCOPED_TRACE(data);
    // The demo company's row serves only to have the expression evaluated exactly once, so the
    // result can be read without locating a row.
    const std::string sql = "SELECT " + UltimoDiaDoMesSQL("CAST('" + std::string(data) + "' AS DATE)") +
                            " AS ULTIMO FROM EMPRESA WHERE CODIGOEMPRESA = 1";
    EXPECT_EQ(ExecutarSQL(Conexao(), sql)->FieldByName("ULTIMO").ComoData().ParaTextoBR(), ultimo);
  }
}

// The bodies written with TEST_P run only through an instantiation, which this line provides for
// the whole fixture. A test added to the fixture therefore has to hold on both engines.
TAVIREL_NOS_DOIS_MOTORES(PlanilhaFolhaTeste);

}  // namespace
}  // namespace nRuvDMPlanilha_U_test
}  // namespace corvane
