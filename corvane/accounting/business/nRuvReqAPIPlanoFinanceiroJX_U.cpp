/*
 * Carries out the HTTP exchange with JX. Both public operations read the address and key from the
 * database, trade the key for a token and then use that token: one copies the chart page by page
 * inside a transaction, the other posts a lot and judges the reply item by item. Nothing is kept
 * between calls, so settings and token are fetched anew each time. Requests pass through Executar,
 * which raises on a failing status, and failures leave as exceptions; a lot taken in part has a
 * type of its own.
 */
#include "nRuvReqAPIPlanoFinanceiroJX_U.h"

#include <cstdio>
#include <stdexcept>

#include "corvane/accounting/nRuvRegrasTabelaFinanceira_U.h"
#include "corvane/webservices/rest/nRuvApi_U.h"
#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "platform/bookkeeping/nCofreLocal_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/net/nHTTPProtocolo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTextoColuna_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using nlohmann::json;

namespace {

constexpr const char* kMsgConfigNaoPreenchida = "Configurações (URL/Chave) do Tavirel Negócio não preenchidas.";
constexpr const char* kCaminhoAutenticar = "/api/v1/Autenticacao/Autenticar";
constexpr const char* kCaminhoPlano = "/api/v1/PlanoFinanceiro";
constexpr const char* kCaminhoMovimento = "/api/v1/MovimentoDiario";
// The page size asked of JX. The number of pages comes from the reply, so the loop does not depend
// on this value, but the paths expected by the tests contain it.
constexpr int kContasPorPagina = 500;

// Checks without raising, so that the parse after it cannot fail on syntax. An empty text is not
// JSON, but a bare number is, and then the `at` calls raise.
bool EhJSON(const std::string& texto) { return json::accept(texto); }

// A JSON value as text: a string's own text, a number or a Boolean as written,
// null as empty.
std::string ComoTexto(const json& valor) {
  // Lets callers accept 2101 and "2101" alike; dump on a string would keep the quotation marks.
  if (valor.is_null()) return {};
  if (valor.is_string()) return valor.get<std::string>();
  return valor.dump();
}


// The whole text must be a number: "2101" gives 2101, "12x" gives 0 because only 2 of its 3
// characters are read, and "abc", an empty text or a value out of range gives 0 through the
// exception.
double ComoDouble(const std::string& texto) {
  try {
    std::size_t fim = 0;
    const std::string t(ApararEspacos(texto));
    const double v = std::stod(t, &fim);
    return fim == t.size() ? v : 0;
  } catch (const std::exception&) {
    return 0;
  }
}


// A null or blank column means no key and never reaches the vault. The context must be the one
// under which the key was enciphered.
std::string ChaveGuardada(const TnValor& valor, std::string_view contexto) {
  const std::string guardado(ApararEspacos(valor.EhNulo() ? std::string() : valor.ComoString()));
  return guardado.empty() ? std::string() : bookkeeping::TnCofreLocal::DecifrarGuardado(guardado, contexto);
}

std::string TextoDe(const TnValor& valor) {
  return valor.EhNulo() ? std::string() : std::string(ApararEspacos(valor.ComoString()));
}

// The request sent through the raising form of the HTTP client.
std::string Executar(const TnApiRequest& req) {
  TnHttpCustom http(req);
  TnRespostaHTTP resposta;
  // Only amPost sends a body; any other method goes out as a GET.
  if (req.Method == TnApiMethod::amPost)
    resposta = http.PostWithToken(req.Url, req.Params, kTipoConteudoPostApi, req.Token);
  else
    resposta = http.GetWithToken(req.Url, req.Token);
  // A failing status raises here, so callers receive only the body of a successful reply.
  return ExigirStatusSucesso(std::move(resposta)).corpo;
}

}  // namespace

// Company 1 gives "CFGEMPRESARUV_APIKEYJX_1". Stored keys are tied to this text, so a change here
// would no longer match them.
std::string ContextoChaveJXEmpresa(int empresa) { return "CFGEMPRESARUV_APIKEYJX_" + std::to_string(empresa); }

// ---------------------------------------------------------------- settings and token

