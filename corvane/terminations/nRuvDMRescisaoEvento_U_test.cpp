/*
 * Checks the calculated pay items of a termination from menu entry to web answer: who may open
 * them, which rows show, how the ten totals come out and who may write. The fixture selects the
 * demo company, seeds pay items for structure codes and replaces one termination's rows through
 * Itens; a module opened by class name then reads them. The same totals are reached by the
 * module's own rows, by the web call and by the cards, and are compared as one text in the cards'
 * order. Rows have to be seeded before a module is opened, or the module refreshed afterwards,
 * since its dataset holds what it loaded.
 */
#include "nRuvDMRescisaoEvento_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace corvane {
namespace nRuvDMRescisaoEvento_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// ---------------------------------------------------------------- menu

// The items and their lookup show every worker's termination pay: both are
// on the termination's right; the FGTS screen has its own.
TEST(RescisaoEventoMenu, AcoesComCategoriaLegendaOrdemEDireito) {
  // This test has no fixture behind it, so it starts the package itself before any class is looked
  // up by name.
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  struct Caso {
    const char* classe;
    const char* categoria;
    const char* caption;
    int ordem;
    bool separador;
    const char* direitoDe;
    int tipo;
  };
  // The first two cases expect the right of actTnRuvDMRescisao instead of one of their own, so
  // whoever may open the termination may open its items and their lookup. FGTS Rescisão expects
  // its own right, order 90 and a separator. The last number is the object type: 1 for the two
  // screens, 2 for the lookup.
  for (const Caso& c : {Caso{"TnRuvDMRescisaoEvento", "02 Funcionários\\060 Rescisões", "Eventos da Rescisão", 0,
                             false, "actTnRuvDMRescisao", 1},
                        Caso{"TnRuvDCRescisaoEvento", "01 Cadastros\\00 Consultas\\02 Funcionários\\060 Rescisões",
                             "Eventos Rescisão", 0, false, "actTnRuvDMRescisao", 2},
                        Caso{"TnRuvDMFGTSRescisao", "02 Funcionários\\060 Rescisões", "FGTS Rescisão", 90, true,
                             "actTnRuvDMFGTSRescisao", 1}}) {
    SCOPED_TRACE(c.classe);
    const TnMetaClasse* meta = nFindClass(c.classe);
    ASSERT_NE(meta, nullptr);
    TnActionList lista, semFolha;
    // The same class is asked for its action twice, once with the payroll module and once with the
    // fiscal one alone. The second list must stay without the action, which shows that the menu
    // entry depends on payroll being present.
    meta->GerarPrincAction(lista, {}, {kModuloFolha});
    meta->GerarPrincAction(semFolha, {}, {kModuloFiscal});
    const TnAction* a = lista.FindAction(std::string("act") + c.classe);
    // The pointer is read by the checks below, so a missing action has to end the test here
    // instead of merely being recorded.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), c.categoria);
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_EQ(a->Ordem(), c.ordem);
    EXPECT_EQ(a->Separador(), c.separador);
    EXPECT_FALSE(a->SemMenu());
    EXPECT_TRUE(a->ControlaDireito());
    EXPECT_EQ(a->HashDireito(), GetHashComp(c.direitoDe));
    EXPECT_EQ(meta->PegarTipoObjeto(), c.tipo);
    EXPECT_EQ(semFolha.FindAction(std::string("act") + c.classe), nullptr);
  }
}

// The comparison is of the dumped text, not of parsed objects, so the order of the members counts
// as well as their values. It also fixes the Brazilian format: 3935.2 becomes 3.935,20 with two
// decimals, and a zero is written 0,00 instead of being left out.
TEST(RescisaoEventoTotais, DocumentoComOsDezTotaisFormatados) {
  // The values are given by position and follow the declaration order of the struct's fields.
  // Reordering the fields would move figures to other members without a compile error, and this
  // test would show it.
  TnTotaisRescisaoEvento t{Dec("3935.2"), Dec("1040.62"), Dec("0"),     Dec("4500"),   Dec("1125"),
                           Dec("10350"),  Dec("1125"),    Dec("22475"), Dec("746.63"), Dec("21728.37")};
  EXPECT_EQ(t.DocumentoCloud(),
            nlohmann::ordered_json({{"IRRFNormal", "3.935,20"},
                                    {"IRRF13", "1.040,62"},
                                    {"IRRFFerias", "0,00"},
                                    {"INSSNormal", "4.500,00"},
                                    {"INSS13", "1.125,00"},
                                    {"FGTSNormal", "10.350,00"},
                                    {"FGTS13", "1.125,00"},
                                    {"Proventos", "22.475,00"},
                                    {"Descontos", "746,63"},
                                    {"Liquido", "21.728,37"}})
                .dump());
}

