/*
 * Runs the series 4000 statements over seeded transactions and compares the resulting rows as
 * text, one string per row with the columns separated by "|". The event XML comes from small
 * builders, and most of it is checked against the layout before use. For unsent transactions a
 * case writer supplies the XML that would be generated now, which lets the tests tell generated
 * content from stored content. The closing tests seed returns instead and check which closing is
 * read and how its totals are ordered.
 */
#include "nEFDReinfDemonstrativoSerie4000_U.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>
#include <vector>

#include "nDemonstrativoReinfSerie4000Teste_U.h"

namespace ostrel {
namespace nEFDReinfDemonstrativoSerie4000_U_test {

using namespace fw;
using namespace teste_demonstrativo;
namespace {

// The order here is also the order of the fields in the expected strings: four descriptive
// columns, then 19 amounts, with the suspended amounts of each tax directly after its withheld
// one. That differs from the order in the statement's layout, which is no matter because columns
// are bound by name.
const std::vector<TnColunaTeste> kColunasR4020 = {
    {"CODIGOTRANSACAO", TnTipoCampo::LargeInt}, {"CNPJBENEF", TnTipoCampo::String, 20},
    {"INDRETIF", TnTipoCampo::String, 1},       {"NATREND", TnTipoCampo::String, 300},
    {"VLRBRUTO", TnTipoCampo::Float},           {"VLRBASEIR", TnTipoCampo::Float},
    {"VLRIR", TnTipoCampo::Float},              {"VLRNIR", TnTipoCampo::Float},
    {"VLRDEPIR", TnTipoCampo::Float},           {"VLRBASEAGREG", TnTipoCampo::Float},
    {"VLRAGREG", TnTipoCampo::Float},           {"VLRBASECSLL", TnTipoCampo::Float},
    {"VLRCSLL", TnTipoCampo::Float},            {"VLRNCSLL", TnTipoCampo::Float},
    {"VLRDEPCSLL", TnTipoCampo::Float},         {"VLRBASECOFINS", TnTipoCampo::Float},
    {"VLRCOFINS", TnTipoCampo::Float},          {"VLRNCOFINS", TnTipoCampo::Float},
    {"VLRDEPCOFINS", TnTipoCampo::Float},       {"VLRBASEPP", TnTipoCampo::Float},
    {"VLRPP", TnTipoCampo::Float},              {"VLRNPP", TnTipoCampo::Float},
    {"VLRDEPPP", TnTipoCampo::Float}};
// Passing all the names makes Rodar's rows cover every column, so an amount written to the wrong
// column shows up as a difference.
std::vector<std::string> Nomes(const std::vector<TnColunaTeste>& colunas) {
  std::vector<std::string> r;
  for (const auto& c : colunas) r.emplace_back(c.nome);
  return r;
}

class EFDReinfDemonstrativoSerie4000Teste : public TnTesteDemonstrativoSerie4000 {
 protected:
  // A series 4000 closing of the month with its R-9015 return.
  void FechamentoR4099(std::int64_t codigo, int hora, const std::string& retorno, int status = 8) {
    // The status defaults to processed, so a closing counts unless a case says otherwise; hora
    // decides which of several is the latest.
    ValidarRetornoFacetaVazia(retorno);
    Transacao({.codigo = codigo, .evento = "R-4099", .status = status, .retorno = retorno, .hora = hora});
  }
};

// What an R-4020 transaction shows, case by case: the event (stored when
// processed, written now by the case's writer otherwise) and its rows.
struct TnCasoR4020 {
  const char* nome;
  int status;
  std::string xml;            // stored (processed) or written now (any other)
  bool validar = true;        // the event is a document of the layout
  // Expected rows in the order of the dataset's index, not in the order of seeding.
  std::vector<std::string> linhas;
};

TEST_P(EFDReinfDemonstrativoSerie4000Teste, R4020CasoACaso) {
  // Fills every amount column. The second process group has only vlrNIR, so VLRNIR becomes 1,00 +
  // 2,00 = 3.00 while the other suspended amounts come from the first group alone.
  const TnPagamentoPJTeste completo{
      .bruto = "1234,56",
      .retencoes = {{"vlrBaseIR", "1234,56"}, {"vlrIR", "18,52"}, {"vlrBaseAgreg", "1000,00"}, {"vlrAgreg", "58,50"},
                    {"vlrBaseCSLL", "1000,00"}, {"vlrCSLL", "10,00"}, {"vlrBaseCofins", "1000,00"},
                    {"vlrCofins", "30,00"}, {"vlrBasePP", "1000,00"}, {"vlrPP", "6,50"}},
      .processos = {{{"vlrNIR", "1,00"}, {"vlrDepIR", "0,50"}, {"vlrNCSLL", "0,20"}, {"vlrDepCSLL", "0,10"},
                     {"vlrNCofins", "0,30"}, {"vlrDepCofins", "0,15"}, {"vlrNPP", "0,05"}, {"vlrDepPP", "0,01"}},
                    {{"vlrNIR", "2,00"}}}};
  // Only the gross amount and the IR are given, so the other 17 amount columns must come out as
  // 0.00.
  const TnPagamentoPJTeste simples{.bruto = "0,44", .retencoes = {{"vlrIR", "0,01"}}};
  // indRetif is required by the layout: an event without it is no
  // document of the layout, but the statement still reads it.
  std::string semIndRetif = EventoR4020("11222333000181", {{"17001", {simples}}});
  // If the builder stopped writing this exact element, find would return npos and erase would
  // throw, so the case cannot pass by quietly testing an unchanged event.
  semIndRetif.erase(semIndRetif.find("<indRetif>1</indRetif>"), std::string("<indRetif>1</indRetif>").size());
  // With one full and two simple payments in a group, the gross is 1234,56 + 0,44 + 0,44 = 1235.44
  // and the IR 18,52 + 0,01 + 0,01 = 18.54. Two idePgto nodes of the same nature stay two rows,
  // because rows follow the nodes and are not merged by natRend. Those two rows tie on beneficiary
  // and transaction, so they are expected in document order.
  const std::vector<TnCasoR4020> casos = {
      {"agendada mostra o gerado agora", 0, EventoR4020("11222333000181", {{"17001", {simples}}}), true,
       {"1|11222333000181|0|17001|0.44|0.00|0.01|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
        "0.00|0.00|0.00"}},
      {"processada mostra o enviado", 8, EventoR4020("11222333000181", {{"17001", {completo}}}), true,
       {"1|11222333000181|0|17001|1234.56|1234.56|18.52|3.00|0.50|1000.00|58.50|1000.00|10.00|0.20|0.10|1000.00|"
        "30.00|0.30|0.15|1000.00|6.50|0.05|0.01"}},
      {"dois infoPgto de um idePgto somam numa linha", 8,
       EventoR4020("11222333000181", {{"17001", {completo, simples, simples}}}), true,
       {"1|11222333000181|0|17001|1235.44|1234.56|18.54|3.00|0.50|1000.00|58.50|1000.00|10.00|0.20|0.10|1000.00|"
        "30.00|0.30|0.15|1000.00|6.50|0.05|0.01"}},
      {"dois idePgto da mesma natureza dao duas linhas", 8,
       EventoR4020("11222333000181", {{"17001", {simples}}, {"17001", {simples, simples}}}), true,
       {"1|11222333000181|0|17001|0.44|0.00|0.01|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
        "0.00|0.00|0.00",
        "1|11222333000181|0|17001|0.88|0.00|0.02|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
        "0.00|0.00|0.00"}},
      {"retificacao da 1", 8, EventoR4020("11222333000181", {{"17001", {simples}}}, 2), true,
       {"1|11222333000181|1|17001|0.44|0.00|0.01|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
        "0.00|0.00|0.00"}},
      {"sem indRetif da 0", 0, semIndRetif, false,
       {"1|11222333000181|0|17001|0.44|0.00|0.01|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
        "0.00|0.00|0.00"}},
  };
  for (const TnCasoR4020& c : casos) {
    SCOPED_TRACE(c.nome);
    // Every case reuses transaction code 1, so the tables are cleared first, the dependent ones
    // before ESOCIALTRANSACAO.
    Esvaziar({"ESOCIALXML", "ESOCIALDADOSR4020", "ESOCIALTRANSACAO"});
    if (c.validar) Validar(c.xml);
    // Its CNPJ and nature differ from those of every case, so a statement that read the stored XML
    // of an unsent transaction would show 99999999000191 and 17099 and fail.
    const std::string enviado = EventoR4020("99999999000191", {{"17099", {simples}}});
    std::vector<std::int64_t> gerados;
    // The writer notes each transaction it is asked for and returns the case's XML. It captures by
    // reference, so it must not outlive c and gerados, which holds as all three end with the
    // iteration.
    TnEscritorDoCaso escritor("R-4020", [&](const bookkeeping::TnPedidoEvento& p) {
      gerados.push_back(p.codigoTransacao);
      return bookkeeping::TnEventoGerado{c.xml, kIdEventoTeste};
    });
    // Unsent, the stored XML is an old one: the statement writes it again.
    Transacao({.codigo = 1, .evento = "R-4020", .status = c.status, .xml = c.status == 8 ? c.xml : enviado});
    auto ds = DataSetSaida(kColunasR4020);
    EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR4020GeradosTavirel>(*ds, Nomes(kColunasR4020)), c.linhas);
    // A processed transaction must be shown without asking the writer at all; an unsent one must
    // ask exactly once, for code 1.
    EXPECT_EQ(gerados, c.status == 8 ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{1});
  }
}

// The statuses listed, the order by beneficiary, and an unsent
// transaction whose event cannot be written now adds no row while the
// others still show.
TEST_P(EFDReinfDemonstrativoSerie4000Teste, R4020SemGeracaoNaoDaLinhaEAsOutrasAparecem) {
  // The same payment is used in both events, so rows differ only in beneficiary, nature and
  // transaction.
  const TnPagamentoPJTeste p{.bruto = "10,00", .retencoes = {{"vlrIR", "0,15"}}};
  const std::string b = EventoR4020("22222222000191", {{"17001", {p}}});
  const std::string a = EventoR4020("11111111000191", {{"17002", {p}}});
  Validar(b);
  Validar(a);
  // A default-constructed event stands for one that cannot be generated now. Only transaction 2
  // reaches this writer: 1 and 3 are processed, and 4 and 5 are not selected.
  TnEscritorDoCaso escritor("R-4020", [](const bookkeeping::TnPedidoEvento&) { return bookkeeping::TnEventoGerado{}; });
  Transacao({.codigo = 1, .evento = "R-4020", .status = 8, .xml = b});
  Transacao({.codigo = 2, .evento = "R-4020", .status = 0, .xml = b});  // no writer now: no row
  Transacao({.codigo = 3, .evento = "R-4020", .status = 8, .xml = a});
  Transacao({.codigo = 4, .evento = "R-4020", .status = 9, .xml = a});  // excluded: never listed
  Transacao({.codigo = 5, .evento = "R-4020", .status = 8, .xml = a, .competencia = "2025-04-01"});
  auto ds = DataSetSaida(kColunasR4020);
  // 3 comes before 1 because the index sorts by CNPJ first, and 11111111000191 precedes
  // 22222222000191.
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR4020GeradosTavirel>(*ds, {"CODIGOTRANSACAO", "CNPJBENEF", "NATREND", "VLRIR"}),
            (std::vector<std::string>{"3|11111111000191|17002|0.15", "1|22222222000191|17001|0.15"}));
}

// Amounts as the layouts write them sum exactly under any locale; a
// point is read too.
TEST_P(EFDReinfDemonstrativoSerie4000Teste, R4020ValoresDoLeiauteEmQualquerLocale) {
  // The sum is 1234,56 + 0,01 + 99999999,99 = 100001234.56. It mixes a cent with a large amount,
  // so a lost fraction or a comma misread under some locale would change the result.
  const std::string xml = EventoR4020(
      "11222333000181", {{"17001", {{.bruto = "1234,56"}, {.bruto = "0,01"}, {.bruto = "99999999,99"}}}});
  Validar(xml);
  std::string comPonto = EventoR4020("11222333000181", {{"17001", {{.bruto = "1234,56"}}}});
  // Swaps the comma for a point in place, both texts being 7 characters long. This event is left
  // out of the layout check, since it only tests that the reader takes a point as well.
  comPonto.replace(comPonto.find("1234,56"), 7, "1234.56");
  Transacao({.codigo = 1, .evento = "R-4020", .xml = xml});
  Transacao({.codigo = 2, .evento = "R-4020", .xml = comPonto});
  // A null locale only queries the current one. The text is copied because a later setlocale call
  // may overwrite the buffer the pointer refers to.
  const char* anterior = std::setlocale(LC_NUMERIC, nullptr);
  const std::string guardado = anterior ? anterior : "C";
  for (const char* locale : {"C", "C.utf8", "pt_BR.UTF-8", "de_DE.UTF-8"}) {
    // On a machine without this locale the call returns null and changes nothing, so that round
    // runs under the locale set before it.
    std::setlocale(LC_NUMERIC, locale);
    SCOPED_TRACE(locale);
    // Three columns are enough: two for the index and one for the amount. The column map binds
    // only the fields the dataset has.
    auto ds = DataSetSaida({{"CODIGOTRANSACAO", TnTipoCampo::LargeInt}, {"CNPJBENEF", TnTipoCampo::String, 20},
                            {"VLRBRUTO", TnTipoCampo::Float}});
    auto r4020 = TnEFDReinfDemonstrativoEvento::Create<TnEFDReinfDemonstrativoR4020GeradosTavirel>(*ds);
    r4020->Executar(config_);
    std::vector<std::string> brutos;
    // Going through a two-place decimal gives the same text with a point under every locale, so
    // the expected values need not vary.
    for (ds->First(); !ds->Eof(); ds->Next())
      brutos.push_back(TnDecimal::DeDouble(ds->FieldByName("VLRBRUTO").ComoDouble(), 2).ParaTexto());
    EXPECT_EQ(brutos, (std::vector<std::string>{"100001234.56", "1234.56"}));
  }
  // The locale belongs to the whole process, so leaving it changed would affect the tests that run
  // afterwards.
  std::setlocale(LC_NUMERIC, guardado.c_str());
}

// There is no CNPJ column, in line with the layout of R-4040, and the net amount takes the place
// of the gross one.
const std::vector<TnColunaTeste> kColunasR4040 = {
    {"CODIGOTRANSACAO", TnTipoCampo::LargeInt}, {"INDRETIF", TnTipoCampo::String, 1},
    {"NATREND", TnTipoCampo::String, 300},      {"VLRLIQ", TnTipoCampo::Float},
    {"VLRBASEIR", TnTipoCampo::Float},          {"VLRIR", TnTipoCampo::Float},
    {"VLRNIR", TnTipoCampo::Float},             {"VLRDEPIR", TnTipoCampo::Float}};
const std::vector<TnColunaTeste> kColunasR4080 = {
    {"CODIGOTRANSACAO", TnTipoCampo::LargeInt}, {"CNPJFONT", TnTipoCampo::String, 20},
    {"INDRETIF", TnTipoCampo::String, 1},       {"NATREND", TnTipoCampo::String, 300},
    {"VLRBRUTO", TnTipoCampo::Float},           {"VLRBASEIR", TnTipoCampo::Float},
    {"VLRIR", TnTipoCampo::Float},              {"VLRNIR", TnTipoCampo::Float},
    {"VLRDEPIR", TnTipoCampo::Float}};

// R-4040: one row per nature, ordered by nature; payments and their
// suspensions summed; a missing optional amount adds 0.
TEST_P(EFDReinfDemonstrativoSerie4000Teste, R4040UmaLinhaPorNatureza) {
  // Two process groups: vlrNIR appears only in the first and stays 5.00, while vlrDepIR adds 1,00
  // + 2,00 = 3.00.
  const TnPagamentoIRTeste pago{.valor = "850,00", .base = "1000,00", .ir = "150,00",
                                .processos = {{{"vlrNIR", "5,00"}, {"vlrDepIR", "1,00"}}, {{"vlrDepIR", "2,00"}}}};
  // Only the base is given. Added to pago, it raises the base to 1100.00 and leaves the net at
  // 850.00 and the IR at 150.00.
  const TnPagamentoIRTeste semLiquido{.valor = "", .base = "100,00", .ir = ""};
  // 19009 is written before 19001, so the expected order can only come from the index on the
  // nature. The final argument 2 marks a rectification, shown as 1 in INDRETIF.
  const std::string xml = EventoR4040({{"19009", {pago, semLiquido}}, {"19001", {pago}}}, 2);
  Validar(xml);
  Transacao({.codigo = 7, .evento = "R-4040", .xml = xml});
  auto ds = DataSetSaida(kColunasR4040);
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR4040GeradosTavirel>(*ds, Nomes(kColunasR4040)),
            (std::vector<std::string>{"7|1|19001|850.00|1000.00|150.00|5.00|3.00",
                                      "7|1|19009|850.00|1100.00|150.00|5.00|3.00"}));
}

