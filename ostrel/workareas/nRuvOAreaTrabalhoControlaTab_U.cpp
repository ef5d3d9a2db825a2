/*
 * Keeps a page control's sheets and active page, and builds registered sheets when they are first
 * visited. A move enters through SetAbaAtiva, which runs OnPageChanging before it changes the
 * active sheet; the controller sits in that handler, runs the sheet's builder and then passes the
 * call to the handler it replaced. The controller holds the page control by plain pointer and
 * writes to it on destruction, so the page control must outlive it.
 */
#include "nRuvOAreaTrabalhoControlaTab_U.h"

#include <stdexcept>

#include "platform/framework/modules/nAreaNavegacao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

// ---------------------------------------------------------------- the page control

TnTabSheet& TnPageControl::AdicionarAba(std::string nome, std::string caption, int imagem) {
  auto aba = std::make_unique<TnTabSheet>();
  aba->nome = std::move(nome);
  aba->caption = std::move(caption);
  aba->imagem = imagem;
  // Sheets are held by unique_ptr, so the returned reference and stored addresses stay good when
  // the vector grows.
  abas_.push_back(std::move(aba));
  return *abas_.back();
}

TnTabSheet* TnPageControl::Aba(std::string_view nomeOuCaption) const {
  const std::string procurado = fw::CaptionSemContagem(nomeOuCaption);
  for (const auto& aba : abas_)
    if (fw::IguaisSemCaixa(aba->nome, nomeOuCaption) ||
        fw::IguaisSemCaixa(std::string(fw::ApararEspacos(fw::CaptionSemContagem(aba->caption))),
                           std::string(fw::ApararEspacos(procurado))))
      return aba.get();
  return nullptr;
}

void TnPageControl::SetAbaAtiva(TnTabSheet* aba) {
  // Choosing the page already active runs no handler, so it builds nothing.
  if (aba == ativa_) return;
  bool podeMudar = true;
  if (OnPageChanging) OnPageChanging(*this, aba, podeMudar);
  if (podeMudar) ativa_ = aba;
}

// ---------------------------------------------------------------- tabs built on demand

TnRuvOAreaTrabalhoControlaTab::TnRuvOAreaTrabalhoControlaTab(TnPageControl* controlador)
    : FControlador(controlador) {
  if (!FControlador) throw std::invalid_argument(kMsgControladorNulo);
  FOld = FControlador->OnPageChanging;
  FControlador->OnPageChanging = [this](TnPageControl& sender, TnTabSheet* novaPagina, bool& podeMudar) {
    PageChanging(sender, novaPagina, podeMudar);
  };
}

// Controllers stacked on one page control must go in reverse order of creation, since this writes
// back the handler found at construction.
TnRuvOAreaTrabalhoControlaTab::~TnRuvOAreaTrabalhoControlaTab() { FControlador->OnPageChanging = FOld; }

void TnRuvOAreaTrabalhoControlaTab::AdicionarControlado(TnTabSheet& aba, TnMetodoConstrutor construtor) {
  FAbas.push_back({{&aba, false}, std::move(construtor)});
}

bool TnRuvOAreaTrabalhoControlaTab::Criado(const TnTabSheet& aba) const {
  for (const TnControlado& c : FAbas)
    if (c.chave.ATab == &aba) return c.chave.ACriado;
  return false;
}

// A builder that fails leaves its tab unbuilt, so that the next move tries again.
void TnRuvOAreaTrabalhoControlaTab::PageChanging(TnPageControl& sender, TnTabSheet* novaPagina, bool& podeMudar) {
  for (TnControlado& c : FAbas) {
    if (c.chave.ATab != novaPagina || c.chave.ACriado) continue;
    // The builder runs before FOld, so a sheet can be built even though the earlier handler then
    // refuses the move. An exception here skips FOld and leaves the active page unchanged.
    if (c.construtor) c.construtor(*c.chave.ATab);
    c.chave.ACriado = true;
    break;
  }
  if (FOld) FOld(sender, novaPagina, podeMudar);
}

}  // namespace ostrel
