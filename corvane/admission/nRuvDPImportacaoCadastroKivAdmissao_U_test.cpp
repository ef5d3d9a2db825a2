/*
 * Runs the import screen end to end against a loopback HTTPS server that plays the portal, then
 * reads the staging tables by SQL. SetUp points the portal address, the trusted certificate and
 * the user's key at that server. A case puts documents in `lista_`, opens the screen with Tela,
 * loads it with Carregar and runs the integration tool; Pedidos then gives the requests that
 * arrived and Linhas the rows written. The server reads `lista_` and `confirmacao_` when a request
 * comes, so a case can change the answer between two steps. One case replaces the server with an
 * in-process client that records its calls.
 */
#include "nRuvDPImportacaoCadastroKivAdmissao_U.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "nAdmissaoTeste_U.h"
#include "nCanaisDocumentosVanta_U.h"
#include "nRuvDPChaveVantaUsuario_U.h"
#include "nIntegrarDocumentoKiv_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nServidorHTTPSTeste_U.h"
#include "platform/payroll/rules/nUtilVanta_U.h"

namespace corvane {
namespace nRuvDPImportacaoCadastroKivAdmissao_U_test {

using namespace fw;
using nlohmann::json;
namespace {

// The same text is stored as the user's key and looked for in the requests, both in the header,
// where it must be, and in the path, where it must not.
constexpr const char* kChave = "chave-do-portal-123";

// An environment variable set for the case and put back at its end.
class TnVariavelTeste {
 public:
  // The old value is copied into a string before setenv runs, because the pointer that getenv
  // returns may stop being valid once the variable changes.
  TnVariavelTeste(const char* nome, const std::string& valor) : nome_(nome) {
    if (const char* v = std::getenv(nome)) antes_ = v;
    ::setenv(nome, valor.c_str(), 1);
  }
  // A variable that was absent before is removed, not left empty, so code that tests for its
  // presence finds what it found before the case.
  ~TnVariavelTeste() {
    if (antes_)
      ::setenv(nome_.c_str(), antes_->c_str(), 1);
    else
      ::unsetenv(nome_.c_str());
  }