// R-4080: the paying source's CNPJ on every row of its incomes.
TEST_P(EFDReinfDemonstrativoSerie4000Teste, R4080UmaLinhaPorRendimento) {
  // There is no vlrDepIR, so that column must be 0.00 in every row.
  const TnPagamentoIRTeste recebido{.valor = "2000,00", .base = "2000,00", .ir = "30,00",
                                    .processos = {{{"vlrNIR", "4,00"}}}};
  // The two equal payments under 20001 double each amount: 4000.00, 4000.00, 60.00 and 8.00. The
  // single one under 20002 keeps its own row.
  const std::string b = EventoR4080("55555555000191", {{"20001", {recebido, recebido}}, {"20002", {recebido}}});
  const std::string a = EventoR4080("44444444000191", {{"20001", {recebido}}});
  Validar(b);
  Validar(a);
  Transacao({.codigo = 8, .evento = "R-4080", .xml = b});
  Transacao({.codigo = 9, .evento = "R-4080", .xml = a});
  auto ds = DataSetSaida(kColunasR4080);
  // 9 comes first because its CNPJ sorts lower. The two rows of 8 tie on both index fields, so
  // they are expected in the order of their nodes.
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR4080GeradosTavirel>(*ds, Nomes(kColunasR4080)),
            (std::vector<std::string>{"9|44444444000191|0|20001|2000.00|2000.00|30.00|4.00|0.00",
                                      "8|55555555000191|0|20001|4000.00|4000.00|60.00|8.00|0.00",
                                      "8|55555555000191|0|20002|2000.00|2000.00|30.00|4.00|0.00"}));
}

