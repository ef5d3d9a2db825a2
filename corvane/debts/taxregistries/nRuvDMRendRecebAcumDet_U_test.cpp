#include "nRuvDMRendRecebAcumDet_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMRendRecebAcumDet_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class RendRecebAcumDetTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"RENDRTPARRA", "RENDRECEBACUMDEPEND", "RENDRECEBACUMDET", "RENDRECEBACUM"});
    SelecionarDemo();
    Semear("RENDRECEBACUM", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"ANOBASE", fw::teste::Data("01/01/2023")},
                             {"SEQ", 1}, {"TIPOINSCRADV", 1}, {"INSCRFEDERALADV", "529.982.247-25"},
                             {"TEMMOLESTIA", "0"}});
  }
};

// Deductions = official pension + alimony + lawsuit costs + tax withheld.
TEST_P(RendRecebAcumDetTeste, DeducoesEQuantidadeDeMeses) {
  struct Caso {
    const char* mes;
    const char* rendimento;
    const char* previdencia;
    const char* imposto;
    const char* meses;
    std::string erro;
  };
  const Caso casos[] = {
      {"1", "1000,00", "600,00", "400,00", "12", kMsgDeducoesIguaisRendimento},
      {"2", "1000,00", "600,00", "400,01", "12", kMsgDeducoesMaioresRendimento},
      {"3", "500,00", "100,00", "0", "0", kMsgRRASemQuantidadeMeses},
      {"4", "0", "0", "0", "0", kMsgDeducoesIguaisRendimento},
      {"5", "500,00", "100,00", "0", "12", ""},
      {"13", "500,00", "0", "50,00", "1", ""},
  };
  auto& entrada = Abrir("TnRuvDMRendRecebAcum");
  TnDMClientDataSet& dm = entrada.CriarDetalhe(entrada.InfoDetalhes()[0]);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mes);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"MES", c.mes},
                             {"RENDTRIBUTAVEL", c.rendimento},
                             {"PREVIDENCIAOFICIAL", c.previdencia},
                             {"IMPOSTORETIDO", c.imposto},
                             {"QTDEMESES", c.meses}});
                entrada.Gravar();
              }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT MES, RENDTRIBUTAVEL, QTDEMESES FROM RENDRECEBACUMDET ORDER BY MES"),
            "5,500.00,12.00;13,500.00,1.00;");
}

TAVIREL_NOS_DOIS_MOTORES(RendRecebAcumDetTeste);

}  // namespace
}  // namespace nRuvDMRendRecebAcumDet_U_test
}  // namespace corvane
