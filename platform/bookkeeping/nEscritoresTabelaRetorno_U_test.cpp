// The table events S-1010, S-1020 and S-1070 of recorded transactions read
// back by the layer that sends them: each, signed and validated, goes into a
// lot (MontarLoteEventos); the lot's processing return made by the loopback
// answers (MontarRetornoProcessamentoLoteESocial) is read event by event as
// the lot control reads it, and the transaction ends processed (8) with its
// receipt while its key row still names the same record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "nChavesTransacao_U.h"
#include "nControleEventoeSocial_U.h"
#include "nESocialTransacao_U.h"
#include "nESocialXmlRetorno_U.h"
#include "nLoteEventosESocial_U.h"
#include "nRetornosLoteESocial_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nEscritorTeste_U.h"
#include "platform/bookkeeping/testsupport/nRetornoTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"

namespace bookkeeping {
namespace nEscritoresTabelaRetorno_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;

class EscritoresTabelaRetornoTeste : public teste::TnTesteEscritor {
 protected:
  static void SetUpTestSuite() {
    teste::GarantirTabelasTransacao();
    teste::GarantirTabelasLotacao();
    teste::GarantirTabelasRubrica();
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "MENSAGEMSISTEMAESOCIAL", "reference.tbl");
  }
  void SetUp() override {
    TnTesteEscritor::SetUp();
    if (IsSkipped()) return;
    GPSDaDemonstracao();
    teste::GravarProcessoDemonstracao(Conexao());
  }
  // The head office's GPS table as the demo has it (FPAS 515, third parties 115).
  void GPSDaDemonstracao() {
    ExecutarSQLDireto(Conexao(), "DELETE FROM GPS WHERE CODIGOEMPRESA = 1");
    ExecutarSQLDireto(Conexao(),
                      "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS, TERCEIROS) VALUES "
                      "(1, 1, '2024-01-01', 515, 115)");
  }
  // A scheduled transaction of the event with its key row.
  void Agendar(std::int64_t codigo, const std::string& evento, const std::string& linhaChave) {
    teste::InserirTransacao(Conexao(), 1, codigo, evento, kStatusAgendada);
    ExecutarSQLDireto(Conexao(), linhaChave);
  }
  // The transaction's event signed and validated, its Id recorded as the XML step records it.
  std::string GerarDaTransacao(std::int64_t codigo, const std::string& evento) {
    const std::string xml = Gerar(evento, kOperacaoInclusao, {}, codigo);
    Conexao().Executar("UPDATE ESOCIALTRANSACAO SET IDEVENTO = :I WHERE CODIGOEMPRESA = 1 AND "
                       "CODIGOESOCIALTRANSACAO = :T",
                       {{"I", controle_.GetIdEvento()}, {"T", codigo}});
    EXPECT_FALSE(xml.empty());
    return controle_.XMLAssinado();
  }
  // Reads the lot's processing return for the transaction as the lot control
  // does: its event's own return by Id, processed onto the transaction.
  void LerRetornoDoLote(const std::string& retornoLote, std::int64_t codigo, const std::string& evento,
                        const std::string& id) {
    EXPECT_EQ(teste::ProcessarRetornoDaTransacao(Conexao(), retornoLote, codigo, evento, id), 8);
  }
};

TEST_P(EscritoresTabelaRetornoTeste, LoteERetornoDeProcessamentoDosEventosDeTabela) {
  struct Caso {
    std::int64_t transacao;
    const char* evento;
    const char* linhaChave;
    const char* campo;
    int registro;
    const char* recibo;
  };
  for (const Caso& c : {
           Caso{901, "S-1010",
                "INSERT INTO ESOCIALDADOSS1010 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOEVENTO, CODIGOSERVICO, "
                "IDETABRUBREXTERIOR) VALUES (1, 901, 1, 0, 'N')",
                "CODIGOEVENTO", 1, "1.2.0000000000000000901"},
           Caso{902, "S-1020",
                "INSERT INTO ESOCIALDADOSS1020 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOLOTACAO) VALUES (1, 902, 1)",
                "CODIGOLOTACAO", 1, "1.2.0000000000000000902"},
           Caso{903, "S-1070",
                "INSERT INTO ESOCIALDADOSS1070 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOPROCESSOJUDADM) VALUES "
                "(1, 903, 3)",
                "CODIGOPROCESSOJUDADM", 3, "1.2.0000000000000000903"},
       }) {
    SCOPED_TRACE(c.evento);
    Agendar(c.transacao, c.evento, c.linhaChave);
    const std::string assinado = GerarDaTransacao(c.transacao, c.evento);
    const std::string id = controle_.GetIdEvento();

    const TnLoteEventosESocial lote =
        MontarLoteEventos(Contexto(), {.codigoEmpresa = 1, .transmissor = {1, "12345678000195"}, .eventos = {assinado}});
    EXPECT_EQ(lote.evento, c.evento);
    EXPECT_EQ(lote.grupo, 1) << "a table event";
    EXPECT_EQ(lote.ids, std::vector<std::string>{id});

    const TnInscricao empregador{1, "12345678"};
    const std::string retorno = MontarRetornoProcessamentoLoteESocial(
        201, {{id, MontarRetornoEventoESocial(empregador, 201, c.recibo, {}, "2026-12-01T10:00:00-03:00")}}, {});
    ValidarXMLEvento(Contexto(), retorno);
    LerRetornoDoLote(retorno, c.transacao, c.evento, id);

    auto linha = Conexao().Abrir("SELECT STATUS, RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
                                 "CODIGOESOCIALTRANSACAO = :T",
                                 {{"T", c.transacao}});
    EXPECT_EQ(linha->FieldByName("STATUS").ComoInteger(), 8);
    EXPECT_EQ(linha->FieldByName("RECIBO").ComoString(), c.recibo);
    EXPECT_EQ(ValorChaveTransacao(Conexao(), 1, c.transacao, c.evento, c.campo).ComoInteger(), c.registro);
  }
}

TAVIREL_NOS_DOIS_MOTORES(EscritoresTabelaRetornoTeste);

}  // namespace
}  // namespace nEscritoresTabelaRetorno_U_test
}  // namespace bookkeeping
