#pragma once
// A strip of widgets on a form (TnWidgetContainer): the header of a work
// area, which shows the area's title and what its detail panel holds. The
// owner gives the function that lays the widgets out from its current state;
// TryRebuild lays them out again. A layout that fails leaves the widgets
// shown before and is logged, so that a header never keeps its form from
// opening. Published on a screen, each widget is one of its cards
// (nCartoes_U.h), which every face shows: the widget's title names the card
// and its text is the card's value; a card once shown stays.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/modules/nCartoes_U.h"

namespace fw {

class TnWidgetContainer {
 public:
  enum class TnPosicao { Cabecalho, Rodape };

  struct TnWidget {
    std::string titulo;
    std::string texto;
    int cor = 0;  // as the desktop stores colours (0x00BBGGRR)
    bool operator==(const TnWidget&) const = default;
  };
  using TnMontarWidgets = std::function<std::vector<TnWidget>()>;

  explicit TnWidgetContainer(TnPosicao posicao = TnPosicao::Cabecalho) : posicao_(posicao) {}

  TnPosicao Posicao() const { return posicao_; }
  void DefinirMontagem(TnMontarWidgets montar) { montar_ = std::move(montar); }
  // From the next rebuild on, the widgets are also the cards of `tela` (the
  // screen object, while the container lives).
  void PublicarNaTela(const void* tela) { cartoes_ = std::make_unique<TnCartoesTela>(tela); }

  // Lays the widgets out again; false (and the previous widgets kept) when
  // there is no layout function or it fails.
  bool TryRebuild();

  const std::vector<TnWidget>& Widgets() const { return widgets_; }

 private:
  TnPosicao posicao_;
  TnMontarWidgets montar_;
  std::vector<TnWidget> widgets_;
  std::unique_ptr<TnCartoesTela> cartoes_;

  void Publicar();
};

}  // namespace fw
