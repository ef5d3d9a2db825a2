#pragma once
// The web host's module API below the HTTP routes: the server calls
// Executar(context, operation name, JSON body) for a signed-in user and
// answers the JSON text it returns (the states of nOperacaoWeb_U.h). Every
// operation runs on the context's worker, so it may ask questions, and
// checks the user's right to the action it touches.
//
// Operations and bodies ("result" of a done answer):
//   menu             {"search"?} -> {"tree":[node]}, or searching {"items":[{"path","caption","action"}]}
//                    node: {"caption","children":[node]} or {"caption","action","enabled"}
//   selection        {"company","period","competFrom","competTo"} (numbers or texts) -> {"text"}
//   module.open      {"action"} -> module
//   module.openDetail {"instance","class"} -> module (a declared detail, linked to the master's row)
//                    module: {"instance","caption","key":[NAME],"fields":[field],
//                             "details":[{"class","masterFields","detailFields","name","title"}],"form"}
//                    field: {"name","label","type"("VARCHAR","NUMERIC","DATE",...),"size","scale",
//                            "mask","displayFormat","calculated","enabled","visible","readOnly",
//                            "required","hint","page","key","maxLength","upperCase",
//                            "values":[{"caption","value"}],
//                            "lookup":{"class","dataset","keys","lookupKeys","result"}|null}
//   module.rows      {"instance","page"(from 0),"size"(1..1000, 50),"sort"?("NOME;-CODIGO"),
//                     "filter"?(filter language: "SALARIO > 1000 and NOME = 'A*'")}
//                    -> {"total","page","size","rows":[{"recNo","key","text":{NAME:pt-BR text},
//                        "value":{NAME:raw}}],"form"}
//                    raw: integers and floats as numbers, exact decimals as texts ("1234.56"),
//                    dates "yyyy-mm-dd", booleans, null; key: {KEYFIELD:raw} of the module's key.
//                    Sort and filter keep the cursor on its record wherever it now is; "form" is
//                    the current record (the one the grid highlights).
//   module.goto      {"instance","key"} (or "recNo") -> form: the cursor moves, the details follow
//   module.edit      {"instance","key"}          module.insert {"instance"}
//   module.setField  {"instance","name","text"}  module.fieldButton {"instance","name"}
//   module.post / module.apply / module.cancel {"instance"}   module.delete {"instance","key"}
//                    each -> form: {"state"("dsBrowse","dsEdit","dsInsert"),"recNo","key"(null in insert),
//                                   "values":{NAME:{"text","value"}},
//                                   "fields":{NAME:{"enabled","visible","readOnly","required"}}}
//                    edit and delete act on the current record only: a "key" naming another is
//                    refused (409); without "key", "recNo" moves to that row first. delete asks
//                    first (the module's question, else "Deseja excluir o registro atual (...)?"
//                    counting the detail rows that go with it).
//                    apply adds "saved":true. A field error is an error answer with "field"; the
//                    row stays as it was typed (still in edit) for correction, also when the
//                    database refused it (duplicate key, ... in the framework's words).
//   module.close     {"instance"} -> {}
//   process.open     {"action"} -> {"instance","caption","params":[param]}
//   process.setParam {"instance","alias","text"} -> {"params":[param]} (dependent items react)
//   process.run      {"instance","params"?:{alias:text}} -> {"completed":bool}; the answer's "tree"
//                    holds the run's message tree, "progress" comes with running and question states
//                    param: {"alias","caption","hint","control","type","value","group",
//                            "options":[{"caption","value"}],"enabled","visible","required"}
//   call             {"action" | "instance","method","args"?} -> the method's JSON
//                    (the methods a class publishes: nMetodosCloud_U)
// Refusals before any module work carry "status": 400 bad body, 403 no right
// ("Sem permissão: <caption>"), 404 unknown action, instance, method or
// operation, 409 a row in edit is in the way.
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
