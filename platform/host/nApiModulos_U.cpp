#include "nApiModulos_U.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <nlohmann/json.hpp>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/framework/modules/nMenuTela_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nCoresGrade_U.h"
#include "platform/framework/modules/nOpcoesModulo_U.h"
#include "platform/framework/modules/nEstadoOpcoesParam_U.h"
#include "platform/framework/modules/nPainelModulo_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nEditorTexto_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nDescricoesLookup_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nPastasEnvio_U.h"
#include "nBuscaRapida_U.h"
#include "nExportacaoGrade_U.h"
#include "nJanelaPrincipalHost_U.h"
#include "nMemosProcesso_U.h"
#include "nOperacaoWeb_U.h"
#include "nSelecaoUsuario_U.h"
#include "nUsuariosWeb_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/modules/nProcessoGrade_U.h"
#include "platform/framework/modules/nProcessoWizard_U.h"
#include "platform/framework/values/nValorJSON_U.h"

namespace host {

using nlohmann::json;

namespace {

constexpr int kTamanhoPaginaPadrao = 50;
constexpr int kTamanhoPaginaMaximo = 1000;
constexpr const char* kIndiceOrdem = "webOrdem";

// ---------------------------------------------------------------- the body

const json& Membro(const json& corpo, const char* nome) {
  static const json nulo;
  auto it = corpo.find(nome);
  return it == corpo.end() ? nulo : *it;
}

std::string Texto(const json& corpo, const char* nome, bool obrigatorio = true) {
  const json& v = Membro(corpo, nome);
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
  if (v.is_null() && !obrigatorio) return {};
  throw EApiWeb(400, std::string("Informe \"") + nome + "\" na requisição");
}

int Inteiro(const json& corpo, const char* nome, int padrao) {
  const json& v = Membro(corpo, nome);
  if (v.is_null()) return padrao;
  if (!v.is_number_integer()) throw EApiWeb(400, std::string("\"") + nome + "\" deve ser um número inteiro");
  return v.get<int>();
}

// ---------------------------------------------------------------- actions and rights

fw::TnActionList& Actions(fw::TnContextoHost& contexto) {
  return fw::MontarActionsDoContexto(contexto);
}

// The web client reaches only the actions meant for it (CriarHTTP): the
// support tools kept out of its menu are refused here too, whatever the
// request names.
bool NaWeb(const fw::TnAction& action) { return action.CriarHTTP() && fw::PodeExecutar(action); }

void ExigirDireito(const fw::TnAction& action, fw::TnPermissao permissao = fw::TnPermissao::Ler) {
  if (!fw::PodeExecutar(action, permissao)) throw EApiWeb(403, TextoSemPermissao(action, permissao));
}

fw::TnAction& ActionPermitida(fw::TnContextoHost& contexto, const json& corpo) {
  const std::string nome = Texto(corpo, "action");
  fw::TnAction* action = Actions(contexto).FindAction(nome);
  if (!action || !action->CriarHTTP()) throw EApiWeb(404, "Ação desconhecida: " + nome);
  ExigirDireito(*action);
  // What the menu switches turned off is not in the menu, nor opened by name.
  if (!ActionHabilitada(contexto, *action)) throw EApiWeb(403, TextoActionDesabilitada(*action));
  if (action->ClasseDM().empty()) throw EApiWeb(404, "A ação " + nome + " não abre uma classe");
  return *action;
}

// ---------------------------------------------------------------- open instances

// The instances the web client opened in a context, by id. A detail belongs
// to its master's instance and is never freed here.
struct TnInstanciaWeb {
  fw::TnDM* dm = nullptr;
  fw::TnAction* action = nullptr;  // whose right every call checks
  fw::TnDMClientDataSet* mestre = nullptr;  // a detail's master
  std::string ordem = {};  // the sort last applied
  std::string titulo = {};  // the screen's caption, as questions name it
  // The quick search in the folded form; shared with the dataset's filter handler.
  std::shared_ptr<std::string> busca = {};
  // A lookup opened for a field lists only what the field's module lets it
  // choose; the grid's own filter applies within it.
  std::string filtroBase = {};
  // The form a wizard's page embeds: typed under the process's right to run,
  // never saved nor deleted from the web (the process writes what it holds),
  // and freed by the process, not by the client.
  bool doWizard = false;
};

struct TnInstanciasWeb {
  std::map<std::string, TnInstanciaWeb> porId;
};

std::string GuardarInstancia(fw::TnContextoHost& contexto, TnInstanciaWeb instancia) {
  std::string id = NovoIdAleatorio();
  contexto.Servico<TnInstanciasWeb>().porId.emplace(id, std::move(instancia));
  return id;
}

template <class L, class P>
bool Contem(const L& lista, const P* p) {
  return std::any_of(lista.begin(), lista.end(), [p](const auto* item) { return item == p; });
}

// Modules may free instances themselves (DestruirDMDefinitivo): an id is
// good only while its instance, or a detail's master and link, is still there.
bool AindaAberta(fw::TnContextoHost& contexto, const TnInstanciaWeb& instancia) {
  const auto abertas = fw::InstanciasDM(contexto).InstanciasAbertas();
  if (!instancia.mestre) return Contem(abertas, instancia.dm);
  return Contem(abertas, instancia.mestre) && Contem(instancia.mestre->Detalhes(), instancia.dm);
}

// The synchronisation version of each open web instance, by id: an
// operation that changed one (an editing screen keeping its lookup in step)
// names it in its answer, so that the client reads its rows again.
std::map<std::string, std::uint64_t> VersoesSincro(fw::TnContextoHost& contexto) {
  std::map<std::string, std::uint64_t> versoes;
  for (const auto& [id, instancia] : contexto.Servico<TnInstanciasWeb>().porId)
    if (AindaAberta(contexto, instancia))
      if (const auto* m = dynamic_cast<const fw::TnDMClientDataSet*>(instancia.dm)) versoes.emplace(id, m->VersaoSincro());
  return versoes;
}

// A session's open screens are bounded, and so its memory.
void ExigirVagaDeInstancia(fw::TnContextoHost& contexto) {
  constexpr std::size_t kMaxInstancias = 64;
  auto& porId = contexto.Servico<TnInstanciasWeb>().porId;
  if (porId.size() < kMaxInstancias) return;
  std::erase_if(porId, [&](const auto& par) { return !AindaAberta(contexto, par.second); });
  if (porId.size() >= kMaxInstancias)
    throw EApiWeb(409, "Telas demais abertas nesta sessão (" + std::to_string(kMaxInstancias) + "): feche alguma");
}

constexpr const char* kFormularioDoWizard = "O formulário do assistente é gravado pelo processo";

TnInstanciaWeb& InstanciaPermitida(fw::TnContextoHost& contexto, const json& corpo,
                                   fw::TnPermissao permissao = fw::TnPermissao::Ler) {
  const std::string id = Texto(corpo, "instance");
  auto& porId = contexto.Servico<TnInstanciasWeb>().porId;
  auto it = porId.find(id);
  if (it != porId.end() && !AindaAberta(contexto, it->second)) {
    porId.erase(it);
    it = porId.end();
  }
  if (it == porId.end()) throw EApiWeb(404, "Instância desconhecida");
  if (it->second.doWizard && permissao == fw::TnPermissao::Excluir) throw EApiWeb(409, kFormularioDoWizard);
  if (it->second.action) ExigirDireito(*it->second.action, it->second.doWizard ? fw::TnPermissao::Ler : permissao);
  return it->second;
}

fw::TnDMClientDataSet& Cadastro(TnInstanciaWeb& instancia) {
  auto* dm = dynamic_cast<fw::TnDMClientDataSet*>(instancia.dm);
  if (!dm) throw EApiWeb(400, "A instância não é um cadastro");
  return *dm;
}

fw::ITnProcessoExecutavel& Processo(TnInstanciaWeb& instancia) {
  auto* dm = dynamic_cast<fw::ITnProcessoExecutavel*>(instancia.dm);
  if (!dm) throw EApiWeb(400, "A instância não é um processo");
  return *dm;
}

// Creates the action's class; frees it again when it is not of type T.
template <class T>
T& CriarComo(fw::TnContextoHost& contexto, fw::TnAction& action, const char* tipo) {
  fw::TnDM& dm = fw::InstanciasDM(contexto).CriarDM(action.ClasseDM(), &action);
  auto* t = dynamic_cast<T*>(&dm);
  if (!t) {
    fw::InstanciasDM(contexto).DestruirDM(&dm);
    throw EApiWeb(400, "A classe " + action.ClasseDM() + " não é " + tipo);
  }
  return *t;
}

// ---------------------------------------------------------------- values

const fw::TnFieldDefinicao* Definicao(fw::TnDMClientDataSet& dm, const fw::TnField& campo) {
  return dm.TemDefinicao(campo.Nome()) ? &dm.GetDefinicao(campo.Nome()) : nullptr;
}

// The grid's text: the value list's caption, else the display format, else
// the value in pt-BR form (1.234,56; dd/mm/aaaa).
std::string TextoExibicao(const fw::TnValor& v, const fw::TnField& campo, const fw::TnFieldDefinicao* def) {
  if (v.EhNulo()) return {};
  if (def && !def->NomesValores().Vazia())
    if (auto legenda = def->NomesValores().LegendaDoValor(v.ComoString())) return *legenda;
  if (!campo.DisplayFormat.empty()) return fw::FormatarExibicao(v, campo.DisplayFormat);
  return v.ParaTexto(campo.DataType() == fw::TnTipoCampo::FMTBCD ? campo.Tipo().escala : -1);
}

json NomesValoresJSON(const fw::TnNomesValores& nomes) {
  json lista = json::array();
  for (const fw::TnNomeValor& nv : nomes.Itens()) lista.push_back({{"caption", nv.legenda}, {"value", nv.valor}});
  return lista;
}

// ---------------------------------------------------------------- the current record

// A row's key as the grid sends it back: {NAME: raw value}, the module's key
// fields; every field when the module declares no key.
std::vector<fw::TnField*> CamposChave(fw::TnDMClientDataSet& dm) {
  std::vector<fw::TnField*> campos;
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  for (const std::string& nome : fw::SepararLista(dm.ChavePrimaria())) campos.push_back(&ds.FieldByName(nome));
  if (campos.empty())
    for (int i = 0; i < ds.FieldCount(); ++i)
      if (!ds.Fields(i).Calculado()) campos.push_back(&ds.Fields(i));
  return campos;
}

json ChaveDaLinha(fw::TnDMClientDataSet& dm, const std::vector<fw::TnField*>& chave, int linha) {
  json k = json::object();
  for (fw::TnField* f : chave) k[f->Nome()] = fw::ValorJSON(dm.nClientDataSet().Valor(linha, f->Indice()));
  return k;
}

// The key of the row the cursor is on; null on an empty grid.
json ChaveAtual(fw::TnDMClientDataSet& dm) {
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  if (!ds.Active() || ds.RecordCount() == 0 || ds.RecNo() < 1) return nullptr;
  json k = json::object();
  for (fw::TnField* f : CamposChave(dm)) k[f->Nome()] = fw::ValorJSON(f->Valor());
  return k;
}

// The key of the row in edit as it was read (the key fields may be typed over).
json ChaveDoOriginal(fw::TnDMClientDataSet& dm) {
  json k = json::object();
  for (fw::TnField* f : CamposChave(dm)) k[f->Nome()] = fw::ValorJSON(f->OldValue());
  return k;
}

// The row (1-based, in the grid's order) holding the key; 0 when none.
int LinhaDaChave(fw::TnDMClientDataSet& dm, const json& chave) {
  if (!chave.is_object()) return 0;
  const std::vector<fw::TnField*> campos = CamposChave(dm);
  const int total = dm.nClientDataSet().RecordCount();
  for (int linha = 0; linha < total; ++linha)
    if (ChaveDaLinha(dm, campos, linha) == chave) return linha + 1;
  return 0;
}

// Sort and filter reorder the rows: the cursor goes back to the record it
// was on, wherever that is now (the details follow it).
void VoltarAoRegistro(fw::TnDMClientDataSet& dm, const json& chave) {
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  if (chave.is_null() || ds.EmEdicao()) return;
  const int linha = LinhaDaChave(dm, chave);
  if (linha > 0 && linha != ds.RecNo()) ds.SetRecNo(linha);
}

// ---------------------------------------------------------------- module description

std::vector<fw::TnField*> CamposMostrados(fw::TnDMClientDataSet& dm) {
  std::vector<fw::TnField*> campos;
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  for (int i = 0; i < ds.FieldCount(); ++i) {
    fw::TnField& f = ds.Fields(i);
    const fw::TnFieldDefinicao* def = Definicao(dm, f);
    if (!def || !def->Oculto()) campos.push_back(&f);
  }
  return campos;
}

json EstadoCampoJSON(fw::TnDMClientDataSet& dm, const fw::TnField& f, const fw::TnFieldDefinicao* def) {
  const fw::TnEstadoCampo estado = dm.EstadoCampo(f.Nome());
  return {{"enabled", estado.enabled},
          {"visible", estado.visible && f.Visible},
          {"readOnly", f.ReadOnly || (def && def->ReadOnly()) || dm.ValorSoDaExpressao(f.Nome())},
          {"required", f.Required}};
}

json LookupJSON(const fw::TnFieldDefinicao& def) {
  return {{"class", def.LinkLookupCadastro()},
          {"dataset", def.LinkLookupDataSetNome()},
          {"keys", def.LinkKeyFields()},
          {"lookupKeys", def.LinkLookupKeyFields()},
          {"result", def.LinkLookupResultField()}};
}

// A lookup is offered only where the web client can open it: its classes
// are installed and its registry's action is there for this user.
bool LookupNaWeb(fw::TnDMClientDataSet& dm, const fw::TnField& f, const fw::TnFieldDefinicao& def) {
  if (!dm.LookupDisponivel(f.Nome())) return false;
  if (def.LinkLookupCadastro().empty() || !dm.TemContexto()) return true;
  const fw::TnAction* action = Actions(dm.Contexto()).FindAction("act" + def.LinkLookupCadastro());
  return action && NaWeb(*action);
}

json CampoJSON(fw::TnDMClientDataSet& dm, fw::TnField& f) {
  const fw::TnFieldDefinicao* def = Definicao(dm, f);
  json c = {{"name", f.Nome()},
            {"label", f.Rotulo()},
            {"type", std::string(fw::NomeTipoCampo(f.DataType()))},
            {"size", f.Tipo().tamanho},
            {"scale", f.Tipo().escala},
            {"mask", f.EditMask},
            {"displayFormat", f.DisplayFormat},
            {"calculated", f.Calculado()}};
  c.update(EstadoCampoJSON(dm, f, def));
  c["hint"] = def ? def->Hint() : std::string();
  c["page"] = def ? def->NomePage() : std::string();
  c["pinned"] = def && def->Fixado();
  // Its cell in a rows-by-columns grid of the form, null outside one.
  if (def && !def->PosicaoGrade().Vazia())
    c["grid"] = {{"name", def->PosicaoGrade().grade},
                 {"row", def->PosicaoGrade().linha},
                 {"column", def->PosicaoGrade().coluna},
                 {"rowNumber", def->PosicaoGrade().numeroLinha},
                 {"columnNumber", def->PosicaoGrade().numeroColuna}};
  else
    c["grid"] = nullptr;
  c["key"] = def && def->EhChave();
  c["maxLength"] = def ? def->MaxLength() : 0;
  c["upperCase"] = def && def->UpperCase();
  c["values"] = def ? NomesValoresJSON(def->NomesValores()) : json::array();
  c["lookup"] = def && LookupNaWeb(dm, f, *def) ? LookupJSON(*def) : json(nullptr);
  // Its rows and form carry the lookup's description beside the code.
  c["description"] = fw::TemDescricaoLookup(dm, f);
  c["button"] = dm.TemBotaoCampo(f.Nome());
  return c;
}

// ---------------------------------------------------------------- the module's own actions

// The toolbar of the screen: the module's tool buttons as it declared them.
json AcoesJSON(fw::TnDMClientDataSet& dm) {
  json lista = json::array();
  for (const fw::TnAction* a : fw::AcoesDoModulo(dm)) {
    json acao = {{"name", a->Nome()},         {"caption", a->Caption()},  {"hint", a->Hint()},
                 {"shortCut", a->ShortCut()}, {"image", a->ImageIndex()}, {"enabled", a->Enabled()}};
    if (const std::string css = fw::ClasseCSSAcao(*a); !css.empty()) acao["cssClass"] = css;
    if (a->Alternavel()) {
      acao["toggle"] = true;
      acao["checked"] = a->Checked();
    }
    lista.push_back(std::move(acao));
  }
  return lista;
}

// Their state now, by name: it follows the row and the dataset's state.
json EstadosAcoesJSON(fw::TnDMClientDataSet& dm) {
  json estados = json::object();
  for (const fw::TnAction* a : fw::AcoesDoModulo(dm)) estados[a->Nome()] = a->Enabled();
  return estados;
}

// Which way each check-style button stands, by name.
json AcoesPressionadasJSON(fw::TnDMClientDataSet& dm) {
  json pressionadas = json::object();
  for (const fw::TnAction* a : fw::AcoesDoModulo(dm))
    if (a->Alternavel()) pressionadas[a->Nome()] = a->Checked();
  return pressionadas;
}

// Those the current row shows, or every declared one (a row may show it later).
json DetalhesJSON(const fw::TnDMClientDataSet& dm, bool soVisiveis) {
  json lista = json::array();
  for (const fw::TnInfoDetalhe& d : dm.InfoDetalhes())
    if (!soVisiveis || dm.DetalheVisivel(d))
      lista.push_back({{"class", d.classe},
                     {"masterFields", d.camposMestre},
                     {"detailFields", d.camposDetalhe},
                     {"name", d.nome},
                     {"title", d.titulo},
                     {"grid", d.emGrade}});
  return lista;
}

// The dataset actions the module leaves a person now (a lookup twin none).
json EdicaoJSON(const fw::TnDMClientDataSet& dm) {
  const bool gravavel = !dm.nClientDataSet().ReadOnly;
  json acoes = json::object();
  for (const auto& [nome, acao] : {std::pair{"insert", fw::TnDataSetAction::Insert},
                                   std::pair{"edit", fw::TnDataSetAction::Edit},
                                   std::pair{"delete", fw::TnDataSetAction::Delete},
                                   std::pair{"post", fw::TnDataSetAction::Post}})
    acoes[nome] = gravavel && dm.ActionHabilitada(acao);
  return acoes;
}

// Which declared details show for the current row, by class.
json DetalhesVisiveisJSON(const fw::TnDMClientDataSet& dm) {
  json visiveis = json::object();
  for (const fw::TnInfoDetalhe& d : dm.InfoDetalhes()) visiveis[d.classe] = dm.DetalheVisivel(d);
  return visiveis;
}

json ParametrosJSON(const fw::ITnProcessoExecutavel& processo);

// The form's own drop-downs, each with its choices and the value chosen.
json OpcoesJSON(const fw::TnDMClientDataSet& dm) {
  json lista = json::array();
  if (const auto* opcoes = dynamic_cast<const fw::ITnOpcoesModulo*>(&dm))
    for (const fw::TnOpcaoModulo& o : opcoes->OpcoesModulo())
      lista.push_back({{"name", o.nome},
                       {"caption", o.legenda},
                       {"hint", o.hint},
                       {"values", NomesValoresJSON(o.valores)},
                       {"value", o.valor}});
  return lista;
}

// The registry's parameter panel for the current row, null while hidden.
json PainelJSON(fw::TnDMClientDataSet& dm) {
  auto* painel = dynamic_cast<fw::ITnPainelModulo*>(&dm);
  fw::ITnProcessoExecutavel* visivel = painel ? painel->PainelVisivel() : nullptr;
  if (!visivel) return nullptr;
  return {{"caption", painel->LegendaPainel()}, {"params", ParametrosJSON(*visivel)}};
}

// The form's status labels: [{"field","text"[,"color"][,"name"]}], each beside its field.
json RotulosStatusJSON(fw::TnDMClientDataSet& dm) {
  json lista = json::array();
  for (const fw::TnTextoRotulo& r : fw::RotulosStatus(dm)) {
    json rotulo = {{"field", r.campo}, {"text", r.texto}};
    // Black and unnamed unless the module says otherwise.
    if (r.cor != fw::TnCorStatus::Preto) rotulo["color"] = fw::NomeCorStatus(r.cor);
    if (!r.nome.empty()) rotulo["name"] = r.nome;
    lista.push_back(std::move(rotulo));
  }
  return lista;
}

// The form's free inputs as declared: where each goes and how it is typed.
json EntradasLivresJSON(fw::TnDMClientDataSet& dm) {
  json lista = json::array();
  for (const fw::TnEntradaLivre& e : fw::EntradasLivres(dm)) {
    const fw::TnDeclaracaoEntradaLivre& d = e.declaracao;
    json entrada = {{"name", d.nome},   {"caption", d.legenda}, {"type", fw::NomeTipoEntradaLivre(d.tipo)},
                    {"hint", d.hint},   {"after", d.depoisDe},  {"several", d.variosValores},
                    {"browse", d.navegando}, {"lookup", nullptr}};
    // Offered only where the web client can open the registry, as a field's.
    const fw::TnAction* action =
        d.lookupClasse.empty() || !dm.TemContexto() ? nullptr : Actions(dm.Contexto()).FindAction("act" + d.lookupClasse);
    if (action && NaWeb(*action))
      entrada["lookup"] = {{"class", d.lookupClasse},   {"keys", d.nome},          {"lookupKeys", d.lookupChave},
                           {"result", d.lookupResultado}, {"several", d.variosValores}};
    lista.push_back(std::move(entrada));
  }
  return lista;
}

// Their values and enabled states now, by name.
json ValoresEntradasLivresJSON(fw::TnDMClientDataSet& dm) {
  json valores = json::object();
  for (const fw::TnEntradaLivre& e : fw::EntradasLivres(dm))
    valores[e.declaracao.nome] = {{"text", e.valor}, {"enabled", e.declaracao.habilitada}};
  return valores;
}

// The module's read-only lists with their rows now.
json ListasFormularioJSON(fw::TnDMClientDataSet& dm) {
  json lista = json::array();
  for (const fw::TnLinhasListaFormulario& l : fw::ListasFormulario(dm))
    lista.push_back({{"name", l.nome}, {"caption", l.legenda}, {"columns", l.legendas}, {"rows", l.linhas}});
  return lista;
}

// The memo fields' insertion menus, with their groups as they stand now.
json MenusInsercaoJSON(fw::TnDMClientDataSet& dm) {
  json lista = json::array();
  for (const fw::TnMenuInsercao& m : fw::MenusInsercao(dm)) {
    json grupos = json::array();
    for (const fw::TnGrupoInsercao& g : m.grupos ? m.grupos() : std::vector<fw::TnGrupoInsercao>{}) {
      json itens = json::array();
      for (const fw::TnItemInsercao& i : g.itens)
        itens.push_back({{"name", i.nome}, {"caption", i.legenda}, {"hint", i.dica}, {"text", i.texto}});
      grupos.push_back({{"caption", g.legenda}, {"hint", g.dica}, {"items", std::move(itens)}});
    }
    lista.push_back({{"name", m.nome},
                     {"field", m.campo},
                     {"caption", m.legenda},
                     {"hint", m.dica},
                     {"shortCut", m.atalho},
                     {"dialog", m.legendaDialogo.empty() ? json(nullptr)
                                                         : json{{"caption", m.legendaDialogo},
                                                                {"columns", m.colunasDialogo}}},
                     {"groups", std::move(grupos)}});
  }
  return lista;
}

// The memo fields edited as scripts.
json EditoresScriptJSON(fw::TnDMClientDataSet& dm) {
  json lista = json::array();
  for (const fw::TnEditorScript& e : fw::EditoresScript(dm)) {
    json palavras = json::array(), modelos = json::array();
    for (const fw::TnPalavraCompletar& p : e.palavras) palavras.push_back({{"insert", p.inserir}, {"shown", p.exibir}});
    for (const auto& [nome, texto] : e.modelos) modelos.push_back({{"name", nome}, {"text", texto}});
    lista.push_back({{"field", e.campo},
                     {"language", e.linguagem},
                     {"font", e.fonte},
                     {"fontSize", e.tamanhoFonte},
                     {"words", std::move(palavras)},
                     {"triggers", e.disparaCompletar},
                     {"hint", static_cast<bool>(e.dicaParametro)},
                     {"jump", static_cast<bool>(e.saltarBloco)},
                     {"templates", std::move(modelos)}});
  }
  return lista;
}

// The totals cards of a detail (TnTotalizadoresCloud), summed for its
// master's current row; their initial texts while the master has none.
json TotaisJSON(fw::TnDMClientDataSet& dm) {
  const fw::TnTotalizadoresCloud* totais = fw::TotalizadoresCloud(dm.NomeClasse());
  if (!totais) return nullptr;
  std::vector<fw::TnTextoCartao> textos = fw::TextosIniciaisTotalizadores(*totais);
  fw::TnDMClientDataSet* mestre = dm.DmMaster();
  const fw::TnClientDataSet* m = mestre ? &mestre->nClientDataSet() : nullptr;
  if (m && m->Active() && !m->IsEmpty() && m->State() != fw::TnDataSetState::dsInsert) {
    json argumentos = json::object();
    for (const std::string& chave : totais->chaves) argumentos[chave] = fw::ValorJSON(m->FieldByName(chave).Valor());
    textos = fw::TextosTotalizadores(dm, *totais, argumentos.dump());
  }
  json lista = json::array();
  for (const fw::TnTextoCartao& t : textos) lista.push_back({{"caption", t.caption}, {"text", t.texto}});
  return lista;
}

// The screen's cards, alerts and badge columns (nCartoes_U.h); null for a
// screen without them.
json CartoesJSON(const void* tela) {
  const fw::TnCartoesTela* c = fw::CartoesDaTela(tela);
  if (!c) return nullptr;
  json cartoes = json::array(), alertas = json::array(), badges = json::array();
  for (const fw::TnCartao& k : c->Cartoes())
    cartoes.push_back({{"name", k.nome}, {"text", k.texto}, {"title", k.titulo}, {"style", k.estilo},
                       {"valueColor", k.corValor}, {"value", k.valor}, {"action", k.acao}, {"active", k.nome == c->Ativo()}});
  for (const fw::TnAlerta& a : c->Alertas())
    if (!a.fechado)
      alertas.push_back({{"name", a.nome}, {"title", a.titulo}, {"text", a.texto}, {"kind", a.tipo},
                         {"closable", a.fechavel}, {"size", a.tamanhoCloud}});
  for (const fw::TnColunaBadge& b : c->ColunasBadge()) badges.push_back({{"field", b.campo}, {"colors", b.cores}, {"texts", b.textos}});
  return {{"cards", cartoes}, {"alerts", alertas}, {"badges", badges}};
}

// A process a tool button asked to open (TnActAbrirProcesso): the client
// opens its screen with these parameters typed.
json ProcessoPedidoJSON(fw::TnDM& dm) {
  const auto pedido = fw::RetirarPedidoProcesso(dm);
  if (!pedido) return nullptr;
  json parametros = json::object();
  for (const auto& [alias, texto] : pedido->parametros) parametros[alias] = texto;
  return {{"action", pedido->action}, {"caption", pedido->caption}, {"params", parametros}};
}

// A registration an action asked to open (nPedidosTela_U.h): the client
// opens its screen on that key.
json CadastroPedidoJSON(fw::TnDM& dm) {
  const auto pedido = fw::RetirarPedidoCadastro(dm);
  if (!pedido) return nullptr;
  json chave = json::object();
  for (const auto& [campo, valor] : pedido->chave) chave[campo] = valor;
  return {{"action", "act" + pedido->classe}, {"caption", pedido->caption}, {"key", chave}, {"focus", pedido->campoFoco}};
}

// An https address an action asked to open in the person's browser.
json EnderecoPedidoJSON(fw::TnDM& dm) {
  const auto endereco = fw::RetirarPedidoEndereco(dm);
  return endereco ? json(*endereco) : json(nullptr);
}

// The edit form now: every shown field's value and control state.
json FormJSON(fw::TnDMClientDataSet& dm) {
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  const bool temLinha = ds.EmEdicao() || (ds.Active() && !ds.Eof());
  json valores = json::object(), estados = json::object();
  for (fw::TnField* f : CamposMostrados(dm)) {
    const fw::TnFieldDefinicao* def = Definicao(dm, *f);
    estados[f->Nome()] = EstadoCampoJSON(dm, *f, def);
    if (!temLinha) continue;
    valores[f->Nome()] = {{"text", f->Text()}, {"value", fw::ValorJSON(f->Valor())}};
    if (fw::TemDescricaoLookup(dm, *f)) valores[f->Nome()]["description"] = fw::DescricaoLookupAtual(dm, *f);
  }
  return {{"state", std::string(ds.NomeState())},
          {"recNo", ds.RecNo()},
          {"key", ds.State() == fw::TnDataSetState::dsInsert ? json(nullptr) : ChaveAtual(dm)},
          {"values", valores},
          {"fields", estados},
          {"actions", EstadosAcoesJSON(dm)},
          {"checked", AcoesPressionadasJSON(dm)},
          {"editing", EdicaoJSON(dm)},
          {"details", DetalhesVisiveisJSON(dm)},
          {"panel", PainelJSON(dm)},
          {"status", RotulosStatusJSON(dm)},
          {"inputs", ValoresEntradasLivresJSON(dm)},
          {"lists", ListasFormularioJSON(dm)},
          {"totals", TotaisJSON(dm)},
          {"openProcess", ProcessoPedidoJSON(dm)},
          {"openRegistry", CadastroPedidoJSON(dm)},
          {"openAddress", EnderecoPedidoJSON(dm)},
          {"widgets", CartoesJSON(dynamic_cast<const void*>(&dm))}};
}

json DescreverModulo(const std::string& id, fw::TnDMClientDataSet& dm, const std::string& caption) {
  json campos = json::array();
  for (fw::TnField* f : CamposMostrados(dm)) campos.push_back(CampoJSON(dm, *f));
  return {{"instance", id},
          {"caption", caption},
          {"key", fw::SepararLista(dm.ChavePrimaria())},
          {"fields", campos},
          {"details", DetalhesJSON(dm, true)},
          {"declaredDetails", DetalhesJSON(dm, false)},
          {"actions", AcoesJSON(dm)},
          {"options", OpcoesJSON(dm)},
          {"inputs", EntradasLivresJSON(dm)},
          {"textMenus", MenusInsercaoJSON(dm)},
          {"scriptEditors", EditoresScriptJSON(dm)},
          {"form", FormJSON(dm)}};
}

// ---------------------------------------------------------------- menu and selection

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

// What the selection dialog picks from: the companies, and the periods of
// the company given (none without one).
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
  return {{"companies", OpcoesSelecaoJSON(selecao->EmpresasParaEscolha())},
          {"periods", codigo > 0 ? OpcoesSelecaoJSON(selecao->PeriodosParaEscolha(codigo)) : json::array()}};
}

// ---------------------------------------------------------------- registry modules

void AplicarFiltro(TnInstanciaWeb& instancia, fw::TnDMClientDataSet& dm, const std::string& filtroGrade,
                   const std::string& busca);

// The filter of a lookup opened for {"lookupFor": {"instance", "field"}}: what
// that field's module lets its current row choose.
std::string FiltroDoLookup(fw::TnContextoHost& contexto, const json& corpo) {
  const auto de = corpo.find("lookupFor");
  if (de == corpo.end() || de->is_null()) return {};
  if (!de->is_object()) throw EApiWeb(400, "lookupFor: objeto esperado");
  fw::TnDMClientDataSet& origem = Cadastro(InstanciaPermitida(contexto, *de));
  const std::string campo = Texto(*de, "field");
  if (!origem.nClientDataSet().FindField(campo)) throw EApiWeb(400, "Campo desconhecido: " + campo);
  return origem.FiltroLookup(campo);
}

json AbrirModulo(fw::TnContextoHost& contexto, const json& corpo) {
  ExigirVagaDeInstancia(contexto);
  fw::TnAction& action = ActionPermitida(contexto, corpo);
  const std::string filtroBase = FiltroDoLookup(contexto, corpo);
  auto& dm = CriarComo<fw::TnDMClientDataSet>(contexto, action, "um cadastro");
  TnInstanciaWeb instancia{.dm = &dm, .action = &action, .titulo = action.Caption(), .filtroBase = filtroBase};
  if (!filtroBase.empty()) AplicarFiltro(instancia, dm, {}, {});
  const std::string id = GuardarInstancia(contexto, std::move(instancia));
  return DescreverModulo(id, dm, action.Caption());
}

json AbrirDetalhe(fw::TnContextoHost& contexto, const json& corpo) {
  ExigirVagaDeInstancia(contexto);
  TnInstanciaWeb& mestre = InstanciaPermitida(contexto, corpo);
  fw::TnDMClientDataSet& dm = Cadastro(mestre);
  const std::string classe = Texto(corpo, "class");
  const auto& infos = dm.InfoDetalhes();
  auto info = std::find_if(infos.begin(), infos.end(),
                           [&](const fw::TnInfoDetalhe& i) { return fw::IguaisSemCaixa(i.classe, classe); });
  if (info == infos.end() || !dm.DetalheVisivel(*info)) throw EApiWeb(404, "Detalhe desconhecido: " + classe);
  fw::TnDMClientDataSet& detalhe = dm.CriarDetalhe(*info);
  const std::string id = GuardarInstancia(
      contexto, {.dm = &detalhe, .action = mestre.action, .mestre = &dm, .titulo = info->titulo});
  return DescreverModulo(id, detalhe, info->titulo);
}

// A row passes the quick search when one of the columns the grid shows
// holds the text as it shows it.
bool PassaNaBusca(fw::TnDMClientDataSet& dm, const std::string& procurado) {
  for (fw::TnField* f : CamposMostrados(dm))
    if (CasaBuscaRapida(procurado, TextoExibicao(f->Valor(), *f, Definicao(dm, *f)))) return true;
  return false;
}

// The filter expression and the quick search together: a row shows when it
// passes both. A malformed expression changes nothing; a changed search
// rebuilds the view as a changed expression does.
void AplicarFiltro(TnInstanciaWeb& instancia, fw::TnDMClientDataSet& dm, const std::string& filtroGrade,
                   const std::string& busca) {
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  std::string filtro = instancia.filtroBase.empty() || filtroGrade.empty()
                           ? instancia.filtroBase + filtroGrade
                           : "(" + instancia.filtroBase + ") AND (" + filtroGrade + ")";
  dm.DepoisCriarFiltroLista(filtro);
  const std::string procurado = TextoBuscaRapida(busca);
  if (!instancia.busca && !procurado.empty()) {
    instancia.busca = std::make_shared<std::string>();
    ds.OnFilterRecord += [&dm, busca = instancia.busca](fw::TnClientDataSet&, bool& aceita) {
      if (!busca->empty()) aceita = aceita && PassaNaBusca(dm, *busca);
    };
  }
  const bool mudou = instancia.busca && *instancia.busca != procurado;
  const bool ligado = !filtro.empty() || !procurado.empty();
  if (ds.Filter() == filtro && ds.Filtered() == ligado && !mudou) return;
  if (ds.Filter() != filtro) ds.SetFilter(filtro);
  if (instancia.busca) *instancia.busca = procurado;
  if (mudou && ds.Filtered() && ligado) ds.SetFiltered(false);
  ds.SetFiltered(ligado);
}

// "NOME;-CODIGO": fields in order, a leading '-' sorts that one descending.
void AplicarOrdem(TnInstanciaWeb& instancia, fw::TnClientDataSet& ds, const std::string& ordem) {
  if (ordem == instancia.ordem) return;
  std::string campos;
  fw::TnIndexOptions opcoes;
  for (std::string campo : fw::SepararLista(ordem)) {
    const bool desc = !campo.empty() && campo.front() == '-';
    if (desc) campo.erase(0, 1);
    campo = ds.FieldByName(campo).Nome();
    if (desc) opcoes.descFields.push_back(campo);
    campos += (campos.empty() ? "" : ";") + campo;
  }
  const auto nomes = ds.IndexNames();
  if (std::find(nomes.begin(), nomes.end(), kIndiceOrdem) != nomes.end()) {
    ds.SetIndexFieldNames({});
    ds.DeleteIndex(kIndiceOrdem);
  }
  if (opcoes.descFields.empty()) {
    ds.SetIndexFieldNames(campos);
  } else {
    ds.AddIndex(kIndiceOrdem, campos, opcoes);
    ds.SetIndexName(kIndiceOrdem);
  }
  instancia.ordem = ordem;
}

// The grid's filter, search and order as the client sent them, the cursor
// back on its record.
void AplicarConsulta(TnInstanciaWeb& instancia, fw::TnDMClientDataSet& dm, const json& corpo) {
  const json atual = ChaveAtual(dm);
  AplicarFiltro(instancia, dm, Texto(corpo, "filter", false), Texto(corpo, "search", false));
  AplicarOrdem(instancia, dm.nClientDataSet(), Texto(corpo, "sort", false));
  VoltarAoRegistro(dm, atual);
}

json Linhas(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  fw::TnDMClientDataSet& dm = Cadastro(instancia);
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  AplicarConsulta(instancia, dm, corpo);
  const std::vector<fw::TnField*> chave = CamposChave(dm);
  const int pagina = std::max(0, Inteiro(corpo, "page", 0));
  const int tamanho = std::clamp(Inteiro(corpo, "size", kTamanhoPaginaPadrao), 1, kTamanhoPaginaMaximo);
  const int total = ds.RecordCount();
  const std::vector<fw::TnField*> campos = CamposMostrados(dm);
  std::vector<const fw::TnFieldDefinicao*> defs;
  for (fw::TnField* f : campos) defs.push_back(Definicao(dm, *f));
  const auto* cores = dynamic_cast<const fw::ITnCoresGrade*>(&dm);
  json linhas = json::array();
  const std::int64_t inicio = static_cast<std::int64_t>(pagina) * tamanho;
  const std::int64_t fim = std::min<std::int64_t>(total, inicio + tamanho);
  // The page's lookup descriptions, each lookup searched once for the page.
  const auto descricoes = inicio < fim ? fw::DescricoesLookup(dm, campos, static_cast<int>(inicio), static_cast<int>(fim))
                                       : std::map<std::string, std::vector<std::string>>{};
  for (std::int64_t linha = inicio; linha < fim; ++linha) {
    json textos = json::object(), valores = json::object(), descritas = json::object();
    for (std::size_t c = 0; c < campos.size(); ++c) {
      const fw::TnValor v = ds.Valor(static_cast<int>(linha), campos[c]->Indice());
      textos[campos[c]->Nome()] = TextoExibicao(v, *campos[c], defs[c]);
      valores[campos[c]->Nome()] = fw::ValorJSON(v);
    }
    for (const auto& [nome, textosDoCampo] : descricoes) descritas[nome] = textosDoCampo[linha - inicio];
    linhas.push_back({{"recNo", linha + 1},
                      {"key", ChaveDaLinha(dm, chave, static_cast<int>(linha))},
                      {"text", std::move(textos)},
                      {"value", std::move(valores)},
                      {"description", std::move(descritas)}});
    if (cores) linhas.back()["color"] = cores->CorDaLinha(static_cast<int>(linha));
  }
  return {{"total", total}, {"page", pagina}, {"size", tamanho}, {"rows", std::move(linhas)}, {"form", FormJSON(dm)}};
}

bool ColunaNumerica(const fw::TnField& f, const fw::TnFieldDefinicao* def) {
  if (def && !def->NomesValores().Vazia()) return false;  // shown by its value's name
  switch (f.DataType()) {
    case fw::TnTipoCampo::SmallInt:
    case fw::TnTipoCampo::Integer:
    case fw::TnTipoCampo::LargeInt:
    case fw::TnTipoCampo::Float:
    case fw::TnTipoCampo::FMTBCD:
      return true;
    default:
      return false;
  }
}

// Every row the grid holds under its filter, search and order, offered as
// a file: "csv" or "xlsx", the captions as the header row.
json Exportar(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  fw::TnDMClientDataSet& dm = Cadastro(instancia);
  const std::string formato = Texto(corpo, "format", false).empty() ? std::string("csv") : fw::EmMinusculas(Texto(corpo, "format"));
  if (formato != "csv" && formato != "xlsx") throw EApiWeb(400, "Formato de exportação desconhecido: " + formato);
  AplicarConsulta(instancia, dm, corpo);
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  const std::vector<fw::TnField*> campos = CamposMostrados(dm);
  std::vector<const fw::TnFieldDefinicao*> defs;
  std::vector<TnColunaExportada> colunas;
  for (fw::TnField* f : campos) {
    defs.push_back(Definicao(dm, *f));
    colunas.push_back({f->Rotulo(), ColunaNumerica(*f, defs.back()), f->Tipo().escala});
  }
  const int total = ds.RecordCount();
  int linha = 0;
  const TnProximaLinhaExportada proxima = [&](std::vector<TnCelulaExportada>& celulas) {
    if (linha >= total) return false;
    celulas.clear();
    for (std::size_t c = 0; c < campos.size(); ++c) {
      const fw::TnValor v = ds.Valor(linha, campos[c]->Indice());
      TnCelulaExportada celula{TextoExibicao(v, *campos[c], defs[c]), std::nullopt};
      if (colunas[c].numerica && !v.EhNulo()) celula.numero = v.ComoDouble();
      celulas.push_back(std::move(celula));
    }
    ++linha;
    return true;
  };
  const std::string nome = fw::NomeArquivoSeguro(instancia.titulo.empty() ? "grade" : instancia.titulo);
  if (formato == "xlsx") {
    fw::ArquivosOferecidos(contexto).Oferecer(
        nome + ".xlsx", ExportarXLSX(colunas, proxima, instancia.titulo),
        "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
  } else {
    std::ostringstream saida;
    ExportarCSV(saida, colunas, proxima);
    fw::ArquivosOferecidos(contexto).Oferecer(nome + ".csv", std::move(saida).str(), "text/csv");
  }
  return {{"total", total}};
}

// Moves to the row the client names, by its key (or its place in the grid);
// a row being edited keeps the cursor.
void IrParaLinha(fw::TnDMClientDataSet& dm, const json& corpo) {
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  const json& chave = Membro(corpo, "key");
  const int recNo = chave.is_null() ? Inteiro(corpo, "recNo", 0) : LinhaDaChave(dm, chave);
  if (recNo < 1 || recNo > ds.RecordCount()) throw EApiWeb(404, "Registro não encontrado na grade");
  if (recNo == ds.RecNo()) return;
  if (ds.EmEdicao()) throw EApiWeb(409, "Grave ou cancele o registro em edição");
  ds.SetRecNo(recNo);
}

using TnAcaoCadastro = void (*)(fw::TnDMClientDataSet& dm, const json& corpo);

// An action on the registry's row, answered with the form after it; a
// failure leaves the row as the dataset kept it (still in edit on a field error).
template <TnAcaoCadastro Acao, fw::TnPermissao Permissao = fw::TnPermissao::Ler>
json NoCadastro(fw::TnContextoHost& contexto, const json& corpo) {
  fw::TnDMClientDataSet& dm = Cadastro(InstanciaPermitida(contexto, corpo, Permissao));
  Acao(dm, corpo);
  return FormJSON(dm);
}

// A row action names the record the person sees: refused when the server's
// cursor is on another (the grid and the server disagree: pick it again).
// Without a key, the row given by its place is moved to.
void ExigirRegistroAtual(fw::TnDMClientDataSet& dm, const json& corpo) {
  const json& chave = Membro(corpo, "key");
  if (chave.is_null()) return IrParaLinha(dm, corpo);
  if (!chave.is_object()) throw EApiWeb(400, "\"key\" deve ser um objeto com os campos da chave");
  if (ChaveAtual(dm) != chave)
    throw EApiWeb(409, "O registro indicado não é o registro atual da tela: selecione a linha novamente");
}

void Editar(fw::TnDMClientDataSet& dm, const json& corpo) {
  ExigirRegistroAtual(dm, corpo);
  if (!dm.nClientDataSet().EmEdicao()) fw::IniciarAlteracao(dm);
}

// The grid's row choice: the details follow it.
void Posicionar(fw::TnDMClientDataSet& dm, const json& corpo) { IrParaLinha(dm, corpo); }

void Inserir(fw::TnDMClientDataSet& dm, const json&) { fw::IniciarInclusao(dm); }

// Typed as a person types it, with the control's enter and exit around it,
// so that the field's events and expressions run as behind a form.
void DefinirCampo(fw::TnDMClientDataSet& dm, const json& corpo) {
  fw::DigitarCampo(dm, Texto(corpo, "name"), Texto(corpo, "text", false));
}

void BotaoCampo(fw::TnDMClientDataSet& dm, const json& corpo) {
  dm.ClicarBotaoCampo(dm.nClientDataSet().FieldByName(Texto(corpo, "name")).Nome());
}

void Postar(fw::TnDMClientDataSet& dm, const json&) { fw::PostarRegistro(dm); }

void Gravar(fw::TnDMClientDataSet& dm, const json&) { fw::GravarRegistro(dm); }

// Dropping the pending changes rereads the rows: the cursor goes back to
// the record it was on.
void CancelarNoRegistro(fw::TnDMClientDataSet& dm, const json& chave) {
  dm.Cancelar();
  VoltarAoRegistro(dm, chave);
}

void Cancelar(fw::TnDMClientDataSet& dm, const json&) {
  const fw::TnClientDataSet& ds = dm.nClientDataSet();
  CancelarNoRegistro(dm, ds.State() == fw::TnDataSetState::dsEdit ? ChaveDoOriginal(dm) : json(nullptr));
}

// Asked first, as on a form; a refused delete brings the row back.
json Excluir(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo, fw::TnPermissao::Excluir);
  fw::TnDMClientDataSet& dm = Cadastro(instancia);
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  if (ds.EmEdicao()) throw EApiWeb(409, "Grave ou cancele o registro em edição");
  ExigirRegistroAtual(dm, corpo);
  const json chave = ChaveAtual(dm);
  try {
    fw::ExcluirRegistroAtualPerguntando(dm, instancia.titulo.empty() ? dm.NomeClasse() : instancia.titulo);
  } catch (...) {
    CancelarNoRegistro(dm, chave);
    throw;
  }
  return FormJSON(dm);
}

// A tool button of the module on the row the client shows: the grid's row
// first, then the module's own checks (a disabled action is refused).
void AcaoModulo(fw::TnDMClientDataSet& dm, const json& corpo) {
  const std::string nome = Texto(corpo, "action");
  try {
    fw::AcaoDoModulo(dm, nome);
  } catch (const fw::EAcaoModuloDesconhecida& e) {
    throw EApiWeb(404, e.what());
  }
  if (!Membro(corpo, "recNo").is_null() || !Membro(corpo, "key").is_null()) ExigirRegistroAtual(dm, corpo);
  try {
    fw::ExecutarAcaoModulo(dm, nome);
  } catch (const fw::EAcaoModuloDesabilitada& e) {
    throw EApiWeb(409, e.what());
  }
}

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

json Aplicar(fw::TnContextoHost& contexto, const json& corpo) {
  if (InstanciaPermitida(contexto, corpo).doWizard) throw EApiWeb(409, kFormularioDoWizard);
  json form = NoCadastro<Gravar, fw::TnPermissao::Gravar>(contexto, corpo);
  form["saved"] = true;
  return form;
}

json Fechar(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  fw::TnDM* dm = instancia.dm;
  const bool proprio = instancia.mestre == nullptr && !instancia.doWizard;
  contexto.Servico<TnInstanciasWeb>().porId.erase(Texto(corpo, "instance"));
  if (proprio) fw::InstanciasDM(contexto).DestruirDM(dm);  // its details go with it when freed
  return json::object();
}

// ---------------------------------------------------------------- processes

// A panel item's choices; a check list's entries say whether each is a
// heading and whether it may be checked now.
json OpcoesParametroJSON(const fw::ITnProcessoExecutavel& processo, const fw::TnDescricaoParam& d) {
  json lista = NomesValoresJSON(fw::TnNomesValores::Ler(d.opcoes));
  const auto* marcadas = dynamic_cast<const fw::ITnEstadoOpcoesPainel*>(&processo);
  if (!marcadas) return lista;
  const std::vector<fw::TnEstadoOpcaoParam> estados = marcadas->EstadoOpcoes(d.alias);
  for (std::size_t i = 0; i < lista.size() && i < estados.size(); ++i) {
    lista[i]["heading"] = estados[i].cabecalho;
    lista[i]["enabled"] = estados[i].habilitada;
  }
  return lista;
}

// The panel as the browser builds it: the items a person sees, with their
// state and choices (hidden items and result parameters stay on the server).
json ParametrosJSON(const fw::ITnProcessoExecutavel& processo) {
  json lista = json::array();
  for (const fw::TnDescricaoParam& d : processo.DescreverPainel()) {
    lista.push_back({{"alias", d.alias},
                     {"caption", d.caption},
                     {"hint", d.hint},
                     {"control", d.controle},
                     {"type", d.tipo},
                     {"value", d.valor},
                     {"group", d.grupo},
                     {"options", OpcoesParametroJSON(processo, d)},
                     {"mask", d.mascara},
                     {"enabled", d.enabled},
                     {"visible", d.visible},
                     {"required", d.required}});
  }
  return lista;
}

// A work area's menu: groups with their entries, an entry naming its class.
json MenuTelaJSON(const std::vector<fw::TnItemMenuTela>& itens) {
  json lista = json::array();
  for (const fw::TnItemMenuTela& i : itens) {
    json item = {{"caption", i.caption}};
    if (i.classe.empty()) item["children"] = MenuTelaJSON(i.filhos);
    else item["class"] = i.classe;
    lista.push_back(std::move(item));
  }
  return lista;
}

// {"instance", "path": [captions]}: the person picks an entry of the work
// area's menu; the client opens its class as the answer says (a process or
// a registration, with that class's own rights checked here and again when
// the client opens it).
json AbrirEntradaMenuWeb(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  auto* menu = dynamic_cast<fw::ITnMenuTela*>(instancia.dm);
  if (!menu) throw EApiWeb(400, "A instância não tem menu");
  const json& caminho = Membro(corpo, "path");
  if (!caminho.is_array() || caminho.empty()) throw EApiWeb(400, "\"path\" deve ser a lista das legendas da entrada");
  std::vector<std::string> legendas;
  for (const json& l : caminho) {
    if (!l.is_string()) throw EApiWeb(400, "\"path\" deve ser a lista das legendas da entrada");
    legendas.push_back(l.get<std::string>());
  }
  try {
    menu->AbrirEntradaMenu(legendas);
  } catch (const std::out_of_range&) {
    std::string entrada;
    for (const std::string& l : legendas) entrada += (entrada.empty() ? "" : "\\") + l;
    throw EApiWeb(400, "O menu não tem a entrada " + entrada);
  } catch (const fw::ERegistroClasse& e) {
    throw EApiWeb(404, e.what());
  } catch (const fw::EAction& e) {  // the class's action switched off or not permitted
    throw EApiWeb(403, e.what());
  }
  return {{"openProcess", ProcessoPedidoJSON(*instancia.dm)}, {"openRegistry", CadastroPedidoJSON(*instancia.dm)}};
}

json AbrirProcesso(fw::TnContextoHost& contexto, const json& corpo) {
  ExigirVagaDeInstancia(contexto);
  fw::TnAction& action = ActionPermitida(contexto, corpo);
  auto& processo = CriarComo<fw::ITnProcessoExecutavel>(contexto, action, "um processo");
  const std::string id =
      GuardarInstancia(contexto, {.dm = dynamic_cast<fw::TnDM*>(&processo), .action = &action});
  json descricao = {{"instance", id},
                    {"caption", action.Caption()},
                    {"run", processo.CaptionExecutar()},
                    {"params", ParametrosJSON(processo)},
                    {"widgets", CartoesJSON(dynamic_cast<const void*>(&processo))}};
  if (auto* menu = dynamic_cast<const fw::ITnMenuTela*>(&processo)) descricao["menu"] = MenuTelaJSON(menu->ItensMenu());
  // The screen reads the files the person sends into its folder.
  if (const auto pasta = fw::PastaEnvioDaAction(action.Nome())) {
    std::string aceita;
    for (const std::string& e : pasta->extensoes) aceita += (aceita.empty() ? "" : ",") + e;
    descricao["upload"] = {{"folder", pasta->nome}, {"accept", aceita}};
  }
  return descricao;
}

// ---------------------------------------------------------------- a process's wizard

// The id of the page's embedded form, made once and kept while it lives.
std::string InstanciaDoFormulario(fw::TnContextoHost& contexto, const TnInstanciaWeb& processo,
                                  fw::TnDMClientDataSet& dm) {
  auto& porId = contexto.Servico<TnInstanciasWeb>().porId;
  for (const auto& [id, instancia] : porId)
    if (instancia.dm == &dm && AindaAberta(contexto, instancia)) return id;
  ExigirVagaDeInstancia(contexto);
  return GuardarInstancia(contexto, {.dm = &dm, .action = processo.action, .titulo = processo.titulo, .doWizard = true});
}

json GradeWizardJSON(const fw::TnClientDataSet& ds, const fw::TnEdicaoGradeWizard& edicao) {
  json colunas = json::array(), linhas = json::array();
  for (int c = 0; c < ds.FieldCount(); ++c) {
    const fw::TnField& f = ds.Fields(c);
    if (!f.Visible) continue;
    colunas.push_back({{"field", f.Nome()}, {"caption", f.Rotulo()}, {"type", std::string(fw::NomeTipoCampo(f.DataType()))},
                       {"readOnly", f.ReadOnly || ds.ReadOnly}});
  }
  for (int i = 0; i < ds.RecordCount(); ++i) {
    json valores = json::object();
    for (int c = 0; c < ds.FieldCount(); ++c)
      if (ds.Fields(c).Visible) valores[ds.Fields(c).Nome()] = fw::ValorJSON(ds.Valor(i, c));
    linhas.push_back(valores);
  }
  return {{"columns", colunas}, {"rows", linhas}, {"insert", edicao.inserir}, {"edit", edicao.alterar},
          {"delete", edicao.excluir}};
}

json ConteudoWizardJSON(fw::TnContextoHost& contexto, const TnInstanciaWeb& processo,
                        const fw::TnVistaPaginaWizard& pagina) {
  switch (pagina.conteudo) {
    case fw::TnConteudoPagina::Formulario: {
      const std::string id = InstanciaDoFormulario(contexto, processo, *pagina.formulario);
      return {{"kind", "form"}, {"module", DescreverModulo(id, *pagina.formulario, pagina.titulo)}};
    }
    case fw::TnConteudoPagina::Grade: {
      json grade = GradeWizardJSON(*pagina.grade, pagina.edicaoGrade);
      grade["kind"] = "grid";
      return grade;
    }
    case fw::TnConteudoPagina::Relatorio:
      return {{"kind", "report"}, {"report", pagina.relatorio}};
    case fw::TnConteudoPagina::Texto:
      return {{"kind", "text"}, {"text", pagina.texto.texto}, {"color", pagina.texto.cor},
              {"bold", pagina.texto.negrito}, {"size", pagina.texto.tamanho}};
    case fw::TnConteudoPagina::Resumo: {
      json linhas = json::array();
      for (const fw::TnLinhaResumo& l : pagina.resumo)
        linhas.push_back({{"text", l.texto}, {"color", fw::NomeCorResumo(l.cor)}, {"bold", l.negrito},
                          {"font", l.fonte}, {"size", l.tamanho}, {"error", l.EhErro()}, {"failure", l.falha}});
      return {{"kind", "summary"}, {"lines", linhas}};
    }
    case fw::TnConteudoPagina::Nenhum:
      break;
  }
  return {{"kind", "none"}};
}

json WizardJSON(fw::TnContextoHost& contexto, const TnInstanciaWeb& processo, fw::ITnWizard& wizard) {
  const fw::TnVistaPaginaWizard pagina = wizard.VistaAtual();
  json botoes = json::array();
  for (const fw::TnEstadoBotaoWizard& b : pagina.botoes)
    botoes.push_back({{"name", fw::NomeBotaoWizard(b.botao)}, {"caption", b.caption}, {"visible", b.visivel},
                      {"enabled", b.habilitado}});
  json caixas = json::array();
  for (const fw::TnCaixaWizard& c : pagina.caixas)
    caixas.push_back({{"caption", c.caption}, {"checked", c.marcada}, {"color", c.cor}, {"bold", c.negrito}});
  return {{"pages", wizard.CaptionsPaginas()},
          {"current", pagina.indice},
          {"ended", wizard.Terminado()},
          {"caption", pagina.caption},
          {"title", pagina.titulo},
          {"subtitle", pagina.subtitulo},
          {"content", pagina.indice < 0 ? json{{"kind", "none"}} : ConteudoWizardJSON(contexto, processo, pagina)},
          {"checks", caixas},
          {"buttons", botoes}};
}

fw::ITnWizard* WizardDoProcesso(TnInstanciaWeb& instancia) {
  auto* p = dynamic_cast<fw::ITnProcessoWizard*>(instancia.dm);
  if (!p) throw EApiWeb(400, "O processo não tem assistente");
  return p->WizardAtivo();
}

json WizardProcesso(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  fw::ITnWizard* wizard = WizardDoProcesso(instancia);
  return {{"wizard", wizard ? WizardJSON(contexto, instancia, *wizard) : json(nullptr)}};
}

// {"button": "next" ...}: pressed on the page the server holds; a button the
// page does not offer now is refused (409); a page's stop answers "moved"
// false, its failure as any error, the page kept either way.
json BotaoWizard(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  const std::string nome = Texto(corpo, "button");
  const std::optional<fw::TnBotaoWizard> botao = fw::BotaoWizardDoNome(nome);
  if (!botao) throw EApiWeb(400, "Botão desconhecido: " + nome);
  fw::ITnWizard* wizard = WizardDoProcesso(instancia);
  if (!wizard) throw EApiWeb(409, "O assistente não está aberto: execute o processo");
  bool seguiu = false;
  try {
    seguiu = wizard->Pressionar(*botao);
  } catch (const fw::EWizard& e) {
    throw EApiWeb(409, e.what());
  }
  // Finish may have freed the wizard.
  wizard = WizardDoProcesso(instancia);
  return {{"moved", seguiu}, {"wizard", wizard ? WizardJSON(contexto, instancia, *wizard) : json(nullptr)}};
}

// The page's grid (or check box) worked as a person works it: {"done"} false
// when the dataset set the change aside silently (a row already listed, a
// declined delete question), and the wizard as it stands. A grid that does
// not take the change now, or a check box not there, is refused (409); a
// field's refusal answers as any field error, the row left as it was.
template <class F>
json NaPaginaWizard(fw::TnContextoHost& contexto, const json& corpo, F&& f) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  fw::ITnWizard* wizard = WizardDoProcesso(instancia);
  if (!wizard) throw EApiWeb(409, "O assistente não está aberto: execute o processo");
  bool feito = false;
  try {
    feito = f(*wizard);
  } catch (const fw::EWizard& e) {
    throw EApiWeb(409, e.what());
  } catch (const std::out_of_range& e) {
    throw EApiWeb(404, e.what());
  } catch (const std::logic_error& e) {
    throw EApiWeb(409, e.what());
  }
  return {{"done", feito}, {"wizard", WizardJSON(contexto, instancia, *wizard)}};
}

