/*
 * Exercises the EFD-Reinf work area's SQL builders and its status counter against a seeded
 * database. The fixture empties the tables, Transacao and Semear insert rows, Periodo gives a
 * March 2025 filter, and Codigos builds the statement from that filter, opens it and joins the
 * listed codes into one string to compare. Rows must be seeded before the statement is opened, and
 * the expected strings depend on its order, company first and then transaction code. The last test
 * compares generated text alone and opens no statement.
 */
#include "nRuvAreaTrabalhoEFDReinfSQL_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nStatusAreaTrabalhoeSocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvAreaTrabalhoEFDReinfSQL_U_test {

using namespace fw;
using namespace areareinf;
namespace {

// Lies inside the month that Periodo selects, so a transaction seeded without a date of its own
// falls in the period.
const TnData kDia = teste::Data("15/03/2025");
// The same value goes into COMPETENCIA of the event data and COMPET of the payments and receipts,
// so those rows agree on the month and a case can make them differ in one other column.
const TnData kCompetencia = teste::Data("01/03/2025");

class AreaTrabalhoEFDReinfSQLTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    teste::TnTesteModulo::SetUp();
    // The tables seeded by the cases below are all in this list. The cases reuse codes such as 1,
    // 2 and 3 and compare complete lists, so a row left from another case would change their
    // results; a case that seeds a further table needs it added here.
    Esvaziar({"ESOCIALTRANSACAO", "ESOCIALDADOSR2010", "ESOCIALDADOSR2020", "ESOCIALDADOSR2030", "ESOCIALDADOSR2040",
              "ESOCIALDADOSR2055", "ESOCIALDADOSR4010", "ESOCIALDADOSR4020", "RENDIMENTOPAGORESIDEXT",
              "PESSOAEXTERIOR", "OUTRAEMPPGTO", "RECEBIMENTO", "LCTOFISENTFUNRURAL", "LCTOFISENT", "PESSOA"});
  }
  // The operation comes before the company: Transacao(9, 0, 1, 2) is status 0, operation 1,
  // company 2. All are integers, so swapped arguments still compile.
  void Transacao(std::int64_t codigo, int status, int operacao = 1, int empresa = 1, const char* evento = "R-2010",
                 int escrituracao = 2, TnData dia = kDia) {
    // The time is 10 * 3600 * 1000 = 36,000,000 ms, ten in the morning, so a row does not sit
    // exactly on a period limit built from a date alone.
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", TnValor(empresa)},
                                {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                {"ESCRITURACAO", TnValor(escrituracao)},
                                {"STATUS", TnValor(status)},
                                {"EVENTO", TnValor(std::string(evento))},
                                {"OPERACAO", TnValor(operacao)},
                                {"DATAHORALCTO", TnValor(TnDataHora(dia, 10 * 3600 * 1000))}});
  }
  // Fields not set here keep the defaults of TParametros, so a case changes only the filter it is
  // about. Status "-1" restricts no status, and several companies are given as one text split by
  // semicolons, as in "1;2".
  static TParametros Periodo(const char* empresas = "1") {
    TParametros p;
    p.CodigoEmpresa = empresas;
    p.DataInicial = TnDataHora(teste::Data("01/03/2025"));
    p.DataFinal = TnDataHora(teste::Data("31/03/2025"));
    p.Status = "-1";
    return p;
  }
  // The transaction codes the grid's statement lists, in its order.
  std::string Codigos(const TParametros& p) {
    // The condition lands straight after the word "where", hence the space put in front of it.
    const std::string sql =
        MontarSQLAreaTrabalho(MontarJoinsFiltro(p, TipoCon()), " " + MontarCondicaoFiltro(p, TipoCon()));
    auto linhas = Conexao().Abrir(sql);
    std::string r;
    // No rows give an empty string, which is what the cases with an unmatched person or company
    // expect.
    for (linhas->First(); !linhas->Eof(); linhas->Next())
      r += (r.empty() ? "" : ",") + linhas->FieldByName("CODIGOESOCIALTRANSACAO").ComoString();
    return r;
  }
};

