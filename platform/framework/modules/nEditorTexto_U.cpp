#include "nEditorTexto_U.h"

#include <algorithm>
#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "nDMClientDataSet_U.h"
#include "platform/framework/values/nHTMLRichText_U.h"
#include "nOperacoesModulo_U.h"

namespace fw {

namespace {

// The memo aids of the form, kept with the module's dataset like its free
// inputs and lists.
struct TnAjudasTexto {
  std::vector<TnMenuInsercao> menus;
  std::vector<TnEditorScript> editores;
  std::vector<std::string> richText;
  TnLigacaoEvento limpeza = 0;
};

TnAjudasTexto& Ajudas(TnDMClientDataSet& dm) { return dm.nClientDataSet().Anexo<TnAjudasTexto>(); }

// The field's own name as the dataset spells it; invalid_argument when none.
std::string CampoDoModulo(TnDMClientDataSet& dm, std::string_view campo, const char* oque) {
  const TnField* f = dm.nClientDataSet().FindField(std::string(campo));
  if (!f) throw std::invalid_argument(std::string(oque) + " de " + dm.NomeClasse() + " sobre um campo desconhecido: " +
                                      std::string(campo));
  return f->Nome();
}

const TnItemInsercao* AcharItem(const std::vector<TnGrupoInsercao>& grupos, std::string_view nome) {
  // The exact name first: two custom fields may differ in case only.
  for (const TnGrupoInsercao& g : grupos)
    for (const TnItemInsercao& i : g.itens)
      if (i.nome == nome) return &i;
  for (const TnGrupoInsercao& g : grupos)
    for (const TnItemInsercao& i : g.itens)
      if (IguaisSemCaixa(i.nome, nome)) return &i;
  return nullptr;
}

const TnEditorScript& EditorExigido(TnDMClientDataSet& dm, std::string_view campo) {
  if (const TnEditorScript* e = EditorScript(dm, campo)) return *e;
  throw std::invalid_argument("O campo " + std::string(campo) + " de " + dm.NomeClasse() +
                              " não tem editor de script");
}

}  // namespace

// ---------------------------------------------------------------- rich text

void DeclararEditorRichText(TnDMClientDataSet& dm, std::string_view campo) {
  const std::string nome = CampoDoModulo(dm, campo, "Editor de texto formatado");
  TnAjudasTexto& ajudas = Ajudas(dm);
  if (EditorRichText(dm, nome)) throw std::invalid_argument("Editor de texto formatado declarado duas vezes: " + nome);
  ajudas.richText.push_back(nome);
  if (ajudas.limpeza) return;
  // Before the module's own checks of the row: they see what is stored.
  ajudas.limpeza = dm.nClientDataSet().BeforePost.Adicionar([&dm](TnClientDataSet& ds) {
    for (const std::string& c : Ajudas(dm).richText) {
      TnField& f = ds.FieldByName(c);
      if (f.EhNulo()) continue;
      const std::string texto = f.ComoString();
      const std::string limpo = SanitizarHTMLRichText(texto);
      if (limpo != texto) f.DefinirValor(limpo);
    }
  });
}

bool EditorRichText(TnDMClientDataSet& dm, std::string_view campo) {
  const auto& lista = Ajudas(dm).richText;
  return std::any_of(lista.begin(), lista.end(), [campo](const std::string& c) { return IguaisSemCaixa(c, campo); });
}

const std::vector<std::string>& EditoresRichText(TnDMClientDataSet& dm) { return Ajudas(dm).richText; }

// ---------------------------------------------------------------- insertion menus

void OferecerMenuInsercao(TnDMClientDataSet& dm, TnMenuInsercao menu) {
  if (menu.nome.empty()) throw std::invalid_argument("Menu de inserção sem nome em " + dm.NomeClasse());
  if (MenuInsercao(dm, menu.nome))
    throw std::invalid_argument("Menu de inserção declarado duas vezes em " + dm.NomeClasse() + ": " + menu.nome);
  menu.campo = CampoDoModulo(dm, menu.campo, "Menu de inserção");
  Ajudas(dm).menus.push_back(std::move(menu));
}

const std::vector<TnMenuInsercao>& MenusInsercao(TnDMClientDataSet& dm) { return Ajudas(dm).menus; }

const TnMenuInsercao* MenuInsercao(TnDMClientDataSet& dm, std::string_view nome) {
  for (const TnMenuInsercao& m : Ajudas(dm).menus)
    if (IguaisSemCaixa(m.nome, nome)) return &m;
  return nullptr;
}

TnResultadoInsercao InserirItemMenu(TnDMClientDataSet& dm, std::string_view menu, std::string_view item,
                                    std::size_t inicio, std::size_t fim) {
  const TnMenuInsercao* m = MenuInsercao(dm, menu);
  if (!m) throw std::invalid_argument(PreencherMensagem(kTextoItemInsercaoDesconhecido, {menu, item}));
  TnClientDataSet& ds = dm.nClientDataSet();
  const std::string campo = m->campo;
  const std::string antes = ds.Active() && (ds.EmEdicao() || !ds.IsEmpty()) ? ds.FieldByName(campo).Text() : "";
  const std::size_t fimAntes = std::min(fim, ContarCaracteresUTF8(antes));
  const std::size_t inicioAntes = std::min(inicio, fimAntes);
  const std::string selecao = antes.substr(BytePeloCaractereUTF8(antes, inicioAntes),
                                           BytePeloCaractereUTF8(antes, fimAntes) - BytePeloCaractereUTF8(antes, inicioAntes));
  std::optional<std::string> texto;
  if (IguaisSemCaixa(item, m->nome)) {
    // The button itself types nothing; a selection may be edited.
    if (m->editarSelecao && inicioAntes < fimAntes) texto = m->editarSelecao(selecao);
    if (!texto) return {false, fimAntes};
  } else {
    const std::vector<TnGrupoInsercao> grupos = m->grupos ? m->grupos() : std::vector<TnGrupoInsercao>{};
    const TnItemInsercao* escolhido = AcharItem(grupos, item);
    if (!escolhido) throw std::invalid_argument(PreencherMensagem(kTextoItemInsercaoDesconhecido, {m->legenda, item}));
    // Copied: the field's rules may rebuild the menu's source while typing.
    texto = m->compor ? m->compor(*escolhido, selecao) : std::optional<std::string>(escolhido->texto);
    if (!texto) return {false, fimAntes};
  }
  const std::string inserir = *texto;
  if (!ds.EmEdicao()) IniciarAlteracao(dm);
  const std::string atual = ds.FieldByName(campo).Text();
  const std::size_t tamanho = ContarCaracteresUTF8(atual);
  fim = std::min(fim, tamanho);
  inicio = std::min(inicio, fim);
  const std::size_t de = BytePeloCaractereUTF8(atual, inicio), ate = BytePeloCaractereUTF8(atual, fim);
  std::string novo = atual.substr(0, de) + inserir + atual.substr(ate);
  DigitarCampo(dm, campo, novo);
  return {true, inicio + ContarCaracteresUTF8(inserir)};
}

// ---------------------------------------------------------------- script editor

void DeclararEditorScript(TnDMClientDataSet& dm, TnEditorScript editor) {
  editor.campo = CampoDoModulo(dm, editor.campo, "Editor de script");
  if (EditorScript(dm, editor.campo))
    throw std::invalid_argument("Editor de script declarado duas vezes em " + dm.NomeClasse() + ": " + editor.campo);
  Ajudas(dm).editores.push_back(std::move(editor));
}

const TnEditorScript* EditorScript(TnDMClientDataSet& dm, std::string_view campo) {
  for (const TnEditorScript& e : Ajudas(dm).editores)
    if (IguaisSemCaixa(e.campo, campo)) return &e;
  return nullptr;
}

const std::vector<TnEditorScript>& EditoresScript(TnDMClientDataSet& dm) { return Ajudas(dm).editores; }

std::optional<TnDicaParametro> PedirDicaParametro(TnDMClientDataSet& dm, std::string_view campo,
                                                  std::string_view linha, int coluna) {
  const TnEditorScript& e = EditorExigido(dm, campo);
  if (!e.dicaParametro) return std::nullopt;
  return e.dicaParametro(linha, std::max(coluna, 0));
}

TnPosicaoTexto PedirSaltoBloco(TnDMClientDataSet& dm, std::string_view campo, std::string_view texto,
                               TnPosicaoTexto cursor) {
  const TnEditorScript& e = EditorExigido(dm, campo);
  if (!e.saltarBloco) return cursor;
  return e.saltarBloco(texto, cursor);
}

}  // namespace fw
