#pragma once
// The module API's navigation work areas (docs/api.md, "Navigation work
// areas"): the area's pages, groups and items (captions with their counts),
// its tabs (each tab's module handed to the client as an instance of its
// own, which the area frees when the tab closes, never the client), the
// current tab, each tab's lower part and the charts; and the operations a
// person works it with: an item run, a tab selected or closed, a page
// shown, a tab's "Visualizar XML" pressed. Each answers the navigation as
// it now stands and what the item asked the client to open. And a screen's
// trees (fw::ITnArvoresTela): their nodes, and the node a person picks by
// its path of names.
#include <nlohmann/json.hpp>

namespace fw {
class ITnAreaNavegacao;
class ITnArvoresTela;
class TnContextoHost;
}  // namespace fw

namespace host::api {

class TnTabelaApi;
struct TnInstanciaWeb;

nlohmann::json AreaNavegacaoJSON(fw::TnContextoHost& contexto, const TnInstanciaWeb& area,
                                 const fw::ITnAreaNavegacao& navegacao);

nlohmann::json ArvoresJSON(const fw::ITnArvoresTela& tela);

void AdicionarOperacoesAreaNavegacao(TnTabelaApi& tabela);

}  // namespace host::api
