/*
 * Seeds a small payroll through a fixture, runs the statements built by TnRuvSQLConsultaIRRFTrab
 * against it and compares the rows, flattened to text, with an expected string. The fixture's
 * helpers write rows for company 1 around one month and one payment date, so that what several
 * helpers write meets in the same query. A test seeds its rows and then calls Rodar, which binds
 * the company and the month and fixes the order of the rows. Two tests work without the fixture:
 * one checks the person filters, the other the columns and indexes of newly created datasets.
 */
#include "nRuvSQLConsultaIRRFTrab_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvSQLConsultaIRRFTrab_U_test {
namespace {

using fw::TnData;
using fw::TnValor;

// First day of the month under test. Periodo derives the period's end from it, Retorno writes it
// as PERAPUR and Rodar binds it, so the seeded rows and the queried month move together when it
// changes.
const TnData kCompet = TnData::DeAnoMesDia(2026, 6, 1);
// Has to stay in the month of kCompet: periods, tax rows, returns, vacation receipts, terminations
// and third-party payments carry this date, while Rodar asks for the month of kCompet.
const TnData kPgto = TnData::DeAnoMesDia(2026, 6, 5);
// Spans the codes the tests give to workers and third parties (9101 to 9231), so Beneficiarios
// goes through a real interval filter without losing a seeded person.
constexpr const char* kPessoas = "9000-9999";

class ConsultaIRRFTrabSQLTeste : public fw::teste::TnTesteModulo {
 protected:
  // googletest builds a new fixture object for each test, so tests do not share this instance.
  std::shared_ptr<iSQLConsultaIRRFTrab> sql_ = TnRuvSQLConsultaIRRFTrab::New();

  // The payroll's tables, declared by the payroll library.
  void SetUp() override {
    // The base class prepares itself before the declarations are registered. googletest calls
    // SetUp ahead of the test body, so registration is over before the first row is seeded.
    fw::teste::TnTesteModulo::SetUp();
    // The braced list compiles only while its elements have one type: each tuple deduces to three
    // const char*, so a new entry needs three string literals too, in the order owner, table,
    // source.
    for (const auto& [dono, tabela, arquivo] :
         {std::tuple{"corvane/calculation", "PERIODOCALCULO", "periods.tbl"},
          std::tuple{"corvane/calculation", "FUNCPERCALCULO", "results.tbl"},
          std::tuple{"corvane/registries/employee", "FUNCCONTRATO", "contrato.tbl"},
          std::tuple{"corvane/registries/employee", "FUNCPESSOA", "pessoa.tbl"},
          std::tuple{"corvane/registries/histories", "FUNCLOCAL", "contract.tbl"},
          std::tuple{"corvane/payitems", "EVENTO", "catalog.tbl"},
          std::tuple{"corvane/payitems", "CALCULOEVENTO", "calculated.tbl"},
          std::tuple{"corvane/debts", "RENDRECEBACUM", "rra.tbl"},
          std::tuple{"corvane/debts", "IRRFFOLHA", "irrf.tbl"},
          std::tuple{"corvane/esocial/registry", "ESOCIALDADOSS1000", "keytables.tbl"},
          std::tuple{"corvane/esocial/registry", "ESOCIALEVENTORETORNO5001", "returns5001.tbl"},
          std::tuple{"corvane/esocial/registry", "ESOCIALEVENTORETORNO5002", "returns5002.tbl"},
          std::tuple{"corvane/registries/company", "TERCEIRO", "terceiros.tbl"},
          std::tuple{"corvane/registries/company", "SERVICOTERC", "servicos.tbl"},
          std::tuple{"corvane/vacations", "PERIODOAQUIS", "entitlement.tbl"},
          std::tuple{"corvane/vacations", "EVENTOANTECIPFERIAS", "advances.tbl"},
          std::tuple{"corvane/vacations", "RECIBOFERIAS", "receipts.tbl"},
          std::tuple{"corvane/terminations", "RESCISAO", "rescisao.tbl"}})
      fw::teste::RegistrarDeclaracoesDoFonte(dono, tabela, arquivo);
  }

