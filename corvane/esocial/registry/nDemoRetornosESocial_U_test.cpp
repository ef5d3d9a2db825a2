#include "nDemoRetornosESocial_U.h"

#include <gtest/gtest.h>

#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nDemoRetornosESocial_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

class DemoRetornosTeste : public fw::teste::TnTesteModulo {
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
  // The income tax of the March pay, paid on 04/04/2025, in April's returns.
  EXPECT_EQ(PorTrabalhador("R.PERAPUR", "ESOCIALEVENTORETORNO5002"),
            "11144477735,01/04/2025;12345678909,01/04/2025;98765432100,01/04/2025;");
  const std::string ana = "12345678909,";
  const std::string inss = PorTrabalhador("R.VRCPSEG", "ESOCIALRET5001INFOCPCALC");
  EXPECT_NE(inss.find(ana + "253.41;"), std::string::npos) << inss;
  const std::string base = PorTrabalhador("R.VALOR", "ESOCIALRET5001INFOBASECS");
  EXPECT_NE(base.find(ana + "3000.00;"), std::string::npos) << base;
  const std::string totais = PorTrabalhador("R.VLRPREVOFICIAL", "ESOCIALRET5002TOTAPURMEN");
  EXPECT_NE(totais.find(ana + "253.41;"), std::string::npos) << totais;
  EXPECT_EQ(GravarRetornosDemonstracao(Conexao()), "");
}

// The FGTS of each worker's March: Ana's base and its 8% deposit as the
// payroll has them, Bruno's base of 2.350,00 against the payroll's 2.378,85;
// the employer's contributions and FGTS of the month beside them, which
// leave March open.
TEST_P(DemoRetornosTeste, FGTSDeMarcoPorTrabalhadorEDoEmpregador) {
  const std::string fgts = PorTrabalhador("R.REMFGTS, R.DPSFGTS", "ESOCIALRET5003BASEPERAPUR");
  EXPECT_NE(fgts.find("12345678909,3000.00,240.00;"), std::string::npos) << fgts;
  EXPECT_NE(fgts.find("98765432100,2350.00,188.00;"), std::string::npos) << fgts;
  EXPECT_EQ(Linhas("SELECT SUM(BASEFGTSNORM) FROM IMPOSTOCALCULO I JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = "
                   "I.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = I.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON "
                   "P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE I.CODIGOEMPRESA = 1 AND P.CPFFUNC = '987.654.321-00' "
                   "AND I.CODIGOPERCALCULO = " + std::to_string(fw::teste::kPeriodoDemo)),
            "2378.85;");
  // Each worker group names its payroll contract by its registration and category.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALRET5003INFOTRABFGTS I JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = "
                   "I.CODIGOEMPRESA AND FC.MATRICULAESOCIAL = I.MATRICULA AND FC.CATEGESOCIAL = I.CODCATEG WHERE "
                   "I.CODIGOEMPRESA = 1"),
            "3;");
  const std::string fechamento = " FROM ESOCIALTRANSACAO T JOIN ESOCIALEVENTORETORNO5011 R ON R.CODIGOEMPRESA = "
                                 "T.CODIGOEMPRESA AND R.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
                                 "T.CODIGOEMPRESA = 1 AND T.EVENTO = 'S-1299'";
  EXPECT_EQ(Linhas("SELECT R.PERAPUR" + fechamento), "01/03/2025;");
  const std::string basesFGTS = Linhas(
      "SELECT B.BASEFGTS FROM ESOCIALRET5013BASEPERAPUR B JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = "
      "B.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = B.CODIGOESOCIALTRANSACAO WHERE T.EVENTO = 'S-1299'");
  EXPECT_EQ(basesFGTS, Linhas("SELECT SUM(REMFGTS) FROM ESOCIALRET5003BASEPERAPUR WHERE CODIGOEMPRESA = 1 AND "
                              "EVENTO = 'S-1200'"));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALDADOSS1299 WHERE CODIGOEMPRESA = 1 AND COMPET = '2025-03-01'"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(DemoRetornosTeste);

}  // namespace
}  // namespace nDemoRetornosESocial_U_test
}  // namespace corvane
