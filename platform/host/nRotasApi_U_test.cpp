/*
 * Exercises the module API from request to stored row, mostly by handing TnPedidoWeb objects
 * straight to TnServidorWeb::Atender, and in two tests over a loopback socket. The fixture gives
 * each test a temporary Firebird database, two users, four registered classes and the actions that
 * open them. A test signs in, opens a module or process to get an instance id, and sends
 * operations to that id; a run that stops at a question goes on through the operation id it
 * answered with. Outcomes are checked in the JSON state and, where rows matter, through a separate
 * connection to the same database.
 */
#include "nRotasApi_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <thread>
#include <nlohmann/json.hpp>

#include "platform/report/nDMPowerParam_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/modules/nPastasEnvio_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "nServidorWeb_U.h"
#include "nSessaoWebTeste_U.h"
#include "nUsuariosWeb_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace host {
namespace nRotasApi_U_test {

using namespace fw;

namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using namespace std::chrono_literals;

// Declared at namespace scope, so the dictionary knows both tables before a fixture asks it for
// their CREATE statements. TSTROTLOTE holds what the closing writes, TSTROTCARGO what the registry
// edits.
const fw::TnRegistroDeclaracoes kTabela("platform/host", "tests/rotasapi.tbl", R"(
TABLE TSTROTLOTE "Lotes"
  CODIGOLOTE INTEGER NOT NULL "Código"
  KEY CODIGOLOTE
TABLE TSTROTCARGO "Cargos"
  CODIGOCARGO INTEGER NOT NULL "Código"
  NOMECARGO VARCHAR(40) "Nome"
  REVISAO TIMESTAMP "Revisão"
  KEY CODIGOCARGO
)");

// An editable registry that adds nothing but its table: reading, editing, saving and deleting all
// come from the base class, so the tests see the framework's own behaviour.
class TstRotCargo : public fw::TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "TSTROTCARGO"; }
};

// The cargos' lookup twin: the same rows, read only.
class TstRotCargoConsulta : public fw::TnDMConsulta {
 public:
  // The same table as TstRotCargo, so a refused write comes from the read-only base class and not
  // from the table or its rows.
  std::string TabelaPrincipal() const override { return "TSTROTCARGO"; }
};

// Writes a row, then asks; declined, the row must go with the run.
class TstRotFechamento : public report::TnDMPowerParam {
 public:
  // The run stops inside nMessageDlg until an answer arrives, while the request that started it
  // has already returned the question. Declined, Abort leaves the method at once, so neither the
  // message nor the file that follow it are produced.
  void Executar() override {
    report::TnDMPowerParam::Executar();
    // Written before the question goes out, so a count of zero afterwards shows that the run was
    // undone rather than that it never wrote. The code is fixed at 1 and is the key: two accepted
    // closings in one database would collide.
    fw::ExecutarSQLDireto("INSERT INTO TSTROTLOTE (CODIGOLOTE) VALUES (1)", {});
    // The value returned is the zero-based index of the button. The captions are Sim and Não, so
    // answer 0 goes on and answer 1 aborts.
    if (fw::nMessageDlg("Fechar o lote?", fw::TnTipoDialogo::Confirmacao) == 1) fw::Abort();
    Mensagens().AddInformacao("Lote fechado");
    // The name carries a folder on purpose of the download test, which expects to see just "lote
    // 1.txt". The content is 14 bytes long, the size that test checks.
    fw::OferecerArquivo("../lote 1.txt", "lote 1 fechado", "text/plain; charset=utf-8");
  }
};

// Prints: a document in HTML and in PDF, and a file that is no document.
class TstRotDocumento : public report::TnDMPowerParam {
 public:
  // The order of the three offers is part of the contract with the tests, which take files 0, 1
  // and 2 of the result as the HTML, the PDF and the XML.
  void Executar() override {
    report::TnDMPowerParam::Executar();
    fw::OferecerArquivo("h.html", "<p>Holerite</p>", "text/html; charset=utf-8");
    fw::OferecerArquivo("d.pdf", "%PDF-1.4", "application/pdf");
    // Kept on a single line, so that the text laid out by "?view=text" differs from the bytes
    // stored.
    fw::OferecerArquivo("x.xml", "<evt><ide>1</ide></evt>", "text/xml");
  }
};

// These names go into the request paths and into the rights granted to bia, and must be the ones
// prepararContexto adds to the context.
constexpr const char* kAcao = "actTstRotFechamento";
constexpr const char* kAcaoDocumento = "actTstRotDocumento";
constexpr const char* kAcaoCargo = "actTstRotCargo";
constexpr const char* kAcaoConsulta = "actTstRotCargoConsulta";

