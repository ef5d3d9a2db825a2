/*
 * Runs the guide list's SQL against a seeded database and compares the rows as text. The read
 * tests cover the status totals, the date limits of powers of attorney and the computed columns of
 * the list. The write test is one long sequence in which each update relies on the ids and steps
 * left by the earlier ones, so its statements can't be reordered. It ends by comparing the final
 * rows and by checking that a failed write closes its transaction.
 */
#include "nRuvSqlControleTransmissaoGuiaAutomatizada_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvSqlControleTransmissaoGuiaAutomatizada_U_test {

using namespace fw;
namespace {

using Sql = TnRuvSqlControleTransmissaoGuiaAutomatizada;

// Adds to the module fixture a way to seed powers of attorney for company 1 and to list those in
// force as one string.
class SqlControleGuiasTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    // Both tables start empty so that Vigentes returns nothing beyond what the test itself seeds.
    Esvaziar({"OUTORGADO", "CERTIFICADOOUTORGA"});
  }
  // Each call creates one certificate and one grant under the same code, so the query's join pairs
  // them one to one. A null start or expiry is stored as NULL, which the query treats as an open
  // limit.
  void Outorga(int certificado, const char* inscricao, const char* inicio, const char* vencimento) {
    Semear("CERTIFICADOOUTORGA",
           {{"CODIGOCERTIFICADOOUTORGA", TnValor(certificado)},
            {"INSCRFEDERAL", TnValor(std::string(inscricao))},
            {"CERTIFDIGITALVENC",
             vencimento ? TnValor(TnDataHora(fw::teste::Data(vencimento))) : TnValor()}});
    Semear("OUTORGADO", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                         {"CODIGOCERTIFICADOOUTORGA", TnValor(certificado)},
                         {"INICIOVIGENCIA", inicio ? TnValor(fw::teste::Data(inicio)) : TnValor()}});
  }
  // Rows come out as "code,inscription;" in the query's own order, so a comparison also checks the
  // ORDER BY.
  std::string Vigentes(const char* inicio, const char* fim) {
    std::string s;
    for (auto r = Conexao().Abrir(Sql::GetSQLInscrFederalOutorga(),
                                  {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                                   {"COMPETINICIO", TnValor(fw::teste::Data(inicio))},
                                   {"COMPETFIM", TnValor(fw::teste::Data(fim))}});
         !r->Eof(); r->Next())
      s += r->Fields(0).ComoString() + "," + r->Fields(1).ComoString() + ";";
    return s;
  }
};

// One row per list row with its status: the demonstration's five.
TEST_P(SqlControleGuiasTeste, TotaisUmaLinhaPorGuia) {
  // Each pair is a status and its row count, so "0,1;1,1;" means one row with status 0 and one
  // with status 1.
  EXPECT_EQ(Linhas("SELECT T.STATUS, COUNT(*) FROM (" + Sql::GetSqlListaGuiaTotalizador() +
                   ") T GROUP BY T.STATUS ORDER BY T.STATUS"),
            "0,1;1,1;2,1;3,1;4,1;");
}

// In force in March 2025: begun by the 31st, its certificate valid on the 1st.
TEST_P(SqlControleGuiasTeste, OutorgasVigentesNaCompetencia) {
  Outorga(1, "11.111.111/0001-11", "01/01/2025", "31/12/2025");  // in force
  Outorga(2, "22.222.222/0001-22", "15/03/2025", nullptr);       // begins within the month
  Outorga(3, "33.333.333/0001-33", "01/04/2025", nullptr);       // begins later
  Outorga(4, "44.444.444/0001-44", nullptr, "28/02/2025");       // certificate expired before
  // Grant 2 begins on 15/03, within the month, and passes. Grant 3 begins one day after the last
  // day, and certificate 4 expired one day before the first, so both limits are tested at their
  // edge.
  EXPECT_EQ(Vigentes("01/03/2025", "31/03/2025"), "1,11.111.111/0001-11;2,22.222.222/0001-22;");
  // For February, certificate 4 expires on the last day and still counts, and its missing start
  // date is no obstacle. Grant 2 drops out because it begins after 28/02.
  EXPECT_EQ(Vigentes("01/02/2025", "28/02/2025"), "1,11.111.111/0001-11;4,44.444.444/0001-44;");
}