 private:
  std::string nome_;
  // Empty means that the variable did not exist, which differs from one that existed with an empty
  // value.
  std::optional<std::string> antes_;
};

// The process id separates test processes that run at once, and the counter separates calls within
// one process: the first call in process 4321 ends in "vanta_4321_1". Only the name is made here;
// SetUp creates the directory.
std::string PastaPortalTeste() {
  static std::atomic<int> n{0};
  return (std::filesystem::path(::testing::TempDir()) /
          ("vanta_" + std::to_string(::getpid()) + "_" + std::to_string(++n)))
      .string();
}

// A companion portal that answers as told and writes down what it got.
class TnClienteIntegraKivFalso : public iClienteIntegraKivAdmissao {
 public:
  std::string documentos;
  // The default reply carries "sucesso", and CanalCompanheiro relies on the tool accepting it
  // without an error.
  std::string resposta = "Atualizado com sucesso";
  // One entry per call, in call order. A query is kept as company, bar, establishments, so company
  // 1 with no establishment named reads "1|".
  std::vector<std::string> consultas, confirmacoes;
  std::string ConsultarDocumentosOmbra(const std::string& empresa, const std::string& estabs) override {
    consultas.push_back(empresa + "|" + estabs);
    return documentos;
  }
  std::string AtualizarDocumentosOmbra(const std::string& ids) override {
    confirmacoes.push_back(ids);
    return resposta;
  }
};

// The demo database with the staging tables emptied, the document portal
// played by a loopback server and the user's key in a vault of the case's own.
class ImportacaoCadastroKivTeste : public teste::TnAdmissaoTeste {
 protected:
  // The order matters: the directory comes first because the other paths hang from it, the
  // certificate can be written only once the server has made it, and both variables are set before
  // the base SetUp so that whatever it starts already sees them.
  void SetUp() override {
    pasta_ = PastaPortalTeste();
    std::filesystem::create_directories(pasta_);
    chaveLocal_ = std::make_unique<TnVariavelTeste>("TAVIREL_CHAVE_LOCAL", pasta_ + "/chave_local");
    servidor_ = std::make_unique<fw::teste::TnServidorHTTPSTeste>(pasta_ + "/servidor");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the next one names it in the environment.
    std::ofstream(pasta_ + "/ca.pem") << servidor_->CertificadoPEM();
    autoridades_ = std::make_unique<TnVariavelTeste>(bookkeeping::kConfigAutoridadesServicos, pasta_ + "/ca.pem");
    TnAdmissaoTeste::SetUp();
    // When the base skips the case, nothing below may touch the database. TearDown still runs
    // then, and releases the server and the variables made above.
    if (IsSkipped()) return;
    // The handler captures the fixture and reads its strings at each request, so it must not
    // outlive them. A path with the list operation's name gets the documents; every other path
    // gets the confirmation text.
    servidor_->Responder([this](const fw::teste::TnPedidoRecebidoTeste& p) {
      if (p.caminho.find("registrosintegracaotavirel") != std::string::npos)
        return fw::teste::TnRespostaTeste{.status = 200, .corpo = lista_, .tipoConteudo = "application/json"};
      return fw::teste::TnRespostaTeste{.status = 200, .corpo = confirmacao_, .tipoConteudo = "application/json"};
    });
    // The address can be written only now, since it is asked of the running server; the base path
    // "/api" goes in front of the operation paths.
    ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET VANTAURL = :U", {{"U", TnValor(servidor_->Endereco("/api"))}});
    const int usuario = PegarCodigoUsuario();
    // Linhas gives the result as text, with a comma between columns and a semicolon after each
    // row, so a count of zero reads "0;". The user needs a row because the key is kept in a column
    // of USUARIO.
    if (Linhas("SELECT COUNT(*) FROM USUARIO WHERE CODIGOUSUARIO = " + std::to_string(usuario)) == "0;")
      Semear("USUARIO", {{"CODIGOUSUARIO", TnValor(static_cast<std::int16_t>(usuario))},
                         {"NOMEUSUARIO", TnValor(std::string("usuario_portal"))}});
    payroll::GuardarChaveVantaUsuario(PegarCodigoUsuario(), kChave);
    // The lowest establishment code is the one that Documento puts in each document, and its
    // registration number is what ListaDoPortal expects in the request.
    auto estabs = ExecutarSQL("SELECT CODIGOESTAB, INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = 1 ORDER BY CODIGOESTAB");
    // A fatal failure in SetUp keeps the case's body from running, so no case goes on with an
    // empty establishment.
    ASSERT_FALSE(estabs->IsEmpty());
    estab_ = estabs->Fields(0).ComoString();
    inscricao_ = estabs->Fields(1).ComoString();
    tipoContrato_ = ExecutarSQL("SELECT MIN(CODIGOTIPOCONTR) FROM TIPOCONTRATO")->Fields(0).ComoString();
  }
  // The base is torn down while the server and the variables are still in place; they then go in
  // the reverse order of their making, which puts the environment back.
  void TearDown() override {
    TnAdmissaoTeste::TearDown();
    servidor_.reset();
    autoridades_.reset();
    chaveLocal_.reset();
  }

  // A registration document of the demo company's first establishment.
  json Documento(const std::string& id, const std::string& cpf, const std::string& nome, json extras = json::object()) {
    json valores = {{"CPFFUNC", cpf},         {"NOMEFUNC", nome},        {"NOMEFUNCGRAVA", nome},
                    {"DATAADM", "01/04/2026"}, {"DATANASC", "10/05/1990"}, {"CATEGESOCIAL", "101"},
                    {"CODIGOESTAB", estab_},   {"CODIGOEMPRESA", "1"},      {"DIACONTREXP", "45"},
                    {"DIAPRORROGCONTREXP", "0"}, {"CODIGOTIPOCONTR", tipoContrato_}};
    // The extras are written last, so they win over the defaults: passing DATANASC as "31/02/1990"
    // replaces "10/05/1990", and a name not among the defaults is simply added.
    for (const auto& [k, v] : extras.items()) valores[k] = v;
    return {{"docId", id}, {"dm", "TnRuvDMFuncionarioINS"}, {"valores", valores}};
  }
  // Only stores the text; the portal serves it at the next list request. A case that needs a reply
  // that is no JSON assigns `lista_` directly.
  void Listar(const json& documentos) { lista_ = documentos.dump(); }

