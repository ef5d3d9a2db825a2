/*
 * Runs each generated-values statement against stored transactions and compares the rows it leaves
 * in an output dataset. A case builds event XML with the helpers, mostly checks it with Validar,
 * stores it through Transacao, creates a dataset with the statement's columns and lets Rodar
 * return each row as text joined by "|". The expected lists are in order, so they check the
 * sorting of the statement as well as its values. Amounts go in with a decimal comma and come out
 * with a point and two decimals. Where a transaction has to be generated, the XML comes from a
 * writer the case puts in place or, in the last R-4010 case, from the real one.
 */
#include "nEFDReinfDemonstrativoGeradosTavirel_U.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "nDemonstrativoReinfTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace ostrel {
namespace nEFDReinfDemonstrativoGeradosTavirel_U_test {

using namespace fw;
using namespace teste_demonstrativo;
namespace {

// The dataset carries just the columns this statement fills; the other fields of
// TMapDataSetEvtGerados find no column here and stay unbound.
const std::vector<TnColunaTeste> kColunasR2010 = {
    {"CODIGOTRANSACAO", TnTipoCampo::LargeInt}, {"CNPJPRESTADOR", TnTipoCampo::String, 20},
    {"RETIFICAO", TnTipoCampo::String, 1},      {"BCRETENCAO", TnTipoCampo::Float},
    {"VLRCONTRPREV", TnTipoCampo::Float},       {"VLRCONTRPREVADIC", TnTipoCampo::Float},
    {"VLRSUSPENSOPROC", TnTipoCampo::Float}};
// The order of these names is the order of the values in each expected row, so moving one means
// rewriting the expected texts that use the list.
const std::vector<std::string> kLinhaR2010 = {"CODIGOTRANSACAO", "CNPJPRESTADOR", "RETIFICAO", "BCRETENCAO",
                                              "VLRCONTRPREV", "VLRCONTRPREVADIC", "VLRSUSPENSOPROC"};

// R-4010 carries its rectification flag in INDRETIF, where the other statements tested here use
// RETIFICAO.
const std::vector<TnColunaTeste> kColunasR4010 = {
    {"CODIGOTRANSACAO", TnTipoCampo::LargeInt}, {"INDRETIF", TnTipoCampo::String, 1},
    {"CPFBENEF", TnTipoCampo::String, 20},      {"NATREND", TnTipoCampo::String, 300},
    {"VLRRENDBRUTO", TnTipoCampo::Float},       {"VLRRENDTRIB", TnTipoCampo::Float},
    {"VLRIR", TnTipoCampo::Float},              {"VLRNRETIDO", TnTipoCampo::Float},
    {"VLRDEPJUD", TnTipoCampo::Float}};
// Gives the positions in the expected R-4010 rows: the last five values are gross, taxable, IR,
// not withheld and judicial deposit.
const std::vector<std::string> kLinhaR4010 = {"CODIGOTRANSACAO", "INDRETIF", "CPFBENEF",  "NATREND",  "VLRRENDBRUTO",
                                              "VLRRENDTRIB",     "VLRIR",    "VLRNRETIDO", "VLRDEPJUD"};

// Adds nothing to the base fixture; the distinct name gives these cases a suite of their own,
// which the macro at the end of the file instantiates.
class EFDReinfDemonstrativoGeradosTeste : public TnTesteDemonstrativo {};

// A processed transaction shows what was sent; a scheduled one what its
// data make now; the rectification flag; the order by provider.
TEST_P(EFDReinfDemonstrativoGeradosTeste, R2010ProcessadaMostraOEnviadoEAgendadaOGeradoAgora) {
  const std::string enviado = EventoR2010({.cnpj = "22222222000191", .base = "1000,00", .retPrinc = "110,00"});
  // The trailing 2 makes this a rectification, which the statement shows as flag 1; the events
  // built without it show 0. The 1,00 in nRetPrinc must reach VLRSUSPENSOPROC, while the event
  // above, which leaves it out, gives 0.00 there.
  const std::string retificacao =
      EventoR2010({.cnpj = "33333333000191", .base = "50,00", .retPrinc = "5,50", .nRetPrinc = "1,00"}, 2);
  // Differs from the XML stored for transaction 3 in CNPJ and in every amount, so a row read from
  // the wrong source cannot pass: the stored one would show 22222222000191 and 1000.00.
  std::string atual = EventoR2010({.cnpj = "11111111000191", .base = "300,00", .retPrinc = "33,00", .retAdic = "6,00"});
  for (const std::string& x : {enviado, retificacao, atual}) Validar(x);
  std::vector<std::int64_t> gerados;
  TnEscritorDoCaso escritor("R-2010", [&](const bookkeeping::TnPedidoEvento& p) {
    gerados.push_back(p.codigoTransacao);
    EXPECT_EQ(p.codigoEmpresa, 1);
    return bookkeeping::TnEventoGerado{atual, kIdEventoTeste};
  });
  Transacao({.codigo = 1, .status = 8, .xml = enviado});
  Transacao({.codigo = 2, .status = 8, .xml = retificacao});
  // Stored before the registry changed: the statement generates it again.
  Transacao({.codigo = 3, .status = 0, .xml = enviado});
  Transacao({.codigo = 4, .status = 9, .xml = enviado});  // excluded: never listed
  auto ds = DataSetSaida(kColunasR2010);
  // Transaction 3 comes first because the rows are ordered by provider CNPJ, not by transaction
  // code: 111..., 222..., 333...
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2010GeradosTavirel>(*ds, kLinhaR2010),
            (std::vector<std::string>{"3|11111111000191|0|300.00|33.00|6.00|0.00",
                                      "1|22222222000191|0|1000.00|110.00|0.00|0.00",
                                      "2|33333333000191|1|50.00|5.50|0.00|1.00"}));
  // The writer ran once, for the scheduled transaction alone: the two with status 8 were read from
  // their stored XML, and the one with status 9 was not generated either.
  EXPECT_EQ(gerados, (std::vector<std::int64_t>{3}));
}

// An event that cannot be generated ends the statement with the
// generation's error.
TEST_P(EFDReinfDemonstrativoGeradosTeste, EventoSemGeradorEncerraComOErro) {
  // An empty generated event stands for both causes the message names: no writer, or data that is
  // gone.
  TnEscritorDoCaso escritor("R-2020", [](const bookkeeping::TnPedidoEvento&) { return bookkeeping::TnEventoGerado{}; });
  Transacao({.codigo = 7, .evento = "R-2020", .status = 0});
  auto ds = DataSetSaida({{"CODIGOTRANSACAO", TnTipoCampo::LargeInt}, {"CNPJPRESTADOR", TnTipoCampo::String, 20}});
  auto r2020 = TnEFDReinfDemonstrativoEvento::Create<TnEFDReinfDemonstrativoR2020GeradosTavirel>(*ds);
  // The text is compared whole, so the event name, the transaction code and the company code in it
  // are checked too.
  EXPECT_EQ(Erro([&] { r2020->Executar(config_); }),
            "O evento R-2020 da transação 7 da empresa 1 não pôde ser gerado: o evento não tem gerador de XML ou seus "
            "dados não existem mais.");
  // AdicionarLinhas appends its row before reading anything, so an empty dataset shows that the
  // error came before that step.
  EXPECT_TRUE(ds->IsEmpty());
}

// The five amounts all differ, so two swapped columns would fail. Unlike R-2010, the suspended
// values have a column each: nRetPrinc 3,00 goes to VLRCONTRPREVSUSP and nRetAdic 4,00 to
// VLRCONTRPREVADICSUSP.
TEST_P(EFDReinfDemonstrativoGeradosTeste, R2020UmaLinhaPorTransacao) {
  const std::string xml = EventoR2020(
      {.cnpj = "44444444000191", .base = "800,00", .retPrinc = "88,00", .retAdic = "2,00", .nRetPrinc = "3,00", .nRetAdic = "4,00"});
  Validar(xml);
  Transacao({.codigo = 5, .evento = "R-2020", .xml = xml});
  auto ds = DataSetSaida({{"CODIGOTRANSACAO", TnTipoCampo::LargeInt}, {"CNPJPRESTADOR", TnTipoCampo::String, 20},
                          {"RETIFICAO", TnTipoCampo::String, 1}, {"BCRETENCAO", TnTipoCampo::Float},
                          {"VLRCONTRPREV", TnTipoCampo::Float}, {"VLRCONTRPREVADIC", TnTipoCampo::Float},
                          {"VLRCONTRPREVSUSP", TnTipoCampo::Float}, {"VLRCONTRPREVADICSUSP", TnTipoCampo::Float}});
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2020GeradosTavirel>(
                *ds, {"CODIGOTRANSACAO", "CNPJPRESTADOR", "RETIFICAO", "BCRETENCAO", "VLRCONTRPREV", "VLRCONTRPREVADIC",
                      "VLRCONTRPREVSUSP", "VLRCONTRPREVADICSUSP"}),
            (std::vector<std::string>{"5|44444444000191|0|800.00|88.00|2.00|3.00|4.00"}));
}

