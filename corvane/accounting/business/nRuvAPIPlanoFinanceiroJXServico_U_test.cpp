/*
 * Runs the JX exchange end to end against a loopback server and the test database. The fixture's
 * handler answers each request from `paginas` and `lote`, which a test fills before it calls
 * Sincronizar or Enviar. Those two turn a raised exception into its text, so an empty string means
 * success. The tests then compare the requests the server recorded with the rows left in
 * JXPLANOFINANCEIROAPI and PLANOCONTASJX. The server's request list grows through a test, so the
 * checks count from a noted position or look at the last entry.
 */
#include "nRuvAPIPlanoFinanceiroJXServico_U.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "corvane/webservices/rest/nRuvRestTeste_U.h"
#include "nRuvReqAPIPlanoFinanceiroJX_U.h"
#include "platform/bookkeeping/nCofreLocal_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvAPIPlanoFinanceiroJXServico_U_test {

using namespace fw;
using fw::teste::TnPedidoRecebidoTeste;
using fw::teste::TnRespostaTeste;
using nlohmann::json;
using ojson = nlohmann::ordered_json;
namespace {

constexpr const char* kChave = "chave-jx-7f3a91";
constexpr const char* kToken = "tok-jx-51c0";
constexpr const char* kMsgConfig = "Configurações (URL/Chave) do Tavirel Negócio não preenchidas.";

// A JX account of the chart as the service lists it.
json Conta(int id, const std::string& codigo, const std::string& descricao, int tipo = 0, bool ativo = true) {
  // Classificacao is derived from the id, so an expected row can be worked out from the call: id
  // 501 gives "1.1.501".
  return {{"Id", id},           {"Codigo", codigo}, {"Classificacao", "1.1." + std::to_string(id)},
          {"Descricao", descricao}, {"Tipo", tipo},  {"NaturezaSaldo", 1},
          {"Ativo", ativo}};
}

// All the accounts go into a single plan inside PlanosFinanceiros. `total` becomes TotalPaginas,
// the limit of the synchronisation's page loop, so it decides how many pages are asked for.
std::string Pagina(const std::vector<json>& contas, int total) {
  return json{{"Sucesso", true},
              {"TotalPaginas", total},
              {"Dados", {{"PlanosFinanceiros", json::array({{{"PlanoFinanceiro", contas}}})}}}}
      .dump();
}

TnRespostaTeste Json(const std::string& corpo, int status = 200) { return {status, corpo, "application/json"}; }

// JX played by the loopback server: the token, the pages by number and the
// answer to a lot.
class JXTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp only leaves that function, so it has to be tested here; a_
    // then stays null, which TearDown accepts.
    if (IsSkipped()) return;
    a_ = std::make_unique<teste::TnAmbienteRestTeste>("jx");
    const std::string ca = a_->pasta + "/ca.pem";
    // The temporary stream closes at the end of this statement, so the certificate is complete on
    // disk before the variable below points the service to it.
    std::ofstream(ca) << a_->servidor.CertificadoPEM();
    a_->variaveis.Definir(kConfigApiJXCA, ca);
    // The handler reads `paginas` and `lote` when a request arrives, so a test may change them
    // between two calls without registering it again.
    a_->servidor.Responder([this](const TnPedidoRecebidoTeste& p) { return Responder(p); });
    Configurar(a_->servidor.Endereco("/"), kChave);
  }
  void TearDown() override {
    // The server goes first because its handler uses `paginas` and `lote`. Those are declared
    // after a_, so without this reset they would be destroyed before it.
    a_.reset();
    TnTesteModulo::TearDown();
  }

  TnRespostaTeste Responder(const TnPedidoRecebidoTeste& p) {
    // A search rather than an equality, so that the path with a doubled slash in the address test
    // is still answered with a token.
    if (p.caminho.find("/Autenticacao/Autenticar") != std::string::npos)
      return Json(json{{"Sucesso", true}, {"Dados", kToken}}.dump());
    if (p.caminho.find("/api/v1/PlanoFinanceiro") != std::string::npos) {
      // The text "&Pagina=" has 8 characters, and its ampersand keeps it from matching inside
      // "&QuantidadePagina=". stoi stops at the next "&", so "&Pagina=2&QuantidadePagina=500"
      // gives 2.
      const auto inicio = p.consulta.find("&Pagina=") + 8;
      const int pagina = std::stoi(p.consulta.substr(inicio));
      const auto it = paginas.find(pagina);
      // A page the test did not prepare is a 404, so a request beyond the expected pages shows up
      // as an error.
      return it == paginas.end() ? Json("{}", 404) : it->second;
    }
    if (p.caminho == "/api/v1/MovimentoDiario") return lote;
    return {404, ""};
  }

  // The company's address and key (enciphered as the vault keeps it).
  void Configurar(const std::string& url, const std::string& chave) {
    // An empty key is stored as it is, because the service takes an empty column as not
    // configured. Any other key is enciphered under the context for company 1, the same one the
    // service deciphers it with.
    ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET APIURLJX = :U, APIKEYJX = :K WHERE CODIGOEMPRESA = 1",
                      {{"U", TnValor(url)},
                       {"K", TnValor(chave.empty() ? chave
                                                   : bookkeeping::TnCofreLocal::Cifrar(chave, ContextoChaveJXEmpresa(1)))}});
  }

  // The requests in order of arrival, with the "?" put back only where there was a query.
  std::vector<std::string> Caminhos() const {
    std::vector<std::string> r;
    for (const auto& p : a_->servidor.Pedidos()) r.push_back(p.caminho + (p.consulta.empty() ? "" : "?" + p.consulta));
    return r;
  }
  // Uses company 1 and table 0, the same control row that Enviar writes by default; the duplicate
  // test relies on the two sharing it.
  std::string Sincronizar() {
    return Erro([&] { TnRuvAPIPlanoFinanceiroJXServico().Sincronizar(1, 0); });
  }
  std::string Enviar(const ojson& movimentos, int tabela = 0) {
    return Erro([&] { TnRuvAPIPlanoFinanceiroJXServico().EnviarMovimentos(1, tabela, movimentos); });
  }

  std::unique_ptr<teste::TnAmbienteRestTeste> a_;
  // Replies by page number, starting at 1.
  std::map<int, TnRespostaTeste> paginas;
  TnRespostaTeste lote = Json(R"({"Sucesso":true,"Dados":[{"Sucesso":true}]})");
};