  // The period is set only when one is given, which lets ListaDoPortal check that the request then
  // has no "Period" member at all.
  TnRuvDPImportacaoCadastroKivAdmissao& Tela(const char* periodo = "") {
    auto& p = Abrir<TnRuvDPImportacaoCadastroKivAdmissao>("TnRuvDPImportacaoCadastroKivAdmissao");
    p.DefinirParametro("pCodigoEmpresa", "1");
    if (*periodo) p.DefinirParametro("pPeriodo", periodo);
    return p;
  }
  // Gives the error text of the run, so an empty string means that the load ended without an
  // error.
  std::string Carregar(TnRuvDPImportacaoCadastroKivAdmissao& p) {
    return Erro([&] { p.ExecutarProcesso(); });
  }
  // The requests pile up over the whole case, in order of arrival. A reload therefore shows as a
  // second entry, and the latest request is the last one.
  std::vector<fw::teste::TnPedidoRecebidoTeste> Pedidos(const char* trecho) const {
    std::vector<fw::teste::TnPedidoRecebidoTeste> r;
    for (const auto& p : servidor_->Pedidos())
      if (p.caminho.find(trecho) != std::string::npos) r.push_back(p);
    return r;
  }
  // Walks the dataset to its end and leaves the cursor there, so a caller must go back to First or
  // use Locate before reading a field.
  static std::string Nomes(TnClientDataSet& ds, const char* campo) {
    std::string r;
    for (ds.First(); !ds.Eof(); ds.Next()) r += ds.FieldByName(campo).ComoString() + ";";
    return r;
  }

  std::string pasta_, estab_, inscricao_, tipoContrato_;
  std::string lista_ = "[]";
  // The body is a JSON string, quotes included. It holds the word "sucesso", without which the
  // tool reports a failed confirmation.
  std::string confirmacao_ = "\"Documentos atualizados com sucesso\"";
  std::unique_ptr<TnVariavelTeste> chaveLocal_, autoridades_;
  // Declared after the strings that its handler reads, so that even without TearDown it would be
  // destroyed before them.
  std::unique_ptr<fw::teste::TnServidorHTTPSTeste> servidor_;
};

// The list request: the period when given, the inscriptions reduced to
// digits, no categories, the key as a bearer credential and never in the
// address; the reply read as JSON, the "_ATTR" overrides applied and only
// the complete registration's documents listed.
TEST_P(ImportacaoCadastroKivTeste, ListaDoPortal) {
  // Of the four documents two must drop out: d3 names another module and d4 names none. The other
  // two stay: d1 has the full module name, and d2 shows that the part "FuncionarioINS" is enough.
  json outro = Documento("d3", "111.444.777-35", "Outro");
  outro["dm"] = "TnRuvDMCargo";
  json parte = Documento("d2", "390.533.447-05", "Bruno");
  parte["dm"] = "FuncionarioINS";
  // The blank name is a case of its own, since an empty string counts as part of any name and a
  // bare substring test would let it through.
  json vazio = Documento("d4", "390.533.447-05", "Vazio");
  vazio["dm"] = "";
  // CPFFUNC comes as bare digits and CPFFUNC_ATTR as the punctuated number, so finding
  // "529.982.247-25" below proves that the override was taken. X_ATTR has no field X to override
  // and must not disturb the load.
  Listar(json::array({Documento("d1", "52998224725", "Ana Ção", {{"CPFFUNC_ATTR", "529.982.247-25"}, {"X_ATTR", "1"}}),
                      parte, outro, vazio}));
  auto& p = Tela();
  ASSERT_EQ(Carregar(p), "");
  EXPECT_EQ(Nomes(p.Lista(), "documentId"), "d1;d2;");
  p.Lista().First();
  EXPECT_EQ(p.Lista().FieldByName("NOMEFUNC").ComoString(), "Ana Ção");
  // The list and the registration dataset each have a cursor, so this one is placed on d1 before
  // its field is read.
  ASSERT_TRUE(p.Cadastro().Locate("documentId", {TnValor(std::string("d1"))}));
  EXPECT_EQ(p.Cadastro().FieldByName("CPFFUNC").ComoString(), "529.982.247-25");
  const auto pedidos = Pedidos("registrosintegracaotavirel");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].metodo, "POST");
  EXPECT_EQ(pedidos[0].cabecalhos.at("authorization"), std::string("Bearer ") + kChave);
  EXPECT_EQ(pedidos[0].cabecalhos.at("content-type"), "application/json; charset=utf-8");
  EXPECT_EQ(pedidos[0].consulta, "format=json");
  const json corpo = json::parse(pedidos[0].corpo);
  // With no period the member must be missing, not present and empty.
  EXPECT_FALSE(corpo.contains("Period"));
  EXPECT_EQ(corpo["CategoryIdList"], json::array());
  // The expected digits are worked out from the demo data, not written down, so the case holds for
  // whatever number the establishment has: "12.345.678/0001-90" would give "12345678000190".
  std::string digitos;
  for (char c : inscricao_)
    if (c >= '0' && c <= '9') digitos += c;
  EXPECT_EQ(corpo["ClientFederalRegistrationList"][0], digitos);
  for (const auto& pedido : servidor_->Pedidos()) EXPECT_EQ(pedido.caminho.find(kChave), std::string::npos);

