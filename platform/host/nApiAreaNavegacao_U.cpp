/*
 * Serves the client's operations on a navigation work area and turns its groups, tabs and trees
 * into JSON. The table filled at the end sends the navigation operations, directly or through
 * PorTexto and PorLinha, to Agir, which finds the instance, runs the action on its area and
 * answers with the navigation as it then stands. Building that answer can change the context,
 * because IdDoModulo stores an instance for a tab's module that has no id yet. Tree picks take a
 * path of their own and answer just the trees.
 */
#include "nApiAreaNavegacao_U.h"

#include <stdexcept>
#include <string>

#include "nApiInstancias_U.h"
#include "nApiJsonModulo_U.h"
#include "nApiOperacao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAreaNavegacao_U.h"
#include "platform/framework/modules/nArvoresTela_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace host::api {

using nlohmann::json;

namespace {

// The id the client reaches a tab's module by: the one it was given before
// while the module is still open, else a new one.
json IdDoModulo(fw::TnContextoHost& contexto, const TnInstanciaWeb& area, fw::TnDM* dm, const std::string& titulo) {
  if (!dm) return nullptr;
  auto& porId = contexto.Servico<TnInstanciasWeb>().porId;
  // The pointer alone is not enough: daArea leaves out an entry for the same module that was not
  // made for a tab, and AindaAberta one whose module is no longer open.
  for (const auto& [id, instancia] : porId)
    if (instancia.dm == dm && instancia.daArea && AindaAberta(contexto, instancia)) return id;
  // Reached just for a module without a usable id, and before GuardarInstancia, so that nothing is
  // stored if it throws.
  ExigirVagaDeInstancia(contexto);
  // The loop above looks for daArea = true; without it each answer would store the same module
  // again under another id.
  return GuardarInstancia(contexto, {.dm = dm, .action = area.action, .titulo = titulo, .daArea = true});
}

// What a tab's module is to the client: rows to list ("registry"), a work
// area of its own drawn inside the tab ("area"), or a process it runs ("process").
const char* TipoModuloAba(fw::TnDM* dm) {
  if (!dm) return "none";
  // The order decides for a module of several types: a navigation area that is also a
  // TnDMClientDataSet is "area", and a TnDMClientDataSet that can run is still "registry". A
  // module of none of these types is "registry" too.
  if (dynamic_cast<fw::ITnAreaNavegacao*>(dm)) return "area";
  if (dynamic_cast<fw::TnDMClientDataSet*>(dm)) return "registry";
  return dynamic_cast<fw::ITnProcessoExecutavel*>(dm) ? "process" : "registry";
}

json AbaJSON(fw::TnContextoHost& contexto, const TnInstanciaWeb& area, const fw::TnAbaArea& a) {
  json graficos = json::array();
  for (const fw::TnGraficoArea& g : a.graficos) {
    json fatias = json::array();
    for (const fw::TnFatiaGrafico& f : g.fatias) fatias.push_back({{"label", f.rotulo}, {"value", f.valor}});
    graficos.push_back({{"title", g.titulo}, {"slices", fatias}});
  }
  // origin, viewer and grid start as null and are filled below when the tab has them, so the keys
  // are present either way. The module and its detail get separate ids, both titled with the tab's
  // caption.
  json aba = {{"name", a.nome},
              {"caption", a.caption},
              {"page", a.pagina},
              {"closable", a.fechavel},
              {"instance", IdDoModulo(contexto, area, a.modulo, a.caption)},
              {"kind", TipoModuloAba(a.modulo)},
              {"detailInstance", IdDoModulo(contexto, area, a.subDetalhe, a.caption)},
              {"origin", nullptr},
              {"viewer", nullptr},
              {"charts", graficos},
              {"grid", nullptr}};
  // A tab's own grid (the audits' results): its columns and rows as texts.
  if (!a.colunas.empty())
    aba["grid"] = {{"columns", a.colunas}, {"rows", a.linhas}, {"row", a.linhaAtual}};
  if (a.painelOrigem) {
    aba["origin"] = {{"caption", a.legendaOrigem}, {"text", a.origem}};
    aba["viewer"] = {{"button", a.botaoVisualizador}, {"title", a.tituloVisualizador}, {"text", a.textoVisualizador}};
  }
  return aba;
}

fw::ITnAreaNavegacao& Navegacao(TnInstanciaWeb& instancia) {
  auto* area = dynamic_cast<fw::ITnAreaNavegacao*>(instancia.dm);
  if (!area) throw EApiWeb(400, "A instância não é uma área de trabalho de navegação");
  return *area;
}

// Runs what the person did and answers the navigation and what it asked to open.
template <class F>
json Agir(fw::TnContextoHost& contexto, const json& corpo, F&& agir) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  fw::ITnAreaNavegacao& area = Navegacao(instancia);
  // Turns the area's exceptions into statuses: out_of_range gives 400, ERegistroClasse 404 and
  // EAction 409.
  try {
    agir(area);
  } catch (const std::out_of_range& e) {
    throw EApiWeb(400, e.what());
  } catch (const fw::ERegistroClasse& e) {
    throw EApiWeb(404, e.what());
  } catch (const fw::EAction& e) {
    throw EApiWeb(409, e.what());
  }
  // Built after the action, so it shows the state the action left, and outside the try, so an
  // out_of_range raised here is not reported as a bad request.
  return {{"navigation", AreaNavegacaoJSON(contexto, instancia, area)},
          {"openProcess", ProcessoPedidoJSON(*instancia.dm)},
          {"openRegistry", CadastroPedidoJSON(*instancia.dm)}};
}