// {"values": [{"field","text"}] in the order typed, or {FIELD: text}}.
json InserirLinhaWizard(fw::TnContextoHost& contexto, const json& corpo) {
  std::vector<std::pair<std::string, std::string>> valores;
  const json& lista = Membro(corpo, "values");
  constexpr const char* kForma = "\"values\" deve ser uma lista de {\"field\",\"text\"}";
  if (lista.is_array()) {
    for (const json& v : lista) {
      if (!v.is_object()) throw EApiWeb(400, kForma);
      valores.emplace_back(Texto(v, "field"), Texto(v, "text", false));
    }
  } else if (lista.is_object()) {
    for (const auto& [campo, texto] : lista.items())
      valores.emplace_back(campo, texto.is_string() ? texto.get<std::string>() : texto.is_null() ? "" : texto.dump());
  } else {
    throw EApiWeb(400, kForma);
  }
  return NaPaginaWizard(contexto, corpo, [&](fw::ITnWizard& w) { return w.InserirLinhaGrade(valores); });
}

// {"row" (from 0), "field", "text"}
json EditarCelulaWizard(fw::TnContextoHost& contexto, const json& corpo) {
  return NaPaginaWizard(contexto, corpo, [&](fw::ITnWizard& w) {
    return w.EditarCelulaGrade(Inteiro(corpo, "row", -1), Texto(corpo, "field"), Texto(corpo, "text", false));
  });
}

