#include "nLoteEventosESocial_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <filesystem>
#include <unistd.h>

#include "nAssinaXMLeSocial_U.h"
#include "nCertificadoDigital_U.h"
#include "platform/bookkeeping/testsupport/nCertificadoTeste_U.h"
#include "nCatalogoEventos_U.h"
#include "nCompactacaoXML_U.h"
#include "nESocialTransacao_U.h"
#include "nESocialXmlRetorno_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "nXMLEventoEmpresa_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace bookkeeping {
namespace nLoteEventosESocial_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using ::testing::HasSubstr;

TEST(GrupoLote, PeloTipoDoEvento) {
  struct Caso {
    const char* evento;
    int grupo;
  };
  for (const Caso& c : {Caso{"S-1000", 1}, Caso{"S-1005", 1}, Caso{"S-1010", 1}, Caso{"S-2200", 2},
                        Caso{"S-2206", 2}, Caso{"S-2299", 2}, Caso{"S-3000", 2}, Caso{"S-1200", 3},
                        Caso{"S-1299", 3}}) {
    SCOPED_TRACE(c.evento);
    EXPECT_EQ(GrupoLoteEvento(EventoCatalogo(c.evento)), c.grupo);
  }
  for (const TnEventoCatalogo& e : CatalogoEventos())
    if (e.tipo == TnTipoEvento::Totalizador) {
      EXPECT_THROW(GrupoLoteEvento(e), EnLoteEventos) << e.codigo;
    }
}

// A fixed signature the layouts accept: the envelope's rules, not the
// signer, are under test here (the signer's own tests verify real ones).
class TnAssinadorMarca : public ITnAssinadorXML {
 public:
  std::string Assinar(const std::string& xml, const std::string&) override {
    return xml.substr(0, xml.rfind("</eSocial>")) +
           "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
           "<CanonicalizationMethod Algorithm=\"c14n\"/><SignatureMethod Algorithm=\"rsa-sha256\"/>"
           "<Reference URI=\"\"><DigestMethod Algorithm=\"sha256\"/><DigestValue>AAAA</DigestValue></Reference>"
           "</SignedInfo><SignatureValue>AAAA</SignatureValue></Signature></eSocial>";
  }
};

class LoteEventosTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    teste::GarantirTabelasTransacao();
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    TnOpcoesEsquema opcoes;
    opcoes.demo = true;
    CriarOuAtualizarEsquema(Conexao(), opcoes);
    InstalarFonteAssinador(Contexto(), [](int, const std::string&) -> std::shared_ptr<ITnAssinadorXML> {
      return std::make_shared<TnAssinadorMarca>();
    });
  }
  std::string S1000() { return GerarXMLEventoAssinado(Contexto(), {1, "S-1000", kOperacaoInclusao, {}}); }
  std::string S1005() {
    return GerarXMLEventoAssinado(Contexto(), {1, "S-1005", kOperacaoInclusao, {{"CODIGOESTAB", 1}}});
  }
  std::string Recusa(const TnPedidoLoteEventos& pedido) {
    try {
      MontarLoteEventos(Contexto(), pedido);
    } catch (const EnLoteEventos& e) {
      return e.what();
    }
    ADD_FAILURE() << "lote aceito";
    return {};
  }
  TnPedidoLoteEventos Pedido(std::vector<std::string> eventos) {
    TnPedidoLoteEventos pedido;
    pedido.codigoEmpresa = 1;
    pedido.transmissor = {1, "12345678000195"};
    pedido.eventos = std::move(eventos);
    return pedido;
  }
};

TEST_P(LoteEventosTeste, S1000ES1005DaEmpresaDemonstracaoFazemLotesValidos) {
  struct Caso {
    std::string xml;
    const char* evento;
  };
  for (const Caso& c : {Caso{S1000(), "S-1000"}, Caso{S1005(), "S-1005"}}) {
    SCOPED_TRACE(c.evento);
    const TnLoteEventosESocial lote = MontarLoteEventosEmpresa(Contexto(), 1, {c.xml});
    EXPECT_EQ(lote.evento, c.evento);
    EXPECT_EQ(lote.grupo, 1);
    ASSERT_EQ(lote.ids.size(), 1u);
    EXPECT_EQ(lote.ids[0].size(), 36u);
    EXPECT_EQ(lote.empregador.tipo, 1);
    EXPECT_EQ(lote.empregador.numero, "12345678");
    // The signed event goes in byte for byte (its signature covers it).
    const std::string corpo = c.xml.substr(c.xml.find("<eSocial"));
    EXPECT_THAT(lote.xml, HasSubstr("<evento Id=\"" + lote.ids[0] + "\">" + corpo + "</evento>"));
    EXPECT_EQ(LocalizarEsquema(lote.xml).substr(LocalizarEsquema(lote.xml).rfind('/') + 1), "EnvioLoteEventos-v1_1_1.xsd");

    TneSocialXmlRetorno leitor;
    leitor.LoadXML(lote.xml);
    EXPECT_EQ(leitor.PegarNode("eSocial.envioLoteEventos").Atributo("grupo"), "1");
    // No certificate recorded: the company's own inscription transmits.
    EXPECT_EQ(leitor.PegarValorNode("eSocial.envioLoteEventos.ideTransmissor.tpInsc"), "1");
    EXPECT_EQ(leitor.PegarValorNode("eSocial.envioLoteEventos.ideTransmissor.nrInsc").size(), 14u);
  }
}

