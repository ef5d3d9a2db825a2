#include "nRuvUtilFeriasMovim_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"

namespace corvane {
namespace nRuvUtilFeriasMovim_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The list holds the four one-third codes from creation, whatever it is
// given later; without a company nothing is read.
TEST(UtilFeriasMovim, ListaDasQuatroEstruturasUmTerco) {
  TnRuvUtilFeriasMovim util(0, 1, 4990, 2, TnData::DeAnoMesDia(2025, 7, 1), TnData::DeAnoMesDia(2024, 2, 1));
  const TArrayOfString quatro{"03.01.50.01", "03.02.50.01", "97.02.02", "97.02.10"};
  EXPECT_EQ(util.EstruturaLista(), quatro);
  util.SetEstruturaLista({"01.01"});
  EXPECT_EQ(util.EstruturaLista(), quatro);
  EXPECT_TRUE(util.PercReciboFerias().EhZero());
  EXPECT_TRUE(util.SequenciaEhValida());
  EXPECT_FALSE(util.ParcelamentoFerias());
}

// Ana's vacation from 01/07/2025 (period 01/02/2024): the demo's receipt 1,
// and a second receipt whose percentage each case sets.
class UtilFeriasMovimTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    const std::vector<std::pair<int, const char*>> itens{
        {4990, "01.03"},        {4991, "03.01.50.01"}, {4992, "03.02.50.01"}, {4993, "97.02.02"},
        {4994, "97.02.10"},     {4995, "03.01.50.02"}, {4996, "03.01.50.02.01"}, {4997, "03.01.50"}};
    for (const auto& [codigo, estrutura] : itens)
      Semear("EVENTO", {{"CODIGOEVENTO", codigo}, {"DESCREVENTO", "Item"}, {"CODIGOPROCED", 3},
                        {"REFEREVENTO", 2}, {"CODIGOESTRUT", estrutura}});
    Semear("EVENTO", {{"CODIGOEVENTO", 4989}, {"DESCREVENTO", "Sem estrutura"}, {"CODIGOPROCED", 3}});
  }
  void SegundoRecibo(const char* percentual) {
    ExecutarSQLDireto("DELETE FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND SEQRECIBOFERIAS = 2");
    Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", 1},
                            {"CODIGOFUNCCONTR", 1},
                            {"DATAINICIAL", Data("01/02/2024")},
                            {"DATAINICIALFERIAS", Data("01/07/2025")},
                            {"SEQRECIBOFERIAS", 2},
                            {"PERCENTUALRECIBOFERIAS", TnDecimal::DeTexto(percentual)}});
  }
  static bool Permite(int evento, std::int16_t seq) {
    TnRuvUtilFeriasMovim util(1, 1, evento, seq, Data("01/07/2025"), Data("01/02/2024"));
    return util.VerificarEhPossivelAlterarEvento();
  }
};

TEST_P(UtilFeriasMovimTeste, UmTercoEParcelamento) {
  struct Caso {
    int evento;
    bool primeiro;    // receipt 1
    bool semPercent;  // receipt 2 at 0 %
    bool comPercent;  // receipt 2 at 50 %
  };
  const std::vector<Caso> casos{{4990, true, false, true}, {4991, true, true, true},  {4992, true, true, true},
                                {4993, true, true, true},  {4994, true, true, true},  {4995, true, true, true},
                                {4996, true, true, true},  {4997, true, false, true}, {4989, true, false, true},
                                {4000, true, false, true}};
  SegundoRecibo("0");
  for (const Caso& c : casos) {
    EXPECT_EQ(Permite(c.evento, 1), c.primeiro) << c.evento;
    EXPECT_EQ(Permite(c.evento, 2), c.semPercent) << c.evento;
  }
  SegundoRecibo("50");
  for (const Caso& c : casos) EXPECT_EQ(Permite(c.evento, 2), c.comPercent) << c.evento;
}

TEST_P(UtilFeriasMovimTeste, PercentualDoRecibo) {
  SegundoRecibo("33.33");
  TnRuvUtilFeriasMovim util(1, 1, 4990, 2, Data("01/07/2025"), Data("01/02/2024"));
  EXPECT_EQ(util.PercReciboFerias(), TnDecimal::DeTexto("33.33"));
  EXPECT_TRUE(util.ParcelamentoFerias());
  EXPECT_FALSE(util.ParcelamentoEhUmTerco());
  // A receipt that is not there reads as 0 %.
  TnRuvUtilFeriasMovim semRecibo(1, 1, 4990, 3, Data("01/07/2025"), Data("01/02/2024"));
  EXPECT_TRUE(semRecibo.PercReciboFerias().EhZero());
  EXPECT_TRUE(semRecibo.ParcelamentoEhUmTerco());
}

TAVIREL_NOS_DOIS_MOTORES(UtilFeriasMovimTeste);

}  // namespace
}  // namespace nRuvUtilFeriasMovim_U_test
}  // namespace corvane
