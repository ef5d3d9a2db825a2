#include "nApiJsonModulo_U.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "nApiInstancias_U.h"
#include "nApiJsonGrade_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nPerguntaFechar_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nDescricoesLookup_U.h"
#include "platform/framework/modules/nEditorTexto_U.h"
#include "platform/framework/modules/nEstadoOpcoesParam_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nOpcoesModulo_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nPainelModulo_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nTextosGrade_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorJSON_U.h"

namespace host::api {

using nlohmann::json;

// ---------------------------------------------------------------- values

const fw::TnFieldDefinicao* Definicao(fw::TnDMClientDataSet& dm, const fw::TnField& campo) {
  return dm.TemDefinicao(campo.Nome()) ? &dm.GetDefinicao(campo.Nome()) : nullptr;
}

namespace {

// The places a decimal without a display format is read with: two, or as
// many of its scale as the value needs ("3.000,00", "0,123456789"), never
// the zeros of a wide scale.
int CasasDoDecimal(const fw::TnDecimal& valor, int escala) {
  if (escala <= 2) return escala;
  const std::string texto = valor.ParaTextoBR(escala, false);
  int casas = escala;
  while (casas > 2 && texto[texto.size() - static_cast<std::size_t>(escala - casas) - 1] == '0') --casas;
  return casas;
}

std::string TextoDecimalDoCampo(const fw::TnValor& v, const fw::TnField& campo, bool agrupar) {
  const fw::TnDecimal d = v.ComoDecimal();
  return d.ParaTextoBR(CasasDoDecimal(d, campo.Tipo().escala), agrupar);
}

}  // namespace

std::string TextoExibicao(const fw::TnValor& v, const fw::TnField& campo, const fw::TnFieldDefinicao* def) {
  if (v.EhNulo()) return {};
  if (def && !def->NomesValores().Vazia())
    if (auto legenda = def->NomesValores().LegendaDoValor(v.ComoString())) return *legenda;
  if (!campo.DisplayFormat.empty()) return fw::FormatarExibicao(v, campo.DisplayFormat);
  if (campo.DataType() == fw::TnTipoCampo::FMTBCD) return TextoDecimalDoCampo(v, campo, true);
  return v.ParaTexto();
}

std::string TextoDeEdicao(const fw::TnField& campo) {
  std::string texto = campo.Text();
  if (campo.DataType() != fw::TnTipoCampo::FMTBCD || campo.EhNulo()) return texto;
  const fw::TnDecimal d = campo.ComoDecimal();
  if (texto == d.ParaTextoBR(campo.Tipo().escala, false)) texto = TextoDecimalDoCampo(campo.Valor(), campo, false);
  return texto;
}

json NomesValoresJSON(const fw::TnNomesValores& nomes) {
  json lista = json::array();
  for (const fw::TnNomeValor& nv : nomes.Itens()) lista.push_back({{"caption", nv.legenda}, {"value", nv.valor}});
  return lista;
}

// ---------------------------------------------------------------- the current record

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

json ChaveAtual(fw::TnDMClientDataSet& dm) {
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  if (!ds.Active() || ds.RecordCount() == 0 || ds.RecNo() < 1) return nullptr;
  json k = json::object();
  for (fw::TnField* f : CamposChave(dm)) k[f->Nome()] = fw::ValorJSON(f->Valor());
  return k;
}

json ChaveDoOriginal(fw::TnDMClientDataSet& dm) {
  json k = json::object();
  for (fw::TnField* f : CamposChave(dm)) k[f->Nome()] = fw::ValorJSON(f->OldValue());
  return k;
}

int LinhaDaChave(fw::TnDMClientDataSet& dm, const json& chave) {
  if (!chave.is_object()) return 0;
  const std::vector<fw::TnField*> campos = CamposChave(dm);
  const int total = dm.nClientDataSet().RecordCount();
  for (int linha = 0; linha < total; ++linha)
    if (ChaveDaLinha(dm, campos, linha) == chave) return linha + 1;
  return 0;
}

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

bool CampoVisivel(fw::TnDMClientDataSet& dm, const fw::TnField& campo) {
  return campo.Visible && dm.EstadoCampo(campo.Nome()).visible;
}

namespace {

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
  // The captioned group it is drawn in (a box or a separator), null outside one.
  if (def && !def->Grupo().Vazio())
    c["group"] = {{"caption", def->Grupo().legenda}, {"kind", std::string(fw::NomeTipoGrupoCampo(def->Grupo().tipo))}};
  else
    c["group"] = nullptr;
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

// Whether the user holds the permission on the screen's action: a detail's
// is its master's; a screen opened by no action is the host's own and holds
// every one.
bool TelaPermite(const fw::TnDMClientDataSet& dm, fw::TnPermissao permissao) {
  const fw::TnDMClientDataSet* tela = &dm;
  while (!tela->Action() && tela->DmMaster()) tela = tela->DmMaster();
  return !tela->Action() || fw::PodeExecutar(*tela->Action(), permissao);
}

// The dataset actions the module leaves a person now (a lookup twin none),
// within the user's rights on the screen: writing for Incluir, Alterar and
// Gravar, deleting for Excluir.
json EdicaoJSON(const fw::TnDMClientDataSet& dm) {
  const bool gravavel = !dm.nClientDataSet().ReadOnly;
  const bool grava = TelaPermite(dm, fw::TnPermissao::Gravar);
  const bool exclui = TelaPermite(dm, fw::TnPermissao::Excluir);
  json acoes = json::object();
  for (const auto& [nome, acao, direito] : {std::tuple{"insert", fw::TnDataSetAction::Insert, grava},
                                            std::tuple{"edit", fw::TnDataSetAction::Edit, grava},
                                            std::tuple{"delete", fw::TnDataSetAction::Delete, exclui},
                                            std::tuple{"post", fw::TnDataSetAction::Post, grava}})
    acoes[nome] = gravavel && direito && dm.ActionHabilitada(acao);
  return acoes;
}

// The user's rights on the screen, for the client to show.
json DireitosTelaJSON(const fw::TnDMClientDataSet& dm) {
  return {{"write", TelaPermite(dm, fw::TnPermissao::Gravar)},
          {"delete", TelaPermite(dm, fw::TnPermissao::Excluir)}};
}

// Which declared details show for the current row, by class.
json DetalhesVisiveisJSON(const fw::TnDMClientDataSet& dm) {
  json visiveis = json::object();
  for (const fw::TnInfoDetalhe& d : dm.InfoDetalhes()) visiveis[d.classe] = dm.DetalheVisivel(d);
  return visiveis;
}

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
    // A value list is offered as the choice of a field's; a hidden input is left out.
    if (d.oculta) entrada["hidden"] = true;
    if (!d.opcoes.empty()) {
      json opcoes = json::array();
      for (const fw::TnOpcaoEntradaLivre& o : d.opcoes) opcoes.push_back({{"caption", o.legenda}, {"value", o.valor}});
      entrada["values"] = std::move(opcoes);
    }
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

// The module's read-only lists with their rows now, each a grid of texts.
json ListasFormularioJSON(fw::TnDMClientDataSet& dm) {
  json lista = json::array();
  for (const fw::TnLinhasListaFormulario& l : fw::ListasFormulario(dm))
    lista.push_back({{"name", l.nome}, {"caption", l.legenda}, {"grid", GradeJSON(GradeDeTextos(l.nome, l.legendas, l.linhas))}});
  return lista;
}

// A dialog-style insertion menu's items as its grid: caption and hint as
// its two columns, the first item chosen.
json GradeDoDialogo(const fw::TnMenuInsercao& m, const std::vector<fw::TnGrupoInsercao>& grupos) {
  TnGradeWeb grade{.selecao = "local"};
  for (std::size_t i = 0; i < 2; ++i)
    grade.colunas.push_back({.campo = i == 0 ? "caption" : "hint",
                             .legenda = i < m.colunasDialogo.size() ? m.colunasDialogo[i] : std::string()});
  for (const fw::TnGrupoInsercao& g : grupos)
    for (const fw::TnItemInsercao& item : g.itens)
      grade.linhas.push_back({.indice = static_cast<int>(grade.linhas.size()),
                              .nome = item.nome,
                              .valores = {{"caption", item.legenda}, {"hint", item.dica}}});
  if (!grade.linhas.empty()) grade.selecionada = 0;
  return GradeJSON(grade);
}

// The memo fields' insertion menus, with their groups as they stand now.
json MenusInsercaoJSON(fw::TnDMClientDataSet& dm) {
  json lista = json::array();
  for (const fw::TnMenuInsercao& m : fw::MenusInsercao(dm)) {
    json grupos = json::array();
    const std::vector<fw::TnGrupoInsercao> agora = m.grupos ? m.grupos() : std::vector<fw::TnGrupoInsercao>{};
    for (const fw::TnGrupoInsercao& g : agora) {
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
                     // Its items composed by the server (a dialog asks), and a
                     // selection released over the memo edited there.
                     {"server", static_cast<bool>(m.compor)},
                     {"editSelection", static_cast<bool>(m.editarSelecao)},
                     {"dialog", m.legendaDialogo.empty() ? json(nullptr)
                                                         : json{{"caption", m.legendaDialogo},
                                                                {"grid", GradeDoDialogo(m, agora)}}},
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

// An https address an action asked to open in the person's browser.
json EnderecoPedidoJSON(fw::TnDM& dm) {
  const auto endereco = fw::RetirarPedidoEndereco(dm);
  return endereco ? json(*endereco) : json(nullptr);
}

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

}  // namespace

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

json ProcessoPedidoJSON(fw::TnDM& dm) {
  const auto pedido = fw::RetirarPedidoProcesso(dm);
  if (!pedido) return nullptr;
  json parametros = json::object();
  for (const auto& [alias, texto] : pedido->parametros) parametros[alias] = texto;
  return {{"action", pedido->action}, {"caption", pedido->caption}, {"params", parametros}};
}

json CadastroPedidoJSON(fw::TnDM& dm) {
  const auto pedido = fw::RetirarPedidoCadastro(dm);
  if (!pedido) return nullptr;
  json chave = json::object();
  for (const auto& [campo, valor] : pedido->chave) chave[campo] = valor;
  json resposta{{"action", "act" + pedido->classe}, {"caption", pedido->caption}, {"key", chave}, {"focus", pedido->campoFoco}};
  // A new record the web client opens with the key's values typed.
  if (pedido->insercao) resposta["insert"] = true;
  return resposta;
}

json FormJSON(fw::TnDMClientDataSet& dm) {
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  const bool temLinha = ds.EmEdicao() || (ds.Active() && !ds.Eof());
  json valores = json::object(), estados = json::object();
  auto* textos = dynamic_cast<fw::ITnTextosGrade*>(&dm);
  for (fw::TnField* f : CamposMostrados(dm)) {
    const fw::TnFieldDefinicao* def = Definicao(dm, *f);
    estados[f->Nome()] = EstadoCampoJSON(dm, *f, def);
    if (!temLinha) continue;
    valores[f->Nome()] = {{"text", TextoDeEdicao(*f)}, {"value", fw::ValorJSON(f->Valor())}};
    if (fw::TemDescricaoLookup(dm, *f)) valores[f->Nome()]["description"] = fw::DescricaoLookupAtual(dm, *f);
    // The form the row's value is typed in, shown while the entry is empty.
    if (textos)
      if (std::string dica = textos->DicaDoCampo(*f); !dica.empty()) valores[f->Nome()]["placeholder"] = dica;
  }
  return {{"state", std::string(ds.NomeState())},
          {"recNo", ds.RecNo()},
          {"key", ds.State() == fw::TnDataSetState::dsInsert ? json(nullptr) : ChaveAtual(dm)},
          {"values", valores},
          {"fields", estados},
          {"actions", EstadosAcoesJSON(dm)},
          {"checked", AcoesPressionadasJSON(dm)},
          {"editing", EdicaoJSON(dm)},
          {"rights", DireitosTelaJSON(dm)},
          {"details", DetalhesVisiveisJSON(dm)},
          // The declared details as they stand: a screen whose pages follow
          // its row (one per page of a template) rebuilds its tabs from it.
          {"declaredDetails", DetalhesJSON(dm, false)},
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
          {"richTextFields", fw::EditoresRichText(dm)},
          {"closeQuery", dynamic_cast<fw::ITnPerguntaFechar*>(&dm) != nullptr},
          {"form", FormJSON(dm)}};
}

// ---------------------------------------------------------------- a panel

json ParametrosJSON(const fw::ITnProcessoExecutavel& processo) {
  json lista = json::array();
  for (const fw::TnDescricaoParam& d : processo.DescreverPainel()) {
    json item = {{"alias", d.alias},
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
                 {"required", d.required}};
    // A grid item's columns, its rows typed cell by cell.
    if (!d.colunas.empty()) {
      json colunas = json::array();
      for (const fw::TnColunaDescricaoParam& c : d.colunas)
        colunas.push_back({{"field", c.campo}, {"caption", c.legenda}, {"type", c.tipo}});
      item["columns"] = std::move(colunas);
    }
    lista.push_back(std::move(item));
  }
  return lista;
}

}  // namespace host::api