// {"row" (from 0)}: the process's before-delete question comes as any question.
json ExcluirLinhaWizard(fw::TnContextoHost& contexto, const json& corpo) {
  return NaPaginaWizard(contexto, corpo,
                       [&](fw::ITnWizard& w) { return w.ExcluirLinhaGrade(Inteiro(corpo, "row", -1)); });
}

// {"check": caption, "checked": true|false}: a check box of the current page
// ticked or cleared, as a person clicks it; what it decides the page's work
// reads when it runs.
json MarcarCaixaWizard(fw::TnContextoHost& contexto, const json& corpo) {
  const std::string caption = Texto(corpo, "check");
  const json& marcada = Membro(corpo, "checked");
  if (!marcada.is_boolean()) throw EApiWeb(400, "\"checked\" deve ser true ou false");
  return NaPaginaWizard(contexto, corpo, [&](fw::ITnWizard& w) {
    w.MarcarCaixa(w.VistaAtual().indice, caption, marcada.get<bool>());
    return true;
  });
}

// Before the client closes a process: its close question (a wizard not
// finished asks whether to drop what it holds); {"close"} false keeps it.
json PerguntaFechar(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  auto* p = dynamic_cast<fw::ITnProcessoWizard*>(instancia.dm);
  return {{"close", !p || p->FormCloseQuery()}};
}

