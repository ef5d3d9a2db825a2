#include "nMenu_U.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <tuple>
#include <utility>

#include "nDireitoUsuarioModulos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

constexpr std::string_view kSender = "Menu";
constexpr char kSeparadorNivel = '\\';

// The length of a level's order number with its space; 0 when it has none.
size_t TamanhoOrdem(std::string_view nivel) {
  size_t i = 0;
  while (i < nivel.size() && std::isdigit(static_cast<unsigned char>(nivel[i]))) ++i;
  if (i == 0 || i >= nivel.size() || nivel[i] != ' ') return 0;
  while (i < nivel.size() && nivel[i] == ' ') ++i;
  return i;
}

// Levels without a number sort after the numbered ones.
long NumeroOrdem(std::string_view nivel) {
  const size_t tamanho = TamanhoOrdem(nivel);
  return tamanho ? std::strtol(std::string(nivel.substr(0, tamanho)).c_str(), nullptr, 10) : LONG_MAX;
}

std::vector<std::string_view> Niveis(std::string_view categoria) {
  std::vector<std::string_view> niveis;
  size_t inicio = 0;
  while (inicio <= categoria.size()) {
    size_t fim = categoria.find(kSeparadorNivel, inicio);
    if (fim == std::string_view::npos) fim = categoria.size();
    const std::string_view nivel = ApararEspacos(categoria.substr(inicio, fim - inicio));
    if (!nivel.empty()) niveis.push_back(nivel);
    inicio = fim + 1;
  }
  return niveis;
}

// Categories of one caption at one level are one ("03 Consultas" and
// "06 Consultas"): the lowest number orders it.
TnNoMenu& Categoria(TnNoMenu& pai, std::string_view nivel) {
  const std::string caption = PegarPaiInfo(nivel);
  for (auto& filho : pai.filhos)
    if (filho->EhCategoria() && IguaisSemCaixa(filho->caption, caption)) {
      if (NumeroOrdem(nivel) < NumeroOrdem(filho->nivel)) filho->nivel = std::string(nivel);
      return *filho;
    }
  auto no = std::make_unique<TnNoMenu>();
  no->nivel = std::string(nivel);
  no->caption = PegarPaiInfo(nivel);
  pai.filhos.push_back(std::move(no));
  return *pai.filhos.back();
}

// The top category of the actions that carry a right and are opened by
// name only (by other screens, never by a person from the menu).
constexpr std::string_view kCategoriaInterna = "Interno";

bool CategoriaInterna(std::string_view categoria) {
  const std::vector<std::string_view> niveis = Niveis(categoria);
  return !niveis.empty() && IguaisSemCaixa(PegarPaiInfo(niveis.front()), kCategoriaInterna);
}

bool VaiAoMenu(const TnAction& action) {
  return !action.Categoria().empty() && !action.SemMenu() && action.CriarMenu() &&
         !CategoriaInterna(action.Categoria());
}

bool AntesNoMenu(const std::unique_ptr<TnNoMenu>& a, const std::unique_ptr<TnNoMenu>& b) {
  auto chave = [](const TnNoMenu& no) {
    const long ordem = no.action ? no.action->Ordem() : NumeroOrdem(no.nivel);
    return std::make_tuple(no.EhCategoria() ? 0 : 1, ordem, TextoParaBusca(no.caption));
  };
  return chave(*a) < chave(*b);
}

// What the menu knows of an item's class to tell a registry from its lookup
// twin: the table it shows (empty: unknown) and whether it is a lookup twin.
struct TnClasseDoItem {
  std::string_view tabela;
  bool consulta = false;
};

TnClasseDoItem ClasseDoItem(const TnNoMenu& no) {
  if (!no.action) return {};
  const TnMetaClasse* meta = TnRegistroClasse::Processo().Encontrar(no.action->ClasseDM());
  if (!meta || !meta->Fatos()) return {};
  return {meta->Fatos()->tabela, meta->PegarTipoObjeto() == TnMetaClasse::kTipoObjetoConsulta};
}

