#include "nFrmWizard_U.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "nDMPowerParamTab_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace report {

using namespace fw;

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

const TnCaixaWizard* TnPaginaWizard::Caixa(std::string_view caption) const {
  for (const TnCaixaWizard& c : caixas_)
    if (IguaisSemCaixa(c.caption, caption)) return &c;
  return nullptr;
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
  // when it ends, whatever happened to it, unless the work set them itself
  // (a run that failed keeps only Back, one that ended keeps no Back).
  struct TnEntrada {
    TnPaginaWizard& pagina;
    int& contador;
    TnEntrada(TnPaginaWizard& p, int& c) : pagina(p), contador(c) {
      ++contador;
      for (TnBotaoWizard b : {TnBotaoWizard::Back, TnBotaoWizard::Next, TnBotaoWizard::Finish}) pagina.SetHabilitado(b, false);
      pagina.MarcarBotoes();
    }
    ~TnEntrada() {
      for (TnBotaoWizard b : {TnBotaoWizard::Back, TnBotaoWizard::Next, TnBotaoWizard::Finish})
        if (!pagina.BotaoDefinido(b)) pagina.SetHabilitado(b, true);
      --contador;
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
      const int pagina = atual_;
      atual_ = -1;
      terminado_ = true;
      // The handler may free the wizard: nothing of it is touched after. A
      // handler that fails has freed nothing, and the page stays.
      const std::function<void()> finalizar = OnFinishButtonClick;
      try {
        if (finalizar) finalizar();
      } catch (...) {
        atual_ = pagina;
        terminado_ = false;
        throw;
      }
      return true;
    }
  }
  return false;
}

void TnFrmWizard::MarcarCaixa(int pagina, const std::string& caption, bool marcada) {
  TnPaginaWizard& p = Pagina(pagina);
  TnCaixaWizard* caixa = p.Caixa(caption);
  if (!caixa) throw EWizard("A página " + p.Item().Caption() + " não tem a caixa " + caption);
  caixa->marcada = marcada;
}

int TnFrmWizard::PaginaDaCaixa(const std::string& caption) const {
  for (const auto& p : paginas_)
    if (p->Caixa(caption)) return p->Indice();
  return -1;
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
  if (conteudo.tipo == TnConteudoPagina::Grade && conteudo.grade) vista.edicaoGrade = pagina.EdicaoGrade();
  vista.relatorio = conteudo.relatorio;
  vista.texto = conteudo.texto;
  vista.resumo = pagina.Resumo().Linhas();
  vista.caixas.assign(pagina.Caixas().begin(), pagina.Caixas().end());
  for (TnBotaoWizard b : kBotoesWizard)
    vista.botoes.push_back({.botao = b, .caption = pagina.Caption(b), .visivel = Visivel(b), .habilitado = Habilitado(b)});
  return vista;
}

// ---------------------------------------------------------------- the grid typed by the faces

namespace {

// A column the person types into: shown, and open to typing now.
TnField& CampoDigitavel(TnClientDataSet& ds, const std::string& nome) {
  TnField* f = ds.FindField(nome);
  if (!f || !f->Visible) throw std::out_of_range("A grade não tem a coluna " + nome);
  if (f->ReadOnly || ds.ReadOnly) throw std::logic_error(TextoCampoNaoAlteravel(*f));
  return *f;
}

void ExigirLinha(const TnClientDataSet& ds, int linha) {
  if (linha < 0 || linha >= ds.RecordCount())
    throw std::out_of_range("A grade não tem a linha " + std::to_string(linha + 1));
}

// The row's change run as the grid runs it: a silent abort answers false,
// any failure leaves nothing of the change.
bool NaLinha(TnClientDataSet& ds, const std::function<void()>& mudar) {
  try {
    mudar();
    return true;
  } catch (const EAbort&) {
    if (ds.EmEdicao()) ds.Cancel();
    return false;
  } catch (...) {
    if (ds.EmEdicao()) ds.Cancel();
    throw;
  }
}

}  // namespace

TnClientDataSet& TnFrmWizard::GradeQueAceita(bool TnEdicaoGradeWizard::*edicao, const char* recusa) {
  if (atual_ < 0) throw EWizard("O assistente não está em nenhuma página");
  TnPaginaWizard& pagina = Pagina(atual_);
  const TnConteudoWizard& conteudo = pagina.Conteudo();
  if (conteudo.tipo != TnConteudoPagina::Grade || !conteudo.grade)
    throw EWizard("A página " + pagina.Item().Caption() + " não tem grade");
  if (!(pagina.EdicaoGrade().*edicao))
    throw EWizard("A grade da página " + pagina.Item().Caption() + " não " + recusa);
  conteudo.grade->CheckBrowseMode();
  return *conteudo.grade;
}

bool TnFrmWizard::InserirLinhaGrade(const std::vector<std::pair<std::string, std::string>>& valores) {
  TnClientDataSet& ds = GradeQueAceita(&TnEdicaoGradeWizard::inserir, "aceita novas linhas");
  std::vector<TnField*> campos;
  for (const auto& [nome, texto] : valores) campos.push_back(&CampoDigitavel(ds, nome));
  return NaLinha(ds, [&] {
    ds.Append();
    for (std::size_t i = 0; i < campos.size(); ++i) {
      TnField& f = *campos[i];
      NoCampoDigitado(f, [&] { f.DefinirTexto(valores[i].second); });
    }
    ds.Post();
  });
}

bool TnFrmWizard::EditarCelulaGrade(int linha, const std::string& campo, const std::string& texto) {
  TnClientDataSet& ds = GradeQueAceita(&TnEdicaoGradeWizard::alterar, "permite alterar suas linhas");
  ExigirLinha(ds, linha);
  TnField& f = CampoDigitavel(ds, campo);
  return NaLinha(ds, [&] {
    ds.SetRecNo(linha + 1);
    ds.Edit();
    NoCampoDigitado(f, [&] { f.DefinirTexto(texto); });
    ds.Post();
  });
}

bool TnFrmWizard::ExcluirLinhaGrade(int linha) {
  TnClientDataSet& ds = GradeQueAceita(&TnEdicaoGradeWizard::excluir, "permite excluir linhas");
  ExigirLinha(ds, linha);
  return NaLinha(ds, [&] {
    ds.SetRecNo(linha + 1);
    ds.Delete();
  });
}

}  // namespace report
