/*
 * Checks the batches of derived services from the offered item to the reply the handler sees. The
 * first fixture fills ESTAB with synchronised and unsynchronised establishments and registers a
 * fake portal that keeps what it receives, so the tests can look at queue, order and replies
 * without a network. The second builds on the first but drops the fake, so that batches pass
 * through the web client to a loopback server.
 */
#include "nWSKivServicoDecorrenteSincronizaDados_U.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "corvane/webservices/nPortalKivFalsoTeste_U.h"
#include "corvane/webservices/nRuvSincronizaKivAdmissao_U.h"
#include "corvane/webservices/nRuvSincronizaKivFerias_U.h"
#include "corvane/webservices/nRuvSincronizaKivRPA_U.h"
#include "corvane/webservices/nRuvSincronizaKivRescisao_U.h"
#include "corvane/webservices/rest/nRuvRestTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nWSKivServicoDecorrenteSincronizaDados_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Company 1: head office synchronised, establishment 2 synchronised, 3 not;
// company 2: head office synchronised; company 3: head office not.
class SincronizaDadosKivTeste : public TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    // A skip in the base's set-up returns only from that method, so it is tested here before the
    // table is touched.
    if (IsSkipped()) return;
    CriarTabelas({"ESTAB"});
    Estab(1, 1, 1, "11.222.333/0001-81");
    Estab(1, 2, 1, "11.222.333/0002-62");
    Estab(1, 3, 0, "11.222.333/0003-43");
    Estab(2, 1, 1, "44.555.666/0001-99");
    Estab(3, 1, 0, "77.888.999/0001-00");
    portal = std::make_shared<TnPortalKivFalso>();
    // The fixture keeps its own share of the fake, so a test can read recebidos after a batch has
    // used it.
    UsarClienteKiv(portal);
  }
  void Estab(int empresa, int estab, int status, const char* inscricao) {
    Conexao().Executar(
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL, STATUSSINCKIV) "
        "VALUES (:E, :F, 'Estabelecimento', :I, :S)",
        TnParametros{{"E", empresa}, {"F", estab}, {"S", status}, {"I", inscricao}});
  }
  // Changes the row behind a batch's back: a batch that has kept the old row goes on using it
  // until the company or establishment changes.
  void Status(int empresa, int estab, int status) {
    Conexao().Executar("UPDATE ESTAB SET STATUSSINCKIV = :S WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :F",
                       TnParametros{{"S", status}, {"E", empresa}, {"F", estab}});
  }
  std::shared_ptr<TnPortalKivFalso> portal;
};

// The defaults give the key "123_SAO_JOAO_NETO"; tests that need distinct records pass another
// contract, name or company.
TnRescisao Rescisao(int empresa, int contrato = 123, const char* nome = "São João Neto") {
  return {.CodigoEmpresa = empresa, .CodigoFuncContr = contrato, .DataResc = Data("28/02/2025"),
          .DataPgtoResc = Data("10/03/2025"), .NomeFunc = nome};
}
// Third party 12 and number 345 give the key "12_345".
TnRPA Rpa(int empresa, int estab) {
  return {.CodigoEmpresa = empresa, .CodigoEstab = estab, .Competencia = Data("01/05/2025"), .NumeroRPA = "345",
          .CodigoTerceiro = "12", .Vencimento = Data("31/05/2025")};
}

