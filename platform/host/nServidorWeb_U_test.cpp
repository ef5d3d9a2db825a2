#include "nServidorWeb_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/values/nLog_U.h"
#include "nUsuariosWeb_U.h"

namespace host {
namespace nServidorWeb_U_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kSenhaAna = "senha-da-ana";
constexpr const char* kSenhaBia = "senha-da-bia";

// A request the server never answered (dropped under load) fails the test
// here instead of being read through a null response.
int Estado(const httplib::Result& r) {
  if (!r) {
    ADD_FAILURE() << "sem resposta: " << httplib::to_string(r.error());
    // No HTTP status is -1, so a caller's comparison with an expected status fails as well and
    // execution goes on without touching the missing reply.
    return -1;
  }
  return r->status;
}
// A missing reply gives an empty text. Handing that to json::parse throws, which GoogleTest
// reports as a failure of the test.
std::string Corpo(const httplib::Result& r) { return r ? r->body : std::string(); }

// Keeps only the name=value part that a browser would send back: "s=abc; Path=/" gives "s=abc".
// Without a semicolon find returns npos and substr keeps the whole header; without the header the
// result is empty.
std::string CookieDe(const httplib::Result& r) {
  if (!r) return {};
  const std::string cabecalho = r->get_header_value("Set-Cookie");
  const size_t fim = cabecalho.find(';');
  return cabecalho.substr(0, fim);
}

// A browser of one person: keeps the session cookie and the CSRF token.
class TnNavegador {
 public:
  // Generous waits: a loaded machine answers late, never a test's failure.
  explicit TnNavegador(int porta) : cliente_("127.0.0.1", porta) {
    cliente_.set_connection_timeout(std::chrono::seconds(30));
    // Has to stay well above the 20 seconds for which the /api/test/espera handler may hold back
    // its answer.
    cliente_.set_read_timeout(std::chrono::seconds(120));
  }

  // Only a 200 replaces the stored cookie and token, so a refused sign-in leaves an earlier
  // session of this browser usable. The login itself is sent without either of them.
  httplib::Result Entrar(const std::string& usuario, const std::string& senha) {
    auto r = cliente_.Post("/api/login", json{{"user", usuario}, {"password", senha}}.dump(), "application/json");
    if (r && r->status == 200) {
      cookie_ = CookieDe(r);
      csrf_ = json::parse(r->body).at("csrf").get<std::string>();
    }
    return r;
  }
  httplib::Result Get(const std::string& caminho) { return cliente_.Get(caminho, Cabecalhos(false)); }
  // Passing false for comCSRF leaves the token header out while the cookie still goes along, which
  // is how the tests show that a session alone may not change state.
  httplib::Result Post(const std::string& caminho, const std::string& corpo = "{}", bool comCSRF = true) {
    return cliente_.Post(caminho, Cabecalhos(comCSRF), corpo, "application/json");
  }
  // Requests made directly on this client carry neither the cookie nor the token; the caller adds
  // whatever headers it needs, such as a forged cookie or another Host.
  httplib::Client& Cliente() { return cliente_; }
  // The same session on a connection of its own.
  TnNavegador MesmaSessao(int porta) const {
    // A client blocked in one request cannot be used to send another at the same time, so tests of
    // overlapping requests need a second client. The cookie and token are copied as they are now;
    // a later sign-in on either browser does not reach the other.
    TnNavegador outro(porta);
    outro.cookie_ = cookie_;
    outro.csrf_ = csrf_;
    return outro;
  }
  // Replaces the token but not the cookie, so a test can pair one session with the token of
  // another.
  void DefinirCSRF(std::string csrf) { csrf_ = std::move(csrf); }
  const std::string& Cookie() const { return cookie_; }

 private:
  httplib::Headers Cabecalhos(bool comCSRF) const {
    httplib::Headers h;
    if (!cookie_.empty()) h.emplace("Cookie", cookie_);
    // Sent whenever it is asked for, even if no sign-in has filled the token yet; the header is
    // then present but empty.
    if (comCSRF) h.emplace(kCabecalhoCSRF, csrf_);
    return h;
  }
  httplib::Client cliente_;
  std::string cookie_, csrf_;
};

// Checks the shape of a refusal as well as its text: a body that is not JSON, or has no "error"
// string, throws and fails the test. Only a missing reply gives an empty result.
std::string Erro(const httplib::Result& r) {
  if (!r) return {};
  return json::parse(r->body).at("error").get<std::string>();
}

// A bare TCP connection to the server: what a browser never is.
class TnSocket {
 public:
  // If the socket cannot be created, fd_ is -1 and connect fails too, so conectado_ stays false
  // and the caller can tell through Conectado().
  explicit TnSocket(int porta) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_port = htons(static_cast<uint16_t>(porta));
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    conectado_ = connect(fd_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0;
  }
  ~TnSocket() { close(fd_); }
  // A copy would close the same descriptor a second time, perhaps after the system had given its
  // number to another connection. As the class cannot be moved either, the tests keep groups of
  // sockets as unique_ptr.
  TnSocket(const TnSocket&) = delete;
  TnSocket& operator=(const TnSocket&) = delete;

  bool Conectado() const { return conectado_; }
  void Enviar(const std::string& texto) { EXPECT_EQ(send(fd_, texto.data(), texto.size(), 0), static_cast<ssize_t>(texto.size())); }
  // Whether the server closed it (or sent anything) within the wait.
  bool FechadoPeloServidor(std::chrono::milliseconds espera = std::chrono::milliseconds(0)) {
    pollfd p{fd_, POLLIN, 0};
    // poll reports a closed connection as readable, just like waiting data, so the result alone
    // does not tell the two apart; LerTudo does. A wait of 0 only looks at the present state and
    // returns at once.
    return poll(&p, 1, static_cast<int>(espera.count())) > 0;
  }
  // Everything the server sends until it closes.
  std::string LerTudo() {
    std::string texto;
    char bloco[4096];
    for (ssize_t n; (n = recv(fd_, bloco, sizeof bloco, 0)) > 0;) texto.append(bloco, static_cast<size_t>(n));
    return texto;
  }

 private:
  int fd_;
  bool conectado_ = false;
};

// The process log in a file of the test's own, for the expectations.
class TnLogDoTeste {
 public:
  TnLogDoTeste() : anterior_(fw::ConfigLogAtual()) {
    // The process id keeps test processes running side by side out of each other's file. Tests of
    // one process share the name, so a leftover file is removed before logging starts.
    arquivo_ = fs::temp_directory_path() / ("tavirel_web_log_" + std::to_string(getpid()) + ".log");
    fs::remove(arquivo_);
    fw::TnConfigLog config;
    config.arquivo = arquivo_;
    // The configuration holds a pointer to a member of this object. The destructor therefore puts
    // the previous configuration back in its body, before console_ is destroyed.
    config.console = &console_;
    fw::ConfigurarLog(config);
  }
  ~TnLogDoTeste() {
    fw::ConfigurarLog(anterior_);
    fs::remove(arquivo_);
  }
  // Opens the file anew on each call, so a test can look at the log several times and see what has
  // been written up to then.
  std::vector<std::string> Linhas() const {
    std::ifstream f(arquivo_);
    std::vector<std::string> linhas;
    for (std::string linha; std::getline(f, linha);) linhas.push_back(linha);
    return linhas;
  }
  // Joins the lines again so that one HasSubstr can search the whole log; each line gets its
  // newline back because getline removed it.
  std::string Texto() const {
    std::ostringstream texto;
    for (const std::string& linha : Linhas()) texto << linha << '\n';
    return texto.str();
  }

