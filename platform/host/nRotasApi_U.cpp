#include "nRotasApi_U.h"

#include <cctype>
#include <charconv>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "nApiModulos_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/values/nFormatarXML_U.h"
#include "nRotasEnvio_U.h"
#include "nServidorWeb_U.h"
#include "nSessoesWeb_U.h"

namespace host {

using nlohmann::json;

namespace {

// What the routes share for the server's life.
struct TnApiWeb {
  explicit TnApiWeb(TnConfiguracaoOperacoesWeb configuracao) : operacoes(configuracao), api(operacoes) {}
  TnOperacoesWeb operacoes;
  TnApiModulos api;
};

fw::TnContextoHost& ContextoDoPedido(const TnPedidoWeb& pedido) { return pedido.sessao->Contexto(); }

json CorpoObjeto(const TnPedidoWeb& pedido) {
  if (pedido.corpo.empty()) return json::object();
  json corpo = json::parse(pedido.corpo, nullptr, false);
  if (!corpo.is_object()) throw EnErroWeb(400, "O corpo da requisição não é um objeto JSON válido");
  return corpo;
}

// A query parameter given as a whole number goes as one; absent, it is left out.
void InteiroDaConsulta(const TnPedidoWeb& pedido, const char* nome, json& corpo) {
  auto it = pedido.consulta.find(nome);
  if (it == pedido.consulta.end() || it->second.empty()) return;
  int valor = 0;
  const std::string& texto = it->second;
  const auto [fim, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (ec != std::errc() || fim != texto.data() + texto.size())
    throw EnErroWeb(400, std::string("\"") + nome + "\" deve ser um número inteiro");
  corpo[nome] = valor;
}

void TextoDaConsulta(const TnPedidoWeb& pedido, const char* nome, json& corpo) {
  if (auto it = pedido.consulta.find(nome); it != pedido.consulta.end()) corpo[nome] = it->second;
}

using TnMontarCorpo = json (*)(const TnPedidoWeb& pedido);

json CorpoDaConsulta(const TnPedidoWeb& pedido, const char* nome) {
  json corpo = json::object();
  TextoDaConsulta(pedido, nome, corpo);
  return corpo;
}

json CorpoDoMenu(const TnPedidoWeb& pedido) { return CorpoDaConsulta(pedido, "search"); }

json CorpoDaEscolha(const TnPedidoWeb& pedido) { return CorpoDaConsulta(pedido, "company"); }

json CorpoDaAction(const TnPedidoWeb& pedido) {
  json corpo = CorpoObjeto(pedido);
  corpo["action"] = pedido.Parametro("action");
  return corpo;
}

json CorpoDaClasse(const TnPedidoWeb& pedido) {
  json corpo = CorpoObjeto(pedido);
  corpo["class"] = pedido.Parametro("class");
  return corpo;
}

json CorpoDaChamada(const TnPedidoWeb& pedido) {
  return {{"action", pedido.Parametro("action")}, {"method", pedido.Parametro("method")}, {"args", CorpoObjeto(pedido)}};
}

json CorpoDaInstancia(const TnPedidoWeb& pedido) {
  json corpo = CorpoObjeto(pedido);
  corpo["instance"] = pedido.Parametro("instance");
  return corpo;
}

json CorpoDasLinhas(const TnPedidoWeb& pedido) {
  json corpo = {{"instance", pedido.Parametro("instance")}};
  InteiroDaConsulta(pedido, "page", corpo);
  InteiroDaConsulta(pedido, "size", corpo);
  TextoDaConsulta(pedido, "sort", corpo);
  TextoDaConsulta(pedido, "filter", corpo);
  TextoDaConsulta(pedido, "search", corpo);
  return corpo;
}

// The operations on an open instance, by the path's last segment.
const std::map<std::string, std::string>& OperacoesDaInstancia() {
  static const std::map<std::string, std::string> operacoes = {
      {"edit", "module.edit"},         {"insert", "module.insert"}, {"setField", "module.setField"},
      {"fieldButton", "module.fieldButton"}, {"post", "module.post"}, {"apply", "module.apply"},
      {"cancel", "module.cancel"},     {"delete", "module.delete"}, {"detail", "module.openDetail"},
      {"param", "process.setParam"},   {"run", "process.run"},      {"call", "call"},
      {"action", "module.action"},     {"goto", "module.goto"},     {"panelParam", "module.panelParam"},
      {"panelSave", "module.panelSave"}, {"option", "module.option"}, {"export", "module.export"},
      {"grids", "process.grids"},      {"tick", "process.tick"},    {"tool", "process.tool"},
      {"menuItem", "process.menuItem"},
      {"gridFilter", "process.gridFilter"}, {"openRow", "process.openRow"}, {"editCell", "process.edit"},
      {"wizard", "process.wizard"},    {"wizardButton", "process.wizardButton"},
      {"wizardInsert", "process.wizardInsert"}, {"wizardEditCell", "process.wizardEditCell"},
      {"wizardDelete", "process.wizardDelete"}, {"wizardCheck", "process.wizardCheck"},
      {"closeQuery", "process.closeQuery"}, {"rowTool", "process.rowTool"},
      {"focusRow", "process.focus"},       {"deleteRow", "process.deleteRow"},
      {"insertRow", "process.insertRow"},
      {"navigation", "process.navigation"}, {"navItem", "process.navItem"}, {"navTab", "process.navTab"},
      {"navCloseTab", "process.navCloseTab"}, {"navPage", "process.navPage"}, {"navViewer", "process.navViewer"},
      {"navRow", "process.navRow"}, {"navOpenRow", "process.navOpenRow"}, {"treePick", "process.treePick"},
      {"insertText", "module.insertText"}, {"scriptHint", "module.scriptHint"}, {"scriptJump", "module.scriptJump"},
      {"setCell", "workbook.setCell"},
  };
  return operacoes;
}

const std::string& OperacaoDaInstancia(const TnPedidoWeb& pedido) {
  const std::string& nome = pedido.Parametro("op");
  auto it = OperacoesDaInstancia().find(nome);
  if (it == OperacoesDaInstancia().end()) throw EnErroWeb(404, "Operação desconhecida: " + nome);
  return it->second;
}

TnRespostaWeb ExecutarNoContexto(const std::shared_ptr<TnApiWeb>& api, const TnPedidoWeb& pedido,
                                 const std::string& operacao, const json& corpo) {
  fw::TnContextoHost& contexto = ContextoDoPedido(pedido);
  return RespostaDaOperacao(api->api.Executar(contexto, operacao, corpo.dump()));
}

TnAtenderRota Executar(std::shared_ptr<TnApiWeb> api, std::string operacao, TnMontarCorpo montar) {
  return [api = std::move(api), operacao = std::move(operacao), montar](TnPedidoWeb& pedido) {
    return ExecutarNoContexto(api, pedido, operacao, montar(pedido));
  };
}

TnAtenderRota ExecutarNaInstancia(std::shared_ptr<TnApiWeb> api) {
  return [api = std::move(api)](TnPedidoWeb& pedido) {
    return ExecutarNoContexto(api, pedido, OperacaoDaInstancia(pedido), CorpoDaInstancia(pedido));
  };
}

int IndiceDaResposta(const TnPedidoWeb& pedido) {
  const json corpo = CorpoObjeto(pedido);
  auto it = corpo.find("index");
  if (it == corpo.end() || !it->is_number_integer())
    throw EnErroWeb(400, "Informe \"index\": o número do botão escolhido");
  return it->get<int>();
}

// A text member of the answer, when it carries one: "text", typed for a
// typed-answer question (a file's contents for a file choice), or "name",
// the file's name.
std::optional<std::string> TextoDaResposta(const TnPedidoWeb& pedido, const char* membro = "text") {
  const json corpo = CorpoObjeto(pedido);
  auto it = corpo.find(membro);
  if (it == corpo.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw EnErroWeb(400, "\"" + std::string(membro) + "\" deve ser um texto");
  return it->get<std::string>();
}

TnAcaoDaRota AcaoDoCaminho() {
  return [](const TnPedidoWeb& pedido) { return pedido.Parametro("action"); };
}

// A confirmed selection's text is what the session answers from then on.
void GuardarTextoSelecao(TnPedidoWeb& pedido, const TnRespostaWeb& resposta) {
  const json estado = json::parse(resposta.corpo, nullptr, false);
  if (!estado.is_object() || estado.value("state", "") != "done") return;
  const json& resultado = estado["result"];
  if (resultado.is_object() && resultado.contains("text") && resultado["text"].is_string())
    pedido.sessao->DefinirTextoSelecao(resultado["text"].get<std::string>());
}

// RFC 6266: a plain fallback name and the UTF-8 name percent-encoded.
std::string DisposicaoAnexo(const std::string& nome) {
  std::string simples, codificado;
  static const char* hex = "0123456789ABCDEF";
  for (unsigned char c : nome) {
    simples += (c < 0x80 && c != '\\' && c != '"') ? static_cast<char>(c) : '_';
    if (std::isalnum(c) || c == '.' || c == '-' || c == '_') {
      codificado += static_cast<char>(c);
    } else {
      codificado += '%';
      codificado += hex[c >> 4];
      codificado += hex[c & 0xF];
    }
  }
  return "attachment; filename=\"" + simples + "\"; filename*=UTF-8''" + codificado;
}

TnRespostaWeb ListaDeArquivos(TnPedidoWeb& pedido) {
  const std::string lista = ArquivosOferecidosJSON(fw::ArquivosOferecidos(ContextoDoPedido(pedido)).Lista());
  return RespostaJSON(R"({"files":)" + lista + "}");
}

// An XML laid out one element a line; one that does not parse is shown as it came.
std::string XMLParaLer(const std::string& xml) {
  try {
    return fw::FormatXMLData(xml);
  } catch (const fw::EXMLMalFormado&) {
    return xml;
  }
}

// Only a file this session's context was offered; the id names nothing else.
TnRespostaWeb BaixarArquivo(TnPedidoWeb& pedido) {
  fw::TnArquivoOferecido arquivo;
  if (!fw::ArquivosOferecidos(ContextoDoPedido(pedido)).Buscar(pedido.Parametro("file"), arquivo))
    throw EnErroWeb(404, "Arquivo não encontrado");
  TnRespostaWeb resposta{.status = 200, .corpo = std::move(arquivo.conteudo), .tipo = arquivo.tipo, .cabecalhos = {}};
  std::string disposicao = DisposicaoAnexo(arquivo.nome);
  // "?view=1": a printed document (PDF or HTML) opens in the browser's tab
  // instead of downloading; an HTML one in a sandbox that runs no script and
  // loads nothing but its own styles and images. "?view=text": an XML (a
  // transaction's event) opens as plain text laid out for reading, in the
  // same sandbox. Any other file downloads.
  const auto ver = pedido.consulta.find("view");
  const std::string modo = ver == pedido.consulta.end() ? std::string() : ver->second;
  const bool pdf = arquivo.tipo.starts_with("application/pdf"), html = arquivo.tipo.starts_with("text/html");
  const bool xml = arquivo.tipo.starts_with("text/xml") || arquivo.tipo.starts_with("application/xml");
  const bool lerXML = modo == "text" && xml;
  if ((modo == "1" && (pdf || html)) || lerXML) {
    disposicao.replace(0, std::string_view("attachment").size(), "inline");
    if (lerXML) {
      resposta.corpo = XMLParaLer(resposta.corpo);
      resposta.tipo = "text/plain; charset=utf-8";
    }
    if (html || lerXML)
      resposta.cabecalhos.emplace_back("Content-Security-Policy",
                                       "sandbox; default-src 'none'; style-src 'unsafe-inline'; img-src data:; "
                                       "frame-ancestors 'none'");
  }
  resposta.cabecalhos.emplace_back("Content-Disposition", disposicao);
  return resposta;
}

}  // namespace

TnRespostaWeb RespostaDaOperacao(std::string_view estadoJSON) {
  const json estado = json::parse(estadoJSON, nullptr, false);
  int status = 200;
  if (estado.is_object() && estado.value("state", "") == "error") {
    auto s = estado.find("status");
    status = s != estado.end() && s->is_number_integer() ? s->get<int>() : 422;
  }
  return RespostaJSON(std::string(estadoJSON), status);
}

void AdicionarRotasApi(TnServidorWeb& servidor, TnConfiguracaoOperacoesWeb configuracao) {
  auto api = std::make_shared<TnApiWeb>(configuracao);
  // No worker outlives the context it runs for: a waiting question takes its
  // cancel button and the run rolls back while the context is still whole.
  servidor.AoEncerrarContexto([api](fw::TnContextoHost& contexto) { api->operacoes.EncerrarContexto(contexto); });
  servidor.AdicionarRota({.metodo = "GET", .caminho = "/api/menu", .atender = Executar(api, "menu", CorpoDoMenu)});
  servidor.AdicionarRota({.metodo = "GET",
                          .caminho = "/api/selection/choices",
                          .atender = Executar(api, "selection.choices", CorpoDaEscolha)});
  servidor.AdicionarRota({.metodo = "POST", .caminho = "/api/selection", .atender = [api](TnPedidoWeb& p) {
                            TnRespostaWeb r = ExecutarNoContexto(api, p, "selection", CorpoObjeto(p));
                            GuardarTextoSelecao(p, r);
                            return r;
                          }});
  servidor.AdicionarRota({.metodo = "POST",
                          .caminho = "/api/modules/{action}",
                          .acao = AcaoDoCaminho(),
                          .atender = Executar(api, "module.open", CorpoDaAction)});
  servidor.AdicionarRota({.metodo = "POST",
                          .caminho = "/api/processes/{action}",
                          .acao = AcaoDoCaminho(),
                          .atender = Executar(api, "process.open", CorpoDaAction)});
  servidor.AdicionarRota({.metodo = "GET",
                          .caminho = "/api/workbooks",
                          .atender = Executar(api, "workbook.classes", CorpoObjeto)});
  // A class any signed-in user may open, with no action: the API checks the class.
  servidor.AdicionarRota({.metodo = "POST",
                          .caminho = "/api/workbooks/{class}",
                          .atender = Executar(api, "workbook.open", CorpoDaClasse)});
  servidor.AdicionarRota({.metodo = "POST",
                          .caminho = "/api/actions/{action}/call/{method}",
                          .acao = AcaoDoCaminho(),
                          .atender = Executar(api, "call", CorpoDaChamada)});
  servidor.AdicionarRota({.metodo = "GET",
                          .caminho = "/api/instances/{instance}/rows",
                          .atender = Executar(api, "module.rows", CorpoDasLinhas)});
  servidor.AdicionarRota(
      {.metodo = "POST", .caminho = "/api/instances/{instance}/{op}", .atender = ExecutarNaInstancia(api)});
  servidor.AdicionarRota({.metodo = "DELETE",
                          .caminho = "/api/instances/{instance}",
                          .atender = Executar(api, "module.close", CorpoDaInstancia)});

  AdicionarRotasEnvio(servidor);

  // Beside a running operation, so that a file offered before a question can be fetched.
  servidor.AdicionarRota(
      {.metodo = "GET", .caminho = "/api/files", .paralelaNaSessao = true, .atender = ListaDeArquivos});
  servidor.AdicionarRota(
      {.metodo = "GET", .caminho = "/api/files/{file}", .paralelaNaSessao = true, .atender = BaixarArquivo});

  // Beside the request that waits on the operation's question.
  servidor.AdicionarRota({.metodo = "GET",
                          .caminho = "/api/operations/{operation}",
                          .paralelaNaSessao = true,
                          .atender = [api](TnPedidoWeb& p) {
                            return RespostaDaOperacao(
                                api->operacoes.Consultar(ContextoDoPedido(p), p.Parametro("operation")));
                          }});
  servidor.AdicionarRota({.metodo = "POST",
                          .caminho = "/api/operations/{operation}/answer",
                          .paralelaNaSessao = true,
                          .atender = [api](TnPedidoWeb& p) {
                            const int indice = IndiceDaResposta(p);
                            return RespostaDaOperacao(api->operacoes.Responder(
                                ContextoDoPedido(p), p.Parametro("operation"), indice, TextoDaResposta(p),
                                TextoDaResposta(p, "name")));
                          }});
  servidor.AdicionarRota({.metodo = "POST",
                          .caminho = "/api/operations/{operation}/cancel",
                          .paralelaNaSessao = true,
                          .atender = [api](TnPedidoWeb& p) {
                            return RespostaDaOperacao(
                                api->operacoes.PedirCancelamento(ContextoDoPedido(p), p.Parametro("operation")));
                          }});
}

}  // namespace host