// ---------------------------------------------------------------- module

// Daniel's termination in the demo (contract 51, sequence 1), dismissed
// without just cause on 28/02/2025, paid 10/03/2025 (IRRF table of 02/2024:
// 189,59 per dependant).
constexpr int kContratoDaniel = 51;
constexpr int kSequenciaDaniel = 1;

// Pay items of the bases no delivered item carries, seeded for the tests.
constexpr int kItemINSSMensal02 = 4971;  // 98.02.02
// A second item of the same structure code lets one termination hold two 98.02.02 rows, which a
// single item could not do because the pay item is part of the row's key.
constexpr int kItemINSSMensal02b = 4972;  // 98.02.02
constexpr int kItemINSS13_05 = 4973;     // 98.02.05
constexpr int kItemFGTS10 = 4974;        // 98.01.10
// Stands beside 5031 in the 13th's FGTS base: 1.125,00 of 5031 and 75,00 of this item give
// 1.200,00.
constexpr int kItemFGTS13_17 = 4975;     // 98.01.17
constexpr int kItemIRRFFerias04 = 4976;  // 98.03.04
constexpr int kItemBaseSemFamilia = 4977;  // 98.07.01: counts in no total

struct TnLinha {
  int evento;
  const char* base;
  const char* valor;
};

// Holds the demo termination's rows, the expected totals and the ways of asking for them. Tests
// build a termination with Itens, then read it through a module, through Chamar as the web client
// does, or through Cartoes as the detail shows it.
class RescisaoEventoTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp only leaves that function; without this return the seeding
    // below would still run in a test that is already skipped.
    if (IsSkipped()) return;
    SelecionarDemo();
    // The web call answers for the selected company only, so company 1 is made the active one
    // here. The requests for company 2 further down are refused because of this value.
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    for (const auto& [codigo, estrutura, tipo] :
         {std::tuple{kItemINSSMensal02, "98.02.02", 7}, std::tuple{kItemINSSMensal02b, "98.02.02", 7},
          std::tuple{kItemINSS13_05, "98.02.05", 7}, std::tuple{kItemFGTS10, "98.01.10", 7},
          std::tuple{kItemFGTS13_17, "98.01.17", 7}, std::tuple{kItemIRRFFerias04, "98.03.04", 7},
          std::tuple{kItemBaseSemFamilia, "98.07.01", 7}})
      Item(codigo, estrutura, tipo);
    // These two codes come from the registry when it has them, so they may differ from the
    // fallbacks 4978 and 4979. Tests have to use the fields, not the numbers.
    deducaoNormal_ = ItemDaEstrutura("98.06.01", 4978);
    deducao13_ = ItemDaEstrutura("98.06.02", 4979);
  }
  void Item(int codigo, const char* estrutura, int tipo) {
    Semear("EVENTO", {{"CODIGOEVENTO", codigo},
                      {"DESCREVENTO", std::string("Base ") + estrutura},
                      {"CODIGOESTRUT", std::string(estrutura)},
                      {"TIPOEVENTO", tipo}});
  }
  // The pay item the registry gives for a structure code (the lowest), or
  // one seeded with `codigo` when none has it.
  int ItemDaEstrutura(const char* estrutura, int codigo) {
    // MIN over no matching row still returns one row holding null, which Linhas gives as a lone
    // separator; that is why the next check tests for ";" as well as for empty text. With a match
    // the text is the code followed by the separator, and stoi stops at the separator.
    const std::string achado =
        Linhas(std::string("SELECT MIN(CODIGOEVENTO) FROM EVENTO WHERE CODIGOESTRUT = '") + estrutura + "'");
    if (achado != ";" && !achado.empty()) return std::stoi(achado);
    Item(codigo, estrutura, 7);
    return codigo;
  }
  // The termination's pay items become `linhas`.
  void Itens(const std::vector<TnLinha>& linhas, int contrato = kContratoDaniel, int sequencia = kSequenciaDaniel) {
    // Old rows of the termination go first, so a test can call this repeatedly and each set stands
    // alone. Without it a repeated pay item would clash on the key, and leftovers from one case
    // would enter the totals of the next.
    Conexao().Executar("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                       std::to_string(contrato) + " AND COMPLEMENTAR = " + std::to_string(sequencia));
    for (const TnLinha& l : linhas)
      Semear("RESCISAOEVENTO", {{"CODIGOEMPRESA", 1},
                                {"CODIGOFUNCCONTR", contrato},
                                {"COMPLEMENTAR", sequencia},
                                {"CODIGOEVENTO", l.evento},
                                {"BASEEVENTO", Dec(l.base)},
                                {"REFEREVENTO", Dec("0")},
                                {"VALOREVENTO", Dec(l.valor)},
                                {"ORIGEMDADO", 1}});
  }
  // Example 1 of the termination calculation, Daniel: salary 4.500,00, the
  // notice indemnified (39 days), the 13th 2/12 + 1/12 of the notice, due
  // and proportional vacations with their third: 22.475,00 earned.
  //   INSS 4.500,00: 1.518,00 x 7,5% + 1.275,88 x 9% + 1.396,95 x 12% +
  //     309,17 x 14% = 439,60; of the 13th 1.125,00 x 7,5% = 84,38.
  //   IRRF: 4.500,00 less the simplified 564,80 = 3.935,20 x 22,5% -
  //     662,77 = 222,65; the 13th's 1.125,00 - 84,38 = 1.040,62: exempt.
  //   Deductions 439,60 + 84,38 + 222,65 = 746,63; net 21.728,37.
  //   FGTS bases: month 4.500,00 + notice 5.850,00 = 10.350,00; 13th
  //     750,00 + 375,00 = 1.125,00.
  std::vector<TnLinha> Daniel() const {
    // The totals take the base column of 70, 72, 71, 73, 5030 and 5031, but the value column of
    // the two deduction rows and of 5020, 5021 and 5023. Row 73 has value 0.00 and never shows,
    // yet its base 1.125,00 less 84,38 gives the 13th's IRRF base of 1.040,62. The base 0 of 5020
    // means no dependants, so nothing more is taken off.
    return {{1, "4500", "4500.00"},     {50, "4500", "5850.00"},     {31, "4500", "1125.00"},
            {170, "4500", "4500.00"},   {172, "4500", "1500.00"},    {40, "4500", "3750.00"},
            {41, "4500", "1250.00"},    {70, "4500", "439.60"},      {72, "1125", "84.38"},
            {71, "4500", "222.65"},     {73, "1125", "0.00"},        {deducaoNormal_, "0", "564.80"},
            {deducao13_, "0", "84.38"}, {5030, "10350", "828.00"},   {5031, "1125", "90.00"},
            {5020, "0", "21728.37"},    {5021, "0", "22475.00"},     {5023, "0", "746.63"}};
  }
  // The ten figures stand in the cards' order, starting with the normal IRRF base and ending with
  // the net. A change to a row in Daniel() has to be carried over here.
  static constexpr const char* kTotaisDaniel =
      "3.935,20;1.040,62;0,00;4.500,00;1.125,00;10.350,00;1.125,00;22.475,00;746,63;21.728,37";
  static std::string Texto(const TnTotaisRescisaoEvento& t) {
    std::string r;
    for (const std::string& s : t.Textos()) r += (r.empty() ? "" : ";") + s;
    return r;
  }
  // The method is found by class name and published name and given its arguments as JSON text, the
  // way the web client reaches it. An unpublished method yields a text that is not JSON, so a
  // caller that parses the answer fails at once.
  static std::string Chamar(TnDM& dm, const nlohmann::json& args) {
    auto m = MetodoCloud(dm.NomeClasse(), kMetodoTotalizadoresRescisao);
    if (!m) return "(não publicado)";
    return (*m)(dm, args.dump());
  }
  static nlohmann::json Args(int contrato = kContratoDaniel, int sequencia = kSequenciaDaniel) {
    return {{"ACodigoEmpresa", 1}, {"ACodigoFuncContr", contrato}, {"AComplementar", sequencia}};
  }
  // The cards are asked for by the termination's key under its column names, unlike the call,
  // whose arguments carry the names in Args. Joining caption and text lets one comparison cover
  // wording, figures and order.
  static std::string Cartoes(TnDM& dm, const nlohmann::json& chave) {
    const TnTotalizadoresCloud* cartoes = TotalizadoresCloud(dm.NomeClasse());
    if (!cartoes) return "(sem cartões)";
    std::string textos;
    for (const TnTextoCartao& t : TextosTotalizadores(dm, *cartoes, chave.dump()))
      textos += t.caption + " " + t.texto + ";";
    return textos;
  }

  // Zero until SetUp has filled them, so lists of rows that use them have to be built inside a
  // test or a member function, not as constants of the class.
  int deducaoNormal_ = 0;
  int deducao13_ = 0;
};

