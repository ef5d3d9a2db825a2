#pragma once
// The module API's memo aids (docs/api.md): "module.insertText" inserts an
// insertion menu's item into its memo as the person types it and answers
// the text, the caret and the form; "module.scriptHint" and
// "module.scriptJump" answer a script editor's parameter hint and block jump
// at the caret. Reads the registry's declared menus and script editors.
namespace host::api {

class TnTabelaApi;

void AdicionarOperacoesEditorTexto(TnTabelaApi& tabela);

}  // namespace host::api