// R-2030: one row per resource group, the same flag and the receipt of the
// processed return (either layout's place).
TEST_P(EFDReinfDemonstrativoGeradosTeste, R2030UmaLinhaPorRecursoComOReciboDoRetorno) {
  // The second group has neither CNPJ nor suspended value: it must still give a row, with an empty
  // text and 0.00. Both transactions share this XML, so the differing receipts can only come from
  // their returns.
  const std::string xml = EventoR2030({{"55555555000191", "200,00", "10,00", "1,00"}, {"", "300,00", "15,00", ""}}, 2);
  const std::string total = TotalizadorR9001("1-00-2025-0003-7", "", "R-2030");
  Validar(xml);
  Validar(total);
  Transacao({.codigo = 8, .evento = "R-2030", .xml = xml, .retorno = RetornoArmazenado(total)});
  Transacao({.codigo = 9, .evento = "R-2030", .xml = xml,
             .retorno = RetornoArmazenadoV1("v1_05_01", "1-00-2025-0003-8", "")});
  auto ds = DataSetSaida({{"CODIGOTRANSACAO", TnTipoCampo::LargeInt}, {"CNPJORIGEMREC", TnTipoCampo::String, 20},
                          {"RETIFICAO", TnTipoCampo::String, 1}, {"VLRBRUTO", TnTipoCampo::Float},
                          {"VLRRETENCAO", TnTipoCampo::Float}, {"VLRRETENCAOSUSP", TnTipoCampo::Float},
                          {"NUMERORECIBO", TnTipoCampo::String, 50}});
  // CNPJ is the first sort key and the transaction code the second. The rows of one transaction
  // are therefore not adjacent: the empty CNPJ of 8 and 9 comes first, then 55555555000191 of 8
  // and 9.
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2030GeradosTavirel>(
                *ds, {"CODIGOTRANSACAO", "CNPJORIGEMREC", "RETIFICAO", "VLRBRUTO", "VLRRETENCAO", "VLRRETENCAOSUSP",
                      "NUMERORECIBO"}),
            (std::vector<std::string>{"8||1|300.00|15.00|0.00|1-00-2025-0003-7", "9||1|300.00|15.00|0.00|1-00-2025-0003-8",
                                      "8|55555555000191|1|200.00|10.00|1.00|1-00-2025-0003-7",
                                      "9|55555555000191|1|200.00|10.00|1.00|1-00-2025-0003-8"}));
}

