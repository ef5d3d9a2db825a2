#include "nMemoriaRescisao_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/testsupport/nRescisaoDanielTeste_U.h"

namespace payroll {
namespace nMemoriaRescisao_U_test {
namespace {

class MemoriaRescisaoDaniel : public teste::TnTesteRescisaoDaniel {
 protected:
  std::string Memoria(const std::string& condicao = "") {
    return Linhas("SELECT DESCFORMULA FROM MEMORIACALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND "
                  "COMPLEMENTAR = 1" + condicao + " ORDER BY SEQ");
  }
  int LinhasMemoria() {
    return Conexao().Abrir("SELECT COUNT(*) FROM MEMORIACALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51")
        ->Valor(0)
        .ComoInteger();
  }
  int LinhasCalculadas() {
    return Conexao().Abrir("SELECT COUNT(*) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51")
        ->Valor(0)
        .ComoInteger();
  }
};

// Example 1 with memory: each item with its rule, base, reference and
// value; the INSS of 4.500,00 bracket by bracket (1.518,00 x 7,5% +
// 1.275,88 x 9% + 1.396,95 x 12% + 309,17 x 14% = 439,597 -> 439,60), the
// 13th's INSS apart (1.125,00 x 7,5% = 84,375 -> 84,38), and the IRRF by the
// simplified discount (4.500,00 - 564,80 = 3.935,20 x 22,5% - 662,77 = 222,65).
TEST_P(MemoriaRescisaoDaniel, MemoriaComAsFaixasDosImpostos) {
  Calcular(/*simulado=*/false, /*memoria=*/true);
  const std::string inss = " AND CODIGOEVENTO = " + std::to_string(kEventoINSS);
  EXPECT_EQ(Memoria(inss),
            "INSS (tabela progressiva sobre a base do mês): base 4.500,00; referência 9,77; valor 439,60;"
            "INSS faixa 1: 1.518,00 x 7,5% = 113,8500;"
            "INSS faixa 2: 1.275,88 x 9% = 114,8292;"
            "INSS faixa 3: 1.396,95 x 12% = 167,6340;"
            "INSS faixa 4: 309,17 x 14% = 43,2838;"
            "INSS: base 4.500,00 = 439,60;");
  EXPECT_EQ(Memoria(" AND CODIGOEVENTO = " + std::to_string(kEventoINSS13)),
            "INSS 13º (tabela progressiva sobre o 13º salário): base 1.125,00; referência 7,50; valor 84,38;"
            "INSS 13º faixa 1: 1.125,00 x 7,5% = 84,3750;"
            "INSS 13º: base 1.125,00 = 84,38;");
  const std::string irrf = Memoria(" AND CODIGOEVENTO = " + std::to_string(kEventoIRRF));
  EXPECT_NE(irrf.find("IRRF: o desconto simplificado é o mais favorável;"), std::string::npos) << irrf;
  EXPECT_NE(irrf.find("IRRF: base 3.935,20; imposto 222,65;"), std::string::npos) << irrf;
  EXPECT_EQ(Memoria(" AND CODIGOEVENTO = " + std::to_string(kEventoSaldoSalario)),
            "Saldo de salário (salário / 30 x dias trabalhados): base 4.500,00; referência 30,00; valor 4.500,00;");
  // Every calculated item is in the memory, under the termination's type.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO E WHERE E.CODIGOEMPRESA = 1 AND E.CODIGOFUNCCONTR = 51 AND "
                   "NOT EXISTS (SELECT 1 FROM MEMORIACALCULO M WHERE M.CODIGOEMPRESA = 1 AND M.CODIGOFUNCCONTR = 51 "
                   "AND M.COMPLEMENTAR = 1 AND M.CODIGOEVENTO = E.CODIGOEVENTO)"),
            "0;");
  EXPECT_EQ(Linhas("SELECT DISTINCT CODIGOTIPOCALC, COMPET FROM MEMORIACALCULO WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOFUNCCONTR = 51"),
            "60,01/02/2025;");
}

// Without memory none is written, and a memory an earlier run left is
// removed with the results it described; a simulation with memory writes
// only its memory, one without writes nothing.
TEST_P(MemoriaRescisaoDaniel, SoQuandoPedida) {
  Calcular();
  EXPECT_GT(LinhasCalculadas(), 0);
  EXPECT_EQ(LinhasMemoria(), 0);
  Calcular(false, true);
  ASSERT_GT(LinhasMemoria(), 0);
  Calcular();
  EXPECT_EQ(LinhasMemoria(), 0);

  Conexao().Executar("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  Calcular(/*simulado=*/true, /*memoria=*/false);
  EXPECT_EQ(LinhasCalculadas(), 0);
  EXPECT_EQ(LinhasMemoria(), 0);
  Calcular(/*simulado=*/true, /*memoria=*/true);
  EXPECT_EQ(LinhasCalculadas(), 0);
  EXPECT_NE(Memoria().find("INSS faixa 1: 1.518,00 x 7,5% = 113,8500;"), std::string::npos);
}

TEST(MemoriaPedidaNaRescisao, PeloCampoDaLinha) {
  for (auto [valor, pedida] : {std::pair{"1", true}, std::pair{"", true}, std::pair{" ", true}, std::pair{"0", false}})
    EXPECT_EQ(MemoriaPedidaNaRescisao(valor), pedida) << "'" << valor << "'";
}

TAVIREL_NOS_DOIS_MOTORES(MemoriaRescisaoDaniel);

}  // namespace
}  // namespace nMemoriaRescisao_U_test
}  // namespace payroll