  auto& marco = Tela("03/2024");
  ASSERT_EQ(Carregar(marco), "");
  EXPECT_EQ(json::parse(Pedidos("registrosintegracaotavirel").back().corpo)["Period"], "03/2024");
}

TEST_P(ImportacaoCadastroKivTeste, EmpresaSemEstabelecimentosEListaVazia) {
  // The server answers with d1 whatever the request asks for, so the empty list below shows that
  // the screen filters the reply itself and does not rely on the portal to do it.
  Listar(json::array({Documento("d1", "52998224725", "Ana")}));
  auto& p = Tela();
  p.DefinirParametro("pCodigoEstab", "9999");
  auto& roteiro = Responder();
  ASSERT_EQ(Carregar(p), "");
  EXPECT_EQ(json::parse(Pedidos("registrosintegracaotavirel").back().corpo)["ClientFederalRegistrationList"],
            json::array());
  // The establishment asked for was not among those named: left out.
  EXPECT_EQ(p.Lista().RecordCount(), 0);
  // Text that does not parse counts as an empty list: the load ends without an error and the user
  // is told that there is no admission.
  lista_ = "não é JSON";
  auto& q = Tela();
  ASSERT_EQ(Carregar(q), "");
  std::string arvores;
  for (const auto& a : roteiro.ArvoresMostradas()) arvores += a;
  EXPECT_NE(arvores.find(kMsgNenhumaAdmissaoVanta), std::string::npos);
}

// Nothing goes out without the portal's address and the user's key, or to
// an address without https.
TEST_P(ImportacaoCadastroKivTeste, PortalNaoConfigurado) {
  // Each step takes away one condition and the key is put back before the address is touched, so
  // every refusal has a single cause. A missing key and a missing address give the same message.
  payroll::GuardarChaveVantaUsuario(PegarCodigoUsuario(), "");
  EXPECT_EQ(Carregar(Tela()), kMsgVantaNaoConfigurado);
  payroll::GuardarChaveVantaUsuario(PegarCodigoUsuario(), kChave);
  ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET VANTAURL = NULL");
  EXPECT_EQ(Carregar(Tela()), kMsgVantaNaoConfigurado);
  ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET VANTAURL = 'http://127.0.0.1:1/api'");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; the
  // operation path that follows the base address is left open.
  EXPECT_EQ(Carregar(Tela()).rfind("Endereço HTTP sem https: http://127.0.0.1:1/api/", 0), 0u);
  EXPECT_TRUE(servidor_->Pedidos().empty());
}

// Integrating all: three documents, the second fails (its admission date
// is no date); the first is staged, the third untouched, nothing confirmed.
TEST_P(ImportacaoCadastroKivTeste, FalhaNoSegundoDocumento) {
  // The second document fails because its DATANASC is 31/02/1990, a day that February does not
  // have. The first and third are valid, which separates what is kept from what is never reached.
  Listar(json::array({Documento("d1", "52998224725", "Ana"), Documento("d2", "39053344705", "Bruno", {{"DATANASC", "31/02/1990"}}),
                      Documento("d3", "11144477735", "Carla")}));
  auto& p = Tela();
  ASSERT_EQ(Carregar(p), "");
  EXPECT_NE(Erro([&] { p.ExecutarFerramenta(kFerramentaIntegrarCadastroKiv); }), "");
  // Documents are staged one by one in list order and the run stops at the first failure, so Ana's
  // rows stay although Bruno's document failed, and Carla's is not started.
  EXPECT_EQ(Linhas("SELECT NOMEFUNC FROM FUNCCONTRATOPRE ORDER BY NOMEFUNC"), "Ana;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DADOSOBRIGATORIOSADMISSAO"), "1;");
  // The confirmation goes out only after the whole list is staged, so even d1, already stored, is
  // not reported to the portal.
  EXPECT_TRUE(Pedidos("atualizardocsintegracaotavirel").empty());
}