// Works like R-2030 with other element names and its own CNPJ column, but without a receipt, so
// the dataset has no NUMERORECIBO.
TEST_P(EFDReinfDemonstrativoGeradosTeste, R2040UmaLinhaPorRepasse) {
  const std::string xml = EventoR2040({{"66666666000191", "900,00", "45,00", ""}, {"77777777000191", "100,00", "5,00", "2,00"}});
  Validar(xml);
  Transacao({.codigo = 10, .evento = "R-2040", .xml = xml});
  auto ds = DataSetSaida({{"CODIGOTRANSACAO", TnTipoCampo::LargeInt}, {"CNPJASSOCIACAO", TnTipoCampo::String, 20},
                          {"RETIFICAO", TnTipoCampo::String, 1}, {"VLRBRUTO", TnTipoCampo::Float},
                          {"VLRRETENCAO", TnTipoCampo::Float}, {"VLRRETENCAOSUSP", TnTipoCampo::Float}});
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2040GeradosTavirel>(
                *ds, {"CODIGOTRANSACAO", "CNPJASSOCIACAO", "VLRBRUTO", "VLRRETENCAO", "VLRRETENCAOSUSP"}),
            (std::vector<std::string>{"10|66666666000191|900.00|45.00|0.00", "10|77777777000191|100.00|5.00|2.00"}));
}