 private:
  fw::TnConfigLog anterior_;
  fs::path arquivo_;
  std::stringstream console_;
};

// A server on a free loopback port over a fresh database with two users: ana
// (administrator) and bia (granted actTstCadastro only), the test actions in
// every context and a clock the test moves by hand.
class ServidorWebTest : public ::testing::Test {
 protected:
  ServidorWebTest() {
    banco_ = fw::teste::BancoFirebirdTemporario();
    {
      // The block limits this connection to the setup: tables, users and the right are in place
      // before the server is built on the same database.
      auto conexao = fw::TnDMConexao::Conectar(banco_);
      for (const char* t : {"USUARIO", "USUARIODIREITO"})
        conexao->Executar(fw::SQLCriarTabela(fw::TnDicionario::Instancia()->PegarTabela(t), 0));
      // Keep ana first and bia second: the tests count bia's sessions by asking for user number 2.
      AdicionarUsuario(*conexao, "ana", kSenhaAna, true, CustoSenhaMinimo());
      AdicionarUsuario(*conexao, "bia", kSenhaBia, false, CustoSenhaMinimo());
      ConcederDireito(*conexao, "bia", "actTstCadastro", fw::kDireitoConcedido);
    }
    // Named after the database file, so each database has its own web folder. Its parent is the
    // folder that holds the database.
    pastaWeb_ = fs::path(banco_).parent_path() / ("web_" + fs::path(banco_).stem().string());
    fs::create_directories(pastaWeb_);
    std::ofstream(pastaWeb_ / "index.html") << "<h1>entrar</h1>";
    // Lies one level above the web folder, where a path with ".." would lead. The static file
    // tests look for its text in refused answers, so the text must not occur in a file that may be
    // served.
    std::ofstream(pastaWeb_.parent_path() / "segredo.txt") << "fora da pasta";

    TnConfigServidorWeb config;
    config.banco = banco_;
    config.pastaWeb = pastaWeb_;
    // Time stands still at inicio_ until a test moves segundos_, so limits can be checked to the
    // second however slow the machine is. Captures the fixture, which must outlive the server.
    config.relogio = [this] { return inicio_ + std::chrono::seconds(segundos_.load()); };
    config.prepararContexto = [](fw::TnContextoHost& contexto, const TnUsuarioWeb&) {
      // The four actions cover the cases of the rights check: one granted to bia, one that borrows
      // that right, one without control and one she lacks. The caption of the last appears in the
      // refusal message.
      fw::TnActionList& actions = fw::ActionsDoContexto(contexto);
      actions.Adicionar("actTstCadastro").SetCaption("Cadastro de Teste");
      actions.Adicionar("actTstDetalhe").EmprestarDireitoDe("actTstCadastro");
      actions.Adicionar("actTstConsulta").SetControlaDireito(false);
      actions.Adicionar("actTstOutro").SetCaption("Outro Cadastro");
    };
    servidor_ = std::make_unique<TnServidorWeb>(std::move(config));
    AdicionarRotasDeTeste();
    // Port 0 lets the system pick a free port, and the return value is the one really bound. The
    // routes have been added by now, so no request can arrive before them.
    porta_ = servidor_->Iniciar("127.0.0.1", 0);
  }

  // Routes that make the inside of the server visible: the values held by a session's context, the
  // rights check, the order in which requests run and the handling of exceptions. They exist only
  // on the fixture's own server, not on those made by OutroServidor.
  void AdicionarRotasDeTeste() {
    servidor_->AdicionarRota({.metodo = "POST", .caminho = "/api/test/global/{nome}",
                              .atender = [](TnPedidoWeb& p) {
                                // Throws when the body is not JSON or lacks the text "valor", so
                                // the variable is set only from a well-formed request.
                                fw::SetarValorExternalVar(p.Parametro("nome"), json::parse(p.corpo).at("valor").get<std::string>());
                                return RespostaJSON("{}");
                              }});
    servidor_->AdicionarRota({.metodo = "GET", .caminho = "/api/test/global/{nome}",
                              .atender = [](TnPedidoWeb& p) {
                                return RespostaJSON(json{{"valor", fw::PegarValorExternalVar(p.Parametro("nome"))}}.dump());
                              }});
    // The action to check is taken from the path, so this one route can test the rights of
    // whatever action name a test asks for, including one that does not exist.
    servidor_->AdicionarRota({.metodo = "GET", .caminho = "/api/test/acao/{nome}",
                              .acao = [](const TnPedidoWeb& p) { return p.Parametro("nome"); },
                              .atender = [](TnPedidoWeb&) { return RespostaJSON(R"({"ok":true})"); }});
    servidor_->AdicionarRota({.metodo = "GET", .caminho = "/api/test/espera",
                              .atender = [this](TnPedidoWeb&) {
                                // A promise can be fulfilled, and its future taken, only once. A
                                // test may therefore request this route a single time; a second
                                // request would throw here.
                                emEspera_.set_value();
                                // The test releases the handler through liberar_. The 20 seconds
                                // bound the wait, so a test that stops early on a failed assertion
                                // does not leave a server thread blocked for good.
                                liberar_.get_future().wait_for(std::chrono::seconds(20));
                                return RespostaJSON("{}");
                              }});
    servidor_->AdicionarRota({.metodo = "GET", .caminho = "/api/test/paralela",
                              .paralelaNaSessao = true,
                              .atender = [](TnPedidoWeb&) { return RespostaJSON("{}"); }});
    servidor_->AdicionarRota({.metodo = "GET", .caminho = "/api/test/entrou",
                              .atender = [this](TnPedidoWeb&) {
                                // Tells the test whether the handler has been entered at all,
                                // which a late answer alone would not show.
                                entrou_ = true;
                                return RespostaJSON("{}");
                              }});
    servidor_->AdicionarRota({.metodo = "GET", .caminho = "/api/test/falha/{tipo}",
                              .atender = [](TnPedidoWeb& p) -> TnRespostaWeb {
                                const std::string& tipo = p.Parametro("tipo");
                                if (tipo == "modulo") throw std::runtime_error("Empresa não configurada");
                                if (tipo == "campo") throw fw::EnField("NOMECARGO", "Informe o nome");
                                if (tipo == "abort") fw::Abort();
                                if (tipo == "interno") throw std::out_of_range("vector::_M_range_check: __n");
                                // Reached for each other tipo, such as "outro". An int is not a
                                // std::exception, so only a catch-all handler can turn it into an
                                // answer.
                                throw 42;
                              }});
  }

  TnNavegador Navegador() { return TnNavegador(porta_); }
  // Uses EXPECT because ASSERT needs a function that returns void. After a failed sign-in the
  // caller still gets a browser, but one without a session.
  TnNavegador Conectado(const std::string& usuario, const std::string& senha) {
    TnNavegador n = Navegador();
    auto r = n.Entrar(usuario, senha);
    EXPECT_EQ(Estado(r), 200) << Corpo(r);
    return n;
  }
  // Moves only the clock given to the server. Socket timeouts, poll waits and future waits in
  // these tests still run in real time.
  void AvancarMinutos(int minutos) { segundos_ += minutos * 60; }
  void AvancarSegundos(int segundos) { segundos_ += segundos; }
  // Another server on the same database, its settings changed by `ajustar`.
  std::unique_ptr<TnServidorWeb> OutroServidor(const std::function<void(TnConfigServidorWeb&)>& ajustar) {
    TnConfigServidorWeb config;
    config.banco = banco_;
    ajustar(config);
    auto servidor = std::make_unique<TnServidorWeb>(std::move(config));
    servidor->Iniciar("127.0.0.1", 0);
    return servidor;
  }

