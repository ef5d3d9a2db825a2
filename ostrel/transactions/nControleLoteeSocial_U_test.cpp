#include "nControleLoteeSocial_U.h"

#include <gtest/gtest.h>

#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/testsupport/nRetornosTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"
#include "nLoteTeste_U.h"

namespace ostrel {
namespace nControleLoteeSocial_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace bookkeeping::teste;

namespace {

using bookkeeping::teste::TnOcorrenciaTeste;

TEST(StatusLoteESocial, TabelasDoEnvioEDaConsulta) {
  struct Caso {
    int cdResposta;
    int status;
  };
  for (const Caso& c : {Caso{201, 4}, Caso{202, 4}, Caso{203, 4}, Caso{301, 14}, Caso{748, 14}, Caso{749, 14},
                        Caso{401, 3}, Caso{-1, 3}, Caso{101, 3}, Caso{0, 3}})
    EXPECT_EQ(StatusLoteEnvioESocial(c.cdResposta), c.status) << c.cdResposta;
  for (const Caso& c : {Caso{101, 4}, Caso{201, 8}, Caso{202, 8}, Caso{301, 14}, Caso{501, 3}, Caso{401, 3},
                        Caso{-1, 3}, Caso{203, 3}})
    EXPECT_EQ(StatusLoteConsultaESocial(c.cdResposta, false), c.status) << c.cdResposta;
  EXPECT_EQ(StatusLoteConsultaESocial(501, true), 14);
  EXPECT_EQ(StatusLoteConsultaESocial(201, true), 8);
}

class ControleLoteeSocialTeste : public TnTesteLoteeSocial {
 protected:
  TnControleLoteeSocial& Lote() {
    if (!lote_) {
      lote_ = std::make_unique<TnControleLoteeSocial>(Conexao());
      lote_->codigoEmpresa = 1;
      lote_->codigoTransacaoLote = kLote;
      lote_->ocorrencias = &ocorrencias_;
      lote_->eventosLote = &eventos_;
      lote_->SetMomento(TnDataHora::DeComponentes(2024, 5, 6, 7, 8, 9));
    }
    return *lote_;
  }
  std::vector<std::string> CodigosDoLote() const {
    std::vector<std::string> r;
    for (const auto& o : ocorrencias_.DaTransacao(kLote)) r.push_back(o.codigo);
    return r;
  }
  std::string ProcessamentoDoisEventos() {
    return bookkeeping::teste::RetornoProcessamentoTeste(
        201, {{Id(1), bookkeeping::teste::RetornoEventoTeste(201, kRecibo1)},
              {Id(2), bookkeeping::teste::RetornoEventoTeste(202, kRecibo2, {{202, "Aviso do campo", 2, "/eSocial/evt"}})}});
  }
  TnListaeSocialOcorrencias ocorrencias_;
  TnListaEventosLote eventos_;
  std::unique_ptr<TnControleLoteeSocial> lote_;
};

TEST_P(ControleLoteeSocialTeste, EnvioRecebidoDaProtocoloEStatus4) {
  Lote().retornoEnvio = bookkeeping::teste::RetornoEnvioTeste(201, kProtocolo);
  EXPECT_TRUE(Lote().ProcessarEnvio());
  EXPECT_EQ(Lote().protocolo, kProtocolo);
  EXPECT_EQ(Lote().codigoRespostaEnvio, 201);
  EXPECT_EQ(Lote().statusLote, kStatusValidada);
  EXPECT_EQ(ocorrencias_.Count(), 0u);
}

TEST_P(ControleLoteeSocialTeste, EnvioComOcorrencias) {
  struct Caso {
    std::string retorno;
    int cdResposta;
    int status;
  };
  const std::vector<Caso> casos = {
      // Unknown code: no opinion, the table's 4 stays.
      {bookkeeping::teste::RetornoEnvioTeste(202, kProtocolo, {{9999, "Sem opinião", 2, "/x"}}), 202, kStatusValidada},
      // A code whose row says 10 overrides.
      {bookkeeping::teste::RetornoEnvioTeste(202, kProtocolo, {{500, "Duplicidade", 1, ""}}), 202, kStatusRejeitadaDuplicidade},
      {bookkeeping::teste::RetornoEnvioTeste(301, ""), 301, kStatusErroServidor},
      {bookkeeping::teste::RetornoEnvioTeste(401, "", {{140, "Erro", 1, ""}}), 401, kStatusRejeitada},
      {"<eSocial><retornoEnvioLoteEventos><status/></retornoEnvioLoteEventos></eSocial>", -1, kStatusRejeitada},
      {"<eSocial><retornoEnvioLoteEventos><status><cdResposta>2x1</cdResposta></status></retornoEnvioLoteEventos>"
       "</eSocial>",
       -1, kStatusRejeitada},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.retorno);
    ocorrencias_.Limpar();
    lote_.reset();
    Lote().retornoEnvio = c.retorno;
    Lote().ProcessarEnvio();
    EXPECT_EQ(Lote().codigoRespostaEnvio, c.cdResposta);
    EXPECT_EQ(Lote().statusLote, c.status);
  }
  // The last occurrences read carry the lot, in document order.
  ocorrencias_.Limpar();
  lote_.reset();
  Lote().retornoEnvio = bookkeeping::teste::RetornoEnvioTeste(401, "", {{140, "Erro", 1, "/a"}, {141, "Outro", 2, ""}});
  Lote().ProcessarEnvio();
  ASSERT_EQ(ocorrencias_.Count(), 2u);
  EXPECT_EQ(ocorrencias_.Itens()[0].codigo, "140");
  EXPECT_EQ(ocorrencias_.Itens()[0].localizacao, "/a");
  EXPECT_EQ(ocorrencias_.Itens()[1].tipo, 2);
  EXPECT_EQ(ocorrencias_.Itens()[1].localizacao, "");
  EXPECT_EQ(ocorrencias_.Itens()[1].codigoTransacao, kLote);
  EXPECT_EQ(ocorrencias_.Itens()[1].codigoEmpresa, 1);
}

TEST_P(ControleLoteeSocialTeste, ConsultaAguardandoMantem4EAcrescenta999) {
  Evento(1);
  Lote().retornoConsulta = bookkeeping::teste::RetornoProcessamentoTeste(101, {});
  EXPECT_FALSE(Lote().ProcessarRetorno());
  EXPECT_EQ(Lote().codigoRespostaConsulta, 101);
  EXPECT_EQ(Lote().statusLote, kStatusValidada);
  EXPECT_EQ(Status(kLote + 1), 7);  // no event processed
  ASSERT_EQ(ocorrencias_.Count(), 1u);
  const TneSocialOcorrencia& o = ocorrencias_.Itens()[0];
  EXPECT_EQ(o.codigo, "999");
  EXPECT_EQ(o.descricao,
            "Efetuando Tentativas de recepção do retorno do lote. Será necessário aguardar o lote ser processado "
            "pelo Ambiente do eSocial!");
  EXPECT_EQ(o.tipo, 0);
  EXPECT_EQ(o.mensagem, "Tentativa de consulta realizada em 06/05/2024 às 07:08:09");
}

TEST_P(ControleLoteeSocialTeste, ConsultaProcessadaComDoisEventos) {
  Evento(1);
  Evento(2);
  Evento(3);  // no return in the answer: passed over
  Lote().retornoConsulta = ProcessamentoDoisEventos();
  EXPECT_TRUE(Lote().ProcessarRetorno());
  EXPECT_EQ(Lote().statusLote, kStatusProcessado);
  EXPECT_EQ(Status(kLote + 1), kStatusProcessado);
  EXPECT_EQ(Status(kLote + 2), kStatusProcessadoAdvertencia);
  EXPECT_EQ(Status(kLote + 3), 7);
  EXPECT_EQ(Recibo(kLote + 1), kRecibo1);
  EXPECT_EQ(Recibo(kLote + 2), kRecibo2);
  EXPECT_FALSE(Lote().reiniciarAmbiente);
  // Each event's own return, as the answer carried it, stored compressed.
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, kLote + 1, TnColunaXML::Retorno), bookkeeping::teste::RetornoEventoTeste(201, kRecibo1));
  auto aviso = Conexao().Abrir(
      "SELECT CODIGOOCORRENCIA, SEQ, TIPO FROM ESOCIALTRANSACAORETORNO WHERE CODIGOESOCIALTRANSACAO = :T", {{"T", kLote + 2}});
  ASSERT_FALSE(aviso->Eof());
  EXPECT_EQ(aviso->Fields(0).ComoString(), "202");
  EXPECT_EQ(aviso->Fields(1).Valor().ComoInteger(), 1);
  EXPECT_EQ(aviso->Fields(2).Valor().ComoInteger(), 2);
  ASSERT_EQ(eventos_.size(), 2u);
  EXPECT_EQ(eventos_[0].codigoTransacao, kLote + 1);
  EXPECT_EQ(eventos_[1].status, kStatusProcessadoAdvertencia);
  // The lot's processing occurrence: the first event's processing.
  EXPECT_EQ(CodigosDoLote(), std::vector<std::string>{"201"});
}