// Shared by R-2050 and R-2055, which fill the same ten columns: one reads them from a single
// group, the other sums them over purchases.
const std::vector<TnColunaTeste> kColunasRural = {
    {"CODIGOTRANSACAO", TnTipoCampo::LargeInt}, {"CNPJESTAB", TnTipoCampo::String, 20},
    {"RETIFICAO", TnTipoCampo::String, 1},      {"RECEITABRUTA", TnTipoCampo::Float},
    {"VLRCONTRPREV", TnTipoCampo::Float},       {"VLRCONTRGILRAT", TnTipoCampo::Float},
    {"VLRCONTRSENAR", TnTipoCampo::Float},      {"VLRCONTRPREVEXIGSUSP", TnTipoCampo::Float},
    {"VLRCONTRGILRATEXIGSUSP", TnTipoCampo::Float}, {"VLRCONTRSENAREXIGSUSP", TnTipoCampo::Float}};
const std::vector<std::string> kLinhaRural = {"CODIGOTRANSACAO", "CNPJESTAB", "RETIFICAO", "RECEITABRUTA",
                                              "VLRCONTRPREV", "VLRCONTRGILRAT", "VLRCONTRSENAR", "VLRCONTRPREVEXIGSUSP",
                                              "VLRCONTRGILRATEXIGSUSP", "VLRCONTRSENAREXIGSUSP"};

TEST_P(EFDReinfDemonstrativoGeradosTeste, R2050UmaLinhaPorTransacao) {
  const std::string xml = EventoR2050({.cpSusp = "1,00", .ratSusp = "0,50", .senarSusp = "0,25"});
  Validar(xml);
  Transacao({.codigo = 11, .evento = "R-2050", .xml = xml});
  auto ds = DataSetSaida(kColunasRural);
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2050GeradosTavirel>(*ds, kLinhaRural),
            (std::vector<std::string>{"11|12345678000190|0|5000.00|60.00|5.00|10.00|1.00|0.50|0.25"}));
}

// R-2055: every purchase adds to the one row (four of 100,00: 400), and
// every suspension inside a purchase.
TEST_P(EFDReinfDemonstrativoGeradosTeste, R2055SomaAsAquisicoesNumaLinha) {
  // Each purchase keeps the helper's default amounts, and four of them give 4 x 1.20 = 4.80, 4 x
  // 0.10 = 0.40 and 4 x 0.20 = 0.80. Only the second has suspensions: 0,30 + 0,70 = 1.00, 0,02 and
  // 0,05, an empty one counting as zero.
  TnAquisicaoTeste compra;
  TnAquisicaoTeste comProcessos = compra;
  comProcessos.processos = {{"0,30", "0,02", ""}, {"0,70", "", "0,05"}};
  const std::string xml = EventoR2055({compra, comProcessos, compra, compra});
  Validar(xml);
  Transacao({.codigo = 12, .evento = "R-2055", .xml = xml});
  auto ds = DataSetSaida(kColunasRural);
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2055GeradosTavirel>(*ds, kLinhaRural),
            (std::vector<std::string>{"12|12345678000190|0|400.00|4.80|0.40|0.80|1.00|0.02|0.05"}));
}

// Here CNPJESTAB is the establishment itself, and the one suspended amount, 50,00, lands in
// VLRCONTRPREVEXIGSUSP.
TEST_P(EFDReinfDemonstrativoGeradosTeste, R2060UmaLinhaPorTransacao) {
  const std::string xml = EventoR2060("12345678000190", "10000,00", "450,00", "50,00");
  Validar(xml);
  Transacao({.codigo = 13, .evento = "R-2060", .xml = xml});
  auto ds = DataSetSaida({{"CODIGOTRANSACAO", TnTipoCampo::LargeInt}, {"CNPJESTAB", TnTipoCampo::String, 20},
                          {"RETIFICAO", TnTipoCampo::String, 1}, {"RECEITABRUTA", TnTipoCampo::Float},
                          {"VLRCONTRPREV", TnTipoCampo::Float}, {"VLRCONTRPREVEXIGSUSP", TnTipoCampo::Float}});
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2060GeradosTavirel>(
                *ds, {"CODIGOTRANSACAO", "CNPJESTAB", "RETIFICAO", "RECEITABRUTA", "VLRCONTRPREV", "VLRCONTRPREVEXIGSUSP"}),
            (std::vector<std::string>{"13|12345678000190|0|10000.00|450.00|50.00"}));
}