  // Writes the person, the contract and the location under one code, so a test can use the same
  // number for CODIGOFUNCPESSOA and CODIGOFUNCCONTR. The category sits on the contract, which is
  // where the tests of category 111 set it.
  void Trabalhador(int codigo, const std::string& cpf, int categoria = 101) {
    Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", TnValor(codigo)}, {"NOMEFUNC", TnValor("Trab " + cpf)},
                          {"CPFFUNC", TnValor(cpf)}});
    Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(codigo)},
                            {"CODIGOFUNCPESSOA", TnValor(codigo)}, {"CATEGESOCIAL", TnValor(categoria)}});
    // The location starts in 2020, well before the month under test, so a lookup of the place
    // valid on the payment date finds establishment 1.
    Semear("FUNCLOCAL", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(codigo)},
                         {"DATATRANSF", TnValor(TnData::DeAnoMesDia(2020, 1, 1))}, {"CODIGOESTAB", TnValor(1)}});
  }
  // Periods differ only in code and calculation type. Dates are shared: for June 2026 the period
  // runs from the 1st to the 30th and is paid on the 5th, which is what lets two periods fall into
  // one payment month.
  void Periodo(int codigo, int tipo) {
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOPERCALCULO", TnValor(codigo)},
                              {"CODIGOTIPOCALC", TnValor(tipo)}, {"COMPET", TnValor(kCompet)},
                              {"DATAINICIALFOLHA", TnValor(kCompet)}, {"DATAFINALFOLHA", TnValor(kCompet.FimDoMes())},
                              {"DATAPGTO", TnValor(kPgto)}});
  }
  // Links a contract to a period. The beneficiaries test needs it; the tests of calculated items
  // seed CALCULOEVENTO without it.
  void Ficha(int periodo, int contrato) {
    Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOPERCALCULO", TnValor(periodo)},
                              {"CODIGOFUNCCONTR", TnValor(contrato)}, {"GERARESOCIAL", TnValor(1)}});
  }
  // The incidence defaults to 11, the figure the calculated-item test expects back. A test that
  // expects another incidence for an item seeded with the default shows that the statement took it
  // from elsewhere.
  void Item(int evento, const std::string& estrutura, int incidencia = 11) {
    Semear("EVENTO", {{"CODIGOEVENTO", TnValor(evento)}, {"CODIGOESTRUT", TnValor(estrutura)},
                      {"TIPOEVENTO", TnValor(1)}, {"INCIDESOCIALIRRF", TnValor(incidencia)}});
  }
  // The amount comes as text and is parsed as a decimal, so no binary floating point stands
  // between the figure in the test and the seeded one.
  void Calculado(int periodo, int contrato, int evento, const char* valor) {
    Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOPERCALCULO", TnValor(periodo)},
                             {"CODIGOFUNCCONTR", TnValor(contrato)}, {"CODIGOEVENTO", TnValor(evento)},
                             {"VALOREVENTO", TnValor(fw::TnDecimal::Ler(valor).value())}});
  }
  // The amount is fixed at 12.50 because the tests look at the receita, which the payroll side
  // forms from the tax code and its variation: 561 with variation 2 is expected as 056107.
  void IRRF(int contrato, int imposto, int variacao) {
    Semear("IRRFFOLHA", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(contrato)},
                         {"COMPET", TnValor(kCompet)}, {"DATAPGTO", TnValor(kPgto)}, {"CODIGOESTAB", TnValor(1)},
                         {"VALORIRRF", TnValor(fw::TnDecimal::Ler("12.50").value())},
                         {"CODIGOIMPOSTO", TnValor(imposto)}, {"VARIACAOIMPOSTO", TnValor(variacao)}});
  }
  // Writes one transaction with its status. Retorno uses it for the transaction that owns a
  // return, and the beneficiaries test also calls it directly for a transaction that rectifies
  // another.
  void Transacao(std::int64_t codigo, int status, std::int64_t retifica = 0) {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                     {"ESCRITURACAO", TnValor(1)}, {"STATUS", TnValor(status)},
                                     {"EVENTO", TnValor("S-1200")}};
    // With 0 the column is left out of the row instead of being written as 0, which would read as
    // a reference to a transaction numbered 0.
    if (retifica) c["CODIGOESOCIALTRANSACAORETIF"] = TnValor(retifica);
    Semear("ESOCIALTRANSACAO", c);
  }
  // Builds a complete return for one CPF: the transaction, the return header, one payment row, its
  // monthly total and one information row. The category goes on the payment row and the receita on
  // the monthly total.
  void Retorno(std::int64_t transacao, const std::string& cpf, int categoria, const std::string& crmen) {
    // Status 8 is the one under which the tests expect the return to be found. The transaction
    // itself is of event S-1200, while the rows of the return below are keyed by S-5002.
    Transacao(transacao, 8);
    const std::map<std::string, TnValor> chave{{"CODIGOEMPRESA", TnValor(1)},
                                               {"CODIGOESOCIALTRANSACAO", TnValor(transacao)},
                                               {"EVENTO", TnValor("S-5002")}};
    // Adds the shared key to one row's columns. map::insert leaves a key that is already there
    // untouched, so a column passed by the caller would win over chave. The map is taken by value,
    // so each row gets its own copy.
    auto com = [&](std::map<std::string, TnValor> c) { c.insert(chave.begin(), chave.end()); return c; };
    Semear("ESOCIALEVENTORETORNO5002", com({{"IDEVENTO", TnValor("ID" + std::to_string(transacao))},
                                            {"PERAPUR", TnValor(kCompet)}, {"CPFBENEF", TnValor(cpf)}}));
    // SEQEVENTO 1 of this payment row is what SEQEVENTODMDEV 1 points to in the total and
    // information rows below; the numbers have to change together.
    Semear("ESOCIALRET5002DMDEV", com({{"SEQEVENTO", TnValor(1)}, {"IDEDMDEV", TnValor("FP-1")},
                                       {"DTPGTO", TnValor(kPgto)}, {"CODCATEG", TnValor(categoria)}}));
    Semear("ESOCIALRET5002TOTAPURMEN", com({{"SEQEVENTO", TnValor(1)}, {"SEQEVENTODMDEV", TnValor(1)},
                                            {"CRMEN", TnValor(crmen)}}));
    Semear("ESOCIALRET5002INFOIR", com({{"SEQEVENTO", TnValor(1)}, {"SEQEVENTODMDEV", TnValor(1)},
                                        {"TPINFOIR", TnValor(11)},
                                        {"VALOR", TnValor(fw::TnDecimal::Ler("1000.00").value())}}));
  }
  // Registers a third party with one payment and one service. SEQ is fixed at 1 for the month, so
  // a second call for the same code would repeat the same key values rather than add a payment.
  void Terceiro(int codigo, const std::string& cpf) {
    Semear("TERCEIRO", {{"CODIGOTERC", TnValor(codigo)}, {"NOMETERC", TnValor("Terc " + cpf)},
                        {"CPFTERC", TnValor(cpf)}});
    // The third parties' payments are tables of a subsystem whose folder the
    // payroll library has not made yet: written directly.
    const fw::TnDataHora agora(kPgto);
    Conexao().Executar(
        "INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, CLASSIFORGAN, DATAPGTO,"
        " CODIGOIMPOSTOIRRF, VARIACAOIMPOSTOIRRF, CODIGOLOCALCTB, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO)"
        " VALUES (1, :T, :C, 1, 1, '01', :P, 588, 2, 1, 1, 1, :A)",
        {{"T", TnValor(codigo)}, {"C", TnValor(kCompet)}, {"P", TnValor(kPgto)}, {"A", TnValor(agora)}});
    // Repeats company, code, month and sequence of the payment above, which tie the service to it.
    // Service 9301 carries 500.00; its incidence comes from SERVICOTERC, which only the test that
    // reads services seeds.
    Conexao().Executar(
        "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR,"
        " CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO) VALUES (1, :T, :C, 1, 9301, 500.00, 1, :A, 1)",
        {{"T", TnValor(codigo)}, {"C", TnValor(kCompet)}, {"A", TnValor(agora)}});
  }

  // The rows of a statement as "a,b;c,d;", the columns chosen and ordered.
  std::string Rodar(const std::string& sql, const std::string& colunas, const std::string& ordem) {
    // An empty result leaves this string empty, so a test can state that no row came back.
    std::string s;
    // The statement under test becomes a derived table, so the caller can pick columns and impose
    // an order. Without a total order the comparison of text would depend on how the engine
    // returns the rows; columns are therefore addressed through X.
    const std::string texto = "SELECT " + colunas + " FROM (" + sql + ") X ORDER BY " + ordem;
    for (auto r = Conexao().Abrir(texto, ParametrosConsultaIRRF(1, kCompet)); !r->Eof(); r->Next()) {
      // The comma goes before each field except the first, and the semicolon closes the row: two
      // rows of two fields read "a,b;c,d;".
      for (int i = 0; i < r->FieldCount(); ++i) s += (i ? "," : "") + r->Fields(i).ComoString();
      s += ";";
    }
    return s;
  }
  std::string Beneficiarios() {
    return Rodar(sql_->PegarSQLReceitaPessoa(FiltrosPessoaIRRF(kPessoas)),
                 "X.TIPOPESSOA, X.CODIGO, X.CODIGORECEITA, X.STATUS", "X.TIPOPESSOA, X.CODIGO, X.CODIGORECEITA");
  }
};

