#include "nESocialXmlRetorno_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bookkeeping {
namespace nESocialXmlRetorno_U_test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* kEnvio =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    R"(<eSocial xmlns="http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0">)"
    R"(<retornoEnvioLoteEventos><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>)"
    R"(<status><cdResposta>201</cdResposta><descResposta>Lote Recebido com Sucesso.</descResposta>)"
    R"(<ocorrencias><ocorrencia><codigo>101</codigo><descricao>Aviso &amp; nota</descricao><tipo>2</tipo>)"
    R"(<localizacao>/eSocial</localizacao></ocorrencia><ocorrencia><codigo>102</codigo><descricao>B</descricao>)"
    R"(<tipo>1</tipo></ocorrencia></ocorrencias></status>)"
    R"(<dadosRecepcaoLote><dhRecepcao>2024-05-06T07:08:09</dhRecepcao>)"
    R"(<protocoloEnvio>1.2.202405.0000000000000000001</protocoloEnvio></dadosRecepcaoLote>)"
    R"(</retornoEnvioLoteEventos></eSocial>)";

// The same answer with a prefix on every element and indentation.
constexpr const char* kEnvioComPrefixo = R"(<?xml version="1.0" encoding="UTF-8"?>
<r:eSocial xmlns:r="http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0">
  <r:retornoEnvioLoteEventos>
    <r:ideEmpregador><r:tpInsc>1</r:tpInsc><r:nrInsc>12345678</r:nrInsc></r:ideEmpregador>
    <r:status>
      <r:cdResposta>
        201
      </r:cdResposta>
      <r:descResposta>Lote Recebido com Sucesso.</r:descResposta>
      <r:ocorrencias>
        <r:ocorrencia><r:codigo>101</r:codigo><r:descricao>Aviso &amp; nota</r:descricao><r:tipo>2</r:tipo>
          <r:localizacao>/eSocial</r:localizacao></r:ocorrencia>
        <r:ocorrencia><r:codigo>102</r:codigo><r:descricao>B</r:descricao><r:tipo>1</r:tipo></r:ocorrencia>
      </r:ocorrencias>
    </r:status>
    <r:dadosRecepcaoLote>
      <r:dhRecepcao>2024-05-06T07:08:09</r:dhRecepcao>
      <r:protocoloEnvio>1.2.202405.0000000000000000001</r:protocoloEnvio>
    </r:dadosRecepcaoLote>
  </r:retornoEnvioLoteEventos>
</r:eSocial>
)";

constexpr const char* kProcessamento =
    R"(<eSocial xmlns="http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0">)"
    R"(<retornoProcessamentoLoteEventos><status><cdResposta>201</cdResposta></status><retornoEventos>)"
    R"(<evento Id="ID1000000000000002024050607080900001"><retornoEvento>)"
    R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1">)"
    R"(<retornoEvento Id="ID1"><processamento><cdResposta>201</cdResposta></processamento>)"
    R"(<recibo><nrRecibo>1.1.0000000000000000001</nrRecibo></recibo></retornoEvento></eSocial>)"
    R"(</retornoEvento></evento>)"
    R"(<evento Id="ID1000000000000002024050607080900002"><retornoEvento>)"
    R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1">)"
    R"(<retornoEvento Id="ID2"><processamento><cdResposta>202</cdResposta></processamento></retornoEvento>)"
    R"(</eSocial></retornoEvento></evento>)"
    R"(</retornoEventos></retornoProcessamentoLoteEventos></eSocial>)";

TEST(XmlRetorno, CaminhosComESemPrefixoLidosIgual) {
  for (const char* xml : {kEnvio, kEnvioComPrefixo}) {
    SCOPED_TRACE(xml);
    TneSocialXmlRetorno r;
    r.LoadXML(xml);
    ASSERT_TRUE(r.Carregado());
    EXPECT_EQ(r.PegarValorNode("eSocial.retornoEnvioLoteEventos.status.cdResposta"), "201");
    EXPECT_EQ(r.PegarValorNode("eSocial.retornoEnvioLoteEventos.dadosRecepcaoLote.protocoloEnvio"),
              "1.2.202405.0000000000000000001");
    const TnNoXmlRetorno ocorrencias = r.PegarNode("eSocial.retornoEnvioLoteEventos.status.ocorrencias");
    ASSERT_TRUE(ocorrencias.Existe());
    const auto filhos = ocorrencias.Filhos();
    ASSERT_EQ(filhos.size(), 2u);
    EXPECT_EQ(filhos[0].Nome(), "ocorrencia");
    EXPECT_EQ(filhos[0].ValorFilho("codigo"), "101");
    EXPECT_EQ(filhos[0].ValorFilho("descricao"), "Aviso & nota");
    EXPECT_EQ(filhos[0].ValorFilho("localizacao"), "/eSocial");
    EXPECT_TRUE(filhos[0].Filho("localizacao").Existe());
    EXPECT_FALSE(filhos[1].Filho("localizacao").Existe());
    EXPECT_EQ(filhos[1].ValorFilho("tipo"), "1");
  }
}

