#pragma once
// The module API's registry operations ("module.*", docs/api.md): opening a
// registry or one of its declared details, its rows by page under the
// grid's sort, filter and quick search, their export to CSV or XLSX, and
// the form's work on the current row (goto, edit, insert, typing a field,
// its button, post, apply, cancel, delete, the module's own actions, the
// row's parameter panel, the form's drop-downs) and closing it. Reads the
// open instances and the user's rights on their actions; answers the
// module's description, a page of rows, or the form after the work.
namespace host::api {

class TnTabelaApi;

void AdicionarOperacoesCadastro(TnTabelaApi& tabela);

}  // namespace host::api
