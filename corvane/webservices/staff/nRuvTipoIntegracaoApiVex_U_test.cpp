/*
 * Drives the send loops against a local test server and the test database, with replies prepared
 * before each run. Each test then looks at up to three traces of the same send: the requests the
 * server received, the tracking rows left behind and the notices the observers heard.
 * SelecaoAdmissao and Linha build the rows, SemearRastreio sets what the platform is supposed to
 * know, and Rastreio reads the result back. The setup stores a token and empties the tracking
 * tables, so a test that wants another starting point must change it itself.
 */
#include "nRuvTipoIntegracaoApiVex_U.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "corvane/webservices/rest/nRuvRestTeste_U.h"
#include "corvane/webservices/staff/nRuvCadastroVex_U.h"
#include "corvane/webservices/staff/nRuvResponseVex_U.h"
#include "corvane/webservices/staff/nVexAPIToken_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvTipoIntegracaoApiVex_U_test {

using namespace fw;
using fw::teste::TnPedidoRecebidoTeste;
using fw::teste::TnRespostaTeste;

namespace {

// Stored by SetUp, so a test sees no token request unless it clears the stored value first.
constexpr const char* kToken = "tok-vex-5f1e2d";

TnRespostaTeste Json(const std::string& corpo, int status = 200) { return {status, corpo, "application/json"}; }

class TnObservadorTeste : public IObserver {
 public:
  // The list is held by reference, so several observers can write into one vector and their
  // relative order becomes visible.
  TnObservadorTeste(std::vector<std::string>& registro, std::string nome) : registro_(registro), nome_(std::move(nome)) {}
  void Atualizar(const TNotificacao& n) override {
    // Gives entries such as "tela ok: ..." or "tela erro: ...", which the tests match by their
    // beginning.
    registro_.push_back(nome_ + (n.AStatusEnvio == TnStatusEnvio::sSucesso ? " ok: " : " erro: ") + n.AMensagem);
  }