// Calls itself for the children; a leaf gets an empty array, not null.
json NoJSON(const fw::TnNoArvoreTela& no) {
  json filhos = json::array();
  for (const fw::TnNoArvoreTela& f : no.filhos) filhos.push_back(NoJSON(f));
  return {{"caption", no.caption}, {"name", no.nome}, {"image", no.imagem}, {"children", filhos}};
}

// {"instance","tree","path":[names]}: a node of a screen's tree picked.
json EscolherNoArvore(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  auto* tela = dynamic_cast<fw::ITnArvoresTela*>(instancia.dm);
  if (!tela) throw EApiWeb(400, "A instância não tem árvores");
  const json& caminho = Membro(corpo, "path");
  if (!caminho.is_array()) throw EApiWeb(400, "\"path\" deve ser a lista dos nomes do nó");
  std::vector<std::string> nomes;
  // Each name is checked because get<std::string> on another JSON type would throw the library's
  // own error in place of this 400. An empty path passes and reaches SelecionarNoArvore as an
  // empty list.
  for (const json& n : caminho) {
    if (!n.is_string()) throw EApiWeb(400, "\"path\" deve ser a lista dos nomes do nó");
    nomes.push_back(n.get<std::string>());
  }
  try {
    tela->SelecionarNoArvore(Texto(corpo, "tree"), nomes);
  } catch (const std::out_of_range& e) {
    throw EApiWeb(400, e.what());
  }
  return {{"trees", ArvoresJSON(*tela)}};
}

// Named arrays because a string literal cannot be a template argument; these have static storage
// and can stand as Campo below.
constexpr char kCampoItem[] = "item";
constexpr char kCampoAba[] = "tab";
constexpr char kCampoPagina[] = "page";

// {"instance", CAMPO: text}: the area's operation on the text.
template <void (fw::ITnAreaNavegacao::*Metodo)(std::string_view), const char* Campo>
json PorTexto(fw::TnContextoHost& contexto, const json& corpo) {
  // Campo is read inside the action, after Agir has found the instance and its area, so their
  // errors come before one about the text.
  return Agir(contexto, corpo, [&](fw::ITnAreaNavegacao& a) { (a.*Metodo)(Texto(corpo, Campo)); });
}

// {"instance", "tab", "row" (from 0)}: a row of a tab's own grid.
template <void (fw::ITnAreaNavegacao::*Metodo)(std::string_view, int)>
json PorLinha(fw::TnContextoHost& contexto, const json& corpo) {
  // Unlike the text in PorTexto, the row is checked before the instance is looked up. A fraction
  // or a quoted number is refused.
  const json& linha = Membro(corpo, "row");
  if (!linha.is_number_integer()) throw EApiWeb(400, "\"row\" deve ser o número da linha, a partir de 0");
  return Agir(contexto, corpo, [&](fw::ITnAreaNavegacao& a) { (a.*Metodo)(Texto(corpo, kCampoAba), linha.get<int>()); });
}

}  // namespace

json ArvoresJSON(const fw::ITnArvoresTela& tela) {
  json arvores = json::array();
  for (const fw::TnArvoreTela& a : tela.ArvoresTela()) {
    json raizes = json::array();
    for (const fw::TnNoArvoreTela& r : a.raizes) raizes.push_back(NoJSON(r));
    arvores.push_back({{"name", a.nome}, {"nodes", raizes}});
  }
  return arvores;
}

// More than a read: each tab goes through IdDoModulo, which may store new instances in the
// context.
json AreaNavegacaoJSON(fw::TnContextoHost& contexto, const TnInstanciaWeb& area, const fw::ITnAreaNavegacao& navegacao) {
  json grupos = json::array();
  for (const fw::TnGrupoNavegacao& g : navegacao.GruposNavegacao()) {
    json itens = json::array();
    for (const fw::TnItemNavegacao& i : g.itens)
      itens.push_back({{"name", i.nome},
                       {"caption", i.caption},
                       {"action", i.acao},
                       {"hint", i.hint},
                       {"shortCut", i.atalho},
                       {"enabled", i.habilitado}});
    grupos.push_back({{"name", g.nome}, {"caption", g.caption}, {"page", g.pagina}, {"items", itens}});
  }
  json abas = json::array();
  for (const fw::TnAbaArea& a : navegacao.AbasArea()) abas.push_back(AbaJSON(contexto, area, a));
  return {{"pages", navegacao.PaginasArea()},
          {"page", navegacao.PaginaAtual()},
          {"groups", grupos},
          {"tabs", abas},
          {"tab", navegacao.AbaAtual()}};
}

void AdicionarOperacoesAreaNavegacao(TnTabelaApi& tabela) {
  // Method and field are bound at compile time: "process.navTab" reads "tab" and calls
  // SelecionarAba. "process.navigation" runs an empty action, so it just answers the current
  // state.
  tabela.Adicionar({
      {"process.treePick", EscolherNoArvore},
      {"process.navigation", [](fw::TnContextoHost& c, const json& b) { return Agir(c, b, [](auto&) {}); }},
      {"process.navItem", PorTexto<&fw::ITnAreaNavegacao::ExecutarItemNavegacao, kCampoItem>},
      {"process.navTab", PorTexto<&fw::ITnAreaNavegacao::SelecionarAba, kCampoAba>},
      {"process.navCloseTab", PorTexto<&fw::ITnAreaNavegacao::FecharAba, kCampoAba>},
      {"process.navPage", PorTexto<&fw::ITnAreaNavegacao::SelecionarPagina, kCampoPagina>},
      {"process.navViewer", PorTexto<&fw::ITnAreaNavegacao::VisualizarXmlAba, kCampoAba>},
      {"process.navRow", PorLinha<&fw::ITnAreaNavegacao::SelecionarLinhaAba>},
      {"process.navOpenRow", PorLinha<&fw::ITnAreaNavegacao::AbrirLinhaAba>},
  });
}

}  // namespace host::api