// Daniel's items as the clerk sees them: the ordinary pay items with a
// value, with earnings and deductions by type, and the ten totals on the
// module, the web client's call and the cards of the detail.
TEST_P(RescisaoEventoTeste, RescisaoDoDanielComOsTotais) {
  Itens(Daniel());
  auto& dm = Abrir<TnRuvDMRescisaoEvento>("TnRuvDMRescisaoEvento");
  EXPECT_EQ(dm.ChavePrimaria(), kChaveRescisaoEvento);
  TnClientDataSet& ds = dm.nClientDataSet();
  std::string grade;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    if (ds.FieldByName("CODIGOFUNCCONTR").ComoInteger() != kContratoDaniel) continue;
    const TnField& p = ds.FieldByName(kCampoProventos);
    const TnField& d = ds.FieldByName(kCampoDescontos);
    // A null amount is written as nothing, not as 0.00, so an item that is neither earning nor
    // deduction reads as "code=/". Of the 18 seeded rows 12 remain: the five from 5000 up and row
    // 73 are filtered out.
    grade += ds.FieldByName("CODIGOEVENTO").ComoString() + "=" + (p.EhNulo() ? "" : p.ComoDecimal().ParaTexto()) +
             "/" + (d.EhNulo() ? "" : d.ComoDecimal().ParaTexto()) + ";";
  }
  // Neither the totalisers, the bases of type 7 nor the IRRF of the 13th
  // (0,00) show; the deductions' items of type 7 count as neither.
  std::string esperada = "1=4500.00/;31=1125.00/;40=3750.00/;41=1250.00/;50=5850.00/;70=/439.60;71=/222.65;72=/84.38;";
  esperada += std::to_string(std::min(deducaoNormal_, deducao13_)) + "=/;" +
              std::to_string(std::max(deducaoNormal_, deducao13_)) + "=/;170=4500.00/;172=1500.00/;";
  // The deduction items sort by their codes among the others.
  std::vector<std::string> linhas, esperadas;
  // Both texts are cut at the separators and sorted as text, so the comparison does not depend on
  // where the registry's deduction codes fall among the others. Sorting is by characters, with 170
  // ahead of 31, which does no harm because both sides are sorted alike.
  for (std::string* s : {&grade, &esperada}) {
    std::vector<std::string>& v = s == &grade ? linhas : esperadas;
    for (std::size_t i = 0, j; (j = s->find(';', i)) != std::string::npos; i = j + 1) v.push_back(s->substr(i, j - i));
    std::sort(v.begin(), v.end());
  }
  EXPECT_EQ(linhas, esperadas) << grade;
  // With no termination above it, the module sums the termination of the current row, so the
  // dataset has to stand on one of this contract's rows before ConfigurarDetalhe is called.
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;CODIGOEVENTO", {kContratoDaniel, 1}));
  dm.ConfigurarDetalhe(ds);
  EXPECT_EQ(Texto(dm.Totais()), kTotaisDaniel);
  EXPECT_EQ(ds.FieldByName("CODIGOEVENTO").ComoInteger(), 1);  // the row stays
  // The sum needs the totalisers and the bases that this filter hides. The filter must be back in
  // place afterwards, or those rows would appear in the grid.
  EXPECT_EQ(ds.FiltroModulo(), kFiltroEventosCalculados);
  const nlohmann::json documento = nlohmann::json::parse(Chamar(dm, Args()));
  EXPECT_EQ(documento["IRRFNormal"], "3.935,20");
  EXPECT_EQ(documento["Liquido"], "21.728,37");
  EXPECT_EQ(Cartoes(dm, {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", kContratoDaniel}, {"COMPLEMENTAR", 1}}),
            "Base IRRF Normal 3.935,20;Base IRRF 13º 1.040,62;Base IRRF Férias 0,00;Base INSS Normal 4.500,00;"
            "Base INSS 13º 1.125,00;Base FGTS Normal 10.350,00;Base FGTS 13º 1.125,00;Proventos 22.475,00;"
            "Descontos 746,63;Líquidos 21.728,37;");
  // Before any sum the cards show zero.
  for (const TnTextoCartao& t : TextosIniciaisTotalizadores(*TotalizadoresCloud(dm.NomeClasse())))
    EXPECT_EQ(t.texto, "0,00") << t.caption;
}

// The totals from a termination's rows: the totalisers, the largest of the
// 98.02.01/98.02.03 bases with the 98.02.02 base added, the sums of the
// 13th's INSS and of the FGTS bases, the largest IRRF bases less their
// deductions (never below zero).
TEST_P(RescisaoEventoTeste, TotaisDasLinhasDaRescisao) {
  struct Caso {
    const char* nome;
    std::vector<TnLinha> linhas;
    const char* totais;
  };
  // Each expected text lists the IRRF bases, INSS, FGTS, earnings, deductions and net, in the
  // cards' order. For example, bases of 1.000,00 and 3.000,00 give 3.000,00 by the larger, and a
  // 98.02.02 base of 200,00 brings it to 3.200,00. Two 98.02.02 rows of 200,00 and 50,00 give
  // 50,00, not 250,00. A normal IRRF base of 300,00 less 564,80 would be negative and stops at
  // 0,00. The vacation base stays 1.500,00 although a deduction row of 900,00 is there.
  const std::vector<Caso> casos = {
      {"sem linhas", {}, "0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00"},
      {"5021 e 5022 somam, 5020 e 5023 ficam",
       {{5020, "0", "10.00"}, {5021, "0", "3000.00"}, {5022, "0", "1000.00"}, {5023, "0", "5.00"}},
       "0,00;0,00;0,00;0,00;0,00;0,00;0,00;4.000,00;5,00;10,00"},
      // 167 Base INSS Férias is of 98.02.03: the larger of it and 70's base.
      {"98.02.01 e 98.02.03 dão a maior", {{70, "4500", "439.60"}, {167, "3000", "3000.00"}},
       "0,00;0,00;0,00;4.500,00;0,00;0,00;0,00;0,00;0,00;0,00"},
      {"98.02.03 maior que 98.02.01", {{70, "1000", "75.00"}, {167, "3000", "3000.00"}},
       "0,00;0,00;0,00;3.000,00;0,00;0,00;0,00;0,00;0,00;0,00"},
      {"98.02.02 soma-se à maior", {{70, "4500", "439.60"}, {kItemINSSMensal02, "200", "200.00"}},
       "0,00;0,00;0,00;4.700,00;0,00;0,00;0,00;0,00;0,00;0,00"},
      {"98.02.02 soma-se à 98.02.03 quando é a maior",
       {{70, "1000", "75.00"}, {167, "3000", "3000.00"}, {kItemINSSMensal02, "200", "200.00"}},
       "0,00;0,00;0,00;3.200,00;0,00;0,00;0,00;0,00;0,00;0,00"},
      {"de duas 98.02.02 vale a última",
       {{kItemINSSMensal02, "200", "200.00"}, {kItemINSSMensal02b, "50", "50.00"}},
       "0,00;0,00;0,00;50,00;0,00;0,00;0,00;0,00;0,00;0,00"},
      {"INSS do 13º e FGTS somam",
       {{72, "1125", "84.38"}, {kItemINSS13_05, "100", "100.00"}, {5030, "10350", "828.00"},
        {kItemFGTS10, "150", "150.00"}, {5031, "1125", "90.00"}, {kItemFGTS13_17, "75", "75.00"}},
       "0,00;0,00;0,00;0,00;1.225,00;10.500,00;1.200,00;0,00;0,00;0,00"},
      {"IRRF de férias, a maior, sem deduções",
       {{168, "1000", "1000.00"}, {kItemIRRFFerias04, "1500", "1500.00"}, {deducaoNormal_, "0", "900.00"}},
       "0,00;0,00;1.500,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00"},
      {"base IRRF menor que a dedução", {{71, "300", "0.00"}, {deducaoNormal_, "0", "564.80"}},
       "0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00"},
      {"base IRRF do 13º menor que a dedução", {{73, "80", "0.00"}, {deducao13_, "0", "84.38"}},
       "0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00"},
      {"sem linha de dedução", {{71, "4500", "222.65"}}, "4.500,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00"},
      // Two dependants: 4.500,00 - 2 x 189,59 = 4.120,82; the 13th's base
      // 1.125,00 - 84,38 - 379,18 = 661,44.
      {"dependentes da base do líquido",
       {{71, "4500", "0.00"}, {73, "1125", "0.00"}, {deducao13_, "0", "84.38"}, {5020, "2", "1.00"}},
       "4.120,82;661,44;0,00;0,00;0,00;0,00;0,00;0,00;0,00;1,00"},
      {"base de outra família fora dos totais", {{kItemBaseSemFamilia, "999", "999.00"}},
       "0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00"},
  };
  auto& dm = Abrir<TnRuvDMRescisaoEvento>("TnRuvDMRescisaoEvento");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Itens(c.linhas);
    // This path reads the termination from the database on each call, so the rows of the case
    // count at once although the module was opened before they were seeded.
    EXPECT_EQ(Texto(dm.TotaisDaRescisao({1, kContratoDaniel, kSequenciaDaniel})), c.totais);
  }
  // The module's own rows give the same as the call.
  Itens(Daniel());
  // The dataset still holds what it loaded when the module was opened. It has to be read again
  // before the new rows can be located and summed.
  dm.Refresh();
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;CODIGOEVENTO", {kContratoDaniel, 1}));
  dm.ConfigurarDetalhe(dm.nClientDataSet());
  EXPECT_EQ(Texto(dm.Totais()), kTotaisDaniel);
}

