#pragma once
// What `tavirel run` does on a navigation work area after it opens, as a
// person works its bar and tabs: the tabs closed by their close button
// (--close-tab), the items run in order (--nav, by caption or name), the tab
// selected (--tab), the outer page shown (--page) and the current tab's
// "Visualizar XML" pressed (--xml); then the area as text (pages, groups
// and items with their counts, the tabs, the current one marked, each
// tab's lower part, the charts of the charts tab), the current tab's rows
// and what an item asked the face to open. An item, tab or page not there,
// or an item without handler, is a bad argument.
//
// And on a screen's trees (fw::ITnArvoresTela): the node picked in a tree
// by its path of names (--tree-pick ARVORE:NOME\NOME...), then every tree
// indented.
#include <vector>

#include "platform/framework/interface/nLinhaComando_U.h"

namespace fw {
class ITnAreaNavegacao;
class ITnArvoresTela;
class TnDM;
}  // namespace fw

namespace host {

void AgirNaAreaNavegacao(fw::TnExecucao& execucao, fw::ITnAreaNavegacao& area, fw::TnDM& dm);

std::vector<fw::TnOpcao> OpcoesAreaNavegacaoRun();

void AgirNasArvores(fw::TnExecucao& execucao, fw::ITnArvoresTela& tela);

}  // namespace host
