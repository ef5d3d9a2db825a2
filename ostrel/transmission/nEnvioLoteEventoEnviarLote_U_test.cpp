// The send and query of event batches against the loopback HTTPS server,
// which plays the eSocial and EFD-Reinf services (the company's certificate
// required) with answers built to their official layouts, each validated in
// the test: the send's and the query's outcome tables, the counters, the
// step's stop questions, and a run without any address configured.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "nConsultarLoteEvento_U.h"
#include "nEnvioLoteEventoEnviarLote_U.h"
#include "nEnvioLoteEvento_U.h"
#include "nUtileSocialCfgServico_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nServicoLote_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/bookkeeping/testsupport/nEscritoresTeste_U.h"
#include "platform/bookkeeping/testsupport/nRetornosReinfTeste_U.h"
#include "platform/bookkeeping/testsupport/nRetornosTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nServidorHTTPSTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nEnvioLoteEventoEnviarLote_U_test {
namespace {

namespace fs = std::filesystem;
namespace bt = bookkeeping::teste;

// The SQL texts in SetUp carry the same company as a literal 1.
constexpr int kEmpresa = 1;
constexpr std::int64_t kLote = 700001;
// The last three digits of the event codes end their Ids (see Id), so they must differ between
// events.
constexpr std::int64_t kEvento1 = 700011;
constexpr std::int64_t kEvento2 = 700012;
// In the order of the paths in Enderecos: the address at position i belongs to the path at
// position i. Position 0, the eSocial send, is redirected by one of the send cases.
const char* const kServicos[] = {"TAVIREL_SERVICO_ESOCIAL_ENVIO_2", "TAVIREL_SERVICO_ESOCIAL_CONSULTA_2",
                                 "TAVIREL_SERVICO_REINF_ENVIO_2", "TAVIREL_SERVICO_REINF_CONSULTA_2"};

// Named after the process id, so that parallel test processes do not overwrite each other's keys
// and certificates.
std::string PastaTesteEnvio() {
  static const std::string pasta = (fs::path(::testing::TempDir()) / ("envio_" + std::to_string(::getpid()))).string();
  fs::create_directories(pasta);
  return pasta;
}

// The temporary stream closes at the end of the statement, so the file is complete before the
// server or the client opens it.
void GravarArquivoEnvio(const std::string& caminho, const std::string& texto) {
  std::ofstream(caminho, std::ios::binary | std::ios::trunc) << texto;
}

// Puts a loopback server in the place of the services through environment variables. Both sides
// are set up to know each other: the server gets the company's certificate, the client gets the
// server's.
class EnvioConsultaLoteTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    // When the base class skips the test, servidor_ stays null; TearDown and Enderecos allow for
    // that.
    if (IsSkipped()) return;
    const std::string pasta = PastaTesteEnvio() + "/" + std::to_string(TipoCon());
    ::setenv("TAVIREL_CHAVE_LOCAL", (pasta + "_chave").c_str(), 1);
    for (const char* t : {"ESOCIALXML", "ESOCIALTRANSACAORETORNO", "ESOCIALTRANSACAO", "ESOCIALCERTIFICADO"})
      fw::ExecutarSQLDireto(std::string("DELETE FROM ") + t);
    fw::ExecutarSQLDireto("DELETE FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1");
    bt::InserirConfiguracaoESocial(Contexto().Conexao(), kEmpresa);
    fw::ExecutarSQLDireto("UPDATE ESOCIALCFG SET TIPOINSC = 1, INSCRFEDERAL = '12345678000199' WHERE CODIGOEMPRESA = 1");
    // The configuration row was written by direct SQL, so it is loaded again before a step uses
    // it.
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
    bt::GravarCertificadoTeste(Contexto().Conexao(), kEmpresa, pasta);
    const std::string pemEmpresa = pasta + "/empresa.pem";
    // The company's certificate must already be stored, since it is read back here. The server
    // takes this file as the client certificate to accept.
    GravarArquivoEnvio(pemEmpresa,
                       bookkeeping::TnControleCertificadoDigital::Carregar(Contexto().Conexao(), kEmpresa).CertificadoPEM());
    servidor_ = std::make_unique<fw::teste::TnServidorHTTPSTeste>(pasta + "/servidor", pemEmpresa);
    const std::string ca = pasta + "/servidor.pem";
    // The server's own certificate is written out and named as the authority the client trusts;
    // otherwise the HTTPS connection would be refused.
    GravarArquivoEnvio(ca, servidor_->CertificadoPEM());
    ::setenv(bookkeeping::kConfigAutoridadesServicos, ca.c_str(), 1);
    ::setenv(bookkeeping::kConfigTempoLimiteServicos, "3000", 1);
    // Comes last because the addresses can only be asked of a server that exists.
    Enderecos(true);
  }
  void TearDown() override {
    // The environment belongs to the whole process, so what SetUp defined is removed before the
    // next test.
    Enderecos(false);
    ::unsetenv(bookkeeping::kConfigAutoridadesServicos);
    ::unsetenv(bookkeeping::kConfigTempoLimiteServicos);
    ::unsetenv("TAVIREL_CHAVE_LOCAL");
    servidor_.reset();
    fw::teste::TnTesteModulo::TearDown();
  }
  // Sets the four service addresses, or removes them. It also removes them when asked to set them
  // without a server.
  void Enderecos(bool definidos) {
    const char* caminhos[] = {"/envio", "/consulta", "/reinf/lotes", "/reinf/consulta"};
    for (int i = 0; i < 4; ++i)
      if (definidos && servidor_)
        ::setenv(kServicos[i], servidor_->Endereco(caminhos[i]).c_str(), 1);
      else
        ::unsetenv(kServicos[i]);
  }

  // A batch row of event kind `evento` with one event (two with dois),
  // both in 7; its stored XML a plain envelope.
  void Lote(int status, const std::string& evento, int tentativas, const char* protocolo = nullptr,
            int escrituracao = 1, bool dois = false, std::int64_t codigo = kLote) {
    // Operation 6 marks the row as a batch. The kind of batch row follows the bookkeeping: 1 is
    // eSocial, and the tests pass 2 for EFD-Reinf.
    bt::InserirTransacao(Contexto().Conexao(), kEmpresa, codigo,
                         escrituracao == 1 ? "ENVIOLOTEEVENTOS" : "ENVIOLOTEEVENTOSEFDREINF", status, nullptr, 6);
    // The failure counter is not set here and stays null, so the first failure starts from
    // tentativas. A null protocolo is stored as NULL, which makes the batch one to send.
    fw::ExecutarSQLDireto(
        "UPDATE ESOCIALTRANSACAO SET EVENTOLOTE = :E, NUMTENTAENVIOCONSULTALOTE = :N, PROTOCOLO = :P, ESCRITURACAO = :B "
        "WHERE CODIGOESOCIALTRANSACAO = :T",
        {{"E", evento},
         {"N", tentativas},
         {"P", protocolo ? fw::TnValor(std::string(protocolo)) : fw::TnValor()},
         {"B", escrituracao},
         {"T", fw::TnValor(codigo)}});
    bookkeeping::GravarXMLTransacao(Contexto().Conexao(), kEmpresa, codigo, "<eSocial><envioLoteEventos/></eSocial>");
    // Batches with another code exist only to be found by the stop questions, so they get no
    // events.
    if (codigo != kLote) return;
    for (std::int64_t e : dois ? std::vector<std::int64_t>{kEvento1, kEvento2} : std::vector<std::int64_t>{kEvento1}) {
      bt::InserirTransacao(Contexto().Conexao(), kEmpresa, e, evento, 7);
      // Ties the event to the batch and gives it the Id by which a query's answer finds it.
      fw::ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET CODIGOESOCIALTRANSACAOLOTE = :L, IDEVENTO = :I, ESCRITURACAO = :B "
                            "WHERE CODIGOESOCIALTRANSACAO = :T",
                            {{"L", fw::TnValor(kLote)}, {"I", Id(e)}, {"B", escrituracao}, {"T", fw::TnValor(e)}});
    }
  }
  static std::string Id(std::int64_t evento) {
    // 700011 gives "011", which completes the 33 fixed characters to an Id of 36.
    return "ID1123456780000002024050607080900" + std::to_string(evento).substr(3);
  }
  // A step object of the run's company, bookkeeping and restricted production.
  template <class T>
  static std::unique_ptr<T> Passo(int escrituracao = 1) {
    auto passo = std::make_unique<T>();
    passo->SetCodigoEmpresa(kEmpresa);
    passo->SetEscrituracao(escrituracao);
    passo->SetTipoAmbiente(bookkeeping::TnAmbienteTransacao::amProducaoRestrita);
    return passo;
  }
  // Works with a new step object on each call, so a second run knows only what the first left in
  // the database.
  void Enviar(int escrituracao = 1) { Passo<TnEnvioLoteEventoEnviarLote>(escrituracao)->Processar(); }
  void Consultar(int escrituracao = 1) { Passo<TnConsultarLoteEvento>(escrituracao)->Processar(); }
  // STATUS, PROTOCOLO, NUMTENTAENVIOCONSULTALOTE, NUMFALHASENVIOCONSULTALOTE of the batch.
  std::string Situacao() {
    // A null prints as nothing: a batch not yet sent reads "4,,0,;", with no protocol and no
    // failure counter.
    return Linhas("SELECT STATUS, PROTOCOLO, NUMTENTAENVIOCONSULTALOTE, NUMFALHASENVIOCONSULTALOTE FROM "
                  "ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(kLote));
  }
  // Gives "" when the transaction has no occurrence, and ";" when it has one without description,
  // so the two can be told apart.
  std::string Ocorrencia(std::int64_t codigo = kLote) {
    return Linhas("SELECT DESCRICAO FROM ESOCIALTRANSACAORETORNO WHERE CODIGOESOCIALTRANSACAO = " +
                  std::to_string(codigo) + " ORDER BY SEQ");
  }
  // The answer, validated against its official layout.
  std::string Validado(const std::string& documento) {
    // Catches a mistake in a test's own answer here, before it shows up as a strange outcome of
    // the step. The document is returned even when it is invalid, and the test goes on.
    EXPECT_NO_THROW(bookkeeping::ValidarXMLEvento(Contexto(), documento)) << documento;
    return documento;
  }
  // The document is validated before it is wrapped, since the layout describes the content and not
  // the SOAP envelope.
  fw::teste::TnRespostaTeste SOAP(const std::string& operacao, const std::string& documento) {
    return {200, bt::RespostaSOAPTeste(operacao, Validado(documento))};
  }

  std::unique_ptr<fw::teste::TnServidorHTTPSTeste> servidor_;
};

