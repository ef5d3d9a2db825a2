/*
 * Seeds terminations in a test database and checks which ones the screen lists, what it writes
 * when rows are ticked, and that the listing's values are bound. SetUp brings company 1 into a
 * known state, Rescisao plants one termination with the rows the listing looks at, and Grade turns
 * the grid into one string to compare. The database test then follows the screen's own path: open,
 * tick with MarcarLinhas, run ActionGravarExecute, and read the grid and the table back. The
 * statement test needs no database.
 */
#include "nRuvDPSolicitacoesNaoGeradosFGTSRescisorio_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPSolicitacoesNaoGeradosFGTSRescisorio_U_test {

using namespace fw;

namespace {

// The result of LerBR is dereferenced at once, so the text must be a valid date in day/month/year
// form.
TnData D(const char* texto) { return *TnData::LerBR(texto); }
TnValor P(int v) { return TnValor(static_cast<std::int16_t>(v)); }

// Terminations of company 1, which opted for the automated termination guide
// from 01/01/2025. Causes: 2 emits the FGTS termination guide, 1 does not.
class SolicitacoesNaoGeradosTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // The base SetUp may mark the test as skipped, which does not stop this method by itself;
    // without the return the statements below would still run.
    if (IsSkipped()) return;
    Conexao().Executar(
        "UPDATE CFGEMPRESARUV SET UTILIZAGUIARESCISORIAAUTO = '1', DATAOPCAOUTILGUIARESCAUTO = '2025-01-01',"
        " TIPOENVIOVANTA = 4 WHERE CODIGOEMPRESA = 1");
    // A guide row left from elsewhere could hide its termination from the listing or add itself to
    // the rows compared at the end.
    Conexao().Executar("DELETE FROM LISTAGUIAAUTOMATIZADA WHERE TIPOAPURACAO = 43");
  }
  // The defaults describe a termination that is listed, so each case names only what it changes.
  struct TnRescisao {
    int contrato;
    const char* data;
    int sequencia = 1;
    int causa = 2;
    int status = 8;            // the S-2299's
    const char* gerado = "";   // the S-2299's generation date; empty: the termination's
    int debitos = 1;           // FGTS debt rows on the termination date
  };
  void Rescisao(const TnRescisao& r) {
    // Contract and sequence keep the key unique while the sequence is below 10: contract 903 gives
    // 999031 for its first termination and 999032 for the second.
    const std::int64_t transacao = 990000 + r.contrato * 10 + r.sequencia;
    Semear("RESCISAO", {{"CODIGOEMPRESA", P(1)},
                        {"CODIGOFUNCCONTR", TnValor(r.contrato)},
                        {"COMPLEMENTAR", P(r.sequencia)},
                        {"CODIGOCAUSA", P(r.causa)},
                        {"DATARESC", TnValor(D(r.data))}});
    // An empty gerado has a zero first character, so DATA falls back to the termination date.
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", P(1)},
                                {"CODIGOESOCIALTRANSACAO", TnValor(transacao)},
                                {"DATA", TnValor(D(*r.gerado ? r.gerado : r.data))},
                                {"EVENTO", TnValor(std::string("S-2299"))},
                                {"STATUS", P(r.status)}});
    Semear("ESOCIALDADOSS2299", {{"CODIGOEMPRESA", P(1)},
                                 {"CODIGOESOCIALTRANSACAO", TnValor(transacao)},
                                 {"CODIGOFUNCCONTR", TnValor(r.contrato)},
                                 {"COMPLEMENTAR", P(r.sequencia)}});
    for (int i = 0; i < r.debitos; ++i)
      Semear("DEBITOFGTSFUNC", {{"CODIGOEMPRESA", P(1)},
                                {"CODIGOFUNCCONTR", TnValor(r.contrato)},
                                {"DATALCTOCTR", TnValor(D(r.data))},
                                {"TIPOFGTS", P(r.sequencia == 1 ? 3 : 4)},
                                {"SEQ", P(i + 1)},
                                {"VALORDEVIDO", TnValor(TnDecimal::DeTexto("100.00"))}});
  }
  static std::string Grade(TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio& tela) {
    std::string s;
    TnClientDataSet& ds = tela.Grade();
    // Contracts below 900 are left out, so other terminations in the database do not disturb the
    // comparison.
    for (ds.First(); !ds.Eof(); ds.Next())
      if (ds.FieldByName("CODIGOFUNCCONTR").ComoInteger() >= 900)
        s += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + "@" + ds.FieldByName("DATARESC").Valor().ComoData().ParaTextoBR() +
             "#" + ds.FieldByName("COMPLEMENTAR").ComoString() + ";";
    return s;
  }
};

