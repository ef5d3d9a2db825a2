#pragma once
// The wizard form of the collective processes (TnFrmWizard): pages appended
// with InsertInNewPage, each described by a TnItem (its caption in the side
// list, its title and subtitle), holding an optional content (a module's
// form, a grid over a dataset, a report, a centred text, a run summary) and
// its own sets of enabled and visible navigation buttons (Start, Last, Back,
// Next, Finish), whose captions it may change ("Salvar XML", "Relatório").
//
// The work of a wizard runs in its pages' events: entering a page (whenever
// it is shown, forward or back), Next and Back clicked (each may stop the
// move: a stop flag, or a failure, keeps the person on the page), Start and
// Last clicked; Finish ends the wizard through the process's handler. While
// a page's entering work runs, its Back, Next and Finish are disabled; they
// are enabled when it ends, also after a failure (a run page offers Finish
// once its run is over).
//
// The state lives in this object, owned by its process, so that the web
// host keeps it between requests; a wizard made with its tab process as
// owner is what that process offers the faces (ITnProcessoWizard).
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/modules/nProcessoWizard_U.h"

namespace report {

class TnDMPowerParamTab;

// A page's description: its caption in the side list, title and subtitle.
class TnItem {
 public:
  TnItem(std::string caption, std::string titulo, std::string subtitulo, bool imagem = false)
      : caption_(std::move(caption)), titulo_(std::move(titulo)), subtitulo_(std::move(subtitulo)), imagem_(imagem) {}
  const std::string& Caption() const { return caption_; }
  const std::string& Titulo() const { return titulo_; }
  const std::string& Subtitulo() const { return subtitulo_; }
  bool Imagem() const { return imagem_; }

 private:
  std::string caption_, titulo_, subtitulo_;
  bool imagem_;
};

// A set of navigation buttons.
class TnBotoesWizard {
 public:
  TnBotoesWizard() = default;
  TnBotoesWizard(std::initializer_list<fw::TnBotaoWizard> botoes) {
    for (fw::TnBotaoWizard b : botoes) Por(b, true);
  }
  bool Tem(fw::TnBotaoWizard b) const { return (bits_ >> static_cast<int>(b)) & 1u; }
  void Por(fw::TnBotaoWizard b, bool sim) {
    const auto bit = static_cast<std::uint8_t>(1u << static_cast<int>(b));
    bits_ = sim ? static_cast<std::uint8_t>(bits_ | bit) : static_cast<std::uint8_t>(bits_ & ~bit);
  }

 private:
  std::uint8_t bits_ = 0;
};

// A run summary: rich lines in Courier 10 by default.
class TnResumoWizard {
 public:
  void Limpar() { linhas_.clear(); }
  void Adicionar(fw::TnLinhaResumo linha) { linhas_.push_back(std::move(linha)); }
  void Adicionar(std::string texto, fw::TnCorResumo cor = fw::TnCorResumo::Padrao, bool negrito = false, bool falha = false) {
    Adicionar(fw::TnLinhaResumo{.texto = std::move(texto), .cor = cor, .negrito = negrito, .falha = falha});
  }
  const std::vector<fw::TnLinhaResumo>& Linhas() const { return linhas_; }
  bool TemFalha() const;

 private:
  std::vector<fw::TnLinhaResumo> linhas_;
};

// What a page shows below its title; a page's content may be swapped later
// (a report shown in place of the grids).
struct TnConteudoWizard {
  fw::TnConteudoPagina tipo = fw::TnConteudoPagina::Nenhum;
  fw::TnDMClientDataSet* formulario = nullptr;
  fw::TnClientDataSet* grade = nullptr;
  std::string relatorio = {};
  fw::TnTextoCentrado texto = {};

