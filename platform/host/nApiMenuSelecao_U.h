#pragma once
// The module API's menu and selection (docs/api.md): "menu" reads the main
// window's menu (or the actions' tree without one) under the user's rights
// and the company's switches and answers its tree or a search's items;
// "selection" confirms the company, period and competences the person chose
// and answers the selection's text; "selection.choices" answers the
// companies and the periods of one to pick from.
namespace host::api {

class TnTabelaApi;

void AdicionarOperacoesMenuSelecao(TnTabelaApi& tabela);

}  // namespace host::api