const std::string kAutenticar = "/api/v1/Autenticacao/Autenticar";
// The comparison is on the exact text, so the order of the parameters and the page size of 500
// must follow the request code.
std::string CaminhoPagina(const std::string& inscricao, int pagina) {
  return "/api/v1/PlanoFinanceiro?EmpresaInscricaoFederal=" + inscricao + "&Pagina=" + std::to_string(pagina) +
         "&QuantidadePagina=500";
}

TEST_P(JXTeste, DigestoMD5DoTextoEVazioParaTextoEmBranco) {
  EXPECT_EQ(TnRuvAPIPlanoFinanceiroJXServico::GerarHashEnvio(""), "VAZIO");
  EXPECT_EQ(TnRuvAPIPlanoFinanceiroJXServico::GerarHashEnvio("  "), "VAZIO");
  EXPECT_EQ(TnRuvAPIPlanoFinanceiroJXServico::GerarHashEnvio("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // An empty lot is dumped as "[]", which is not blank, so it gets a real digest and not "VAZIO".
  EXPECT_EQ(TnRuvAPIPlanoFinanceiroJXServico::GerarHashEnvio(ojson::array().dump()), "d751713988987e9331980363e24189ce");
}

// Where the settings come from and the address as it is used.
TEST_P(JXTeste, EnderecoEChaveDaEmpresaOuDoSistema) {
  struct Caso {
    const char* nome;
    std::string urlEmpresa, chaveEmpresa, urlSistema, chaveSistema;
    std::string erro;
    std::string primeiro;  // the first path the server saw; empty: none
  };
  const std::string base = a_->servidor.Endereco("");
  // Only one final slash is removed: base + "//" keeps one, and the path seen is "//api/v1/...".
  // Blanks are cut before the slash. With no key in the company's row, its "/outro" address is
  // dropped too, since address and key are taken together from the system options.
  const std::vector<Caso> casos = {
      {"barra final", base + "/", kChave, "", "", "", kAutenticar},
      {"duas barras", base + "//", kChave, "", "", "", "/" + kAutenticar},
      {"brancos e barra", base + "/  ", kChave, "", "", "", kAutenticar},
      {"sem chave na empresa", base + "/outro", "", base, kChave, "", kAutenticar},
      {"nada configurado", "", "", "", "", kMsgConfig, ""},
  };
  // One empty page out of one makes a successful synchronisation exactly two requests: the
  // authentication and page 1.
  paginas[1] = Json(Pagina({}, 1));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Configurar(c.urlEmpresa, c.chaveEmpresa);
    // The system's key is written here in clear, and the header check below expects it unchanged.
    ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET APIURLJX = :U, APIKEYJX = :K",
                      {{"U", TnValor(c.urlSistema)}, {"K", TnValor(c.chaveSistema)}});
    const std::size_t antes = Caminhos().size();
    EXPECT_EQ(Sincronizar(), c.erro);
    const auto caminhos = Caminhos();
    if (c.primeiro.empty()) {
      // Missing settings must raise before the authentication, so the count stays the same.
      EXPECT_EQ(caminhos.size(), antes);
      continue;
    }
    // An ASSERT, since the lines below index these two entries.
    ASSERT_EQ(caminhos.size(), antes + 2);
    EXPECT_EQ(caminhos[antes], c.primeiro);
    const auto pedido = a_->servidor.Pedidos()[antes];
    // The key travels only with the authentication; the page request that follows carries the
    // token instead.
    EXPECT_EQ(pedido.cabecalhos.at("x-api-key"), kChave);
    EXPECT_EQ(a_->servidor.Pedidos()[antes + 1].cabecalhos.at("authorization"), std::string("Bearer ") + kToken);
  }
  // Neither the key nor the token is logged.
  EXPECT_EQ(a_->log.str().find(kChave), std::string::npos);
  EXPECT_EQ(a_->log.str().find(kToken), std::string::npos);
}

