#include "nRuvDMAliquotaINSS_U.h"

#include <gtest/gtest.h>

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMAliquotaINSS_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Dec;

class AliquotaINSSTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ALIQUOTAINSS"});
  }
  void Classe(int classe, const char* de, const char* ate) {
    Semear("ALIQUOTAINSS", {{"CLASSE", classe}, {"MESESPERMAN", 12}, {"FAIXAINICIALSAL", Dec(de)},
                            {"FAIXAFINALSAL", Dec(ate)}, {"ALIQCLASSE", Dec("20")}, {"FAIXAINICCONTRIB", Dec("0")},
                            {"FAIXAFINALCONTRIB", Dec("100")}});
  }
};

TEST_P(AliquotaINSSTeste, NovaClassePropoeUmCentavoAcimaDaMaiorFaixa) {
  auto& dm = Abrir("TnRuvDMAliquotaINSS");
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CLASSE").ComoInteger(), 1);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("FAIXAINICIALSAL").ComoDecimal(), Dec("0.01"));
  dm.Cancelar();
  Classe(1, "0.01", "1000.00");
  Classe(2, "1000.01", "2000.00");
  dm.Refresh();
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CLASSE").ComoInteger(), 3);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("FAIXAINICIALSAL").ComoDecimal(), Dec("2000.01"));
  dm.Cancelar();
}

struct TnCasoClasse {
  const char* classe;
  const char* meses;
  const char* de;
  const char* ate;
  const char* contribDe;
  const char* contribAte;
  std::string erro;
};

TEST_P(AliquotaINSSTeste, ChecagensDaClasse) {
  Classe(1, "0.01", "1000.00");
  const TnCasoClasse casos[] = {
      {"2", "12", "1.000,00", "2.000,00", "0", "100", kMsgFaixaSalarioConflita},  // touches class 1 at 1000.00
      {"2", "12", "500,00", "600,00", "0", "100", kMsgFaixaSalarioConflita},
      {"2", "12", "1.000,01", "2.000,00", "200", "100", std::string("FAIXAINICCONTRIB: ") + kMsgFaixaContribInvertida},
      {"2", "12", "3.000,00", "2.000,00", "0", "100", std::string("FAIXAINICIALSAL: ") + kMsgFaixaSalarioInvertida},
      {"2", "0", "1.000,01", "2.000,00", "0", "100", std::string("MESESPERMAN: ") + kMsgMesesPermanencia},
      {"0", "1", "1.000,01", "2.000,00", "0", "100", std::string("CLASSE: ") + kMsgCodigoClasseInvalido},
      {"10000", "1", "1.000,01", "2.000,00", "0", "100", std::string("CLASSE: ") + kMsgCodigoClasseInvalido},
      {"2", "1", "1.000,01", "2.000,00", "0", "100", ""},
  };
  auto& dm = Abrir("TnRuvDMAliquotaINSS");
  for (const TnCasoClasse& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.de + "-" + c.ate);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CLASSE", c.classe}, {"MESESPERMAN", c.meses}, {"FAIXAINICIALSAL", c.de},
                             {"FAIXAFINALSAL", c.ate}, {"ALIQCLASSE", "20"}, {"FAIXAINICCONTRIB", c.contribDe},
                             {"FAIXAFINALCONTRIB", c.contribAte}});
                dm.Gravar();
              }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CLASSE, MESESPERMAN, FAIXAINICIALSAL FROM ALIQUOTAINSS ORDER BY 1"), "1,12,0.01;2,1,1000.01;");
}

// A class is not compared with itself: moving its own lower limit is no conflict.
TEST_P(AliquotaINSSTeste, AlterarAPropriaFaixa) {
  Classe(1, "0.01", "1000.00");
  Classe(2, "1000.01", "2000.00");
  auto& dm = Abrir("TnRuvDMAliquotaINSS");
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CLASSE", {std::int16_t(2)}));
  ds.Edit();
  ds.FieldByName("FAIXAINICIALSAL").DefinirTexto("1.500,00");
  ds.Post();
  dm.Gravar();
  ds.Edit();
  ds.FieldByName("FAIXAINICIALSAL").DefinirTexto("900,00");
  EXPECT_EQ(Erro(dm, [&] { ds.Post(); }), kMsgFaixaSalarioConflita);
  EXPECT_EQ(Linhas("SELECT CLASSE, FAIXAINICIALSAL FROM ALIQUOTAINSS ORDER BY 1"), "1,0.01;2,1500.00;");
}

TEST_P(AliquotaINSSTeste, ConsultaLeAsSeteColunas) {
  Classe(1, "0.01", "1000.00");
  auto& dc = Abrir("TnRuvDCAliquotaINSS");
  EXPECT_EQ(dc.nClientDataSet().FieldCount(), 7);
  EXPECT_EQ(dc.nClientDataSet().RecordCount(), 1);
}

TAVIREL_NOS_DOIS_MOTORES(AliquotaINSSTeste);

}  // namespace
}  // namespace nRuvDMAliquotaINSS_U_test
}  // namespace corvane