// The grid's statement per filter, on a fixture of every status kind: the
// statuses, operations and events of the panel's choices.
TEST_P(AreaTrabalhoEFDReinfSQLTeste, CondicaoDoFiltroPorParametros) {
  // Statuses 0 and 7 are in progress, 6 pending, 8 processed, 3 and 10 rejected, and 17 goes to
  // Outros. Rows 3 and 4 are batches, one in progress and one rejected, so a status filter shows
  // whether it takes batches in.
  Transacao(1, 0);
  Transacao(2, 7);
  Transacao(3, 7, kOperacaoLote, 1, "ENVIOLOTEEVENTOSEFDREINF");
  Transacao(4, 3, kOperacaoLote, 1, "ENVIOLOTEEVENTOSEFDREINF");
  Transacao(5, 10, 1, 1, "R-4020");
  Transacao(6, 8);
  Transacao(7, 6);
  Transacao(8, 17);
  Transacao(9, 0, 1, 2);                         // another company
  Transacao(10, 0, 1, 1, "S-1010", 1);           // eSocial
  Transacao(11, 0, 1, 1, "R-2010", 2, teste::Data("01/04/2025"));  // out of the period
  // Ten o'clock on 31/03 is later than DataFinal, which Periodo builds from the date alone, so
  // this row is listed only if the filter covers the whole last day.
  Transacao(12, 0, 1, 1, "R-2010", 2, teste::Data("31/03/2025"));  // last day
  // A zero in operacao or transacao and an empty eventos leave that filter out.
  struct Caso {
    const char* nome;
    const char* status;
    int operacao;
    const char* eventos;
    const char* empresas;
    std::int64_t transacao;
    const char* codigos;
  };
  // Filter numbers differ from the grid's bucket numbers: filter 2 is rejected (bucket 4) and
  // filter 3 processed (bucket 3). Filter 0 without an operation leaves batch 3 out although its
  // status 7 is in progress; operation 6 brings it back and drops 1, 2 and 12. Outros lists 8
  // alone, since status 7 of batch 3 is not among that filter's statuses even though the grid puts
  // the row in bucket 5. With "1;2", code 9 follows 12 because company 2 sorts after company 1.
  const Caso casos[] = {
      {"Todos sem operação lista os lotes", "-1", 0, "", "1", 0, "1,2,3,4,5,6,7,8,12"},
      {"Em andamento sem lotes", "0", 0, "", "1", 0, "1,2,12"},
      {"Rejeitadas com lotes", "2", 0, "", "1", 0, "4,5"},
      {"Pendentes", "1", 0, "", "1", 0, "7"},
      {"Processadas sem lotes", "3", 0, "", "1", 0, "6"},
      {"Outros", "4", 0, "", "1", 0, "8"},
      {"Operação lote em andamento", "0", 6, "", "1", 0, "3"},
      {"Evento", "-1", 0, "R-4020", "1", 0, "5"},
      {"Eventos Todos", "-1", 0, "Todos", "1", 0, "1,2,3,4,5,6,7,8,12"},
      {"Duas empresas", "0", 0, "", "1;2", 0, "1,2,12,9"},
      {"Uma transação", "-1", 0, "", "1", 6, "6"},
      {"Status vazio", "", 0, "", "1", 0, "1,2,3,4,5,6,7,8,12"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Fresh parameters for each case keep one case's filter from reaching the next.
    TParametros p = Periodo(c.empresas);
    p.Status = c.status;
    p.Operacao = c.operacao;
    p.Eventos = c.eventos;
    p.CodigoeSocialTransacao = c.transacao;
    EXPECT_EQ(Codigos(p), c.codigos);
  }
}

// The bucket of each row: batches that are not rejected are "Outros", a
// rejected batch stays rejected, 10 is rejected, 16 to 19 are "Outros", 99
// is invalid; the statement and BaldeReinf agree.
TEST_P(AreaTrabalhoEFDReinfSQLTeste, BaldeDeCadaLinha) {
  struct Caso {
    int status;
    int operacao;
    int balde;
  };
  // The pairs 7/6 and 7/1 differ only in the operation: the batch goes to bucket 5, the event to
  // bucket 1. The pairs 3/6 and 12/6 show the exception, a rejected batch staying in bucket 4.
  const Caso casos[] = {{7, 6, 5}, {7, 1, 1}, {3, 6, 4},  {10, 1, 4}, {16, 1, 5}, {17, 1, 5}, {18, 1, 5},
                        {19, 1, 5}, {99, 1, 6}, {6, 1, 2}, {8, 1, 3},  {15, 1, 3}, {12, 6, 4}, {0, 1, 1}};
  // Codes rise from 101 to 114 in the order of the cases, so the sorted rows come back in that
  // order and row i can be compared with casos[i].
  std::int64_t codigo = 100;
  for (const Caso& c : casos) Transacao(++codigo, c.status, c.operacao);
  auto linhas = Conexao().Abrir(MontarSQLAreaTrabalho("", " " + MontarCondicaoFiltro(Periodo(), TipoCon())));
  std::size_t i = 0;
  for (linhas->First(); !linhas->Eof(); linhas->Next(), ++i) {
    // Stops the test before casos[i] is read past its end if the statement returns too many rows;
    // the count after the loop catches too few.
    ASSERT_LT(i, std::size(casos));
    SCOPED_TRACE(std::to_string(casos[i].status) + "/" + std::to_string(casos[i].operacao));
    // STATUS in the result is the computed bucket, while SITUACAOEVENTO keeps the stored status.
    // For status 10, operation 1, they are 4 and 10.
    EXPECT_EQ(linhas->FieldByName("STATUS").ComoInteger(), casos[i].balde);
    EXPECT_EQ(BaldeReinf(casos[i].status, casos[i].operacao), casos[i].balde);
    EXPECT_EQ(linhas->FieldByName("SITUACAOEVENTO").ComoInteger(), casos[i].status);
  }
  EXPECT_EQ(i, std::size(casos));
}

// A batch's response code comes to its events' rows.
TEST_P(AreaTrabalhoEFDReinfSQLTeste, RespostaDoLote) {
  Transacao(1, 4, kOperacaoLote, 1, "ENVIOLOTEEVENTOSEFDREINF");
  Transacao(2, 7);
  // The response code is stored on the batch row alone. The event row gets only the link to its
  // batch, so a value in its CODIGORESPOSTAESOCIALLOTE can come from nowhere but the batch.
  Conexao().Executar("update ESOCIALTRANSACAO set CODIGORESPOSTAESOCIAL = 1 where CODIGOESOCIALTRANSACAO = 1");
  Conexao().Executar("update ESOCIALTRANSACAO set CODIGOESOCIALTRANSACAOLOTE = 1 where CODIGOESOCIALTRANSACAO = 2");
  // The outer select keeps the event's row and leaves out the batch's own; "2,1;" reads as
  // transaction 2 with response code 1.
  EXPECT_EQ(Linhas("select CODIGOESOCIALTRANSACAO, CODIGORESPOSTAESOCIALLOTE from (" +
                   MontarSQLAreaTrabalho("", " " + MontarCondicaoFiltro(Periodo(), TipoCon())) +
                   ") Q where CODIGOESOCIALTRANSACAO = 2"),
            "2,1;");
}

// The foreign beneficiary: R-4010/R-4020 data of that beneficiary, in the
// selected companies only.
TEST_P(AreaTrabalhoEFDReinfSQLTeste, BeneficiarioDoExterior) {
  Transacao(1, 8, 1, 1, "R-4010");
  Transacao(2, 8, 1, 1, "R-4020");
  Transacao(3, 8, 1, 2, "R-4010");
  Transacao(4, 8, 1, 1, "R-4010");
  // Company 1 gets data for transaction 1 and company 2 for transaction 3, each with a payment to
  // person 7. Transaction 2 below shares company 1's payment, so one payment serves both an R-4010
  // and an R-4020.
  for (int empresa : {1, 2}) {
    Semear("ESOCIALDADOSR4010", {{"CODIGOEMPRESA", TnValor(empresa)},
                                 {"CODIGOESOCIALTRANSACAO", TnValor(std::int64_t(empresa == 1 ? 1 : 3))},
                                 {"CODIGOESTAB", TnValor(1)},
                                 {"COMPETENCIA", TnValor(kCompetencia)},
                                 {"INSCRFEDERAL", TnValor("EXT-77")}});
    Semear("RENDIMENTOPAGORESIDEXT", {{"CODIGOEMPRESA", TnValor(empresa)},
                                      {"CHAVERENDIMENTOPAGORESIDEXT", TnValor(std::int64_t(1))},
                                      {"CODIGOESTAB", TnValor(1)},
                                      {"DATALCTOFIS", TnValor(kDia)},
                                      {"COMPETENCIA", TnValor(kCompetencia)},
                                      {"CODIGOPESSOAEXTERIOR", TnValor(7)}});
  }
  Semear("ESOCIALDADOSR4020", {{"CODIGOEMPRESA", TnValor(1)},
                               {"CODIGOESOCIALTRANSACAO", TnValor(std::int64_t(2))},
                               {"CODIGOESTAB", TnValor(1)},
                               {"COMPETENCIA", TnValor(kCompetencia)},
                               {"INSCRFEDERAL", TnValor("EXT-77")}});
  // Same company, establishment and month as transaction 1, with only INSCRFEDERAL different. It
  // shows that the match goes by the beneficiary's registration and not merely by a payment
  // existing in that month.
  Semear("ESOCIALDADOSR4010", {{"CODIGOEMPRESA", TnValor(1)},
                               {"CODIGOESOCIALTRANSACAO", TnValor(std::int64_t(4))},
                               {"CODIGOESTAB", TnValor(1)},
                               {"COMPETENCIA", TnValor(kCompetencia)},
                               {"INSCRFEDERAL", TnValor("EXT-88")}});
  // The filter gives a person code, while the event data hold a registration; this row is what
  // turns 7 into EXT-77.
  Semear("PESSOAEXTERIOR", {{"CODIGOPESSOAEXTERIOR", TnValor(7)},
                            {"NOMEPESSOA", TnValor("Beneficiário")},
                            {"INSCRFEDERAL", TnValor("EXT-77")}});
  TParametros p = Periodo("1");
  p.BenefExterior = 7;
  EXPECT_EQ(Codigos(p), "1,2");
  p.CodigoEmpresa = "1;2";
  EXPECT_EQ(Codigos(p), "1,2,3");
  // No person has code 8, and the result must be empty, not the unfiltered list.
  p.BenefExterior = 8;
  EXPECT_EQ(Codigos(p), "");
}

// The other company: R-2010 through payments of GPS origin 3, R-2020
// through receipts of origin 3, R-2030 through receipts of origin 5, R-2040
// through payments of origin 5 without the event row's other-company link.
TEST_P(AreaTrabalhoEFDReinfSQLTeste, OutraEmpresaPorOrigemGPS) {
  struct Caso {
    const char* evento;
    const char* tabelaDados;
    const char* fonte;
    int origem;
    bool liga;  // the key table carries CODIGOOUTEMP
  };
  // R-2010 and R-2040 read the same source table, as do R-2020 and R-2030, with the same company,
  // establishment and month. GPSORIGEM is what tells their rows apart.
  const Caso casos[] = {{"R-2010", "ESOCIALDADOSR2010", "OUTRAEMPPGTO", 3, true},
                        {"R-2020", "ESOCIALDADOSR2020", "RECEBIMENTO", 3, true},
                        {"R-2030", "ESOCIALDADOSR2030", "RECEBIMENTO", 5, true},
                        {"R-2040", "ESOCIALDADOSR2040", "OUTRAEMPPGTO", 5, false}};
  std::int64_t codigo = 0;
  for (const Caso& c : casos) {
    ++codigo;
    Transacao(codigo, 8, 1, 1, c.evento);
    std::map<std::string, TnValor> dados{{"CODIGOEMPRESA", TnValor(1)},
                                         {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                         {"CODIGOESTAB", TnValor(1)},
                                         {"COMPETENCIA", TnValor(kCompetencia)}};
    // R-2040 data are seeded without CODIGOOUTEMP, so that event can reach company 40 only through
    // its payment row.
    if (c.liga) dados["CODIGOOUTEMP"] = TnValor(c.liga ? 40 : 0);
    Semear(c.tabelaDados, dados);
    // SEQ takes the transaction code to keep apart the two rows that each source table receives,
    // which otherwise differ only in origin.
    Semear(c.fonte, {{"CODIGOEMPRESA", TnValor(1)},
                     {"CODIGOESTAB", TnValor(1)},
                     {"CODIGOOUTEMP", TnValor(40)},
                     {"COMPET", TnValor(kCompetencia)},
                     {"SEQ", TnValor(static_cast<int>(codigo))},
                     {"GPSORIGEM", TnValor(c.origem)}});
  }
  // An R-2010 whose payment has the other origin does not match.
  Transacao(9, 8, 1, 1, "R-2010");
  // Establishment 2 keeps transaction 9 away from the origin 3 payment seeded above for
  // establishment 1. Its own payment, just below, has origin 5, so the origin alone must exclude
  // it.
  Semear("ESOCIALDADOSR2010", {{"CODIGOEMPRESA", TnValor(1)},
                               {"CODIGOESOCIALTRANSACAO", TnValor(std::int64_t(9))},
                               {"CODIGOESTAB", TnValor(2)},
                               {"COMPETENCIA", TnValor(kCompetencia)},
                               {"CODIGOOUTEMP", TnValor(40)}});
  Semear("OUTRAEMPPGTO", {{"CODIGOEMPRESA", TnValor(1)},
                          {"CODIGOESTAB", TnValor(2)},
                          {"CODIGOOUTEMP", TnValor(40)},
                          {"COMPET", TnValor(kCompetencia)},
                          {"SEQ", TnValor(9)},
                          {"GPSORIGEM", TnValor(5)}});
  TParametros p = Periodo();
  p.OutraEmpresa = 40;
  EXPECT_EQ(Codigos(p), "1,2,3,4");
  p.OutraEmpresa = 41;
  EXPECT_EQ(Codigos(p), "");
}

// The rural producer matches every transaction of the period whose data
// names it (two R-2055 transactions of one producer both show).
TEST_P(AreaTrabalhoEFDReinfSQLTeste, ProdutorRuralPorTransacao) {
  // Links the code 5 used by the filter to the registration that the R-2055 data carry.
  Semear("PESSOA", {{"CODIGOPESSOA", TnValor(5)}, {"NOMEPESSOA", TnValor("Produtor")},
                    {"INSCRFEDERAL", TnValor("11122233344")}});
  // Each transaction has its own establishment and fiscal entry, so both must be found through
  // separate rows, not one entry matched twice.
  for (std::int64_t codigo : {1, 2}) {
    Transacao(codigo, 8, 1, 1, "R-2055");
    Semear("ESOCIALDADOSR2055", {{"CODIGOEMPRESA", TnValor(1)},
                                 {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                 {"CODIGOESTAB", TnValor(static_cast<int>(codigo))},
                                 {"COMPETENCIA", TnValor(kCompetencia)},
                                 {"INSCRFEDERAL", TnValor("11122233344")}});
    // The producer's code is on this entry, and the FUNRURAL row below shares its key,
    // establishment and date.
    Semear("LCTOFISENT", {{"CODIGOEMPRESA", TnValor(1)},
                          {"CHAVELCTOFISENT", TnValor(codigo)},
                          {"CODIGOESTAB", TnValor(static_cast<int>(codigo))},
                          {"DATALCTOFIS", TnValor(kDia)},
                          {"CODIGOPESSOA", TnValor(5)}});
    Semear("LCTOFISENTFUNRURAL", {{"CODIGOEMPRESA", TnValor(1)},
                                  {"CHAVELCTOFISENT", TnValor(codigo)},
                                  {"CODIGOESTAB", TnValor(static_cast<int>(codigo))},
                                  {"DATALCTOFIS", TnValor(kDia)}});
  }
  Transacao(3, 8, 1, 1, "R-2055");  // no data of the producer
  TParametros p = Periodo();
  p.BenefProdRural = 5;
  EXPECT_EQ(Codigos(p), "1,2");
  p.BenefProdRural = 6;
  EXPECT_EQ(Codigos(p), "");
}

// The counter: the companies and period only, whatever status, event or
// operation is searched; batch rows only in Outros, Pendentes and Rejeitadas.
TEST_P(AreaTrabalhoEFDReinfSQLTeste, ContadorDasEmpresasEPeriodo) {
  Transacao(1, 0);
  Transacao(2, 7);
  Transacao(3, 7, kOperacaoLote, 1, "ENVIOLOTEEVENTOSEFDREINF");   // batch in progress: not counted
  Transacao(4, 3, kOperacaoLote, 1, "ENVIOLOTEEVENTOSEFDREINF");   // rejected batch: counted
  Transacao(5, 2, kOperacaoLote, 1, "ENVIOLOTEEVENTOSEFDREINF");   // batch in Outros: counted
  Transacao(6, 8, kOperacaoLote, 1, "ENVIOLOTEEVENTOSEFDREINF");   // processed batch: not counted
  Transacao(7, 6, kOperacaoLote, 1, "ENVIOLOTEEVENTOSEFDREINF");   // pending batch: counted
  Transacao(8, 8);
  Transacao(9, 10);
  Transacao(10, 99);
  Transacao(11, 0, 1, 2);
  Transacao(12, 0, 1, 1, "R-2010", 2, teste::Data("01/04/2025"));
  Transacao(13, 0, 1, 1, "S-1010", 1);
  TParametros p = Periodo();
  // No seeded row has event R-4020, so if the counter obeyed these three fields the counts below
  // would be zero.
  p.Status = "3";
  p.Eventos = "R-4020";
  p.Operacao = 2;
  int chamadas = 0;
  auto contador = TnRuvAreaTrabalhoEFDReinfContarTransacoes::New();
  // Before the first count a quantity reads as zero.
  EXPECT_EQ(contador->PegarQuantidade(kStatusReinfEmAndamento), 0);
  contador->SetDisplay([&](areareinf::IContador&) { ++chamadas; }).SetParametros(p).Contar();
  EXPECT_EQ(chamadas, 1);
  // In progress are 1 and 2; pending is batch 7; rejected are batch 4 and event 9; processed is 8;
  // Outros is batch 5. Row 10, with status 99, adds to none of these, and rows 11 to 13 fall
  // outside the company, the period or the bookkeeping.
  EXPECT_EQ(contador->PegarQuantidade(kStatusReinfEmAndamento), 2);
  EXPECT_EQ(contador->PegarQuantidade(kStatusReinfPendentes), 1);
  EXPECT_EQ(contador->PegarQuantidade(kStatusReinfRejeitadas), 2);
  EXPECT_EQ(contador->PegarQuantidade(kStatusReinfProcessadas), 1);
  EXPECT_EQ(contador->PegarQuantidade(kStatusReinfOutros), 1);
  EXPECT_FALSE(Conexao().InTransaction(1));
  p.CodigoEmpresa = "1;2";
  contador->SetParametros(p).Contar();
  // Row 11 of company 2 joins 1 and 2. A result of 3 and not 5 also shows that a second count
  // replaces the first instead of adding to it.
  EXPECT_EQ(contador->PegarQuantidade(kStatusReinfEmAndamento), 3);
}

// A failing count still ends its transaction.
TEST_P(AreaTrabalhoEFDReinfSQLTeste, ContagemQueFalhaFechaATransacao) {
  // The second company is not a number, which makes the count fail.
  TParametros p = Periodo("1;x");
  auto contador = TnRuvAreaTrabalhoEFDReinfContarTransacoes::New();
  EXPECT_ANY_THROW(contador->SetParametros(p).Contar());
  EXPECT_FALSE(Conexao().InTransaction(1));
}

// The texts that do not depend on the fixture.
TEST(AreaTrabalhoEFDReinfSQL, TextosFixos) {
  // The table is chosen by position: 10 is the last valid one and 11 throws instead of returning
  // an empty name.
  EXPECT_EQ(PegarTabelaEvento(5), "ESOCIALDADOSR2055");
  EXPECT_EQ(PegarTabelaEvento(10), "ESOCIALDADOSR4080");
  EXPECT_THROW(PegarTabelaEvento(11), std::out_of_range);
  EXPECT_EQ(ListarStatusSQL(kStatusReinfOutros), "2, 5, 16, 17, 18, 19, 9, 13, 11");
  // The order of the branches matters: a batch with status 7 must meet the Outros branch before
  // the one for 0, 1, 4 and 7, or it would come out as 1.
  EXPECT_EQ(MontarCaseStatus(),
            "cast(case when (E.STATUS in (2, 5, 16, 17, 18, 19, 9, 13, 11)) or (E.OPERACAO = 6 and E.STATUS not in "
            "(3, 10, 12, 14)) then 5 when E.STATUS in (0, 1, 4, 7) then 1 when E.STATUS in (6) then 2 when E.STATUS "
            "in (8, 15) then 3 when E.STATUS in (3, 10, 12, 14) then 4 else 6 end as smallint) STATUS,");
  EXPECT_NE(MontarSQLAreaTrabalho("", " 1 = -1").find("where 1 = -1 order by E.CODIGOEMPRESA"), std::string::npos);
  TParametros p;
  p.CodigoEmpresa = "1";
  p.Status = "0";
  // In progress leaves batches out by an explicit condition, whereas rejected below must not
  // mention the operation at all, since rejected batches are listed.
  EXPECT_NE(MontarCondicaoFiltro(p, 0).find("E.OPERACAO <> 6"), std::string::npos);
  p.Status = "2";
  EXPECT_EQ(MontarCondicaoFiltro(p, 0).find("E.OPERACAO"), std::string::npos);
  // Seven is outside the filter numbers 0 to 4 and gives an empty result, not an exception.
  EXPECT_TRUE(StatusReinfDoFiltro(7).empty());
}

// GoogleTest runs TEST_P cases only for an instantiated fixture, so the class is named here; the
// plain TEST above does not depend on it.
TAVIREL_NOS_DOIS_MOTORES(AreaTrabalhoEFDReinfSQLTeste);

}  // namespace
}  // namespace nRuvAreaTrabalhoEFDReinfSQL_U_test
}  // namespace ostrel