// A value refused by its item names the item.
void DefinirParametroWeb(fw::ITnProcessoExecutavel& processo, const std::string& alias, const std::string& texto) {
  try {
    processo.DefinirParametro(alias, texto);
  } catch (const fw::EnParam&) {
    throw;
  } catch (const std::out_of_range&) {  // an alias the panel does not hold
    throw fw::EnParam(alias, "Parâmetro desconhecido: " + alias);
  } catch (const std::exception& e) {
    throw fw::EnParam(alias, e.what());
  }
}

fw::ITnPainelModulo& PainelAberto(fw::TnDMClientDataSet& dm) {
  auto* painel = dynamic_cast<fw::ITnPainelModulo*>(&dm);
  if (!painel || !painel->PainelVisivel()) throw EApiWeb(409, "O painel de parâmetros não está aberto");
  return *painel;
}

// The registry's panel, item by item as a process's, and stored with the row.
void DefinirParametroPainel(fw::TnDMClientDataSet& dm, const json& corpo) {
  DefinirParametroWeb(*PainelAberto(dm).PainelVisivel(), Texto(corpo, "alias"), Texto(corpo, "text", false));
}

void GravarPainel(fw::TnDMClientDataSet& dm, const json&) { PainelAberto(dm).GravarPainel(); }