// A server without sockets over a fresh database: ana may do everything, bia
// nothing; a question unanswered for `limite` takes its cancel button.
class RotasApiTest : public ::testing::Test {
 protected:
  // Builds in the order the parts depend on each other: database, tables, users, classes, and the
  // server last. The default limit of ten minutes is far longer than a test takes, so a waiting
  // question does not expire in the middle of one; RotasApiLimiteTest passes 50 ms to see it
  // expire.
  explicit RotasApiTest(std::chrono::milliseconds limite = 10min) {
    banco_ = fw::teste::BancoFirebirdTemporario();
    {
      // The block releases the set-up connection before the server is built over the same
      // database.
      auto conexao = fw::TnDMConexao::Conectar(banco_);
      // The two user tables come from the framework's dictionary and must exist before the users
      // are added; the other two are kTabela's.
      for (const char* t : {"USUARIO", "USUARIODIREITO", "TSTROTLOTE", "TSTROTCARGO"})
        conexao->Executar(fw::SQLCriarTabela(fw::TnDicionario::Instancia()->PegarTabela(t), 0));
      // The flag is what sets the two apart: ana opens these actions without a grant, while bia is
      // refused with 403 until ConcederDireito gives her a value.
      AdicionarUsuario(*conexao, "ana", "senha-da-ana", true, CustoSenhaMinimo());
      AdicionarUsuario(*conexao, "bia", "senha-da-bia", false, CustoSenhaMinimo());
    }
    // The actions refer to their classes by name, so the four must be registered before a request
    // opens one.
    fw::nRegisterClass(meta_);
    fw::nRegisterClass(metaCargo_);
    fw::nRegisterClass(metaConsulta_);
    fw::nRegisterClass(metaDocumento_);
    TnConfigServidorWeb config;
    config.banco = banco_;
    // Fills the context it is given with the four actions. It captures nothing, so it can be
    // called long after this constructor has returned. SetClasseDM takes the class as text: a name
    // that differs from the registered one would show up only when the action is opened.
    config.prepararContexto = [](fw::TnContextoHost& contexto, const TnUsuarioWeb&) {
      fw::ActionsDoContexto(contexto).Adicionar(kAcao).SetCaption("Fechamento de Lote").SetClasseDM(
          "TstRotFechamento");
      fw::ActionsDoContexto(contexto).Adicionar(kAcaoCargo).SetCaption("Cargos").SetClasseDM("TstRotCargo");
      fw::ActionsDoContexto(contexto).Adicionar(kAcaoDocumento).SetCaption("Documento").SetClasseDM("TstRotDocumento");
      fw::ActionsDoContexto(contexto)
          .Adicionar(kAcaoConsulta)
          .SetCaption("Consulta de Cargos")
          .SetClasseDM("TstRotCargoConsulta");
    };
    servidor_ = std::make_unique<TnServidorWeb>(std::move(config));
    AdicionarRotasApi(*servidor_, {.esperaResposta = 10s, .limitePergunta = limite});
  }
  // The server goes first, because its sessions may still hold modules of these classes or a run
  // waiting on a question; only then are the classes unregistered. When a test has already reset
  // the server, this reset does nothing.
  ~RotasApiTest() override {
    servidor_.reset();
    fw::nUnRegisterClass(metaDocumento_);
    fw::nUnRegisterClass(metaConsulta_);
    fw::nUnRegisterClass(metaCargo_);
    fw::nUnRegisterClass(meta_);
  }

  using TnSessao = teste::TnSessaoWeb;
  // Each call makes a session of its own, even for the same person; several tests sign ana in
  // twice to get two independent sessions. The status is checked with EXPECT because ASSERT cannot
  // be used in a function that returns a value.
  TnSessao Entrar(const std::string& usuario, const std::string& senha) {
    TnRespostaWeb r = Pedir({}, "POST", "/api/login", json{{"user", usuario}, {"password", senha}}.dump());
    EXPECT_EQ(r.status, 200) << r.corpo;
    return teste::SessaoDaEntrada(r);
  }
  // Takes the request to the server without a socket. An empty session stands for a client that
  // has not signed in, and comCSRF = false leaves the token out of an otherwise valid request.
  TnRespostaWeb Pedir(const TnSessao& s, const std::string& metodo, const std::string& caminho,
                      std::string corpo = {}, bool comCSRF = true) {
    return servidor_->Atender(teste::PedidoDaSessao(s, metodo, caminho, std::move(corpo), comCSRF));
  }
  // Checks the status and then parses the body; a body that is not JSON throws and fails the test.
  // A status of 200 does not mean finished, since a question answers 200 as well, so callers that
  // care also check "state".
  json PedirJSON(const TnSessao& s, const std::string& metodo, const std::string& caminho, std::string corpo = {},
                 int status = 200) {
    TnRespostaWeb r = Pedir(s, metodo, caminho, std::move(corpo));
    EXPECT_EQ(r.status, status) << metodo << ' ' << caminho << ": " << r.corpo;
    return json::parse(r.corpo);
  }
  // Opens the process and runs it up to its question.
  std::string AteAPergunta(const TnSessao& s) {
    // Two ids are involved: opening gives the instance, which receives "run", and the run gives
    // the operation, which receives the answer. Only the second is returned.
    const json aberto = PedirJSON(s, "POST", std::string("/api/processes/") + kAcao, "{}");
    const std::string instancia = aberto["result"]["instance"];
    const json r = PedirJSON(s, "POST", "/api/instances/" + instancia + "/run", "{}");
    EXPECT_EQ(r["state"], "question") << r.dump();
    EXPECT_EQ(r["question"]["text"], "Fechar o lote?");
    EXPECT_EQ(r["question"]["captions"], json({"Sim", "Não"}));
    // Falls back to an empty string if the answer has no operation, so the failure appears in the
    // checks above and in the caller's next request instead of as an exception here.
    return r.value("operation", "");
  }
  int Lotes() {
    // A connection of its own reads what is committed: Firebird does not show it the row of a run
    // that is still waiting.
    auto conexao = fw::TnDMConexao::Conectar(banco_);
    return static_cast<int>(fw::PegarQtdRegistro(*conexao, "TSTROTLOTE", "CODIGOLOTE"));
  }

  std::string banco_;
  // The texts given to these four are the names that SetClasseDM refers to.
  fw::TnMetaClasseDe<TstRotFechamento> meta_{"TstRotFechamento"};
  fw::TnMetaClasseDe<TstRotCargo> metaCargo_{"TstRotCargo"};
  fw::TnMetaClasseDe<TstRotCargoConsulta> metaConsulta_{"TstRotCargoConsulta"};
  fw::TnMetaClasseDe<TstRotDocumento> metaDocumento_{"TstRotDocumento"};
  // Declared after the meta-classes, so it would be destroyed before them even without the
  // destructor's reset.
  std::unique_ptr<TnServidorWeb> servidor_;
};

