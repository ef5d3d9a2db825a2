/*
 * Tests the two modules that record an intermittent worker's days against rows seeded in the
 * database. SetUp leaves contract 70 convoked for 10 to 16/03/2025 without a receipt, and each
 * test adds what its case needs. Dias and Dia open a module, insert one row and hand back the
 * error text, so an expectation compares one string whether the row was taken or refused.
 */
#include "nRuvDMDiaTrabIntermitente_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMDiaTrabIntermitente_U_test {

using namespace fw;
namespace {

using fw::teste::Data;

// Contract 70 convoked for period 1 (10 to 16/03/2025), with a receipt of
// March of calculation type 40, sequence 2.
class RuvDMDiaTrabIntermitenteTeste : public fw::teste::TnTesteModulo {
 protected:
  // The base SetUp comes first, since the selection and the seeding below work on what it
  // prepares.
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    SelecionarDemo();
    // Tables are listed from the dependent rows to the ones they refer to: days, receipts, the
    // contract's convocation, then the convocation itself.
    Esvaziar({"DIATRABINTERMITENTEDET", "DIATRABINTERMITENTE", "RECIBOINTERMITENTE", "FUNCCONTRINTERMITENTE",
              "CONVOCACAOINTERMITENTE"});
    Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", 780}, {"NOMEFUNC", std::string("Igor Santos")},
                          {"CPFFUNC", std::string("390.533.447-05")}});
    Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 70}, {"CODIGOFUNCPESSOA", 780},
                            {"DATAADM", Data("03/03/2025")}, {"CATEGESOCIAL", 111}, {"CODIGOTIPOCONTR", 1}});
    Semear("CONVOCACAOINTERMITENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOCONVOCACAO", 1},
                                      {"DATAINICIAL", Data("10/03/2025")}, {"DATAFINAL", Data("16/03/2025")}});
    Semear("FUNCCONTRINTERMITENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 70}, {"CODIGOCONVOCACAO", 1},
                                     {"DATACONVOCACAO", Data("10/03/2025")}, {"DATAPAGAMENTO", Data("17/03/2025")},
                                     {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 1}});
  }
  // Kept out of SetUp so that a test can first show the refusal without a receipt. Only the first
  // test calls it.
  void Recibo() {
    Semear("RECIBOINTERMITENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 70}, {"CODIGOCONVOCACAO", 1},
                                  {"COMPET", Data("01/03/2025")}, {"CODIGOTIPOCALC", 40},
                                  {"SEQRECIBOINTERMITENTE", 2}});
  }
  // An accepted row gives an empty string, a refused one "FIELD: message".
  std::string Dias(const char* compet) {
    auto& dm = Abrir<TnRuvDMDiaTrabIntermitente>(kClasseDiaTrabIntermitente);
    return Erro(dm, [&] {
      IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "70"}, {"CODIGOCONVOCACAO", "1"},
                           {"COMPET", compet}});
    });
  }
  // With horas null, HRSTRAB is not sent at all, so the period tests do not depend on the hours
  // rule.
  std::string Dia(const char* convocacao, const char* dia, const char* horas = nullptr) {
    auto& dm = Abrir<TnRuvDMDiaTrabIntermitenteDet>(kClasseDiaTrabIntermitenteDet);
    TnParesCampo campos = {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "70"}, {"CODIGOCONVOCACAO", convocacao},
                           {"COMPET", "03/2025"}, {"DIA", dia}};
    if (horas) campos.push_back({"HRSTRAB", horas});
    return Erro(dm, [&] { IncluirRegistro(dm, campos); });
  }
};

TEST_P(RuvDMDiaTrabIntermitenteTeste, ReciboDaCompetenciaDeQualquerTipo) {
  EXPECT_EQ(Dias("03/2025"), std::string("COMPET: ") + kMsgReciboIntermitenteNaoLocalizado);
  Recibo();
  // The receipt is of March, so April is still refused: the competence is part of the match.
  EXPECT_EQ(Dias("04/2025"), std::string("COMPET: ") + kMsgReciboIntermitenteNaoLocalizado);
  EXPECT_EQ(Dias("03/2025"), "");
  // The receipt found is of type 40 and sequence 2, yet the day row stores 1 and 1. The module
  // writes its own values and does not copy the receipt's.
  EXPECT_EQ(PegarValorCampo("DIATRABINTERMITENTE", "CODIGOTIPOCALC", "CODIGOFUNCCONTR = 70").ComoInteger(), 1);
  EXPECT_EQ(PegarValorCampo("DIATRABINTERMITENTE", "SEQRECIBOINTERMITENTE", "CODIGOFUNCCONTR = 70").ComoInteger(), 1);
}

TEST_P(RuvDMDiaTrabIntermitenteTeste, DiaDentroDaConvocacao) {
  // Builds the expected refusal by putting the day in place of the message's "%s".
  auto fora = [](const char* dia) {
    std::string m = kMsgDiaForaDaConvocacao;
    return "DIA: " + m.replace(m.find("%s"), 2, dia);
  };
  // Period 9 exists, but the contract is not convoked for it.
  Semear("CONVOCACAOINTERMITENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOCONVOCACAO", 9},
                                    {"DATAINICIAL", Data("01/03/2025")}, {"DATAFINAL", Data("31/03/2025")}});
  struct Caso {
    const char* convocacao;
    const char* dia;
    std::string erro;
  };
  // Both ends of the period count: 10 and 16 are accepted, 9 and 17 refused. The last case falls
  // inside period 9's own dates and is still refused, because the period is looked up through the
  // contract.
  for (const Caso& c : {Caso{"1", "10/03/2025", ""}, Caso{"1", "16/03/2025", ""},
                        Caso{"1", "09/03/2025", fora("09/03/2025")}, Caso{"1", "17/03/2025", fora("17/03/2025")},
                        Caso{"9", "12/03/2025", fora("12/03/2025")}})
    EXPECT_EQ(Dia(c.convocacao, c.dia), c.erro) << c.convocacao << " " << c.dia;
}

TEST_P(RuvDMDiaTrabIntermitenteTeste, HorasDeUmDia) {
  // 23 * 60 + 59 = 1439 minutes is the last accepted value; 1440 would be 24:00. The second row
  // uses another day so that it cannot clash with the first.
  EXPECT_EQ(Dia("1", "11/03/2025", "1439"), "");
  EXPECT_EQ(Dia("1", "12/03/2025", "1440"), std::string("HRSTRAB: ") + kMsgHorasAlemDoDia);
}

// A TEST_P body runs only once its fixture is instantiated, which this line does.
TAVIREL_NOS_DOIS_MOTORES(RuvDMDiaTrabIntermitenteTeste);

}  // namespace
}  // namespace nRuvDMDiaTrabIntermitente_U_test
}  // namespace corvane
