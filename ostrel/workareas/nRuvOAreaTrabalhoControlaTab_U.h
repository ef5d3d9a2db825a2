#pragma once
// The page control of a work area whose tabs are built on demand. A
// TnPageControl holds tab sheets (name, caption, image, shown or hidden, the
// colour of the tab, the module it shows) and one active tab; making a tab
// active first calls its page-changing handler, which may refuse the move.
// TnRuvOAreaTrabalhoControlaTab takes over that handler: a registered tab is
// built by its builder the first time it becomes the new page, then the
// handler the control had before is called with the same arguments.
// A module shown in a tab that wants to know its tab (to colour it) answers
// ITnRecebeAba.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TnDM;
}

namespace ostrel {

inline constexpr const char* kMsgControladorNulo = "Controlador não pode ser nulo!";
// The colours a tab takes: the system's button face and red.
inline constexpr int kCorBotaoFace = -16777201;
inline constexpr int kCorVermelho = 255;

struct TnTabSheet {
  std::string nome;
  std::string caption;
  int imagem = -1;
  bool visivel = true;
  int cor = kCorBotaoFace;
  fw::TnDM* modulo = nullptr;  // the module the tab shows; none until built
};

class TnPageControl;
// (sender, the new page, may the page change)
using TnPageChanging = std::function<void(TnPageControl& sender, TnTabSheet* novaPagina, bool& podeMudar)>;

class TnPageControl {
 public:
  TnTabSheet& AdicionarAba(std::string nome, std::string caption, int imagem);
  // By the tab's name or caption (without "&" and blanks at the end, any case); nullptr when none.
  TnTabSheet* Aba(std::string_view nomeOuCaption) const;
  const std::vector<std::unique_ptr<TnTabSheet>>& Abas() const { return abas_; }
  TnTabSheet* AbaAtiva() const { return ativa_; }
  // The handler runs first; the tab becomes active when it lets it.
  void SetAbaAtiva(TnTabSheet* aba);

  TnPageChanging OnPageChanging;

 private:
  std::vector<std::unique_ptr<TnTabSheet>> abas_;
  TnTabSheet* ativa_ = nullptr;
};

// A module that is told the tab sheet that shows it.
class ITnRecebeAba {
 public:
  virtual ~ITnRecebeAba() = default;
  virtual void SetTab(TnTabSheet* aba) = 0;
};

class TnRuvOAreaTrabalhoControlaTab {
 public:
  using TnMetodoConstrutor = std::function<void(TnTabSheet& aba)>;

  // Raises kMsgControladorNulo without a page control.
  explicit TnRuvOAreaTrabalhoControlaTab(TnPageControl* controlador);
  // The page control gets its earlier handler back.
  ~TnRuvOAreaTrabalhoControlaTab();
  TnRuvOAreaTrabalhoControlaTab(const TnRuvOAreaTrabalhoControlaTab&) = delete;
  TnRuvOAreaTrabalhoControlaTab& operator=(const TnRuvOAreaTrabalhoControlaTab&) = delete;

  void AdicionarControlado(TnTabSheet& aba, TnMetodoConstrutor construtor);
  bool Criado(const TnTabSheet& aba) const;

 private:
  struct TnChave {
    TnTabSheet* ATab = nullptr;
    bool ACriado = false;
  };
  struct TnControlado {
    TnChave chave;
    TnMetodoConstrutor construtor;
  };
  void PageChanging(TnPageControl& sender, TnTabSheet* novaPagina, bool& podeMudar);

  TnPageControl* FControlador;
  TnPageChanging FOld;
  std::vector<TnControlado> FAbas;
};

}  // namespace ostrel