TEST(XmlRetorno, NoAusenteDaVazio) {
  TneSocialXmlRetorno r;
  EXPECT_EQ(r.PegarValorNode("eSocial"), "");  // nothing loaded
  r.LoadXML(kEnvio);
  for (const char* caminho : {"", "eSocial.retornoProcessamentoLoteEventos.status.cdResposta", "outro",
                              "eSocial.retornoEnvioLoteEventos.status.cdResposta.nada", "eSocial..status"}) {
    SCOPED_TRACE(caminho);
    EXPECT_FALSE(r.PegarNode(caminho).Existe());
    EXPECT_EQ(r.PegarValorNode(caminho), "");
    EXPECT_EQ(r.PegarXMLNode(caminho), "");
  }
  EXPECT_TRUE(r.PegarNode("eSocial").Existe());
}

TEST(XmlRetorno, PeloIdDaOEventoComSeuDocumentoProprio) {
  TneSocialXmlRetorno r;
  r.LoadXML(kProcessamento);
  const std::string base = "eSocial.retornoProcessamentoLoteEventos.retornoEventos";
  const std::string evento = r.PegarXMLNodePeloID(base, "ID1000000000000002024050607080900001");
  ASSERT_THAT(evento, StartsWith("<evento"));
  // The element declares the namespace it took from the root.
  EXPECT_THAT(evento, HasSubstr("retornoProcessamento/v1_3_0"));
  EXPECT_EQ(r.PegarXMLNodePeloID(base, "ID-nenhum"), "");
  EXPECT_EQ(r.PegarXMLNodePeloID(base, ""), "");
  EXPECT_EQ(r.PegarNodePeloID(base, "ID2").Nome(), "retornoEvento");  // deeper ids are found too

  TneSocialXmlRetorno segundo;
  segundo.LoadXML(evento);
  const TnNoXmlRetorno proprio = segundo.PegarNode("evento.retornoEvento").Filhos().at(0);
  const std::string documento = proprio.Xml();
  EXPECT_THAT(documento, StartsWith(R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1">)"));
  TneSocialXmlRetorno terceiro;
  terceiro.LoadXML(documento);
  EXPECT_EQ(terceiro.PegarValorNode("eSocial.retornoEvento.recibo.nrRecibo"), "1.1.0000000000000000001");
  EXPECT_EQ(terceiro.PegarNode("eSocial.retornoEvento").Atributo("Id"), "ID1");
}

TEST(XmlRetorno, ElementoComPrefixoHerdadoFicaLegivelSozinho) {
  TneSocialXmlRetorno r;
  r.LoadXML(kEnvioComPrefixo);
  const std::string status = r.PegarXMLNode("eSocial.retornoEnvioLoteEventos.status");
  ASSERT_THAT(status, StartsWith("<r:status"));
  TneSocialXmlRetorno s;
  s.LoadXML(status);
  EXPECT_EQ(s.PegarValorNode("status.cdResposta"), "201");
}

TEST(XmlRetorno, RecusasDeixamOLeitorVazio) {
  struct Caso {
    std::string xml;
    const char* mensagem;
  };
  const std::vector<Caso> casos = {
      {"", "vazio"},
      {"   \n", "vazio"},
      {"<eSocial><status>", "inválido"},
      {"não é xml", "inválido"},
      {"<eSocial>&inexistente;</eSocial>", "inválido"},
      {R"(<?xml version="1.0"?><!DOCTYPE eSocial [<!ENTITY a "aaaa"><!ENTITY b "&a;&a;&a;">]><eSocial>&b;</eSocial>)",
       "DTD"},
      {R"(<!DOCTYPE eSocial SYSTEM "http://127.0.0.1:9/x.dtd"><eSocial/>)", "DTD"},
      {R"(<!DOCTYPE eSocial [<!ENTITY x SYSTEM "file:///etc/passwd">]><eSocial>&x;</eSocial>)", "DTD"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.xml);
    TneSocialXmlRetorno r;
    r.LoadXML(kEnvio);
    try {
      r.LoadXML(c.xml);
      ADD_FAILURE() << "aceito";
    } catch (const EnXmlRetorno& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.mensagem));
    }
    EXPECT_FALSE(r.Carregado());
    EXPECT_EQ(r.PegarValorNode("eSocial.retornoEnvioLoteEventos.status.cdResposta"), "");
  }
}

TEST(XmlRetorno, AcimaDoLimiteRecusadoAntesDeLer) {
  std::string grande = "<eSocial>";
  grande.append(TneSocialXmlRetorno::kTamanhoMaximo, ' ');
  grande += "</eSocial>";
  TneSocialXmlRetorno r;
  try {
    r.LoadXML(grande);
    ADD_FAILURE() << "aceito";
  } catch (const EnXmlRetorno& e) {
    EXPECT_THAT(e.what(), HasSubstr("limite"));
  }
  EXPECT_FALSE(r.Carregado());
}

TEST(XmlRetorno, IdentificadorConfiguravel) {
  TneSocialXmlRetorno r("chave");
  r.LoadXML(R"(<a><b chave="x"><c>1</c></b><b Id="y"><c>2</c></b></a>)");
  EXPECT_EQ(r.PegarNodePeloID("a", "x").ValorFilho("c"), "1");
  EXPECT_FALSE(r.PegarNodePeloID("a", "y").Existe());
}

}  // namespace
}  // namespace nESocialXmlRetorno_U_test
}  // namespace bookkeeping