TEST_P(JXTeste, InscricaoDoEstabelecimentoEmDigitos) {
  // The punctuation must be gone from the query: "11.222.333/0001-81" is asked for as
  // 11222333000181.
  ExecutarSQLDireto("UPDATE ESTAB SET INSCRFEDERAL = '11.222.333/0001-81' WHERE CODIGOEMPRESA = 1");
  paginas[1] = Json(Pagina({}, 1));
  EXPECT_EQ(Sincronizar(), "");
  EXPECT_EQ(Caminhos(), (std::vector<std::string>{kAutenticar, CaminhoPagina("11222333000181", 1)}));
  // Without an establishment, nothing is asked.
  Esvaziar({"ESTAB"});
  EXPECT_EQ(Sincronizar(), "CNPJ da empresa não encontrado para integração.");
  // Still the two requests of the first run: the establishment is looked up before a token is
  // asked for.
  EXPECT_EQ(Caminhos().size(), 2u);
  // The failure reaches the caller as an exception and is also kept in the control row.
  EXPECT_EQ(Linhas("SELECT STATUSSISTEMA, STATUSAPI, MENSAGENS FROM JXPLANOFINANCEIROAPI WHERE CODIGOEMPRESA = 1"),
            "Erro,Falha,CNPJ da empresa não encontrado para integração.;");
}

// Every page is read; the accounts are inserted or updated with the
// conversions and cuts of the chart; all pages or none.
TEST_P(JXTeste, PaginasDoPlanoNumaTransacao) {
  ExecutarSQLDireto("UPDATE ESTAB SET INSCRFEDERAL = '11222333000181' WHERE CODIGOEMPRESA = 1");
  // Longer than the 250 characters kept of a description, so that the cut can be seen.
  const std::string longa(300, 'x');
  // Page 1 mixes the awkward inputs: the bare number 7 is not an object and is skipped, and the
  // code "abc" is no number and is stored as 0.
  paginas[1] = Json(Pagina({Conta(9101, "2101", "Salários a Pagar (JX)"), json(7), Conta(501, "abc", longa)}, 3));
  paginas[2] = Json(Pagina({Conta(502, "5020", "Conta 502", 1, false)}, 3));
  paginas[3] = Json(Pagina({Conta(503, "5030", "Conta 503")}, 3));
  EXPECT_EQ(Sincronizar(), "");
  EXPECT_EQ(Caminhos(), (std::vector<std::string>{kAutenticar, CaminhoPagina("11222333000181", 1),
                                                  CaminhoPagina("11222333000181", 2),
                                                  CaminhoPagina("11222333000181", 3)}));
  EXPECT_EQ(Linhas("SELECT IDPLANOCONTAJX, CODIGOCONTA, CLASSIFCONTA, TIPOCONTA, ATIVO FROM PLANOCONTASJX "
                   "WHERE CODIGOEMPRESA = 1 AND IDPLANOCONTAJX IN (501, 502, 503, 9101) ORDER BY 1"),
            "501,0,1.1.501,0,T;502,5020,1.1.502,1,F;503,5030,1.1.503,0,T;9101,2101,1.1.9101,0,T;");
  EXPECT_EQ(Linhas("SELECT DESCRICAOCONTA FROM PLANOCONTASJX WHERE IDPLANOCONTAJX = 501"), std::string(250, 'x') + ";");
  EXPECT_EQ(Linhas("SELECT DESCRICAOCONTA FROM PLANOCONTASJX WHERE IDPLANOCONTAJX = 9101"), "Salários a Pagar (JX);");
  // A synchronisation is recorded with STATUSAPI "OK", while a lot that was sent is recorded with
  // "Sucesso".
  EXPECT_EQ(Linhas("SELECT STATUSSISTEMA, STATUSAPI, MENSAGENS FROM JXPLANOFINANCEIROAPI WHERE CODIGOEMPRESA = 1"),
            "Concluído,OK,Sincronização realizada com sucesso.;");

  // A failure on a later page, or a page that is no JSON, writes nothing.
  const std::string antes = Linhas("SELECT IDPLANOCONTAJX, DESCRICAOCONTA FROM PLANOCONTASJX ORDER BY 1");
  // Account 601 is on a good first page, so it is written before page 2 fails. The unchanged
  // listing below shows that the write was rolled back.
  paginas[1] = Json(Pagina({Conta(601, "6010", "Nova")}, 2));
  struct Caso {
    TnRespostaTeste pagina2;
    std::string erro;
  };
  const std::vector<Caso> casos = {
      {Json(R"({"Sucesso":false,"TotalPaginas":2})"), "API JX retornou erro: {\"Sucesso\":false,\"TotalPaginas\":2}"},
      {Json("<html>erro</html>"), "Retorno inválido da API: <html>erro</html>"},
  };
  for (const Caso& c : casos) {
    paginas[2] = c.pagina2;
    EXPECT_EQ(Sincronizar(), c.erro);
    EXPECT_EQ(Linhas("SELECT IDPLANOCONTAJX, DESCRICAOCONTA FROM PLANOCONTASJX ORDER BY 1"), antes);
  }
  paginas[1] = Json("não é json");
  EXPECT_EQ(Sincronizar(), "Retorno inválido da API: não é json");
}