// Each case breaks one thing and expects the status and a fragment of the message that belong to
// it. The cases with a bad page or a missing index use ids that do not exist and still answer 400,
// which shows that the arguments are checked before the instance or operation is looked up.
TEST_F(RotasApiTest, RecusasAntesDeQualquerModulo) {
  const TnSessao ana = Entrar("ana", "senha-da-ana"), bia = Entrar("bia", "senha-da-bia");
  const std::string abrir = std::string("/api/processes/") + kAcao;
  struct Caso {
    const char* nome;
    // A reference, so the session must outlive the list of cases. That is why the empty session
    // below is a named variable: a temporary written inside the list would be gone by the time the
    // loop runs.
    const TnSessao& sessao;
    std::string metodo, caminho, corpo;
    bool comCSRF;
    int status;
    const char* erro;
    std::map<std::string, std::string> consulta = {};
  };
  const TnSessao semSessao;
  const std::vector<Caso> casos = {
      {"sem sessão", semSessao, "GET", "/api/menu", "", true, 401, "Sessão inválida"},
      {"sem CSRF", ana, "POST", abrir, "{}", false, 403, "CSRF"},
      {"sem direito", bia, "POST", abrir, "{}", true, 403, "Fechamento de Lote"},
      {"ação desconhecida", ana, "POST", "/api/modules/actNaoExiste", "{}", true, 404, "actNaoExiste"},
      {"método não publicado", ana, "POST", std::string("/api/actions/") + kAcao + "/call/Apagar", "{}", true, 404,
       "Método não publicado: Apagar"},
      {"operação desconhecida", ana, "POST", "/api/instances/x/explodir", "{}", true, 404, "explodir"},
      {"instância desconhecida", ana, "POST", "/api/instances/x/post", "{}", true, 404, "Instância desconhecida"},
      {"corpo malformado", ana, "POST", "/api/selection", "{\"company\":", true, 400, "JSON"},
      {"corpo que não é objeto", ana, "POST", abrir, "[1]", true, 400, "JSON"},
      {"página que não é número", ana, "GET", "/api/instances/x/rows", "", true, 400, "page", {{"page", "dois"}}},
      {"resposta sem índice", ana, "POST", "/api/operations/x/answer", "{}", true, 400, "index"},
      {"operação alheia", ana, "GET", "/api/operations/nenhuma", "", true, 404, "Operação desconhecida"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TnPedidoWeb p = teste::PedidoDaSessao(c.sessao, c.metodo, c.caminho, c.corpo, c.comCSRF);
    p.consulta = c.consulta;
    const TnRespostaWeb r = servidor_->Atender(std::move(p));
    EXPECT_EQ(r.status, c.status) << r.corpo;
    // A body without "error" yields an empty string here, which contains none of the fragments, so
    // the case fails and prints the body.
    EXPECT_THAT(json::parse(r.corpo).value("error", ""), HasSubstr(c.erro)) << r.corpo;
  }
  EXPECT_EQ(Lotes(), 0);
}

// O valor concedido decide no servidor o que se faz nas linhas: 8 só ler,
// 24 ler e gravar, 40 ler e excluir, 56 tudo.
TEST_F(RotasApiTest, GravarEExcluirSoComOValorQueOsConcede) {
  {
    // Four rows for four rounds, of which two delete one. Since recNo 1 is the first row still
    // present, the later rounds work on another row than the earlier ones.
    auto conexao = fw::TnDMConexao::Conectar(banco_);
    for (int codigo = 1; codigo <= 4; ++codigo)
      conexao->Executar("INSERT INTO TSTROTCARGO (CODIGOCARGO, NOMECARGO) VALUES (:C, 'Cargo')", {{"C", codigo}});
  }
  // The values add up: 24 is 8 to read plus 16 to save, 40 is 8 plus 32 to delete, and 56 is all
  // three. The two numbers beside each value are the statuses expected from edit and from delete.
  const struct {
    const char* valor;
    int gravar, excluir;
  } casos[] = {{"8", 403, 403}, {"24", 200, 403}, {"40", 403, 200}, {"56", 200, 200}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    {
      auto conexao = fw::TnDMConexao::Conectar(banco_);
      // Granting again replaces the earlier value: after the round with 24, the round with 40 is
      // refused when it edits.
      ConcederDireito(*conexao, "bia", kAcaoCargo, c.valor);
    }
    const TnSessao bia = Entrar("bia", "senha-da-bia");  // rights are read at sign-in
    const json aberto = PedirJSON(bia, "POST", std::string("/api/modules/") + kAcaoCargo, "{}");
    const std::string instancia = aberto["result"]["instance"];
    // Answers 200 in all four rounds, since each value includes the right to read.
    PedirJSON(bia, "GET", "/api/instances/" + instancia + "/rows");
    const json editar = PedirJSON(bia, "POST", "/api/instances/" + instancia + "/edit", R"({"recNo": 1})", c.gravar);
    if (c.gravar == 403) {
      EXPECT_EQ(editar["error"], "Sem permissão para gravar: Cargos");
      // Insert and apply need the same right as edit, so skipping the edit does not open another
      // way to write.
      PedirJSON(bia, "POST", "/api/instances/" + instancia + "/insert", "{}", 403);
      PedirJSON(bia, "POST", "/api/instances/" + instancia + "/apply", "{}", 403);
    } else {
      // Ends the edit without saving, so the delete that follows does not start in the middle of
      // one.
      PedirJSON(bia, "POST", "/api/instances/" + instancia + "/cancel", "{}");
    }
    const json excluir = PedirJSON(bia, "POST", "/api/instances/" + instancia + "/delete", R"({"recNo": 1})", c.excluir);
    if (c.excluir == 403) {
      EXPECT_EQ(excluir["error"], "Sem permissão para excluir: Cargos");
    } else {  // asked first
      // With the right, the 200 brings a question and the row is still there; it goes when button
      // 0 is answered. A round that left out the answer would change the final count.
      EXPECT_EQ(excluir["question"]["text"], "Deseja excluir o registro atual (Cargos)?");
      const std::string operacao = excluir["operation"];
      PedirJSON(bia, "POST", "/api/operations/" + operacao + "/answer", R"({"index": 0})");
    }
  }
  auto conexao = fw::TnDMConexao::Conectar(banco_);
  EXPECT_EQ(fw::PegarQtdRegistro(*conexao, "TSTROTCARGO", "CODIGOCARGO"), 2);  // 40 and 56 deleted one each
}

// The closing's screen reads what the person sends into "lotes": up to three
// .txt or .csv files of 10 bytes, 24 in all.
const fw::TnRegistroPastaEnvio kPastaLotes({.nome = "lotes",
                                            .action = kAcao,
                                            .pasta = [] { return fw::PastaTemporariaAtual() / "lotes"; },
                                            .extensoes = {".txt", ".csv"},
                                            .tamanhoMaximoArquivo = 10,
                                            .tamanhoMaximoPasta = 24,
                                            .maximoArquivos = 3});

// An upload is the file's raw bytes as the body, with the folder in the path and the file's name
// in the "name" query parameter. The test alters the path or clears the query of the request built
// here to get the 404 and the 400.
TnPedidoWeb PedidoDeEnvio(const teste::TnSessaoWeb& s, const std::string& nome, std::string conteudo,
                          bool comCSRF = true) {
  TnPedidoWeb p = teste::PedidoDaSessao(s, "POST", "/api/uploads/lotes", std::move(conteudo), comCSRF);
  p.cabecalhos["content-type"] = "application/octet-stream";
  p.consulta["name"] = nome;
  return p;
}

// Files go into the session's own folder under plain names of the folder's
// kinds and within its sizes; anything else is refused and writes nothing.
TEST_F(RotasApiTest, ArquivosEnviadosParaAPastaDaSessao) {
  // Two sessions of ana and one of bia: the first pair shows that folders belong to the session
  // and not to the person, the last that the screen's right is needed.
  const TnSessao ana = Entrar("ana", "senha-da-ana"), outra = Entrar("ana", "senha-da-ana"), bia = Entrar("bia", "senha-da-bia");
  auto enviar = [&](const TnSessao& s, const std::string& nome, std::string conteudo, bool comCSRF = true) {
    return servidor_->Atender(PedidoDeEnvio(s, nome, std::move(conteudo), comCSRF));
  };
  TnRespostaWeb r = enviar(ana, "lote 1.txt", "1;2;3");
  ASSERT_EQ(r.status, 200) << r.corpo;
  EXPECT_EQ(json::parse(r.corpo), json::parse(R"({"files":["lote 1.txt"]})"));

  struct Caso {
    const char* nome;
    std::string arquivo, conteudo;
    int status;
    const char* erro;
  };
  // None of these may leave anything behind: the folder's list, compared in full further down,
  // would show it. The long name has 197 letters plus ".txt", 201 characters, and the large file
  // has 11 bytes against a maximum of 10.
  const std::vector<Caso> casos = {
      {"sobe de pasta", "../x.txt", "x", 400, "Nome de arquivo inválido: \"../x.txt\""},
      {"com pasta", "a/x.txt", "x", 400, "Nome de arquivo inválido"},
      {"com barra invertida", "..\\x.txt", "x", 400, "Nome de arquivo inválido"},
      {"com unidade", "c:x.txt", "x", 400, "Nome de arquivo inválido"},
      {"oculto", ".txt", "x", 400, "Nome de arquivo inválido"},
      {"ponto ponto", "..", "x", 400, "Nome de arquivo inválido"},
      {"vazio", "", "x", 400, "Nome de arquivo inválido"},
      {"com quebra", "a\n.txt", "x", 400, "Nome de arquivo inválido"},
      {"longo", std::string(197, 'a') + ".txt", "x", 400, "Nome de arquivo inválido"},
      {"outro tipo", "lote.xml", "x", 400, "Envie apenas arquivos .txt ou .csv: lote.xml"},
      {"grande", "lote 2.txt", "12345678901", 400, "O arquivo lote 2.txt passa do tamanho máximo de 10 bytes"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    r = enviar(ana, c.arquivo, c.conteudo);
    EXPECT_EQ(r.status, c.status) << r.corpo;
    EXPECT_THAT(json::parse(r.corpo).value("error", ""), HasSubstr(c.erro)) << r.corpo;
  }
  // Accepted on two edges: the extension is compared without regard to case, and ten bytes is
  // exactly the maximum for one file. The folder now holds 5 + 10 = 15 bytes.
  EXPECT_EQ(enviar(ana, "lote 2.CSV", "1234567890").status, 200);
  r = enviar(ana, "lote 3.txt", "1234567890");  // 5 + 10 + 10 passes 24
  EXPECT_THAT(json::parse(r.corpo).value("error", ""), HasSubstr("passam do tamanho máximo de 24 bytes"));
  EXPECT_EQ(enviar(ana, "lote 1.txt", "1").status, 200);  // the same name is replaced, not counted twice
  // After the replacement the folder held 1 + 10 = 11 bytes; this third file brings it to 13.
  EXPECT_EQ(enviar(ana, "lote 3.txt", "12").status, 200);
  // One more byte would make 14 of the 24 allowed, so it is the number of files that refuses this
  // one.
  r = enviar(ana, "lote 4.txt", "1");
  EXPECT_THAT(json::parse(r.corpo).value("error", ""), HasSubstr("já tem o máximo de 3 arquivos"));
  // A full folder still takes a file whose name it already has, because the count stays at three.
  r = enviar(ana, "lote 1.txt", "1");
  EXPECT_EQ(json::parse(r.corpo), json::parse(R"({"files":["lote 1.txt","lote 2.CSV","lote 3.txt"]})"));

  // Another session of the same person has a folder of its own.
  EXPECT_EQ(json::parse(enviar(outra, "outro.txt", "x").corpo), json::parse(R"({"files":["outro.txt"]})"));
  // Empties the whole folder, but just the one of the session that asks.
  r = Pedir(ana, "DELETE", "/api/uploads/lotes");
  EXPECT_EQ(json::parse(r.corpo), json::parse(R"({"files":[]})"));
  // The file sent earlier by this session survived the other session's DELETE. "mais.txt" comes
  // first although it was sent last: the list is in order of name.
  EXPECT_EQ(json::parse(enviar(outra, "mais.txt", "x").corpo), json::parse(R"({"files":["mais.txt","outro.txt"]})"));

  EXPECT_EQ(enviar(bia, "lote.txt", "x").status, 403);  // without the screen's right
  EXPECT_EQ(enviar(ana, "lote.txt", "x", false).status, 403);  // without the CSRF token
  // Without a session the answer is 401, before the right or the folder matters.
  EXPECT_EQ(enviar(TnSessao{}, "lote.txt", "x").status, 401);
  TnPedidoWeb p = PedidoDeEnvio(ana, "lote.txt", "x");
  p.caminho = "/api/uploads/outra";
  EXPECT_EQ(servidor_->Atender(std::move(p)).status, 404);
  p = PedidoDeEnvio(ana, "lote.txt", "x");
  p.consulta.clear();
  EXPECT_EQ(servidor_->Atender(std::move(p)).status, 400);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() / "x.txt"));

  // The screen says where its files go.
  const json aberto = PedirJSON(ana, "POST", std::string("/api/processes/") + kAcao, "{}");
  // The extensions come joined by commas in the order declared, the form that the accept attribute
  // of an HTML file input takes.
  EXPECT_EQ(aberto["result"]["upload"], json::parse(R"({"folder":"lotes","accept":".txt,.csv"})"));
}