TEST(ConsultaIRRFTrabFiltros, UmIntervaloDaAsQuatroCondicoesEBrancoNenhuma) {
  // Mixes a single code with a range, so both forms go through the filter builder.
  const TnFiltrosPessoaIRRF f = FiltrosPessoaIRRF("5;7-9");
  // rfind from position 0 matches only at the start, so this tests the prefix: the person
  // condition brings its own WHERE. The next checks look for the column, and so the alias, that
  // each of the four conditions is written for.
  EXPECT_EQ(f.pessoa.rfind(" WHERE (", 0), 0u) << f.pessoa;
  EXPECT_NE(f.pessoa.find("PESSOA.CODIGO"), std::string::npos);
  EXPECT_NE(f.local.find("FL0.CODIGOFUNCCONTR"), std::string::npos);
  EXPECT_NE(f.contrato.find("FC.CODIGOFUNCCONTR"), std::string::npos);
  EXPECT_NE(f.terceiro.find("TERC.CODIGOTERC"), std::string::npos);
  for (const char* vazio : {"", "  "}) {
    const TnFiltrosPessoaIRRF b = FiltrosPessoaIRRF(vazio);
    // Joining the four texts lets one comparison prove that none of them holds a condition.
    EXPECT_EQ(b.pessoa + b.local + b.contrato + b.terceiro, "");
  }
  // The interval ends up inside SQL text, so input that is not an interval has to be refused with
  // an exception rather than pasted in.
  EXPECT_THROW(FiltrosPessoaIRRF("1 OR 1=1"), std::invalid_argument);
}