 private:
  std::vector<std::string>& registro_;
  std::string nome_;
};

// A selection of admissions as the statements give it.
std::unique_ptr<TnClientDataSet> SelecaoAdmissao(const std::vector<TnValores>& linhas) {
  // The column order is the one in which Linha lists its values; a column added here needs a value
  // there at the same position.
  auto ds = std::make_unique<TnClientDataSet>();
  ds->AdicionarCampo("CODIGOEMPRESA", {TnTipoCampo::Integer});
  ds->AdicionarCampo("CODIGOESTAB", {TnTipoCampo::Integer});
  ds->AdicionarCampo("CODIGOFUNCCONTR", {TnTipoCampo::Integer});
  ds->AdicionarCampo("CODIGOVEX", {TnTipoCampo::Integer});
  ds->AdicionarCampo("DATAREGISTRO", {TnTipoCampo::Date});
  ds->AdicionarCampo("DATAADM", {TnTipoCampo::Date});
  ds->AdicionarCampo("INSCRFEDERAL", {TnTipoCampo::String, 18});
  ds->AdicionarCampo("NOMEFUNC", {TnTipoCampo::String, 70});
  ds->AdicionarCampo("CPFFUNC", {TnTipoCampo::String, 14});
  ds->AdicionarCampo("PISFUNC", {TnTipoCampo::String, 14});
  ds->AdicionarCampo("DESCRCARGO", {TnTipoCampo::String, 100});
  ds->AdicionarCampo("CLASSIFORGAN", {TnTipoCampo::String, 20});
  ds->AdicionarCampo("CODIGOESCALA", {TnTipoCampo::Integer});
  ds->CreateDataSet();
  for (const auto& l : linhas) ds->AdicionarLinha(l);
  // The cursor is left on the first row, which LimparDataEnvioRegistro needs because it does not
  // move it.
  ds->First();
  return ds;
}

const TnData kAdm = TnData::DeAnoMesDia(2026, 3, 2);

TnValores Linha(int contrato, TnValor codigoVex, const char* nome, const char* pis = "") {
  // Registration number and CPF are bare digits on purpose, so the tests can see the model add the
  // punctuation. The date appears twice, as DATAREGISTRO and as DATAADM.
  return {1, 1, contrato, codigoVex, kAdm, kAdm, std::string("12345678000195"), std::string(nome),
          std::string("52998224725"), std::string(pis), std::string("Analista"), std::string("1.01"), 3};
}

class TipoIntegracaoApiVexTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    // A skip in the base SetUp does not stop this method by itself, so it has to return before
    // touching the server or the database.
    if (IsSkipped()) return;
    const std::string ca = rest.pasta + "/ca.pem";
    // The temporary stream closes at the end of the statement, so the certificate is fully on disk
    // before its path is configured.
    std::ofstream(ca) << rest.servidor.CertificadoPEM();
    rest.variaveis.Definir(kConfigApiVexUrl, rest.servidor.Endereco(""));
    rest.variaveis.Definir(kConfigApiVexCA, ca);
    rest.variaveis.Definir(kConfigApiVexChave, "chave-vex-9");
    rest.variaveis.Definir(kConfigInscricaoCliente, "12.345.678/0001-95");
    TnVexAPIToken::GravarToken(kToken);
    // Rows from the demo data would otherwise decide between POST and PUT.
    Esvaziar({"ADMISSAOINTEGRACAOVEX", "AFASTAMENTOINTEGRACAOVEX"});
  }
  // The send date is always set, so a later "pendente" can only come from the code under test.
  void SemearRastreio(int contrato, int codigoVex, int ativo) {
    Conexao().Executar(
        "INSERT INTO ADMISSAOINTEGRACAOVEX (CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, CODIGOVEX, ATIVO, DATAENVIO, "
        "DATAADM, CPFFUNC) VALUES (1, 1, :C, :V, :A, TIMESTAMP '2026-01-05 10:00:00', DATE '2026-03-02', '529')",
        {{"C", contrato}, {"V", codigoVex}, {"A", ativo}});
  }
  // CODIGOVEX, ATIVO and whether DATAENVIO is set, of the contract's rows.
  std::vector<std::string> Rastreio(int contrato) {
    // A seeded row reads for example "77/1/enviado"; a contract without tracking rows gives an
    // empty list.
    std::vector<std::string> r;
    auto ds = Conexao().Abrir(
        "SELECT CODIGOVEX, ATIVO, DATAENVIO FROM ADMISSAOINTEGRACAOVEX WHERE CODIGOFUNCCONTR = :C ORDER BY CODIGOVEX",
        {{"C", contrato}});
    for (; !ds->Eof(); ds->Next())
      r.push_back(ds->FieldByName("CODIGOVEX").ComoString() + "/" + ds->FieldByName("ATIVO").ComoString() + "/" +
                  (ds->FieldByName("DATAENVIO").EhNulo() ? "pendente" : "enviado"));
    return r;
  }
  // Runs the include loop and, when a second dataset is given, the inactivation loop after it. An
  // error from either leaves through here and the collected notices are lost with it.
  std::vector<std::string> Incluir(TnClientDataSet& selecao, TnClientDataSet* inativar = nullptr) {
    std::vector<std::string> notificacoes;
    // Declared before the sender, which keeps a bare pointer to it, so it is destroyed after the
    // sender.
    TnObservadorTeste o(notificacoes, "tela");
    auto tipo = TnRuvTipoIntegracaoApiVex::New<TnRuvTipoIntegracaoAdmissaoApiVex>();
    tipo->SetDataSet(&selecao).SetDataSetInativar(inativar).SetObserver(&o);
    tipo->IncluirRegistro();
    if (inativar) tipo->InativarRegistro();
    return notificacoes;
  }

  // The fixture is built anew for each test, so queued replies, received requests and variables do
  // not carry over.
  teste::TnAmbienteRestTeste rest{"vex"};
};