// Codes run from 1 to quantos and the names are all "Cargo", so the tests can tell a changed row
// by its name and a row by its code. Zero inserts nothing.
void InserirCargos(const std::string& banco, int quantos) {
  auto conexao = fw::TnDMConexao::Conectar(banco);
  for (int codigo = 1; codigo <= quantos; ++codigo)
    conexao->Executar("INSERT INTO TSTROTCARGO (CODIGOCARGO, NOMECARGO) VALUES (:C, 'Cargo')", {{"C", codigo}});
}

// A browser on loopback: the session's cookie and CSRF token on every request.
class TnNavegadorApi {
 public:
  explicit TnNavegadorApi(int porta) : cliente_("127.0.0.1", porta) {}
  // Must run before Post, which sends the headers stored here. A failed ASSERT leaves this method
  // but not the calling test, which then goes on without cookie or token.
  void Entrar(const std::string& usuario, const std::string& senha) {
    auto r = cliente_.Post("/api/login", json{{"user", usuario}, {"password", senha}}.dump(), "application/json");
    ASSERT_TRUE(r) << httplib::to_string(r.error());
    ASSERT_EQ(r->status, 200) << r->body;
    // Keeps the name=value pair and drops the attributes, which a client does not send back: "a=b;
    // Path=/" becomes "a=b". Without a semicolon the whole text is kept.
    const std::string cookie = r->get_header_value("Set-Cookie");
    cabecalhos_ = {{"Cookie", cookie.substr(0, cookie.find(';'))},
                   {"X-CSRF-Token", json::parse(r->body).at("csrf").get<std::string>()}};
  }
  // The answer's status and body; -1 and null when none came.
  std::pair<int, json> Post(const std::string& caminho, const json& corpo = json::object()) {
    auto r = cliente_.Post(caminho, cabecalhos_, corpo.dump(), "application/json");
    // No answer at all is a transport failure, not an HTTP status. It is recorded here, and the -1
    // makes the caller's own comparison fail too.
    if (!r) {
      ADD_FAILURE() << caminho << ": sem resposta, " << httplib::to_string(r.error());
      return {-1, nullptr};
    }
    return {r->status, json::parse(r->body)};
  }
  // Opens the registry and edits its first row.
  std::string AbrirEEditar(const std::string& acao) {
    // Leaves the row in edit with nothing saved, so two browsers can hold the same row at once,
    // each with the values it read.
    const std::string instancia = Post("/api/modules/" + acao).second["result"].value("instance", "");
    EXPECT_EQ(Post("/api/instances/" + instancia + "/edit", {{"recNo", 1}}).first, 200);
    return instancia;
  }