TEST(ConsultaIRRFTrabDatasets, ColunasNaOrdemEIndices) {
  auto sql = TnRuvSQLConsultaIRRFTrab::New();
  // Flattens the field names in their dataset order, so one string comparison catches a missing,
  // added or moved column.
  auto nomes = [](const fw::TnClientDataSet& ds) {
    std::string s;
    for (int i = 0; i < ds.FieldCount(); ++i) s += ds.Fields(i).Nome() + ";";
    return s;
  };
  auto g = sql->CriarCdsGruposValores();
  auto sg = sql->CriarCdsSubGruposValores();
  // Both checks matter: the dataset is already open for inserting, yet holds no rows.
  EXPECT_TRUE(g->Active());
  EXPECT_TRUE(g->IsEmpty());
  EXPECT_EQ(nomes(*g), "ESCRITURACAO;CODIGOEMPRESA;CODIGORECEITA;CPF;ORDEM;GRUPO;DESCRVALOR;VALORTAVIREL;VALORESOCIAL;");
  EXPECT_EQ(nomes(*sg),
            "ESCRITURACAO;CODIGOEMPRESA;CODIGORECEITA;CPF;ORDEM;GRUPO;SUBGRUPO;SUBORDEM;DESCRVALOR;VALORTAVIREL;"
            "VALORESOCIAL;");
  // The group index ends with the description, while the subgroup index ends with SUBGRUPO and
  // SUBORDEM and leaves the description out.
  EXPECT_EQ(g->IndexFieldNames(), "ESCRITURACAO;CODIGOEMPRESA;CODIGORECEITA;CPF;ORDEM;GRUPO;DESCRVALOR");
  EXPECT_EQ(sg->IndexFieldNames(), "ESCRITURACAO;CODIGOEMPRESA;CODIGORECEITA;CPF;ORDEM;GRUPO;SUBGRUPO;SUBORDEM");
}

