#include "nRuvDMRescisao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "registries/company/nAcoesMenuTeste_U.h"

namespace corvane {

using namespace fw;
using namespace fw::teste;
namespace {

TEST(RescisaoMenu, AcaoComCategoriaLegendaOrdemESeparador) {
  ConferirAcoes({{"TnRuvDMRescisao", "02 Funcionários\\060 Rescisões", "Rescisão Normal/Complementar", 40, true, ""}});
}

// Daniel Rocha (demo contract 51): admitted 01/06/2021, 4.500,00, a union
// without a notice table, FGTS balance 14.000,00 through 01/2025.
class RescisaoDemoTeste : public TnTesteModulo {
 protected:
  TnDMClientDataSet& AbrirRescisoes() {
    Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2025", "31/12/2025");
    return Abrir("TnRuvDMRescisao");
  }
  static void DigitarSemGravar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }
  static std::string Valores(TnDMClientDataSet& dm) {
    std::string s;
    for (const char* c : {"DIASAVINDEN", "DATAPGTORESC", "DIASTRAB", "SALFINAL", "SALDOFGTS"})
      s += std::string(c) + "=" + dm.nClientDataSet().FieldByName(c).ComoString() + ";";
    return s;
  }
};

// A dismissal without just cause with the notice indemnified on the day:
// 3 full years give 39 days of notice (Lei 12.506/2011), the payment falls
// ten days after the end (CLT art. 477 §6), February counts 30 days.
const TnParesCampo kRescisaoDaniel = {{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"},  {"CODIGOCAUSA", "2"},
                                      {"AVISOPREVIO", "2"},      {"DATAAVPREVIO", "28/02/2025"},
                                      {"DATARESC", "28/02/2025"}};
constexpr const char* kValoresDaniel =
    "DIASAVINDEN=39;DATAPGTORESC=10/03/2025;DIASTRAB=30;SALFINAL=4500.00;SALDOFGTS=14000.00;";

TEST_P(RescisaoDemoTeste, ContratoCausaAvisoEDatasPreenchemOsValoresEGravam) {
  auto& dm = AbrirRescisoes();
  Responder({});
  DigitarSemGravar(dm, kRescisaoDaniel);
  EXPECT_EQ(Valores(dm), kValoresDaniel);
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT DIASAVINDEN, DIASTRAB, SALFINAL, SALDOFGTS, REPOSICAOVAGA, FGTSRECOL, REMUNULT6MESES "
                   "FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1"),
            "39,30,4500.00,14000.00,1,0,0;");
}

TEST_P(RescisaoDemoTeste, RecusasAntesDeGravar) {
  const std::vector<std::pair<TnParesCampo, std::string>> casos = {
      // a termination before the admission, refused as the date is left
      {{{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"}, {"CODIGOCAUSA", "2"}, {"AVISOPREVIO", "2"},
        {"DATAAVPREVIO", "31/05/2021"}, {"DATARESC", "31/05/2021"}},
       std::string("DATARESC: ") + kMsgDemitirNaoAdmitido},
      // a complementary termination while there is no normal one
      {{{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "2"}, {"TIPORESCISAO", "2"}, {"CODIGOCAUSA", "2"},
        {"AVISOPREVIO", "2"}, {"DATAAVPREVIO", "28/02/2025"}, {"DATARESC", "28/02/2025"}},
       std::string("TIPORESCISAO: ") + kMsgGerarNormalAntesComplementar},
  };
  auto& dm = AbrirRescisoes();
  Responder({});
  for (const auto& [campos, mensagem] : casos) {
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); }), mensagem);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"), "0;");
  }
}

// The leave test runs once per save: a leave covering the notice date
// refuses the save; a leave of one day ending on the termination date asks
// once, and "Não" stops the save.
TEST_P(RescisaoDemoTeste, AfastamentoNaDataUmaVezPorGravacao) {
  auto& dm = AbrirRescisoes();
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                         {"DATAAFAST", TnValor(Data("03/02/2025"))}, {"SEQ", TnValor(1)},
                         {"DATATERMINO", TnValor(Data("10/03/2025"))}, {"CODIGOSIT", TnValor(3)}});
  Responder({});
  DigitarSemGravar(dm, kRescisaoDaniel);
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), kMsgAfastNaDataAviso);
  Esvaziar({"AFASTAMENTO"});
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                         {"DATAAFAST", TnValor(Data("28/02/2025"))}, {"SEQ", TnValor(1)},
                         {"DATATERMINO", TnValor(Data("28/02/2025"))}, {"CODIGOSIT", TnValor(3)}});
  auto& roteiro = Responder({"Não"});
  DigitarSemGravar(dm, kRescisaoDaniel);
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), kCancelado);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, std::string(kMsgAfastNaDataResc) + "\r\n" + kMsgDesejaContinuar);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoDemoTeste);

}  // namespace
}  // namespace corvane
