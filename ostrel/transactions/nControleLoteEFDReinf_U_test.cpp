#include "nControleLoteEFDReinf_U.h"

#include <gtest/gtest.h>

#include "nControleLoteAntigo_U.h"
#include "nLeitorRetornoLote_U.h"
#include "nLoteTeste_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleEventoEFDReinf_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialXmlRetorno_U.h"
#include "platform/bookkeeping/testsupport/nRetornosReinfTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace ostrel {
namespace nControleLoteEFDReinf_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace bookkeeping::teste;

namespace {

using bookkeeping::teste::RetornoEventoReinfTeste;
using bookkeeping::teste::RetornoLoteReinfTeste;
using bookkeeping::teste::TnOcorrenciaReinfTeste;

constexpr const char* kProtocoloReinf = "2.202405.123456";
constexpr const char* kReciboReinf1 = "12345-01-1234-2405-12345";
constexpr const char* kReciboReinf2 = "12345-01-1234-2405-12346";
const TnOcorrenciaReinfTeste kAviso{"MS0030", "Aviso do campo", 2, "/Reinf/evtInfoContri"};

std::string RetornoEvento(int n, int cdRetorno, const std::string& recibo,
                          const std::vector<TnOcorrenciaReinfTeste>& ocorrencias = {}) {
  return RetornoEventoReinfTeste(cdRetorno, recibo, ocorrencias, Id(n));
}

std::string ProcessamentoDoisEventos() {
  return RetornoLoteReinfTeste(2, kProtocoloReinf,
                               {{Id(1), RetornoEvento(1, 0, kReciboReinf1)},
                                {Id(2), RetornoEvento(2, 0, kReciboReinf2, {kAviso})}});
}

std::string EnvelopeReinf(const std::vector<int>& eventos) {
  std::string r =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Reinf "
      "xmlns=\"http://www.reinf.esocial.gov.br/schemas/envioLoteEventosAssincrono/v1_00_00\"><envioLoteEventos>"
      "<ideContribuinte><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContribuinte><eventos>";
  for (int n : eventos) r += "<evento Id=\"" + Id(n) + "\"><Reinf xmlns=\"urn:evento\"/></evento>";
  return r + "</eventos></envioLoteEventos></Reinf>";
}

TEST(RetornosReinfTeste, ValidamPelosLeiautesOficiais) {
  TnContextoHost contexto;
  const std::vector<TnOcorrenciaReinfTeste> ocorrencias{kAviso, {"MS0031", "Erro do campo", 1, ""}};
  for (const std::string& xml :
       {RetornoEvento(1, 0, kReciboReinf1), RetornoEvento(1, 0, kReciboReinf1, ocorrencias),
        RetornoEvento(1, 1, "", ocorrencias), RetornoEvento(1, 2, ""), RetornoLoteReinfTeste(1, kProtocoloReinf),
        RetornoLoteReinfTeste(7, "", {}, ocorrencias), ProcessamentoDoisEventos()}) {
    SCOPED_TRACE(xml);
    EXPECT_NO_THROW(ValidarXMLEvento(contexto, xml));
  }
}

TEST(StatusLoteEFDReinf, TabelasDoEnvioEDaConsulta) {
  struct Caso {
    int cdResposta;
    int status;
  };
  for (const Caso& c : {Caso{1, 4}, Caso{99, 14}, Caso{2, 3}, Caso{7, 3}, Caso{-1, 3}})
    EXPECT_EQ(StatusLoteEnvioEFDReinf(c.cdResposta), c.status) << c.cdResposta;
  for (const Caso& c : {Caso{1, 4}, Caso{2, 8}, Caso{3, 8}, Caso{99, 14}, Caso{7, 3}, Caso{-1, 3}, Caso{0, 3}})
    EXPECT_EQ(StatusLoteConsultaEFDReinf(c.cdResposta), c.status) << c.cdResposta;
}

class ControleLoteEFDReinfTeste : public TnTesteLoteeSocial {
 protected:
  void SetUp() override {
    TnTesteLoteeSocial::SetUp();
    if (IsSkipped()) return;
    Conexao().Executar("UPDATE ESOCIALTRANSACAO SET EVENTO = :E, EVENTOLOTE = 'R-1000', ESCRITURACAO = 2 "
                       "WHERE CODIGOESOCIALTRANSACAO = :T",
                       {{"E", std::string(kEventoLoteReinf)}, {"T", kLote}});
    for (int n : {1, 2}) Transacao(kLote + n, kOperacaoInclusao, "R-1000", Id(n), kLote);
    GravarXMLTransacao(Conexao(), 1, kLote, EnvelopeReinf({1, 2}));
    antigo_ = std::make_unique<TnControleLoteEFDReinfAntigo>(Conexao(), 1);
    antigo_->SetMomento(kMomento);
  }
  int Evento(std::int64_t transacao, const std::string& retorno) {
    TnEFDReinfControleEvento controle(Conexao());
    controle.codigoEmpresa = 1;
    controle.codigoTransacao = transacao;
    controle.xmlRetorno = retorno;
    controle.evento = "R-1000";
    TnListaeSocialOcorrencias ocorrencias;
    controle.ocorrencias = &ocorrencias;
    return controle.ProcessarRetorno();
  }
  std::string Protocolo() {
    return Conexao()
        .Abrir("SELECT PROTOCOLO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = :T", {{"T", kLote}})
        ->Fields(0)
        .ComoString();
  }
  const TnDataHora kMomento = TnDataHora::DeComponentes(2024, 5, 6, 7, 8, 9);
  TnControleLoteEFDReinfAntigo& Antigo() { return *antigo_; }
  std::unique_ptr<TnControleLoteEFDReinfAntigo> antigo_;
};

TEST_P(ControleLoteEFDReinfTeste, EventoPeloCodigoDeRetornoSenaoPelasOcorrencias) {
  struct Caso {
    const char* nome;
    int cdRetorno;
    std::vector<TnOcorrenciaReinfTeste> ocorrencias;
    int status;
  };
  const std::vector<Caso> casos = {
      {"sucesso", 0, {}, kStatusProcessado},
      {"sucesso com aviso", 0, {kAviso}, kStatusProcessadoAdvertencia},
      {"erro de código conhecido", 1, {{"500", "Duplicado", 1, ""}}, kStatusRejeitadaDuplicidade},
      {"erro sem opinião", 1, {{"MS0031", "Erro", 1, ""}}, kStatusRejeitada},
      {"erro sem ocorrência", 1, {}, kStatusRejeitada},
      {"em processamento", 2, {}, kStatusEnviada},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string recibo = c.cdRetorno == 0 ? kReciboReinf1 : "";
    EXPECT_EQ(Evento(kLote + 1, RetornoEvento(1, c.cdRetorno, recibo, c.ocorrencias)), c.status);
    EXPECT_EQ(Status(kLote + 1), c.status);
  }
  EXPECT_EQ(Recibo(kLote + 1), kReciboReinf1);  // a return without a receipt keeps the earlier one
}

TEST_P(ControleLoteEFDReinfTeste, ReciboLongoDemaisRecusadoSemGravarNada) {
  EXPECT_THROW(Evento(kLote + 1, RetornoEvento(1, 0, std::string(37, '1'))), EnXmlRetorno);
  EXPECT_EQ(Status(kLote + 1), kStatusEnviada);
  EXPECT_TRUE(LerXMLTransacao(Conexao(), 1, kLote + 1, TnColunaXML::Retorno).empty());
}

TEST_P(ControleLoteEFDReinfTeste, EnvioLeOsEventosDoEnvelopeENaoEnviaNada) {
  EXPECT_EQ(Antigo().ProcessarEnvio(kLote, LerXMLTransacao(Conexao(), 1, kLote)),
            (std::vector<std::string>{Id(1), Id(2)}));
  EXPECT_THROW(Antigo().ProcessarEnvio(kLote, EnvelopeReinf({1, 3})), EnEtapaLote);
  EXPECT_THROW(Antigo().ProcessarEnvio(kLote, EnvelopeReinf({})), EnEtapaLote);
}

TEST_P(ControleLoteEFDReinfTeste, RetornoDoEnvioDaStatus4EOProtocolo) {
  const TnResultadoEtapaLote r = Antigo().ProcessarRetornoEnvio(kLote, RetornoLoteReinfTeste(1, kProtocoloReinf));
  EXPECT_EQ(r.statusLote, kStatusValidada);
  EXPECT_EQ(r.protocolo, kProtocoloReinf);
  EXPECT_EQ(Status(kLote), kStatusValidada);
  EXPECT_EQ(Protocolo(), kProtocoloReinf);
  // Refused by its layout: 3, with the lot's occurrence.
  const TnResultadoEtapaLote recusado =
      Antigo().ProcessarRetornoEnvio(kLote, RetornoLoteReinfTeste(7, "", {}, {{"MS0001", "Leiaute", 1, ""}}));
  EXPECT_EQ(recusado.statusLote, kStatusRejeitada);
  EXPECT_EQ(Ocorrencias(kLote), (std::vector<std::pair<std::string, int>>{{"MS0001", 1}}));
}

TEST_P(ControleLoteEFDReinfTeste, ConsultaEmProcessamentoMantem4ComAOcorrenciaDeEspera) {
  const TnResultadoEtapaLote r = Antigo().ProcessarRetornoConsulta(kLote, RetornoLoteReinfTeste(1, kProtocoloReinf));
  EXPECT_FALSE(r.processado);
  EXPECT_EQ(Status(kLote), kStatusValidada);
  EXPECT_EQ(Ocorrencias(kLote), (std::vector<std::pair<std::string, int>>{{kCodigoOcorrenciaAguardando, 1}}));
  EXPECT_EQ(Status(kLote + 1), kStatusEnviada);
}

TEST_P(ControleLoteEFDReinfTeste, ConsultaProcessadaGravaOLoteECadaEvento) {
  const TnResultadoEtapaLote r = Antigo().ProcessarRetornoConsulta(kLote, ProcessamentoDoisEventos(), "R-1000");
  EXPECT_TRUE(r.processado);
  EXPECT_EQ(Status(kLote), kStatusProcessado);
  EXPECT_EQ(Status(kLote + 1), kStatusProcessado);
  EXPECT_EQ(Status(kLote + 2), kStatusProcessadoAdvertencia);
  EXPECT_EQ(Recibo(kLote + 1), kReciboReinf1);
  EXPECT_EQ(Recibo(kLote + 2), kReciboReinf2);
  EXPECT_EQ(Ocorrencias(kLote + 2), (std::vector<std::pair<std::string, int>>{{"MS0030", 1}}));
  EXPECT_TRUE(Ocorrencias(kLote).empty());
  ASSERT_EQ(r.eventos.size(), 2u);
  // Each event's own totalizer is stored, compressed, and reads back.
  TneSocialXmlRetorno leitor;
  leitor.LoadXML(LerXMLTransacao(Conexao(), 1, kLote + 2, TnColunaXML::Retorno));
  EXPECT_EQ(leitor.PegarValorNode("Reinf.evtTotal.infoRecEv.nrRecArqBase"), kReciboReinf2);
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, kLote, TnColunaXML::Retorno), ProcessamentoDoisEventos());
}