void DefinirOpcao(fw::TnDMClientDataSet& dm, const json& corpo) {
  auto* opcoes = dynamic_cast<fw::ITnOpcoesModulo*>(&dm);
  if (!opcoes) throw EApiWeb(404, "O cadastro não tem opções");
  try {
    opcoes->DefinirOpcaoModulo(Texto(corpo, "name"), Texto(corpo, "value"));
  } catch (const std::invalid_argument& e) {
    throw EApiWeb(400, e.what());
  }
}

json DefinirParametro(fw::TnContextoHost& contexto, const json& corpo) {
  fw::ITnProcessoExecutavel& processo = Processo(InstanciaPermitida(contexto, corpo));
  DefinirParametroWeb(processo, Texto(corpo, "alias"), Texto(corpo, "text", false));
  return {{"params", ParametrosJSON(processo)}};
}

// The run's message tree reaches the answer through the interlocutor.
json ExecutarProcessoWeb(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  fw::ITnProcessoExecutavel& processo = Processo(instancia);
  const json& params = Membro(corpo, "params");
  if (!params.is_null() && !params.is_object()) throw EApiWeb(400, "\"params\" deve ser um objeto");
  fw::TnParesCampo digitados;
  if (params.is_object())
    for (const auto& [alias, valor] : params.items()) {
      digitados.emplace_back(alias, valor.is_string() ? valor.get<std::string>()
                                    : valor.is_null()  ? std::string()
                                                       : valor.dump());
      DefinirParametroWeb(processo, alias, digitados.back().second);
    }
  const TnTextosMemos memos = TextosDosMemos(processo);
  json resultado = {{"completed", processo.ExecutarProcesso()}};
  // A run that wrote into a memo sends the panel again, so that it shows there.
  if (!MemosAlterados(memos, digitados, processo).empty()) resultado["params"] = ParametrosJSON(processo);
  if (auto* wizard = dynamic_cast<fw::ITnProcessoWizard*>(instancia.dm); wizard && wizard->WizardAtivo())
    resultado["wizard"] = WizardJSON(contexto, instancia, *wizard->WizardAtivo());
  return resultado;
}