// The demo's list with the columns the loader reads: establishment 1's name
// and inscription, the closings' states, what the payroll computed.
TEST_P(SqlControleGuiasTeste, ListaComOsDadosDaEmpresa) {
  // Clearing debts and closings makes every amount and state expected below traceable to the rows
  // seeded here.
  Esvaziar({"DEBITOFGTS", "DEBITOFEDERAL", "ESOCIALTRANSACAO", "ESOCIALDADOSS1299", "ESOCIALDADOSR2099",
            "ESOCIALDADOSR4099"});
  // The debt carries tax code 1000 and the first day of the month because the query matches both
  // exactly. No federal debt is seeded, so the DCTFWeb rows stay at 0.00.
  Semear("DEBITOFGTS", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                        {"CHAVEDEBITOFGTS", TnValor(1)},
                        {"CODIGOIMPOSTO", TnValor(1000)},
                        {"DATALCTOCTR", TnValor(fw::teste::Data("01/03/2025"))},
                        {"VALORDEBITO", TnValor(fw::teste::Dec("300.25"))}});
  auto transacao = [&](std::int64_t codigo, const char* evento, int status) {
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                                {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                {"EVENTO", TnValor(std::string(evento))},
                                {"STATUS", TnValor(std::int16_t(status))}});
  };
  // Status 8 counts as processed and INDAPURACAO 1 is the monthly closing, which serves each row
  // whose TIPOAPURACAO is not 41. Both March rows, 40 and 42, therefore show Sim.
  transacao(1, "S-1299", 8);
  Semear("ESOCIALDADOSS1299", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                               {"CODIGOESOCIALTRANSACAO", TnValor(std::int64_t{1})},
                               {"COMPET", TnValor(fw::teste::Data("01/03/2025"))},
                               {"INDAPURACAO", TnValor(std::int16_t{1})},
                               {"TRANSDCTFWEB", TnValor(std::string("1"))}});
  transacao(2, "R-2099", 8);
  Semear("ESOCIALDADOSR2099", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                               {"CODIGOESOCIALTRANSACAO", TnValor(std::int64_t{2})},
                               {"COMPETENCIA", TnValor(fw::teste::Data("01/03/2025"))}});
  // Status 1 means the April closing exists but is not processed, which gives Pendente where
  // March, with status 8, gives Sim.
  transacao(3, "R-2099", 1);
  Semear("ESOCIALDADOSR2099", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                               {"CODIGOESOCIALTRANSACAO", TnValor(std::int64_t{3})},
                               {"COMPETENCIA", TnValor(fw::teste::Data("01/04/2025"))}});
  const std::string estab = Linhas("SELECT NOMEESTAB, INSCRFEDERAL, TIPOINSCR FROM ESTAB WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
  // The row arrives as "name,inscription,kind;", so cutting at the first comma works as long as
  // the name holds none.
  const std::string nome = estab.substr(0, estab.find(','));
  // R-4099 is never seeded, so ENVIOU4099 is Não throughout. February has no closing at all. The
  // March row with apuração 42 has a guide value of 0 against the debt of 300.25, hence -300.25.
  EXPECT_EQ(Linhas("SELECT NOMEESTAB, COMPET, TIPOAPURACAO, STATUS, ENVIOU1299, ENVIOU2099, ENVIOU4099, TRANSDCTFWEB,"
                   " VALORAPURACAOTAVIREL, DIFERENCAAPURACAO FROM (" +
                   Sql::GetSqlListaGuia("") + ") Q"),
            nome + ",01/02/2025,40,1,Não,Não,Não,Não,0.00,0.00;" +  //
                nome + ",01/03/2025,40,3,Sim,Sim,Não,Sim,0.00,0.00;" +  //
                nome + ",01/03/2025,42,4,Sim,Sim,Não,Sim,300.25,-300.25;" +  //
                nome + ",01/04/2025,40,0,Não,Pendente,Não,Não,0.00,0.00;" +  //
                nome + ",01/04/2025,42,2,Não,Pendente,Não,Não,0.00,0.00;");
  // The filter shows the expected form, with a leading space and AND. Statuses 3 and 4 belong to
  // the two March rows.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM (" + Sql::GetSqlListaGuia("  AND L.STATUS IN(3, 4)") + ") Q"), "2;");
  // The remainder still ends with the kind and the row's ";", so it can close the expected text.
  // DISTINCT reduces the five rows to one because they share the same establishment.
  const std::string inscricao = estab.substr(estab.find(',') + 1);
  EXPECT_EQ(Linhas("SELECT DISTINCT PROCURADORPESSOAJURIDICA, INSCRICAOFEDERALCERTIFICADO, TIPOINSCR FROM (" +
                   Sql::GetSqlListaGuia("") + ") Q"),
            inscricao.substr(0, inscricao.find(',')) + "," + inscricao);
}

