#pragma once
// A process that leads the person through the pages of a wizard form (the
// collective processes): its run builds the wizard, which then keeps its
// state on the server between requests. The faces (the web client, the
// command line) reach it through these interfaces alone: they read the
// current page (ITnWizard::VistaAtual) and press its buttons (Pressionar).
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {

class TnClientDataSet;
class TnDMClientDataSet;

// A wizard used out of order: a button pressed that the page does not offer
// now, a page not there, a wizard already ended.
class EWizard : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The wizard's navigation buttons, in the order the faces show them.
enum class TnBotaoWizard { Start, Last, Back, Next, Finish };
inline constexpr TnBotaoWizard kBotoesWizard[] = {TnBotaoWizard::Start, TnBotaoWizard::Last, TnBotaoWizard::Back,
                                                  TnBotaoWizard::Next, TnBotaoWizard::Finish};

// The button's name on the faces ("start", "last", "back", "next", "finish").
inline const char* NomeBotaoWizard(TnBotaoWizard botao) {
  static const char* const kNomes[] = {"start", "last", "back", "next", "finish"};
  return kNomes[static_cast<int>(botao)];
}
inline std::optional<TnBotaoWizard> BotaoWizardDoNome(std::string_view nome) {
  for (TnBotaoWizard b : kBotoesWizard)
    if (nome == NomeBotaoWizard(b)) return b;
  return std::nullopt;
}

// The colours of a summary line.
enum class TnCorResumo { Padrao, Azul, Vermelho, Verde };
// "" (the default colour), "blue", "red", "green".
inline const char* NomeCorResumo(TnCorResumo cor) {
  static const char* const kNomes[] = {"", "blue", "red", "green"};
  return kNomes[static_cast<int>(cor)];
}

// One line of a run summary as a rich edit shows it.
struct TnLinhaResumo {
  std::string texto = {};
  TnCorResumo cor = TnCorResumo::Padrao;
  bool negrito = false;
  // The process marks the line as its run's failure: the command line ends
  // with a failure code after a summary that holds one.
  bool falha = false;
  std::string fonte = "Courier";
  int tamanho = 10;
  bool EhErro() const { return cor == TnCorResumo::Vermelho; }
};

// What a page shows below its title.
enum class TnConteudoPagina { Nenhum, Formulario, Grade, Relatorio, Texto, Resumo };

// A text centred in the page ("Nenhuma notificação encontrada.").
struct TnTextoCentrado {
  std::string texto = {};
  std::string cor = "grey";
  bool negrito = false;
  int tamanho = 10;
};

struct TnEstadoBotaoWizard {
  TnBotaoWizard botao = TnBotaoWizard::Next;
  std::string caption = {};
  bool visivel = false;
  bool habilitado = false;
};

// What a grid page lets the person do to its rows, as its process decides
// (the workers of a new batch are typed in; those of an edited one are a list).
struct TnEdicaoGradeWizard {
  bool inserir = false;
  bool alterar = false;
  bool excluir = false;
  bool Alguma() const { return inserir || alterar || excluir; }
};

// A check box of a page, shown below its content ("Conferido" of a balance
// page): the person ticks it on its page; the page's own work reads it when
// it runs (entering the page, a button).
struct TnCaixaWizard {
  std::string caption = {};
  bool marcada = false;
  std::string cor = {};  // "" (the default colour), "maroon" ...
  bool negrito = false;
};

// The current page as a face shows it.
struct TnVistaPaginaWizard {
  int indice = -1;  // -1: no page (the wizard ended)
  std::string caption = {}, titulo = {}, subtitulo = {};
  TnConteudoPagina conteudo = TnConteudoPagina::Nenhum;
  // A module's form embedded in the page: the faces type its fields through
  // the module, as on its own screen.
  TnDMClientDataSet* formulario = nullptr;
  const TnClientDataSet* grade = nullptr;
  // What the grid takes from the faces now; its typed columns are the
  // visible fields that are not read-only.
  TnEdicaoGradeWizard edicaoGrade = {};
  std::string relatorio = {};  // a report's name
  TnTextoCentrado texto = {};
  std::vector<TnLinhaResumo> resumo = {};
  std::vector<TnCaixaWizard> caixas = {};        // in the order the page added them
  std::vector<TnEstadoBotaoWizard> botoes = {};  // the five, in kBotoesWizard's order

  // The summary's texts, line by line.
  std::vector<std::string> TextosResumo() const {
    std::vector<std::string> textos;
    for (const TnLinhaResumo& linha : resumo) textos.push_back(linha.texto);
    return textos;
  }
};

class ITnWizard {
 public:
  virtual ~ITnWizard() = default;
  // The side list: every page's caption, in order.
  virtual std::vector<std::string> CaptionsPaginas() const = 0;
  virtual TnVistaPaginaWizard VistaAtual() const = 0;
  // Presses a button of the current page: EWizard when it is hidden or
  // disabled now. False when a handler stopped silently (the person stays on
  // the page); a handler's failure passes unchanged, the page kept. Finish
  // ends the wizard, which its handler may free.
  virtual bool Pressionar(TnBotaoWizard botao) = 0;
  virtual bool Terminado() const = 0;

  // The current page's grid, worked as a person works it: each value typed
  // into its field (entered, set, left) and the row posted, so the
  // dataset's events and checks run. EWizard when the page has no grid or
  // does not take that now (TnEdicaoGradeWizard), std::out_of_range for a
  // row or field not there, std::logic_error for a read-only column. A
  // refusal passes as its message (EnField on the field) with nothing kept
  // of the row: the new row discarded, the cell as it was. False when the
  // dataset set the row aside silently (a worker already listed) or a
  // before-delete question was declined.
  virtual bool InserirLinhaGrade(const std::vector<std::pair<std::string, std::string>>& valores) = 0;
  // linha from 0.
  virtual bool EditarCelulaGrade(int linha, const std::string& campo, const std::string& texto) = 0;
  // The row (from 0) deleted; the dataset's before-delete question goes
  // through the interlocutor.
  virtual bool ExcluirLinhaGrade(int linha) = 0;

  // A page's check box (caption without regard to case) ticked or cleared:
  // the faces tick those of the current page; the command line may set one
  // before its page is reached. EWizard for a page or check box not there.
  virtual void MarcarCaixa(int pagina, const std::string& caption, bool marcada) = 0;
  // The first page holding a check box of that caption, -1 when none does.
  virtual int PaginaDaCaixa(const std::string& caption) const = 0;
};

// Implemented by the tab process base (platform/report).
class ITnProcessoWizard {
 public:
  virtual ~ITnProcessoWizard() = default;
  // The wizard the run built, while it lasts; nullptr before and after.
  virtual ITnWizard* WizardAtivo() = 0;
  // Asked before a face closes the process (the host form's close
  // question): false keeps it open.
  virtual bool FormCloseQuery() { return true; }
};

}  // namespace fw