 private:
  httplib::Client cliente_;
  httplib::Headers cabecalhos_;
};

// Two sessions read the same row and both save the name: the second is
// refused with the framework's message, and the first one's name stays.
TEST_F(RotasApiTest, GravacaoSobreAlteracaoDeOutraSessaoRecusada) {
  InserirCargos(banco_, 1);
  // Port 0 lets the system choose a free one, and Iniciar returns the port chosen.
  const int porta = servidor_->Iniciar("127.0.0.1", 0);
  TnNavegadorApi ana(porta), outra(porta);
  ana.Entrar("ana", "senha-da-ana");
  outra.Entrar("ana", "senha-da-ana");
  // Both must have read the row before either saves. If the second opened after the first save, it
  // would read "Analista" and its own save would be no conflict.
  const std::string primeira = ana.AbrirEEditar(kAcaoCargo), segunda = outra.AbrirEEditar(kAcaoCargo);
  auto gravar = [](TnNavegadorApi& n, const std::string& instancia, const std::string& nome) {
    EXPECT_EQ(n.Post("/api/instances/" + instancia + "/setField", {{"name", "NOMECARGO"}, {"text", nome}}).first, 200);
    return n.Post("/api/instances/" + instancia + "/apply");
  };
  const auto [status1, corpo1] = gravar(ana, primeira, "Analista");
  EXPECT_EQ(status1, 200) << corpo1.dump();
  EXPECT_EQ(corpo1["state"], "done") << corpo1.dump();
  // This session still holds the row as it was read, with the name "Cargo", while the table now
  // says "Analista". The save finds no row that matches and is refused.
  const auto [status2, corpo2] = gravar(outra, segunda, "Auxiliar");
  EXPECT_NE(corpo2.value("state", ""), "done") << status2 << " " << corpo2.dump();
  EXPECT_THAT(corpo2.dump(), HasSubstr("Registro não encontrado ou alterado por outro usuário"));
  auto conexao = fw::TnDMConexao::Conectar(banco_);
  EXPECT_EQ(fw::PegarValorCampo(*conexao, "TSTROTCARGO", "NOMECARGO", "CODIGOCARGO = 1").ComoString(), "Analista");
  servidor_->Parar();
}

// A date-time typed with its time keeps it through the form, back in the
// form's text and in the row saved; without one it is midnight.
// A memo's aids are operations of the instance: a registry without them
// answers the module's refusal, not an unknown operation.
TEST_F(RotasApiTest, AjudasDoMemoPelaInstancia) {
  InserirCargos(banco_, 1);
  const int porta = servidor_->Iniciar("127.0.0.1", 0);
  TnNavegadorApi ana(porta);
  ana.Entrar("ana", "senha-da-ana");
  const std::string instancia = ana.Post("/api/modules/" + std::string(kAcaoCargo)).second["result"].value("instance", "");
  // The status alone would prove little, since an unknown instance or operation also answers 404.
  // The message naming the menu shows that the request reached the module.
  const auto [s1, menu] = ana.Post("/api/instances/" + instancia + "/insertText", {{"menu", "Fórmulas"}, {"item", "condIF"}});
  EXPECT_EQ(s1, 404);
  EXPECT_EQ(menu["error"], "Menu desconhecido: Fórmulas");
  const auto [s2, dica] = ana.Post("/api/instances/" + instancia + "/scriptHint", {{"field", "NOMECARGO"}, {"line", ""}});
  EXPECT_EQ(s2, 404);
  EXPECT_EQ(dica["error"], "O campo NOMECARGO não tem editor de script");
  EXPECT_EQ(ana.Post("/api/instances/" + instancia + "/scriptJump", {{"field", "NOMECARGO"}}).first, 404);
  servidor_->Parar();
}