// The send's outcomes: by the reply and by the failures, with the counters.
TEST_P(EnvioConsultaLoteTeste, EnvioPorResposta) {
  // tentativas is the attempt counter before the send, and situacao the batch row after it, as
  // Situacao prints it.
  struct Caso {
    const char* nome;
    int tentativas;
    std::function<void()> semear;  // the answers, or the address
    const char* situacao;
    const char* ocorrencia;  // the start of the batch's first occurrence; empty: none
  };
  const std::string protocolo = "1.2.202405.0000000000000000001";
  // Queues an answer without validating it, for the replies that are meant to be wrong.
  auto resposta = [&](int status, std::string corpo) { servidor_->Enfileirar({status, std::move(corpo)}); };
  // The counters show the fallback at work. In "resposta fora do esperado" both start at 3 and end
  // at 4, under the limit, and the batch stays in 4. In the last case 10 becomes 11, and the batch
  // is rejected with 3.
  const Caso casos[] = {
      {"201 com protocolo", 0, [&] { servidor_->Enfileirar(SOAP("EnviarLoteEventos", bt::RetornoEnvioTeste(201, protocolo))); },
       "4,1.2.202405.0000000000000000001,1,0;", ""},
      {"301", 0, [&] { servidor_->Enfileirar(SOAP("EnviarLoteEventos", bt::RetornoEnvioTeste(301, ""))); }, "14,,1,0;", ""},
      {"401 com ocorrências", 0,
       [&] {
         // The reply was read without trouble, so the failure counter ends at 0 although the batch
         // is refused, and the occurrence is the service's own text.
         servidor_->Enfileirar(SOAP("EnviarLoteEventos",
                                    bt::RetornoEnvioTeste(401, "", {{143, "Lote com erro de leiaute", 1, "loteEventos"}})));
       },
       "3,,1,0;", "Lote com erro de leiaute"},
      {"resposta fora do esperado", 3,
       [&] { resposta(200, bt::RespostaSOAPTeste("EnviarLoteEventos", "<eSocial><outraCoisa/></eSocial>")); }, "4,,4,4;",
       "Ocorreu um erro ao Processar Envio Lote. Serão efetuadas novas tentativas de envio automaticamente. Erro: "},
      {"HTTP 500", 0, [&] { resposta(500, bt::FalhaSOAPTeste("Erro interno")); }, "12,,1,1;",
       "Ocorreu um erro ao Enviar Lote. Serão efetuadas novas tentativas de envio automaticamente. Este pode ser"},
      {"porta recusada", 0, [&] { ::setenv(kServicos[0], "https://127.0.0.1:1/envio", 1); }, "12,,1,1;",
       "Ocorreu um erro ao Enviar Lote. Serão efetuadas novas tentativas de envio automaticamente."},
      {"tempo esgotado", 0,
       [&] {
         ::setenv(bookkeeping::kConfigTempoLimiteServicos, "300", 1);
         // The answer comes after 2000 ms, well past the limit just lowered to 300.
         servidor_->Enfileirar({200, "<a/>", "text/xml", std::chrono::milliseconds(2000)});
       },
       "12,,1,1;", "Ocorreu um erro ao Enviar Lote. Serão efetuadas novas tentativas de envio automaticamente."},
      {"HTTP 500 na décima primeira", 10, [&] { resposta(500, bt::FalhaSOAPTeste("Erro interno")); }, "3,,11,11;",
       "Ocorreu um erro ao Enviar Lote. Foram efetuadas várias tentativas de envio. Favor, verifique"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The cases use the same codes, so rows of the case before would collide with the new batch.
    fw::ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAORETORNO");
    fw::ExecutarSQLDireto("DELETE FROM ESOCIALXML");
    fw::ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO");
    Lote(bookkeeping::kStatusValidada, "S-1000", c.tentativas);
    // Two of the cases change the send address or the time limit, so both are put back before each
    // case.
    Enderecos(true);
    ::setenv(bookkeeping::kConfigTempoLimiteServicos, "3000", 1);
    c.semear();
    Enviar();
    EXPECT_EQ(Situacao(), c.situacao);
    const std::string o = Ocorrencia();
    // For the cases with an empty expectation the occurrences are not compared.
    if (*c.ocorrencia) {
      // Only the start is compared, as the rest carries the text of the underlying error.
      EXPECT_EQ(o.rfind(c.ocorrencia, 0), 0u) << o;
      if (o.rfind("Ocorreu", 0) == 0) EXPECT_EQ(o.substr(o.size() - 3), ". ;") << o;  // the message ends in a blank
    }
  }
  // The exchange's errors gave every event the same occurrence.
  EXPECT_EQ(Ocorrencia(kEvento1).rfind("Ocorreu um erro ao Enviar Lote. Foram efetuadas", 0), 0u);
}

// Ten attempts behind it, a batch whose last reply was processed is not
// rejected by one failure: the failures in a row decide.
TEST_P(EnvioConsultaLoteTeste, FalhasSeguidasDecidemARejeicao) {
  Lote(bookkeeping::kStatusValidada, "S-1000", 10);
  // With the counter left null the failures would start at 10 and this send would reject the
  // batch. The stored 0 makes it the first failure: 11 attempts, 1 failure, status 12.
  fw::ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET NUMFALHASENVIOCONSULTALOTE = 0 WHERE OPERACAO = 6");
  servidor_->Enfileirar({500, bt::FalhaSOAPTeste("Erro interno")});
  Enviar();
  EXPECT_EQ(Situacao(), "12,,11,1;");
  // Sent again with the same code and XML on the next run.
  servidor_->Enfileirar(SOAP("EnviarLoteEventos", bt::RetornoEnvioTeste(201, "1.2.202405.0000000000000000009")));
  // A batch in 12 without protocol is picked up again. The attempts go on to 12 while the failures
  // fall back to 0.
  Enviar();
  EXPECT_EQ(Situacao(), "4,1.2.202405.0000000000000000009,12,0;");
  // The processed reply removed the occurrence that the failed send had left.
  EXPECT_EQ(Ocorrencia(), "");
  const auto pedidos = servidor_->Pedidos();
  // Stops the test if a request is lacking, since both are read by position below.
  ASSERT_EQ(pedidos.size(), 2u);
  // A second attempt must not change the batch: the service gets the same body twice.
  EXPECT_EQ(pedidos[0].corpo, pedidos[1].corpo);
  EXPECT_NE(pedidos[1].corpo.find("<envioLoteEventos/>"), std::string::npos);
  // A client subject shows that the company's certificate was presented in the connection.
  EXPECT_NE(pedidos[1].sujeitoCliente, "");
  // The reply is the batch's stored return; the events carry the send time.
  EXPECT_NE(bookkeeping::LerXMLTransacao(Contexto().Conexao(), kEmpresa, kLote, bookkeeping::TnColunaXML::Retorno)
                .find("0000000000000000009"),
            std::string::npos);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE DATAENVIO IS NOT NULL AND CODIGOESOCIALTRANSACAOLOTE = " +
                   std::to_string(kLote)),
            "1;");
}

