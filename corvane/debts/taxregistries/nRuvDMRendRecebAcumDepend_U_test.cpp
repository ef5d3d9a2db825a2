#include "nRuvDMRendRecebAcumDepend_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMRendRecebAcumDepend_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class RendRecebAcumDependTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"RENDRTPARRA", "RENDRECEBACUMDEPEND", "RENDRECEBACUMDET", "RENDRECEBACUM", "PENSAOJUDEV", "PENSAOJUD"});
    SelecionarDemo();
    Semear("RENDRECEBACUM", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"ANOBASE", fw::teste::Data("01/01/2023")},
                             {"SEQ", 1}, {"TIPOINSCRADV", 1}, {"INSCRFEDERALADV", "529.982.247-25"},
                             {"TEMMOLESTIA", "0"}});
  }
};

// The beneficiary brings its birth date and its relationship as the DIRF codes it.
TEST_P(RendRecebAcumDependTeste, BeneficiarioTrazNascimentoEParentescoDirf) {
  struct Caso {
    int beneficiario;
    const char* parentesco;
    const char* dirf;
  };
  const Caso casos[] = {{1, "11", "6"}, {2, "01", "4"}, {3, "16", "3"}, {4, "03", "8"}, {5, "07", "10"}};
  for (const Caso& c : casos)
    Semear("PENSAOJUD", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOBENEF", c.beneficiario},
                         {"NOMEBENEF", "Beneficiário"}, {"DATANASC", fw::teste::Data("15/08/2010")},
                         {"PARENTESCO", c.parentesco}});
  auto& entrada = Abrir("TnRuvDMRendRecebAcum");
  TnDMClientDataSet& dm = entrada.CriarDetalhe(entrada.InfoDetalhes()[1]);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.beneficiario);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOBENEF", std::to_string(c.beneficiario)},
                             {"VALORNORMAL", "300,00"},
                             {"VALOR13", "0"}});
                entrada.Gravar();
              }),
              "");
  }
  EXPECT_EQ(Linhas("SELECT CODIGOBENEF, DATANASC, PARENTESCO FROM RENDRECEBACUMDEPEND ORDER BY CODIGOBENEF"),
            "1,15/08/2010,6;2,15/08/2010,4;3,15/08/2010,3;4,15/08/2010,8;5,15/08/2010,10;");
}

// Each beneficiary's months open under it without the key and names it repeats.
TEST_P(RendRecebAcumDependTeste, MesesDoBeneficiarioSemChaveNemNomes) {
  auto& dm = Abrir("TnRuvDMRendRTPARRA");
  for (const char* campo : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "ANOBASE", "SEQ", "CODIGOBENEF"})
    EXPECT_FALSE(dm.EstadoCampo(campo).visible) << campo;
  EXPECT_TRUE(dm.EstadoCampo("MES").visible);
  EXPECT_TRUE(dm.EstadoCampo("VALOR").visible);
}

TAVIREL_NOS_DOIS_MOTORES(RendRecebAcumDependTeste);

}  // namespace
}  // namespace nRuvDMRendRecebAcumDepend_U_test
}  // namespace corvane