TnRuvReqAPIPlanoFinanceiroJX::TnConfigApi TnRuvReqAPIPlanoFinanceiroJX::PegarConfiguracaoApi(int empresa) {
  TnConfigApi config;
  auto empresaRow = ExecutarSQL("SELECT APIURLJX, APIKEYJX FROM CFGEMPRESARUV WHERE CODIGOEMPRESA = :EMPRESA",
                                {{"EMPRESA", TnValor(empresa)}});
  if (!empresaRow->Eof()) {
    config.url = TextoDe(empresaRow->FieldByName("APIURLJX").Valor());
    config.chave = ChaveGuardada(empresaRow->FieldByName("APIKEYJX").Valor(), ContextoChaveJXEmpresa(empresa));
  }
  // If either value is missing, both are replaced by the system's, so one row's key is never sent
  // to the other row's address.
  if (ApararEspacos(config.url).empty() || ApararEspacos(config.chave).empty()) {
    auto sistema = ExecutarSQL("SELECT APIURLJX, APIKEYJX FROM OPCAOSISTEMA");
    if (!sistema->Eof()) {
      config.url = TextoDe(sistema->FieldByName("APIURLJX").Valor());
      config.chave = ChaveGuardada(sistema->FieldByName("APIKEYJX").Valor(), kContextoChaveJXSistema);
    }
  }
  if (ApararEspacos(config.url).empty() || ApararEspacos(config.chave).empty())
    throw std::runtime_error(kMsgConfigNaoPreenchida);
  while (!config.url.empty() && (config.url.back() == ' ' || config.url.back() == '\t')) config.url.pop_back();
  // The path constants begin with a slash, so the final one is dropped. Only one goes: "host//"
  // becomes "host/".
  if (!config.url.empty() && config.url.back() == '/') config.url.pop_back();
  config.autoridades = LerAutoridadesRest(kConfigApiJXCA);
  return config;
}

TnRuvReqAPIPlanoFinanceiroJX::TnToken TnRuvReqAPIPlanoFinanceiroJX::AutenticarApi(const TnConfigApi& config) {
  TnApiRequest req;
  // Bound to req before the key goes in, so that its destructor also runs when the request raises.
  const TnApagarPedidoApi apagar(req);
  req.Init();
  req.Url = config.url + kCaminhoAutenticar;
  req.Method = TnApiMethod::amGet;
  req.Autoridades = config.autoridades;
  req.AddHeader("x-api-key", config.chave);
  TnToken token;
  token.resposta = Executar(req);
  // A reply that is no JSON, or a null Dados, leaves the token empty; a missing Dados raises.
  if (EhJSON(token.resposta)) token.token = ComoTexto(json::parse(token.resposta).at("Dados"));
  return token;
}

// ---------------------------------------------------------------- chart of accounts

int TnRuvReqAPIPlanoFinanceiroJX::SincronizarPlanoContas(int empresa) {
  const TnConfigApi config = PegarConfiguracaoApi(empresa);
  auto estab = ExecutarSQL("SELECT INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = :EMPRESA",
                           {{"EMPRESA", TnValor(empresa)}});
  // Only the digits are kept, so "11.222.333/0001-81" becomes "11222333000181", which needs no
  // escaping in the query. A missing row, a null and a text without digits all end in the error
  // below, before any request is made.
  const std::string inscricao =
      estab->Eof() ? std::string() : SomenteDigitos(TextoDe(estab->FieldByName("INSCRFEDERAL").Valor()));
  if (inscricao.empty()) throw std::runtime_error("CNPJ da empresa não encontrado para integração.");
  TnToken token = AutenticarApi(config);
  if (ApararEspacos(token.token).empty()) throw std::runtime_error("Não foi possível obter o Token de Acesso.");
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  int contas = 0;
  // The transaction stays open across all the page requests, which is what makes the copy all or
  // nothing.
  conexao.StartTransaction(1);
  try {
    // Starts at 1 so that the first page is asked for. Each page may then change the limit through
    // the reference: a total of 3 on page 1 leads to pages 2 and 3.
    int totalPaginas = 1;
    for (int pagina = 1; pagina <= totalPaginas; ++pagina)
      contas += BuscarPaginaPlanoFinanceiro(config, token.token, empresa, inscricao, pagina, totalPaginas);
    conexao.Commit(1);
  } catch (...) {
    // Undoes the accounts of the earlier pages. The bare throw then passes on the original
    // exception with its type, after the token is wiped.
    conexao.RollBack(1);
    ApagarSegredoRest(token.token);
    throw;
  }
  ApagarSegredoRest(token.token);
  return contas;
}

