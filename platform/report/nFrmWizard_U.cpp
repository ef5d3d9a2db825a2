#include "nFrmWizard_U.h"

#include <algorithm>

#include "nDMPowerParamTab_U.h"

namespace fw {

const std::string& CaptionPadraoBotao(TnBotaoWizard b) {
  static const std::string kCaptions[] = {"Início", "Último", "Voltar", "Avançar", "Finalizar"};
  return kCaptions[static_cast<int>(b)];
}

bool TnResumoWizard::TemFalha() const {
  return std::any_of(linhas_.begin(), linhas_.end(), [](const TnLinhaResumo& l) { return l.falha; });
}

const std::string& TnPaginaWizard::Caption(TnBotaoWizard b) const {
  const std::string& propria = captions_[static_cast<int>(b)];
  return propria.empty() ? CaptionPadraoBotao(b) : propria;
}

TnFrmWizard::TnFrmWizard(TnDMPowerParamTab* dono) : dono_(dono) {
  if (dono_) dono_->ColocarWizard(this);
}

TnFrmWizard::~TnFrmWizard() {
  if (dono_ && dono_->WizardAtivo() == this) dono_->ColocarWizard(nullptr);
}

TnPaginaWizard& TnFrmWizard::InsertInNewPage(TnConteudoWizard conteudo, TnItem item, TnBotoesWizard habilitados,
                                             TnBotoesWizard visiveis) {
  paginas_.push_back(std::unique_ptr<TnPaginaWizard>(
      new TnPaginaWizard(QuantidadePaginas(), std::move(item), std::move(conteudo), habilitados, visiveis)));
  return *paginas_.back();
}

TnPaginaWizard& TnFrmWizard::Pagina(int indice) {
  if (indice < 0 || indice >= QuantidadePaginas())
    throw EWizard("Página " + std::to_string(indice) + " não existe no assistente");
  return *paginas_[static_cast<std::size_t>(indice)];
}

const TnPaginaWizard& TnFrmWizard::Pagina(int indice) const { return const_cast<TnFrmWizard*>(this)->Pagina(indice); }

void TnFrmWizard::Mostrar(int indice) {
  TnPaginaWizard& pagina = Pagina(indice);
  atual_ = indice;
  terminado_ = false;
  if (OnActivePageChanged) OnActivePageChanged();
  if (!pagina.OnEnterPage) return;
  // Back, Next and Finish are off while the page's work runs, and on again
  // when it ends, whatever happened to it.
  struct TnEntrada {
    TnPaginaWizard& pagina;
    int& contador;
    TnEntrada(TnPaginaWizard& p, int& c) : pagina(p), contador(c) {
      ++contador;
      Por(false);
    }
    ~TnEntrada() {
      Por(true);
      --contador;
    }
    void Por(bool sim) {
      for (TnBotaoWizard b : {TnBotaoWizard::Back, TnBotaoWizard::Next, TnBotaoWizard::Finish})
        pagina.SetHabilitado(b, sim);
    }
  } entrada(pagina, entrando_);
  pagina.OnEnterPage();
}

bool TnFrmWizard::Visivel(TnBotaoWizard b) const { return atual_ >= 0 && Pagina(atual_).Visivel(b); }

bool TnFrmWizard::Habilitado(TnBotaoWizard b) const { return atual_ >= 0 && Pagina(atual_).Habilitado(b); }

void TnFrmWizard::ExigirOferecido(TnBotaoWizard b) const {
  if (atual_ < 0) throw EWizard("O assistente não está em nenhuma página");
  if (!Visivel(b) || !Habilitado(b))
    throw EWizard("O botão " + Pagina(atual_).Caption(b) + " não está disponível na página " +
                  Pagina(atual_).Item().Caption());
}

bool TnFrmWizard::Seguir(const TnPaginaWizard::TnEventoBotao& evento) {
  bool parar = false;
  if (evento) evento(parar);
  return !parar;
}

bool TnFrmWizard::Pressionar(TnBotaoWizard botao) {
  ExigirOferecido(botao);
  TnPaginaWizard& pagina = Pagina(atual_);
  switch (botao) {
    case TnBotaoWizard::Next:
      if (atual_ + 1 >= QuantidadePaginas()) throw EWizard("O assistente já está na última página");
      if (!Seguir(pagina.OnNextButtonClick)) return false;
      Mostrar(atual_ + 1);
      return true;
    case TnBotaoWizard::Back:
      if (atual_ == 0) throw EWizard("O assistente já está na primeira página");
      if (!Seguir(pagina.OnBackButtonClick)) return false;
      Mostrar(atual_ - 1);
      return true;
    case TnBotaoWizard::Start:
      if (!Seguir(pagina.OnStartButtonClick)) return false;
      Mostrar(0);
      return true;
    case TnBotaoWizard::Last:
      if (!Seguir(pagina.OnLastButtonClick)) return false;
      Mostrar(QuantidadePaginas() - 1);
      return true;
    case TnBotaoWizard::Finish: {
      atual_ = -1;
      terminado_ = true;
      // The handler may free the wizard: nothing of it is touched after.
      const std::function<void()> finalizar = OnFinishButtonClick;
      if (finalizar) finalizar();
      return true;
    }
  }
  return false;
}

std::vector<std::string> TnFrmWizard::CaptionsPaginas() const {
  std::vector<std::string> captions;
  for (const auto& p : paginas_) captions.push_back(p->Item().Caption());
  return captions;
}

TnVistaPaginaWizard TnFrmWizard::VistaAtual() const {
  TnVistaPaginaWizard vista;
  if (atual_ < 0) return vista;
  const TnPaginaWizard& pagina = Pagina(atual_);
  vista.indice = atual_;
  vista.caption = pagina.Item().Caption();
  vista.titulo = pagina.Item().Titulo();
  vista.subtitulo = pagina.Item().Subtitulo();
  const TnConteudoWizard& conteudo = pagina.Conteudo();
  vista.conteudo = conteudo.tipo;
  vista.formulario = conteudo.formulario;
  vista.grade = conteudo.grade;
  vista.relatorio = conteudo.relatorio;
  vista.texto = conteudo.texto;
  vista.resumo = pagina.Resumo().Linhas();
  for (TnBotaoWizard b : kBotoesWizard)
    vista.botoes.push_back({.botao = b, .caption = pagina.Caption(b), .visivel = Visivel(b), .habilitado = Habilitado(b)});
  return vista;
}

}  // namespace fw