  static TnConteudoWizard Formulario(fw::TnDMClientDataSet& dm) {
    return {.tipo = fw::TnConteudoPagina::Formulario, .formulario = &dm};
  }
  static TnConteudoWizard Grade(fw::TnClientDataSet& ds) { return {.tipo = fw::TnConteudoPagina::Grade, .grade = &ds}; }
  static TnConteudoWizard Relatorio(std::string nome) {
    return {.tipo = fw::TnConteudoPagina::Relatorio, .relatorio = std::move(nome)};
  }
  static TnConteudoWizard Texto(fw::TnTextoCentrado texto) {
    return {.tipo = fw::TnConteudoPagina::Texto, .texto = std::move(texto)};
  }
  // The page's own summary (TnPaginaWizard::Resumo).
  static TnConteudoWizard Resumo() { return {.tipo = fw::TnConteudoPagina::Resumo}; }
};

class TnPaginaWizard {
 public:
  using TnEventoBotao = std::function<void(bool& parar)>;

  const TnItem& Item() const { return item_; }
  int Indice() const { return indice_; }

  // Entering the page (shown, forward or back).
  std::function<void()> OnEnterPage;
  // Set parar to keep the person on the page; a failure keeps it too.
  TnEventoBotao OnNextButtonClick, OnBackButtonClick;
  // Without a stop, Start shows the first page and Last the last one.
  TnEventoBotao OnStartButtonClick, OnLastButtonClick;

  // The page's own sets, as inserted and changed since.
  bool Habilitado(fw::TnBotaoWizard b) const { return habilitados_.Tem(b); }
  bool Visivel(fw::TnBotaoWizard b) const { return visiveis_.Tem(b); }
  void SetHabilitado(fw::TnBotaoWizard b, bool sim) {
    habilitados_.Por(b, sim);
    tocados_.Por(b, true);
  }
  // The buttons whose state was set since the mark (the page's own work
  // on entry decides them; the wizard turns the others back on).
  void MarcarBotoes() { tocados_ = {}; }
  bool BotaoDefinido(fw::TnBotaoWizard b) const { return tocados_.Tem(b); }
  void SetVisivel(fw::TnBotaoWizard b, bool sim) { visiveis_.Por(b, sim); }
  // The button's caption on this page; the wizard's own when none was given.
  const std::string& Caption(fw::TnBotaoWizard b) const;
  void SetCaption(fw::TnBotaoWizard b, std::string caption) { captions_[static_cast<int>(b)] = std::move(caption); }

  const TnConteudoWizard& Conteudo() const { return conteudo_; }
  void SetConteudo(TnConteudoWizard conteudo) { conteudo_ = std::move(conteudo); }
  // What the page's grid takes from the faces (nothing until the process
  // says so).
  const fw::TnEdicaoGradeWizard& EdicaoGrade() const { return edicaoGrade_; }
  void SetEdicaoGrade(fw::TnEdicaoGradeWizard edicao) { edicaoGrade_ = edicao; }
  TnResumoWizard& Resumo() { return resumo_; }
  const TnResumoWizard& Resumo() const { return resumo_; }
  // A check box below the content, kept at that address for the wizard's
  // life; the page's work reads its state when it runs.
  fw::TnCaixaWizard& AdicionarCaixa(fw::TnCaixaWizard caixa) { return caixas_.emplace_back(std::move(caixa)); }
  // The page's check box of that caption (without regard to case); nullptr
  // when there is none.
  const fw::TnCaixaWizard* Caixa(std::string_view caption) const;
  fw::TnCaixaWizard* Caixa(std::string_view caption) {
    return const_cast<fw::TnCaixaWizard*>(static_cast<const TnPaginaWizard&>(*this).Caixa(caption));
  }
  const std::deque<fw::TnCaixaWizard>& Caixas() const { return caixas_; }

 private:
  friend class TnFrmWizard;
  TnPaginaWizard(int indice, TnItem item, TnConteudoWizard conteudo, TnBotoesWizard habilitados,
                 TnBotoesWizard visiveis)
      : indice_(indice), item_(std::move(item)), conteudo_(std::move(conteudo)), habilitados_(habilitados),
        visiveis_(visiveis) {}