// The six writes, each bound and in its own transaction: which rows each
// reaches.
TEST_P(SqlControleGuiasTeste, EscritasDaListaPelasChaves) {
  TnDMConexao& c = Conexao();
  const TnData mar = fw::teste::Data("01/03/2025");
  const TnData abr = fw::teste::Data("01/04/2025");
  // Reads back the March and April rows with every column the writes touch; February is left out
  // by the date condition.
  auto linhas = [&] {
    return Linhas("SELECT COMPET, TIPOAPURACAO, STATUS, CODIGOAPI, TIPOENVIOAPI, CODIGOAPICONSULTA, ETAPAENVIO,"
                  " OBSERVACAO, VALORGUIA FROM LISTAGUIAAUTOMATIZADA WHERE COMPET >= '2025-03-01'"
                  " ORDER BY COMPET, TIPOAPURACAO");
  };
  ExecutarEscritaListaGuia(c, Sql::GetSqlAtualizaCodigoAPIListaGuiaCodEmpr(),
                           {{"CODIGOAPI", 77}, {"TIPOENVIOAPI", 1}, {"CODIGOEMPRESA", 1}, {"COMPET", abr},
                            {"TIPOAPURACAO", 40}});
  ExecutarEscritaListaGuia(c, Sql::GetSqlAtualizaCodigoAPIExtratoCodEmprFGTS(),
                           {{"CODIGOAPI", 88}, {"CODIGOAPICONSULTA", 89}, {"TIPOENVIOAPI", 3}, {"CODIGOEMPRESA", 1},
                            {"COMPET", abr}, {"TIPOAPURACAO", 42}});
  // The statement request does not set ETAPAENVIO, so the test puts the row in step 1 itself.
  // Without this the next update, which requires step 1, would change no row.
  ExecutarEscritaListaGuia(c, "UPDATE LISTAGUIAAUTOMATIZADA SET ETAPAENVIO = 1 WHERE CODIGOAPI = 88", {});
  const TnDataHora quando = TnDataHora::DeComponentes(2025, 4, 20, 18, 30);
  // The quotes in this text would break a statement built by concatenation; finding it unchanged
  // in the final rows shows that the value was bound.
  const std::string obs = "Etapa: x' OR '1'='1 - Status: y";
  EXPECT_EQ(ExecutarEscritaListaGuia(c, Sql::GetSqlAtualizaStatusExtratoListaGuia(),
                                     {{"STATUS", 1}, {"DATAHORAOBSERVACAO", quando}, {"OBSERVACAO", obs},
                                      {"VALORGUIA", TnValor(fw::teste::Dec("0"))}, {"TIPOENVIOAPI", 3},
                                      {"CODIGOAPICONSULTA", 89}}),
            1);
  // The same row now enters the guide step: CODIGOAPI goes from 88 to 90 and ETAPAENVIO to 2,
  // while 89 stays in CODIGOAPICONSULTA.
  ExecutarEscritaListaGuia(c, Sql::GetSqlAtualizaCodigoAPIListaGuiaCodEmprFGTS(),
                           {{"CODIGOAPI", 90}, {"TIPOENVIOAPI", 3}, {"CODIGOEMPRESA", 1}, {"COMPET", abr},
                            {"TIPOAPURACAO", 42}});
  // The DCTFWeb poll passes its item twice; another route's id is not reached.
  EXPECT_EQ(ExecutarEscritaListaGuia(c, Sql::GetSqlAtualizaStatusListaGuia(),
                                     {{"STATUS", 2}, {"DATAHORAOBSERVACAO", quando}, {"OBSERVACAO", obs},
                                      {"VALORGUIA", TnValor(fw::teste::Dec("1500.10"))}, {"TIPOENVIOAPI", 1},
                                      {"ID1", 77}, {"ID2", 77}}),
            1);
  // Id 90 does exist, but under route 3, so asking for it under route 1 must change nothing.
  EXPECT_EQ(ExecutarEscritaListaGuia(c, Sql::GetSqlAtualizaStatusListaGuia(),
                                     {{"STATUS", 3}, {"DATAHORAOBSERVACAO", quando}, {"OBSERVACAO", TnValor()},
                                      {"VALORGUIA", TnValor(fw::teste::Dec("9"))}, {"TIPOENVIOAPI", 1},
                                      {"ID1", 90}, {"ID2", 90}}),
            0);
  // The March row never received a service id, so its own key finds it, here including TIPOGUIA 0.
  EXPECT_EQ(ExecutarEscritaListaGuia(c, Sql::GetSqlAtualizaStatusListaGuiaSemCodAPI(),
                                     {{"STATUS", 4}, {"DATAHORAOBSERVACAO", quando},
                                      {"OBSERVACAO", std::string("Concluído com Intervenção: pago")},
                                      {"VALORGUIA", TnValor(fw::teste::Dec("0"))}, {"CODIGOEMPRESA", 1},
                                      {"COMPET", mar}, {"TIPOGUIA", 0}, {"TIPOAPURACAO", 40}}),
            1);
  // The last April row keeps the observation written in the statement step, since the guide
  // request touches just the ids, the status and the step.
  EXPECT_EQ(linhas(), "01/03/2025,40,4,,,,2,Concluído com Intervenção: pago,0.00;"
                      "01/03/2025,42,4,,,,2,,0.00;"
                      "01/04/2025,40,2,77,1,,2," + obs + ",1500.10;"
                      "01/04/2025,42,1,90,3,89,2," + obs + ",0.00;");
  // A failing write leaves nothing behind and raises.
  EXPECT_NE(Erro([&] {
              // The text "x" cannot go into the numeric CODIGOAPI, which forces the failure.
              // Transaction 1 must then be closed again, or later writes would join it.
              ExecutarEscritaListaGuia(c, Sql::GetSqlAtualizaCodigoAPIListaGuiaCodEmpr(),
                                       {{"CODIGOAPI", TnValor(std::string("x"))}, {"TIPOENVIOAPI", 1},
                                        {"CODIGOEMPRESA", 1}, {"COMPET", abr}, {"TIPOAPURACAO", 40}});
            }),
            "");
  EXPECT_FALSE(c.InTransaction(1));
}

TAVIREL_NOS_DOIS_MOTORES(SqlControleGuiasTeste);

}  // namespace
}  // namespace nRuvSqlControleTransmissaoGuiaAutomatizada_U_test
}  // namespace corvane
