#include "nRuvDMAcrescimoSAT_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMAcrescimoSAT_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class AcrescimoSATTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ACRESCIMOSAT"});
  }
  // Every percentage filled; one of them changed to valor.
  static TnParesCampo Competencia(const char* compet, const char* campo = "", const char* valor = "") {
    TnParesCampo pares{{"COMPET", compet}};
    for (const TnPercentualAcrescimo& p : kPercentuaisAcrescimoSAT)
      pares.emplace_back(p.campo, std::string_view(campo) == p.campo ? valor : "6,00");
    return pares;
  }
};

// A kind without surcharge (0) is a competence like any other.
TEST_P(AcrescimoSATTeste, ZeroAceito_NegativoRecusadoComSuaMensagem) {
  auto& dm = Abrir("TnRuvDMAcrescimoSAT");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Competencia("03/2024", "PERC20ANOSCOOP", "0"));
              dm.Gravar();
            }),
            "");
  int mes = 4;
  for (const TnPercentualAcrescimo& p : kPercentuaisAcrescimoSAT) {
    SCOPED_TRACE(p.campo);
    const std::string compet = (mes < 10 ? "0" : "") + std::to_string(mes) + "/2024";
    ++mes;
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Competencia(compet.c_str(), p.campo, "-0,01")); }), p.mensagem);
  }
  EXPECT_EQ(Linhas("SELECT COMPET, PERC20ANOSCOOP, PERC25ANOSTOM FROM ACRESCIMOSAT"), "01/03/2024,0.00,6.00;");
}

TEST_P(AcrescimoSATTeste, CompetenciaDigitadaComoMesEAno) {
  auto& dm = Abrir("TnRuvDMAcrescimoSAT");
  Digitar(dm, Competencia("11/2025"));
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT COMPET FROM ACRESCIMOSAT"), "01/11/2025;");
  auto& dc = Abrir("TnRuvDCAcrescimoSAT");
  EXPECT_EQ(dc.nClientDataSet().FieldCount(), 4);
}

TAVIREL_NOS_DOIS_MOTORES(AcrescimoSATTeste);

}  // namespace
}  // namespace nRuvDMAcrescimoSAT_U_test
}  // namespace corvane
