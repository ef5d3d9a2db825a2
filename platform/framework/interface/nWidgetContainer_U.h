#pragma once
// A strip of widgets on a form (TnWidgetContainer): the header of a work
// area, which shows the area's title and what its detail panel holds. The
// owner gives the function that lays the widgets out from its current state;
// TryRebuild lays them out again. A layout that fails leaves the widgets
// shown before and is logged, so that a header never keeps its form from
// opening.
#include <functional>
#include <string>
#include <vector>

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

  // Lays the widgets out again; false (and the previous widgets kept) when
  // there is no layout function or it fails.
  bool TryRebuild();

  const std::vector<TnWidget>& Widgets() const { return widgets_; }

 private:
  TnPosicao posicao_;
  TnMontarWidgets montar_;
  std::vector<TnWidget> widgets_;
};

}  // namespace fw
