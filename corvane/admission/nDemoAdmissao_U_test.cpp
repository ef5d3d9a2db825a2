/*
 * Checks the state the demo step leaves in the test database and that running it again changes
 * nothing. The queries come before the only direct call, so the fixture's database must already
 * contain the step's results. Linhas is compared as text, with commas between columns and a
 * semicolon after each row.
 */
#include "nDemoAdmissao_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nDemoAdmissao_U_test {

using namespace fw;
namespace {

class AdmissoesDemoTeste : public fw::teste::TnTesteModulo {};

TEST_P(AdmissoesDemoTeste, UmaAdmissaoConcluidaEOutraNoAssistente) {
  // Finished: the preliminary record integrated, its staging rows gone, the
  // worker with his first histories and dependants.
  EXPECT_EQ(Linhas("SELECT INTEGRADOFUNCCONTRATO FROM FUNCCONTRATOPRE WHERE CPFFUNC = '876.543.210-07'"), "1;");
  const std::string contrato =
      Linhas("SELECT CODIGOFUNCCONTR FROM FUNCCONTRATOPRE WHERE CPFFUNC = '876.543.210-07'");
  // Cuts the closing semicolon from the contract query's text, so "5;" becomes 5 in the condition.
  const std::string chave = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + contrato.substr(0, contrato.size() - 1);
  EXPECT_EQ(Linhas("SELECT F.NOMEFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA F ON F.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA" +
                   std::string(" WHERE C.CODIGOEMPRESA = 1 AND C.CODIGOFUNCCONTR = ") +
                   contrato.substr(0, contrato.size() - 1)),
            "Rita Diretora;");
  // The parents come from the MAE and PAI columns of the required data and the child from the
  // draft row; the order shows the parents numbered first.
  EXPECT_EQ(Linhas("SELECT NOMEDEPEND FROM DEPENDENTE" + chave + " ORDER BY CODIGODEPEND"),
            "Maria Nova;José Nova;Ana Nova;");
  // Exactly one row per table: a missing history and a doubled one both fail, and the table name
  // is printed.
  for (const char* tabela : {"FUNCCARGO", "FUNCLOCAL", "FUNCESCALA", "FUNCSALARIO", "FUNCSINDICATO"})
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM " + std::string(tabela) + chave), "1;") << tabela;
  // The required data is removed on finishing, whereas the preliminary row stays with its flag at
  // 1, which the repeat run depends on.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DADOSOBRIGATORIOSADMISSAO" + chave), "0;");
  // Left for the wizard.
  EXPECT_EQ(Linhas("SELECT P.NOMEFUNC, P.INTEGRADOFUNCCONTRATO, COUNT(D.CODIGOFUNCCONTR) FROM FUNCCONTRATOPRE P "
                   "JOIN DADOSOBRIGATORIOSADMISSAO D ON D.CODIGOEMPRESA = P.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = "
                   "P.CODIGOFUNCCONTR WHERE P.CPFFUNC = '741.852.963-55' GROUP BY P.NOMEFUNC, P.INTEGRADOFUNCCONTRATO"),
            "Paulo Encenado,0,1;");
  // A second run finds both and does nothing.
  EXPECT_EQ(AdmissoesDemonstracao(Conexao()), "");
}

TAVIREL_NOS_DOIS_MOTORES(AdmissoesDemoTeste);

}  // namespace
}  // namespace nDemoAdmissao_U_test
}  // namespace corvane