// A lookup twin's item beside an item of its caption at its level that shows
// its table leaves the menu (it still opens by name): the registry's stays,
// else the first twin's. Two registries of one table both stay.
void UnirGemeos(TnNoMenu& no) {
  std::vector<TnClasseDoItem> classes;
  for (const auto& filho : no.filhos) classes.push_back(ClasseDoItem(*filho));
  std::vector<bool> sai(no.filhos.size(), false);
  for (size_t i = 0; i < no.filhos.size(); ++i) {
    if (classes[i].tabela.empty() || !classes[i].consulta) continue;
    for (size_t j = 0; j < no.filhos.size() && !sai[i]; ++j) {
      if (j == i || sai[j] || !IguaisSemCaixa(classes[j].tabela, classes[i].tabela) ||
          !IguaisSemCaixa(no.filhos[j]->caption, no.filhos[i]->caption))
        continue;
      // The registry before its twin; of two twins, the first.
      sai[i] = !classes[j].consulta || j < i;
    }
  }
  size_t i = 0;
  std::erase_if(no.filhos, [&](const std::unique_ptr<TnNoMenu>&) { return sai[i++]; });
  for (auto& filho : no.filhos)
    if (filho->EhCategoria()) UnirGemeos(*filho);
}

void Ordenar(TnNoMenu& no) {
  std::stable_sort(no.filhos.begin(), no.filhos.end(), AntesNoMenu);
  for (auto& filho : no.filhos) Ordenar(*filho);
}

bool TemItemVisivel(const TnNoMenu& no) {
  if (!no.Visivel()) return false;
  if (!no.EhCategoria()) return true;
  return std::any_of(no.filhos.begin(), no.filhos.end(), [](const auto& f) { return TemItemVisivel(*f); });
}

void Listar(const TnNoMenu& no, const std::string& caminho, std::vector<TnEntradaMenu>& entradas) {
  for (const auto& filho : no.filhos) {
    if (!filho->Visivel()) continue;
    if (filho->EhCategoria())
      Listar(*filho, caminho.empty() ? filho->caption : caminho + kSeparadorNivel + filho->caption, entradas);
    else
      entradas.push_back({caminho, filho->caption, filho->action});
  }
}

void EscreverTexto(const TnNoMenu& no, int nivel, std::ostringstream& texto) {
  const std::string recuo(static_cast<size_t>(nivel) * 2, ' ');
  for (const auto& filho : no.filhos) {
    if (!TemItemVisivel(*filho)) continue;
    const char* desabilitado = filho->Habilitado() ? "" : " (desabilitado)";
    if (filho->EhCategoria()) {
      texto << recuo << filho->caption << desabilitado << '\n';
      EscreverTexto(*filho, nivel + 1, texto);
      continue;
    }
    if (filho->action->Separador()) texto << recuo << "-\n";
    texto << recuo << filho->caption << " [" << filho->action->Nome() << ']' << desabilitado << '\n';
  }
}

}  // namespace

std::string PegarPaiInfo(std::string_view nivel) {
  nivel = ApararEspacos(nivel);
  return std::string(nivel.substr(TamanhoOrdem(nivel)));
}

std::string CaminhoSemOrdem(std::string_view categoria) {
  std::string caminho;
  for (std::string_view nivel : Niveis(categoria)) {
    if (!caminho.empty()) caminho += kSeparadorNivel;
    caminho += PegarPaiInfo(nivel);
  }
  return caminho;
}

void GerarActionsRegistradas(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando,
                             const TnRegistroClasse& registro) {
  for (const std::string& nome : registro.Nomes()) {
    const TnMetaClasse* meta = registro.Encontrar(nome);
    if (!meta) continue;  // unregistered meanwhile
    const size_t antes = lista.Count();
    try {
      meta->GerarPrincAction(lista, executar, rodando);
    } catch (const std::exception& e) {
      Logar(TnNivelLog::Aviso, kSender, "GerarPrincAction de " + nome + " falhou: " + e.what());
    }
    for (size_t i = antes; i < lista.Count(); ++i) {
      TnAction& action = lista[i];
      if (action.ClasseDM().empty()) action.SetClasseDM(meta->Nome());
      if (action.VerificaSelecao().empty()) action.SetVerificaSelecao(meta->PegarVerificaSelecao());
    }
  }
}