TEST_P(ControleLoteeSocialTeste, PrefixosEEspacosLidosComoOCanonico) {
  Evento(1);
  Evento(2);
  Lote().retornoConsulta = ComPrefixoEEspacos(ProcessamentoDoisEventos());
  ASSERT_NE(Lote().retornoConsulta.find("<p:retornoEvento"), std::string::npos);
  EXPECT_TRUE(Lote().ProcessarRetorno());
  EXPECT_EQ(Lote().statusLote, kStatusProcessado);
  EXPECT_EQ(Status(kLote + 1), kStatusProcessado);
  EXPECT_EQ(Status(kLote + 2), kStatusProcessadoAdvertencia);
  EXPECT_EQ(Recibo(kLote + 2), kRecibo2);
  // The stored return is a document of its own that reads back.
  TneSocialXmlRetorno leitor;
  leitor.LoadXML(LerXMLTransacao(Conexao(), 1, kLote + 2, TnColunaXML::Retorno));
  EXPECT_EQ(leitor.PegarValorNode("eSocial.retornoEvento.recibo.nrRecibo"), kRecibo2);
  EXPECT_EQ(CodigosDoLote(), std::vector<std::string>{"201"});
}

TEST_P(ControleLoteeSocialTeste, Consulta501PelasOcorrenciasDoServidor) {
  struct Caso {
    std::vector<TnOcorrenciaTeste> ocorrencias;
    int status;
  };
  for (const Caso& c : {Caso{{{749, "Servidor", 1, ""}}, kStatusErroServidor},
                        Caso{{{140, "x", 1, ""}, {748, "Servidor", 1, ""}}, kStatusErroServidor},
                        Caso{{{140, "Erro", 1, ""}}, kStatusRejeitada}}) {
    ocorrencias_.Limpar();
    lote_.reset();
    Lote().retornoConsulta = bookkeeping::teste::RetornoProcessamentoTeste(501, {}, c.ocorrencias);
    EXPECT_FALSE(Lote().ProcessarRetorno());
    EXPECT_EQ(Lote().statusLote, c.status) << c.ocorrencias.front().codigo;
  }
}