  std::string banco_;
  fs::path pastaWeb_;
  const std::chrono::steady_clock::time_point inicio_ = std::chrono::steady_clock::now();
  // Atomic because the test thread changes it while server threads read it through the clock.
  std::atomic<long long> segundos_{0};
  std::promise<void> emEspera_, liberar_;
  std::atomic<bool> entrou_{false};
  // Declared after the clock and the promises that its handlers and clock use through `this`.
  // Members are destroyed in reverse order, so the server goes first; moving it above them would
  // break that.
  std::unique_ptr<TnServidorWeb> servidor_;
  int porta_ = 0;
};

TEST_F(ServidorWebTest, HealthAnswersWithoutSession) {
  auto r = Navegador().Get("/api/health");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
}

TEST_F(ServidorWebTest, LoginSetsAStrictHttpOnlyCookieAndGivesTheCSRFToken) {
  TnNavegador n = Navegador();
  auto r = n.Entrar("ana", kSenhaAna);
  ASSERT_TRUE(r) << httplib::to_string(r.error());
  ASSERT_EQ(r->status, 200);
  const std::string cookie = r->get_header_value("Set-Cookie");
  EXPECT_THAT(cookie, HasSubstr("HttpOnly"));
  EXPECT_THAT(cookie, HasSubstr("SameSite=Strict"));
  EXPECT_THAT(cookie, HasSubstr("Path=/"));
  EXPECT_THAT(cookie, Not(HasSubstr("Secure")));  // plain http on loopback
  EXPECT_THAT(cookie, Not(HasSubstr(kSenhaAna)));
  const json corpo = json::parse(r->body);
  EXPECT_EQ(corpo.at("user"), "ana");
  EXPECT_EQ(corpo.at("csrf").get<std::string>().size(), 64u);
  // The cookie is the name, one "=" and an identifier of 64 characters, hence size + 1 + 64.
  EXPECT_EQ(n.Cookie().size(), std::string(kCookieSessao).size() + 1 + 64);
}

// Neither the status nor the body tells an unknown name from a wrong password.
TEST_F(ServidorWebTest, WrongPasswordAndUnknownUserGetTheSameRefusal) {
  TnNavegador n = Navegador();
  auto errada = n.Entrar("ana", "senha-errada");
  auto desconhecido = n.Entrar("ninguem", kSenhaAna);
  // This is ana's second failure, still within the three free ones, so the refusal is a 401 and
  // not a 429 for too many attempts.
  auto vazia = n.Entrar("ana", "");
  for (const auto* r : {&errada, &desconhecido, &vazia}) {
    ASSERT_TRUE(*r) << httplib::to_string(r->error());
    EXPECT_EQ((*r)->status, 401);
    EXPECT_EQ(Erro(*r), "Usuário ou senha inválidos");
    EXPECT_FALSE((*r)->has_header("Set-Cookie"));
  }
  EXPECT_EQ(servidor_->Sessoes().Quantidade(), 0u);
}

// One user signing in again and again ends only that user's oldest sessions;
// everybody else still gets in (the cap is 8 a user).
TEST_F(ServidorWebTest, SignInsPastTheCapEndThatUsersOldestSessionOnly) {
  std::vector<TnNavegador> bias;
  bias.reserve(10);
  for (int i = 0; i < 10; ++i) bias.push_back(Conectado("bia", kSenhaBia));
  TnNavegador ana = Conectado("ana", kSenhaAna);
  EXPECT_EQ(servidor_->Sessoes().QuantidadeDoUsuario(2), 8u);
  // Of bia's ten sign-ins, the ninth ended the session with index 0 and the tenth the one with
  // index 1. Indexes 2 to 9 are the eight that remain.
  for (size_t i = 0; i < bias.size(); ++i) EXPECT_EQ(Estado(bias[i].Get("/api/session")), i < 2 ? 401 : 200) << i;
  EXPECT_EQ(Estado(ana.Get("/api/session")), 200);
  EXPECT_EQ(servidor_->Sessoes().Quantidade(), 9u);
}

TEST_F(ServidorWebTest, SessionEndsAtItsLifetimeHoweverUsed) {
  TnNavegador n = Conectado("ana", kSenhaAna);
  // 36 steps of 20 minutes are 720 minutes. Each step stays under the idle limit, so only the
  // total lifetime can end the session. The last pass asks at exactly 12 hours and still gets 200;
  // one second more is too late.
  for (int i = 0; i < 36; ++i) {  // 12 hours, used every 20 minutes
    AvancarMinutos(20);
    ASSERT_EQ(Estado(n.Get("/api/session")), 200) << i;
  }
  AvancarSegundos(1);
  EXPECT_EQ(Estado(n.Get("/api/session")), 401);
}

// The figures: three free failures, then the 4th makes the name wait 1 s;
// the 10th locks it for 15 minutes, the right password included. Each
// failure is logged with the name and the address.
TEST_F(ServidorWebTest, GuessingIsSlowedDownThenLockedAndEachFailureLogged) {
  TnLogDoTeste log;
  TnNavegador n = Navegador();
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(Estado(n.Entrar("bia", "errada-" + std::to_string(i))), 401) << i;
  // The right password, but the clock has not moved since the fourth failure, so the whole second
  // is still to wait and the password is not even checked.
  auto espera = n.Entrar("bia", kSenhaBia);
  ASSERT_TRUE(espera) << httplib::to_string(espera.error());
  EXPECT_EQ(espera->status, 429);
  EXPECT_EQ(Erro(espera), "Muitas tentativas de entrada: aguarde 1 segundo e tente de novo");
  EXPECT_EQ(espera->get_header_value("Retry-After"), "1");
  EXPECT_EQ(Estado(Navegador().Entrar("ana", kSenhaAna)), 200);  // another name is not slowed down
  AvancarSegundos(1);
  EXPECT_EQ(Estado(n.Entrar("bia", kSenhaBia)), 200);  // and the count starts over

  // The 60 seconds after each failure outlast the growing waits, so each attempt is really checked
  // and answered with 401 until the tenth locks the name.
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(Estado(n.Entrar("bia", "errada")), 401) << i;
    AvancarSegundos(60);
  }
  auto bloqueada = n.Entrar("bia", kSenhaBia);
  ASSERT_TRUE(bloqueada) << httplib::to_string(bloqueada.error());
  EXPECT_EQ(bloqueada->status, 429);
  // The lock lasts 900 seconds and the loop has already moved the clock 60 past the tenth failure:
  // 840 seconds are left, which is 14 minutes.
  EXPECT_EQ(Erro(bloqueada), "Entrada bloqueada por excesso de tentativas: tente de novo em 14 minutos");
  AvancarMinutos(14);
  EXPECT_EQ(Estado(n.Entrar("bia", kSenhaBia)), 200);

  const std::string texto = log.Texto();
  EXPECT_THAT(texto, HasSubstr(
      "[AVISO] web | Entrada recusada: usuário \"bia\" de 127.0.0.1 (1ª falha seguida do usuário, 1ª do endereço)"));
  EXPECT_THAT(texto, HasSubstr("(4ª falha seguida do usuário, 4ª do endereço; próxima tentativa em 1 segundo)"));
  // The user's count began again after the successful sign-in, but the address's did not: 4
  // failures before it and 10 after it make 14.
  EXPECT_THAT(texto, HasSubstr("(10ª falha seguida do usuário, 14ª do endereço; bloqueada por 900 segundos)"));
  EXPECT_THAT(texto, HasSubstr("Entrada recusada sem conferir a senha (em espera): usuário \"bia\" de 127.0.0.1"));
  EXPECT_THAT(texto, HasSubstr("Entrada recusada sem conferir a senha (bloqueada): usuário \"bia\" de 127.0.0.1"));
  EXPECT_THAT(texto, HasSubstr("[INFO] web | Entrou: bia de 127.0.0.1"));
}

