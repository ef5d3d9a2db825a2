#include "nRuvDMControlePontoDet_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMControlePontoDet_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

TEST(ControlePontoDetDia, DiaDigitadoVaiParaOMesDoPeriodo) {
  struct Caso {
    const char* digitada;
    const char* esperada;
  };
  const Caso casos[] = {
      {"25/03/2025", "25/01/2025"}, {"05/07/2025", "05/02/2025"}, {"19/02/2025", "19/02/2025"},
      {"22/05/2025", "22/01/2025"},
      {"20/01/2025", "20/01/2025"},  // the day before the period: kept, and refused on saving
      {"21/02/2025", "21/02/2025"},  // the day after it, likewise
  };
  const TnData de = Data("21/01/2025"), ate = Data("20/02/2025");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitada);
    EXPECT_EQ(DataDoDiaNoPeriodo(Data(c.digitada), de, ate).Dias(), Data(c.esperada).Dias());
  }
  // February has no 30th: kept as typed.
  EXPECT_EQ(DataDoDiaNoPeriodo(Data("30/03/2025"), Data("01/02/2025"), Data("28/02/2025")).Dias(),
            Data("30/03/2025").Dias());
}

class RuvDMControlePontoDetTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"CONTROLEPONTODET"});
    SelecionarDemo();
  }
};

// A day of the period is saved; the day before it is refused.
TEST_P(RuvDMControlePontoDetTeste, DiaForaDoPeriodoRecusado) {
  auto& dm = Abrir("TnRuvDMControlePontoDet");
  struct Caso {
    const char* dia;
    std::string erro;
  };
  const Caso casos[] = {{"28/02/2025", std::string("DATA: ") + kMsgPontoDataForaPeriodo}, {"10/03/2025", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dia);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOEMPRESA", "1"},
                             {"CODIGOFUNCCONTR", "1"},
                             {"DATAINICIAL", "01/03/2025"},
                             {"DATAFINAL", "31/03/2025"},
                             {"DATA", c.dia},
                             {"ENTRADAUM", "495"}});
                dm.Gravar();
              }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT DATA, ENTRADAUM, ORIGEMDADO FROM CONTROLEPONTODET"), "10/03/2025,495,2;");
}

// Without a period all four pairs are open; under a period of two pairs the
// third and fourth are off.
TEST_P(RuvDMControlePontoDetTeste, ParesSeguemAQuantidadeDoPeriodo) {
  auto& sozinho = Abrir("TnRuvDMControlePontoDet");
  for (const char* campo : {"ENTRADAUM", "SAIDATRES", "SAIDAQUATRO"}) EXPECT_TRUE(sozinho.EstadoCampo(campo).enabled) << campo;
  auto& periodos = Abrir("TnRuvDMPontoHora");
  ASSERT_FALSE(periodos.nClientDataSet().IsEmpty());
  auto& dias = periodos.CriarDetalhe("TnRuvDMControlePontoDet");
  dynamic_cast<TnRuvDMControlePontoDet&>(dias).HabilitarPares();
  struct Caso {
    const char* campo;
    bool habilitado;
  };
  for (const Caso& c : {Caso{"ENTRADAUM", true}, Caso{"SAIDADOIS", true}, Caso{"ENTRADATRES", false},
                        Caso{"SAIDAQUATRO", false}})
    EXPECT_EQ(dias.EstadoCampo(c.campo).enabled, c.habilitado) << c.campo;
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMControlePontoDetTeste);

}  // namespace
}  // namespace nRuvDMControlePontoDet_U_test
}  // namespace corvane
