/*
 * Turns an operation name and a JSON body into a call of the matching function and the JSON text
 * of its answer. Unknown names and unusable bodies are refused on the spot; the rest is wrapped in
 * a closure and handed to operacoes_. The closure snapshots counters and versions kept by the
 * context, runs the operation, and adds to its result whatever changed meanwhile: grids, menu,
 * files and links. The families' functions therefore need not report those effects themselves.
 */
#include "nApiModulos_U.h"

#include <nlohmann/json.hpp>

#include "nApiAreaNavegacao_U.h"
#include "nApiAssistente_U.h"
#include "nApiCadastro_U.h"
#include "nApiEditorTexto_U.h"
#include "nApiGradeProcesso_U.h"
#include "nApiInstancias_U.h"
#include "nApiMenuSelecao_U.h"
#include "nApiMetodosPublicados_U.h"
#include "nApiOperacao_U.h"
#include "nApiPlanilha_U.h"
#include "nApiProcesso_U.h"
#include "nJanelaPrincipalHost_U.h"
#include "nOperacaoWeb_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace host {

using nlohmann::json;

namespace {

// Each family adds its own rows.
const api::TnTabelaApi& TabelaApi() {
  // Built on the first call and shared from then on; C++ makes that initialisation safe between
  // threads. A name two families both add makes the initialiser throw, so that first call fails
  // instead of one row hiding the other.
  static const api::TnTabelaApi tabela = [] {
    api::TnTabelaApi t;
    api::AdicionarOperacoesMenuSelecao(t);
    api::AdicionarOperacoesCadastro(t);
    api::AdicionarOperacoesEditorTexto(t);
    api::AdicionarOperacoesProcesso(t);
    api::AdicionarOperacoesAreaNavegacao(t);
    api::AdicionarOperacoesAssistente(t);
    api::AdicionarOperacoesGradeProcesso(t);
    api::AdicionarOperacoesMetodosPublicados(t);
    api::AdicionarOperacoesPlanilha(t);
    return t;
  }();
  return tabela;
}

std::string RecusaApi(int status, const std::string& texto) {
  return json{{"state", "error"}, {"error", texto}, {"status", status}}.dump();
}

}  // namespace

std::string TnApiModulos::Executar(fw::TnContextoHost& contexto, std::string_view operacao,
                                   std::string_view corpoJSON) {
  // The name is looked up before the body is parsed, so an unknown operation gets 404 even when
  // its body is malformed too.
  const api::TnOperacaoApi f = TabelaApi().Encontrar(operacao);
  if (!f) return RecusaApi(404, "Operação desconhecida: " + std::string(operacao));
  // An empty body counts as {}. With exceptions off, malformed text parses to a discarded value,
  // which is not an object, so it meets the same 400 as valid JSON such as [1].
  json corpo = corpoJSON.empty() ? json::object() : json::parse(corpoJSON, nullptr, false);
  if (!corpo.is_object()) return RecusaApi(400, "O corpo da requisição não é um objeto JSON válido");
  // The body is moved into the closure, which then no longer needs the caller's text. The context
  // is held by reference and must outlive the run.
  return operacoes_.Submeter(contexto, [&contexto, f, corpo = std::move(corpo)] {
    fw::TnArquivosOferecidos& arquivos = fw::ArquivosOferecidos(contexto);
    // These snapshots must come before f runs, since the differences afterwards are what is
    // credited to this operation.
    const auto antes = arquivos.Contagem();
    const fw::TnEnderecosOferecidos& enderecos = fw::EnderecosOferecidos(contexto);
    const auto enderecosAntes = enderecos.Contagem();
    const std::uint64_t versaoMenu = VersaoMenu(contexto);
    const auto sincroAntes = api::VersoesSincro(contexto);
    json resultado = f(contexto, corpo);
    // The open grids a synchronisation changed.
    if (resultado.is_object()) {
      // A grid is listed only if it was there before with another version: 4 then 5 is reported,
      // while one the operation itself opened has no earlier entry and is left out.
      json sincronizadas = json::array();
      for (const auto& [id, versao] : api::VersoesSincro(contexto))
        if (auto antes = sincroAntes.find(id); antes != sincroAntes.end() && antes->second != versao)
          sincronizadas.push_back(id);
      if (!sincronizadas.empty()) resultado["synced"] = std::move(sincronizadas);
    }
    // A menu refresh the operation asked for: the client loads the menu again.
    if (resultado.is_object() && VersaoMenu(contexto) != versaoMenu) resultado["menuVersion"] = VersaoMenu(contexto);
    // What the operation offered goes with its answer, to be fetched by id.
    if (resultado.is_object() && arquivos.Contagem() != antes)
      resultado["files"] = json::parse(ArquivosOferecidosJSON(arquivos.OferecidosApos(antes)));
    // And the pages it offered, for the person to open in the browser.
    if (resultado.is_object() && enderecos.Contagem() != enderecosAntes) {
      json links = json::array();
      for (const fw::TnEnderecoOferecido& e : enderecos.OferecidosApos(enderecosAntes))
        links.push_back({{"caption", e.titulo}, {"url", e.endereco}});
      resultado["links"] = std::move(links);
    }
    return resultado;
  });
}

std::vector<std::string> TnApiModulos::Operacoes() { return TabelaApi().Nomes(); }

std::string ArquivosOferecidosJSON(const std::vector<fw::TnArquivoOferecido>& arquivos) {
  json lista = json::array();
  for (const auto& a : arquivos)
    lista.push_back({{"id", a.id}, {"name", a.nome}, {"type", a.tipo}, {"size", a.tamanho}});
  return lista.dump();
}

}  // namespace host
