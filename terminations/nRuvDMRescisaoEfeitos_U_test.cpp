#include "nRuvDMRescisao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {

using namespace fw;
using namespace fw::teste;
namespace {

constexpr const char* kNaoAlterarData = "Não Alterar - A Data Está Correta";
const TnParesCampo kChaveDaniel = {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"}};
const TnParesCampo kRescisaoDaniel = {{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"},  {"CODIGOCAUSA", "2"},
                                      {"AVISOPREVIO", "2"},      {"DATAAVPREVIO", "28/02/2025"},
                                      {"DATARESC", "28/02/2025"}};

// What Daniel's termination touches, one query a line.
const std::vector<std::pair<const char*, const char*>> kConsultas = {
    {"contrato", "SELECT DATADEM, TIPOALTERACAOESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51"},
    {"afastamento",
     "SELECT DATAAFAST, SEQ, CODIGOSIT, ENVIOUAFASTAMENTOESOCIAL, STATUSENVIOESOCIAL FROM AFASTAMENTO WHERE "
     "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND CODIGOSIT = 7"},
    {"periodos",
     "SELECT DATAINICIAL, DATAFINAL, SITPERIODO FROM PERIODOAQUIS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND "
     "DATAINICIAL >= '2023-06-01' ORDER BY DATAINICIAL"},
    {"recibos",
     "SELECT DATAINICIAL, DATAINICIALFERIAS, DIASFERIAS, TIPORECIBO FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND "
     "CODIGOFUNCCONTR = 51 ORDER BY DATAINICIAL"},
    {"avos", "SELECT AVOSFERIASPROP, AVOSFERIASIND FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51"},
};

// Daniel Rocha (demo contract 51, admitted 01/06/2021), dismissed on
// 28/02/2025 with 39 days of indemnified notice: the projection ends on
// 08/04/2025; the period 2023/2024 owes 30 days, the period from 01/06/2024
// is cut at the projection with 9 twelfths to the termination and 1 of the
// notice, 2,5 days each.
const std::vector<std::string> kDemitido = {
    "28/02/2025,2;",
    "28/02/2025,10,7,1,99;",
    "01/06/2023,31/05/2024,3;01/06/2024,08/04/2025,3;",
    "01/06/2023,08/04/2025,30.00,3;01/06/2024,08/04/2025,25.00,3;",
    "9,1;",
};
// Before the termination, and after it is deleted.
const std::vector<std::string> kAtivo = {
    ",2;", "", "01/06/2023,31/05/2024,1;01/06/2024,31/05/2025,1;", "", "",
};

class RescisaoEfeitosTeste : public TnTesteModulo {
 protected:
  std::vector<std::string> Estado() {
    std::vector<std::string> s;
    for (const auto& [nome, sql] : kConsultas) s.push_back(Linhas(sql));
    return s;
  }
  TnRuvDMRescisao& AbrirRescisoes() {
    Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2025", "31/12/2025");
    return dynamic_cast<TnRuvDMRescisao&>(Abrir("TnRuvDMRescisao"));
  }
  static void Digitar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }
  // The demo's termination of Daniel taken back through the module.
  TnRuvDMRescisao& ExcluirDaniel() {
    auto& dm = AbrirRescisoes();
    Responder({"Sim"});
    EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, kChaveDaniel); }), "");
    return dm;
  }
};

// The demo saved Daniel's termination through the screen.
TEST_P(RescisaoEfeitosTeste, DemonstracaoTemOsEfeitosDaRescisao) {
  EXPECT_EQ(Estado(), kDemitido);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PROVISAO13 WHERE CODIGOFUNCCONTR = 51 AND COMPET >= '2025-02-01'") +
                Linhas("SELECT COUNT(*) FROM PROVISAOFERIAS WHERE CODIGOFUNCCONTR = 51 AND COMPET >= '2025-02-01'"),
            "0;0;");
}

