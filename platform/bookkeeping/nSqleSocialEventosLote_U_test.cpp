// The statements of a batch's outcome on both engines: the collected
// occurrences, pay items and closing CPFs written per transaction with the
// sequence starting again, and the batch and event updates with their nulls.
#include "nSqleSocialEventosLote_U.h"

#include <gtest/gtest.h>

#include "nCompactacaoXML_U.h"
#include "nListaeSocialOcorrencias_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace bookkeeping {
namespace nSqleSocialEventosLote_U_test {
namespace {

class EventosLoteTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    teste::GarantirTabelasTransacao();
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALTRANSACAO", "ESOCIALXML", "ESOCIALTRANSACAORETORNO", "ESOCIALTRANSACAORETORNORUBRICA",
                  "ESOCIALTRANSACAORETORNOCPF"});
    for (std::int64_t codigo : {7, 8, 9})
      Conexao().Executar(
          "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
          "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO, CODIGOESOCIALTRANSACAOLOTE, "
          "RECIBO) VALUES (1, :T, 1, :D, :H, 1, :O, 'S-1010', 1, 7, 2, 1, :L, :R)",
          {{"T", fw::TnValor(codigo)},
           {"D", fw::TnData::DeAnoMesDia(2024, 5, 6)},
           {"H", fw::TnDataHora::DeComponentes(2024, 5, 6, 7, 8, 9)},
           {"O", codigo == 9 ? 6 : 1},
           {"L", codigo == 9 ? fw::TnValor() : fw::TnValor(std::int64_t{9})},
           {"R", codigo == 8 ? fw::TnValor(std::string("1.1.antigo")) : fw::TnValor()}});
  }
  void Executar(const std::function<void(fw::TConvBlockCommand&)>& montar) {
    fw::TConvBlockCommand bloco(Conexao());
    montar(bloco);
    bloco.ExecutarTodos();
  }
};

TEST_P(EventosLoteTeste, ListasPorTransacaoComSequenciaReiniciada) {
  Executar([](fw::TConvBlockCommand& b) {
    TnSqleSocialEventosLote::EnfileirarRubricasEventos(b, {{1, 7, "R1", "T1"}});
    TnSqleSocialEventosLote::EnfileirarCPFsEventosFechamento(b, {{1, 8, "111"}});
  });
  TnListaeSocialOcorrencias ocorrencias;
  ocorrencias.SetCodigoEmpresa(1);
  for (auto [transacao, codigo] : {std::pair<std::int64_t, const char*>{7, "1"}, {7, "2"}, {8, "3"}, {9, "4"}, {9, "5"}})
    ocorrencias.Adicionar({1, transacao, codigo, "d", kTipoOcorrenciaErro, {}, {}});
  Executar([&](fw::TConvBlockCommand& b) {
    ocorrencias.MontarSqlGravarOcorrencias(b);
    TnSqleSocialEventosLote::EnfileirarRubricasEventos(b, {{1, 7, "R2", "T2"}, {1, 7, "R3", "T3"}, {1, 8, "R4", "T4"}});
    TnSqleSocialEventosLote::EnfileirarCPFsEventosFechamento(b, {{1, 8, "12345678901"}, {1, 8, "10987654321"}});
  });
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAO, SEQ, CODIGOOCORRENCIA FROM ESOCIALTRANSACAORETORNO ORDER BY 1, 2"),
            "7,1,1;7,2,2;8,1,3;9,1,4;9,2,5;");
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAO, SEQ, CODIGORUBRICA, IDETABRUBR FROM ESOCIALTRANSACAORETORNORUBRICA "
                   "ORDER BY 1, 2"),
            "7,1,R2,T2;7,2,R3,T3;8,1,R4,T4;");
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAO, SEQ, CPF FROM ESOCIALTRANSACAORETORNOCPF ORDER BY 1, 2"),
            "8,1,12345678901;8,2,10987654321;");
}

TEST_P(EventosLoteTeste, LoteEEventosComSeusNulos) {
  const fw::TnDataHora agora = fw::TnDataHora::DeComponentes(2024, 5, 7, 10, 0, 0);
  Executar([&](fw::TConvBlockCommand& b) {
    TnSqleSocialEventosLote::EnfileirarUpdateEnvioLote(b, 1, 9, 12, -1, "", 3, 2, agora);
    TnSqleSocialEventosLote::EnfileirarUpdateEnvioTransacoesDoLote(b, 1, 9, agora);
    TnEventoLote semRecibo{1, 8, 3, -1, "", "<retornoEvento/>"};
    TnSqleSocialEventosLote::EnfileirarUpdateEventoLote(b, semRecibo, std::nullopt);
    TnEventoLote comRecibo{1, 7, 8, 201, "1.1.novo", "<retornoEvento>7</retornoEvento>"};
    TnSqleSocialEventosLote::EnfileirarUpdateEventoLote(b, comRecibo, agora);
    TnSqleSocialEventosLote::EnfileirarXMLRetornoTransacao(b, 1, 7, comRecibo.xmlRetorno);
  });
  EXPECT_EQ(Linhas("SELECT STATUS, PROTOCOLO, CODIGORESPOSTAESOCIAL, NUMTENTAENVIOCONSULTALOTE, "
                   "NUMFALHASENVIOCONSULTALOTE FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 9"),
            "12,,,3,2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE DATAENVIO IS NOT NULL"), "3;");
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAO, STATUS, CODIGORESPOSTAESOCIAL, RECIBO FROM ESOCIALTRANSACAO WHERE "
                   "OPERACAO = 1 ORDER BY 1"),
            "7,8,201,1.1.novo;8,3,,1.1.antigo;");
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, 7, TnColunaXML::Retorno), "<retornoEvento>7</retornoEvento>");

  // A counter without a value keeps the stored one; the processed date only when given.
  Executar([&](fw::TConvBlockCommand& b) {
    TnSqleSocialEventosLote::EnfileirarUpdateConsultaLote(b, 1, 9, 8, 201, std::nullopt, 0, agora);
  });
  EXPECT_EQ(Linhas("SELECT STATUS, CODIGORESPOSTAESOCIAL, NUMTENTAENVIOCONSULTALOTE, NUMFALHASENVIOCONSULTALOTE FROM "
                   "ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 9"),
            "8,201,3,0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE DATARETORNO IS NOT NULL AND CODIGOESOCIALTRANSACAO = 9"),
            "1;");
}

TAVIREL_NOS_DOIS_MOTORES(EventosLoteTeste);

}  // namespace
}  // namespace nSqleSocialEventosLote_U_test
}  // namespace bookkeeping
