/*
 * Opens the module, enters and saves a row, then checks with SQL what reached the tables. SetUp
 * empties FILPROCAMBIENTEDISTINTO, so a test can compare that table whole. The eSocial tables are
 * not emptied, so the closing is judged by comparing Fechamentos before and after the call.
 */
#include "nRuvDMFilProcAmbienteDistinto_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {

using namespace fw;
namespace {

class FilProcAmbienteDistintoTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp returns only from that function, so it has to be tested here
    // before the tables are touched.
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FILPROCAMBIENTEDISTINTO"});
  }
  TnRuvDMFilProcAmbienteDistinto& AbrirFil() {
    return static_cast<TnRuvDMFilProcAmbienteDistinto&>(Abrir("TnRuvDMFilProcAmbienteDistinto"));
  }
  std::string Fechamentos() {
    return Linhas(
        "SELECT T.EVENTO, T.STATUS, D.COMPET, D.INDAPURACAO, D.INDEXCAPURS1250, D.TRANSDCTFWEB FROM ESOCIALTRANSACAO T "
        "JOIN ESOCIALDADOSS1299 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
        "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 1 AND T.EVENTO = 'S-1299' AND D.COMPET = DATE '2025-03-01'");
  }
};

// An empty S-1250 exclusion is stored as "0".
TEST_P(FilProcAmbienteDistintoTeste, ExclusaoS1250VaziaGravaZero) {
  auto& dm = AbrirFil();
  ASSERT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"DATAINICIAL", "03/2025"}});
                   dm.nClientDataSet().FieldByName("INDEXCAPURS1250").DefinirValor(TnValor());
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, INDEXCAPURS1250 FROM FILPROCAMBIENTEDISTINTO"), "1,0;");
}

// "Gerar Transação": the competence is required; a saved row records its
// closing as a scheduled S-1299 with both indicators.
TEST_P(FilProcAmbienteDistintoTeste, GerarTransacao) {
  auto& dm = AbrirFil();
  dm.nClientDataSet().Append();
  EXPECT_EQ(Erro([&] { dm.GerarTransacaoS1299(); }), "DATAINICIAL: " + std::string(kMsgCompetenciaEmBranco));
  // Drops the row without a competence before a valid one is entered.
  dm.nClientDataSet().Cancel();
  const std::string antes = Fechamentos();
  ASSERT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"DATAINICIAL", "03/2025"}});
                   dm.Gravar();
                 }),
            "");
  ASSERT_EQ(Erro([&] { dm.GerarTransacaoS1299(); }), "");
  const std::string depois = Fechamentos();
  EXPECT_NE(depois, antes);
  // The query selects EVENTO and STATUS first, so this text matches a closing whose STATUS is 0.
  EXPECT_NE(depois.find("S-1299,0,"), std::string::npos) << depois;
}

// The bodies are written with TEST_P, which runs only for the parameters its suite is instantiated
// with.
TAVIREL_NOS_DOIS_MOTORES(FilProcAmbienteDistintoTeste);

}  // namespace
}  // namespace corvane