TEST_P(TipoIntegracaoApiVexTeste, AnIncludePostsTheBodyWithTheBearerAndWritesTheTrackingRow) {
  // The reply has to be queued before the loop runs, because the send waits for it.
  rest.servidor.Enfileirar(Json(R"({"success":true,"data":{"admissaoId":901},"message":["ok"]})"));
  auto selecao = SelecaoAdmissao({Linha(10, TnValor(), "ANA SOUZA")});
  const auto notificacoes = Incluir(*selecao);
  const auto pedidos = rest.servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].metodo, "POST");
  EXPECT_EQ(pedidos[0].caminho, "/api/v2/Admissao");
  EXPECT_EQ(pedidos[0].cabecalhos.at("authorization"), std::string("Bearer ") + kToken);
  const auto corpo = nlohmann::json::parse(pedidos[0].corpo);
  // An upper limit on the keys, so a field added to the body by accident is noticed.
  EXPECT_LE(corpo.size(), 10u);
  EXPECT_FALSE(corpo.contains("pisFuncionario"));  // a worker without PIS
  EXPECT_EQ(corpo["ativo"], true);
  // The row holds 52998224725; the body must carry it punctuated, as it must the registration
  // number below.
  EXPECT_EQ(corpo["cpfFuncionario"], "529.982.247-25");
  EXPECT_EQ(corpo["inscricaoFederal"], "12.345.678/0001-95");
  EXPECT_EQ(corpo["dataAdmissao"], "2026-03-02");
  // The contract is an integer in the row but text in the body.
  EXPECT_EQ(corpo["codigoContrato"], "10");
  // 901 comes from the reply, since the row itself had no code.
  EXPECT_EQ(Rastreio(10), (std::vector<std::string>{"901/1/enviado"}));
  ASSERT_EQ(notificacoes.size(), 1u);
  // Finding the text at position 0 with rfind means "starts with"; the date that follows is left
  // out of the comparison.
  EXPECT_EQ(notificacoes[0].rfind("tela ok: Admissão Exportada Com Sucesso Empresa 1 - Admissão", 0), 0u)
      << notificacoes[0];
  EXPECT_NE(notificacoes[0].find("ANA SOUZA"), std::string::npos);
  // The token is in the request header but must not reach the log.
  EXPECT_EQ(rest.log.str().find(kToken), std::string::npos);
}

TEST_P(TipoIntegracaoApiVexTeste, AKnownRecordGoesAsAPutAndComesBackActive) {
  // Seeded inactive, so the final "77/1/enviado" proves both that an inactive row still leads to a
  // PUT and that it is made active again.
  SemearRastreio(10, 77, 0);
  rest.servidor.Enfileirar(Json(R"({"success":true,"message":[]})"));
  auto selecao = SelecaoAdmissao({Linha(10, 77, "ANA SOUZA", "12056412547")});
  const auto notificacoes = Incluir(*selecao);
  const auto pedidos = rest.servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].metodo, "PUT");
  EXPECT_EQ(pedidos[0].caminho, "/api/v2/Admissao/77");
  // The digits are split 3-5-2-1: 12056412547 becomes 120.56412.54.7.
  EXPECT_EQ(nlohmann::json::parse(pedidos[0].corpo)["pisFuncionario"], "120.56412.54.7");
  EXPECT_EQ(Rastreio(10), (std::vector<std::string>{"77/1/enviado"}));
  ASSERT_EQ(notificacoes.size(), 1u);
  // The reply had no data, which is what selects the text for an update.
  EXPECT_EQ(notificacoes[0].rfind("tela ok: Admissão Alterada Com Sucesso ", 0), 0u) << notificacoes[0];
}