// The texts are typed one after another into the same open edit, and each answer carries the form
// with the value read back: missing seconds become 00, a missing time 00:00:00. Only the last
// value set is saved.
TEST_F(RotasApiTest, DataHoraDigitadaGuardaAHora) {
  InserirCargos(banco_, 1);
  const TnSessao ana = Entrar("ana", "senha-da-ana");
  const std::string instancia =
      PedirJSON(ana, "POST", std::string("/api/modules/") + kAcaoCargo, "{}")["result"]["instance"];
  const std::string base = "/api/instances/" + instancia + "/";
  PedirJSON(ana, "POST", base + "edit", R"({"recNo": 1})");
  for (const auto& [digitado, texto] : std::vector<std::pair<std::string, std::string>>{
           {"15/03/2025 08:30", "15/03/2025 08:30:00"},
           {"15/03/2025 08:30:45", "15/03/2025 08:30:45"},
           {"15/03/2025", "15/03/2025 00:00:00"}}) {
    SCOPED_TRACE(digitado);
    const json form =
        PedirJSON(ana, "POST", base + "setField", json{{"name", "REVISAO"}, {"text", digitado}}.dump());
    EXPECT_EQ(form["result"]["values"]["REVISAO"]["text"], texto) << form.dump();
  }
  // The loop ended on midnight, so the value is set again before saving. With hour, minute and
  // second all different from zero, the row read back shows that each was kept.
  PedirJSON(ana, "POST", base + "setField", R"({"name": "REVISAO", "text": "15/03/2025 08:30:45"})");
  EXPECT_EQ(PedirJSON(ana, "POST", base + "apply", "{}")["state"], "done");
  auto conexao = fw::TnDMConexao::Conectar(banco_);
  EXPECT_EQ(fw::PegarValorCampo(*conexao, "TSTROTCARGO", "REVISAO", "CODIGOCARGO = 1").ComoDataHora(),
            fw::TnDataHora::DeComponentes(2025, 3, 15, 8, 30, 45));
}

// A lookup twin opened through the API shows the rows and refuses every
// write: insert, edit and delete, nothing changed.
TEST_F(RotasApiTest, ConsultaRecusaEscritaPelaApi) {
  InserirCargos(banco_, 2);
  const TnSessao ana = Entrar("ana", "senha-da-ana");
  const json aberto = PedirJSON(ana, "POST", std::string("/api/modules/") + kAcaoConsulta, "{}");
  const std::string instancia = aberto["result"]["instance"];
  EXPECT_EQ(PedirJSON(ana, "GET", "/api/instances/" + instancia + "/rows")["result"]["grid"]["rows"].size(), 2u);
  // Carries the session's cookie alone: a request that only reads needs no CSRF token.
  TnPedidoWeb busca;  // the quick search, from the query
  busca.metodo = "GET";
  busca.caminho = "/api/instances/" + instancia + "/rows";
  // Both rows have the same name, so "2" can match just the row with that code.
  busca.consulta["search"] = "2";
  busca.cabecalhos["cookie"] = ana.cookie;
  const json achada = json::parse(servidor_->Atender(std::move(busca)).corpo);
  ASSERT_EQ(achada["result"]["grid"]["rows"].size(), 1u) << achada.dump();
  EXPECT_EQ(achada["result"]["grid"]["rows"][0]["key"]["CODIGOCARGO"], 2);
  for (const auto& [op, corpo] : std::vector<std::pair<std::string, std::string>>{
           {"insert", "{}"}, {"edit", R"({"recNo": 1})"}, {"delete", R"({"recNo": 1})"}}) {
    SCOPED_TRACE(op);
    const TnRespostaWeb r = Pedir(ana, "POST", "/api/instances/" + instancia + "/" + op, corpo);
    // The check is on the message and on the state not being "done"; the status is left open.
    EXPECT_THAT(r.corpo, HasSubstr("somente leitura"));
    EXPECT_NE(json::parse(r.corpo).value("state", ""), "done") << r.corpo;
  }
  auto conexao = fw::TnDMConexao::Conectar(banco_);
  // Counting with the name in the condition covers all three refusals: an inserted row with that
  // name, an edited name or a deleted row would each make it differ from 2.
  EXPECT_EQ(fw::PegarQtdRegistro(*conexao, "TSTROTCARGO", "CODIGOCARGO", "NOMECARGO = 'Cargo'"), 2);
}

// A memória de uma sessão tem limite: 64 telas abertas, e fechando uma abre-se outra.
TEST_F(RotasApiTest, TelasAbertasDeUmaSessaoTemLimite) {
  const TnSessao ana = Entrar("ana", "senha-da-ana");
  const std::string abrir = std::string("/api/modules/") + kAcaoCargo;
  std::vector<std::string> instancias;
  // The ids are kept so that one of the screens can be closed further down.
  for (int i = 0; i < 64; ++i) instancias.push_back(PedirJSON(ana, "POST", abrir, "{}")["result"]["instance"]);
  const json demais = PedirJSON(ana, "POST", abrir, "{}", 409);
  EXPECT_EQ(demais["error"], "Telas demais abertas nesta sessão (64): feche alguma");
  // Processes count against the same limit as modules, so this one is refused while 64 registries
  // are open.
  PedirJSON(ana, "POST", std::string("/api/processes/") + kAcao, "{}", 409);
  // Closing one brings the count to 63, which lets the next opening through.
  PedirJSON(ana, "DELETE", "/api/instances/" + instancias.front());
  PedirJSON(ana, "POST", abrir, "{}");
  // Granted before bia signs in, because a session keeps the rights it read at sign-in.
  ConcederDireito(*fw::TnDMConexao::Conectar(banco_), "bia", kAcaoCargo, "8");
  PedirJSON(Entrar("bia", "senha-da-bia"), "POST", abrir, "{}");  // another session's count is its own
}