// ---------------------------------------------------------------- a process's grids

fw::ITnProcessoGrade& ProcessoGrade(TnInstanciaWeb& instancia) {
  auto* p = dynamic_cast<fw::ITnProcessoGrade*>(instancia.dm);
  if (!p) throw EApiWeb(400, "O processo não tem grade");
  return *p;
}

// Each shown grid with its columns and rows (values and cell colours), and
// the values, filters, tool buttons and notices beside them.
json GradesJSON(fw::ITnProcessoGrade& processo) {
  json grades = json::array();
  for (const std::string& grade : processo.GradesVisiveis()) {
    const fw::TnClientDataSet& ds = processo.DadosGrade(grade);
    json colunas = json::array(), linhas = json::array();
    const auto definidas = processo.ColunasGrade(grade);
    for (const fw::TnColunaGrade& c : definidas) {
      colunas.push_back({{"field", c.campo},
                         {"caption", c.legenda},
                         {"width", c.largura},
                         {"visible", c.visivel},
                         {"readOnly", c.somenteLeitura},
                         {"tick", c.marcacao},
                         {"checkBox", c.caixa},
                         {"type", std::string(fw::NomeTipoCampo(ds.FieldByName(c.campo).DataType()))}});
      // A display format only where the process gives one.
      if (!c.formato.empty()) colunas.back()["format"] = c.formato;
    }
    for (int i = 0; i < ds.RecordCount(); ++i) {
      json valores = json::object(), cores = json::object();
      for (const fw::TnColunaGrade& c : definidas) {
        valores[c.campo] = fw::ValorJSON(ds.Valor(i, ds.FieldByName(c.campo).Indice()));
        if (const std::string cor = processo.CorCelula(grade, i, c.campo); !cor.empty()) cores[c.campo] = cor;
      }
      json acoes = json::array();
      for (const std::string& a : processo.AcoesDaLinha(grade, i)) acoes.push_back(a);
      linhas.push_back({{"values", valores}, {"colors", cores}, {"actions", acoes}});
    }
    json descricao = {{"name", grade},
                      {"caption", processo.LegendaGrade(grade)},
                      {"position", processo.PosicaoGrade(grade)},
                      {"focused", processo.LinhaFocada(grade)},
                      {"deletable", processo.GradeExcluiLinhas(grade)},
                      {"insertable", processo.GradeIncluiLinhas(grade)},
                      {"columns", colunas},
                      {"rows", linhas}};
    // The sums and groups only where the grid shows them.
    if (const auto t = processo.TotaisGrade(grade)) {
      auto somas = [](const std::vector<std::pair<std::string, std::string>>& valores) {
        json s = json::object();
        for (const auto& [campo, valor] : valores) s[campo] = valor;
        return s;
      };
      json grupos = json::array();
      for (const fw::TnGrupoGrade& g : t->grupos)
        grupos.push_back({{"caption", g.legenda}, {"rows", g.linhas}, {"sums", somas(g.somas)}});
      descricao["totals"] = {{"groups", grupos}, {"sums", somas(t->somas)}, {"expanded", t->expandido}};
    }
    grades.push_back(std::move(descricao));
  }
  json indicadores = json::array(), filtros = json::array(), ferramentas = json::array();
  for (const fw::TnIndicadorGrade& i : processo.Indicadores())
    indicadores.push_back({{"name", i.nome}, {"caption", i.legenda}, {"value", i.valor}, {"text", i.texto}});
  for (const fw::TnFiltroGrade& f : processo.FiltrosGrade())
    filtros.push_back({{"name", f.nome}, {"caption", f.legenda}, {"items", f.itens}, {"chosen", f.escolhido},
                       {"enabled", f.habilitado}});
  for (const fw::TnDescricaoFerramenta& f : processo.Ferramentas())
    ferramentas.push_back({{"name", f.nome}, {"caption", f.caption}, {"shortCut", f.atalho}, {"image", f.imagem},
                           {"hint", f.dica}, {"hidden", f.oculta}});
  return {{"grids", grades},     {"gauges", indicadores},       {"filters", filtros},
          {"tools", ferramentas}, {"notices", processo.Avisos()},
          {"widgets", CartoesJSON(dynamic_cast<const void*>(&processo))}};
}