TEST_P(TipoIntegracaoApiVexTeste, AnInactivationCarriesOnlyTheIdentityAndAtivoFalse) {
  SemearRastreio(12, 80, 1);
  rest.servidor.Enfileirar(Json(R"({"success":true,"message":[]})"));
  // The include loop runs over no rows, so the single request below can only come from the
  // inactivation.
  auto vazia = SelecaoAdmissao({});
  // The row carries a PIS, a job and a schedule, so their absence from the body shows that the
  // model left them out and not that they were missing.
  auto inativar = SelecaoAdmissao({Linha(12, 80, "REGISTRO SERÁ INATIVADO", "12056412547")});
  Incluir(*vazia, inativar.get());
  const auto pedidos = rest.servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].caminho, "/api/v2/Admissao/80");
  const auto corpo = nlohmann::json::parse(pedidos[0].corpo);
  EXPECT_EQ(corpo["ativo"], false);
  for (const char* k : {"pisFuncionario", "descricaoCargo", "codigoContrato", "codigoOrganograma", "escalaFuncionario"})
    EXPECT_FALSE(corpo.contains(k)) << k;
  // ATIVO falls to 0 while the send date stays set: the row is finished, not pending.
  EXPECT_EQ(Rastreio(12), (std::vector<std::string>{"80/0/enviado"}));
}