// With no address configured nothing leaves the machine: the batch waits in
// 12 with the setting named.
TEST_P(EnvioConsultaLoteTeste, SemEnderecoNadaSai) {
  // SetUp defined the addresses, so they are taken away before the step runs.
  Enderecos(false);
  Lote(bookkeeping::kStatusValidada, "S-1000", 0);
  Enviar();
  // The lack of an address counts as a failed exchange: one attempt, one failure, and the batch
  // waits in 12 for the next run.
  EXPECT_EQ(Situacao(), "12,,1,1;");
  const std::string o = Ocorrencia();
  EXPECT_NE(o.find("Endereço do serviço EnviarLoteEventos do ambiente 2"), std::string::npos) << o;
  EXPECT_NE(o.find("não configurado (TAVIREL_SERVICO_ESOCIAL_ENVIO_2)"), std::string::npos) << o;
  // The server is running and reachable, so an empty list proves that no request was made.
  EXPECT_TRUE(servidor_->Pedidos().empty());
}

// Step 7 stops for a rejected batch of the run and for an S-1200 batch
// awaiting its query, not for an S-2200 one.
TEST_P(EnvioConsultaLoteTeste, PassoParaPorLoteRejeitadoOuLimite) {
  struct Caso {
    const char* nome;
    int status;
    const char* evento;
    bool envia;
  };
  const Caso casos[] = {{"rejeitado", bookkeeping::kStatusRejeitada, "S-2200", false},
                        {"S-1200 aguardando", bookkeeping::kStatusValidada, "S-1200", false},
                        {"S-2200 aguardando", bookkeeping::kStatusValidada, "S-2200", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    fw::ExecutarSQLDireto("DELETE FROM ESOCIALXML");
    fw::ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO");
    // The batch that would be sent: in 4 and without protocol. The other one, of code 600001, is
    // what may stop the step.
    Lote(bookkeeping::kStatusValidada, "S-1000", 0);
    // A batch in 4 needs a protocol to count as awaiting its query; without one it would itself be
    // waiting to be sent.
    Lote(c.status, c.evento, 0, c.status == bookkeeping::kStatusValidada ? "1.2.1" : nullptr, 1, false, 600001);
    // The server keeps the requests of earlier cases, so the count is compared with the one before
    // the run.
    const std::size_t antes = servidor_->Pedidos().size();
    // Queued in the cases that send nothing too. Answers left over are equal to the one the last
    // case expects, so it does not matter which of them it receives.
    servidor_->Enfileirar(SOAP("EnviarLoteEventos", bt::RetornoEnvioTeste(201, "1.2.202405.0000000000000000002")));
    Passo<TnEnvioLoteEvento>()->Processar();
    EXPECT_EQ(servidor_->Pedidos().size(), antes + (c.envia ? 1 : 0));
    // A batch held back keeps its row untouched: no attempt is counted and the failure counter is
    // still null.
    EXPECT_EQ(Situacao(), c.envia ? "4,1.2.202405.0000000000000000002,1,0;" : "4,,0,;");
  }
}

// The query's outcomes on eSocial.
TEST_P(EnvioConsultaLoteTeste, ConsultaPorResposta) {
  const char* protocolo = "1.2.202405.0000000000000000001";
  // 101: still processing, the 999 occurrence, the counter grows.
  Lote(bookkeeping::kStatusValidada, "S-1000", 1, protocolo, 1, true);
  servidor_->Enfileirar(SOAP("ConsultarLoteEventos", bt::RetornoProcessamentoTeste(101, {})));
  Consultar();
  // A query counts as an attempt, so 1 becomes 2. The answer was readable, which sets the failure
  // counter from null to 0.
  EXPECT_EQ(Situacao(), "4,1.2.202405.0000000000000000001,2,0;");
  EXPECT_NE(Ocorrencia().find("Efetuando Tentativas de recepção do retorno do lote."), std::string::npos) << Ocorrencia();
  // The return date stays empty as long as the service is still processing the batch.
  EXPECT_EQ(Linhas("SELECT DATARETORNO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(kLote)),
            ";");
  const auto pedidos = servidor_->Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].caminho, "/consulta");
  EXPECT_NE(pedidos[0].corpo.find(protocolo), std::string::npos);

  // The layer's follow-up actions are not in this installation: a detail line says so.
  std::string detalhe;
  // The listener writes to a local variable, so it is removed after the query and must not outlive
  // this test.
  DefinirOuvinteLogMonitor([&](const std::string& linha) { detalhe += linha + "\n"; });
  // 201 with two events: processed, the events' statuses, receipts and returns.
  servidor_->Enfileirar(SOAP(
      "ConsultarLoteEventos",
      bt::RetornoProcessamentoTeste(201, {{Id(kEvento1), bt::RetornoEventoTeste(201, "1.1.0000000000000000011")},
                                          {Id(kEvento2), bt::RetornoEventoTeste(202, "1.1.0000000000000000012")}})));
  // The batch still has its protocol and is in 4, so the same row is queried a second time.
  Consultar();
  DefinirOuvinteLogMonitor({});
  EXPECT_NE(detalhe.find(kMsgAcoesPorEventoAusentes), std::string::npos) << detalhe;
  EXPECT_EQ(Situacao(), "8,1.2.202405.0000000000000000001,3,0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE DATARETORNO IS NOT NULL AND CODIGOESOCIALTRANSACAO = " +
                   std::to_string(kLote)),
            "1;");
  // The batch as a whole is in 8, yet its events differ: response 201 gives 8 and 202 gives 15,
  // each with its own receipt.
  EXPECT_EQ(Linhas("SELECT STATUS, RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAOLOTE = " +
                   std::to_string(kLote) + " ORDER BY CODIGOESOCIALTRANSACAO"),
            "8,1.1.0000000000000000011;15,1.1.0000000000000000012;");
  // The event's own return is stored on the event, apart from the one of the batch.
  EXPECT_NE(bookkeeping::LerXMLTransacao(Contexto().Conexao(), kEmpresa, kEvento2, bookkeeping::TnColunaXML::Retorno)
                .find("1.1.0000000000000000012"),
            std::string::npos);
  // Processed, it is not queried again.
  Consultar();
  EXPECT_EQ(servidor_->Pedidos().size(), 2u);
}