// A guesser locking "bia" at one address leaves her own sign-in from another
// free; the proxy's header names the client only when the installation names
// the proxy.
TEST_F(ServidorWebTest, ANameLockedFromOneAddressSignsInFromAnother) {
  TnLogDoTeste log;
  auto servidor = OutroServidor([this](TnConfigServidorWeb& c) {
    c.proxies = {"127.0.0.1"};
    // OutroServidor sets no clock, so without this the AvancarSegundos calls below would not
    // affect this server and the attempts would run into the waits.
    c.relogio = [this] { return inicio_ + std::chrono::seconds(segundos_.load()); };
  });
  const int porta = servidor->Porta();
  // Each call is a new connection from loopback, the address named as proxy, so the server takes
  // the client from the header. The name is sent in capitals: it still finds bia, a refusal logs
  // it as typed and a success logs the stored name.
  const auto entrar = [&](const std::string& cliente, const std::string& senha) {
    httplib::Client http("127.0.0.1", porta);
    return http.Post("/api/login", {{"X-Forwarded-For", cliente}},
                     json{{"user", "BIA"}, {"password", senha}}.dump(), "application/json");
  };
  for (int i = 1; i <= 10; ++i) {
    auto r = entrar("203.0.113.5", "errada");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 401) << i;
    AvancarSegundos(60);
  }
  auto atacante = entrar("203.0.113.5", kSenhaBia);
  ASSERT_TRUE(atacante);
  EXPECT_EQ(atacante->status, 429);
  auto dona = entrar("198.51.100.7", kSenhaBia);
  ASSERT_TRUE(dona);
  EXPECT_EQ(dona->status, 200) << dona->body;
  EXPECT_THAT(log.Texto(), HasSubstr("Entrou: bia de 198.51.100.7"));
  EXPECT_THAT(log.Texto(), HasSubstr("usuário \"BIA\" de 203.0.113.5 (10ª falha seguida do usuário"));
}

TEST(EnderecoDoClienteTest, TheProxyHeaderOnlyFromANamedProxy) {
  const std::vector<std::string> proxies = {"10.0.0.1", "10.0.0.2"};
  // The rows together fix the rule: if the connection comes from a named proxy, the header is read
  // from its right end, skipping named proxies, and the first other entry is the client. With two
  // entries of which the second is a proxy, the first one wins. An empty header or a text that is
  // no address falls back to the connection's own address, and spaces around an entry are dropped.
  const struct {
    const char* remoto;
    const char* encaminhado;
    const char* cliente;
  } casos[] = {
      {"192.0.2.9", "203.0.113.5", "192.0.2.9"},               // no proxy of the installation: not believed
      {"10.0.0.1", "203.0.113.5", "203.0.113.5"},
      {"10.0.0.1", "1.1.1.1, 203.0.113.5", "203.0.113.5"},     // the client may write the first ones
      {"10.0.0.1", "203.0.113.5, 10.0.0.2", "203.0.113.5"},    // through both proxies
      {"10.0.0.1", "", "10.0.0.1"},
      {"10.0.0.1", "x\n[INFO] web | Entrou: ana", "10.0.0.1"},  // no address
      {"10.0.0.1", " 2001:db8::7 ", "2001:db8::7"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.remoto) + " " + c.encaminhado);
    EXPECT_EQ(EnderecoDoCliente(c.remoto, c.encaminhado, proxies), c.cliente);
  }
  // With no proxies configured the header counts for nothing, although the same connection address
  // was believed in the table above.
  EXPECT_EQ(EnderecoDoCliente("10.0.0.1", "203.0.113.5", {}), "10.0.0.1");
}

// A name is outside input: it neither starts a log line of its own nor makes
// one without bound, and however long it answers as any wrong name does.
TEST_F(ServidorWebTest, OutsideNamesNeitherForgeLogLinesNorFailTheSignIn) {
  TnLogDoTeste log;
  TnNavegador n = Navegador();
  const std::string forjado = "x\n[INFO] web | Entrou: admin1";
  // Each name is different, so none collects more than one failure and each answer stays a 401
  // instead of turning into the 429 of a slowed-down name.
  for (const std::string& nome :
       {forjado, std::string(61, 'n'), std::string(240, 'n'), std::string(241, 'n'), std::string(30000, 'n')}) {
    auto r = n.Entrar(nome, "qualquer-senha");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 401) << nome.size();
    EXPECT_EQ(Erro(r), "Usuário ou senha inválidos");
  }
  // A name of 1 MiB makes the request itself too large; it is refused by its size with 413 and not
  // as a wrong name.
  auto enorme = n.Entrar(std::string(1 << 20, 'n'), "qualquer-senha");
  ASSERT_TRUE(enorme) << httplib::to_string(enorme.error());
  EXPECT_EQ(enorme->status, 413);
  for (const std::string& linha : log.Linhas()) {
    // The pattern describes a whole line that begins with a time stamp, as a forged entry would.
    // The same words inside the quoted name of a refusal line do not match it.
    EXPECT_THAT(linha, Not(::testing::MatchesRegex("[0-9: .-]+\\[INFO\\] web \\| Entrou: admin1.*")));
    EXPECT_LE(linha.size(), fw::kTamanhoMaximoLinhaLog + 40);
  }
  const std::string texto = log.Texto();
  // The log holds a backslash and an "n" in place of the line break, so the entry stays on one
  // line.
  EXPECT_THAT(texto, HasSubstr("usuário \"x\\n[INFO] web | Entrou: admin1\" de 127.0.0.1"));
  // The closing quote and the address come after the cut mark, so it is the name that is shortened
  // and the rest of the message survives.
  EXPECT_THAT(texto, HasSubstr(" bytes cortados]\" de 127.0.0.1"));
  EXPECT_EQ(Estado(n.Get("/api/health")), 200);
}

// Another process switches the user off or sets a new password: within the
// check's interval (15 s) the sessions opened before end.
TEST_F(ServidorWebTest, SwitchedOffUserOrNewPasswordEndsTheSessionsOpenedBefore) {
  TnNavegador bia = Conectado("bia", kSenhaBia);
  TnNavegador ana = Conectado("ana", kSenhaAna);
  // A connection of the test's own plays the other process: the changes go straight to the
  // database and the running server is not told.
  auto conexao = fw::TnDMConexao::Conectar(banco_);
  DefinirUsuarioAtivo(*conexao, "bia", false);
  DefinirSenha(*conexao, "ana", "nova-senha-da-ana", CustoSenhaMinimo());
  EXPECT_EQ(Estado(bia.Get("/api/session")), 200);  // not yet checked
  AvancarSegundos(15);
  EXPECT_EQ(Estado(bia.Get("/api/session")), 401);
  EXPECT_EQ(Estado(ana.Get("/api/session")), 401);
  EXPECT_EQ(servidor_->Sessoes().Quantidade(), 0u);
  // Both refusals are for the new state: bia's password is right but she is switched off, and
  // ana's is the one that was replaced.
  EXPECT_EQ(Estado(Navegador().Entrar("bia", kSenhaBia)), 401);
  EXPECT_EQ(Estado(Navegador().Entrar("ana", kSenhaAna)), 401);
  TnNavegador anaDeNovo = Conectado("ana", "nova-senha-da-ana");
  AvancarSegundos(15);
  // A session opened after the password change passes the next check, so the check tells older
  // sessions from newer ones and does not end all of the user's sessions.
  EXPECT_EQ(Estado(anaDeNovo.Get("/api/session")), 200);
}