TEST_P(LoteEventosTeste, TransmissorDoCertificadoGravado) {
  Conexao().Executar(
      "INSERT INTO ESOCIALCERTIFICADO (CODIGOEMPRESA, CAMINHOCERTIFICADO, SENHACERTIFICADO, INSCRFEDERAL) "
      "VALUES (:CODIGOEMPRESA, 'c.pfx', 'x', :INSCRFEDERAL)",
      {{"CODIGOEMPRESA", 1}, {"INSCRFEDERAL", "98.765.432/0001-98"}});
  const TnInscricao transmissor = TransmissorDaEmpresa(Contexto(), 1);
  EXPECT_EQ(transmissor.tipo, 1);
  EXPECT_EQ(transmissor.numero, "98765432000198");
  EXPECT_THAT(MontarLoteEventosEmpresa(Contexto(), 1, {S1000()}).xml,
              HasSubstr("<ideTransmissor><tpInsc>1</tpInsc><nrInsc>98765432000198</nrInsc></ideTransmissor>"));
}

TEST_P(LoteEventosTeste, RecusasNomeiamEmpresaEEvento) {
  const std::string s1000 = S1000();
  const std::string s1005 = S1005();
  std::string semAssinatura = s1000;
  semAssinatura.erase(semAssinatura.find("<Signature"),
                      semAssinatura.find("</Signature>") + 12 - semAssinatura.find("<Signature"));
  std::string invalido = s1000;
  invalido.replace(invalido.find("<classTrib>99"), 13, "<classTrib>XX");

  EXPECT_EQ(Recusa(Pedido({})), "O lote da empresa 1 não tem eventos.");
  EXPECT_EQ(Recusa(Pedido(std::vector<std::string>(51, s1000))), "O lote da empresa 1 tem 51 eventos; o limite é 50.");
  EXPECT_EQ(Recusa(Pedido({s1000, s1005})),
            "O lote da empresa 1 mistura os eventos S-1000 e S-1005: um lote leva eventos de um só tipo.");
  EXPECT_THAT(Recusa(Pedido({semAssinatura})), HasSubstr("O evento S-1000 (Id ID1"));
  EXPECT_THAT(Recusa(Pedido({semAssinatura})), HasSubstr("da empresa 1 não está assinado."));
  EXPECT_THAT(Recusa(Pedido({invalido})), HasSubstr("da empresa 1 não é válido"));
  EXPECT_THAT(Recusa(Pedido({invalido})), HasSubstr("classTrib"));
  EXPECT_THAT(Recusa(Pedido({s1000, s1000})), HasSubstr("aparece duas vezes no lote da empresa 1."));
  EXPECT_EQ(Recusa(Pedido({"<outro/>"})), "O evento 1 do lote da empresa 1 não é um evento do eSocial.");
  EXPECT_THAT(Recusa(Pedido({"<eSocial>"})), HasSubstr("O evento 1 do lote da empresa 1 não se lê"));

  TnPedidoLoteEventos pequeno = Pedido({s1000});
  pequeno.tamanhoMaxLoteKB = 1;
  EXPECT_THAT(Recusa(pequeno), HasSubstr("O lote do evento S-1000 da empresa 1 tem "));
  EXPECT_THAT(Recusa(pequeno), HasSubstr("acima do tamanho máximo de 1 KB."));
  pequeno.tamanhoMaxLoteKB = 64;
  EXPECT_NO_THROW(MontarLoteEventos(Contexto(), pequeno));

  TnPedidoLoteEventos semTransmissor = Pedido({s1000});
  semTransmissor.transmissor = {};
  EXPECT_EQ(Recusa(semTransmissor), "O transmissor do lote da empresa 1 não está identificado.");
}