// The payroll's receita mapped to six digits and "Não gerada" without a
// return; a return rectified by a live transaction (3) is left out, one
// rectified by a deleted one (9) kept; a category-701 return is a third
// party's, never a worker's, and one of 723 is matched for both.
TEST_P(ConsultaIRRFTrabSQLTeste, BeneficiariosReceitaStatusERetornosValidos) {
  Periodo(901, 1);
  const struct {
    int codigo;
    const char* cpf;
    int categoriaRetorno;  // 0: no return
    int retificacao;       // status of the rectifying transaction, 0 none
  } casos[] = {{9101, "91000000001", 0, 0},
               {9102, "91000000002", 101, 3},
               {9103, "91000000003", 101, 9},
               {9104, "91000000004", 701, 0},
               {9105, "91000000005", 723, 0}};
  // Incremented before use, so the four returns get 930001 to 930004. The rectifying ones add 500,
  // giving 930501 for worker 9102 and 930502 for 9103, clear of the others.
  std::int64_t transacao = 930000;
  for (const auto& c : casos) {
    Trabalhador(c.codigo, c.cpf);
    Ficha(901, c.codigo);
    // Each worker has payroll tax, including those with a valid return, so a worker without a
    // usable return still appears with the receita taken from the payroll.
    IRRF(c.codigo, 561, 2);
    if (!c.categoriaRetorno) continue;
    Retorno(++transacao, c.cpf, c.categoriaRetorno, "056107");
    if (c.retificacao) Transacao(transacao + 500, c.retificacao, transacao);
  }
  // These two share the CPF of workers 9104 and 9105, so the category of the return alone decides
  // whether worker, third party or both get it.
  Terceiro(9204, "91000000004");
  Terceiro(9205, "91000000005");
  // Worker 9102 falls back to "Não gerada" because its return is rectified by status 3, and 9103
  // keeps its return because status 9 does not count. Category 701 gives 9104 nothing and 9204
  // "Processada"; category 723 gives "Processada" to both 9105 and 9205.
  EXPECT_EQ(Beneficiarios(),
            "0,9101,056107,Não gerada;"
            "0,9102,056107,Não gerada;"
            "0,9103,056107,Processada;"
            "0,9104,056107,Não gerada;"
            "0,9105,056107,Processada;"
            "1,9204,056107,Processada;"
            "1,9205,056107,Processada;");
}

// Identical items of two periods paid in one month count once; a worker of
// category 111 gives no calculated items.
TEST_P(ConsultaIRRFTrabSQLTeste, ItensIdenticosContamUmaVezECategoria111SemCalculados) {
  Item(9001, "01.01.01");
  Periodo(901, 1);
  Periodo(902, 8);
  Trabalhador(9111, "91100000001");
  Trabalhador(9112, "91100000002", 111);
  for (int contrato : {9111, 9112}) {
    for (int periodo : {901, 902}) Calculado(periodo, contrato, 9001, "100.00");
  }
  // Periods 901 and 902 have types 1 and 8, so the equal amounts of 9111 stay two rows, one for
  // each type. Contract 9112 has the same items and is absent because of its category.
  EXPECT_EQ(Rodar(sql_->PegarSQLDadosCalculoEvento(), "X.CODIGOFUNC, X.EVENTO, X.INCIDENCIA, X.VALORTAVIREL",
                  "X.CODIGOFUNC, X.TIPOCALCULO"),
            "9111,9001,11,100.00;9111,9001,11,100.00;")
      << "one row per calculation type";
  // Clears the amounts so that only periods 901 and 903, both of type 1, take part next. Their
  // items for 9111 then agree in the calculation type too, and 100.00 comes out once instead of
  // twice.
  Esvaziar({"CALCULOEVENTO"});
  Periodo(903, 1);
  for (int periodo : {901, 903}) Calculado(periodo, 9111, 9001, "100.00");
  EXPECT_EQ(Rodar(sql_->PegarSQLDadosCalculoEvento(), "X.CODIGOFUNC, X.VALORTAVIREL", "X.CODIGOFUNC"),
            "9111,100.00;");
}

