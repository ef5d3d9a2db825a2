#include "nRuvDPProcessarEventoRetornoXML_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRetornoS5002Teste_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {
namespace nRuvDPProcessarEventoRetornoXML_U_test {
namespace {

class ProcessarEventoRetornoXMLTeste : public teste::TnTesteLoteRetornoS5002 {
 protected:
  std::string Executar(const char* de, const char* ate) {
    report::TnSubProcesso p(kClasseProcessarEventoRetornoXML);
    p->SetMsgTreeExibir(false);
    p->DefinirParametro("pCodigoEmpresa", "1");
    p->DefinirParametro("pDataInicial", de);
    p->DefinirParametro("pDataFinal", ate);
    EXPECT_TRUE(p->ExecutarProcesso());
    return p->Mensagens().EmTexto();
  }
};

// Only the processed lots whose return arrived within the days are applied,
// in arrival order, each replacing the rows stored before; a reply that
// cannot be read is told and does not stop the others.
TEST_P(ProcessarEventoRetornoXMLTeste, AplicaOsLotesProcessadosDoPeriodo) {
  GravarLote(900001, bookkeeping::kStatusProcessado, "10/04/2025 10:00:00", "77.77");
  GravarLote(900002, bookkeeping::kStatusProcessado, "01/05/2025 00:00:00", "88.88");  // the next day
  GravarLote(900003, 3, "15/04/2025 09:00:00", "99.99");                               // not processed
  GravarLote(900004, bookkeeping::kStatusProcessadoAdvertencia, "20/04/2025 08:00:00", "", "<retorno");
  const std::string mensagens = Executar("01/04/2025", "30/04/2025");
  EXPECT_NE(mensagens.find("Lote 900001 (retorno de 10/04/2025 10:00:00): 1 retornos gravados."), std::string::npos)
      << mensagens;
  EXPECT_NE(mensagens.find("Lote 900004 (retorno de 20/04/2025 08:00:00): o retorno armazenado não pôde ser lido."),
            std::string::npos)
      << mensagens;
  EXPECT_EQ(mensagens.find("900002"), std::string::npos);
  EXPECT_EQ(mensagens.find("900003"), std::string::npos);
  EXPECT_NE(ImpostoGravado().find("77.77"), std::string::npos) << ImpostoGravado();
  // Applied twice, the same rows.
  Executar("01/04/2025", "30/04/2025");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALRET5002TOTAPURMEN WHERE CODIGOEMPRESA = 1 "
                   "AND CODIGOESOCIALTRANSACAO = " + std::to_string(Transacao())),
            "1;");
}

// Nothing in the days: told, nothing changed; a final day before the first
// is refused.
TEST_P(ProcessarEventoRetornoXMLTeste, SemLotesNoPeriodoEDatasInvertidas) {
  const std::string antes = ImpostoGravado();
  GravarLote(900001, bookkeeping::kStatusProcessado, "10/04/2025 10:00:00", "77.77");
  EXPECT_NE(Executar("01/06/2025", "30/06/2025").find("Nenhum lote processado com retorno no período."),
            std::string::npos);
  EXPECT_EQ(ImpostoGravado(), antes);
  report::TnSubProcesso p(kClasseProcessarEventoRetornoXML);
  p->SetMsgTreeExibir(false);
  p->DefinirParametro("pCodigoEmpresa", "1");
  p->DefinirParametro("pDataInicial", "30/04/2025");
  p->DefinirParametro("pDataFinal", "01/04/2025");
  EXPECT_EQ(Erro([&] { p->ExecutarProcesso(); }), "A data final é anterior à data inicial.");
  EXPECT_EQ(ImpostoGravado(), antes);
}

TAVIREL_NOS_DOIS_MOTORES(ProcessarEventoRetornoXMLTeste);

}  // namespace
}  // namespace nRuvDPProcessarEventoRetornoXML_U_test
}  // namespace ostrel