// Integrating all: each document staged, the portal told, the list read again.
TEST_P(ImportacaoCadastroKivTeste, IntegraTodosEConfirma) {
  Listar(json::array({Documento("d1", "52998224725", "Ana"), Documento("d2", "39053344705", "Bruno")}));
  auto& p = Tela();
  ASSERT_EQ(Carregar(p), "");
  auto& roteiro = Responder();
  ASSERT_EQ(Erro([&] { p.ExecutarFerramenta(kFerramentaIntegrarCadastroKiv); }), "");
  // Both documents brought the CPF as bare digits. This table holds it punctuated, while the table
  // of required data, checked next, holds digits only; a query that joins or compares the two must
  // allow for that.
  EXPECT_EQ(Linhas("SELECT NOMEFUNC, CPFFUNC, ORIGEMDADO, ORIGEMADMISSAO FROM FUNCCONTRATOPRE ORDER BY NOMEFUNC"),
            "Ana,529.982.247-25,3,2;Bruno,390.533.447-05,3,2;");
  EXPECT_EQ(Linhas("SELECT CPFFUNC, ESOCIALSITUACAO FROM DADOSOBRIGATORIOSADMISSAO ORDER BY CPFFUNC"),
            "39053344705,1;52998224725,1;");
  // No "childrens": no drafts.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEPENDENTERASCUNHOKIV"), "0;");
  // One request reports both documents. The bodies are compared as parsed JSON, so spacing and
  // member order do not matter.
  const auto confirmacoes = Pedidos("atualizardocsintegracaotavirel");
  ASSERT_EQ(confirmacoes.size(), 1u);
  EXPECT_EQ(json::parse(confirmacoes[0].corpo),
            json::parse(R"([{"DocumentId":"d1","Message":""},{"DocumentId":"d2","Message":""}])"));
  // The first request is the load above, the second the reload that follows the confirmation.
  EXPECT_EQ(Pedidos("registrosintegracaotavirel").size(), 2u);
  std::string arvores;
  for (const auto& a : roteiro.ArvoresMostradas()) arvores += a;
  EXPECT_NE(arvores.find(kMsgConfirmacaoVantaSucesso), std::string::npos);
  std::string progresso;
  // The texts are joined and searched, so the check does not depend on their order or on how often
  // each was shown.
  for (const auto& t : roteiro.TextosProgresso()) progresso += t + "|";
  for (const char* texto : {kMsgIntegrandoAdmissao, kMsgEnviandoConfirmacaoVanta, kMsgObtendoDadosVanta})
    EXPECT_NE(progresso.find(texto), std::string::npos) << texto << " em " << progresso;
}

// In the cloud the tool is run by name: it loads first, and the success
// goes without a message.
TEST_P(ImportacaoCadastroKivTeste, NaNuvem) {
  // The mode is set before the screen is opened, and the case never calls Carregar: the tool has
  // to load the list itself before it can stage Ana.
  ModosHost(Contexto()).cloud = true;
  Listar(json::array({Documento("d1", "52998224725", "Ana")}));
  auto& p = Tela();
  bool oculta = false;
  // The tool is hidden from the user in this mode, yet ExecutarFerramenta must still run it when
  // given its name.
  for (const auto& f : p.Ferramentas()) oculta = oculta || (f.nome == kFerramentaIntegrarCadastroKiv && f.oculta);
  EXPECT_TRUE(oculta);
  auto& roteiro = Responder();
  ASSERT_EQ(Erro([&] { p.ExecutarFerramenta(kFerramentaIntegrarCadastroKiv); }), "");
  EXPECT_EQ(Linhas("SELECT NOMEFUNC FROM FUNCCONTRATOPRE"), "Ana;");
  EXPECT_EQ(Pedidos("atualizardocsintegracaotavirel").size(), 1u);
  std::string arvores;
  for (const auto& a : roteiro.ArvoresMostradas()) arvores += a;
  EXPECT_EQ(arvores.find(kMsgConfirmacaoVantaSucesso), std::string::npos);
  ModosHost(Contexto()).cloud = false;
}