// Under the termination: the termination's screen declares the items as its
// detail; the detail's rows and totals follow the termination's row.
TEST_P(RescisaoEventoTeste, DetalheDaRescisao) {
  Itens(Daniel());
  auto& rescisao = Abrir<TnDMClientDataSet>("TnRuvDMRescisao");
  const auto& infos = rescisao.InfoDetalhes();
  auto info = std::find_if(infos.begin(), infos.end(),
                           [](const TnInfoDetalhe& i) { return i.classe == kClasseRescisaoEventoDM; });
  // The iterator is read right below and handed to CriarDetalhe, so the test has to end here if
  // the termination's screen does not declare the detail.
  ASSERT_NE(info, infos.end());
  EXPECT_EQ(info->titulo, kCaptionEventosRescisao);
  EXPECT_EQ(info->camposMestre, kChaveRescisaoDoEvento);
  // The detail is linked by company, contract and sequence to the master's current row, so the
  // master has to be placed on the termination before the detail is created.
  ASSERT_TRUE(rescisao.nClientDataSet().Locate("CODIGOFUNCCONTR;COMPLEMENTAR", {kContratoDaniel, kSequenciaDaniel}));
  auto& itens = dynamic_cast<TnRuvDMRescisaoEvento&>(rescisao.CriarDetalhe(*info));
  TnClientDataSet& ds = itens.nClientDataSet();
  // Without this check an empty detail would let the loop below pass with nothing compared.
  ASSERT_FALSE(ds.IsEmpty());
  for (ds.First(); !ds.Eof(); ds.Next()) EXPECT_EQ(ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(), kContratoDaniel);
  // ConfigurarDetalhe is not called here: the module has to work out the totals by itself when it
  // is opened as a detail.
  EXPECT_EQ(Texto(itens.Totais()), kTotaisDaniel);
}

