/*
 * Writes guide rows by hand into a list dataset, turns the current row into a request with New,
 * FromDataSet and ToJson, and compares the whole body with a testdata file or a literal. The
 * fixture's tests are parameterised and run through the macro at the end; the competence functions
 * take only text, so their test is a plain one. A testdata file that cannot be opened reads as
 * empty text, so the comparison then fails instead of passing unnoticed.
 */
#include "nRuvFGTSDigital_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "corvane/guides/api/nRuvDPControllerControleTransmissao_U.h"
#include "corvane/guides/api/nRuvServicosGuiaTeste_U.h"
#include "corvane/guides/api/nRuvFGTSDigitalExtrato_U.h"
#include "corvane/guides/api/nRuvStatusFGTSDigital_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvFGTSDigital_U_test {

using namespace fw;
namespace fs = std::filesystem;
namespace {

class FGTSDigitalPedidosTeste : public fw::teste::TnTesteModulo {
 public:
  // One FGTS Digital row of company 1 (a termination's when contrato > 0).
  static void Linha(TnClientDataSet& ds, const char* compet, int apuracao, int contrato = 0) {
    ds.Append();
    ds.FieldByName("CODIGOEMPRESA").DefinirValor(1);
    ds.FieldByName("Compet").DefinirValor(std::string(compet));
    ds.FieldByName("TIPOGUIA").DefinirValor(1);
    ds.FieldByName("TIPOAPURACAO").DefinirValor(apuracao);
    // The proxy and the certificate get different inscriptions, so a body that swapped them would
    // differ from the expected one.
    ds.FieldByName("PROCURADORPESSOAJURIDICA").DefinirValor(std::string("11.222.333/0001-81"));
    ds.FieldByName("INSCRICAOFEDERALCERTIFICADO").DefinirValor(std::string("44.555.666/0001-72"));
    // The payroll's value, filled for terminations too: a termination's guide must not take it, as
    // its value comes from the contract's FGTS debts.
    ds.FieldByName("VALORAPURACAOTAVIREL").DefinirValor(fw::teste::Dec("1500.10"));
    ds.FieldByName("ARREDONDAMENTO").DefinirValor(fw::teste::Dec("5.00"));
    ds.FieldByName("TIPOENVIOVANTA").DefinirValor(std::string("3"));
    // The two ids differ so that a body shows which of them it was built from.
    ds.FieldByName("CODIGOAPI").DefinirValor(812);
    ds.FieldByName("CODIGOAPICONSULTA").DefinirValor(913);
    ds.FieldByName("ETAPAENVIO").DefinirValor(2);
    // A monthly row leaves these fields unset; only a termination has a contract, a sequence and a
    // CPF.
    if (contrato > 0) {
      ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(contrato);
      ds.FieldByName("SEQRESCISAO").DefinirValor(0);
      ds.FieldByName("CPFFUNC").DefinirValor(std::string("123.456.789-09"));
      ds.FieldByName("COMPETENCIACOMPLETA").DefinirValor(TnData::LerMesAno(compet).value());
    }
    // Post ends the append and leaves the new row current, the one FromDataSet reads.
    ds.Post();
  }
};

// The guide request of a month: December 2025 ends at 2025/13, December
// 2024 at 2024/12; "dados" is a JSON text whose "/" stay plain.
TEST_P(FGTSDigitalPedidosTeste, GuiaMensalPelaCompetencia) {
  struct Caso {
    const char* compet;
    const char* esperado;
  };
  for (const Caso& c : {Caso{"12/2025", "fgtsdigital_dezembro_2025.json"},
                        Caso{"12/2024", "fgtsdigital_dezembro_2024.json"}}) {
    SCOPED_TRACE(c.compet);
    auto ds = CriarDataSetListaGuia();
    Linha(*ds, c.compet, 42);
    // The object New makes lives until the end of this full expression, so the reference
    // FromDataSet returns is still good when ToJson runs; the text is returned by value and
    // outlives both.
    const std::string corpo = TFGTSDigital::New()->FromDataSet(*ds, false).ToJson();
    EXPECT_EQ(corpo, corvane::teste::EsperadoTestdataGuia(c.esperado));
    // Looks for a backslash followed by a slash. "dados" is JSON inside a JSON string, so its
    // quotes are escaped, but a competence must still read 2025/13.
    EXPECT_EQ(corpo.find("\\/"), std::string::npos);
  }
}

TEST(FGTSDigitalCompetencias, DezembroDepoisDe2024TerminaNoTreze) {
  struct Caso {
    const char* compet;
    const char* inicial;
    const char* final_;
  };
  // Each neighbour holds one half of the rule: 12/2024 has the month but not the year, while
  // 11/2025 and 01/2026 have the year but not the month. Only 12/2025 meets both and ends at 13.
  for (const Caso& c : {Caso{"12/2025", "2025/12", "2025/13"}, Caso{"12/2024", "2024/12", "2024/12"},
                        Caso{"11/2025", "2025/11", "2025/11"}, Caso{"01/2026", "2026/01", "2026/01"}}) {
    EXPECT_EQ(CompetenciaInicialFGTSDigital(c.compet), c.inicial);
    EXPECT_EQ(CompetenciaFinalFGTSDigital(c.compet), c.final_);
  }
}

// A termination's guide: its CPF and one debit of the termination's updated
// FGTS (the contract's termination FGTS debts of the month); the statement
// request of its first step.
TEST_P(FGTSDigitalPedidosTeste, GuiaDaRescisaoEPedidoDeExtrato) {
  // The two debts that count lie on the last and the first day of June and have types 3 and 4, so
  // both ends of the month and both types are covered: 300.00 + 21.45 = 321.45.
  Semear("DEBITOFGTSFUNC", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                            {"CODIGOFUNCCONTR", TnValor(9051)},
                            {"DATALCTOCTR", TnValor(fw::teste::Data("30/06/2025"))},
                            {"TIPOFGTS", TnValor(std::int16_t{3})},
                            {"SEQ", TnValor(std::int16_t{0})},
                            {"VALORDEVIDO", TnValor(fw::teste::Dec("300.00"))}});
  Semear("DEBITOFGTSFUNC", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                            {"CODIGOFUNCCONTR", TnValor(9051)},
                            {"DATALCTOCTR", TnValor(fw::teste::Data("01/06/2025"))},
                            {"TIPOFGTS", TnValor(std::int16_t{4})},
                            {"SEQ", TnValor(std::int16_t{1})},
                            {"VALORDEVIDO", TnValor(fw::teste::Dec("21.45"))}});
  // Another month and a monthly FGTS do not count.
  Semear("DEBITOFGTSFUNC", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                            {"CODIGOFUNCCONTR", TnValor(9051)},
                            {"DATALCTOCTR", TnValor(fw::teste::Data("01/05/2025"))},
                            {"TIPOFGTS", TnValor(std::int16_t{3})},
                            {"SEQ", TnValor(std::int16_t{0})},
                            {"VALORDEVIDO", TnValor(fw::teste::Dec("99.00"))}});
  // Same contract and month as the counted debts, so only its type 1 keeps it out; taking it in
  // would give 398.45.
  Semear("DEBITOFGTSFUNC", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                            {"CODIGOFUNCCONTR", TnValor(9051)},
                            {"DATALCTOCTR", TnValor(fw::teste::Data("01/06/2025"))},
                            {"TIPOFGTS", TnValor(std::int16_t{1})},
                            {"SEQ", TnValor(std::int16_t{0})},
                            {"VALORDEVIDO", TnValor(fw::teste::Dec("77.00"))}});
  auto ds = CriarDataSetListaGuia();
  // Apuração 43 with a contract makes the row a termination's; 9051 is the contract the debts
  // above were written for.
  Linha(*ds, "06/2025", 43, 9051);
  EXPECT_EQ(TFGTSDigital::New()->FromDataSet(*ds, false).ToJson(), corvane::teste::EsperadoTestdataGuia("fgtsdigital_rescisao.json"));
  // Uses the same row again, so building the guide request must leave it current and readable.
  EXPECT_EQ(TFGTSDigitalExtrato::New()->FromDataSet(*ds, false).ToJson(),
            corvane::teste::EsperadoTestdataGuia("fgtsdigital_extrato.json"));
}