void GerarActionsRegistradas(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando) {
  GerarActionsRegistradas(lista, executar, rodando, TnRegistroClasse::Processo());
  try {
    FOnGerarPrincActionMods().Gerar(lista, rodando);
  } catch (const std::exception& e) {
    Logar(TnNivelLog::Aviso, kSender, std::string("Ações de direitos dos módulos falharam: ") + e.what());
  }
}

namespace {

struct TnHooksMontagem {
  std::mutex mutex;
  std::vector<std::pair<std::string, TnAoMontarActions>> hooks;
};

TnHooksMontagem& HooksMontagem() {
  static TnHooksMontagem h;
  return h;
}

}  // namespace

void RegistrarAoMontarActions(std::string nome, TnAoMontarActions hook) {
  TnHooksMontagem& h = HooksMontagem();
  std::lock_guard trava(h.mutex);
  for (auto& [n, f] : h.hooks)
    if (IguaisSemCaixa(n, nome)) {
      f = std::move(hook);
      return;
    }
  h.hooks.emplace_back(std::move(nome), std::move(hook));
}

void DesregistrarAoMontarActions(std::string_view nome) {
  TnHooksMontagem& h = HooksMontagem();
  std::lock_guard trava(h.mutex);
  std::erase_if(h.hooks, [&](const auto& par) { return IguaisSemCaixa(par.first, nome); });
}

TnActionList& MontarActionsDoContexto(TnContextoHost& contexto, const TnExecutarAction& executar) {
  TnActionList& lista = ActionsDoContexto(contexto);
  if (lista.Count() > 0) return lista;
  TnEscopoContexto escopo(contexto);
  GerarActionsRegistradas(lista, executar, ModosHost(contexto).modulos);
  std::vector<std::pair<std::string, TnAoMontarActions>> hooks;
  {
    TnHooksMontagem& h = HooksMontagem();
    std::lock_guard trava(h.mutex);
    hooks = h.hooks;  // a hook may register others: run a copy, unlocked
  }
  for (const auto& [nome, hook] : hooks) {
    try {
      hook(lista, contexto);
    } catch (const std::exception& e) {
      Logar(TnNivelLog::Aviso, kSender, "Montagem das ações (" + nome + ") falhou: " + e.what());
    }
  }
  return lista;
}

void AbrirClasseDaAction(TnAction& action) {
  if (action.ClasseDM().empty()) throw EAction("Action sem classe: " + action.Nome());
  InstanciasDMAtual().ShowForm(action.ClasseDM(), {}, &action);
}

TnArvoreMenu::TnArvoreMenu(const TnActionList& lista) {
  for (TnAction& action : lista) {
    if (!VaiAoMenu(action)) continue;
    TnNoMenu* pai = &raiz_;
    for (std::string_view nivel : Niveis(action.Categoria())) pai = &Categoria(*pai, nivel);
    auto item = std::make_unique<TnNoMenu>();
    item->nivel = item->caption = action.Caption();
    item->action = &action;
    pai->filhos.push_back(std::move(item));
  }
  UnirGemeos(raiz_);
  Ordenar(raiz_);
}

int TnArvoreMenu::EditarMenu(std::string_view caption, bool valor, std::string_view captionPai,
                             TnAlteracao alterar) {
  const std::string procurado = PegarPaiInfo(caption);
  const std::string pai = PegarPaiInfo(captionPai);
  int alterados = 0;
  auto visitar = [&](auto& self, TnNoMenu& no) -> void {
    const bool paiConfere = pai.empty() || IguaisSemCaixa(PegarPaiInfo(no.caption), pai);
    for (auto& filho : no.filhos) {
      if (paiConfere && IguaisSemCaixa(PegarPaiInfo(filho->caption), procurado)) {
        alterar(*filho, valor);
        ++alterados;
      }
      self(self, *filho);
    }
  };
  visitar(visitar, raiz_);
  return alterados;
}

