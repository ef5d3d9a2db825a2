#include "nRuvDPeSocialGerarOperacaoValidadeEventoTabela_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "nCompactacaoXML_U.h"
#include "nESocialTransacao_U.h"
#include "platform/bookkeeping/testsupport/nExclusaoTeste_U.h"

namespace bookkeeping {
namespace nRuvDPeSocialGerarOperacaoValidadeEventoTabela_U_test {

using namespace fw;
using namespace report;
using namespace bookkeeping::teste;

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(LerCodigosTransacao, ListaSeparadaPorPontoEVirgula) {
  EXPECT_THAT(LerCodigosTransacao("10;11; 12 ;"), ElementsAre(10, 11, 12));
  EXPECT_TRUE(LerCodigosTransacao("").empty());
  for (const char* ruim : {"10;x", "1 0", "-3", "1234567890123456789"}) EXPECT_THROW(LerCodigosTransacao(ruim), std::invalid_argument) << ruim;
}

class GerarOperacaoValidadeTeste : public teste::TnTesteExclusao {
 protected:
  void SetUp() override {
    TnTesteExclusao::SetUp();
    if (IsSkipped()) return;
    IniciarUnidade(nRuvDPeSocialGerarOperacaoValidadeEventoTabela_U::Inicializar, nRuvDPeSocialGerarOperacaoValidadeEventoTabela_U::Finalizar);
  }
  std::string Executar(const std::string& codigos, const std::string& operacao, const std::string& empresa = "") {
    TnSubProcesso p("TnRuvDPeSocialGerarOperacaoValidadeEventoTabela");
    p->SetMsgTreeExibir(false);
    if (!empresa.empty()) p->DefinirParametro("PCODIGOEMPRESA", empresa);
    p->DefinirParametro("pCodigoeSocialTransacao", codigos);
    p->DefinirParametro("pOperacao", operacao);
    p->DefinirParametro("pDataInicioValidade", "01/07/2024");
    EXPECT_TRUE(p->ExecutarProcesso());
    return p->Mensagens().EmTexto();
  }
};

TEST_P(GerarOperacaoValidadeTeste, SoEventosDeTabelaAindaNaoEnviadosMudamEPerdemOXML) {
  Transacao(10, "S-1000", kStatusAgendada);
  Transacao(11, "S-1010", kStatusSobDemanda);
  Transacao(12, "S-1010", kStatusProcessado);  // sent: refused
  Transacao(13, "S-2200", kStatusAgendada);    // not a table event: refused
  for (std::int64_t c : {10, 12}) GravarXMLTransacao(Conexao(), 1, c, "<eSocial/>");
  const std::string mensagens = Executar("10;11;12;13;99", "Alteração");
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAO, OPERACAO FROM ESOCIALTRANSACAO ORDER BY CODIGOESOCIALTRANSACAO"),
            "10,2;11,2;12,1;13,1;");
  auto validade = Conexao().Abrir("SELECT DATAINICIOVALIDADE FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 11");
  EXPECT_EQ(validade->Fields(0).ComoData(), TnData::DeAnoMesDia(2024, 7, 1));
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, 10), "");
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, 12), "<eSocial/>");
  EXPECT_THAT(mensagens, HasSubstr("As transações 12, 13, 99 não foram alteradas"));
}

TEST_P(GerarOperacaoValidadeTeste, OMesmoCodigoDeOutraEmpresaNuncaMuda) {
  Transacao(10, "S-1000", kStatusAgendada);
  teste::InserirTransacao(Conexao(), 2, 10, "S-1000", kStatusAgendada, nullptr);
  teste::InserirTransacao(Conexao(), 2, 11, "S-1010", kStatusAgendada, nullptr);
  const std::string operacoes =
      "SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, OPERACAO FROM ESOCIALTRANSACAO ORDER BY 1, 2";
  // Without the company, 10 names two transactions: refused; 11 is company 2's only.
  EXPECT_THAT(Executar("10;11", "Exclusão"), HasSubstr("As transações 10 não foram alteradas"));
  EXPECT_EQ(Linhas(operacoes), "1,10,1;2,10,1;2,11,3;");
  // With it, only that company's transaction.
  EXPECT_EQ(Executar("10;11", "Alteração", "2"), "");
  EXPECT_EQ(Linhas(operacoes), "1,10,1;2,10,2;2,11,2;");
  EXPECT_THAT(Executar("10;11", "Inclusão", "1"), HasSubstr("As transações 11 não foram alteradas"));
  EXPECT_EQ(Linhas(operacoes), "1,10,1;2,10,2;2,11,2;");
}

TAVIREL_NOS_DOIS_MOTORES(GerarOperacaoValidadeTeste);

}  // namespace
}  // namespace nRuvDPeSocialGerarOperacaoValidadeEventoTabela_U_test
}  // namespace bookkeeping