TEST_F(RotasApiTest, PerguntaRespondidaSegueEMostraAArvore) {
  const TnSessao ana = Entrar("ana", "senha-da-ana");
  const std::string operacao = AteAPergunta(ana);
  // The poll runs beside the request that left the question waiting.
  EXPECT_EQ(PedirJSON(ana, "GET", "/api/operations/" + operacao)["state"], "question");
  // There are two buttons, so 7 is out of range: the answer is refused with 400, but the question
  // keeps waiting and the valid answer that follows is still taken.
  EXPECT_EQ(PedirJSON(ana, "POST", "/api/operations/" + operacao + "/answer", R"({"index": 7})", 400)["state"],
            "error");
  const json r = PedirJSON(ana, "POST", "/api/operations/" + operacao + "/answer", R"({"index": 0})");
  EXPECT_EQ(r["state"], "done") << r.dump();
  EXPECT_EQ(r["result"]["completed"], true);
  // The message is added after the question, so finding it in the tree shows that the run went on
  // from where it had stopped.
  EXPECT_THAT(r["tree"].dump(), HasSubstr("Lote fechado"));
  EXPECT_EQ(Lotes(), 1);
}

// Replaces only the text shown, so the tests can recognise this selection in the session's
// answers.
class TstSelecaoRotas : public fw::TnDMSelecao {
 public:
  std::string SelecaoTextoExibir() override { return "Seleção de teste"; }
};

// A confirmed selection's text is what that session answers afterwards.
TEST_F(RotasApiTest, SessaoMostraOTextoDaSelecaoConfirmada) {
  const fw::TnMetaClasseDe<TstSelecaoRotas> meta("TstSelecaoRotas");
  // This setting is global and points at a local object, so it must be cleared before that object
  // goes.
  fw::DefinirClasseSelecao(&meta);
  // Clears the global pointer on any way out of the test, a failed ASSERT or an exception
  // included. Being declared after the meta-class, it is destroyed before it.
  struct TnSemSelecao {
    ~TnSemSelecao() { fw::DefinirClasseSelecao(nullptr); }
  } semSelecao;
  const TnSessao ana = Entrar("ana", "senha-da-ana"), bia = Entrar("bia", "senha-da-bia");
  EXPECT_EQ(PedirJSON(ana, "GET", "/api/session")["selection"], "");
  EXPECT_EQ(PedirJSON(ana, "POST", "/api/selection", R"({"company": "1"})")["result"]["text"], "Seleção de teste");
  EXPECT_EQ(PedirJSON(ana, "GET", "/api/session")["selection"], "Seleção de teste");
  // The confirmed selection belongs to ana's session; bia's stays empty.
  EXPECT_EQ(PedirJSON(bia, "GET", "/api/session")["selection"], "");
  // The server outlives this body but the selection's class does not, so both sessions are ended
  // while the class still exists.
  Pedir(ana, "POST", "/api/logout", "{}");
  Pedir(bia, "POST", "/api/logout", "{}");
}

TEST_F(RotasApiTest, ArquivoOferecidoSoSeBaixaPelaSessaoQueORecebeu) {
  const TnSessao ana = Entrar("ana", "senha-da-ana"), bia = Entrar("bia", "senha-da-bia");
  const std::string operacao = AteAPergunta(ana);
  const json r = PedirJSON(ana, "POST", "/api/operations/" + operacao + "/answer", R"({"index": 0})");
  ASSERT_EQ(r["result"]["files"].size(), 1u) << r.dump();
  const json arquivo = r["result"]["files"][0];
  EXPECT_EQ(arquivo["name"], "lote 1.txt") << "no path reaches the client";
  EXPECT_EQ(arquivo["size"], 14);
  // The session's list holds the very entry that the operation answered, so a client may take the
  // file's id from either.
  EXPECT_EQ(PedirJSON(ana, "GET", "/api/files")["files"], json::array({arquivo}));

  const std::string caminho = "/api/files/" + arquivo["id"].get<std::string>();
  const TnRespostaWeb baixado = Pedir(ana, "GET", caminho);
  EXPECT_EQ(baixado.status, 200);
  EXPECT_EQ(baixado.corpo, "lote 1 fechado");
  EXPECT_EQ(baixado.tipo, "text/plain; charset=utf-8");
  std::string disposicao;
  for (const auto& [nome, valor] : baixado.cabecalhos)
    if (nome == "Content-Disposition") disposicao = valor;
  // The name is sent twice: once quoted as it is, and once percent-encoded as UTF-8, where the
  // space becomes %20.
  EXPECT_EQ(disposicao, "attachment; filename=\"lote 1.txt\"; filename*=UTF-8''lote%201.txt");

  // The answer is 404 and not 403, the same as for an id that does not exist.
  EXPECT_EQ(Pedir(bia, "GET", caminho).status, 404) << "another session's files are not there";
  EXPECT_EQ(Pedir({}, "GET", caminho).status, 401);
  // The last part of the path is looked up as a file's id, not as a path, so encoded separators
  // lead nowhere.
  EXPECT_EQ(Pedir(ana, "GET", "/api/files/..%2F..%2Fetc%2Fpasswd").status, 404);
}

// "?view=1" shows a printed document in the browser's tab: a PDF, or an HTML
// in a sandbox without scripts; any other file still downloads.
TEST_F(RotasApiTest, DocumentoImpressoAbreNaAbaSemScripts) {
  const TnSessao ana = Entrar("ana", "senha-da-ana");
  const json aberto = PedirJSON(ana, "POST", std::string("/api/processes/") + kAcaoDocumento, "{}");
  const std::string instancia = aberto["result"]["instance"];
  const json r = PedirJSON(ana, "POST", "/api/instances/" + instancia + "/run", "{}");
  ASSERT_EQ(r["result"]["files"].size(), 3u) << r.dump();
  struct Caso {
    const char* disposicao;
    bool sandbox;
  };
  // In the order the process offers them: the HTML opens in the tab inside the sandbox, the PDF
  // opens without it, and the XML is downloaded even though a view was asked for.
  const Caso casos[] = {{"inline;", true}, {"inline;", false}, {"attachment;", false}};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string nome = r["result"]["files"][i]["name"];
    SCOPED_TRACE(nome);
    TnPedidoWeb pedido = teste::PedidoDaSessao(ana, "GET", "/api/files/" + r["result"]["files"][i]["id"].get<std::string>(), {}, true);
    // The query goes in its own map because Atender takes a request already split into path and
    // parameters.
    pedido.consulta["view"] = "1";
    const TnRespostaWeb baixado = servidor_->Atender(std::move(pedido));
    EXPECT_EQ(baixado.status, 200);
    std::string disposicao;
    // A list rather than a single text, so that a policy header sent twice is noticed; a plain
    // variable would keep the last and hide the other.
    std::vector<std::string> politicas;
    for (const auto& [cabecalho, valor] : baixado.cabecalhos) {
      if (cabecalho == "Content-Disposition") disposicao = valor;
      if (cabecalho == "Content-Security-Policy") politicas.push_back(valor);
    }
    EXPECT_THAT(disposicao, ::testing::StartsWith(casos[i].disposicao));
    // Stops the test here when there is no policy, since the next line reads the first one.
    ASSERT_EQ(politicas.size(), 1u);
    EXPECT_EQ(politicas[0].starts_with("sandbox;"), casos[i].sandbox) << politicas[0];
  }
}