// Fetches a page, checks it and writes its accounts in the transaction the caller opened; it
// neither commits nor rolls back itself.
int TnRuvReqAPIPlanoFinanceiroJX::BuscarPaginaPlanoFinanceiro(const TnConfigApi& config, const std::string& token,
                                                              int empresa, const std::string& inscricao, int pagina,
                                                              int& totalPaginas) {
  TnApiRequest req;
  const TnApagarPedidoApi apagar(req);
  req.Init();
  // With 14 digits and a one-digit page the query takes 69 characters. snprintf would cut a longer
  // one and not write past the buffer.
  char consulta[160];
  std::snprintf(consulta, sizeof consulta, "?EmpresaInscricaoFederal=%s&Pagina=%d&QuantidadePagina=%d",
                inscricao.c_str(), pagina, kContasPorPagina);
  req.Url = config.url + kCaminhoPlano + consulta;
  req.Method = TnApiMethod::amGet;
  req.Token = token;
  req.Autoridades = config.autoridades;
  const std::string resposta = Executar(req);
  // A page that is no JSON is a failure: the synchronisation would
  // otherwise end as a success with nothing written.
  if (!EhJSON(resposta)) throw std::runtime_error("Retorno inválido da API: " + resposta);
  const json j = json::parse(resposta);
  if (!j.at("Sucesso").get<bool>()) throw std::runtime_error("API JX retornou erro: " + resposta);
  const std::string total = ComoTexto(j.at("TotalPaginas"));
  // A null total keeps the limit already known.
  if (!total.empty()) totalPaginas = static_cast<int>(InteiroDoTexto(total));
  const json& dados = j.at("Dados");
  // A null at this level or below means no accounts, not a failure, and the loop goes on with the
  // next page.
  if (dados.is_null()) return 0;
  const json& planos = dados.at("PlanosFinanceiros");
  if (planos.is_null()) return 0;
  int contas = 0;
  for (const json& plano : planos) {
    if (!plano.is_object()) continue;
    const json& lista = plano.at("PlanoFinanceiro");
    if (lista.is_null()) continue;
    for (const json& conta : lista) {
      // Elements that are not objects are skipped and not counted: an account, the number 7 and
      // another account count as 2.
      if (!conta.is_object()) continue;
      GravarContaPlanoFinanceiro(empresa, conta);
      ++contas;
    }
  }
  return contas;
}

// Updates the account if the company already has that id, else inserts it. Accounts that JX no
// longer lists are left as they are, since nothing is deleted.
void TnRuvReqAPIPlanoFinanceiroJX::GravarContaPlanoFinanceiro(int empresa, const json& conta) {
  // An absent field and a null one both become an empty text, so a missing description does not
  // stop the copy.
  auto texto = [&conta](const char* chave) {
    const auto it = conta.find(chave);
    return it == conta.end() ? std::string() : ComoTexto(*it);
  };
  const auto ativo = conta.find("Ativo");
  // Only the Boolean true counts as active; a missing field, a 1 or a "true" in quotes is stored
  // as "F".
  const bool estaAtivo = ativo != conta.end() && ativo->is_boolean() && ativo->get<bool>();
  const std::int64_t id = InteiroDoTexto(texto("Id"));
  // One list serves both statements below, which use the same names. The code passes through a
  // double and loses its fraction, so "12.9" is stored as 12 and "abc" as 0.
  const TnParametros valores{
      {"EMPRESA", TnValor(empresa)},
      {"ID", TnValor(id)},
      {"CODIGO", TnValor(static_cast<std::int64_t>(ComoDouble(texto("Codigo"))))},
      {"CLASSIF", TnValor(CortarCaracteresUTF8(texto("Classificacao"), 30))},
      {"DESCR", TnValor(CortarCaracteresUTF8(texto("Descricao"), 250))},
      {"TIPO", TnValor(static_cast<std::int32_t>(InteiroDoTexto(texto("Tipo"))))},
      {"NATUREZA", TnValor(static_cast<std::int32_t>(InteiroDoTexto(texto("NaturezaSaldo"))))},
      {"ATIVO", TnValor(std::string(estaAtivo ? "T" : "F"))},
      {"SINC", TnValor(TnDataHora::Agora())}};
  // Looked up for each account, so an id repeated in the chart updates the row written a moment
  // before.
  const bool existe = PegarTemRegistro("PLANOCONTASJX", "IDPLANOCONTAJX",
                                       "CODIGOEMPRESA = :EMPRESA AND IDPLANOCONTAJX = :ID",
                                       {{"EMPRESA", TnValor(empresa)}, {"ID", TnValor(id)}});
  ExecutarSQLDireto(existe ? "UPDATE PLANOCONTASJX SET CODIGOCONTA = :CODIGO, CLASSIFCONTA = :CLASSIF, "
                             "DESCRICAOCONTA = :DESCR, TIPOCONTA = :TIPO, NATUREZASALDO = :NATUREZA, ATIVO = :ATIVO, "
                             "DATAHORASINC = :SINC WHERE CODIGOEMPRESA = :EMPRESA AND IDPLANOCONTAJX = :ID"
                           : "INSERT INTO PLANOCONTASJX (CODIGOEMPRESA, IDPLANOCONTAJX, CODIGOCONTA, CLASSIFCONTA, "
                             "DESCRICAOCONTA, TIPOCONTA, NATUREZASALDO, ATIVO, DATAHORASINC) VALUES (:EMPRESA, :ID, "
                             ":CODIGO, :CLASSIF, :DESCR, :TIPO, :NATUREZA, :ATIVO, :SINC)",
                    valores);
}

