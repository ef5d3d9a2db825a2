/*
 * Checks the screen from the outside: each test opens it by class name, as the host does, and
 * compares grids, rows and messages with written-out text. Most tests store their own EFD-Reinf
 * transactions first and check the XML before storing it, so a wrong result points to the screen
 * and not to a malformed document. The last suite runs on the demo database instead. Expected row
 * counts are written as one string with a number per grid, so the order of the grids is part of
 * what is checked.
 */
#include "nRuvDPEFDReinfDemonstrativoCloud_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nDemonstrativoReinfSerie4000Teste_U.h"
#include "nRuvEFDReinfDemonstrativoCloudFactory_U.h"
#include "ostrel/transactions/nDemoDemonstrativoReinf_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {
namespace nRuvDPEFDReinfDemonstrativoCloud_U_test {

using namespace fw;
using namespace teste_demonstrativo;
namespace {

// The position in this list is the position in the text of Contagens: cdsGeradosTavirel2010 is
// first, cdsGeradosTavirel4020 is the 21st and cdsConsolidados9015 the 24th.
const std::vector<std::string> kGradesEmOrdem = {
    "cdsGeradosTavirel2010", "cdsComparativo2010",    "cdsConsolidados2010",   "cdsGeradosTavirel2020",
    "cdsComparativo2020",    "cdsConsolidados2020",   "cdsGeradosTavirel2030", "cdsGeradosTavirel2040",
    "cdsComparativo2040",    "cdsConsolidados2040",   "cdsGeradosTavirel2050", "cdsComparativo2050",
    "cdsConsolidados2050",   "cdsGeradosTavirel2055", "cdsComparativo2055",    "cdsConsolidados2055",
    "cdsGeradosTavirel2060", "cdsComparativo2060",    "cdsConsolidados2060",   "cdsGeradosTavirel4010",
    "cdsGeradosTavirel4020", "cdsGeradosTavirel4040", "cdsGeradosTavirel4080", "cdsConsolidados9015"};

class DemonstrativoReinfCloudTeste : public TnTesteDemonstrativoSerie4000 {
 protected:
  static TnRuvDPEFDReinfDemonstrativoCloud& Tela(report::TnSubProcesso& p) {
    // A cast to a reference throws std::bad_cast if the name opened another class. The result
    // refers into the process, so it is valid only while the process lives.
    return dynamic_cast<TnRuvDPEFDReinfDemonstrativoCloud&>(*p);
  }
  // The run for the company and competence: whether it ended.
  static void Rodar(report::TnSubProcesso& p, const std::string& empresa, const std::string& competencia) {
    p->SetMsgTreeExibir(false);
    p->DefinirParametro("pCodigoEmpresa", empresa);
    p->DefinirParametro("pCompetencia", competencia);
    // A false result is recorded but does not stop the test. An exception passes straight through,
    // so tests that expect a failure call ExecutarProcesso themselves.
    EXPECT_TRUE(p->ExecutarProcesso());
  }
  // The count of rows of every grid, in the screen's order ("0,0,...").
  static std::string Contagens(TnRuvDPEFDReinfDemonstrativoCloud& tela) {
    std::string r;
    // Walks the grids the screen reports as visible, so a missing or extra grid changes the length
    // of the text as well as its values.
    for (const std::string& g : tela.GradesVisiveis())
      r += (r.empty() ? "" : ",") + std::to_string(tela.DadosGrade(g).RecordCount());
    return r;
  }
  void R4020(std::int64_t codigo, const std::string& cnpj, const char* competencia, int empresa = 1) {
    // Always one payment of 100,00 with 1,50 of income tax; the tests vary the transaction, the
    // beneficiary, the date and the company, which is what the filters look at.
    const std::string xml = EventoR4020(cnpj, {{"17001", {{.bruto = "100,00", .retencoes = {{"vlrIR", "1,50"}}}}}});
    Validar(xml);
    Transacao({.codigo = codigo, .evento = "R-4020", .xml = xml, .competencia = competencia, .empresa = empresa});
  }
};

// The fiscal module's entry in its EFD-Reinf widget and the payroll's with
// a name of its own and the same right.
TEST_P(DemonstrativoReinfCloudTeste, AcoesDoMenu) {
  TnActionList lista;
  // The modules are given with payroll first, yet the fiscal entry is expected first: the order
  // comes from the screen and not from this list.
  TnRuvDPEFDReinfDemonstrativoCloud::GerarPrincAction(lista, {}, TnModulos{kModuloFolha, kModuloFiscal});
  std::string s;
  for (const TnAction& a : lista)
    s += a.Nome() + "|" + a.Categoria() + "|" + a.Caption() + "|" + std::to_string(a.Ordem()) + "|" +
         a.ClassAreaTrabalho() + "|" + a.ClasseDM() + "\n";
  EXPECT_EQ(s,
            "actTnRuvDPEFDReinfDemonstrativoCloud|00 Áreas de Trabalho\\30 EFD-Reinf\\40 Demonstrativos|Demonstrativo "
            "EFD-Reinf|10|TnRuvDPAreaTrabalhoEFDReinfWidget|TnRuvDPEFDReinfDemonstrativoCloud\n"
            "actTnRuvDPEFDReinfDemonstrativoCloudFolha|00 Áreas de Trabalho\\30 EFD-Reinf\\40 Demonstrativos|"
            "Demonstrativo EFD-Reinf|10||TnRuvDPEFDReinfDemonstrativoCloud\n");
  // The names differ but the hashes have to match, so a right granted for one entry holds for the
  // other.
  EXPECT_EQ(lista[1].HashDireito(), lista[0].HashDireito());
  // With payroll alone the entry keeps its Folha name and does not take over the fiscal one.
  TnActionList soFolha;
  TnRuvDPEFDReinfDemonstrativoCloud::GerarPrincAction(soFolha, {}, TnModulos{kModuloFolha});
  ASSERT_EQ(soFolha.Count(), 1u);
  EXPECT_EQ(soFolha[0].Nome(), "actTnRuvDPEFDReinfDemonstrativoCloudFolha");
}

// The panel, the 24 grids in order with their captions, labels and
// formats, the comparative grids' hidden columns, the names of the side
// and of the flags.
TEST_P(DemonstrativoReinfCloudTeste, PainelEGradesDaTela) {
  report::TnSubProcesso p("TnRuvDPEFDReinfDemonstrativoCloud");
  auto& tela = Tela(p);
  EXPECT_TRUE(p->Param("pCompetencia").Required());
  EXPECT_TRUE(p->Param("pCodigoEmpresa").Required());
  // No run has taken place, so this also shows that the grids exist as soon as the screen is
  // created.
  EXPECT_EQ(tela.GradesVisiveis(), kGradesEmOrdem);
  EXPECT_EQ(tela.LegendaGrade("cdsGeradosTavirel4020"), "R-4020 - Eventos Gerados pelo Tavirel");
  EXPECT_EQ(tela.LegendaGrade("cdsComparativo2050"), "R-2050 - R-9001 - Comparativo EFD-Reinf x Tavirel");
  // Returns a copy of the column. For a missing one it records the failure and returns an empty
  // column, so the checks that follow fail in plain sight instead of reading through a bad
  // pointer.
  auto coluna = [&](const char* grade, const char* campo) {
    for (const TnColunaGrade& c : tela.ColunasGrade(grade))
      if (c.campo == campo) return c;
    ADD_FAILURE() << grade << " sem " << campo;
    return TnColunaGrade{};
  };
  EXPECT_EQ(coluna("cdsGeradosTavirel4020", "VLRDEPPP").legenda, "Valor PIS Dep. Judicial");
  EXPECT_EQ(coluna("cdsGeradosTavirel4020", "VLRDEPPP").formato, "#,##0.00");
  EXPECT_TRUE(coluna("cdsGeradosTavirel4020", "VLRDEPPP").somenteLeitura);
  EXPECT_EQ(coluna("cdsConsolidados9015", "NRRECARQBASE").legenda, "Nº Recibo");
  // The two receipts of event 2060 differ in length: 20 in the consolidated dataset and 50 in the
  // comparative one.
  EXPECT_EQ(tela.DadosGrade("cdsConsolidados2060").FieldByName("NUMERORECIBO").Tipo().tamanho, 20);
  EXPECT_EQ(tela.DadosGrade("cdsComparativo2060").FieldByName("NUMERORECIBO").Tipo().tamanho, 50);
  // The first and the last comparative grid stand for the others.
  for (const char* grade : {"cdsComparativo2010", "cdsComparativo2060"}) {
    EXPECT_FALSE(coluna(grade, "CODIGOTRANSACAO").visivel) << grade;
    EXPECT_FALSE(coluna(grade, "TEMDIFERENCA").visivel) << grade;
    EXPECT_TRUE(coluna(grade, "AMBIENTE").visivel) << grade;
  }
  // The counterpart: a generated grid has no difference flag, so its transaction stays in view.
  EXPECT_TRUE(coluna("cdsGeradosTavirel2010", "CODIGOTRANSACAO").visivel);
  // The cast to const void* gives the address of the complete object, whichever base the reference
  // is seen through, and that is the address the lookup needs.
  const TnCartoesTela* cartoes = CartoesDaTela(dynamic_cast<const void*>(&tela));
  // Fatal on purpose, as the lines below dereference the pointer.
  ASSERT_NE(cartoes, nullptr);
  EXPECT_EQ(cartoes->ColunaBadge("AMBIENTE")->textos.at("1"), "Tavirel");
  EXPECT_EQ(cartoes->ColunaBadge("AMBIENTE")->textos.at("2"), "Reinf");
  EXPECT_EQ(cartoes->ColunaBadge("INDRETIF")->textos.at("1"), "Sim");
  EXPECT_EQ(cartoes->ColunaBadge("RETIFICAO")->textos.at("0"), "Não");
}

// A comparative row whose totals differ is painted red, cell by cell.
TEST_P(DemonstrativoReinfCloudTeste, LinhaComDiferencaEmVermelho) {
  report::TnSubProcesso p("TnRuvDPEFDReinfDemonstrativoCloud");
  auto& tela = Tela(p);
  TnClientDataSet& ds = tela.DataSetDemonstrativo("cdsComparativo2010");
  // Writes the rows straight into the dataset, without a run: row 0 has no difference and row 1
  // has one. The CNPJ and the amounts stay unset, since the colour must not depend on them.
  for (bool diferenca : {false, true}) {
    ds.Append();
    ds.FieldByName("TEMDIFERENCA").DefinirValor(TnValor(diferenca));
    ds.FieldByName("AMBIENTE").DefinirValor(TnValor(1));
    ds.Post();
  }
  EXPECT_EQ(tela.CorCelula("cdsComparativo2010", 0, "CNPJPRESTADOR"), "");
  EXPECT_EQ(tela.CorCelula("cdsComparativo2010", 1, "CNPJPRESTADOR"), "red");
  // A second column of the same row, to show that the colour belongs to the row and not to one
  // field.
  EXPECT_EQ(tela.CorCelula("cdsComparativo2010", 1, "VLRCONTRPREV"), "red");
}

// Any day of a month reads the whole month; the amounts' sums below the
// grid; the R-9015 totals of the month's closing.
TEST_P(DemonstrativoReinfCloudTeste, QualquerDiaLeOMesInteiro) {
  // The dates sit on the edges of the period: the first and the last day of March have to be
  // included, 1 April and 28 February left out.
  R4020(1, "11111111000191", "2025-03-01");
  R4020(2, "22222222000191", "2025-03-31");
  R4020(3, "33333333000191", "2025-04-01");
  R4020(4, "44444444000191", "2025-02-28");
  const std::string retorno = RetornoR9015("1-00-2025-0003-5", {.mensal = {{"170806", "3,00", ""}}});
  ValidarRetornoFacetaVazia(retorno);
  // The totals come from the return of the closing event, so this transaction stores a return and
  // no XML.
  Transacao({.codigo = 5, .evento = "R-4099", .retorno = retorno});
  // A month, a middle day and the last day all have to read 01/03 to 31/03. Each pass opens a new
  // process, so no rows carry over from the pass before.
  for (const char* competencia : {"15/03/2025", "03/2025", "31/03/2025"}) {
    SCOPED_TRACE(competencia);
    report::TnSubProcesso p("TnRuvDPEFDReinfDemonstrativoCloud");
    auto& tela = Tela(p);
    Rodar(p, "1", competencia);
    // The XML writes 1,50 with a comma; the dataset holds a number, which this helper prints as
    // 1.50.
    EXPECT_EQ(LinhasSaida(tela.DataSetDemonstrativo("cdsGeradosTavirel4020"), {"CODIGOTRANSACAO", "CNPJBENEF", "VLRIR"}),
              (std::vector<std::string>{"1|11111111000191|1.50", "2|22222222000191|1.50"}));
    EXPECT_EQ(LinhasSaida(tela.DataSetDemonstrativo("cdsConsolidados9015"),
                          {"CODIGORECEITA", "TIPOAPURACAO", "VLRDCTF", "NRRECARQBASE"}),
              (std::vector<std::string>{"170806|Mensal|3.00|1-00-2025-0003-5"}));
    const auto totais = tela.TotaisGrade("cdsGeradosTavirel4020");
    ASSERT_TRUE(totais.has_value());
    bool achou = false;
    for (const auto& [campo, valor] : totais->somas)
      if (campo == "VLRBRUTO") achou = valor == "200,00";
    EXPECT_TRUE(achou);
    EXPECT_EQ(p->Mensagens().EmTexto(), "");
  }
}

// A company without EFD-Reinf transactions: 24 empty grids, no message; a
// second run shows only its own rows.
TEST_P(DemonstrativoReinfCloudTeste, SemTransacoesESegundaExecucao) {
  R4020(1, "11111111000191", "2025-03-01");
  R4020(2, "22222222000191", "2025-03-01", 2);
  report::TnSubProcesso p("TnRuvDPEFDReinfDemonstrativoCloud");
  auto& tela = Tela(p);
  // Company 3 has no transactions, while 1 and 2 have one each in the same month; a lost company
  // filter would show up here as rows.
  Rodar(p, "3", "03/2025");
  EXPECT_EQ(Contagens(tela), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(p->Mensagens().EmTexto(), "");
  // The same process runs again for another company, so rows left behind by an earlier run would
  // appear beside the expected one.
  Rodar(p, "1", "03/2025");
  EXPECT_EQ(LinhasSaida(tela.DataSetDemonstrativo("cdsGeradosTavirel4020"), {"CODIGOTRANSACAO"}),
            (std::vector<std::string>{"1"}));
  Rodar(p, "2", "03/2025");
  EXPECT_EQ(LinhasSaida(tela.DataSetDemonstrativo("cdsGeradosTavirel4020"), {"CODIGOTRANSACAO"}),
            (std::vector<std::string>{"2"}));
  // The single 1 is in 21st place, the R-4020 grid.
  EXPECT_EQ(Contagens(tela), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0");
}

// A statement that fails stops the run with its message: the grids before
// it keep their rows, the later ones stay empty.
TEST_P(DemonstrativoReinfCloudTeste, FalhaMantemAsGradesAnteriores) {
  const std::string r2010 = EventoR2010({.cnpj = "22222222000191", .base = "1000,00", .retPrinc = "110,00"});
  Validar(r2010);
  Transacao({.codigo = 1, .evento = "R-2010", .xml = r2010});
  // The writer given for R-2020 returns an empty event, so transaction 2, stored without XML,
  // cannot be generated and its statement throws.
  TnEscritorDoCaso escritor("R-2020", [](const bookkeeping::TnPedidoEvento&) { return bookkeeping::TnEventoGerado{}; });
  Transacao({.codigo = 2, .evento = "R-2020", .status = 0});
  // Would give a row in the 21st grid if the run went on; the zero expected there shows that it
  // stopped.
  R4020(3, "11111111000191", "2025-03-01");
  report::TnSubProcesso p("TnRuvDPEFDReinfDemonstrativoCloud");
  auto& tela = Tela(p);
  p->SetMsgTreeExibir(false);
  p->DefinirParametro("pCodigoEmpresa", "1");
  p->DefinirParametro("pCompetencia", "03/2025");
  // The message has to name the event, the transaction and the company, so that the user can find
  // the record.
  EXPECT_EQ(Erro([&] { p->ExecutarProcesso(); }),
            "O evento R-2020 da transação 2 da empresa 1 não pôde ser gerado: o evento não tem gerador de XML ou seus "
            "dados não existem mais.");
  // The R-2010 event fills its generated and comparative grids before the failure. The
  // consolidated one stays at 0, as no closing was stored.
  EXPECT_EQ(Contagens(tela), "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

// A competence that is no month is refused on its item.
TEST_P(DemonstrativoReinfCloudTeste, CompetenciaInvalida) {
  report::TnSubProcesso p("TnRuvDPEFDReinfDemonstrativoCloud");
  auto& tela = Tela(p);
  p->SetMsgTreeExibir(false);
  p->DefinirParametro("pCodigoEmpresa", "1");
  try {
    // The refusal may come here or only at the run, and the test accepts both: an exception at
    // this point is swallowed and the run below still has to fail.
    p->DefinirParametro("pCompetencia", "13/2025");
  } catch (const std::exception&) {
  }
  EXPECT_NE(Erro([&] { p->ExecutarProcesso(); }), "");
  EXPECT_EQ(Contagens(tela), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

// Tests written with TEST_P run only once their suite is instantiated, so without this line they
// would not be executed.
TAVIREL_NOS_DOIS_MOTORES(DemonstrativoReinfCloudTeste);

// The demo database as it is.
class DemonstrativoReinfCloudDemoTeste : public fw::teste::TnTesteModulo {};

// The demo company's screen of 03/2025 shows the R-4020 sent and the
// R-9015 totals of the closing, both documents of their layouts.
TEST_P(DemonstrativoReinfCloudDemoTeste, TelaDeMarcoDe2025MostraOR4020EOR9015) {
  // Checks the demo documents before the screen is opened, so that a fault in them is reported as
  // such.
  Validar(XMLDemonstracaoR4020());
  ValidarRetornoFacetaVazia(XMLDemonstracaoR9015());
  report::TnSubProcesso p("TnRuvDPEFDReinfDemonstrativoCloud");
  auto& tela = dynamic_cast<TnRuvDPEFDReinfDemonstrativoCloud&>(*p);
  p->SetMsgTreeExibir(false);
  p->DefinirParametro("pCodigoEmpresa", "1");
  p->DefinirParametro("pCompetencia", "03/2025");
  ASSERT_TRUE(p->ExecutarProcesso());
  // The flag is compared as the stored 0, not as the caption Não. The amounts follow from
  // 10000.00: 150.00 is 1.5%, 100.00 is 1%, 300.00 is 3% and 65.00 is 0.65%.
  EXPECT_EQ(LinhasSaida(tela.DataSetDemonstrativo("cdsGeradosTavirel4020"),
                        {"CNPJBENEF", "INDRETIF", "NATREND", "VLRBRUTO", "VLRIR", "VLRCSLL", "VLRCOFINS", "VLRPP"}),
            (std::vector<std::string>{"11444777000161|0|17001|10000.00|150.00|100.00|300.00|65.00"}));
  // The totals agree with the event above: 150.00 is its income tax, and 465.00 is 100.00 + 300.00
  // + 65.00, the three contributions under one code. Both rows carry the receipt of the same
  // closing.
  EXPECT_EQ(LinhasSaida(tela.DataSetDemonstrativo("cdsConsolidados9015"),
                        {"CODIGORECEITA", "TIPOAPURACAO", "VLRDCTF", "NRRECARQBASE"}),
            (std::vector<std::string>{"170806|Mensal|150.00|1-55-2025-0003-100002",
                                      "595201|Mensal|465.00|1-55-2025-0003-100002"}));
}

TAVIREL_NOS_DOIS_MOTORES(DemonstrativoReinfCloudDemoTeste);

}  // namespace
}  // namespace nRuvDPEFDReinfDemonstrativoCloud_U_test
}  // namespace ostrel
