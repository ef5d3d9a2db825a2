#include "nRuvUtilPlanoSaudeFaixaEtaria_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace payroll {
namespace nRuvUtilPlanoSaudeFaixaEtaria_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData D(const char* br) { return *TnData::LerBR(br); }

// Operator 50's plan type 1 of company 1 priced from 01/2025 for ages 0 to
// 18 and 24 to 28 (19 to 23 left open); the same plan type of 02/2025 and
// operator 51 have a bracket 19 to 23 of their own.
class PlanoSaudeFaixaEtariaTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"OPERTPPLANOSAUDEDET"});
    Faixa(50, "01/01/2025", 0, 18);
    Faixa(50, "01/01/2025", 24, 28);
    Faixa(50, "01/02/2025", 19, 23);
    Faixa(51, "01/01/2025", 19, 23);
  }
  void Faixa(int operadora, const char* compet, int de, int ate) {
    fw::teste::InserirLinhaMinima(Conexao(), "OPERTPPLANOSAUDEDET",
                              {{"CODIGOEMPRESA", 1},
                               {"CODIGOOUTEMPEMP", operadora},
                               {"CODIGOTIPOPLANOSAUDE", 1},
                               {"COMPET", D(compet)},
                               {"IDADEINICIO", de},
                               {"IDADEFIM", ate}});
  }
  static std::string Validar(TnFaixaEtariaPlanoSaude f, TnDataSetState estado = TnDataSetState::dsInsert) {
    try {
      TnRuvUtilPlanoSaudeFaixaEtaria().ValidarDados(f, estado);
    } catch (const EnField& e) {
      return e.NomeCampo() + ": " + e.what();
    }
    return {};
  }
  static TnFaixaEtariaPlanoSaude Nova(int de, int ate) {
    return {.codigoEmpresa = 1,
            .codigoOutEmpEmp = 50,
            .codigoTipoPlanoSaude = 1,
            .compet = D("01/01/2025"),
            .idadeInicio = de,
            .idadeFim = ate,
            .valorTitular = TnDecimal::DeTexto("216.00"),
            .valorEmpTitular = TnDecimal(),
            .valorDependente = TnDecimal(),
            .valorEmpDependente = TnDecimal()};
  }
};

TEST_P(PlanoSaudeFaixaEtariaTeste, IdadesDaFaixa) {
  const std::string invertida = std::string("IDADEINICIO: ") + kMsgFaixaEtariaInvertida;
  struct Caso {
    int de, ate;
    std::string erro;
  };
  const Caso casos[] = {
      {19, 23, ""},                                          // the gap, exactly
      {20, 20, ""},                                          // a one-year bracket inside it
      {18, 23, "IDADEINICIO: " + MsgFaixaEtariaSobreposta(0, 18)},   // limits are inclusive
      {19, 24, "IDADEINICIO: " + MsgFaixaEtariaSobreposta(24, 28)},
      {0, 99, "IDADEINICIO: " + MsgFaixaEtariaSobreposta(0, 18)},    // the first one met is named
      {25, 26, "IDADEINICIO: " + MsgFaixaEtariaSobreposta(24, 28)},  // inside another
      {24, 28, "IDADEINICIO: " + MsgFaixaEtariaSobreposta(24, 28)},  // the same bracket again
      {29, 999, ""},
      {23, 19, invertida},
      {30, 29, invertida},
      {-1, 10, std::string("IDADEINICIO: ") + kMsgIdadeFaixaNegativa},
      {0, -1, std::string("IDADEFIM: ") + kMsgIdadeFaixaNegativa},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.de) + "-" + std::to_string(c.ate));
    EXPECT_EQ(Validar(Nova(c.de, c.ate)), c.erro);
  }
}

// Editing a saved bracket does not compare it with itself, but still with
// the others.
TEST_P(PlanoSaudeFaixaEtariaTeste, EdicaoNaoSeComparaConsigoMesma) {
  EXPECT_EQ(Validar(Nova(24, 28), TnDataSetState::dsEdit), "");
  EXPECT_EQ(Validar(Nova(0, 18), TnDataSetState::dsEdit), "");
  Faixa(50, "01/01/2025", 10, 30);  // a bracket saved before the check existed
  EXPECT_EQ(Validar(Nova(24, 28), TnDataSetState::dsEdit), "IDADEINICIO: " + MsgFaixaEtariaSobreposta(10, 30));
}

TEST_P(PlanoSaudeFaixaEtariaTeste, ValoresNegativos) {
  const TnDecimal negativo = TnDecimal::DeTexto("-0.01");
  const std::string erro = std::string(": ") + kMsgValorFaixaNegativo;
  auto f = Nova(19, 23);
  f.valorEmpTitular = negativo;
  EXPECT_EQ(Validar(f), "VALOREMPTITULAR" + erro);
  f = Nova(19, 23);
  f.valorEmpDependente = negativo;
  EXPECT_EQ(Validar(f), "VALOREMPDEPENDENTE" + erro);
  f = Nova(19, 23);
  f.valorTitular = TnDecimal();  // a free bracket is the operator's choice
  EXPECT_EQ(Validar(f), "");
}

TAVIREL_NOS_DOIS_MOTORES(PlanoSaudeFaixaEtariaTeste);

}  // namespace
}  // namespace nRuvUtilPlanoSaudeFaixaEtaria_U_test
}  // namespace payroll