TEST_P(JXTeste, RespostasDoLote) {
  // The server's answer does not depend on these items; there are five so that the positions in
  // the reply have a counterpart.
  const ojson movimentos = ojson::array({{{"Id", 0}}, {{"Id", 0}}, {{"Id", 0}}, {{"Id", 0}}, {{"Id", 0}}});
  // Items 1, 3 and 4 are taken. Item 2 has two described errors, and item 5 has a null list, which
  // must give the generic line.
  const std::string itens =
      R"({"Sucesso":true,"Dados":[{"Sucesso":true},{"Sucesso":false,"Erros":[{"Descricao":"Conta inexistente"},)"
      R"({"Descricao":"Data fechada"}]},{"Sucesso":true},{"Sucesso":true},{"Sucesso":false,"Erros":null}]})";
  struct Caso {
    const char* nome;
    TnRespostaTeste resposta;
    std::string erro;
    std::string status;
  };
  // A 400 with a JSON body is treated like a 200 whose Sucesso is false, and both give the refusal
  // message. Without JSON, a failing status gives the HTTP error and a 200 gives the invalid
  // reply. The partial case must stay last, because the duplicate check after the loop reads the
  // row it leaves.
  const std::vector<Caso> casos = {
      {"recusa com JSON", Json(R"({"Sucesso":false,"Mensagem":"Empresa bloqueada"})", 400),
       "API Recusou o Lote: Empresa bloqueada", "Erro,Falha API"},
      {"recusa sem mensagem", Json(R"({"Sucesso":false})"), "API Recusou o Lote: Erro desconhecido retornado pela API.",
       "Erro,Falha API"},
      {"erro HTTP sem JSON", {500, "Internal Server Error", "text/plain"}, "Erro HTTP na API: HTTP 500",
       "Erro,Falha API"},
      {"resposta sem JSON", {200, "ok", "text/plain"}, "Retorno inválido da API: ok", "Erro,Falha API"},
      {"itens 2 e 5", Json(itens),
       "Lote recebido, mas contém erros nos itens:Movimento 2 falhou:\n - Conta inexistente\n - Data fechada\n\n"
       "Movimento 5 falhou:\n - Erro não especificado no item.\n\n",
       "Aceito em Parte,Falha API"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    lote = c.resposta;
    EXPECT_EQ(Enviar(movimentos, 10), c.erro);
    // One result line is expected however many lots went out for the pair, so the control row is
    // reused and not added again.
    EXPECT_EQ(Linhas("SELECT STATUSSISTEMA, STATUSAPI FROM JXPLANOFINANCEIROAPI WHERE CODIGOEMPRESA = 1 AND "
                     "CODIGOTABFINANC = 10"),
              c.status + ";");
  }
  // The lot went with the token and the company.
  const auto pedidos = a_->servidor.Pedidos();
  ASSERT_FALSE(pedidos.empty());
  // The body must be the very dump of the lot, the same text from which the digest is made.
  EXPECT_EQ(pedidos.back().corpo, movimentos.dump());
  EXPECT_EQ(pedidos.back().cabecalhos.at("empresa"), "1");
  EXPECT_EQ(pedidos.back().cabecalhos.at("authorization"), std::string("Bearer ") + kToken);
  // A lot taken in part keeps its digest: sending it again would post twice.
  TnDataHora quando;
  std::string status;
  EXPECT_TRUE(TnRuvAPIPlanoFinanceiroJXServico().VerificarConteudoDuplicado(1, 10, movimentos, quando, &status));
  EXPECT_EQ(status, "Aceito em Parte");
}

// A lot sent with success is recognised until the pair's row changes.
TEST_P(JXTeste, LoteDuplicadoAteOutraTrocaDaTabela) {
  // Needed by the Sincronizar call further down, which fails without the establishment's number.
  ExecutarSQLDireto("UPDATE ESTAB SET INSCRFEDERAL = '11222333000181' WHERE CODIGOEMPRESA = 1");
  paginas[1] = Json(Pagina({}, 1));
  const ojson movimentos = ojson::array({{{"Id", 0}, {"ValorTotal", 12.35}}});
  TnRuvAPIPlanoFinanceiroJXServico servico;
  TnDataHora quando;
  EXPECT_FALSE(servico.VerificarConteudoDuplicado(1, 0, movimentos, quando));
  EXPECT_EQ(Enviar(movimentos), "");
  EXPECT_EQ(Linhas("SELECT STATUSSISTEMA, STATUSAPI, HASHENVIO FROM JXPLANOFINANCEIROAPI WHERE CODIGOEMPRESA = 1"),
            "Concluído,Sucesso," + TnRuvAPIPlanoFinanceiroJXServico::GerarHashEnvio(movimentos.dump()) + ";");
  // JSONAPI keeps both sides of the exchange in one text, the lot first and then the raw reply.
  EXPECT_EQ(Linhas("SELECT JSONAPI FROM JXPLANOFINANCEIROAPI WHERE CODIGOEMPRESA = 1"),
            "ENVIO: " + movimentos.dump() + "---RETORNO: " + lote.corpo + ";");
  // On a match, `quando` receives the row's last change, which the next check compares with the
  // column.
  EXPECT_TRUE(servico.VerificarConteudoDuplicado(1, 0, movimentos, quando));
  EXPECT_EQ(quando,
            ExecutarSQL("SELECT DATAHORAALTERACAO FROM JXPLANOFINANCEIROAPI WHERE CODIGOEMPRESA = 1")
                ->FieldByName("DATAHORAALTERACAO")
                .ComoDataHora());
  // The same pair with other content is not a duplicate: the digest decides, not the existence of
  // the row.
  EXPECT_FALSE(servico.VerificarConteudoDuplicado(1, 0, ojson::array({{{"Id", 1}}}), quando));
  // The synchronisation uses the same pair (1, 0) and clears its digest, so the lot sent before is
  // no longer recognised.
  EXPECT_EQ(Sincronizar(), "");
  EXPECT_FALSE(servico.VerificarConteudoDuplicado(1, 0, movimentos, quando));
  // Without a match `quando` comes back as the default value and does not keep the date found
  // earlier.
  EXPECT_EQ(quando, TnDataHora());
  EXPECT_EQ(Linhas("SELECT HASHENVIO, JSONAPI FROM JXPLANOFINANCEIROAPI WHERE CODIGOEMPRESA = 1"), ",;");
}

// A control row that cannot be written (a company code beyond its column)
// stops the exchange before anything is sent.
TEST_P(JXTeste, SemLinhaDeControleNadaSeEnvia) {
  // Company 0 counts as not given and is refused with its own message.
  EXPECT_EQ(Erro([&] { TnRuvAPIPlanoFinanceiroJXServico().EnviarMovimentos(0, 0, ojson::array()); }),
            "Empresa não informada.");
  // Only the presence of an error is checked, not its text.
  EXPECT_NE(Erro([&] { TnRuvAPIPlanoFinanceiroJXServico().EnviarMovimentos(70000, 0, ojson::array()); }), "");
  // Not even the authentication may have gone out, so the control row has to be written before the
  // first request.
  EXPECT_TRUE(a_->servidor.Pedidos().empty());
}

// TEST_P bodies run only once their suite is instantiated, which is left to this macro.
TAVIREL_NOS_DOIS_MOTORES(JXTeste);

}  // namespace
}  // namespace nRuvAPIPlanoFinanceiroJXServico_U_test
}  // namespace corvane