// "?view=text" opens an XML to be read: laid out one element a line, as
// plain text in the sandbox; a file of another kind still downloads.
TEST_F(RotasApiTest, XMLAbreNaAbaComoTextoArrumado) {
  const TnSessao ana = Entrar("ana", "senha-da-ana");
  const json aberto = PedirJSON(ana, "POST", std::string("/api/processes/") + kAcaoDocumento, "{}");
  const json r = PedirJSON(ana, "POST", "/api/instances/" + aberto["result"]["instance"].get<std::string>() + "/run", "{}");
  ASSERT_EQ(r["result"]["files"].size(), 3u) << r.dump();
  struct Caso {
    std::size_t arquivo;
    const char* disposicao;
    const char* tipo;
  };
  // The numbers are positions in the result: 2 is the XML, which changes its type to plain text,
  // and 1 is the PDF, which keeps its own type and is downloaded.
  const Caso casos[] = {{2, "inline;", "text/plain; charset=utf-8"}, {1, "attachment;", "application/pdf"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(r["result"]["files"][caso.arquivo]["name"].get<std::string>());
    TnPedidoWeb pedido = teste::PedidoDaSessao(
        ana, "GET", "/api/files/" + r["result"]["files"][caso.arquivo]["id"].get<std::string>(), {}, true);
    pedido.consulta["view"] = "text";
    const TnRespostaWeb lido = servidor_->Atender(std::move(pedido));
    EXPECT_EQ(lido.status, 200);
    EXPECT_EQ(lido.tipo, caso.tipo);
    std::string disposicao, politica;
    for (const auto& [cabecalho, valor] : lido.cabecalhos) {
      if (cabecalho == "Content-Disposition") disposicao = valor;
      // Keeps only a policy that starts with the sandbox, so an empty text means that the answer
      // was not sandboxed, whatever other policy it carries.
      if (cabecalho == "Content-Security-Policy" && valor.starts_with("sandbox;")) politica = valor;
    }
    EXPECT_THAT(disposicao, ::testing::StartsWith(caso.disposicao));
    EXPECT_EQ(politica.empty(), caso.arquivo != 2);
    // Elements inside others go on lines of their own, indented by two spaces, while one that
    // holds just text stays on one line. There is no line break at the end.
    if (caso.arquivo == 2) EXPECT_EQ(lido.corpo, "<evt>\n  <ide>1</ide>\n</evt>");
  }
}

TEST_F(RotasApiTest, PerguntaRecusadaDesfazOProcesso) {
  const TnSessao ana = Entrar("ana", "senha-da-ana");
  const std::string operacao = AteAPergunta(ana);
  // Index 1 is Não, which aborts the run. An abort is not an error: the operation ends as "done",
  // and "completed" tells that the process did not reach its end.
  const json r = PedirJSON(ana, "POST", "/api/operations/" + operacao + "/answer", R"({"index": 1})");
  EXPECT_EQ(r["state"], "done") << r.dump();
  EXPECT_EQ(r["result"]["completed"], false);
  EXPECT_EQ(Lotes(), 0);
}

// Signing out with a question waiting takes its cancel button: the run
// ends, undone, before the context goes.
TEST_F(RotasApiTest, SairComPerguntaPendenteDesfaz) {
  const TnSessao ana = Entrar("ana", "senha-da-ana");
  AteAPergunta(ana);
  EXPECT_EQ(Pedir(ana, "POST", "/api/logout", "{}").status, 200);
  EXPECT_EQ(Lotes(), 0);
  // The cookie is the same as before, but its session is gone, so the request is treated as one
  // without a session.
  EXPECT_EQ(Pedir(ana, "GET", "/api/menu").status, 401);
}

// So does the server's shutdown with the question still waiting.
TEST_F(RotasApiTest, DesligarComPerguntaPendenteDesfaz) {
  AteAPergunta(Entrar("ana", "senha-da-ana"));
  // The run is still stopped inside its question here, with a limit of ten minutes, so shutting
  // down has to end the wait itself. The fixture's destructor later finds the server already gone.
  servidor_.reset();
  EXPECT_EQ(Lotes(), 0);
}

class RotasApiLimiteTest : public RotasApiTest {
 protected:
  // Short enough to expire within the test, with time for the first answer to still arrive as a
  // question.
  RotasApiLimiteTest() : RotasApiTest(50ms) {}
};

TEST_F(RotasApiLimiteTest, PerguntaSemRespostaNoLimiteCancelaEDesfaz) {
  const TnSessao ana = Entrar("ana", "senha-da-ana");
  const std::string operacao = AteAPergunta(ana);
  json r;
  // Nobody answers, so polling is the way to see the end. Both states keep the loop going: once
  // the limit has passed, the run may be seen as running while it is being undone.
  for (r = PedirJSON(ana, "GET", "/api/operations/" + operacao); r["state"] == "question" || r["state"] == "running";
       r = PedirJSON(ana, "GET", "/api/operations/" + operacao))
    std::this_thread::sleep_for(2ms);
  // The same end as answering Não: done, not completed, and no row left.
  EXPECT_EQ(r["state"], "done") << r.dump();
  EXPECT_EQ(r["result"]["completed"], false);
  EXPECT_EQ(Lotes(), 0);
}

}  // namespace
}  // namespace nRotasApi_U_test
}  // namespace host