// The vacation-advance items by their advance type: type 4 with incidence
// 75, type 9 only under the structures 97.09.04 to 97.09.06.
TEST_P(ConsultaIRRFTrabSQLTeste, ItensDeAntecipacaoDeFeriasPeloTipo) {
  Trabalhador(9121, "91200000001");
  const TnData inicio = TnData::DeAnoMesDia(2026, 6, 10);
  // FERIASEVENTO repeats the contract, both start dates and the sequence of this receipt; a change
  // here has to be made there as well. Adding 29 days to 10 June ends the vacation on 9 July, 30
  // days counting both ends.
  Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(9121)},
                          {"DATAINICIAL", TnValor(TnData::DeAnoMesDia(2025, 1, 1))},
                          {"DATAINICIALFERIAS", TnValor(inicio)}, {"SEQRECIBOFERIAS", TnValor(1)},
                          {"DATAFINALFERIAS", TnValor(inicio.SomarDias(29))}, {"DATAPGTO", TnValor(kPgto)}});
  const struct {
    int evento;
    const char* estrutura;
    int tipoAntecipacao;
  } itens[] = {{9021, "01.02.01", 4}, {9022, "97.09.01", 9}, {9023, "97.09.05", 9}, {9024, "01.02.02", 6}};
  for (const auto& i : itens) {
    // Items are seeded with incidence 11, yet the expected rows show 75, 9 and 43, so the
    // incidence reported comes from the advance type and not from the item.
    Item(i.evento, i.estrutura);
    Semear("EVENTOANTECIPFERIAS", {{"CODIGOEVENTOANTECIP", TnValor(1)}, {"CODIGOEVENTO", TnValor(i.evento)},
                                   {"DATAINICIAL", TnValor(TnData::DeAnoMesDia(2020, 1, 1))},
                                   {"TIPOEVENTO", TnValor(i.tipoAntecipacao)}});
    Semear("FERIASEVENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(9121)},
                            {"DATAINICIAL", TnValor(TnData::DeAnoMesDia(2025, 1, 1))},
                            {"DATAINICIALFERIAS", TnValor(inicio)}, {"SEQRECIBOFERIAS", TnValor(1)},
                            {"CODIGOEVENTO", TnValor(i.evento)}, {"VALOREVENTO", TnValor(fw::TnDecimal::Ler("10.00").value())}});
  }
  // Item 9022 is the one missing: its type is 9 but its structure 97.09.01 lies outside the
  // accepted range, while 97.09.05 of item 9023 lies inside it.
  EXPECT_EQ(Rodar(sql_->PegarSQLDadosReciboFerias(), "X.EVENTO, X.INCIDENCIA, X.CODIGOFUNC", "X.EVENTO"),
            "9021,75,9121;9023,9,9121;9024,43,9121;");
  // The vacation-advance items never reach the calculation data.
  Periodo(901, 1);
  // Gives item 9021 a calculated amount in a monthly period, which an ordinary item would need to
  // appear; as an advance item it must still be left out.
  Calculado(901, 9121, 9021, "10.00");
  EXPECT_EQ(Rodar(sql_->PegarSQLDadosCalculoEvento(), "X.EVENTO", "X.EVENTO"), "");
}

// The return's IR information, its dependants (the chosen payment row) and
// health plans, and the third parties' services, on every engine.
TEST_P(ConsultaIRRFTrabSQLTeste, InformacoesDoRetornoEServicosDeTerceiros) {
  Retorno(931001, "91300000001", 101, "056107");
  const std::map<std::string, TnValor> chave{{"CODIGOEMPRESA", TnValor(1)},
                                             {"CODIGOESOCIALTRANSACAO", TnValor(931001)},
                                             {"EVENTO", TnValor("S-5002")}, {"SEQINFOIRCOMPLEM", TnValor(1)}};
  auto com = [&](std::map<std::string, TnValor> c) { c.insert(chave.begin(), chave.end()); return c; };
  Semear("ESOCIALRET5002DEDDEPEN", com({{"TPCR", TnValor("056107")}, {"SEQDEDDEPEN", TnValor(1)},
                                        {"TPREND", TnValor(11)}, {"CPFDEP", TnValor("91300000099")},
                                        {"VLRDEDDEP", TnValor(fw::TnDecimal::Ler("189.59").value())}}));
  Semear("ESOCIALRET5002PLANSAUDE", com({{"SEQPLANSAUDE", TnValor(1)}, {"CNPJOPER", TnValor("11222333000181")},
                                         {"VLRSAUDETIT", TnValor(fw::TnDecimal::Ler("300.00").value())}}));
  // Two dependants under one plan check the sum: 300.00 for the holder plus twice 50.00 is 400.00.
  // Repeating the holder's amount for each dependant would give 700.00.
  for (int dep : {1, 2})
    Semear("ESOCIALRET5002INFODEPSAU", com({{"SEQPLANSAUDE", TnValor(1)}, {"SEQINFODEPSAU", TnValor(dep)},
                                            {"VLRSAUDEDEP", TnValor(fw::TnDecimal::Ler("50.00").value())}}));
  EXPECT_EQ(Rodar(sql_->PegarSQLDadosRetorno5002(), "X.CODIGORECEITA, X.CPF, X.INCIDENCIA, X.IDEDMDEV, X.VALORESOCIAL",
                  "X.CPF"),
            "056107,91300000001,11,FP-1,1000.00;");
  EXPECT_EQ(Rodar(sql_->PegarSQLDadosDedDepen5002(), "X.CODIGORECEITA, X.CPFDEP, X.TPREND, X.VALORDEP", "X.CPFDEP"),
            "056107,91300000099,11,189.59;");
  EXPECT_EQ(Rodar(sql_->PegarSQLDadosPlanoSaude5002(), "X.CODIGORECEITA, X.CNPJOPER, X.VALORESOCIAL", "X.CNPJOPER"),
            "056107,11222333000181,400.00;");
  Semear("SERVICOTERC", {{"CODIGOSERVICO", TnValor(9301)}, {"TIPOEVENTO", TnValor(1)},
                         {"INCIDESOCIALIRRF", TnValor(11)}});
  // The service catalogue row above gives service 9301 its incidence; Terceiro then writes the
  // payment and the 500.00 that the last statement reports with calculation type 1.
  Terceiro(9231, "91300000002");
  EXPECT_EQ(Rodar(sql_->PegarSQLDadosTercPgtoServ(), "X.CPF, X.TIPOCALCULO, X.VALORTAVIREL", "X.CPF"),
            "91300000002,1,500.00;");
}