// A person neither inserts nor changes a calculated item; an import does,
// refused for an item inactive in the company, and a reinstatement may
// insert.
TEST_P(RescisaoEventoTeste, InclusaoEAlteracaoCanceladasEEventoInativo) {
  Itens(Daniel());
  auto& dm = Abrir<TnRuvDMRescisaoEvento>("TnRuvDMRescisaoEvento");
  TnClientDataSet& ds = dm.nClientDataSet();
  EXPECT_EQ(Erro([&] { ds.Append(); }), kCancelado);
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;CODIGOEVENTO", {kContratoDaniel, 1}));
  EXPECT_EQ(Erro([&] { ds.Edit(); }), kCancelado);
  // The refused edit must leave the dataset browsing; a row left half open would disturb the next
  // Append.
  EXPECT_EQ(ds.State(), TnDataSetState::dsBrowse);
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOEVENTO", "10"}}); }), kCancelado);
  // Makes item 10 inactive in company 1 from 01/01/2025. Items 11 and 12 get no such row and are
  // the ones accepted below.
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 10}, {"DATAINICIAL", Data("01/01/2025")},
                       {"STATUS", 2}, {"IDETABRUBREXTERIOR", "N"}});
  struct Caso {
    const char* nome;
    bool importacao, reintegracao;
    int evento;
    std::string erro;
    int origem;
  };
  // An import stores origin 3, and a reinstatement stores 2 like a typed row. Origin 0 marks a
  // refusal, where no row may be found afterwards. Item 10 can serve both refusals because it is
  // never stored, while 11 and 12 are used once each and so cannot clash on the key. The last case
  // shows that a reinstatement may insert but does not get round the check for an inactive item.
  for (const Caso& c : {Caso{"importação de item inativo", true, false, 10, payroll::kMensagemEventoInativo, 0},
                        Caso{"importação", true, false, 11, "", 3},
                        Caso{"reintegração", false, true, 12, "", 2},
                        Caso{"reintegração de item inativo", false, true, 10, payroll::kMensagemEventoInativo, 0}}) {
    SCOPED_TRACE(c.nome);
    dm.SetImportacao(c.importacao);
    dm.SetEhReintegracao(c.reintegracao);
    // Append, Post and Gravar run inside one guarded call because a refusal may come from any of
    // these steps; the case fixes the message, not the step that raises it.
    EXPECT_EQ(Erro(dm, [&] {
                ds.Append();
                ds.FieldByName("CODIGOEMPRESA").DefinirValor(TnValor(static_cast<std::int16_t>(1)));
                ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(kContratoDaniel);
                ds.FieldByName("COMPLEMENTAR").DefinirValor(TnValor(static_cast<std::int16_t>(kSequenciaDaniel)));
                ds.FieldByName("CODIGOEVENTO").DefinirValor(TnValor(static_cast<std::int16_t>(c.evento)));
                ds.FieldByName("BASEEVENTO").DefinirValor(Dec("1"));
                ds.FieldByName("REFEREVENTO").DefinirValor(Dec("1"));
                ds.FieldByName("VALOREVENTO").DefinirValor(Dec("1"));
                ds.Post();
                dm.Gravar();
              }),
              c.erro);
    // The stored row is read straight from the table, so the origin checked is the one that
    // reached the database and not one held by the dataset.
    const std::string gravada =
        Linhas("SELECT ORIGEMDADO FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 51 AND CODIGOEVENTO = " +
               std::to_string(c.evento));
    EXPECT_EQ(gravada, c.origem ? std::to_string(c.origem) + ";" : "");
  }
  dm.SetImportacao(false);
  dm.SetEhReintegracao(false);
}

