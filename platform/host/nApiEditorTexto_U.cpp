#include "nApiEditorTexto_U.h"

#include <algorithm>
#include <stdexcept>

#include "nApiInstancias_U.h"
#include "nApiJsonModulo_U.h"
#include "nApiOperacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nEditorTexto_U.h"

namespace host::api {

using nlohmann::json;

namespace {

// A click on an insertion menu's item: [from, to) of the field's text (code
// points) replaced by the item's text, typed as the person types the field.
json InserirTexto(fw::TnContextoHost& contexto, const json& corpo) {
  fw::TnDMClientDataSet& dm = Cadastro(InstanciaPermitida(contexto, corpo, fw::TnPermissao::Gravar));
  const std::string menu = Texto(corpo, "menu"), item = Texto(corpo, "item");
  const fw::TnMenuInsercao* m = fw::MenuInsercao(dm, menu);
  if (!m) throw EApiWeb(404, "Menu desconhecido: " + menu);
  const std::string campo = m->campo;
  const int de = std::max(0, Inteiro(corpo, "from", 0));
  const int ate = std::max(de, Inteiro(corpo, "to", de));
  fw::TnResultadoInsercao r;
  try {
    r = fw::InserirItemMenu(dm, menu, item, static_cast<std::size_t>(de), static_cast<std::size_t>(ate));
  } catch (const std::invalid_argument& e) {
    throw EApiWeb(404, e.what());
  }
  const fw::TnClientDataSet& ds = dm.nClientDataSet();
  const bool temLinha = ds.EmEdicao() || (ds.Active() && !ds.IsEmpty());
  return {{"inserted", r.inserido},
          {"text", temLinha ? ds.FieldByName(campo).Text() : std::string()},
          {"caret", r.cursor},
          {"form", FormJSON(dm)}};
}

fw::TnDMClientDataSet& ComEditorScript(fw::TnContextoHost& contexto, const json& corpo, std::string& campo) {
  fw::TnDMClientDataSet& dm = Cadastro(InstanciaPermitida(contexto, corpo));
  campo = Texto(corpo, "field");
  if (!fw::EditorScript(dm, campo)) throw EApiWeb(404, "O campo " + campo + " não tem editor de script");
  return dm;
}

// Shift+Ctrl+Space: the function around the caret and the parameter it is in.
json DicaScript(fw::TnContextoHost& contexto, const json& corpo) {
  std::string campo;
  fw::TnDMClientDataSet& dm = ComEditorScript(contexto, corpo, campo);
  const auto dica = fw::PedirDicaParametro(dm, campo, Texto(corpo, "line", false), Inteiro(corpo, "column", 0));
  if (!dica) return {{"hint", nullptr}};
  return {{"hint", {{"function", dica->funcao}, {"parameter", dica->parametro}, {"lines", dica->linhas}}}};
}

// Ctrl+Alt+Left: where the caret goes from the block word it is on.
json SaltoScript(fw::TnContextoHost& contexto, const json& corpo) {
  std::string campo;
  fw::TnDMClientDataSet& dm = ComEditorScript(contexto, corpo, campo);
  const fw::TnPosicaoTexto para = fw::PedirSaltoBloco(
      dm, campo, Texto(corpo, "text", false), {Inteiro(corpo, "line", 0), Inteiro(corpo, "column", 0)});
  return {{"line", para.linha}, {"column", para.coluna}};
}

}  // namespace

void AdicionarOperacoesEditorTexto(TnTabelaApi& tabela) {
  tabela.Adicionar({
      {"module.insertText", InserirTexto},
      {"module.scriptHint", DicaScript},
      {"module.scriptJump", SaltoScript},
  });
}

}  // namespace host::api