// The portal update: the request's id and the portal part only; the status,
// download requests of the row.
TEST_P(FGTSDigitalPedidosTeste, AtualizacaoDoPortalStatusEDownload) {
  auto ds = CriarDataSetListaGuia();
  Linha(*ds, "03/2025", 42);
  // With true the request carries id 812 from CODIGOAPI, where a new guide request sends 0.
  EXPECT_EQ(TFGTSDigital::New()->FromDataSet(*ds, true).ToJson(), corvane::teste::EsperadoTestdataGuia("fgtsdigital_kiv.json"));
  // The row is at step 2, for which the status request asks by CODIGOAPI.
  EXPECT_EQ(TStatusFGTSDigital::New()->FromDataSet(*ds, false).ToJson(), R"({"requisicaoId":812,"sistema":1})");
  // Back at step 1 the status request must ask by CODIGOAPICONSULTA, 913. The dataset has to be in
  // edit mode before a field of a posted row is written.
  ds->Edit();
  ds->FieldByName("ETAPAENVIO").DefinirValor(1);
  ds->Post();
  EXPECT_EQ(TStatusFGTSDigital::New()->FromDataSet(*ds, false).ToJson(), R"({"requisicaoId":913,"sistema":1})");
  // The step is still 1 here, yet requisicaoId is 812: the download sends both ids, each from its
  // own field, whatever the step.
  EXPECT_EQ(TFGTSDigitalDownload::New()->FromDataSet(*ds, false).ToJson(),
            R"({"sistema":1,"tipoDocumentoKivEnum":5,"requisicaoId":812,"filaId":913,"referencia":""})");
}

// A TEST_P body runs only once its fixture is instantiated; without this line the fixture's tests
// would not run.
TAVIREL_NOS_DOIS_MOTORES(FGTSDigitalPedidosTeste);

}  // namespace
}  // namespace nRuvFGTSDigital_U_test
}  // namespace corvane