// A grid's refusals (an unknown grid, row or item; a tool switched off) are
// the request's fault.
template <class F>
json NaGrade(fw::TnContextoHost& contexto, const json& corpo, F&& f) {
  fw::ITnProcessoGrade& processo = ProcessoGrade(InstanciaPermitida(contexto, corpo));
  try {
    f(processo);
  } catch (const std::logic_error& e) {
    throw EApiWeb(400, e.what());
  }
  return GradesJSON(processo);
}

json GradesProcesso(fw::TnContextoHost& contexto, const json& corpo) {
  return NaGrade(contexto, corpo, [](fw::ITnProcessoGrade&) {});
}

// {"grid", "rows": [0, 2] (from 0; absent: every row), "ticked": true}
json MarcarLinhasGrade(fw::TnContextoHost& contexto, const json& corpo) {
  return NaGrade(contexto, corpo, [&](fw::ITnProcessoGrade& processo) {
    std::vector<int> linhas;
    const json& rows = Membro(corpo, "rows");
    if (!rows.is_null() && !rows.is_array()) throw EApiWeb(400, "\"rows\" deve ser uma lista de linhas");
    if (rows.is_array())
      for (const json& r : rows) {
        if (!r.is_number_integer()) throw EApiWeb(400, "\"rows\" deve ser uma lista de linhas");
        linhas.push_back(r.get<int>());
      }
    const json& marcado = Membro(corpo, "ticked");
    processo.MarcarLinhas(Texto(corpo, "grid"), linhas, marcado.is_boolean() ? marcado.get<bool>() : true);
  });
}

// {"grid", "row" (from 0), "field", "text"}: the cell typed as a person types
// it; a field's refusal answers as any field error, naming the field.
json EditarCelulaGrade(fw::TnContextoHost& contexto, const json& corpo) {
  return NaGrade(contexto, corpo, [&](fw::ITnProcessoGrade& processo) {
    processo.EditarCelula(Texto(corpo, "grid"), Inteiro(corpo, "row", -1), Texto(corpo, "field"),
                          Texto(corpo, "text", false));
  });
}

// {"grid", "row" (from 0)}: the row the person focused, which the process's
// form makes current when a tool asks for it.
json FocarLinhaGrade(fw::TnContextoHost& contexto, const json& corpo) {
  return NaGrade(contexto, corpo, [&](fw::ITnProcessoGrade& processo) {
    processo.FocarLinha(Texto(corpo, "grid"), Inteiro(corpo, "row", -1));
  });
}

// {"grid", "values": {"FIELD": "text", ...}}: a new row typed field by field;
// a field's refusal answers as any field error, naming the field.
json IncluirLinhaGrade(fw::TnContextoHost& contexto, const json& corpo) {
  return NaGrade(contexto, corpo, [&](fw::ITnProcessoGrade& processo) {
    const json& valores = Membro(corpo, "values");
    if (!valores.is_object()) throw EApiWeb(400, "\"values\" deve ser um objeto CAMPO: texto");
    std::vector<std::pair<std::string, std::string>> campos;
    for (const auto& [campo, texto] : valores.items()) {
      if (!texto.is_string()) throw EApiWeb(400, "\"values\" deve ser um objeto CAMPO: texto");
      campos.emplace_back(campo, texto.get<std::string>());
    }
    processo.IncluirLinha(Texto(corpo, "grid"), campos);
  });
}