// The lookup: the ordinary pay items with a value, earnings and deductions
// by type, its own order by base.
TEST_P(RescisaoEventoTeste, ConsultaDosEventos) {
  Itens(Daniel());
  auto& dc = Abrir<TnRuvDCRescisaoEvento>("TnRuvDCRescisaoEvento");
  EXPECT_EQ(dc.PegarTipoObjeto(), 2);
  EXPECT_EQ(dc.PegarVerificaSelecao(), kSelecaoConsultaRescisaoEvento);
  TnClientDataSet& ds = dc.nClientDataSet();
  EXPECT_EQ(ds.FieldByName(kCampoProventos).DisplayLabel, "Proventos");
  EXPECT_EQ(ds.FieldByName(kCampoDescontos).DisplayFormat, "#,##0.00");
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;CODIGOEVENTO", {kContratoDaniel, 50}));
  EXPECT_EQ(ds.FieldByName(kCampoProventos).ComoDecimal().ParaTexto(), "5850.00");
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;CODIGOEVENTO", {kContratoDaniel, 70}));
  EXPECT_EQ(ds.FieldByName(kCampoDescontos).ComoDecimal().ParaTexto(), "439.60");
  // Two different reasons hide these rows: 5020 is a totaliser whatever its value, while 73 is an
  // ordinary item whose value is 0.00.
  EXPECT_FALSE(ds.Locate("CODIGOFUNCCONTR;CODIGOEVENTO", {kContratoDaniel, 5020}));
  EXPECT_FALSE(ds.Locate("CODIGOFUNCCONTR;CODIGOEVENTO", {kContratoDaniel, 73}));
  const auto indices = ds.IndexNames();
  EXPECT_NE(std::find(indices.begin(), indices.end(), kIndiceNomeRescisaoEvento), indices.end());
}