TEST_P(ControleLoteEFDReinfTeste, EventoAusenteDoRetornoFicaComoEstava) {
  Antigo().ProcessarRetornoConsulta(kLote, RetornoLoteReinfTeste(2, kProtocoloReinf,
                                                                {{Id(2), RetornoEvento(2, 0, kReciboReinf2)}}));
  EXPECT_EQ(Status(kLote + 1), kStatusEnviada);
  EXPECT_EQ(Status(kLote + 2), kStatusProcessado);
}

TEST_P(ControleLoteEFDReinfTeste, PrefixosEEspacosLidosIgual) {
  Antigo().ProcessarRetornoConsulta(kLote, ComPrefixoEEspacos(ProcessamentoDoisEventos()));
  EXPECT_EQ((std::vector<int>{Status(kLote), Status(kLote + 1), Status(kLote + 2)}),
            (std::vector<int>{kStatusProcessado, kStatusProcessado, kStatusProcessadoAdvertencia}));
  EXPECT_EQ(Recibo(kLote + 2), kReciboReinf2);
}

TEST_P(ControleLoteEFDReinfTeste, ServicoFalhouDa14) {
  const TnResultadoEtapaLote r = Antigo().ProcessarRetornoConsulta(kLote, RetornoLoteReinfTeste(99, kProtocoloReinf));
  EXPECT_EQ(r.statusLote, kStatusErroServidor);
  EXPECT_EQ(Status(kLote), kStatusErroServidor);
}

