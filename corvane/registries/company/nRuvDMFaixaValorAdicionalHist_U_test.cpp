#include "nRuvDMFaixaValorAdicionalHist_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFaixaValorAdicionalHist_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class FaixaValorAdicionalHistTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ANUIDADEITEM", "FAIXAVALORADICIONALITEM", "FAIXAVALORADICIONALHIST", "FAIXAVALORADICIONAL"});
    Semear("FAIXAVALORADICIONAL", {{"CODIGOFAIXASALARIO", 1}, {"DESCRICAO", "Salário"}, {"TIPO", 1}});
  }
};

struct TnCasoVigencia {
  const char* inicial;
  const char* efeito;
  std::string erro;
};

// The competence of effect is the start's or an earlier one (a complementary
// payroll after a collective agreement), never a later one.
TEST_P(FaixaValorAdicionalHistTeste, EfeitoNaoPassaDaCompetenciaInicial) {
  const TnCasoVigencia casos[] = {
      {"01/2024", "03/2024", std::string("DATAEFEITO: ") + kMsgDataEfeitoMaiorInicial},
      {"01/2024", "01/2024", ""},
      {"05/2024", "03/2024", ""},
  };
  auto& faixas = Abrir("TnRuvDMFaixaValorAdicional");
  TnDMClientDataSet& dm = faixas.CriarDetalhe("TnRuvDMFaixaValorAdicionalHist");
  for (const TnCasoVigencia& c : casos) {
    SCOPED_TRACE(std::string(c.inicial) + " " + c.efeito);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"DATAINICIAL", c.inicial}, {"DATAEFEITO", c.efeito}});
                faixas.Gravar();
              }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOFAIXASALARIO, DATAINICIAL, DATAEFEITO FROM FAIXAVALORADICIONALHIST ORDER BY 2"),
            "1,01/01/2024,01/01/2024;1,01/05/2024,01/03/2024;");
  EXPECT_EQ(dm.InfoDetalhes().size(), 1u);
  EXPECT_EQ(dm.InfoDetalhes()[0].classe, "TnRuvDMFaixaValorAdicionalItem");
}

TAVIREL_NOS_DOIS_MOTORES(FaixaValorAdicionalHistTeste);

}  // namespace
}  // namespace nRuvDMFaixaValorAdicionalHist_U_test
}  // namespace corvane