// R-4010: one row per payment group with its own totals; a beneficiary
// without groups gives none.
TEST_P(EFDReinfDemonstrativoGeradosTeste, R4010UmaLinhaPorGrupoComTotaisPropios) {
  // Sums to 1000 + 500 = 1500.00 gross, 900.00 taxable (the empty one adds nothing) and 10 + 5.50
  // = 15.50 IR. The two processes inside the first payment give 1 + 2 = 3.00 not withheld and 0.50
  // deposited.
  TnGrupoPFTeste salario{.natureza = "10001",
                         .pagamentos = {{.bruto = "1000,00", .tributavel = "900,00", .ir = "10,00",
                                         .processos = {{"1,00", "0,50"}, {"2,00", ""}}},
                                        {.bruto = "500,00", .tributavel = "", .ir = "5,50"}}};
  // Has no processes, so its last two totals must be 0.00; the 3.00 and 0.50 of the group before
  // would show here if the sums were not restarted for each group.
  TnGrupoPFTeste aluguel{.natureza = "13002", .pagamentos = {{.bruto = "200,00", .tributavel = "200,00", .ir = "1,00"}}};
  const std::string xml = EventoR4010("12345678909", {salario, aluguel}, 2);
  const std::string semGrupos = EventoR4010("98765432100", {});
  Validar(xml);
  Validar(semGrupos);
  Transacao({.codigo = 14, .evento = "R-4010", .xml = xml});
  Transacao({.codigo = 15, .evento = "R-4010", .xml = semGrupos});
  auto ds = DataSetSaida(kColunasR4010);
  // Both rows have the same CPF and transaction, the whole sort key, and are expected in the order
  // of the groups in the event. Transaction 15 is absent, whereas a one-row-per-transaction
  // statement would show it with zeros.
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR4010GeradosTavirel>(*ds, kLinhaR4010),
            (std::vector<std::string>{"14|1|12345678909|10001|1500.00|900.00|15.50|3.00|0.50",
                                      "14|1|12345678909|13002|200.00|200.00|1.00|0.00|0.00"}));
}

// A scheduled R-4010 of the demo's 03/2025 without XML has it written again
// by the layer's R-4010 writer, and is read back with the payments' sums.
TEST_P(EFDReinfDemonstrativoGeradosTeste, R4010DaDemonstracaoPeloEscritorLidoDeVolta) {
  // The CPF is stored with punctuation but expected as digits only in the row.
  for (const auto& [codigo, inscricao] :
       {std::pair<std::int64_t, const char*>{20, "123.456.789-09"}, std::pair<std::int64_t, const char*>{21, "987.654.321-00"}}) {
    Transacao({.codigo = codigo, .evento = "R-4010", .status = 0});
    // An UPDATE changes only rows that already exist, so it has to follow the Transacao call for
    // the same code.
    fw::ExecutarSQLDireto(
        "UPDATE ESOCIALDADOSR4010 SET CODIGOESTAB = 1, INSCRFEDERAL = :I WHERE CODIGOESOCIALTRANSACAO = :T",
        {{"I", std::string(inscricao)}, {"T", codigo}});
  }
  auto ds = DataSetSaida(kColunasR4010);
  // These amounts come from the demonstration payments of the two beneficiaries, not from this
  // case, so editing that data changes the expected rows.
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR4010GeradosTavirel>(*ds, kLinhaR4010),
            (std::vector<std::string>{"20|0|12345678909|13002|5000.00|5000.00|505.64|0.00|0.00",
                                      "21|0|98765432100|12001|20000.00|0.00|0.00|0.00|0.00"}));
}

// The statements are built directly on a dataset without columns, so the progress text must not
// depend on bound fields or on a run. It names the event without the hyphen that the generation
// name "R-2010" has.
TEST_P(EFDReinfDemonstrativoGeradosTeste, TextosDeProgresso) {
  TnClientDataSet ds;
  EXPECT_EQ(TnEFDReinfDemonstrativoR2010GeradosTavirel(ds).PegarMensagemProgresso(), "Gerando dados R2010...");
  EXPECT_EQ(TnEFDReinfDemonstrativoR2055GeradosTavirel(ds).PegarMensagemProgresso(), "Gerando dados R2055...");
  EXPECT_EQ(TnEFDReinfDemonstrativoR4010GeradosTavirel(ds).PegarMensagemProgresso(), "Gerando dados R4010...");
}

// GoogleTest runs TEST_P bodies only for an instantiated suite, so without this line none of the
// cases above would execute.
TAVIREL_NOS_DOIS_MOTORES(EFDReinfDemonstrativoGeradosTeste);

}  // namespace
}  // namespace nEFDReinfDemonstrativoGeradosTavirel_U_test
}  // namespace ostrel