// The return events of a processed batch that cannot be applied leave it in
// 15 with the applier's message; a failed exchange never reaches the
// applier and leaves 12, queried again on the next run.
TEST_P(EnvioConsultaLoteTeste, RetornoEventosEFalhaDaConsulta) {
  const char* protocolo = "1.2.202405.0000000000000000001";
  Lote(bookkeeping::kStatusValidada, "S-1000", 1, protocolo);
  bt::TnEventoRetornoTeste evento{Id(kEvento1), bt::RetornoEventoTeste(201, "1.1.0000000000000000011")};
  // The content is in a namespace of no known layout, so the return event cannot be applied, while
  // the batch's answer around it still passes its own validation in SOAP().
  evento.totalizadores = {{"S5001", "<eSocial xmlns=\"urn:nao-e-um-totalizador\"><evtBasesTrab/></eSocial>"}};
  servidor_->Enfileirar(SOAP("ConsultarLoteEventos", bt::RetornoProcessamentoTeste(201, {evento})));
  Consultar();
  // The exchange and the reading worked, so the failures are 0 even though the batch ends in 15.
  EXPECT_EQ(Situacao(), "15,1.2.202405.0000000000000000001,2,0;");
  EXPECT_NE(Ocorrencia(), ";");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE DATARETORNO IS NOT NULL AND CODIGOESOCIALTRANSACAO = " +
                   std::to_string(kLote)),
            "1;");

  // The second half starts from a new batch with the same codes, without the return date and
  // occurrences of the first.
  fw::ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAORETORNO");
  fw::ExecutarSQLDireto("DELETE FROM ESOCIALXML");
  fw::ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO");
  Lote(bookkeeping::kStatusValidada, "S-1000", 1, protocolo);
  servidor_->Enfileirar({500, bt::FalhaSOAPTeste("Erro interno")});
  Consultar();
  // The failure counter is null and starts from the 1 attempt already made, so this failure makes
  // it 2. The protocol is kept.
  EXPECT_EQ(Situacao(), "12,1.2.202405.0000000000000000001,2,2;");
  EXPECT_EQ(Ocorrencia().rfind("Ocorreu um erro ao Enviar XML Consulta Lote. Serão efetuadas novas tentativas de "
                               "consulta automaticamente.",
                               0),
            0u);
  servidor_->Enfileirar(SOAP("ConsultarLoteEventos", bt::RetornoProcessamentoTeste(101, {})));
  // With a protocol, a batch in 12 is queried again and not sent a second time; a readable answer
  // returns it to 4.
  Consultar();
  EXPECT_EQ(Situacao(), "4,1.2.202405.0000000000000000001,3,0;");
}