// What each kind of item becomes: its tag, the row's company and
// inscription, the worker's key (or the third party's and payment's), the
// dates; the establishment code only for RPA.
TEST_P(SincronizaDadosKivTeste, RegistroDeCadaTipo) {
  struct Caso {
    const char* nome;
    // The batch types differ, so each case builds its own and gives back the queue by value; the
    // copy outlives the local batch.
    std::function<std::vector<TnDadosEnvio>()> dados;
    TnDadosEnvio esperado;
  };
  const std::vector<Caso> casos{
      {"rescisão",
       [] {
         TnRuvSincronizaKivRescisao lote;
         lote.Add(Rescisao(1));
         return lote.Dados();
       },
       {"Rescisao_Decorrente", 1, 0, "11.222.333/0001-81", "123_SAO_JOAO_NETO", Data("28/02/2025"),
        Data("10/03/2025"), false}},
      {"férias",
       [] {
         TnRuvSincronizaKivFerias lote;
         // The payment falls before the start of the vacation, so swapped dates would show: 08/07
         // is the reference, 04/07 the payment.
         lote.Add({.CodigoEmpresa = 1, .CodigoFuncContr = 123, .NomeFunc = "São João Neto",
                   .DataInicialFerias = Data("08/07/2025"), .DataPgto = Data("04/07/2025")});
         return lote.Dados();
       },
       {"Ferias_Decorrente", 1, 0, "11.222.333/0001-81", "123_SAO_JOAO_NETO", Data("08/07/2025"),
        Data("04/07/2025"), false}},
      {"admissão: a data de admissão nas duas datas",
       [] {
         TnRuvSincronizaKivAdmissao lote;
         lote.Add({.CodigoEmpresa = 2, .CodigoFuncContr = 123, .NomeFunc = "São João Neto",
                   .DataAdm = Data("01/04/2026")});
         return lote.Dados();
       },
       {"Admissao_Decorrente", 2, 0, "44.555.666/0001-99", "123_SAO_JOAO_NETO", Data("01/04/2026"),
        Data("01/04/2026"), false}},
      {"RPA: pelo próprio estabelecimento",
       [] {
         TnRuvSincronizaKivRPA lote;
         // Establishment 2 has an inscription of its own, ending in 0002-62, so a record built
         // from the head office's row would fail here.
         lote.Add(Rpa(1, 2));
         return lote.Dados();
       },
       {"TERCEIRO_RPA", 1, 2, "11.222.333/0002-62", "12_345", Data("01/05/2025"), Data("31/05/2025"), false}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto dados = c.dados();
    // Stops the test when no record was queued, as dados[0] would then read past the end.
    ASSERT_EQ(dados.size(), 1u);
    EXPECT_EQ(dados[0], c.esperado);
  }
}

// No item, or only items of establishments that do not synchronise (or do
// not exist): nothing to send and nothing sent.
TEST_P(SincronizaDadosKivTeste, SemItemSincronizavelNadaEEnviado) {
  struct Caso {
    const char* nome;
    // Each case gets both batches, though it fills at most one, so the checks below are the same
    // for all.
    std::function<void(TnRuvSincronizaKivRescisao&, TnRuvSincronizaKivRPA&)> oferecer;
  };
  const std::vector<Caso> casos{
      {"nenhum item", [](auto&, auto&) {}},
      {"matriz com STATUSSINCKIV 0", [](auto& r, auto&) { r.Add(Rescisao(3)); }},
      {"empresa sem matriz", [](auto& r, auto&) { r.Add(Rescisao(99)); }},
      {"RPA de estabelecimento com STATUSSINCKIV 0, mesmo com a matriz sincronizada",
       [](auto&, auto& p) { p.Add(Rpa(1, 3)); }},
      {"RPA de estabelecimento ausente", [](auto&, auto& p) { p.Add(Rpa(1, 9)); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TnRuvSincronizaKivRescisao rescisoes;
    TnRuvSincronizaKivRPA rpas;
    c.oferecer(rescisoes, rpas);
    EXPECT_FALSE(rescisoes.PodeSincronizar());
    EXPECT_FALSE(rpas.PodeSincronizar());
    EXPECT_EQ(rescisoes.Count() + rpas.Count(), 0);
    // The handler must not be called even once: FAIL inside it turns any reply into a test
    // failure.
    rescisoes.Sincronizar([](const std::string&, bool, const std::vector<std::string>&) { FAIL(); });
    rpas.Sincronizar([](const std::string&, bool, const std::vector<std::string>&) { FAIL(); });
  }
  // Looked at once after the cases, since they share the fake and it would have gathered records
  // from each of them.
  EXPECT_TRUE(portal->recebidos.empty());
}

// The same item offered twice is queued once; the others keep their order;
// Clear empties the queue.
TEST_P(SincronizaDadosKivTeste, MesmoItemUmaVezNaOrdemOferecida) {
  TnRuvSincronizaKivRescisao lote;
  lote.Add(Rescisao(1, 7, "Bia"));
  lote.Add(Rescisao(1));
  lote.Add(Rescisao(1, 7, "Bia"));
  // Same contract and name as the second item but another company, so it is no duplicate: four
  // offered, three queued.
  lote.Add(Rescisao(2));
  ASSERT_EQ(lote.Count(), 3);
  EXPECT_EQ(lote.Dados()[0].Chave, "7_BIA");
  EXPECT_EQ(lote.Dados()[1].Chave, "123_SAO_JOAO_NETO");
  EXPECT_EQ(lote.Dados()[2].CodigoEmpresa, 2);
  lote.Clear();
  EXPECT_FALSE(lote.PodeSincronizar());
}

// Items of two companies offered alternately read the establishment again
// at each change (a status changed meanwhile counts), but not while the
// company stays the same.
TEST_P(SincronizaDadosKivTeste, EstabelecimentoRelidoACadaMudancaDeEmpresa) {
  TnRuvSincronizaKivRescisao lote;
  lote.Add(Rescisao(1, 1, "A"));
  Status(1, 1, 0);
  lote.Add(Rescisao(1, 2, "B"));  // same company: the kept row still synchronises
  lote.Add(Rescisao(2, 3, "C"));  // read again
  lote.Add(Rescisao(1, 4, "D"));  // read again: no longer synchronised
  // Turned on again while company 1's refused row is still the kept one. An item of company 1
  // offered at this point would still be refused; E, of company 2, replaces the kept row and so
  // forces the read that lets F in.
  Status(1, 1, 1);
  lote.Add(Rescisao(2, 5, "E"));  // read again
  lote.Add(Rescisao(1, 6, "F"));  // read again: synchronised once more
  std::string chaves;
  for (const auto& d : lote.Dados()) chaves += d.Chave + ";";
  // One string shows order and absence together: 4_D is missing, and the rest stand as offered.
  EXPECT_EQ(chaves, "1_A;2_B;3_C;5_E;6_F;");
}

// Each reply reaches the handler, a refusal with its messages; a record the
// client cannot send becomes a failed reply with the error and the next
// ones still go; the queue is empty afterwards.
TEST_P(SincronizaDadosKivTeste, CadaRespostaChegaAoTratador) {
  struct TnPortalQueFalha : TnPortalKivFalso {
    TnRetornoKiv Enviar(const TnDadosEnvio& dados) override {
      // Noted before the throw, so the failed attempt counts among the three received.
      recebidos.push_back(dados);
      if (dados.Chave == "2_B") throw std::runtime_error("conexão recusada");
      if (dados.Chave == "1_A") return {"Recusado", false, {"CPF inválido", "Tente novamente"}};
      return {"OK", true, {}};
    }
  };
  auto falho = std::make_shared<TnPortalQueFalha>();
  UsarClienteKiv(falho);
  TnRuvSincronizaKivRescisao lote;
  // The letter gives the contract: 'A' - 'A' + 1 is 1, 'B' gives 2 and 'C' gives 3, hence the keys
  // 1_A and 2_B that the portal above reacts to.
  for (const char* nome : {"A", "B", "C"}) lote.Add(Rescisao(1, nome[0] - 'A' + 1, nome));
  std::vector<std::string> respostas;
  lote.Sincronizar([&](const std::string& retorno, bool sucesso, const std::vector<std::string>& mensagens) {
    std::string r = retorno + (sucesso ? " sim" : " não");
    for (const auto& m : mensagens) r += " | " + m;
    respostas.push_back(r);
  });
  // The thrown text takes the place of the reply, with no messages, and C still succeeds after B's
  // failure.
  EXPECT_EQ(respostas, (std::vector<std::string>{"Recusado não | CPF inválido | Tente novamente",
                                                 "conexão recusada não", "OK sim"}));
  EXPECT_EQ(falho->recebidos.size(), 3u);
  EXPECT_FALSE(lote.PodeSincronizar());
}

TAVIREL_NOS_DOIS_MOTORES(SincronizaDadosKivTeste);

// The batch through the portal's own client, against the loopback server
// playing the portal.
class SincronizaDadosKivServidorTeste : public SincronizaDadosKivTeste {
 protected:
  void SetUp() override {
    SincronizaDadosKivTeste::SetUp();
    if (IsSkipped()) return;
    // The base registered the fake; null takes it away, so that ClienteKivAtual falls through to
    // the settings below and picks the web client.
    UsarClienteKiv(nullptr);
    const std::string ca = a.pasta + "/ca.pem";
    // The temporary stream closes at the end of the statement, so the certificate is fully written
    // before a client reads the file.
    std::ofstream(ca) << a.servidor.CertificadoPEM();
    a.variaveis.Definir(kConfigEnviarKiv, "1");
    a.variaveis.Definir(kConfigApiKivUrl, a.servidor.Endereco("/kiv"));
    a.variaveis.Definir(kConfigApiKivChave, "kiv-chave-teste");
    a.variaveis.Definir(kConfigApiKivCA, ca);
  }
  corvane::teste::TnAmbienteRestTeste a{"kiv_lote"};
};

TEST_P(SincronizaDadosKivServidorTeste, LoteNoPortalRecusaComMensagens) {
  a.servidor.Responder([](const TnPedidoRecebidoTeste& pedido) {
    // Both answers carry status 200, so the refusal can be told only from the body.
    const bool rpa = nlohmann::json::parse(pedido.corpo)["tipo"] == "TERCEIRO_RPA";
    return rpa ? TnRespostaTeste{200, R"({"sucesso":false,"dados":null,"mensagens":["RPA duplicado"]})",
                                 "application/json"}
               : TnRespostaTeste{200, R"({"sucesso":true,"dados":{},"mensagens":[]})", "application/json"};
  });
  TnRuvSincronizaKivAdmissao admissoes;
  admissoes.Add({.CodigoEmpresa = 1, .CodigoFuncContr = 123, .NomeFunc = "São João Neto",
                 .DataAdm = Data("01/04/2026")});
  TnRuvSincronizaKivRPA rpas;
  rpas.Add(Rpa(1, 2));
  std::vector<std::string> respostas;
  const auto tratar = [&](const std::string&, bool sucesso, const std::vector<std::string>& mensagens) {
    respostas.push_back(std::string(sucesso ? "sim" : "não") + (mensagens.empty() ? "" : " " + mensagens[0]));
  };
  admissoes.Sincronizar(tratar);
  rpas.Sincronizar(tratar);
  EXPECT_EQ(respostas, (std::vector<std::string>{"sim", "não RPA duplicado"}));
  const auto pedidos = a.servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  // Compares parsed JSON, so key order and spacing do not count. The admission's single date
  // appears twice, and the worker's record carries establishment 0.
  EXPECT_EQ(nlohmann::json::parse(pedidos[0].corpo),
            nlohmann::json::parse(R"({"tipo":"Admissao_Decorrente","codigoEmpresa":1,"codigoEstab":0,
                "inscricaoFederal":"11.222.333/0001-81","dataReferencia":"01/04/2026",
                "dataPagamento":"01/04/2026","chave":"123_SAO_JOAO_NETO","indicador":false})"));
  // The RPA goes out under its own establishment, unlike the admission.
  EXPECT_EQ(nlohmann::json::parse(pedidos[1].corpo)["codigoEstab"], 2);
  EXPECT_EQ(nlohmann::json::parse(pedidos[1].corpo)["chave"], "12_345");
}

// Switched off, or without an address: the records are answered as not
// sent and nothing reaches the server.
TEST_P(SincronizaDadosKivServidorTeste, DesligadoOuSemEnderecoNadaChegaAoServidor) {
  struct Caso {
    const char* enviar;
    bool comEndereco;
  };
  // The order matters: the second case removes the address and nothing puts it back, so the case
  // that needs it runs first.
  for (const Caso& c : {Caso{"0", true}, Caso{"1", false}}) {
    SCOPED_TRACE(std::string(c.enviar) + (c.comEndereco ? " com endereço" : " sem endereço"));
    a.variaveis.Definir(kConfigEnviarKiv, c.enviar);
    if (!c.comEndereco) a.variaveis.Remover(kConfigApiKivUrl);
    TnRuvSincronizaKivRescisao lote;
    // The item is queued all the same: whether the portal is switched on is looked at when
    // sending, not when adding.
    lote.Add(Rescisao(1));
    std::vector<std::string> respostas;
    lote.Sincronizar([&](const std::string& retorno, bool sucesso, const std::vector<std::string>&) {
      respostas.push_back(retorno + (sucesso ? " sim" : " não"));
    });
    // Either setting alone makes PortalKivConfigurado false, so the unavailable client answers the
    // record.
    EXPECT_EQ(respostas, (std::vector<std::string>{std::string(kMsgKivIndisponivel) + " não"}));
  }
  // One look after both cases is enough, as the server's list would hold a request from either.
  EXPECT_TRUE(a.servidor.Pedidos().empty());
}

TAVIREL_NOS_DOIS_MOTORES(SincronizaDadosKivServidorTeste);

}  // namespace
}  // namespace nWSKivServicoDecorrenteSincronizaDados_U_test
}  // namespace corvane