// A double-click stages and confirms only its document, then reloads.
TEST_P(ImportacaoCadastroKivTeste, UmDocumentoPelaLinha) {
  // The apostrophe is there on purpose: pasted unescaped into a quoted filter or SQL text, the id
  // d'1 would end the quotation early.
  Listar(json::array({Documento("d'1", "52998224725", "Ana"), Documento("d2", "39053344705", "Bruno")}));
  auto& p = Tela();
  ASSERT_EQ(Carregar(p), "");
  ASSERT_EQ(p.AcoesDaLinha(kGradeIntegracaoKiv, 0), std::vector<std::string>{kAcaoIntegrarDocumentoKiv});
  p.Lista().First();
  // The order of the list is not taken for granted. With two documents, if the first row is not
  // d'1 then row 1 is.
  const int linha = p.Lista().FieldByName("documentId").ComoString() == "d'1" ? 0 : 1;
  ASSERT_EQ(Erro([&] { p.ExecutarAcaoDaLinha(kGradeIntegracaoKiv, linha, kAcaoIntegrarDocumentoKiv); }), "");
  EXPECT_EQ(Linhas("SELECT NOMEFUNC FROM FUNCCONTRATOPRE"), "Ana;");
  const auto confirmacoes = Pedidos("atualizardocsintegracaotavirel");
  ASSERT_EQ(confirmacoes.size(), 1u);
  // Only the chosen document is confirmed; d2 stays out of both the table and the message.
  EXPECT_EQ(json::parse(confirmacoes[0].corpo), json::parse(R"([{"DocumentId":"d'1","Message":""}])"));
  EXPECT_EQ(Pedidos("registrosintegracaotavirel").size(), 2u);
}

// "insucesso" is no success; the failure names the portal's reply.
TEST_P(ImportacaoCadastroKivTeste, ConfirmacaoSemSucesso) {
  // The word is found inside a JSON body too. "Insucesso" contains the letters of "sucesso" and
  // must still count as a failure, whatever its capitals.
  EXPECT_TRUE(ConfirmacaoComSucesso("{\"status\":\"sucesso\"}"));
  EXPECT_FALSE(ConfirmacaoComSucesso("Insucesso na atualização"));
  EXPECT_FALSE(ConfirmacaoComSucesso("falhou"));
  Listar(json::array({Documento("d1", "52998224725", "Ana")}));
  // The portal still answers with status 200 here, so it is the reply's text alone that makes the
  // confirmation fail.
  confirmacao_ = "insucesso";
  auto& p = Tela();
  ASSERT_EQ(Carregar(p), "");
  EXPECT_EQ(Erro([&] { p.ExecutarFerramenta(kFerramentaIntegrarCadastroKiv); }),
            std::string(kMsgFalhaConfirmacaoVanta) + "\r\r" + kMsgMensagemOriginal + "insucesso");
}

// A confirmation that could not go: the client's message after the
// process's; an address without https names the setting to check.
TEST_P(ImportacaoCadastroKivTeste, ConfirmacaoQueNaoPartiu) {
  Listar(json::array({Documento("d1", "52998224725", "Ana")}));
  auto& p = Tela();
  ASSERT_EQ(Carregar(p), "");
  // The address changes after the list was loaded, and the error below names the new one, so the
  // setting is read again when the confirmation is sent.
  ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET VANTAURL = 'http://127.0.0.1:1/api'");
  EXPECT_EQ(Erro([&] { p.ExecutarFerramenta(kFerramentaIntegrarCadastroKiv); }),
            std::string(kMsgFalhaConfirmacaoVanta) + "\r" + kMsgVerificarHTTPSVanta + "\r\r" + kMsgMensagemOriginal +
                "Endereço HTTP sem https: http://127.0.0.1:1/api/empresa/documento/atualizardocsintegracaotavirel?format=json");
  // The document was staged before the confirmation failed.
  EXPECT_EQ(Linhas("SELECT NOMEFUNC FROM FUNCCONTRATOPRE"), "Ana;");
  // The address works again, but the server now answers 500 with the body "sucesso". The status
  // decides first, so the word in the body does not turn the failure into a success.
  ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET VANTAURL = :U", {{"U", TnValor(servidor_->Endereco("/api"))}});
  servidor_->Responder([](const fw::teste::TnPedidoRecebidoTeste&) {
    return fw::teste::TnRespostaTeste{.status = 500, .corpo = "sucesso", .tipoConteudo = "text/plain"};
  });
  // The screen is not loaded again: it still holds d1 after the failed confirmation, so the tool
  // can be run a second time.
  EXPECT_EQ(Erro([&] { p.ExecutarFerramenta(kFerramentaIntegrarCadastroKiv); }),
            std::string(kMsgFalhaConfirmacaoVanta) + "\r\r" + kMsgMensagemOriginal + "HTTP 500");
  // Staged again, the same record.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRATOPRE"), "1;");
}

// Staged twice: the same preliminary record, its rows edited, one set of
// drafts; a registered person's CPF links the record to the person; the
// company is the screen's whatever the document says.
TEST_P(ImportacaoCadastroKivTeste, MesmaAdmissaoDuasVezes) {
  // Each underscore in LIKE stands for exactly one character, so only a CPF stored with its dots
  // and hyphen can match.
  const std::string cpfPessoa = Linhas("SELECT MAX(CPFFUNC) FROM FUNCPESSOA WHERE CPFFUNC LIKE '___.___.___-__'");
  // The result ends in a semicolon, so a length of 1 would mean that no such person was found. The
  // next line cuts that last character off.
  ASSERT_GT(cpfPessoa.size(), 1u);
  const std::string cpf = cpfPessoa.substr(0, cpfPessoa.size() - 1);
  // The count and the records disagree on purpose, and the smaller one wins. The first group says
  // 5 but has 2 records, so Lia and Léo are taken; the last says 1 but has 2, so only Mel is. The
  // qualification group gives no dependant.
  const json filhos = json::array(
      {{{"name_regForm", "TnRuvDMDependente"}, {"qtde", 5}, {"records", json::array({{{"NOMEDEPEND", "Lia"}}, {{"NOMEDEPEND", "Léo"}}})}},
       {{"name_regForm", kFormQualificacaoKiv}, {"qtde", 1}, {"records", json::array({{{"NOMEDEPEND", "Curso"}}})}},
       {{"name_regForm", "TnRuvDMDependente"}, {"qtde", 1}, {"records", json::array({{{"NOMEDEPEND", "Mel"}}, {{"NOMEDEPEND", "Não"}}})}}});
  Listar(json::array({Documento("d1", cpf, "", {{"CODIGOEMPRESA", "77"}, {"NOMEFUNCGRAVA", ""}, {"childrens", filhos.dump()}})}));
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    auto& p = Tela();
    ASSERT_EQ(Carregar(p), "");
    ASSERT_EQ(Erro([&] { p.ExecutarFerramenta(kFerramentaIntegrarCadastroKiv); }), "");
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRATOPRE"), "1;");
  const std::string preliminar =
      Linhas("SELECT P.CODIGOEMPRESA, P.NOMEFUNC, P.MATRICULAESOCIAL, P.CODIGOFUNCPESSOA FROM FUNCCONTRATOPRE P");
  const std::string pessoa = Linhas("SELECT MAX(CODIGOFUNCPESSOA) FROM FUNCPESSOA WHERE CPFFUNC = '" + cpf + "'");
  std::string contrato = Linhas("SELECT CODIGOFUNCCONTR FROM FUNCCONTRATOPRE");
  // The contract code is needed without its row ending because it is set in the middle of expected
  // rows; the person's code keeps its ending and so closes the row.
  contrato.pop_back();
  // The expected row also shows that MATRICULAESOCIAL is filled with the contract's own code.
  EXPECT_EQ(preliminar, "1," + std::string(kNomeImportacaoSemNome) + "," + contrato + "," + pessoa);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DADOSOBRIGATORIOSADMISSAO"), "1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DADOSNAOOBRIGATORIOSADMISSAO"), "1;");
  // Numbering runs on across the groups, so Mel is 3. Still finding 1 to 3 after two runs shows
  // that the drafts are replaced and not added to.
  EXPECT_EQ(Linhas("SELECT CODIGODEPEND, NOMEDEPEND, CODIGOFUNCCONTR FROM DEPENDENTERASCUNHOKIV ORDER BY CODIGODEPEND"),
            "1,Lia," + contrato + ";2,Léo," + contrato + ";3,Mel," + contrato + ";");
}

// A failure in the optional data (a date that is none) leaves nothing of the document.
TEST_P(ImportacaoCadastroKivTeste, FalhaNosDadosNaoObrigatorios) {
  Listar(json::array({Documento("d1", "52998224725", "Ana", {{"EMISSRG", "45/13/2020"}})}));
  auto& p = Tela();
  ASSERT_EQ(Carregar(p), "");
  // If the dataset had no such field the bad date would go unnoticed, and the case would prove
  // nothing about the failure.
  ASSERT_NE(p.Cadastro().FindField("EMISSRG"), nullptr);
  EXPECT_NE(Erro([&] { p.ExecutarFerramenta(kFerramentaIntegrarCadastroKiv); }), "");
  // The three zeros show that the writes of one document stand or fall together, while
  // FalhaNoSegundoDocumento shows that an earlier document is kept.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRATOPRE"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DADOSOBRIGATORIOSADMISSAO"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DADOSNAOOBRIGATORIOSADMISSAO"), "0;");
}

// The drafts of a document's sub-registrations.
TEST_P(ImportacaoCadastroKivTeste, DependentesDoDocumento) {
  EXPECT_TRUE(DependentesDoDocumentoKiv("").empty());
  EXPECT_TRUE(DependentesDoDocumentoKiv("[]").empty());
  // The array is dumped twice, so the input is a JSON string that itself holds JSON and has to be
  // parsed a second time. The count of 9 with a single record yields one draft, and "nome_Depend"
  // must come out as "NOMEDEPEND".
  const std::string comoTexto = json(json::array({{{"name_regForm", "X"}, {"qtde", 9}, {"records", json::array({{{"nome_Depend", "A"}}})}}}).dump()).dump();
  const auto d = DependentesDoDocumentoKiv(comoTexto);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].at("NOMEDEPEND"), "A");
}