// EFD-Reinf: the protocol alone goes; a failure on the eleventh attempt
// gives 18 with the message of many query attempts; processed, 8.
TEST_P(EnvioConsultaLoteTeste, ConsultaEFDReinf) {
  // With 10 attempts and a null failure counter, the next failure is the eleventh and goes over
  // the limit of 10.
  Lote(bookkeeping::kStatusValidada, "R-1000", 10, "2.202405.1", 2);
  servidor_->Enfileirar({503, "indisponível"});
  Consultar(2);
  EXPECT_EQ(Situacao(), "18,2.202405.1,11,11;");
  EXPECT_EQ(Ocorrencia().rfind("Ocorreu um erro ao Enviar Consulta Lote. Foram efetuadas várias tentativas de consulta.", 0),
            0u);
  // The events of the batch receive the occurrence as well.
  EXPECT_EQ(Ocorrencia(kEvento1).rfind("Ocorreu um erro ao Enviar Consulta Lote.", 0), 0u);
  // The protocol travels in the address, unlike the eSocial query, which carries it in the body.
  EXPECT_EQ(servidor_->Pedidos().at(0).caminho, "/reinf/consulta/2.202405.1");

  // Puts the batch in 17, a status from which the query takes it up again.
  fw::ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 17 WHERE OPERACAO = 6");
  // The answer is plain XML without a SOAP envelope, so it goes through Validado directly.
  servidor_->Enfileirar({200, Validado(bt::RetornoLoteReinfTeste(
                                  2, "2.202405.1",
                                  {{Id(kEvento1), bt::RetornoEventoReinfTeste(0, "1234-5678", {}, Id(kEvento1))}}))});
  Consultar(2);
  // The attempts go on from 11 to 12, and the processed answer ends the failures.
  EXPECT_EQ(Situacao(), "8,2.202405.1,12,0;");
  EXPECT_EQ(Linhas("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(kEvento1)),
            "8;");
}

// EFD-Reinf: the batch posted as it is to the batch service; received (1),
// it waits in 4 with the protocol; a refusal of its layout (7) gives 3.
TEST_P(EnvioConsultaLoteTeste, EnvioEFDReinf) {
  Lote(bookkeeping::kStatusValidada, "R-1000", 0, nullptr, 2);
  // The service answers with HTTP 201 and not 200, and the step must take it as a success.
  servidor_->Enfileirar({201, Validado(bt::RetornoLoteReinfTeste(1, "2.202405.1"))});
  Enviar(2);
  EXPECT_EQ(Situacao(), "4,2.202405.1,1,0;");
  const auto pedidos = servidor_->Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].caminho, "/reinf/lotes");
  // The stored XML is the whole body: nothing is wrapped around it as for eSocial.
  EXPECT_EQ(pedidos[0].corpo, "<eSocial><envioLoteEventos/></eSocial>");

  // Makes the same batch one to send again: a send takes rows in 12 only without protocol.
  fw::ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 12, PROTOCOLO = NULL WHERE OPERACAO = 6");
  // An HTTP 422 with a readable document is an answer and not a failed exchange. The batch is
  // refused with 3 at once, and the failures stay at 0.
  servidor_->Enfileirar({422, Validado(bt::RetornoLoteReinfTeste(7, ""))});
  Enviar(2);
  EXPECT_EQ(Situacao(), "3,,2,0;");
}