TEST_P(LoteEventosTeste, ConsultaDoLoteValidadaPeloLeiaute) {
  const std::string consulta = MontarConsultaLoteEventos(Contexto(), "1.2.202405.0000000000000000001");
  TneSocialXmlRetorno leitor;
  leitor.LoadXML(consulta);
  EXPECT_EQ(leitor.PegarValorNode("eSocial.consultaLoteEventos.protocoloEnvio"), "1.2.202405.0000000000000000001");
  EXPECT_THAT(LocalizarEsquema(consulta), HasSubstr("ConsultaLoteEventos-v1_0_0.xsd"));
  EXPECT_THAT(MontarConsultaLoteEventos(Contexto(), "a<b&c"), HasSubstr("a&lt;b&amp;c"));
  EXPECT_THROW(MontarConsultaLoteEventos(Contexto(), " "), EnLoteEventos);
}

// The employer's signer, made once for the program.
const TnAssinaXMLeSocial& Assinador() {
  static const fw::teste::TnCertificadoTeste certificado = fw::teste::CriarCertificadoTeste(
      (std::filesystem::path(::testing::TempDir()) / ("pedidos_" + std::to_string(::getpid()))).string(), "s");
  static const TnCertificadoDigital c = TnCertificadoDigital::DeArquivoPKCS12(certificado.pfx, certificado.senha);
  static const TnAssinaXMLeSocial a(c);
  return a;
}