// The receipt is the last column and must be the same on every row of one return, which also shows
// which closing was read.
const std::vector<TnColunaTeste> kColunasR9015 = {
    {"CODIGORECEITA", TnTipoCampo::String, 50}, {"TIPOAPURACAO", TnTipoCampo::String, 20},
    {"VLRDCTF", TnTipoCampo::Float},            {"VLRSUSPDCTF", TnTipoCampo::Float},
    {"NRRECARQBASE", TnTipoCampo::String, 100}};

// R-9015, case by case: no processed closing leaves the grid empty; of two
// closings only the latest is read; periods without nodes add nothing; the
// rows follow "TipoApuracao;CodigoReceita".
TEST_P(EFDReinfDemonstrativoSerie4000Teste, R9015CasoACaso) {
  // Every period has at least one total, and the empty suspended amounts must be shown as 0.00.
  // The monthly codes are listed with 561201 first, so finding 170801 ahead of it in the rows
  // proves the sort by code.
  const TnTotaisR9015Teste todos{.mensal = {{"561201", "100,00", "10,00"}, {"170801", "1234,56", ""}},
                                 .quinzenal = {{"593201", "3,00", ""}},
                                 .decendial = {{"588501", "4,00", "0,40"}},
                                 .semanal = {{"593202", "5,00", ""}},
                                 .diario = {{"595201", "6,00", ""}}};
  // Seeding is held in a function so that it runs inside the loop, after the tables are cleared,
  // and not while the list is being built.
  struct TnCaso {
    const char* nome;
    std::function<void()> semear;
    std::vector<std::string> linhas;
  };
  // When two closings exist, the one at hour 11 is read, so code 999999 of the older return must
  // not appear. The rows then follow the period names alphabetically, "Decendial" before "Diário",
  // and not the order in which the periods are read.
  const std::vector<TnCaso> casos = {
      {"sem fechamento processado", [&] {
         FechamentoR4099(1, 10, RetornoR9015("1-00-2025-0003-9", todos), 7);
       }, {}},
      {"fechamento sem totais", [&] {
         FechamentoR4099(1, 10, RetornoR9015("1-00-2025-0003-9", {}));
       }, {}},
      {"o mais recente de dois", [&] {
         FechamentoR4099(1, 9, RetornoR9015("1-00-2025-0003-1", {.mensal = {{"999999", "1,00", ""}}}));
         FechamentoR4099(2, 11, RetornoR9015("1-00-2025-0003-2", todos));
       },
       {"588501|Decendial|4.00|0.40|1-00-2025-0003-2", "595201|Diário|6.00|0.00|1-00-2025-0003-2",
        "170801|Mensal|1234.56|0.00|1-00-2025-0003-2", "561201|Mensal|100.00|10.00|1-00-2025-0003-2",
        "593201|Quinzenal|3.00|0.00|1-00-2025-0003-2", "593202|Semanal|5.00|0.00|1-00-2025-0003-2"}},
      {"so os mensais", [&] {
         // The April closing has a later hour than this one, so it would be picked if the month
         // were not part of the condition.
         FechamentoR4099(3, 10, RetornoR9015("1-00-2025-0003-3", {.mensal = todos.mensal}));
         // Another month's closing is not this month's.
         Transacao({.codigo = 4, .evento = "R-4099", .retorno = RetornoR9015("1-00-2025-0004-1", todos),
                      .competencia = "2025-04-01", .hora = 12});
       },
       {"170801|Mensal|1234.56|0.00|1-00-2025-0003-3", "561201|Mensal|100.00|10.00|1-00-2025-0003-3"}},
  };
  for (const TnCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Transaction codes repeat between cases, so the rows of the previous case have to go first.
    Esvaziar({"ESOCIALXML", "ESOCIALDADOSR4099", "ESOCIALTRANSACAO"});
    c.semear();
    auto ds = DataSetSaida(kColunasR9015);
    EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR9015Consolidado>(*ds, Nomes(kColunasR9015)), c.linhas);
  }
}

TEST_P(EFDReinfDemonstrativoSerie4000Teste, TextosDeProgresso) {
  // The dataset has no columns and nothing is executed: the constructors and the message must work
  // without either.
  TnClientDataSet ds;
  EXPECT_EQ(TnEFDReinfDemonstrativoR4020GeradosTavirel(ds).PegarMensagemProgresso(), "Gerando dados R4020...");
  EXPECT_EQ(TnEFDReinfDemonstrativoR4040GeradosTavirel(ds).PegarMensagemProgresso(), "Gerando dados R4040...");
  EXPECT_EQ(TnEFDReinfDemonstrativoR4080GeradosTavirel(ds).PegarMensagemProgresso(), "Gerando dados R4080...");
  EXPECT_EQ(TnEFDReinfDemonstrativoR9015Consolidado(ds).PegarMensagemProgresso(), "Gerando dados R9015...");
}

TAVIREL_NOS_DOIS_MOTORES(EFDReinfDemonstrativoSerie4000Teste);

}  // namespace
}  // namespace nEFDReinfDemonstrativoSerie4000_U_test
}  // namespace ostrel