// ---------------------------------------------------------------- daily movements

std::string TnRuvReqAPIPlanoFinanceiroJX::EnviarMovimentosContabeis(int empresa, const nlohmann::ordered_json& lote) {
  const TnConfigApi config = PegarConfiguracaoApi(empresa);
  TnToken token = AutenticarApi(config);
  TnApiRequest req;
  const TnApagarPedidoApi apagar(req);
  req.Init();
  req.Url = config.url + kCaminhoMovimento;
  req.Method = TnApiMethod::amPost;
  // The ordered type keeps the fields in the order they were added, so this text equals any other
  // dump of the same lot, such as the one a digest is taken from.
  req.Params = lote.dump();
  req.Token = token.token;
  // The request already has the token, so the local one is wiped before sending and needs no
  // clearing on the failure paths.
  ApagarSegredoRest(token.token);
  req.Autoridades = config.autoridades;
  req.AddHeader("Empresa", std::to_string(empresa));
  std::string resposta;
  try {
    resposta = Executar(req);
  } catch (const EnHTTPProtocolo& e) {
    if (!EhJSON(e.ErrorMessage())) throw std::runtime_error(PreencherMensagem("Erro HTTP na API: %s", {e.what()}));
    resposta = e.ErrorMessage();
  }
  if (!EhJSON(resposta)) throw std::runtime_error("Retorno inválido da API: " + resposta);
  const json j = json::parse(resposta);
  if (!j.at("Sucesso").get<bool>()) {
    const auto mensagem = j.find("Mensagem");
    const std::string texto = mensagem == j.end() ? std::string() : ComoTexto(*mensagem);
    throw std::runtime_error("API Recusou o Lote: " + (texto.empty() ? "Erro desconhecido retornado pela API." : texto));
  }
  const json& dados = j.at("Dados");
  // Also serves as the sign of failure: it stays empty only if no item was refused.
  std::string relatorio;
  bool algumAceito = false;
  // A Dados that is not an array brings no item results, and the lot then counts as taken whole.
  if (dados.is_array()) {
    int i = 0;
    for (const json& item : dados) {
      // Counts from 1 and before the test, so accepted items keep their place: if the second and
      // fifth fail, the report names 2 and 5.
      ++i;
      if (item.at("Sucesso").get<bool>()) {
        algumAceito = true;
        continue;
      }
      relatorio += "Movimento " + std::to_string(i) + " falhou:\n";
      const json& erros = item.at("Erros");
      // A null or empty list still gets a line, so that each refused item has a reason in the
      // report.
      if (erros.is_null() || erros.empty())
        relatorio += " - Erro não especificado no item.\n";
      else
        for (const json& erro : erros) relatorio += " - " + ComoTexto(erro.at("Descricao")) + "\n";
      relatorio += "\n";
    }
  }
  if (relatorio.empty()) return resposta;
  const std::string mensagem = "Lote recebido, mas contém erros nos itens:" + relatorio;
  // With at least one item taken, the caller must be able to tell that a resend would post it
  // twice, so the type differs and the reply goes along. The type derives from runtime_error, so a
  // handler for it has to come before one for the base.
  if (algumAceito) throw EnLoteParcialJX(mensagem, resposta);
  throw std::runtime_error(mensagem);
}

}  // namespace corvane