// The companion channel: its member names, the code fields cut at their
// hyphen, the company of the screen, its own confirmation.
TEST_P(ImportacaoCadastroKivTeste, CanalCompanheiro) {
  ModosHost(Contexto()).opcoes.enviarKiv = true;
  auto& roteiro = Responder();
  // The channel is switched on but no client is registered yet, so the load must refuse with a
  // message instead of turning to the portal.
  EXPECT_EQ(Carregar(Tela()), kMsgKivIntegracaoIndisponivel);
  // The case keeps its own shared pointer, so it can set the replies and read the recorded calls
  // after handing the client over.
  auto falso = std::make_shared<TnClienteIntegraKivFalso>();
  UsarClienteIntegraKivAdmissao(falso);
  // Each code field tries one form: "12 - Analista" is cut at the hyphen and keeps its blank,
  // giving "12 "; "-x" leaves nothing before the hyphen and becomes null; an empty contract type
  // becomes "1"; the establishment must still match once " - Matriz" is cut off.
  json doc = Documento("k1", "52998224725", "Ana", {{"CODIGOCARGO", "12 - Analista"}, {"CODIGOSIND", "-x"},
                                                     {"CODIGOTIPOCONTR", ""}, {"CODIGOESTAB", estab_ + " - Matriz"}});
  // This channel uses other names for the id and the module. The portal's names are erased, so the
  // load can succeed only by reading the new ones.
  doc["idDocumento"] = doc["docId"];
  doc["tituloDocumento"] = doc["dm"];
  doc.erase("docId");
  doc.erase("dm");
  falso->documentos = json::array({doc}).dump();
  auto& p = Tela();
  ASSERT_EQ(Carregar(p), "");
  ASSERT_EQ(p.Lista().RecordCount(), 1);
  ASSERT_TRUE(p.Cadastro().Locate("documentId", {TnValor(std::string("k1"))}));
  EXPECT_EQ(p.Cadastro().FieldByName("CODIGOCARGO").ComoString(), "12 ");
  EXPECT_TRUE(p.Cadastro().FieldByName("CODIGOSIND").EhNulo());
  EXPECT_EQ(p.Cadastro().FieldByName("CODIGOTIPOCONTR").ComoString(), "1");
  EXPECT_EQ(falso->consultas, std::vector<std::string>{"1|"});
  ASSERT_EQ(Erro([&] { p.ExecutarFerramenta(kFerramentaIntegrarCadastroKiv); }), "");
  // The confirmation here is a plain array of ids, unlike the portal's array of objects with a
  // message.
  EXPECT_EQ(falso->confirmacoes, std::vector<std::string>{R"(["k1"])"});
  EXPECT_TRUE(servidor_->Pedidos().empty());
  (void)roteiro;
  // The client is registered outside the fixture, so it is taken out again to keep later cases
  // from reaching the fake.
  UsarClienteIntegraKivAdmissao(nullptr);
}