// The oldest batch with protocol awaiting its query decides the limit.
TEST_P(EnvioConsultaLoteTeste, ChegouLimiteLotes) {
  for (const auto& [evento, limite] : {std::pair<const char*, bool>{"S-1210", true}, {"S-2299", false}}) {
    SCOPED_TRACE(evento);
    fw::ExecutarSQLDireto("DELETE FROM ESOCIALXML");
    fw::ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO");
    // Code 600001 is the older of the two batches. The S-1200 batch behind it is of a kind that
    // stops the step when it is the one awaiting its query, so a false for S-2299 proves that the
    // newer batch is not looked at.
    Lote(bookkeeping::kStatusValidada, evento, 0, "1.2.1", 1, false, 600001);
    Lote(bookkeeping::kStatusValidada, "S-1200", 0, "1.2.2", 1, false, 600002);
    // Processar is not called: the questions are answered from the database, and no answer needs
    // to be queued.
    auto consulta = Passo<TnConsultarLoteEvento>();
    EXPECT_EQ(consulta->ChegouLimiteLotes(), limite);
    EXPECT_FALSE(consulta->TemLoteRejeitado());
  }
}

// Runs the tests above on both database engines.
TAVIREL_NOS_DOIS_MOTORES(EnvioConsultaLoteTeste);

}  // namespace
}  // namespace nEnvioLoteEventoEnviarLote_U_test
}  // namespace ostrel
