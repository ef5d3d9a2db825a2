// An EFD-Reinf event written by the layer's own writer on its way: the demo's
// R-4010 of 03/2025 generated and signed, put in the lot envelope the
// service takes (envioLoteEventosAssincrono), read back from it by the lot's
// controller, and the loopback reply of the processed lot (its R-9001)
// ending the transaction processed with its receipt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nControleLoteAntigo_U.h"
#include "nLoteTeste_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nLoteEventosReinf_U.h"
#include "platform/bookkeeping/testsupport/nEscritorReinfTeste_U.h"
#include "platform/bookkeeping/testsupport/nRetornosReinfTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace ostrel {
namespace nControleLoteEFDReinfEscritores_U_test {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr std::int64_t kLoteReinf = 1000;
constexpr std::int64_t kTransacaoR4010 = 1001;
constexpr const char* kReciboR4010 = "12345-03-2025-0001-77";

class LoteReinfEscritoresTeste : public bookkeeping::teste::TnTesteEscritorReinf {
 protected:
  static void SetUpTestSuite() {
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "MENSAGEMSISTEMAESOCIAL", "reference.tbl");
    TnTesteEscritorReinf::SetUpTestSuite();
  }
  int Status(std::int64_t codigo) { return StatusTransacaoTeste(Conexao(), codigo); }
  std::string Recibo(std::int64_t codigo) { return ReciboTransacaoTeste(Conexao(), codigo); }
};

TEST_P(LoteReinfEscritoresTeste, R4010GeradoVaiNoLoteEVoltaProcessadoComRecibo) {
  bookkeeping::teste::InserirTransacao(Conexao(), 1, kLoteReinf, std::string(kEventoLoteReinf), kStatusValidada, nullptr,
                          kOperacaoLote);
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET ESCRITURACAO = 2, EVENTOLOTE = 'R-4010' WHERE "
                     "CODIGOESOCIALTRANSACAO = :T",
                     {{"T", kLoteReinf}});
  bookkeeping::teste::InserirTransacao(Conexao(), 1, kTransacaoR4010, "R-4010", kStatusAgendada);
  Conexao().Executar(
      "INSERT INTO ESOCIALDADOSR4010 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOESTAB, COMPETENCIA, INSCRFEDERAL) "
      "VALUES (1, :T, 1, '2025-03-01', '123.456.789-09')",
      {{"T", kTransacaoR4010}});

  // Generated, signed and validated as the XML step makes it, then put in the envelope.
  controle_.GerarXMLAssinado(kTransacaoR4010, "R-4010", kOperacaoInclusao, "");
  const std::string id = controle_.GetIdEvento();
  const TnLoteEventosReinf lote = MontarLoteEventosReinf(TnContextoHost::Atual(), 1, {controle_.XMLAssinado()});
  EXPECT_EQ(lote.ids, std::vector<std::string>{id});
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 7, IDEVENTO = :I, CODIGOESOCIALTRANSACAOLOTE = :L "
                     "WHERE CODIGOESOCIALTRANSACAO = :T",
                     {{"I", id}, {"L", kLoteReinf}, {"T", kTransacaoR4010}});
  GravarXMLTransacao(Conexao(), 1, kLoteReinf, lote.xml);

  TnControleLoteEFDReinfAntigo antigo(Conexao(), 1);
  EXPECT_EQ(antigo.ProcessarEnvio(kLoteReinf, LerXMLTransacao(Conexao(), 1, kLoteReinf)), std::vector<std::string>{id});
  const std::string retorno = bookkeeping::teste::RetornoLoteReinfTeste(
      2, "2.202503.123456", {{id, bookkeeping::teste::RetornoEventoReinfTeste(0, kReciboR4010, {}, id, "R-4010")}});
  ValidarXMLEvento(TnContextoHost::Atual(), retorno);
  EXPECT_TRUE(antigo.ProcessarRetornoConsulta(kLoteReinf, retorno, "R-4010").processado);
  EXPECT_EQ(Status(kLoteReinf), kStatusProcessado);
  EXPECT_EQ(Status(kTransacaoR4010), kStatusProcessado);
  EXPECT_EQ(Recibo(kTransacaoR4010), kReciboR4010);
}

TAVIREL_NOS_DOIS_MOTORES(LoteReinfEscritoresTeste);

}  // namespace
}  // namespace nControleLoteEFDReinfEscritores_U_test
}  // namespace ostrel