// A right withdrawn or granted by another process reaches the open session at
// the next check of its user, as a switched-off user's end does.
TEST_F(ServidorWebTest, ChangedRightsReachTheOpenSessionAtTheUsersCheck) {
  TnNavegador bia = Conectado("bia", kSenhaBia);
  EXPECT_EQ(Estado(bia.Get("/api/test/acao/actTstCadastro")), 200);
  EXPECT_EQ(Estado(bia.Get("/api/test/acao/actTstOutro")), 403);
  auto conexao = fw::TnDMConexao::Conectar(banco_);
  // Written in capitals although it was granted in mixed case; the 403 further down shows that the
  // name is matched regardless of case.
  RevogarDireito(*conexao, "bia", "ACTTSTCADASTRO");
  ConcederDireito(*conexao, "bia", "actTstOutro", "8");
  EXPECT_EQ(Estado(bia.Get("/api/test/acao/actTstCadastro")), 200);  // not yet checked
  AvancarSegundos(15);
  EXPECT_EQ(Estado(bia.Get("/api/test/acao/actTstCadastro")), 403);
  EXPECT_EQ(Estado(bia.Get("/api/test/acao/actTstDetalhe")), 403);  // borrowed the withdrawn one
  EXPECT_EQ(Estado(bia.Get("/api/test/acao/actTstOutro")), 200);
  // Changed rights take effect within the session; unlike a new password, they do not end it.
  EXPECT_EQ(servidor_->Sessoes().QuantidadeDoUsuario(2), 1u);
  // The right is already gone, and withdrawing one that the user does not have is an error, not a
  // silent no-op.
  EXPECT_THROW(RevogarDireito(*conexao, "bia", "actTstCadastro"), std::runtime_error);
}

// Connections that send nothing wait in the system, not in a thread, and
// slow ones that started a request get threads of their own: the signed-in
// client is answered while every one of them is still open. (The waits are
// set long, so that they cannot pass before the client's answer.)
TEST_F(ServidorWebTest, IdleAndSlowConnectionsDoNotHoldUpASignedInClient) {
  auto servidor = OutroServidor([](TnConfigServidorWeb& c) {
    // Two threads against 48 open connections: if each idle one held a thread, or the slow ones
    // could not get additional threads, the request below would have to wait for them.
    c.threads = 2;
    c.maxThreads = 64;
    c.esperaPrimeiroPedido = std::chrono::seconds(30);
    c.esperaLeitura = std::chrono::seconds(30);
  });
  TnNavegador cliente(servidor->Porta());
  ASSERT_EQ(Estado(cliente.Entrar("ana", kSenhaAna)), 200);
  std::vector<std::unique_ptr<TnSocket>> ociosos, lentos;
  for (int i = 0; i < 40; ++i) ociosos.push_back(std::make_unique<TnSocket>(servidor->Porta()));
  for (int i = 0; i < 8; ++i) {
    lentos.push_back(std::make_unique<TnSocket>(servidor->Porta()));
    // The request line without the empty line that ends the headers: the server has begun to read
    // and must go on waiting for the rest.
    lentos.back()->Enviar("GET /api/health HTTP/1.1\r\n");
  }
  // The client does not keep its connection alive by default, so this request comes in on a new
  // one, behind all those already open.
  auto r = cliente.Get("/api/session");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  for (auto* grupo : {&ociosos, &lentos})
    for (const auto& s : *grupo) {
      EXPECT_TRUE(s->Conectado());
      EXPECT_FALSE(s->FechadoPeloServidor());
    }
}

// Generous bound: the system hands the connection over after its wait and
// the server closes it a second later.
TEST_F(ServidorWebTest, ConnectionThatSendsNothingIsDropped) {
  auto servidor = OutroServidor([](TnConfigServidorWeb& c) {
    c.esperaPrimeiroPedido = std::chrono::seconds(1);
    c.esperaEntrePedidos = std::chrono::seconds(1);
  });
  TnSocket ocioso(servidor->Porta());
  ASSERT_TRUE(ocioso.Conectado());
  ASSERT_TRUE(ocioso.FechadoPeloServidor(std::chrono::seconds(30)));
  // The connection ended without a byte being sent, so the readable state seen above was the close
  // and not an error answer.
  EXPECT_EQ(ocioso.LerTudo(), "");
  EXPECT_EQ(Estado(TnNavegador(servidor->Porta()).Get("/api/health")), 200);
}

// A page of another site whose name was pointed at this machine names that
// site in its Host header: refused.
TEST_F(ServidorWebTest, HostHeaderMustNameTheServer) {
  const std::string porta = std::to_string(porta_);
  // For the loopback server the port must match too: the next port, trailing characters or no port
  // at all are refused, since a Host without a port stands for 80.
  const struct {
    std::string host;
    int status;
  } casos[] = {{"127.0.0.1:" + porta, 200}, {"localhost:" + porta, 200},       {"LocalHost:" + porta, 200},
               {"[::1]:" + porta, 200},     {"evil.example:" + porta, 421},    {"127.0.0.1:" + std::to_string(porta_ + 1), 421},
               {"127.0.0.1", 421},          {"evil.example", 421},             {"127.0.0.1:" + porta + "x", 421}};
  for (const auto& c : casos) {
    // httplib fills in a Host header only when the caller gives none, so the value from the table
    // is what goes out.
    auto r = Navegador().Cliente().Get("/api/health", {{"Host", c.host}});
    ASSERT_TRUE(r) << c.host;
    EXPECT_EQ(r->status, c.status) << c.host;
    EXPECT_THAT(r->get_header_value("Content-Type"), HasSubstr("application/json")) << c.host;
    if (c.status == 421) {
      EXPECT_THAT(Erro(r), HasSubstr("Este servidor não atende pelo endereço")) << c.host;
    }
  }
  // A raw socket is needed because the HTTP client adds the header by itself. "Connection: close"
  // makes the server end the connection, without which LerTudo would not return.
  TnSocket semHost(porta_);
  semHost.Enviar("GET /api/health HTTP/1.1\r\nConnection: close\r\n\r\n");
  const std::string resposta = semHost.LerTudo();
  EXPECT_THAT(resposta, ::testing::StartsWith("HTTP/1.1 400"));
  EXPECT_THAT(resposta, HasSubstr(R"({"error":"Pedido sem o cabeçalho Host"})"));

  // A configured name is accepted with another port or none, as behind a proxy where the public
  // port is not the one listened on. Case does not matter.
  auto comNome = OutroServidor([](TnConfigServidorWeb& c) { c.nomesServidor = {"folha.escritorio.local"}; });
  for (const auto& [host, status] : std::vector<std::pair<std::string, int>>{
           {"folha.escritorio.local", 200}, {"Folha.Escritorio.Local:443", 200}, {"outra.local", 421}}) {
    auto r = TnNavegador(comNome->Porta()).Cliente().Get("/api/health", {{"Host", host}});
    ASSERT_TRUE(r) << host;
    EXPECT_EQ(r->status, status) << host;
  }
}

TEST(HostAceitoTest, ListenAddressLoopbackAnyAddressOnEveryInterfaceAndConfiguredNames) {
  const TnHostsAceitos loopback{.enderecoEscuta = "127.0.0.1", .porta = 8080};
  // Listening on every interface accepts whatever literal address comes with the right port, since
  // the server cannot know which one leads to it; a name must still be localhost or a configured
  // one.
  const TnHostsAceitos todas{.enderecoEscuta = "0.0.0.0", .porta = 8080, .nomes = {"Folha.Local"}};
  const TnHostsAceitos ipv6{.enderecoEscuta = "::1", .porta = 443};
  const TnHostsAceitos rede{.enderecoEscuta = "192.168.0.10", .porta = 80};
  const struct {
    const TnHostsAceitos& aceitos;
    const char* host;
    bool aceito;
  } casos[] = {
      {loopback, "127.0.0.1:8080", true},   {loopback, "localhost:8080", true}, {loopback, "127.0.0.2:8080", true},
      {loopback, "[::1]:8080", true},       {loopback, "192.168.0.10:8080", false}, {loopback, "folha.local:8080", false},
      {loopback, "127.0.0.1:80", false},    {loopback, "127.0.0.1", false},     {loopback, "127.evil.com:8080", false},
      {todas, "192.168.0.10:8080", true},   {todas, "[fe80::1]:8080", true},    {todas, "localhost:8080", true},
      {todas, "folha.local", true},         {todas, "FOLHA.LOCAL:9999", true},  {todas, "outra.local:8080", false},
      {ipv6, "[::1]:443", true},            {ipv6, "localhost:443", true},      {ipv6, "[::1]", false},
      {rede, "192.168.0.10", true},         {rede, "192.168.0.10:80", true},    {rede, "localhost", false},
      {rede, "10.0.0.1", false},
      {loopback, "", false},                {loopback, ":8080", false},         {loopback, "[::1:8080", false},
      {loopback, "127.0.0.1:8080:1", false}, {loopback, "127.0.0.1:99999999", false}, {loopback, "127.0.0.1:", false},
  };
  // A missing port counts as 80: the bare address passes for the server on port 80 and fails for
  // those on 8080 and 443. A name that merely begins like a loopback address is refused, as are an
  // empty host, an unclosed bracket, two ports, an empty port and one out of range.
  for (const auto& c : casos) EXPECT_EQ(HostAceito(c.host, c.aceitos), c.aceito) << c.host;
}