TEST(PedidosDownload, IdentifierAndDownloadRequestsValidateAgainstTheirLayouts) {
  TnContextoHost contexto;
  const TnAssinaXMLeSocial& a = Assinador();
  const TnInscricao empregador{1, "12345678"};
  const TnDataHora ini = TnDataHora::DeComponentes(2024, 1, 1, 0, 0, 0);
  const TnDataHora fim = TnDataHora::DeComponentes(2024, 5, 31, 23, 59, 59);
  struct Caso {
    const char* nome;
    std::string xml;
    const char* esquema;
    const char* caminho;
    const char* valor;
  };
  const Caso casos[] = {
      {"empregador", MontarConsultaIdentificadoresEmpregador(contexto, a, {empregador, "S-1200", "2024-05"}),
       "ConsultaIdentificadoresEventosEmpregador-v1_0_0.xsd",
       "eSocial.consultaIdentificadoresEvts.consultaEvtsEmpregador.perApur", "2024-05"},
      {"tabela com chave e datas",
       MontarConsultaIdentificadoresTabela(contexto, a, {empregador, "S-1010", "0001", ini, fim}),
       "ConsultaIdentificadoresEventosTabela-v1_0_0.xsd", "eSocial.consultaIdentificadoresEvts.consultaEvtsTabela.dtFim",
       "2024-05-31T23:59:59"},
      {"tabela só o tipo", MontarConsultaIdentificadoresTabela(contexto, a, {empregador, "S-1005", "", {}, {}}),
       "ConsultaIdentificadoresEventosTabela-v1_0_0.xsd", "eSocial.consultaIdentificadoresEvts.consultaEvtsTabela.tpEvt",
       "S-1005"},
      {"trabalhador", MontarConsultaIdentificadoresTrabalhador(contexto, a, {empregador, "12345678909", ini, fim}),
       "ConsultaIdentificadoresEventosTrabalhador-v1_0_0.xsd",
       "eSocial.consultaIdentificadoresEvts.consultaEvtsTrabalhador.cpfTrab", "12345678909"},
      {"por Id", MontarDownloadEventosPorId(contexto, a, empregador, {"ID1123456780000002024050607080900001", "ID2"}),
       "SolicitacaoDownloadEventosPorId-v1_0_0.xsd", "eSocial.download.solicDownloadEvtsPorId.id",
       "ID1123456780000002024050607080900001"},
      {"por recibo", MontarDownloadEventosPorNrRecibo(contexto, a, empregador, {"1.2.0000000000000000001"}),
       "SolicitacaoDownloadEventosPorNrRecibo-v1_0_0.xsd", "eSocial.download.solicDownloadEventosPorNrRecibo.nrRec",
       "1.2.0000000000000000001"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_THAT(LocalizarEsquema(c.xml), HasSubstr(c.esquema));
    TneSocialXmlRetorno leitor;
    leitor.LoadXML(c.xml);
    EXPECT_EQ(leitor.PegarValorNode(c.caminho), c.valor);
    std::string erro;
    EXPECT_TRUE(TnAssinaXMLeSocial::Verificar(c.xml, &erro)) << erro;
    EXPECT_EQ(leitor.PegarValorNode("eSocial.consultaIdentificadoresEvts.ideEmpregador.nrInsc") +
                  leitor.PegarValorNode("eSocial.download.ideEmpregador.nrInsc"),
              "12345678");
  }
}

TEST(PedidosDownload, WhatTheLayoutsRefuseIsRefused) {
  TnContextoHost contexto;
  const TnAssinaXMLeSocial& a = Assinador();
  const TnInscricao empregador{1, "12345678"};
  const TnDataHora d = TnDataHora::DeComponentes(2024, 1, 1, 0, 0, 0);
  EXPECT_THROW(MontarConsultaIdentificadoresEmpregador(contexto, a, {empregador, "S-12000", "2024-05"}), EnLoteEventos);
  EXPECT_THROW(MontarConsultaIdentificadoresEmpregador(contexto, a, {empregador, "S-1200", "05/2024 x"}), EnLoteEventos);
  EXPECT_THROW(MontarConsultaIdentificadoresEmpregador(contexto, a, {{3, "12345678"}, "S-1200", "2024-05"}),
               EnLoteEventos);
  EXPECT_THROW(MontarConsultaIdentificadoresTrabalhador(contexto, a, {empregador, "123", d, d}), EnLoteEventos);
  EXPECT_THROW(MontarConsultaIdentificadoresTabela(contexto, a, {empregador, "S-10100", "", {}, {}}),
               EnLoteEventos);
  EXPECT_THROW(MontarDownloadEventosPorId(contexto, a, empregador, {}), EnLoteEventos);
  EXPECT_THROW(MontarDownloadEventosPorId(contexto, a, empregador, {"nao e um id"}), EnLoteEventos);
  EXPECT_THROW(MontarDownloadEventosPorNrRecibo(contexto, a, empregador, {}), EnLoteEventos);
}

TEST_P(LoteEventosTeste, GravarLoteLigaEventosEGuardaOEnvelope) {
  auto evento = [&](const std::string& xml) {
    TnESocialTransacao t(Conexao(), 1);
    t.evento = "S-1005";
    t.status = kStatusAgendada;
    t.AdicionarDado("CODIGOESTAB", 1);
    t.tabelaOrigem = "ESTAB";
    t.Gravar();
    if (!xml.empty()) GravarXMLTransacao(Conexao(), 1, t.CodigoESocialTransacao(), xml);
    return t.CodigoESocialTransacao();
  };
  const std::int64_t primeiro = evento(S1005());
  const std::int64_t segundo = evento(S1005());
  const std::int64_t semXml = evento("");

  TnPedidoGravarLote pedido;
  pedido.codigoEmpresa = 1;
  pedido.transacoes = {primeiro, segundo};
  const TnLoteGravado gravado = GravarLoteEventos(Contexto(), pedido);
  ASSERT_GT(gravado.codigoTransacaoLote, 0);
  EXPECT_EQ(gravado.lote.ids.size(), 2u);

  auto lote = Conexao().Abrir(
      "SELECT OPERACAO, EVENTO, EVENTOLOTE, STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
      "CODIGOESOCIALTRANSACAO = :T",
      {{"T", gravado.codigoTransacaoLote}});
  ASSERT_FALSE(lote->Eof());
  EXPECT_EQ(lote->Fields(0).Valor().ComoInteger(), kOperacaoLote);
  EXPECT_EQ(lote->Fields(1).ComoString(), "ENVIOLOTEEVENTOS");
  EXPECT_EQ(lote->Fields(2).ComoString(), "S-1005");
  EXPECT_EQ(lote->Fields(3).Valor().ComoInteger(), kStatusValidada);
  auto ligados = Conexao().Abrir(
      "SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAOLOTE = :T ORDER BY 1",
      {{"T", gravado.codigoTransacaoLote}});
  std::vector<std::int64_t> codigos;
  for (; !ligados->Eof(); ligados->Next()) codigos.push_back(ligados->Fields(0).Valor().ComoInt64());
  EXPECT_EQ(codigos, (std::vector<std::int64_t>{primeiro, segundo}));
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, gravado.codigoTransacaoLote), gravado.lote.xml);

  // A transaction without XML (or of another company) records nothing.
  const auto contar = [&] { return Conexao().Abrir("SELECT COUNT(*) FROM ESOCIALTRANSACAO")->Fields(0).Valor().ComoInt64(); };
  const std::int64_t antes = contar();
  pedido.transacoes = {primeiro, semXml};
  try {
    GravarLoteEventos(Contexto(), pedido);
    ADD_FAILURE() << "lote gravado";
  } catch (const EnLoteEventos& e) {
    EXPECT_EQ(std::string(e.what()), "A transação " + std::to_string(semXml) + " da empresa 1 não tem XML gravado para o lote.");
  }
  pedido.codigoEmpresa = 2;
  pedido.transacoes = {primeiro};
  EXPECT_THROW(GravarLoteEventos(Contexto(), pedido), EnLoteEventos);
  EXPECT_EQ(contar(), antes);
}

TAVIREL_NOS_DOIS_MOTORES(LoteEventosTeste);

}  // namespace
}  // namespace nLoteEventosESocial_U_test
}  // namespace bookkeeping
