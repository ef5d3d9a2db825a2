#include "nDemoDemonstrativoReinf_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nAssinaXMLeSocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nDemoDemonstrativoReinf_U_test {

using namespace fw;
namespace {

class DemoDemonstrativoReinfTeste : public teste::TnTesteModulo {
 protected:
  std::string Demonstrativos() {
    return Linhas(
        "SELECT T.EVENTO, T.STATUS, T.ESCRITURACAO, T.RECIBO FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = 1 AND "
        "T.ORIGEMTRANSACAO = 'Demonstração dos demonstrativos EFD-Reinf' ORDER BY T.CODIGOESOCIALTRANSACAO");
  }
};

// The R-4020 sent validates against its layout; both documents are signed.
TEST_P(DemoDemonstrativoReinfTeste, DocumentosAssinadosEValidos) {
  bookkeeping::ValidarXMLEvento(TnContextoHost::Atual(), XMLDemonstracaoR4020());
  std::string erro;
  EXPECT_TRUE(bookkeeping::TnAssinaXMLeSocial::Verificar(XMLDemonstracaoR4020(), &erro)) << erro;
  EXPECT_TRUE(bookkeeping::TnAssinaXMLeSocial::Verificar(XMLDemonstracaoR9015(), &erro)) << erro;
}

// The demo database holds both, processed, with the documents stored; a
// second run records nothing; the removal takes them with their rows.
TEST_P(DemoDemonstrativoReinfTeste, ProcessadasUmaVezERemoviveis) {
  EXPECT_EQ(Demonstrativos(), "R-4020,8,2,1-55-2025-0003-100001;R-4099,8,2,1-55-2025-0003-100002;");
  EXPECT_EQ(GravarDemonstrativoReinfDemonstracao(Conexao()), "");
  EXPECT_EQ(Linhas("SELECT COMPETENCIA, INSCRFEDERAL FROM ESOCIALDADOSR4020 WHERE INSCRFEDERAL = '11444777000161'"),
            "01/03/2025,11444777000161;");
  const std::string r4020 = Linhas(
      "SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = 'R-4020' AND "
      "ORIGEMTRANSACAO = 'Demonstração dos demonstrativos EFD-Reinf'");
  const std::int64_t codigo = std::stoll(r4020.substr(0, r4020.find(';')));
  EXPECT_NE(bookkeeping::LerXMLTransacao(Conexao(), 1, codigo).find("<cnpjBenef>11444777000161</cnpjBenef>"),
            std::string::npos);
  RemoverDemonstrativoReinfDemonstracao(Conexao());
  EXPECT_EQ(Demonstrativos(), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALDADOSR4099"), "0;");
  EXPECT_NE(GravarDemonstrativoReinfDemonstracao(Conexao()), "");
  EXPECT_EQ(Demonstrativos(), "R-4020,8,2,1-55-2025-0003-100001;R-4099,8,2,1-55-2025-0003-100002;");
}

TAVIREL_NOS_DOIS_MOTORES(DemoDemonstrativoReinfTeste);

}  // namespace
}  // namespace nDemoDemonstrativoReinf_U_test
}  // namespace ostrel