TEST_P(ControleLoteeSocialTeste, ReinicioSemSobreposicaoNemOcorrenciaDoLote) {
  Evento(1, kOperacaoZerarBaseTestes);
  // Without the restart this occurrence of the lot would make it 10.
  TneSocialOcorrencia anterior;
  anterior.codigoEmpresa = 1;
  anterior.codigoTransacao = kLote;
  anterior.codigo = "500";
  ocorrencias_.Adicionar(anterior);
  const std::string retorno =
      bookkeeping::teste::RetornoProcessamentoTeste(201, {{Id(1), bookkeeping::teste::RetornoEventoTeste(201, kRecibo1)}});
  Lote().retornoConsulta = retorno;
  EXPECT_TRUE(Lote().ProcessarRetorno());
  EXPECT_TRUE(Lote().reiniciarAmbiente);
  EXPECT_EQ(Lote().statusLote, kStatusProcessado);
  EXPECT_EQ(CodigosDoLote(), std::vector<std::string>{"500"});  // nothing added

  // The same answer for an ordinary event: the occurrence overrides.
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET OPERACAO = 1 WHERE CODIGOESOCIALTRANSACAO = :T", {{"T", kLote + 1}});
  lote_.reset();
  Lote().retornoConsulta = retorno;
  EXPECT_FALSE(Lote().ProcessarRetorno());
  EXPECT_FALSE(Lote().reiniciarAmbiente);
  EXPECT_EQ(Lote().statusLote, kStatusRejeitadaDuplicidade);
}

TEST_P(ControleLoteeSocialTeste, RetornoIlegivelPropagaSemGravar) {
  Evento(1);
  Lote().retornoConsulta = "<eSocial><retornoProcessamentoLoteEventos>";
  EXPECT_THROW(Lote().ProcessarRetorno(), EnXmlRetorno);
  EXPECT_EQ(Status(kLote + 1), 7);
  Lote().retornoEnvio = "não é xml";
  EXPECT_THROW(Lote().ProcessarEnvio(), EnXmlRetorno);
}

TAVIREL_NOS_DOIS_MOTORES(ControleLoteeSocialTeste);

}  // namespace
}  // namespace nControleLoteeSocial_U_test
}  // namespace ostrel
