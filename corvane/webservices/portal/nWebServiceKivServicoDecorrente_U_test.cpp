/*
 * Exercises the portal client end to end against a loopback server, so the checks look at the
 * request that really went out and at the reply read from it. Each test builds the fixture, which
 * switches the portal on through its settings, then takes the client from ClienteKivAtual and
 * inspects the requests the server kept. Changing those settings afterwards is how a test reaches
 * the client that sends nothing.
 */
#include "nWebServiceKivServicoDecorrente_U.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "corvane/webservices/rest/nRuvRestTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace corvane {
namespace nWebServiceKivServicoDecorrente_U_test {

using namespace corvane::teste;
using fw::teste::TnPedidoRecebidoTeste;
using fw::teste::TnRespostaTeste;
namespace {

constexpr const char* kChaveKiv = "kiv-0123456789";

// Only the tag TERCEIRO_RPA gets an establishment (3); any other tag leaves it at 0. Both dates
// are fixed valid texts, which is why the parsed values are dereferenced directly.
TnDadosEnvio Registro(const char* tipo, const char* chave) {
  const bool rpa = std::string(tipo) == "TERCEIRO_RPA";
  // Indicador is not named here and keeps its default of false, which the expected body relies on.
  return {.Tipo = tipo,
          .CodigoEmpresa = 1,
          .CodigoEstab = rpa ? 3 : 0,
          .InscrFederal = "12.345.678/0001-99",
          .Chave = chave,
          .DataReferencia = *fw::TnData::LerBR("01/03/2025"),
          .DataPagamento = *fw::TnData::LerBR("05/03/2025")};
}

// The portal on the loopback server, switched on, with its key and
// authorities.
class PortalKivTeste {
 public:
  explicit PortalKivTeste(const char* nome) : a(nome) {
    const std::string ca = a.pasta + "/ca.pem";
    // The setting takes a path, so the server's certificate goes to a file first. The temporary
    // stream closes at the end of this statement, so the file is complete before a client reads
    // it.
    std::ofstream(ca) << a.servidor.CertificadoPEM();
    a.variaveis.Definir(kConfigEnviarKiv, "1");
    a.variaveis.Definir(kConfigApiKivUrl, a.servidor.Endereco("/kiv/api"));
    a.variaveis.Definir(kConfigApiKivChave, kChaveKiv);
    a.variaveis.Definir(kConfigApiKivCA, ca);
  }
  // Declaration order matters: the context must exist before the scope that refers to it, and both
  // come before the environment. Destruction runs in reverse, so the environment goes while the
  // context is still in force.
  fw::TnContextoHost contexto;
  fw::TnEscopoContexto escopo{contexto};
  TnAmbienteRestTeste a;
};

// One POST per record below the address, with the key and the record's
// fields; the envelope reaches the caller as the reply.
TEST(WebServiceKivServicoDecorrente, PostPorRegistroComChaveECorpo) {
  PortalKivTeste t("kiv_post");
  t.a.servidor.Responder([](const TnPedidoRecebidoTeste&) {
    return TnRespostaTeste{200, R"({"sucesso":true,"dados":{"id":7},"mensagens":["Recebido"]})", "application/json"};
  });
  ASSERT_TRUE(PortalKivConfigurado());
  auto cliente = ClienteKivAtual();
  const TnRetornoKiv r = cliente->Enviar(Registro("TERCEIRO_RPA", "12_345"));
  EXPECT_TRUE(r.sucesso);
  EXPECT_EQ(r.mensagens, (std::vector<std::string>{"Recebido"}));
  cliente->Enviar(Registro("Rescisao_Decorrente", "123_SAO_JOAO_NETO"));
  const auto pedidos = t.a.servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].metodo, "POST");
  EXPECT_EQ(pedidos[0].caminho, "/kiv/api/servico-decorrente");
  EXPECT_EQ(pedidos[0].cabecalhos.at("x-api-key"), kChaveKiv);
  // Both sides are compared as parsed JSON, so member order and spacing in the body do not count.
  const auto rpa = nlohmann::json::parse(pedidos[0].corpo);
  EXPECT_EQ(rpa, nlohmann::json::parse(R"({"tipo":"TERCEIRO_RPA","codigoEmpresa":1,"codigoEstab":3,
      "inscricaoFederal":"12.345.678/0001-99","dataReferencia":"01/03/2025","dataPagamento":"05/03/2025",
      "chave":"12_345","indicador":false})"));
  const auto rescisao = nlohmann::json::parse(pedidos[1].corpo);
  EXPECT_EQ(rescisao["codigoEstab"], 0);
  EXPECT_EQ(rescisao["chave"], "123_SAO_JOAO_NETO");
  // The key travels in a header only and must not show up in the log.
  EXPECT_EQ(t.a.log.str().find(kChaveKiv), std::string::npos);
}

// A refusal reaches the caller with its messages; an answer that is no
// envelope is a failure with the answer.
TEST(WebServiceKivServicoDecorrente, RecusaComMensagens) {
  PortalKivTeste t("kiv_recusa");
  t.a.servidor.Responder([](const TnPedidoRecebidoTeste&) {
    return TnRespostaTeste{200, R"({"sucesso":false,"dados":null,"mensagens":["Chave desconhecida","Tente depois"]})",
                           "application/json"};
  });
  const TnRetornoKiv r = ClienteKivAtual()->Enviar(Registro("Ferias_Decorrente", "1_ANA"));
  EXPECT_FALSE(r.sucesso);
  EXPECT_EQ(r.mensagens, (std::vector<std::string>{"Chave desconhecida", "Tente depois"}));
  // An answer that is no JSON goes straight to the envelope reader, with no server involved.
  const TnRetornoKiv texto = LerRetornoKiv("Serviço fora do ar");
  EXPECT_FALSE(texto.sucesso);
  EXPECT_EQ(texto.retorno, "Serviço fora do ar");
}

// Switched off, or without an address, nothing reaches the server: the
// default client answers that the portal is not available.
TEST(WebServiceKivServicoDecorrente, DesligadoOuSemEnderecoNadaEnviado) {
  PortalKivTeste t("kiv_desligado");
  struct Caso {
    const char* enviar;
    bool comEndereco;
  };
  for (const Caso& c : {Caso{"0", true}, Caso{"1", false}, Caso{"", true}}) {
    SCOPED_TRACE(std::string(c.enviar) + (c.comEndereco ? " com endereço" : " sem endereço"));
    t.a.variaveis.Definir(kConfigEnviarKiv, c.enviar);
    if (!c.comEndereco) t.a.variaveis.Remover(kConfigApiKivUrl);
    EXPECT_FALSE(PortalKivConfigurado());
    const TnRetornoKiv r = ClienteKivAtual()->Enviar(Registro("Ferias_Decorrente", "1_ANA"));
    EXPECT_FALSE(r.sucesso);
    // The text is compared because a failed send also has sucesso false; only this message shows
    // that the default client answered.
    EXPECT_EQ(r.retorno, kMsgKivIndisponivel);
  }
  // Checked once after the loop, so a request from any of the cases would show.
  EXPECT_TRUE(t.a.servidor.Pedidos().empty());
}

}  // namespace
}  // namespace nWebServiceKivServicoDecorrente_U_test
}  // namespace corvane