// The selection by termination date: a normal termination by its date, a
// complementary one by its payment date.
TEST_P(RescisaoEventoTeste, SelecaoPelaDataDaRescisao) {
  Itens(Daniel());
  // A complementary termination of Daniel paid 15/04/2025.
  Semear("RESCISAO", {{"CODIGOEMPRESA", 1},
                      {"CODIGOFUNCCONTR", kContratoDaniel},
                      {"COMPLEMENTAR", 2},
                      {"TIPORESCISAO", 3},
                      {"DATARESC", Data("28/02/2025")},
                      {"DATAPGTORESC", Data("15/04/2025")}});
  // Sequence 2 needs a pay item of its own, because the query below reads RESCISAOEVENTO and a
  // termination without items would never appear in it.
  Itens({{1, "100", "100.00"}}, kContratoDaniel, 2);
  struct Caso {
    const char* data;
    const char* sequencias;
  };
  // From 01/02/2025 both sequences qualify. From 01/03/2025 only sequence 2 does, by its payment
  // on 15/04/2025: sequence 1 was dismissed on 28/02/2025, and its payment on 10/03/2025 does not
  // bring it back. From 16/04/2025 neither is left.
  for (const char* classe : {"TnRuvDMRescisaoEvento", "TnRuvDCRescisaoEvento"})
    for (const Caso& c : {Caso{"01/02/2025", "1;2;"}, Caso{"01/03/2025", "2;"}, Caso{"16/04/2025", ""}}) {
      SCOPED_TRACE(std::string(classe) + " " + c.data);
      // The condition is run in a real query, which proves that it is valid SQL and picks the
      // right rows; the parameter bears the selection's own name. DISTINCT folds the 18 items of
      // sequence 1 into one, and the ordering makes the joined text comparable.
      std::string sql = std::string("SELECT DISTINCT T.COMPLEMENTAR FROM RESCISAOEVENTO T WHERE T.CODIGOFUNCCONTR = 51 AND ") +
                        CondicaoDataRescisaoDoEvento({"DataResc_MAIORIGUAL", "DataResc", ">="}, "T") +
                        " ORDER BY T.COMPLEMENTAR";
      auto ds = Conexao().Abrir(sql, {{"DataResc_MAIORIGUAL", Data(c.data)}});
      std::string r;
      for (ds->First(); !ds->Eof(); ds->Next()) r += ds->FieldByName("COMPLEMENTAR").ComoString() + ";";
      EXPECT_EQ(r, c.sequencias);
      auto& dm = Abrir<TnDMClientDataSet>(classe);
      // Screen and lookup must both return the shared condition, so the same date picks the same
      // terminations in either.
      EXPECT_EQ(dm.CondicaoSelecao({"DataResc_MAIORIGUAL", "DataResc", ">="}, "T"),
                CondicaoDataRescisaoDoEvento({"DataResc_MAIORIGUAL", "DataResc", ">="}, "T"));
    }
}

