#pragma once
// The web host's module API below the HTTP routes: the server calls
// Executar(context, operation name, JSON body) for a signed-in user and
// answers the JSON text it returns (the states of nOperacaoWeb_U.h). Every
// operation runs on the context's worker, so it may ask questions, and
// checks the user's right to the action it touches.
//
// Operations and bodies ("result" of a done answer):
//   menu             {"search"?} -> {"tree":[node],"menuVersion"?}, or searching {"items":[{"path","caption","action"}]}
//                    node: {"caption","children":[node]} or {"caption","action","enabled"}; what the
//                    company's menu switches turned off is left out
//   selection        {"company","period","competFrom","competTo"} (numbers or texts) -> {"text","menuVersion"?};
//                    a field error names the selection's parameter ("COMPET_MAIORIGUAL"); the user's
//                    next sign-in confirms the choice again. "menuVersion" comes from the host's main window
//   module.open      {"action"} -> module
//   module.openDetail {"instance","class"} -> module (a declared detail, linked to the master's row)
//                    module: {"instance","caption","key":[NAME],"fields":[field],
//                             "details":[{"class","masterFields","detailFields","name","title"}],
//                             "actions":[{"name","caption","hint","shortCut"("Ctrl+Up"),"image","cssClass"?,"enabled"}],
//                             "declaredDetails":[same],
//                             "options":[{"name","caption","hint","values":[{"caption","value"}],"value"}],"form"}
//                    (only the details the module shows for the current row; a hidden one is not opened)
//                    "declaredDetails": every detail it declares, in the same form, for the tabs
//                    of a row that shows one later (the form's "details" says which show now)
//                    field: {"name","label","type"("VARCHAR","NUMERIC","DATE",...),"size","scale",
//                            "mask","displayFormat","calculated","enabled","visible","readOnly",
//                            "required","hint","page","key","maxLength","upperCase",
//                            "values":[{"caption","value"}],
//                            "lookup":{"class","dataset","keys","lookupKeys","result"}|null,
//                            (null too when the lookup's class is not installed or its action is not the user's)
//                            "button"(the field's button does something of the module's: fieldButton)}
//   module.rows      {"instance","page"(from 0),"size"(1..1000, 50),"sort"?("NOME;-CODIGO"),
//                     "filter"?(filter language: "SALARIO > 1000 and NOME = 'A*'"),
//                     "search"?(quick search: plain text looked for in the shown columns' texts,
//                     case and accents aside, "1234,56" finding "1.234,56"; with "filter" both apply)}
//                    -> {"total","page","size","rows":[{"recNo","key","text":{NAME:pt-BR text},
//                        "value":{NAME:raw},"color"?("red","blue","green","" normal)}],"form"}
//                    raw: integers and floats as numbers, exact decimals as texts ("1234.56"),
//                    dates "yyyy-mm-dd", booleans, null; key: {KEYFIELD:raw} of the module's key.
//                    Sort and filter keep the cursor on its record wherever it now is; "form" is
//                    the current record (the one the grid highlights).
//   module.goto      {"instance","key"} (or "recNo") -> form: the cursor moves, the details follow
//   module.edit      {"instance","key"}          module.insert {"instance"}
//   module.setField  {"instance","name","text"}  module.fieldButton {"instance","name"}
//   module.post / module.apply / module.cancel {"instance"}   module.delete {"instance","key"}
//   module.action    {"instance","action"("actUpSeqProcessDet"),"key"?}: one of the module's own
//                    actions on that row (409 when the module disabled it; writing right needed)
//   module.panelParam {"instance","alias","text"}   module.panelSave {"instance"}: the registry's
//                    parameter panel of the current row (form "panel": {"caption","params":[param]} or
//                    null while hidden), filled item by item and stored with the row
//   module.option    {"instance","name","value"}: one of the form's own drop-downs (400 a value not offered)
//                    each -> form: {"state"("dsBrowse","dsEdit","dsInsert"),"recNo","key"(null in insert),
//                                   "values":{NAME:{"text","value"}},
//                                   "fields":{NAME:{"enabled","visible","readOnly","required"}},
//                                   "actions":{ACTION:enabled} (the module's own tool buttons),
//                                   "editing":{"insert","edit","delete","post"} (booleans: what the
//                                   module leaves a person now; all false on a lookup twin),
//                                   "details":{CLASS:visible},"panel",
//                                   "status":[{"field","text"}] (the form's status labels, each
//                                   shown beside its field's control: the eSocial label),
//                                   "totals":[{"caption","text"}] or null (a detail's totals cards,
//                                   summed for its master's current row),
//                                   "openProcess":{"action","caption","params":{alias:text}} or null
//                                   (a tool button asked to open that process with those parameters)}
//                    A write to a field the person cannot type (disabled, read only) is a
//                    field error "O campo ... não pode ser alterado"; an action the module switched
//                    off is an error "A ação ... está desabilitada em ...".
//                    edit, delete and action act on the current record only: a "key" naming another
//                    is refused (409); without "key", "recNo" moves to that row first. delete asks
//                    first (the module's question, else "Deseja excluir o registro atual (...)?"
//                    counting the detail rows that go with it).
//                    apply adds "saved":true. A field error is an error answer with "field"; the
//                    row stays as it was typed (still in edit) for correction, also when the
//                    database refused it (duplicate key, ... in the framework's words).
//   module.export    {"instance","format"("csv","xlsx"),"sort"?,"filter"?,"search"?} -> {"total"}: every row
//                    the grid holds under them, offered as a file (the answer's "files"): the
//                    captions as the header row, the grid's pt-BR texts; CSV in UTF-8 with BOM and
//                    ';', XLSX with numbers as numbers
//   module.close     {"instance"} -> {}
//   module.insertText {"instance","menu","item","from","to"} -> {"inserted","text","caret","form"}: an
//                    insertion menu's item replaces [from, to) of its field's text (code points;
//                    from == to inserts at the caret), typed as the person types the field; the
//                    menu's own name inserts nothing (inserted false); 404 an unknown menu or item
//   module.scriptHint {"instance","field","line","column"} -> {"hint":{"function","parameter"(from 0),
//                    "lines":[text]} or null}: the parameter hint of a script editor's line
//   module.scriptJump {"instance","field","text","line","column"} -> {"line","column"} (from 0): where
//                    the block jump takes the caret
//                    The module's description carries the memo aids:
//                    "textMenus":[{"name","field","caption","hint","shortCut",
//                                  "dialog":{"caption","columns":[2 captions]} or null,
//                                  "groups":[{"caption","hint","items":[{"name","caption","hint","text"}]}]}]
//                    (the groups as they stand when the module is opened),
//                    "scriptEditors":[{"field","language","font","fontSize","words":[{"insert","shown"}],
//                                      "triggers","hint","jump","templates":[{"name","text"}]}]
//   process.open     {"action"} -> {"instance","caption","params":[param]}
//   process.setParam {"instance","alias","text"} -> {"params":[param]} (dependent items react)
//   process.run      {"instance","params"?:{alias:text}} -> {"completed":bool}; the answer's "tree"
//                    holds the run's message tree, "progress" comes with running and question states
//                    param: {"alias","caption","hint","control","type","value","group",
//                            "options":[{"caption","value"}],"enabled","visible","required"}
//   process.wizard   {"instance"} -> {"wizard": wizard or null}: the wizard the process's run built
//   process.wizardButton {"instance","button"("start","last","back","next","finish")}
//                    -> {"moved"(false: the page stopped it),"wizard"}; a button the page does not
//                    offer now is refused (409); a page's failure is an error answer, the page kept.
//                    A run that builds a wizard answers it in "wizard" too.
//   process.wizardInsert {"instance","values":[{"field","text"}] (typed in order) or {FIELD:text}}
//   process.wizardEditCell {"instance","row"(from 0),"field","text"}
//   process.wizardDelete {"instance","row"(from 0)}
//                    -> {"done"(false: the row set aside silently, a delete question declined),
//                    "wizard"}: the current page's grid worked as a person works it, its checks and
//                    questions as always; a grid that does not take it now is refused (409)
//   process.closeQuery {"instance"} -> {"close"}: the process's close question (a wizard not
//                    finished asks before its work is dropped); false keeps the screen
//                    wizard: {"pages":[caption],"current"(from 0; -1 ended),"ended","caption","title",
//                             "subtitle","buttons":[{"name","caption","visible","enabled"}],"content"}
//                    content: {"kind":"form","module":module} (the page's registry, typed through
//                    module.setField/post/cancel under the process's right; apply and delete refused
//                    with 409, close only forgets the id), {"kind":"grid","columns":[{"field",
//                    "caption","type","readOnly"}],"rows":[{NAME:raw}],"insert","edit","delete"}, {"kind":"report","report"},
//                    {"kind":"text","text","color","bold","size"}, {"kind":"summary","lines":[{"text",
//                    "color"("","blue","red","green"),"bold","font","size","error","failure"}]}, {"kind":"none"}
//   call             {"action" | "instance","method","args"?} -> the method's JSON
//                    (the methods a class publishes: nMetodosCloud_U)
// An operation that made the menu change (a selection's switches) carries the
// menu's new "menuVersion" in its result: the client loads the menu again.
// One that changed the rows of other open instances (an editing screen
// keeping its lookup in step, TnDMClientDataSet::SincroInserirOuAlterar)
// names them in "synced":[instance]: the client reads their rows again.
// A module's check-style tool buttons carry "toggle":true and "checked" in
// "actions", and the form's "checked":{ACTION:bool} says which way each stands.
// Refusals before any module work carry "status": 400 bad body, 403 no right
// ("Sem permissão: <caption>") or an action the menu switches turned off
// ("Ação desabilitada para a empresa selecionada: <caption>"), 404 unknown
// action, instance, method or operation, 409 a row in edit is in the way.
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TnContextoHost;
struct TnArquivoOferecido;
}  // namespace fw

namespace host {

class TnOperacoesWeb;

class TnApiModulos {
 public:
  explicit TnApiModulos(TnOperacoesWeb& operacoes) : operacoes_(operacoes) {}

  // Malformed JSON or an unknown operation is answered at once (status 400/404).
  std::string Executar(fw::TnContextoHost& contexto, std::string_view operacao, std::string_view corpoJSON);
  // The operation names Executar knows, for the server's routes.
  static std::vector<std::string> Operacoes();

 private:
  TnOperacoesWeb& operacoes_;
};

// [{"id","name","type","size"}] of offered files (no contents): an operation's
// answer carries those it offered under "files".
std::string ArquivosOferecidosJSON(const std::vector<fw::TnArquivoOferecido>& arquivos);

}  // namespace host