// The user's own key: stored enciphered, never described; empty removes it.
TEST_P(ImportacaoCadastroKivTeste, ChaveDoUsuario) {
  auto& roteiro = Responder();
  auto& p = Abrir<TnRuvDPChaveVantaUsuario>("TnRuvDPChaveVantaUsuario");
  p.DefinirParametro("pChave", "nova-chave-456");
  // The description of the parameters is text meant to be shown, so the key must not appear in it.
  EXPECT_EQ(p.DescreverParametros().find("nova-chave-456"), std::string::npos);
  ASSERT_EQ(Erro([&] { p.ExecutarProcesso(); }), "");
  EXPECT_EQ(payroll::ChaveVantaUsuario(PegarCodigoUsuario()), "nova-chave-456");
  // The column is read by plain SQL, past the function that gives the key back in clear, to see
  // what is really stored.
  const std::string guardada = Linhas("SELECT VANTAAUTH FROM USUARIO WHERE CODIGOUSUARIO = " + std::to_string(PegarCodigoUsuario()));
  EXPECT_EQ(guardada.find("nova-chave-456"), std::string::npos);
  // The same screen both stores and removes: an empty value leaves no key to read back, and each
  // of the two runs has its own message.
  p.DefinirParametro("pChave", "");
  ASSERT_EQ(Erro([&] { p.ExecutarProcesso(); }), "");
  EXPECT_EQ(payroll::ChaveVantaUsuario(PegarCodigoUsuario()), "");
  std::string arvores;
  for (const auto& a : roteiro.ArvoresMostradas()) arvores += a;
  EXPECT_NE(arvores.find(kMsgChaveVantaGravada), std::string::npos);
  EXPECT_NE(arvores.find(kMsgChaveVantaRemovida), std::string::npos);
}

// Cases written with TEST_P run only once their suite is instantiated, which this macro does for
// the fixture; it stays after the last case.
TAVIREL_NOS_DOIS_MOTORES(ImportacaoCadastroKivTeste);

}  // namespace
}  // namespace nRuvDPImportacaoCadastroKivAdmissao_U_test
}  // namespace corvane