  int indice_;
  TnItem item_;
  TnConteudoWizard conteudo_;
  TnBotoesWizard habilitados_, visiveis_, tocados_;
  std::string captions_[5];
  TnResumoWizard resumo_;
  fw::TnEdicaoGradeWizard edicaoGrade_;
  std::deque<fw::TnCaixaWizard> caixas_;
};

class TnFrmWizard : public fw::ITnWizard {
 public:
  // With a tab process as owner, the process offers this wizard to the faces
  // for as long as it lives.
  explicit TnFrmWizard(TnDMPowerParamTab* dono = nullptr);
  ~TnFrmWizard() override;
  TnFrmWizard(const TnFrmWizard&) = delete;
  TnFrmWizard& operator=(const TnFrmWizard&) = delete;

  // Appends a page and returns it (kept at that address for the wizard's life).
  TnPaginaWizard& InsertInNewPage(TnConteudoWizard conteudo, TnItem item, TnBotoesWizard habilitados,
                                  TnBotoesWizard visiveis);
  int QuantidadePaginas() const { return static_cast<int>(paginas_.size()); }
  // EWizard for a page not there.
  TnPaginaWizard& Pagina(int indice);
  const TnPaginaWizard& Pagina(int indice) const;
  // nullptr before the first page is shown and after Finish.
  TnPaginaWizard* PaginaAtiva() { return atual_ < 0 ? nullptr : &Pagina(atual_); }

  // Shows a page and runs its entering work (the wizard's start at page 0).
  void Mostrar(int indice = 0);
  // Whether a button is offered now: visible and enabled on the current page.
  bool Visivel(fw::TnBotaoWizard b) const;
  bool Habilitado(fw::TnBotaoWizard b) const;
  // True while a page's entering work runs.
  bool Entrando() const { return entrando_ > 0; }

  // The end of the wizard; it runs after the wizard ended and may free it.
  // When it fails (before freeing anything) the wizard stays on its page.
  std::function<void()> OnFinishButtonClick;
  // After every change of the active page, before its entering work.
  std::function<void()> OnActivePageChanged;

  // Desktop details kept as plain properties.
  int larguraPainelLateral = 0;
  bool maximizado = false;
  bool nextPadrao = true;
  bool finishPadrao = true;

  // ITnWizard
  std::vector<std::string> CaptionsPaginas() const override;
  fw::TnVistaPaginaWizard VistaAtual() const override;
  bool Pressionar(fw::TnBotaoWizard botao) override;
  bool Terminado() const override { return terminado_; }
  bool InserirLinhaGrade(const std::vector<std::pair<std::string, std::string>>& valores) override;
  bool EditarCelulaGrade(int linha, const std::string& campo, const std::string& texto) override;
  bool ExcluirLinhaGrade(int linha) override;
  void MarcarCaixa(int pagina, const std::string& caption, bool marcada) override;
  int PaginaDaCaixa(const std::string& caption) const override;

 private:
  void ExigirOferecido(fw::TnBotaoWizard b) const;
  // The current page's grid when it takes that kind of change now.
  fw::TnClientDataSet& GradeQueAceita(bool fw::TnEdicaoGradeWizard::*edicao, const char* recusa);
  // Runs a button's handler; true when it did not stop.
  bool Seguir(const TnPaginaWizard::TnEventoBotao& evento);

  TnDMPowerParamTab* dono_;
  std::vector<std::unique_ptr<TnPaginaWizard>> paginas_;
  int atual_ = -1;
  int entrando_ = 0;
  bool terminado_ = false;
};

// The captions the wizard gives its buttons: "Início", "Último", "Voltar",
// "Avançar", "Finalizar".
const std::string& CaptionPadraoBotao(fw::TnBotaoWizard b);

}  // namespace report
