#include "nDemoRetornosESocial_U.h"

#include <gtest/gtest.h>

#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {

using namespace fw;
namespace {

class DemoRetornosTeste : public teste::TnTesteModulo {
 protected:
  // One column of the demo's March S-1200 answered with returns, by CPF.
  std::string PorTrabalhador(const std::string& coluna, const std::string& tabela) {
    return Linhas("SELECT D.CPFFUNC, " + coluna + " FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1200 D ON "
                  "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO JOIN " +
                  tabela + " R ON R.CODIGOEMPRESA = T.CODIGOEMPRESA AND R.CODIGOESOCIALTRANSACAO = "
                  "T.CODIGOESOCIALTRANSACAO AND R.EVENTO = T.EVENTO WHERE T.CODIGOEMPRESA = 1 AND T.EVENTO = 'S-1200' "
                  "AND T.STATUS = " + std::to_string(kStatusProcessado) +
                  " AND D.COMPET = '2025-03-01' AND T.DESCRICAO = 'Demonstração' ORDER BY D.CPFFUNC");
  }
};

// The three workers of March 2025 have their remuneration answered (Daniel,
// dismissed on 28/02/2025, has none in March): the contributions and the income tax the demo period calculated, stored by
// the return processing; a second run finds them done.
TEST_P(DemoRetornosTeste, RemuneracoesDeMarcoTemSeusRetornos) {
  EXPECT_EQ(PorTrabalhador("R.PERAPUR", "ESOCIALEVENTORETORNO5001"),
            "11144477735,01/03/2025;12345678909,01/03/2025;98765432100,01/03/2025;");
  EXPECT_EQ(PorTrabalhador("R.CPFBENEF", "ESOCIALEVENTORETORNO5002"),
            "11144477735,11144477735;12345678909,12345678909;98765432100,98765432100;");
  const std::string ana = "12345678909,";
  const std::string inss = PorTrabalhador("R.VRCPSEG", "ESOCIALRET5001INFOCPCALC");
  EXPECT_NE(inss.find(ana + "253.41;"), std::string::npos) << inss;
  const std::string base = PorTrabalhador("R.VALOR", "ESOCIALRET5001INFOBASECS");
  EXPECT_NE(base.find(ana + "3000.00;"), std::string::npos) << base;
  const std::string totais = PorTrabalhador("R.VLRPREVOFICIAL", "ESOCIALRET5002TOTAPURMEN");
  EXPECT_NE(totais.find(ana + "253.41;"), std::string::npos) << totais;
  EXPECT_EQ(GravarRetornosDemonstracao(Conexao()), "");
}

TAVIREL_NOS_DOIS_MOTORES(DemoRetornosTeste);

}  // namespace
}  // namespace corvane
