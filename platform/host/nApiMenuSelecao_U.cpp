#include "nApiMenuSelecao_U.h"

#include <memory>

#include "nApiInstancias_U.h"
#include "nApiOperacao_U.h"
#include "nJanelaPrincipalHost_U.h"
#include "nSelecaoUsuario_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"

namespace host::api {

using nlohmann::json;

namespace {

json NoMenuJSON(const fw::TnNoMenu& no) {
  if (!no.EhCategoria()) return {{"caption", no.caption}, {"action", no.action->Nome()}, {"enabled", no.Habilitado()}};
  json filhos = json::array();
  for (const auto& filho : no.filhos) {
    if (!filho->Visivel() || !filho->Habilitado() || (!filho->EhCategoria() && !NaWeb(*filho->action))) continue;
    json f = NoMenuJSON(*filho);
    if (!filho->EhCategoria() || !f["children"].empty()) filhos.push_back(std::move(f));
  }
  return {{"caption", no.caption}, {"children", filhos}};
}

// The main window's menu, with the categories the switches turned off; a
// tree of the actions alone without one.
json Menu(fw::TnContextoHost& contexto, const json& corpo) {
  std::unique_ptr<fw::TnArvoreMenu> proprio;
  const fw::TnArvoreMenu* arvore = fw::MenuDoHost(contexto);
  if (!arvore) arvore = (proprio = std::make_unique<fw::TnArvoreMenu>(Actions(contexto))).get();
  const std::string busca = Texto(corpo, "search", false);
  if (busca.empty()) {
    json menu = {{"tree", NoMenuJSON(arvore->Raiz())["children"]}};
    if (const std::uint64_t versao = VersaoMenu(contexto)) menu["menuVersion"] = versao;
    return menu;
  }
  json itens = json::array();
  for (const fw::TnEntradaMenu& e : arvore->Buscar(busca))
    if (NaWeb(*e.action) && ActionHabilitada(contexto, *e.action))
      itens.push_back({{"path", e.caminho}, {"caption", e.caption}, {"action", e.action->Nome()}});
  return {{"items", itens}};
}

// A member the client left out or sent as null is null, as the selection expects.
fw::TnValor ValorSelecao(const json& corpo, const char* nome) {
  const json& v = Membro(corpo, nome);
  if (v.is_number_integer()) return fw::TnValor(v.get<std::int64_t>());
  if (v.is_string()) return fw::TnValor(v.get<std::string>());
  if (v.is_null()) return {};
  throw EApiWeb(400, std::string("\"") + nome + "\" deve ser um texto ou número");
}

json Selecao(fw::TnContextoHost& contexto, const json& corpo) {
  const fw::TnEscolhaSelecao escolha{ValorSelecao(corpo, "company"), ValorSelecao(corpo, "period"),
                                 ValorSelecao(corpo, "competFrom"), ValorSelecao(corpo, "competTo")};
  json resultado = {{"text", ConfirmarSelecao(contexto, escolha)}};
  if (const std::uint64_t versao = VersaoMenu(contexto)) resultado["menuVersion"] = versao;
  return resultado;
}

json OpcoesSelecaoJSON(const std::vector<fw::TnOpcaoSelecao>& opcoes) {
  json lista = json::array();
  for (const fw::TnOpcaoSelecao& o : opcoes) {
    json item = {{"code", o.codigo}, {"name", o.descricao}};
    if (!o.competencia.empty()) item["competence"] = o.competencia;
    lista.push_back(std::move(item));
  }
  return lista;
}

// A member of the selection as its dialog is filled: a code as a number, a
// competence as yyyy-mm-dd, null when unset.
json ValorEscolhido(const fw::TnValor& v, bool data) {
  if (v.EhNulo()) return nullptr;
  try {
    return data ? json(v.ComoData().ParaTextoISO()) : json(v.ComoInt64());
  } catch (const std::exception&) {
    return nullptr;  // a value the selection keeps in another form: left for the person
  }
}

// The selection held now; null while it holds no company.
json EscolhaAtualJSON(fw::TnDMSelecao& selecao) {
  const fw::TnEscolhaSelecao e = EscolhaConfirmada(selecao);
  json empresa = ValorEscolhido(e.empresa, false);
  if (empresa.is_null()) return nullptr;
  return {{"company", std::move(empresa)},
          {"period", ValorEscolhido(e.periodo, false)},
          {"competFrom", ValorEscolhido(e.competDe, true)},
          {"competTo", ValorEscolhido(e.competAte, true)}};
}

// What the selection dialog picks from: the companies, and the periods of
// the company given (none without one); "current", once a company is
// selected, the selection held now (the one a new sign-in restored too),
// what the dialog opens filled with.
json EscolhasSelecao(fw::TnContextoHost& contexto, const json& corpo) {
  fw::TnDMSelecao* selecao = fw::SelecaoAtiva(contexto);
  if (!selecao) return {{"companies", json::array()}, {"periods", json::array()}};
  const fw::TnValor empresa = ValorSelecao(corpo, "company");
  int codigo = 0;
  try {
    codigo = empresa.EhNulo() ? 0 : empresa.ComoInteger();
  } catch (const std::exception&) {
    codigo = 0;  // not a code: no periods to offer
  }
  json escolhas = {{"companies", OpcoesSelecaoJSON(selecao->EmpresasParaEscolha())},
                   {"periods", codigo > 0 ? OpcoesSelecaoJSON(selecao->PeriodosParaEscolha(codigo)) : json::array()}};
  if (json atual = EscolhaAtualJSON(*selecao); !atual.is_null()) escolhas["current"] = std::move(atual);
  return escolhas;
}

}  // namespace

void AdicionarOperacoesMenuSelecao(TnTabelaApi& tabela) {
  tabela.Adicionar({
      {"menu", Menu},
      {"selection", Selecao},
      {"selection.choices", EscolhasSelecao},
  });
}

}  // namespace host::api