TEST_P(TipoIntegracaoApiVexTeste, RepliesAndFailuresEndAsTheirPathSays) {
  struct Caso {
    const char* nome;
    bool conhecido;  // a tracking row (code 77) before the send
    std::vector<TnRespostaTeste> respostas;
    std::vector<std::string> rastreio;
    const char* inicioNotificacao;
    const char* trecho;
    bool levanta;
  };
  // A refusal with a readable body gives a notice whatever its HTTP status, 400 or 200. An empty
  // 500 raises instead: on an include it leaves the loop, on an update it becomes a notice
  // containing "HTTP 500" and the send date is cleared. Message lines are joined with CR LF and
  // blank ones dropped, so " " and "b" give just "b".
  const std::vector<Caso> casos = {
      {"error reply with body", false, {Json(R"({"success":false,"message":["a","b"]})", 400)}, {},
       "tela erro: Erro ao Exportar Admissão: Empresa 1", "a\r\nb", false},
      {"blank first line is replaced", false, {Json(R"({"success":false,"message":[" ","b"]})")}, {},
       "tela erro: Erro ao Exportar Admissão: ", "ANA SOUZA b", false},
      {"include success without code", false, {Json(R"({"success":true,"message":[]})")}, {},
       "tela erro: Erro ao Exportar Admissão: ", kMsgCodigoVexNaoRecebido, false},
      {"transport failure on include ends the loop", false, {{500, "", "text/plain"}}, {}, nullptr, nullptr, true},
      {"transport failure on update clears the send date", true, {{500, "", "text/plain"}}, {"77/1/pendente"},
       "tela erro: Erro ao Exportar Admissão: ", "HTTP 500", false},
      {"refused update keeps the send date", true, {Json(R"({"success":false,"message":["não"]})")},
       {"77/1/enviado"}, "tela erro: ", "não", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // All cases use contract 10, so a row left by one would turn the next include into an update.
    Esvaziar({"ADMISSAOINTEGRACAOVEX"});
    if (c.conhecido) SemearRastreio(10, 77, 1);
    for (const auto& r : c.respostas) rest.servidor.Enfileirar(r);
    // The row carries code 77 only when the tracking row was seeded, as a real selection would
    // give it.
    auto selecao = SelecaoAdmissao({Linha(10, c.conhecido ? TnValor(77) : TnValor(), "ANA SOUZA")});
    std::vector<std::string> notificacoes;
    // When the loop raises, the assignment never happens and the list stays empty; such cases have
    // no expected beginning and stop before the notice checks.
    const std::string erro = Erro([&] { notificacoes = Incluir(*selecao); });
    EXPECT_EQ(!erro.empty(), c.levanta) << erro;
    EXPECT_EQ(Rastreio(10), c.rastreio);
    if (!c.inicioNotificacao) continue;
    ASSERT_EQ(notificacoes.size(), 1u);
    EXPECT_EQ(notificacoes[0].rfind(c.inicioNotificacao, 0), 0u) << notificacoes[0];
    EXPECT_NE(notificacoes[0].find(c.trecho), std::string::npos) << notificacoes[0];
  }
}

TEST_P(TipoIntegracaoApiVexTeste, AFailedUpdateLetsTheLoopGoOnAndObserversHearInOrder) {
  SemearRastreio(10, 77, 1);
  // Replies are used in the order queued: the 500 meets contract 10, the success contract 11.
  rest.servidor.Enfileirar({500, "", "text/plain"});
  rest.servidor.Enfileirar(Json(R"({"success":true,"data":{"admissaoId":902},"message":[]})"));
  auto selecao = SelecaoAdmissao({Linha(10, 77, "ANA SOUZA"), Linha(11, TnValor(), "BRUNO LIMA")});
  std::vector<std::string> registro;
  TnObservadorTeste a(registro, "a"), b(registro, "b");
  auto tipo = TnRuvTipoIntegracaoApiVex::New<TnRuvTipoIntegracaoAdmissaoApiVex>();
  // The order of registration, a before b, is the order expected within each row.
  tipo->SetObserver(&a).SetObserver(&b).SetDataSet(selecao.get());
  tipo->IncluirRegistro();
  // Two rows times two observers. The entries must alternate, since a row is announced to everyone
  // before the next one is sent.
  ASSERT_EQ(registro.size(), 4u);
  EXPECT_EQ(registro[0].rfind("a erro:", 0), 0u);
  EXPECT_EQ(registro[1].rfind("b erro:", 0), 0u);
  EXPECT_EQ(registro[2].rfind("a ok:", 0), 0u);
  EXPECT_EQ(registro[3].rfind("b ok:", 0), 0u);
  // The failed row stays active and waits for another run, while the row after it was stored as
  // usual.
  EXPECT_EQ(Rastreio(10), (std::vector<std::string>{"77/1/pendente"}));
  EXPECT_EQ(Rastreio(11), (std::vector<std::string>{"902/1/enviado"}));
}

TEST_P(TipoIntegracaoApiVexTeste, ClearingARowWithoutCodeTouchesNothing) {
  SemearRastreio(10, 77, 1);
  auto selecao = SelecaoAdmissao({Linha(10, TnValor(), "ANA SOUZA")});
  auto tipo = TnRuvTipoIntegracaoApiVex::New<TnRuvTipoIntegracaoAdmissaoApiVex>();
  // The tracking table does hold a row for this contract, but the dataset row has no code, and the
  // code is the only thing that identifies it here.
  tipo->SetDataSet(selecao.get()).LimparDataEnvioRegistro();
  EXPECT_EQ(Rastreio(10), (std::vector<std::string>{"77/1/enviado"}));
  auto comCodigo = SelecaoAdmissao({Linha(10, 77, "ANA SOUZA")});
  // The same sender is pointed at another dataset, whose code 77 now finds the row.
  tipo->SetDataSet(comCodigo.get()).LimparDataEnvioRegistro();
  EXPECT_EQ(Rastreio(10), (std::vector<std::string>{"77/1/pendente"}));
  // Not even a token request goes out: clearing works on the database alone.
  EXPECT_TRUE(rest.servidor.Pedidos().empty());
}

TEST_P(TipoIntegracaoApiVexTeste, TheTokenIsAskedOnceAndKeptOnlyEnciphered) {
  // Removes the token stored by SetUp, which makes the sender ask for one.
  Conexao().Executar("UPDATE OPCAOSISTEMA SET TOKENVEX = NULL");
  // Replies are chosen by path and not queued, because the number and order of the requests is
  // what this test checks.
  rest.servidor.Responder([](const TnPedidoRecebidoTeste& p) {
    if (p.caminho == "/api/v2/token") return Json(R"({"success":true,"data":{"token":"novo-tk-31"}})");
    return Json(R"({"success":true,"data":{"admissaoId":5},"message":[]})");
  });
  auto selecao = SelecaoAdmissao({Linha(10, TnValor(), "ANA SOUZA"), Linha(11, TnValor(), "BRUNO LIMA")});
  Incluir(*selecao);
  const auto pedidos = rest.servidor.Pedidos();
  // One token request and two includes: the second row uses the token again without asking.
  ASSERT_EQ(pedidos.size(), 3u);
  EXPECT_EQ(pedidos[0].caminho, "/api/v2/token");
  // The token request identifies itself with the configured key, and the includes that follow with
  // the token just received.
  EXPECT_EQ(pedidos[0].cabecalhos.at("x-api-key"), "chave-vex-9");
  EXPECT_EQ(pedidos[1].cabecalhos.at("authorization"), "Bearer novo-tk-31");
  const std::string guardado =
      Conexao().Abrir("SELECT TOKENVEX FROM OPCAOSISTEMA")->FieldByName("TOKENVEX").ComoString();
  // The stored text is marked with "v1:" and does not contain the token, while LerTokenGuardado
  // returns the token itself.
  EXPECT_EQ(guardado.rfind("v1:", 0), 0u);
  EXPECT_EQ(guardado.find("novo-tk-31"), std::string::npos);
  EXPECT_EQ(TnVexAPIToken::LerTokenGuardado(), "novo-tk-31");
  EXPECT_EQ(rest.log.str().find("novo-tk-31"), std::string::npos);
  // A token an earlier version stored in clear still reads.
  Conexao().Executar("UPDATE OPCAOSISTEMA SET TOKENVEX = 'claro-1'");
  // Without the "v1:" mark the stored text is returned as it stands.
  EXPECT_EQ(TnVexAPIToken::LerTokenGuardado(), "claro-1");
}

TEST_P(TipoIntegracaoApiVexTeste, NothingIsSentWithoutTheAddress) {
  // The other settings and the token remain, so the missing address is the only possible cause of
  // the error.
  rest.variaveis.Remover(kConfigApiVexUrl);
  auto selecao = SelecaoAdmissao({Linha(10, TnValor(), "ANA SOUZA")});
  const std::string erro = Erro([&] { Incluir(*selecao); });
  // The message must say what is missing and also name the setting to fill in.
  EXPECT_NE(erro.find("Endereço do serviço"), std::string::npos) << erro;
  EXPECT_NE(erro.find(kConfigApiVexUrl), std::string::npos) << erro;
  EXPECT_TRUE(rest.servidor.Pedidos().empty());
}

TEST(RespostaVexTeste, ReadsTheEnvelope) {
  // The code arrives as the text "12" and must be read as the number 12; the blank message line is
  // skipped, which leaves "x".
  const TResponseVex r = TResponseVex::Ler(R"({"success":true,"data":{"afastamentoId":"12"},"message":["", "x"]})");
  EXPECT_EQ(r.StatusEnvio(), TnStatusEnvio::sSucesso);
  ASSERT_TRUE(r.FData.has_value());
  EXPECT_EQ(r.FData->FAfastamentoId, 12);
  EXPECT_EQ(r.Message(), "x");
  // A reply without data leaves FData unset, and the send code tells this apart from a code of 0.
  EXPECT_FALSE(TResponseVex::Ler(R"({"success":false})").FData.has_value());
  // Valid JSON that is not an object is refused just like text that is no JSON at all, so an HTML
  // error page cannot pass for a reply.
  EXPECT_ANY_THROW(TResponseVex::Ler("[1]"));
  EXPECT_ANY_THROW(TResponseVex::Ler("<html>"));
}

}  // namespace

// Instantiates the database suite; RespostaVexTeste is a plain TEST and runs without it.
TAVIREL_NOS_DOIS_MOTORES(TipoIntegracaoApiVexTeste);

}  // namespace nRuvTipoIntegracaoApiVex_U_test
}  // namespace corvane