TEST_F(ServidorWebTest, SessionNeedsTheCookie) {
  EXPECT_EQ(Estado(Navegador().Get("/api/session")), 401);
  TnNavegador n = Conectado("bia", kSenhaBia);
  auto r = n.Get("/api/session");
  ASSERT_TRUE(r) << httplib::to_string(r.error());
  ASSERT_EQ(r->status, 200);
  const json corpo = json::parse(r->body);
  EXPECT_EQ(corpo.at("user"), "bia");
  EXPECT_EQ(corpo.at("administrator"), false);
  EXPECT_EQ(corpo.at("selection"), "");
}

TEST_F(ServidorWebTest, ForgedCookieIsRefused) {
  TnNavegador n = Conectado("ana", kSenhaAna);
  std::string forjado = n.Cookie();
  // Changes one character and keeps the length. The choice between '0' and '1' makes sure that the
  // result differs from the real cookie whatever its last character is.
  forjado.back() = forjado.back() == '0' ? '1' : '0';
  // Goes through the bare client because the browser's own Get would send the genuine cookie.
  auto r = n.Cliente().Get("/api/session", {{"Cookie", forjado}});
  ASSERT_TRUE(r) << httplib::to_string(r.error());
  EXPECT_EQ(r->status, 401);
}

TEST_F(ServidorWebTest, StateChangesNeedTheSessionsCSRFToken) {
  TnNavegador n = Conectado("ana", kSenhaAna);
  const std::string corpo = R"({"valor":"7"})";
  EXPECT_EQ(Estado(n.Post("/api/test/global/gX", corpo, false)), 403);
  TnNavegador outro = Conectado("bia", kSenhaBia);  // a real token, of another session
  auto r = outro.Get("/api/session");
  ASSERT_TRUE(r) << httplib::to_string(r.error());
  n.DefinirCSRF(json::parse(r->body).at("csrf").get<std::string>());
  auto forjado = n.Post("/api/test/global/gX", corpo);
  ASSERT_TRUE(forjado) << httplib::to_string(forjado.error());
  EXPECT_EQ(forjado->status, 403);
  EXPECT_EQ(Erro(forjado), "Token CSRF ausente ou inválido");
  // The empty value shows that neither refused request reached the handler; a status alone would
  // not prove that.
  EXPECT_EQ(json::parse(Corpo(n.Get("/api/test/global/gX"))).at("valor"), "");  // nothing changed

  // The refusals did not harm the session: it still answers and gives out its own token, with
  // which the same request then succeeds.
  n.DefinirCSRF(json::parse(Corpo(n.Get("/api/session"))).at("csrf").get<std::string>());
  EXPECT_EQ(Estado(n.Post("/api/test/global/gX", corpo)), 200);
  EXPECT_EQ(json::parse(Corpo(n.Get("/api/test/global/gX"))).at("valor"), "7");
}

TEST_F(ServidorWebTest, LogoutEndsTheSessionAndItsContext) {
  TnNavegador n = Conectado("ana", kSenhaAna);
  EXPECT_EQ(Estado(n.Post("/api/logout", "", false)), 403);  // logout changes state too
  auto r = n.Post("/api/logout");
  ASSERT_TRUE(r) << httplib::to_string(r.error());
  ASSERT_EQ(r->status, 200);
  // Max-Age=0 tells the browser to drop the cookie. This test browser keeps it, so the 401 below
  // proves that the session ended on the server and not just in the client.
  EXPECT_THAT(r->get_header_value("Set-Cookie"), HasSubstr("Max-Age=0"));
  EXPECT_EQ(servidor_->Sessoes().Quantidade(), 0u);
  EXPECT_EQ(Estado(n.Get("/api/session")), 401);
}

TEST_F(ServidorWebTest, IdleSessionExpiresAndUseKeepsItAlive) {
  TnNavegador n = Conectado("ana", kSenhaAna);
  AvancarMinutos(29);
  EXPECT_EQ(Estado(n.Get("/api/session")), 200);
  AvancarMinutos(29);  // 58 minutes since sign-in, 29 since last use
  EXPECT_EQ(Estado(n.Get("/api/session")), 200);
  // 29 idle minutes were accepted twice and 31 are not. Had the use after 29 minutes not restarted
  // the count, the second request at 58 would already have failed.
  AvancarMinutos(31);
  auto r = n.Get("/api/session");
  ASSERT_TRUE(r) << httplib::to_string(r.error());
  EXPECT_EQ(r->status, 401);
  EXPECT_EQ(Erro(r), "Sessão inválida ou expirada: entre novamente");
  // The expired session has been removed from the store, not merely refused.
  EXPECT_EQ(servidor_->Sessoes().Quantidade(), 0u);
}

TEST_F(ServidorWebTest, EachUserHasAContextOfTheirOwn) {
  TnNavegador ana = Conectado("ana", kSenhaAna);
  TnNavegador bia = Conectado("bia", kSenhaBia);
  // Both users write the same variable name with different values. If the contexts were shared,
  // bia's later write would show up in ana's answer.
  ASSERT_EQ(Estado(ana.Post("/api/test/global/gCodigoEmpresa", R"({"valor":"1"})")), 200);
  ASSERT_EQ(Estado(bia.Post("/api/test/global/gCodigoEmpresa", R"({"valor":"2"})")), 200);
  EXPECT_EQ(json::parse(Corpo(ana.Get("/api/test/global/gCodigoEmpresa"))).at("valor"), "1");
  EXPECT_EQ(json::parse(Corpo(bia.Get("/api/test/global/gCodigoEmpresa"))).at("valor"), "2");
}

