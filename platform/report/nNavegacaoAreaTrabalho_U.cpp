#include "nNavegacaoAreaTrabalho_U.h"

#include <stdexcept>

#include "platform/framework/values/nTexto_U.h"

namespace report {

using namespace fw;

TnNavegacaoAreaTrabalho::TnNavegacaoAreaTrabalho() = default;
TnNavegacaoAreaTrabalho::~TnNavegacaoAreaTrabalho() = default;

TnAction& TnNavegacaoAreaTrabalho::AdicionarAcao(std::string nome, std::string caption, std::string atalho,
                                                 std::string hint) {
  TnAction& a = acoes_.Adicionar(std::move(nome));
  a.SetCaption(std::move(caption)).SetShortCut(std::move(atalho)).SetHint(std::move(hint));
  // The form's own actions: no right of their own, no menu entry.
  a.SetControlaDireito(false).SetCriarMenu(false).SetSemMenu(true);
  return a;
}

void TnNavegacaoAreaTrabalho::AdicionarPagina(std::string nome) {
  if (paginas_.empty()) paginaAtual_ = nome;
  paginas_.push_back(std::move(nome));
}

void TnNavegacaoAreaTrabalho::SetPaginaAtual(std::string_view nome) {
  for (const std::string& p : paginas_)
    if (IguaisSemCaixa(p, nome) || IguaisSemCaixa(CaptionSemContagem(p), nome)) {
      paginaAtual_ = p;
      return;
    }
  throw std::out_of_range("A área de trabalho não tem a página " + std::string(nome));
}

void TnNavegacaoAreaTrabalho::AdicionarGrupo(std::string nome, std::string caption, std::string pagina) {
  grupos_.push_back({std::move(nome), std::move(caption), std::move(pagina), {}});
}

void TnNavegacaoAreaTrabalho::LimparGrupos(std::string_view pagina) {
  std::erase_if(grupos_, [&](const TnGrupo& g) { return g.pagina == pagina; });
}

void TnNavegacaoAreaTrabalho::AdicionarItem(std::string_view grupo, std::string nome, std::string_view acao,
                                            std::string caption) {
  for (TnGrupo& g : grupos_)
    if (g.nome == grupo) {
      g.itens.push_back({std::move(nome), std::string(acao), std::move(caption)});
      return;
    }
  throw std::out_of_range("A área de trabalho não tem o grupo " + std::string(grupo));
}

const TnNavegacaoAreaTrabalho::TnItem* TnNavegacaoAreaTrabalho::ItemPorNome(std::string_view item) const {
  return const_cast<TnNavegacaoAreaTrabalho*>(this)->ItemPorNome(item);
}

TnNavegacaoAreaTrabalho::TnItem* TnNavegacaoAreaTrabalho::ItemPorNome(std::string_view item) {
  for (TnGrupo& g : grupos_)
    for (TnItem& i : g.itens)
      if (IguaisSemCaixa(i.nome, item)) return &i;
  for (TnGrupo& g : grupos_)
    for (TnItem& i : g.itens)
      if ((!i.acao.empty() && IguaisSemCaixa(i.acao, item)) ||
          IguaisSemCaixa(CaptionSemContagem(CaptionItem(i.nome)), CaptionSemContagem(item)))
        return &i;
  // Last, by its action's caption (the scope item reads the scope it switches to).
  for (TnGrupo& g : grupos_)
    for (TnItem& i : g.itens)
      if (const TnAction* a = Acao(i.acao); a && IguaisSemCaixa(CaptionSemContagem(a->Caption()), CaptionSemContagem(item)))
        return &i;
  return nullptr;
}

std::string TnNavegacaoAreaTrabalho::CaptionItem(std::string_view item) const {
  for (const TnGrupo& g : grupos_)
    for (const TnItem& i : g.itens)
      if (IguaisSemCaixa(i.nome, item)) {
        if (!i.caption.empty()) return i.caption;
        const TnAction* a = Acao(i.acao);
        return a ? a->Caption() : std::string();
      }
  throw std::out_of_range("A área de trabalho não tem o item " + std::string(item));
}

void TnNavegacaoAreaTrabalho::SetCaptionItem(std::string_view item, std::string caption) {
  TnItem* i = ItemPorNome(item);
  if (!i) throw std::out_of_range("A área de trabalho não tem o item " + std::string(item));
  i->caption = std::move(caption);
}

TnAction* TnNavegacaoAreaTrabalho::AcaoDoItem(std::string_view item) const {
  const TnItem* i = ItemPorNome(item);
  return i ? Acao(i->acao) : nullptr;
}

TnNavegacaoAreaTrabalho::TnAba& TnNavegacaoAreaTrabalho::CriarAba(std::string nome, std::string caption,
                                                                  bool fechavel, std::string pagina) {
  if (pagina.empty() && !paginas_.empty()) pagina = paginas_.front();
  abas_.push_back({std::move(nome), std::move(caption), std::move(pagina), fechavel, {}});
  return abas_.back();
}

int TnNavegacaoAreaTrabalho::IndiceAba(std::string_view nome) const {
  for (std::size_t i = 0; i < abas_.size(); ++i)
    if (IguaisSemCaixa(abas_[i].nome, nome)) return static_cast<int>(i);
  return -1;
}

int TnNavegacaoAreaTrabalho::IndiceAbaPorNomeOuCaption(std::string_view aba) const {
  int i = IndiceAba(aba);
  if (i >= 0) return i;
  for (std::size_t j = 0; j < abas_.size(); ++j)
    if (IguaisSemCaixa(abas_[j].caption, aba)) return static_cast<int>(j);
  throw std::out_of_range("A área de trabalho não tem a aba " + std::string(aba));
}

void TnNavegacaoAreaTrabalho::MostrarAba(std::string_view nome) {
  const int i = IndiceAba(nome);
  if (i < 0) throw std::out_of_range("A área de trabalho não tem a aba " + std::string(nome));
  abaAtual_ = abas_[static_cast<std::size_t>(i)].nome;
  paginaAtual_ = abas_[static_cast<std::size_t>(i)].pagina;
}

void TnNavegacaoAreaTrabalho::FecharAbaPorIndice(int indice) {
  if (indice < 0 || indice >= static_cast<int>(abas_.size())) return;
  const std::string nome = abas_[static_cast<std::size_t>(indice)].nome;
  const std::string pagina = abas_[static_cast<std::size_t>(indice)].pagina;
  if (aoFechar_) aoFechar_(abas_, indice);
  const int i = IndiceAba(nome);  // the handler may have closed others
  if (i >= 0) abas_.erase(abas_.begin() + i);
  if (!IguaisSemCaixa(abaAtual_, nome)) return;
  // The last tab of the same page becomes current.
  abaAtual_.clear();
  for (const TnAba& a : abas_)
    if (a.pagina == pagina) abaAtual_ = a.nome;
}

std::vector<TnGrupoNavegacao> TnNavegacaoAreaTrabalho::GruposNavegacao() const {
  std::vector<TnGrupoNavegacao> grupos;
  for (const TnGrupo& g : grupos_) {
    TnGrupoNavegacao grupo{.nome = g.nome, .caption = g.caption, .pagina = g.pagina, .itens = {}};
    for (const TnItem& i : g.itens) {
      const TnAction* a = Acao(i.acao);
      grupo.itens.push_back({.nome = i.nome,
                             .caption = CaptionItem(i.nome),
                             .acao = i.acao,
                             .hint = a ? a->Hint() : std::string(),
                             .atalho = a ? a->ShortCut() : std::string(),
                             .habilitado = a && a->Enabled() && static_cast<bool>(a->OnExecute())});
    }
    grupos.push_back(std::move(grupo));
  }
  return grupos;
}

std::vector<TnAbaArea> TnNavegacaoAreaTrabalho::AbasArea() const {
  std::vector<TnAbaArea> abas;
  for (const TnAba& a : abas_) {
    TnAbaArea aba{.nome = a.nome, .caption = a.caption, .pagina = a.pagina, .fechavel = a.fechavel};
    if (a.descrever) a.descrever(aba);
    abas.push_back(std::move(aba));
  }
  return abas;
}

void TnNavegacaoAreaTrabalho::ExecutarItemNavegacao(std::string_view item) {
  const TnItem* i = ItemPorNome(item);
  if (!i) throw std::out_of_range("A área de trabalho não tem o item " + std::string(item));
  TnAction* a = Acao(i->acao);
  const std::string caption = CaptionSemContagem(CaptionItem(i->nome));
  if (!a || !a->OnExecute() || !a->Enabled()) throw EAction("A ação " + caption + " está desabilitada");
  // The handler may rebuild the items: nothing of the item is read after it.
  a->Execute();
}

void TnNavegacaoAreaTrabalho::SelecionarAba(std::string_view aba) {
  MostrarAba(abas_[static_cast<std::size_t>(IndiceAbaPorNomeOuCaption(aba))].nome);
}

void TnNavegacaoAreaTrabalho::FecharAba(std::string_view aba) {
  const int i = IndiceAbaPorNomeOuCaption(aba);
  if (!abas_[static_cast<std::size_t>(i)].fechavel)
    throw EAction("A aba " + abas_[static_cast<std::size_t>(i)].caption + " não pode ser fechada");
  FecharAbaPorIndice(i);
}

void TnNavegacaoAreaTrabalho::VisualizarXmlAba(std::string_view aba) {
  const std::string nome = abas_[static_cast<std::size_t>(IndiceAbaPorNomeOuCaption(aba))].nome;
  if (aoVisualizar_) aoVisualizar_(nome);
}

}  // namespace report

namespace report {

namespace {

// The row of a tab's grid as its describer counts them.
void ChecarLinha(const TnNavegacaoAreaTrabalho::TnAba& a, int linha) {
  fw::TnAbaArea aba;
  if (a.descrever) a.descrever(aba);
  if (linha < 0 || linha >= static_cast<int>(aba.linhas.size()))
    throw std::out_of_range("A aba " + a.caption + " não tem a linha " + std::to_string(linha + 1));
}

}  // namespace

void TnNavegacaoAreaTrabalho::SelecionarLinhaAba(std::string_view aba, int linha) {
  const TnAba& a = abas_[static_cast<std::size_t>(IndiceAbaPorNomeOuCaption(aba))];
  ChecarLinha(a, linha);
  if (a.aoSelecionarLinha) a.aoSelecionarLinha(linha);
}

void TnNavegacaoAreaTrabalho::AbrirLinhaAba(std::string_view aba, int linha) {
  const TnAba& a = abas_[static_cast<std::size_t>(IndiceAbaPorNomeOuCaption(aba))];
  ChecarLinha(a, linha);
  if (a.aoSelecionarLinha) a.aoSelecionarLinha(linha);
  if (a.aoAbrirLinha) a.aoAbrirLinha(linha);
}

}  // namespace report