// Deleting puts the contract, leave, periods and receipts back; saving
// again gives the same effects, once.
TEST_P(RescisaoEfeitosTeste, ExcluirDesfazTudoEGravarDeNovoRefaz) {
  auto& dm = ExcluirDaniel();
  EXPECT_EQ(Estado(), kAtivo);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IRRFFOLHA WHERE CODIGOFUNCCONTR = 51 AND DATAINICIALFERIAS = '2025-04-08'"),
            "0;");
  Responder({kNaoAlterarData});
  Digitar(dm, kRescisaoDaniel);
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Estado(), kDemitido);
  // The row shown is the row stored (its twelfths written by the save).
  EXPECT_EQ(dm.nClientDataSet().FieldByName("AVOSFERIASPROP").ComoString(), "9");
}

// A save inside an enclosing transaction that is rolled back leaves nothing
// of it: the effects join the transaction and commit nothing themselves.
TEST_P(RescisaoEfeitosTeste, TransacaoEnvolventeDesfeitaNaoDeixaNada) {
  auto& dm = ExcluirDaniel();
  const std::vector<std::string> antes = Estado();
  Conexao().StartTransaction(1);
  Responder({kNaoAlterarData});
  Digitar(dm, kRescisaoDaniel);
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Estado(), kDemitido);
  Conexao().RollBack(1);
  EXPECT_EQ(Estado(), antes);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"), "0;");
}

// A simulation writes no termination leave; the rest is applied.
TEST_P(RescisaoEfeitosTeste, SimulacaoNaoGravaAfastamento) {
  auto& dm = ExcluirDaniel();
  dm.SetEhSimulacao(true);
  Responder({kNaoAlterarData});
  Digitar(dm, kRescisaoDaniel);
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  std::vector<std::string> esperado = kDemitido;
  esperado[1] = "";
  EXPECT_EQ(Estado(), esperado);
}

// Moving the date undoes the old date's leave and teacher contracts and
// applies the new date's.
TEST_P(RescisaoEfeitosTeste, MudarADataDesfazAAntigaEAplicaANova) {
  Semear("FUNCCONTRATOPROF", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                              {"CODIGOPROFTIPOAULA", TnValor(1)}, {"DATAINICIAL", TnValor(Data("01/01/2025"))},
                              {"DATAFINAL", TnValor(Data("28/02/2025"))}, {"QTDEHORADIURNA", TnValor(10)},
                              {"QTDEHORANOTURNA", TnValor(0)}, {"CODIGOMOTIVO", TnValor(1)}, {"STATUS", TnValor(4)},
                              {"ORIGEMDADO", TnValor(1)}, {"CODIGOUSUARIO", TnValor(1)},
                              {"DATAHORALCTO", TnValor(TnDataHora::Agora())}});
  auto& dm = AbrirRescisoes();
  Responder({kNaoAlterarData, "Sim", "Não Alterar - A Data Está Correta"});
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, kChaveDaniel, {{"DATARESC", "27/02/2025"}}); }), "");
  EXPECT_EQ(Linhas("SELECT DATAAFAST FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 51 AND CODIGOSIT = 7"), "27/02/2025;");
  EXPECT_EQ(Linhas("SELECT DATADEM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51"),
            "27/02/2025;");
  EXPECT_EQ(Linhas("SELECT DATAFINAL, STATUS FROM FUNCCONTRATOPROF WHERE CODIGOFUNCCONTR = 51"), "27/02/2025,4;");
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoEfeitosTeste);

// ---- the module's small rules

TEST(RescisaoAuxiliares, TipoDebitoFGTSPelaSequencia) {
  const std::vector<std::pair<int, int>> casos = {{0, 7}, {1, 7}, {2, 8}, {5, 8}};
  for (const auto& [seq, tipo] : casos) EXPECT_EQ(TnRuvDMRescisao::PegarTipoDebitoFGTSRescisao(seq), tipo) << seq;
}

// The vacation of a period inserted by the undo or the repair is due within
// the twelve months after the period (CLT art. 134).
TEST(RescisaoAuxiliares, LimiteDoPeriodoInserido) {
  const std::vector<std::pair<const char*, const char*>> casos = {{"01/03/2024", "29/01/2026"},
                                                                  {"01/06/2024", "01/05/2026"}};
  for (const auto& [inicio, limite] : casos)
    EXPECT_EQ(TnRuvDMRescisao::DataLimitePeriodoInserido(*TnData::LerBR(inicio)).ParaTextoBR(), limite) << inicio;
}

}  // namespace
}  // namespace corvane