json ExcluirLinhaGrade(fw::TnContextoHost& contexto, const json& corpo) {
  return NaGrade(contexto, corpo, [&](fw::ITnProcessoGrade& processo) {
    processo.ExcluirLinha(Texto(corpo, "grid"), Inteiro(corpo, "row", -1));
  });
}

// A tool may ask to open a process with the ticked rows: the client opens its screen.
json ExecutarFerramentaGrade(fw::TnContextoHost& contexto, const json& corpo) {
  fw::TnDM* tela = nullptr;
  json resultado = NaGrade(contexto, corpo, [&](fw::ITnProcessoGrade& processo) {
    tela = dynamic_cast<fw::TnDM*>(&processo);
    processo.ExecutarFerramenta(Texto(corpo, "tool"));
  });
  if (tela) resultado["openProcess"] = ProcessoPedidoJSON(*tela);
  // A tool may set the panel's values (a card's status): the panel as it stands.
  if (auto* executavel = dynamic_cast<fw::ITnProcessoExecutavel*>(tela)) resultado["params"] = ParametrosJSON(*executavel);
  return resultado;
}

// {"grid", "row" (from 0), "tool"}: the row's own action, on that row alone.
json ExecutarAcaoDaLinhaGrade(fw::TnContextoHost& contexto, const json& corpo) {
  fw::TnDM* tela = nullptr;
  json resultado = NaGrade(contexto, corpo, [&](fw::ITnProcessoGrade& processo) {
    tela = dynamic_cast<fw::TnDM*>(&processo);
    processo.ExecutarAcaoDaLinha(Texto(corpo, "grid"), Inteiro(corpo, "row", -1), Texto(corpo, "tool"));
  });
  if (tela) resultado["openProcess"] = ProcessoPedidoJSON(*tela);
  return resultado;
}

json EscolherFiltroGradeWeb(fw::TnContextoHost& contexto, const json& corpo) {
  return NaGrade(contexto, corpo, [&](fw::ITnProcessoGrade& processo) {
    processo.EscolherFiltroGrade(Texto(corpo, "filter"), Inteiro(corpo, "item", -1));
  });
}

// The registry a row opens: the client opens it by its class's action.
json RegistroDaLinhaWeb(fw::TnContextoHost& contexto, const json& corpo) {
  fw::ITnProcessoGrade& processo = ProcessoGrade(InstanciaPermitida(contexto, corpo));
  std::optional<fw::TnRegistroDaLinha> registro;
  try {
    registro = processo.RegistroDaLinha(Texto(corpo, "grid"), Inteiro(corpo, "row", -1));
  } catch (const std::logic_error& e) {
    throw EApiWeb(400, e.what());
  }
  if (!registro) return {{"registry", nullptr}};
  return {{"registry", {{"class", registro->classe}, {"action", "act" + registro->classe},
                        {"name", registro->nome}, {"key", {{registro->campo, registro->valor}}}}}};
}

// ---------------------------------------------------------------- published methods

fw::TnMetodoCloud MetodoPublicado(const std::string& classe, const std::string& nome) {
  if (auto metodo = fw::MetodoCloud(classe, nome)) return *metodo;
  throw EApiWeb(404, "Método não publicado: " + nome);
}

json ChamarMetodo(const fw::TnMetodoCloud& metodo, const std::string& nome, fw::TnDM& dm, const json& argumentos) {
  const std::string resultado = metodo(dm, (argumentos.is_null() ? json::object() : argumentos).dump());
  json r = json::parse(resultado, nullptr, false);
  if (r.is_discarded()) throw EApiWeb(500, "O método " + nome + " devolveu um resultado inválido");
  return r;
}

json Chamar(fw::TnContextoHost& contexto, const json& corpo) {
  const std::string nome = Texto(corpo, "method");
  const json& argumentos = Membro(corpo, "args");
  if (!Membro(corpo, "instance").is_null()) {
    TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
    return ChamarMetodo(MetodoPublicado(instancia.dm->NomeClasse(), nome), nome, *instancia.dm, argumentos);
  }
  fw::TnAction& action = ActionPermitida(contexto, corpo);
  fw::TnMetodoCloud metodo = MetodoPublicado(action.ClasseDM(), nome);
  fw::TnDM& dm = fw::InstanciasDM(contexto).CriarDM(action.ClasseDM(), &action);
  struct TnLiberar {
    fw::TnContextoHost& contexto;
    fw::TnDM* dm;
    ~TnLiberar() { fw::InstanciasDM(contexto).DestruirDM(dm); }
  } liberar{contexto, &dm};
  return ChamarMetodo(metodo, nome, dm, argumentos);
}

// ---------------------------------------------------------------- the table

using TnHandler = json (*)(fw::TnContextoHost& contexto, const json& corpo);

const std::map<std::string, TnHandler>& Handlers() {
  static const std::map<std::string, TnHandler> handlers = {
      {"menu", Menu},
      {"selection", Selecao},
      {"selection.choices", EscolhasSelecao},
      {"module.open", AbrirModulo},
      {"module.openDetail", AbrirDetalhe},
      {"module.rows", Linhas},
      {"module.goto", NoCadastro<Posicionar>},
      {"module.edit", NoCadastro<Editar, fw::TnPermissao::Gravar>},
      {"module.insert", NoCadastro<Inserir, fw::TnPermissao::Gravar>},
      {"module.setField", NoCadastro<DefinirCampo, fw::TnPermissao::Gravar>},
      {"module.fieldButton", NoCadastro<BotaoCampo, fw::TnPermissao::Gravar>},
      {"module.post", NoCadastro<Postar, fw::TnPermissao::Gravar>},
      {"module.apply", Aplicar},
      {"module.cancel", NoCadastro<Cancelar>},
      {"module.delete", Excluir},
      {"module.action", NoCadastro<AcaoModulo, fw::TnPermissao::Gravar>},
      {"module.panelParam", NoCadastro<DefinirParametroPainel, fw::TnPermissao::Gravar>},
      {"module.panelSave", NoCadastro<GravarPainel, fw::TnPermissao::Gravar>},
      {"module.option", NoCadastro<DefinirOpcao>},
      {"module.close", Fechar},
      {"module.insertText", InserirTexto},
      {"module.scriptHint", DicaScript},
      {"module.scriptJump", SaltoScript},
      {"module.export", Exportar},
      {"process.open", AbrirProcesso},
      {"process.menuItem", AbrirEntradaMenuWeb},
      {"process.setParam", DefinirParametro},
      {"process.run", ExecutarProcessoWeb},
      {"process.grids", GradesProcesso},
      {"process.tick", MarcarLinhasGrade},
      {"process.edit", EditarCelulaGrade},
      {"process.tool", ExecutarFerramentaGrade},
      {"process.rowTool", ExecutarAcaoDaLinhaGrade},
      {"process.focus", FocarLinhaGrade},
      {"process.deleteRow", ExcluirLinhaGrade},
      {"process.insertRow", IncluirLinhaGrade},
      {"process.gridFilter", EscolherFiltroGradeWeb},
      {"process.openRow", RegistroDaLinhaWeb},
      {"process.wizard", WizardProcesso},
      {"process.wizardButton", BotaoWizard},
      {"process.wizardInsert", InserirLinhaWizard},
      {"process.wizardEditCell", EditarCelulaWizard},
      {"process.wizardDelete", ExcluirLinhaWizard},
      {"process.wizardCheck", MarcarCaixaWizard},
      {"process.closeQuery", PerguntaFechar},
      {"call", Chamar},
  };
  return handlers;
}

std::string RecusaApi(int status, const std::string& texto) {
  return json{{"state", "error"}, {"error", texto}, {"status", status}}.dump();
}

}  // namespace

std::string TnApiModulos::Executar(fw::TnContextoHost& contexto, std::string_view operacao,
                                   std::string_view corpoJSON) {
  auto handler = Handlers().find(std::string(operacao));
  if (handler == Handlers().end()) return RecusaApi(404, "Operação desconhecida: " + std::string(operacao));
  json corpo = corpoJSON.empty() ? json::object() : json::parse(corpoJSON, nullptr, false);
  if (!corpo.is_object()) return RecusaApi(400, "O corpo da requisição não é um objeto JSON válido");
  return operacoes_.Submeter(contexto, [&contexto, f = handler->second, corpo = std::move(corpo)] {
    fw::TnArquivosOferecidos& arquivos = fw::ArquivosOferecidos(contexto);
    const auto antes = arquivos.Contagem();
    const fw::TnEnderecosOferecidos& enderecos = fw::EnderecosOferecidos(contexto);
    const auto enderecosAntes = enderecos.Contagem();
    const std::uint64_t versaoMenu = VersaoMenu(contexto);
    const auto sincroAntes = VersoesSincro(contexto);
    json resultado = f(contexto, corpo);
    // The open grids a synchronisation changed.
    if (resultado.is_object()) {
      json sincronizadas = json::array();
      for (const auto& [id, versao] : VersoesSincro(contexto))
        if (auto antes = sincroAntes.find(id); antes != sincroAntes.end() && antes->second != versao)
          sincronizadas.push_back(id);
      if (!sincronizadas.empty()) resultado["synced"] = std::move(sincronizadas);
    }
    // A menu refresh the operation asked for: the client loads the menu again.
    if (resultado.is_object() && VersaoMenu(contexto) != versaoMenu) resultado["menuVersion"] = VersaoMenu(contexto);
    // What the operation offered goes with its answer, to be fetched by id.
    if (resultado.is_object() && arquivos.Contagem() != antes)
      resultado["files"] = json::parse(ArquivosOferecidosJSON(arquivos.OferecidosApos(antes)));
    // And the pages it offered, for the person to open in the browser.
    if (resultado.is_object() && enderecos.Contagem() != enderecosAntes) {
      json links = json::array();
      for (const fw::TnEnderecoOferecido& e : enderecos.OferecidosApos(enderecosAntes))
        links.push_back({{"caption", e.titulo}, {"url", e.endereco}});
      resultado["links"] = std::move(links);
    }
    return resultado;
  });
}

std::vector<std::string> TnApiModulos::Operacoes() {
  std::vector<std::string> nomes;
  for (const auto& [nome, handler] : Handlers()) nomes.push_back(nome);
  return nomes;
}

std::string ArquivosOferecidosJSON(const std::vector<fw::TnArquivoOferecido>& arquivos) {
  json lista = json::array();
  for (const auto& a : arquivos)
    lista.push_back({{"id", a.id}, {"name", a.nome}, {"type", a.tipo}, {"size", a.tamanho}});
  return lista.dump();
}

}  // namespace host