// While ana's request waits inside its handler, bia's runs; a second request
// of ana's own session waits for the first, unless its route runs alongside.
TEST_F(ServidorWebTest, ContextsRunInParallelAndOneContextOneRequestAtATime) {
  TnNavegador ana = Conectado("ana", kSenhaAna);
  TnNavegador anaDeNovo = ana.MesmaSessao(porta_);
  TnNavegador bia = Conectado("bia", kSenhaBia);
  auto primeira = std::async(std::launch::async, [&] { return Estado(ana.Get("/api/test/espera")); });
  // From here on ana's handler is known to be running and holding her context. Without this wait
  // the checks below could run before her request arrived and prove nothing.
  ASSERT_EQ(emEspera_.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(Estado(bia.Get("/api/session")), 200);
  EXPECT_EQ(Estado(ana.MesmaSessao(porta_).Get("/api/test/paralela")), 200);  // declared to run alongside

  auto segunda = std::async(std::launch::async, [&] { return Estado(anaDeNovo.Get("/api/test/entrou")); });
  // The timeout shows that the second request is unanswered, and entrou_ that its handler has not
  // even begun, so it waits for the context and is not just slow.
  EXPECT_EQ(segunda.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  EXPECT_FALSE(entrou_);
  // Must come before the two get() calls: the first handler returns at once only when released,
  // and the second runs only after the first.
  liberar_.set_value();
  EXPECT_EQ(primeira.get(), 200);
  EXPECT_EQ(segunda.get(), 200);
  EXPECT_TRUE(entrou_);
}

struct TnCasoDireito {
  const char* usuario;
  const char* senha;
  const char* action;
  int status;
};

TEST_F(ServidorWebTest, RouteChecksTheRightOfItsAction) {
  const TnCasoDireito casos[] = {
      {"bia", kSenhaBia, "actTstCadastro", 200},  // granted
      {"bia", kSenhaBia, "actTstDetalhe", 200},   // borrows the granted one's right
      {"bia", kSenhaBia, "actTstConsulta", 200},  // no rights control
      {"bia", kSenhaBia, "actTstOutro", 403},     // not granted
      {"ana", kSenhaAna, "actTstOutro", 200},     // administrator
      {"ana", kSenhaAna, "actNaoExiste", 404},
  };
  for (const auto& c : casos) {
    // Signs in again for each row, so a session is never shared between cases. The few sign-ins
    // per user stay below the cap of 8.
    TnNavegador n = Conectado(c.usuario, c.senha);
    auto r = n.Get(std::string("/api/test/acao/") + c.action);
    ASSERT_TRUE(r) << httplib::to_string(r.error());
    EXPECT_EQ(r->status, c.status) << c.usuario << " " << c.action << ": " << r->body;
    if (c.status == 403) {
      // The message names the action by its caption, not by the name used in the path.
      EXPECT_EQ(Erro(r), "Usuário sem direito de acesso: Outro Cadastro");
    }
  }
}

TEST_F(ServidorWebTest, MalformedOrMisdirectedRequestsGetAJSONError) {
  TnNavegador n = Conectado("ana", kSenhaAna);
  httplib::Client& c = n.Cliente();
  // The requests run in order while the table is built, and the checks follow afterwards. Those
  // made through `c` carry no session. The text/plain row has valid credentials, so the content
  // type is the only reason to refuse it.
  const struct {
    httplib::Result r;
    int status;
  } casos[] = {
      {c.Post("/api/login", "{\"user\": ", "application/json"), 400},
      {c.Post("/api/login", "[1, 2]", "application/json"), 400},
      {c.Post("/api/login", R"({"user": 1, "password": 2})", "application/json"), 400},
      {c.Post("/api/login", R"({"user":"ana","password":"senha-da-ana"})", "text/plain"), 415},
      {n.Post("/api/test/global/gX", "{nada}"), 400},
      {n.Get("/api/nada"), 404},
      {c.Delete("/api/health"), 405},
  };
  for (const auto& caso : casos) {
    ASSERT_TRUE(caso.r);
    EXPECT_EQ(caso.r->status, caso.status) << caso.r->body;
    // Erro parses the body and needs its "error" text, so this also verifies that each refusal is
    // JSON, including those for unknown paths and methods.
    EXPECT_FALSE(Erro(caso.r).empty());
    EXPECT_THAT(caso.r->get_header_value("Content-Type"), HasSubstr("application/json"));
  }
  EXPECT_EQ(Estado(n.Get("/api/health")), 200);
}

// A module's message reaches the person; internals never do.
TEST_F(ServidorWebTest, FailuresInsideAHandlerBecomeMessagesNotCrashes) {
  TnNavegador n = Conectado("ana", kSenhaAna);
  auto modulo = n.Get("/api/test/falha/modulo");
  ASSERT_TRUE(modulo) << httplib::to_string(modulo.error());
  EXPECT_EQ(modulo->status, 500);
  EXPECT_EQ(Erro(modulo), "Empresa não configurada");
  auto campo = n.Get("/api/test/falha/campo");
  ASSERT_TRUE(campo) << httplib::to_string(campo.error());
  // An error tied to a field gets 422 rather than 500, and its field name travels in the answer so
  // that the page can point at the input.
  EXPECT_EQ(campo->status, 422);
  EXPECT_EQ(json::parse(campo->body).at("field"), "NOMECARGO");
  EXPECT_EQ(Erro(n.Get("/api/test/falha/abort")), "Cancelado pelo usuário");
  // One is a standard exception whose text describes library internals, the other an int with no
  // text at all. Both must end in the same general message.
  for (const char* tipo : {"interno", "outro"}) {
    auto r = n.Get(std::string("/api/test/falha/") + tipo);
    ASSERT_TRUE(r) << httplib::to_string(r.error());
    EXPECT_EQ(r->status, 500);
    EXPECT_EQ(Erro(r), "Erro interno do servidor");
  }
  EXPECT_EQ(Estado(n.Get("/api/session")), 200);  // the session lives on
}

TEST_F(ServidorWebTest, StaticFilesOnlyFromTheWebFolder) {
  TnNavegador n = Navegador();
  auto inicio = n.Get("/");
  ASSERT_TRUE(inicio) << httplib::to_string(inicio.error());
  ASSERT_EQ(inicio->status, 200);
  EXPECT_EQ(inicio->body, "<h1>entrar</h1>");
  EXPECT_THAT(inicio->get_header_value("Content-Type"), HasSubstr("text/html"));
  // The paths try plain, percent-encoded and nested parent steps, an absolute path and an encoded
  // backslash. The exact status is left open; what counts is a refusal without the outside file's
  // text.
  for (const char* caminho : {"/../segredo.txt", "/%2e%2e/segredo.txt", "/a/../../segredo.txt", "//etc/passwd",
                              "/..%5csegredo.txt", "/nao-existe.html"}) {
    auto r = n.Get(caminho);
    ASSERT_TRUE(r) << caminho;
    EXPECT_GE(r->status, 400) << caminho;
    EXPECT_THAT(r->body, Not(HasSubstr("fora da pasta"))) << caminho;
  }
}

// The code editor's files come from their own folder under their prefix,
// never from outside it; without the folder they are not there.
TEST_F(ServidorWebTest, CodeEditorFilesFromTheirFolder) {
  // Placed next to the web folder, so segredo.txt lies in their common parent and the parent steps
  // below aim at a file that really exists.
  const fs::path editor = pastaWeb_.parent_path() / ("cm_" + pastaWeb_.filename().string());
  fs::create_directories(editor / "lib");
  std::ofstream(editor / "lib" / "codemirror.js") << "var CodeMirror;";
  auto servidor = OutroServidor([&](TnConfigServidorWeb& c) {
    c.pastaWeb = pastaWeb_;
    c.pastaCodeMirror = editor;
  });
  TnNavegador n(servidor->Porta());
  auto r = n.Get("/codemirror/lib/codemirror.js");
  ASSERT_TRUE(r);
  ASSERT_EQ(r->status, 200);
  EXPECT_EQ(r->body, "var CodeMirror;");
  EXPECT_THAT(r->get_header_value("Content-Type"), HasSubstr("text/javascript"));
  // The last path names a file that exists in the web folder but not in the editor's, so it also
  // shows that the prefix does not fall back to the web folder.
  for (const char* caminho : {"/codemirror/../segredo.txt", "/codemirror/%2e%2e/%2e%2e/segredo.txt",
                              "/codemirror/lib/../../segredo.txt", "/codemirror/index.html"}) {
    auto recusa = n.Get(caminho);
    ASSERT_TRUE(recusa) << caminho;
    EXPECT_GE(recusa->status, 400) << caminho;
    EXPECT_THAT(recusa->body, Not(HasSubstr("fora da pasta"))) << caminho;
  }
  auto semPasta = OutroServidor([&](TnConfigServidorWeb& c) {
    c.pastaWeb = pastaWeb_;
    // Emptied explicitly, so the 404 below does not depend on the default of the setting.
    c.pastaCodeMirror.clear();
  });
  auto ausente = TnNavegador(semPasta->Porta()).Get("/codemirror/lib/codemirror.js");
  ASSERT_TRUE(ausente);
  EXPECT_EQ(ausente->status, 404);
}

// The spreadsheet grid's files come from the packages' folder under their
// prefix, only the grid's and its widgets' built files: no other package,
// nothing outside.
TEST_F(ServidorWebTest, WorkbookGridFilesFromThePackages) {
  const fs::path pacotes = pastaWeb_.parent_path() / ("pk_" + pastaWeb_.filename().string());
  fs::create_directories(pacotes / "jspreadsheet-ce" / "dist");
  fs::create_directories(pacotes / "jsuites" / "dist");
  fs::create_directories(pacotes / "hot-formula-parser" / "dist");
  std::ofstream(pacotes / "jspreadsheet-ce" / "dist" / "index.js") << "var jspreadsheet;";
  std::ofstream(pacotes / "jsuites" / "dist" / "jsuites.css") << ".jsuites{}";
  // This file and the parser's below really exist inside the packages' folder, so their refusal
  // comes from the rule on what may be served and not from a missing file.
  std::ofstream(pacotes / "jspreadsheet-ce" / "package.json") << "{}";
  std::ofstream(pacotes / "hot-formula-parser" / "dist" / "formula-parser.min.js") << "var formulaParser;";
  auto servidor = OutroServidor([&](TnConfigServidorWeb& c) {
    c.pastaWeb = pastaWeb_;
    c.pastaPlanilha = pacotes;
  });
  TnNavegador n(servidor->Porta());
  auto js = n.Get("/planilha/jspreadsheet-ce/dist/index.js");
  ASSERT_TRUE(js);
  ASSERT_EQ(js->status, 200);
  EXPECT_EQ(js->body, "var jspreadsheet;");
  EXPECT_THAT(js->get_header_value("Content-Type"), HasSubstr("text/javascript"));
  auto css = n.Get("/planilha/jsuites/dist/jsuites.css");
  ASSERT_TRUE(css);
  EXPECT_EQ(css->status, 200);
  for (const char* caminho : {"/planilha/hot-formula-parser/dist/formula-parser.min.js", "/planilha/jspreadsheet-ce/package.json",
                              "/planilha/jspreadsheet-ce/dist/../package.json",
                              "/planilha/jspreadsheet-ce/dist/%2e%2e/%2e%2e/hot-formula-parser/dist/formula-parser.min.js",
                              "/planilha/../segredo.txt"}) {
    auto recusa = n.Get(caminho);
    ASSERT_TRUE(recusa) << caminho;
    EXPECT_GE(recusa->status, 400) << caminho;
    EXPECT_THAT(recusa->body, Not(HasSubstr("var"))) << caminho;
  }
  auto semPasta = OutroServidor([&](TnConfigServidorWeb& c) { c.pastaWeb = pastaWeb_; });
  auto ausente = TnNavegador(semPasta->Porta()).Get("/planilha/jspreadsheet-ce/dist/index.js");
  ASSERT_TRUE(ausente);
  EXPECT_EQ(ausente->status, 404);
}

TEST_F(ServidorWebTest, PortInUseIsAClearError) {
  TnServidorWeb outro(TnConfigServidorWeb{.banco = banco_});
  EXPECT_THROW(outro.Iniciar("127.0.0.1", porta_), std::runtime_error);
  // The failed start leaves the server that already holds the port working.
  EXPECT_EQ(Estado(Navegador().Get("/api/health")), 200);
}

// The session's answer shows the text of the session's own last confirmed
// selection, and nothing before one.
TEST_F(ServidorWebTest, SessionShowsTheSelectionText) {
  // Hands the request to Atender directly, without a connection or HTTP parsing. The test
  // therefore fills in the fields itself, with header names in lower case, and returns the cookie
  // up to the first semicolon, as CookieDe does.
  auto entrar = [this](const char* usuario, const char* senha) {
    TnPedidoWeb p;
    p.metodo = "POST";
    p.caminho = "/api/login";
    p.corpo = json{{"user", usuario}, {"password", senha}}.dump();
    p.cabecalhos["content-type"] = "application/json";
    const TnRespostaWeb r = servidor_->Atender(std::move(p));
    EXPECT_EQ(r.status, 200) << r.corpo;
    for (const auto& [nome, valor] : r.cabecalhos)
      if (nome == "Set-Cookie") return valor.substr(0, valor.find(';'));
    return std::string();
  };
  auto selecao = [this](const std::string& cookie) {
    TnPedidoWeb p;
    p.metodo = "GET";
    p.caminho = "/api/session";
    p.cabecalhos["cookie"] = cookie;
    const TnRespostaWeb r = servidor_->Atender(std::move(p));
    EXPECT_EQ(r.status, 200) << r.corpo;
    // The fallback "?" differs from the empty text, so an answer without "selection" fails instead
    // of passing as no selection.
    return json::parse(r.corpo).value("selection", "?");
  };
  const std::string ana = entrar("ana", kSenhaAna), bia = entrar("bia", kSenhaBia);
  EXPECT_EQ(selecao(ana), "");
  // The part of the cookie after "=" is the identifier under which the session is found. Setting
  // the text on the session object stands in for confirming a selection.
  servidor_->Sessoes().Encontrar(ana.substr(ana.find('=') + 1))->DefinirTextoSelecao("Empresa 7");
  EXPECT_EQ(selecao(ana), "Empresa 7");
  EXPECT_EQ(selecao(bia), "");
}

TEST(CaminhoEstaticoTest, StaysInsideTheFolder) {
  const fs::path base = fs::temp_directory_path() / ("estatico_" + std::to_string(::getpid()));
  fs::create_directories(base / "web" / "css");
  std::ofstream(base / "web" / "index.html") << "x";
  std::ofstream(base / "web" / "css" / "a.css") << "x";
  std::ofstream(base / "fora.txt") << "x";
  std::error_code ignorado;
  // The link's own path looks harmless; only resolving it shows that its target lies outside the
  // web folder.
  fs::create_symlink(base / "fora.txt", base / "web" / "atalho.txt", ignorado);
  const fs::path web = base / "web";
  // The expected path goes through canonical because the function returns a resolved path, and the
  // temporary folder may itself be reached through a link.
  EXPECT_EQ(CaminhoEstatico(web, "/"), fs::canonical(web / "index.html"));
  EXPECT_EQ(CaminhoEstatico(web, "/css/a.css"), fs::canonical(web / "css" / "a.css"));
  // 400 is for paths refused for their form or for leading outside, even "/./index.html", which
  // would stay inside. 404 is for acceptable paths with no file to serve, a folder included.
  const struct {
    const char* caminho;
    int status;
  } recusados[] = {{"/../fora.txt", 400},  {"/css/../../fora.txt", 400}, {"//fora.txt", 400},
                   {"/css\\a.css", 400},   {"/./index.html", 400},       {"/atalho.txt", 400},
                   {"/C:/x", 400},         {"/css", 404},                {"/falta.html", 404}};
  for (const auto& caso : recusados) {
    try {
      CaminhoEstatico(web, caso.caminho);
      // Without this, a path that was wrongly accepted would raise nothing and the case would pass
      // unnoticed.
      ADD_FAILURE() << caso.caminho << " was accepted";
    } catch (const EnErroWeb& e) {
      EXPECT_EQ(e.Status(), caso.status) << caso.caminho;
    }
  }
  fs::remove_all(base);
}

}  // namespace
}  // namespace nServidorWeb_U_test
}  // namespace host
