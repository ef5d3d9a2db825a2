#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nInterlocutorTerminal_U.h"
#include "nRescisaoDemoHostTeste_U.h"

namespace host {
namespace nComandosRescisaoColetiva_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The collective termination as the command line meets it: the demo's
// collective notice batch 1 of Carla (3) and Diego (4), terminated straight
// through the wizard.
class ComandoRescisaoColetivaTest : public teste::TnHostRescisaoDemo {
 protected:
  int Rodar(const std::vector<std::string>& extras) {
    std::vector<std::string> args = {"run",           "TnRuvDPRescisaoColetiva",
                                     "--company",     "1",
                                     "--compet-from", "01/2026",
                                     "--compet-to",   "12/2026",
                                     "--answer",      "Não Alterar - A Data Está Correta"};
    args.insert(args.end(), extras.begin(), extras.end());
    return Tavirel(args);
  }
};

TEST_F(ComandoRescisaoColetivaTest, LoteRecusadoELoteDeAvisoRescindido) {
  ASSERT_EQ(Rodar({"--param", "pTipo=1", "--param", "pTipoRescisao=2", "--param", "pLote=1"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("pLote: Lote informado não permitido para calcular este Tipo de Rescisão"))
      << erros_.str();
  EXPECT_EQ(Linha("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR IN (3, 4)"), "0;");

  ASSERT_EQ(Rodar({"--param", "pTipo=1", "--param", "pTipoRescisao=1", "--param", "pLote=1"}), kSaidaSucesso)
      << erros_.str() << saida_.str();
  for (const char* m : {"ok - 3 Carla Ferreira", "ok - 4 Diego Martins", "Lote rescisão coletiva gerado com sucesso",
                        "Rescisão Coletiva Calculada com sucesso"})
    EXPECT_THAT(saida_.str(), HasSubstr(m)) << saida_.str();
  EXPECT_EQ(Linha("SELECT CODIGOFUNCCONTR, TIPORESCISAO FROM RESCISAO WHERE CODIGOFUNCCONTR IN (3, 4) ORDER BY 1"),
            "3;1;4;1;");
  EXPECT_EQ(Linha("SELECT LOTEAVPREVRESCCOLET, ORIGEM, ESTADO FROM AVISOPREVRESCCOLET ORDER BY 1"), "1;0;0;2;-1;1;3;1;1;");
}

// The FGTS page's "Conferido" from the command line: an edited batch starts
// with it checked and keeps the balances its terminations hold; --set
// Conferido=0 clears it before the page is reached, and the page works the
// balances out again. A text that is no yes/no is refused before any page.
TEST_F(ComandoRescisaoColetivaTest, ConferidoPeloSetGuardaOuRecalculaOSaldo) {
  ASSERT_EQ(Rodar({"--param", "pTipo=1", "--param", "pTipoRescisao=1", "--param", "pLote=1"}), kSaidaSucesso)
      << erros_.str() << saida_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Saldo do FGTS dos Funcionários Selecionados\n  [ ] Conferido\n"));
  const std::string calculado = Linha("SELECT SALDOFGTS FROM RESCISAO WHERE CODIGOFUNCCONTR = 3");
  const std::string lote = Linha("SELECT MAX(LOTEAVPREVRESCCOLET) FROM AVISOPREVRESCCOLET");
  const std::vector<std::string> edicao = {"--param", "pTipo=2", "--param", "pTipoRescisao=1", "--param",
                                           "pLote=" + lote.substr(0, lote.size() - 1)};
  auto editar = [&](std::vector<std::string> extras) {
    std::vector<std::string> a = edicao;
    a.insert(a.end(), extras.begin(), extras.end());
    saida_.str("");
    erros_.str("");
    return Rodar(a);
  };

  EXPECT_NE(editar({"--set", "Conferido=talvez"}), kSaidaSucesso);
  EXPECT_THAT(erros_.str(), HasSubstr("A caixa Conferido do assistente: Informe 1 (Sim) ou 0 (Não)"));
  EXPECT_THAT(saida_.str(), Not(HasSubstr("Página 1")));

  Sql("UPDATE RESCISAO SET SALDOFGTS = 555.55 WHERE CODIGOFUNCCONTR = 3");
  struct Caso {
    std::vector<std::string> set;
    const char* caixa;
    std::string saldo;
  };
  for (const Caso& c : std::vector<Caso>{{{}, "  [x] Conferido\n", "555.55;"},
                                         {{"--set", "conferido=0"}, "  [ ] Conferido\n", calculado}}) {
    SCOPED_TRACE(c.caixa);
    ASSERT_EQ(editar(c.set), kSaidaSucesso) << erros_.str() << saida_.str();
    EXPECT_THAT(saida_.str(), HasSubstr(std::string("Saldo do FGTS dos Funcionários Selecionados\n") + c.caixa));
    EXPECT_EQ(Linha("SELECT SALDOFGTS FROM RESCISAO WHERE CODIGOFUNCCONTR = 3"), c.saldo);
  }
}

}  // namespace
}  // namespace nComandosRescisaoColetiva_U_test
}  // namespace host