TEST_P(SolicitacoesNaoGeradosTeste, ListaOsQueFaltamEGeraCadaUmUmaVez) {
  Rescisao({.contrato = 901, .data = "10/03/2025", .debitos = 2});  // listed once
  Rescisao({.contrato = 902, .data = "11/03/2025", .causa = 1});    // its cause emits no guide
  Rescisao({.contrato = 903, .data = "12/03/2025"});
  Rescisao({.contrato = 903, .data = "20/03/2025", .sequencia = 2});  // a complementary one
  Rescisao({.contrato = 904, .data = "13/03/2025", .status = 3});      // its S-2299 not processed
  Rescisao({.contrato = 905, .data = "14/03/2025", .gerado = "31/12/2024"});  // before the option
  Rescisao({.contrato = 906, .data = "15/03/2025", .status = 15});
  auto& tela = Abrir<TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio>("TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio");
  // 901 appears once despite its two debt rows, 903 only with sequence 1, and 906 because status
  // 15 counts like 8.
  EXPECT_EQ(Grade(tela), "901@10/03/2025#1;903@12/03/2025#1;906@15/03/2025#1;");

  // The ticked rows are requested once each and leave the list.
  TnClientDataSet& ds = tela.Grade();
  std::vector<int> marcar;
  int i = 0;
  // i advances on every row, including contracts below 900 that Grade skips, because MarcarLinhas
  // expects positions in the whole grid.
  for (ds.First(); !ds.Eof(); ds.Next(), ++i) {
    const int c = ds.FieldByName("CODIGOFUNCCONTR").ComoInteger();
    if (c == 901 || c == 906) marcar.push_back(i);
  }
  tela.MarcarLinhas(TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio::kGrade, marcar, true);
  tela.ActionGravarExecute();
  EXPECT_EQ(Grade(tela), "903@12/03/2025#1;");
  EXPECT_EQ(tela.Grade().Filter(), "");
  // The 4 in each expected row matches the TIPOENVIOVANTA that SetUp put in the company's
  // configuration.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, COMPET, TIPOGUIA, SEQRESCISAO, STATUS, ETAPAENVIO, TIPOENVIOVANTA,"
                   " ENVIOAUTOVANTA, CODIGOCONFIGORIGEM FROM LISTAGUIAAUTOMATIZADA WHERE TIPOAPURACAO = 43"
                   " AND CODIGOFUNCCONTR >= 900 ORDER BY CODIGOFUNCCONTR"),
            "901,10/03/2025,1,1,0,1,4,1,1;906,15/03/2025,1,1,0,1,4,1,1;");
}

// The listing statement's values are bound, none pasted into its text.
TEST(SolicitacoesNaoGeradosSql, ValoresLigados) {
  const std::string sql = SqlSolicitacoesNaoGeradosFGTSRescisorio();
  for (const char* nome : {":UTILIZAGUIARESCISORIAAUTO", ":TIPOGUIA", ":TIPOAPURACAO", ":STATUSPROCESSADA",
                           ":STATUSPROCESSADACOMADVERTENCIA", ":COMPLEMENTAR", ":EMITEGRFC"})
    EXPECT_NE(sql.find(nome), std::string::npos) << nome;
  const TnParametros p = ParametrosSolicitacoesNaoGeradosFGTSRescisorio();
  EXPECT_EQ(p.Procurar("TIPOAPURACAO")->valor.ComoInteger(), 43);
  EXPECT_EQ(p.Procurar("EMITEGRFC")->valor.ComoString(), "1");
}

TAVIREL_NOS_DOIS_MOTORES(SolicitacoesNaoGeradosTeste);

}  // namespace
}  // namespace nRuvDPSolicitacoesNaoGeradosFGTSRescisorio_U_test
}  // namespace corvane