// A monthly period's item that a termination within the period's dates
// carries too comes from the termination only; a termination after the
// period leaves it; a worker of category 111 keeps the termination's items.
TEST_P(ConsultaIRRFTrabSQLTeste, ItensDaRescisaoNoLugarDosDoPeriodoMensal) {
  Item(9031, "01.01.01");
  Periodo(901, 1);
  const struct {
    int contrato;
    int categoria;
    TnData rescisao;
  } casos[] = {{9131, 101, TnData::DeAnoMesDia(2026, 6, 20)},
               {9132, 111, TnData::DeAnoMesDia(2026, 6, 20)},
               {9133, 101, TnData::DeAnoMesDia(2026, 7, 2)}};
  for (const auto& c : casos) {
    // The prefix and the four-digit contract make an 11-digit CPF that differs for each worker,
    // such as 91400009131.
    Trabalhador(c.contrato, "9140000" + std::to_string(c.contrato));
    // The period's item is worth 100.00 and the termination's 50.00, so the amount in the result
    // tells which of the two sources a row came from.
    Calculado(901, c.contrato, 9031, "100.00");
    // The payment date is the same in the three cases and lies in the queried month; only the
    // termination date moves. The termination of 2 July is therefore still reported in June, while
    // its date falls after the period's end on 30 June.
    Semear("RESCISAO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(c.contrato)},
                        {"COMPLEMENTAR", TnValor(0)}, {"DATARESC", TnValor(c.rescisao)},
                        {"DATAPGTORESC", TnValor(kPgto)}});
    Semear("RESCISAOEVENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(c.contrato)},
                              {"COMPLEMENTAR", TnValor(0)}, {"CODIGOEVENTO", TnValor(9031)},
                              {"VALOREVENTO", TnValor(fw::TnDecimal::Ler("50.00").value())}});
  }
  // Calculation type 0 marks the termination's rows. Worker 9131 loses the 100.00 to the
  // termination, 9132 shows only the 50.00, and 9133 keeps both.
  EXPECT_EQ(Rodar(sql_->PegarSQLDadosCalculoEvento(), "X.CODIGOFUNC, X.TIPOCALCULO, X.VALORTAVIREL",
                  "X.CODIGOFUNC, X.TIPOCALCULO"),
            "9131,0,50.00;9132,0,50.00;9133,0,50.00;9133,1,100.00;");
}

// TEST_P bodies run only once their suite is instantiated, and no other line here could do that
// for the fixture.
TAVIREL_NOS_DOIS_MOTORES(ConsultaIRRFTrabSQLTeste);

}  // namespace
}  // namespace nRuvSQLConsultaIRRFTrab_U_test
}  // namespace ostrel