TEST_P(ControleLoteEFDReinfTeste, CadaControladorSoAceitaLotesDoSeuTipo) {
  TnControleLoteeSocialAntigo esocial(Conexao(), 1);
  EXPECT_THROW(esocial.ProcessarRetornoConsulta(kLote, ProcessamentoDoisEventos()), EnEtapaLote);
  EXPECT_THROW(esocial.ProcessarEnvio(kLote, EnvelopeReinf({1})), EnEtapaLote);
  EXPECT_THROW(Antigo().ProcessarRetornoConsulta(kLote, ProcessamentoDoisEventos(), "R-2010"), EnEtapaLote);
  EXPECT_THROW(Antigo().ProcessarRetornoConsulta(kLote + 1, ProcessamentoDoisEventos()), EnEtapaLote);  // not a lot
  EXPECT_EQ(Status(kLote), kStatusEnviada);
  EXPECT_EQ(Status(kLote + 1), kStatusEnviada);
}

TEST_P(ControleLoteEFDReinfTeste, FabricasEscolhemPeloTipoDoLoteEPelaEscrituracao) {
  EXPECT_NE(dynamic_cast<TnControleLoteEFDReinf*>(CriarLeitorRetornoLote(Conexao(), "enviolotEEventosEFDReinf").get()),
            nullptr);
  const auto esocial = CriarLeitorRetornoLote(Conexao(), kEventoLoteESocial);
  EXPECT_NE(dynamic_cast<TnControleLoteeSocial*>(esocial.get()), nullptr);
  EXPECT_EQ(dynamic_cast<TnControleLoteEFDReinf*>(esocial.get()), nullptr);
  EXPECT_THROW(CriarLeitorRetornoLote(Conexao(), "S-1000"), std::invalid_argument);
  EXPECT_NE(dynamic_cast<TnControleLoteeSocialAntigo*>(CriarControleLoteAntigo(Conexao(), 1, 1).get()), nullptr);
  EXPECT_NE(dynamic_cast<TnControleLoteEFDReinfAntigo*>(CriarControleLoteAntigo(Conexao(), 1, 2).get()), nullptr);
}

TAVIREL_NOS_DOIS_MOTORES(ControleLoteEFDReinfTeste);

}  // namespace
}  // namespace nControleLoteEFDReinf_U_test
}  // namespace ostrel