int TnArvoreMenu::EdEnabledMenu(std::string_view caption, bool valor, std::string_view captionPai) {
  return EditarMenu(caption, valor, captionPai, [](TnNoMenu& no, bool v) {
    if (no.action) no.action->SetEnabled(v); else no.enabled = v;
  });
}

int TnArvoreMenu::EdVisibleMenu(std::string_view caption, bool valor, std::string_view captionPai) {
  return EditarMenu(caption, valor, captionPai, [](TnNoMenu& no, bool v) {
    if (no.action) no.action->SetVisible(v); else no.visible = v;
  });
}

namespace {

void CopiarCategorias(TnNoMenu& destino, const TnNoMenu& origem) {
  for (auto& filho : destino.filhos) {
    if (!filho->EhCategoria()) continue;
    for (const auto& antigo : origem.filhos)
      if (antigo->EhCategoria() && antigo->nivel == filho->nivel) {
        filho->enabled = antigo->enabled;
        filho->visible = antigo->visible;
        CopiarCategorias(*filho, *antigo);
        break;
      }
  }
}

// The categories from the root down to the action's item; false when the menu does not hold it.
bool CaminhoAte(const TnNoMenu& no, const TnAction& action, std::vector<const TnNoMenu*>& caminho) {
  for (const auto& filho : no.filhos) {
    if (filho->action == &action) return true;
    if (!filho->EhCategoria()) continue;
    caminho.push_back(filho.get());
    if (CaminhoAte(*filho, action, caminho)) return true;
    caminho.pop_back();
  }
  return false;
}

}  // namespace

void TnArvoreMenu::CopiarEstadoCategorias(const TnArvoreMenu& anterior) { CopiarCategorias(raiz_, anterior.raiz_); }

bool TnArvoreMenu::ActionAlcancavel(const TnAction& action) const {
  if (!action.Enabled()) return false;
  std::vector<const TnNoMenu*> caminho;
  if (!CaminhoAte(raiz_, action, caminho)) return true;
  return std::all_of(caminho.begin(), caminho.end(), [](const TnNoMenu* c) { return c->enabled && c->visible; });
}

std::vector<TnEntradaMenu> TnArvoreMenu::Listar() const {
  std::vector<TnEntradaMenu> entradas;
  fw::Listar(raiz_, {}, entradas);
  return entradas;
}

std::vector<TnEntradaMenu> TnArvoreMenu::Buscar(std::string_view texto) const {
  const std::string procurado = TextoParaBusca(ApararEspacos(texto));
  std::vector<TnEntradaMenu> achadas;
  for (TnEntradaMenu& entrada : Listar())
    if (TextoParaBusca(entrada.caption).find(procurado) != std::string::npos ||
        TextoParaBusca(entrada.caminho).find(procurado) != std::string::npos)
      achadas.push_back(std::move(entrada));
  return achadas;
}

std::string TnArvoreMenu::Texto() const {
  std::ostringstream texto;
  EscreverTexto(raiz_, 0, texto);
  return texto.str();
}

std::string TextoParaBusca(std::string_view texto) {
  // Latin-1 letters U+00C0..U+00FF are UTF-8 C3 80..BF; the same 32 letters
  // repeat in upper and lower case. '?' leaves the letter as it is.
  static constexpr std::string_view kBase = "aaaaaa?ceeeeiiii?nooooo?ouuuuy??";
  std::string dobrado;
  dobrado.reserve(texto.size());
  for (size_t i = 0; i < texto.size(); ++i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    if (c == 0xC3 && i + 1 < texto.size()) {
      const auto c2 = static_cast<unsigned char>(texto[i + 1]);
      if (c2 >= 0x80 && c2 <= 0xBF && kBase[(c2 - 0x80) % 32] != '?') {
        dobrado += kBase[(c2 - 0x80) % 32];
        ++i;
        continue;
      }
    }
    dobrado += static_cast<char>(std::tolower(c));
  }
  return dobrado;
}

}  // namespace fw