// The web client's call reads typed values of the selected company only.
TEST_P(RescisaoEventoTeste, ChamadaDoClienteWebRecusa) {
  Itens(Daniel());
  auto& dm = Abrir<TnRuvDMRescisaoEvento>("TnRuvDMRescisaoEvento");
  struct Caso {
    const char* membro;
    nlohmann::json valor;
    bool recusa;
  };
  // Text holding a plain number, such as "51", is taken as that number, while text with anything
  // after the digits is refused whole instead of being cut to its leading number. Company 2 is a
  // proper number and is refused only because company 1 is selected.
  for (const Caso& c : {Caso{"ACodigoEmpresa", "1 OR 1=1", true}, Caso{"ACodigoFuncContr", "51; DELETE", true},
                        Caso{"AComplementar", "x", true}, Caso{"ACodigoEmpresa", 2, true},
                        Caso{"ACodigoEmpresa", "1", false}, Caso{"ACodigoFuncContr", "51", false}}) {
    SCOPED_TRACE(std::string(c.membro) + "=" + c.valor.dump());
    nlohmann::json args = Args();
    args[c.membro] = c.valor;
    std::string resposta;
    const std::string erro = Erro([&] { resposta = Chamar(dm, args); });
    EXPECT_EQ(!erro.empty(), c.recusa) << erro;
    if (!c.recusa) {
      EXPECT_EQ(nlohmann::json::parse(resposta)["Proventos"], "22.475,00");
    }
  }
  // Contract and sequence are left out on purpose: the refusal still names the company, so the
  // company is judged before the missing arguments are.
  EXPECT_EQ(Erro([&] { Chamar(dm, {{"ACodigoEmpresa", 2}}); }), "Empresa 2 não é a empresa selecionada.");
  // 18 is the number of rows Daniel() seeds. The count shows that neither the refused texts nor
  // the accepted calls changed the table.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1"), "18;");
}

// The breakdown per class type is the teachers' module, made by name on
// the first press: pressed, it is on and the grid stays open; pressed again,
// it is off.
TEST_P(RescisaoEventoTeste, DetalharProfessoresAbreODetalhamento) {
  auto& dm = Abrir<TnRuvDMRescisaoEvento>("TnRuvDMRescisaoEvento");
  // The button exists only once the form is configured, and the next line reads it, so a null has
  // to end the test here.
  ASSERT_NE(dm.ActionDetProf(), nullptr);
  EXPECT_EQ(dm.ActionDetProf()->Hint(), kHintDetalharProf);
  ASSERT_NE(nFindClass(kClasseRescisaoEventoProf), nullptr);
  // The two passes depend on each other: the same module is pressed twice, and the second press
  // has to undo the first. The dataset must still be active after both, because the grid goes on
  // showing the items.
  for (bool ligado : {true, false}) {
    SCOPED_TRACE(ligado);
    ExecutarAcaoModulo(dm, kNomeBotaoDetalharProf);
    EXPECT_EQ(dm.ActionDetProf()->Checked(), ligado);
    EXPECT_TRUE(dm.nClientDataSet().Active());
  }
}

// The TEST_P tests above run only when their suite is instantiated with parameters, and this line
// does that for the fixture. The menu test and the JSON test are plain TESTs and do not depend on
// it.
TAVIREL_NOS_DOIS_MOTORES(RescisaoEventoTeste);

}  // namespace
}  // namespace nRuvDMRescisaoEvento_U_test
}  // namespace corvane
