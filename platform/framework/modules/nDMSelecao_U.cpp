/*
 * Holds a context's selection as typed, named parameters and fills them from a dialog or from a
 * web parameter object. In the dialog path, ShowSelecionar copies the parameters into controls,
 * and the presenter writes each edit back through AlterarControle and closes through
 * FecharDialogo. Anything but a confirmed close puts the earlier parameters back. In the web path,
 * ConfirmarParametrosSelecao validates the object and then applies it to the selection that
 * SelecaoAtiva builds on first use. The main window, presenter and selection are kept per context,
 * while the selection's class is shared by the whole process.
 */
#include "nDMSelecao_U.h"

#include <atomic>
#include <stdexcept>

#include "platform/framework/interface/nAction_U.h"
#include "nContextoHost_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "nModosHost_U.h"
#include "nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace fw {

// ---------------------------------------------------------------- parameters

bool TnParamSelecao::Vazio() const {
  if (valor.EhNulo()) return true;
  if (const auto* s = std::get_if<std::string>(&valor.Bruto())) return ApararEspacos(*s).empty();
  return false;
}

std::string TnParamSelecao::Texto() const {
  if (valor.EhNulo()) return {};
  if (tipo == TnTipoCampo::Date || tipo == TnTipoCampo::TimeStamp) {
    // Blank text held in a date parameter is returned as it stands, because the date conversion
    // below is meant for real content.
    if (const auto* s = std::get_if<std::string>(&valor.Bruto()); s && ApararEspacos(*s).empty()) return *s;
    return valor.ComoData().ParaTextoBR();
  }
  return valor.ComoString();
}

int TnParamsSelecao::IndexOf(std::string_view nome) const {
  for (size_t i = 0; i < itens_.size(); ++i)
    if (IguaisSemCaixa(itens_[i].nome, nome)) return static_cast<int>(i);
  return -1;
}

// The pointer goes into the vector's own storage, so adding or removing a parameter can leave it
// dangling. Look the parameter up again after such a change.
TnParamSelecao* TnParamsSelecao::FindParam(std::string_view nome) {
  const int i = IndexOf(nome);
  return i < 0 ? nullptr : &itens_[static_cast<size_t>(i)];
}

const TnParamSelecao* TnParamsSelecao::FindParam(std::string_view nome) const {
  const int i = IndexOf(nome);
  return i < 0 ? nullptr : &itens_[static_cast<size_t>(i)];
}

TnParamSelecao& TnParamsSelecao::ParamByName(std::string_view nome) {
  if (auto* p = FindParam(nome)) return *p;
  throw std::out_of_range("Parâmetro da seleção não encontrado: " + std::string(nome));
}

TnParamSelecao& TnParamsSelecao::Adicionar(std::string nome, TnTipoCampo tipo, TnValor valor) {
  // The entry is appended with a null value first, so that DefinirValor can convert the value by
  // the type already stored in it. The returned reference is good only until the list next
  // changes.
  itens_.push_back({std::move(nome), tipo, {}});
  DefinirValor(itens_.back(), valor);
  return itens_.back();
}

void TnParamsSelecao::Remover(std::string_view nome) {
  const int i = IndexOf(nome);
  if (i >= 0) Delete(i);
}

// The index must lie between 0 and Count() - 1. It is not checked here, unlike in operator[],
// which throws; Remover calls this only after IndexOf has found the name.
void TnParamsSelecao::Delete(int i) { itens_.erase(itens_.begin() + i); }

void TnParamsSelecao::DefinirValor(TnParamSelecao& p, const TnValor& valor) {
  if (valor.EhNulo()) {
    p.valor = {};
    return;
  }
  // Blank text becomes null for every type, so "  " given to a numeric or date parameter clears it
  // instead of failing to convert.
  if (const auto* s = std::get_if<std::string>(&valor.Bruto()); s && ApararEspacos(*s).empty()) {
    p.valor = {};
    return;
  }
  try {
    // The parameter's type decides the conversion, not the value's: the three text types store a
    // string, Date stores a date, and the rest go through the general converter. The assignment
    // comes after the conversion, so a failed one leaves the old value in place.
    switch (p.tipo) {
      case TnTipoCampo::String:
      case TnTipoCampo::FixedChar:
      case TnTipoCampo::Memo: p.valor = valor.ComoString(); break;
      case TnTipoCampo::Date: p.valor = valor.ComoData(); break;
      default: p.valor = valor.Converter(TnDefTipo{p.tipo});
    }
  } catch (const EConvertError& e) {
    throw EConvertError(p.nome + ": " + e.what());
  }
}

// ---------------------------------------------------------------- dialog

TnControleSelecao* TnDialogoSelecao::ControlePorNome(std::string_view nome) {
  for (auto& c : controles_)
    if (IguaisSemCaixa(c->nome, nome)) return c.get();
  return nullptr;
}

TnControleSelecao& TnDialogoSelecao::AdicionarControle(std::string nome, TnTipoCampo tipo, std::string texto,
                                                       bool obrigatorio) {
  // Each control has its own allocation, so references to it stay valid while the vector grows as
  // more controls are added.
  auto c = std::make_unique<TnControleSelecao>();
  c->nome = std::move(nome);
  c->tipo = tipo;
  c->texto = std::move(texto);
  c->obrigatorio = obrigatorio;
  controles_.push_back(std::move(c));
  return *controles_.back();
}

// ---------------------------------------------------------------- web parameter object

TnObjetoParametros::TnObjetoParametros(std::initializer_list<std::pair<std::string, TnValor>> membros) {
  // Going through Setar means a name repeated in the list, even in another case, makes one member
  // holding the last value.
  for (const auto& [nome, valor] : membros) Setar(nome, valor);
}

TnValor TnObjetoParametros::Pegar(std::string_view nome) const {
  for (const auto& [n, v] : membros_)
    if (IguaisSemCaixa(n, nome)) return v;
  return {};
}

bool TnObjetoParametros::EhNulo(std::string_view nome) const {
  const TnValor v = Pegar(nome);
  if (v.EhNulo()) return true;
  const auto* s = std::get_if<std::string>(&v.Bruto());
  return s && ApararEspacos(*s).empty();
}

void TnObjetoParametros::Setar(std::string_view nome, TnValor valor) {
  for (auto& [n, v] : membros_)
    if (IguaisSemCaixa(n, nome)) {
      // Only the value is replaced; the member keeps its position and the spelling under which it
      // was first set.
      v = std::move(valor);
      return;
    }
  membros_.emplace_back(std::string(nome), std::move(valor));
}

TnValor VarHtmlToVar(const TnValor& valor, TnTipoCampo tipo) {
  if (valor.EhNulo()) return {};
  const auto* s = std::get_if<std::string>(&valor.Bruto());
  if (s && ApararEspacos(*s).empty()) return {};
  if (tipo != TnTipoCampo::Date && tipo != TnTipoCampo::TimeStamp)
    return tipo == TnTipoCampo::String ? TnValor(valor.ComoString()) : valor.Converter(TnDefTipo{tipo});
  // A date type asked of a value that is not text needs no parsing, so the value's own conversion
  // is used.
  if (!s) return TnValor(valor.ComoDataHora());
  const std::string_view texto = ApararEspacos(*s);
  // The month form is tried before the full date, so "03/2025" gives 1 March 2025. Either way the
  // result is a date-time value, even when the type asked is Date.
  if (auto d = TnData::LerMesAno(texto)) return TnValor(TnDataHora(*d));
  if (auto d = TnDataHora::Ler(texto)) return TnValor(*d);
  throw EConvertError("Data inválida: " + std::string(texto));
}

// ---------------------------------------------------------------- per-context hooks

namespace {

struct TnEstadoSelecaoContexto {
  ITnJanelaPrincipal* janela = nullptr;
  TnApresentadorSelecao apresentador;
};

// Ends the selection the way the registry ends a module: its destroy hook, then freed.
struct TnSelecaoDoContexto {
  std::unique_ptr<TnDMSelecao> dm;
  ~TnSelecaoDoContexto() {
    if (!dm) return;
    // An exception leaving a destructor would end the process, so whatever the hook throws is
    // swallowed and the module is still freed.
    try {
      dm->DataModuleDestroy();
    } catch (...) {
    }
  }
};

// Atomic because the whole process shares it, so the class can be set while another thread reads
// it. The pointer is not owned and must stay valid while it is set here.
std::atomic<const TnMetaClasse*> gClasseSelecao{nullptr};

}  // namespace

ITnJanelaPrincipal* JanelaPrincipal(TnContextoHost& contexto) {
  return contexto.Servico<TnEstadoSelecaoContexto>().janela;
}

void DefinirJanelaPrincipal(TnContextoHost& contexto, ITnJanelaPrincipal* janela) {
  contexto.Servico<TnEstadoSelecaoContexto>().janela = janela;
}

TnArvoreMenu* MenuDoHost(TnContextoHost& contexto) {
  ITnJanelaPrincipal* janela = JanelaPrincipal(contexto);
  return janela && janela->EhFormMenu() ? janela->Menu() : nullptr;
}

void DefinirApresentadorSelecao(TnContextoHost& contexto, TnApresentadorSelecao apresentador) {
  contexto.Servico<TnEstadoSelecaoContexto>().apresentador = std::move(apresentador);
}

void DefinirClasseSelecao(const TnMetaClasse* classe) { gClasseSelecao.store(classe); }
const TnMetaClasse* FnDMSelecaoClass() { return gClasseSelecao.load(); }

// Looks without creating, so it suits callers that must not start a selection merely by asking for
// one.
TnDMSelecao* SelecaoAtivaSeExiste(TnContextoHost& contexto) {
  auto* s = contexto.ServicoSeExiste<TnSelecaoDoContexto>();
  return s ? s->dm.get() : nullptr;
}

TnDMSelecao* SelecaoAtiva(TnContextoHost& contexto) {
  if (TnDMSelecao* atual = SelecaoAtivaSeExiste(contexto)) return atual;
  const TnMetaClasse* classe = FnDMSelecaoClass();
  if (!classe) return nullptr;
  std::unique_ptr<TnDM> dm = classe->Criar();
  // The registered class builds a general TnDM, so its real type is checked here. If the cast
  // fails, dm still owns the object and frees it as the exception leaves.
  auto* selecao = dynamic_cast<TnDMSelecao*>(dm.get());
  if (!selecao) throw ERegistroClasse("A classe " + classe->Nome() + " não é uma seleção");
  std::unique_ptr<TnDMSelecao> nova(selecao);
  // Ownership has already passed to nova; dm must let go or the object would be freed twice.
  dm.release();
  nova->DefinirIdentidade({.classe = classe->Nome(), .contexto = &contexto, .meta = classe});
  const TnModosHost& modos = ModosHost(contexto);
  TnModosDM modosDM;
  // Either the web or the http mode of the host makes the selection run as web.
  modosDM.web = modos.web || modos.http;
  modosDM.cloud = modos.cloud;
  modosDM.httpExe = modos.httpExe;
  modosDM.modoTeste = modos.modoTeste;
  modosDM.semForm = true;
  nova->DefinirModos(modosDM);
  {
    TnEscopoContexto escopo(contexto);
    // Identity and modes are set before this hook so that it can rely on them. If it throws, nova
    // is freed and nothing is stored, so the next call starts afresh.
    nova->AfterConstruction();
  }
  // The selection is published only once fully built. AfterConstruction therefore must not call
  // SelecaoAtiva, which would find nothing stored and build another.
  auto& guarda = contexto.Servico<TnSelecaoDoContexto>();
  guarda.dm = std::move(nova);
  return guarda.dm.get();
}

// ---------------------------------------------------------------- the base

int TnDMSelecao::QuantidadeDeParametrosMostrar() const { return Params().Count(); }

ITnJanelaPrincipal* TnDMSelecao::Janela() const { return TemContexto() ? JanelaPrincipal(Contexto()) : nullptr; }

bool TnDMSelecao::ShowSelecionar(const std::vector<std::string>& obrigatorios) {
  TnApresentadorSelecao apresentador;
  if (TemContexto()) apresentador = Contexto().Servico<TnEstadoSelecaoContexto>().apresentador;
  if (!apresentador) return false;
  // AlterarControle writes to the parameters while the dialog is still open, so undoing a
  // cancelled dialog needs this full copy.
  const TnParamsSelecao antes = Params();
  TnDialogoSelecao dialogo;
  for (int i = 0; i < Params().Count(); ++i) {
    const TnParamSelecao& p = Params()[i];
    bool obrigatorio = false;
    for (const auto& n : obrigatorios) obrigatorio = obrigatorio || IguaisSemCaixa(n, p.nome);
    dialogo.AdicionarControle(p.nome, p.tipo, p.Texto(), obrigatorio);
  }
  DepoisCriarControles(dialogo);
  apresentador(*this, dialogo);
  // A presenter that returns without closing the dialog leaves Nenhum, which counts as a cancel.
  // The whole list is put back, including parameters added or removed meanwhile.
  if (dialogo.ModalResult != TnResultadoModal::Ok) {
    Params() = antes;
    return false;
  }
  // The chosen values are taken once, on confirmation: a cancelled dialog
  // leaves the selection as it was.
  std::string nomes;
  // Two controls named A and B give "A;B", with no trailing separator.
  for (int i = 0; i < dialogo.Count(); ++i) nomes += (i ? ";" : "") + dialogo.Controle(i).nome;
  Atualizar(dialogo, nomes);
  DepoisConfirmacao(&dialogo);
  return true;
}

bool TnDMSelecao::Atualizar(TnDialogoSelecao& dialogo, std::string alterados) {
  (void)alterados;
  for (int i = 0; i < dialogo.Count(); ++i) {
    TnControleSelecao& c = dialogo.Controle(i);
    // A control with no parameter of its name keeps its text.
    if (const TnParamSelecao* p = Params().FindParam(c.nome)) c.texto = p->Texto();
  }
  return true;
}

void TnDMSelecao::FormCloseQuery(TnDialogoSelecao& dialogo, bool& podeFechar) {
  // Required fields matter only when confirming; a cancel may close with them empty.
  if (!podeFechar || dialogo.ModalResult != TnResultadoModal::Ok) return;
  for (int i = 0; i < dialogo.Count(); ++i) {
    TnControleSelecao& c = dialogo.Controle(i);
    if (c.obrigatorio && c.Vazio()) {
      // Focus is set before the throw, so the presenter finds the first empty required control
      // already marked.
      if (c.podeFocar) c.SetFocus();
      throw EnField(c.nome, "O campo " + c.nome + " é obrigatório");
    }
  }
}

void TnDMSelecao::DepoisConfirmacao(TnDialogoSelecao*) {}
void TnDMSelecao::DepoisCriarControles(TnDialogoSelecao&) {}

void TnDMSelecao::LimparSelecao() {
  // Only the values are emptied; the parameters keep their names, types and order.
  for (int i = 0; i < Params().Count(); ++i) Params()[i].valor = {};
  textoPeriodo_.clear();
  dataPeriodoAtivo_.clear();
}

void TnDMSelecao::HabilitarDesabilitarMenus(TnActionList&) {}

void TnDMSelecao::ValidarParametros(TnObjetoParametros&, std::string&, TnActionList*) {}
void TnDMSelecao::SetarParametros(TnObjetoParametros*) {}

bool TnDMSelecao::PegarValor(std::string_view nome, TnValor& valor) {
  const TnParamSelecao* p = Params().FindParam(nome);
  if (!p) return false;
  valor = p->valor;
  return true;
}

void TnDMSelecao::SetarValor(std::string_view nome, const TnValor& valor) {
  if (TnParamSelecao* p = Params().FindParam(nome)) {
    Params().DefinirValor(*p, valor);
    return;
  }
  // A null value carries no type to copy, so the new parameter becomes a String, and later values
  // set under that name are stored as text.
  const TnTipoCampo tipo = valor.EhNulo() ? TnTipoCampo::String : valor.Tipo();
  Params().Adicionar(std::string(nome), tipo, valor);
}

std::string TnDMSelecao::SelecaoTextoExibir() { return textoPeriodo_; }

std::vector<TnOpcaoSelecao> TnDMSelecao::EmpresasParaEscolha() { return {}; }

std::vector<TnOpcaoSelecao> TnDMSelecao::PeriodosParaEscolha(int) { return {}; }

std::string TnDMSelecao::ProporEscolha(TnEscolhaSelecao&) { return {}; }

void TnDMSelecao::CarregarDataPeridoAtivo(const std::string& dataInicial) { dataPeriodoAtivo_ = dataInicial; }

void TnDMSelecao::ValidarEmpresaSelecao(int codigoEmpresa) {
  // Negative codes pass like 0, without a query.
  if (codigoEmpresa <= 0) return;
  if (!PegarTemRegistro("EMPRESA", "CODIGOEMPRESA", "CODIGOEMPRESA = :EMPRESA", {{"EMPRESA", codigoEmpresa}}))
    throw std::runtime_error("Empresa não encontrada!");
}

void TnDMSelecao::AlterarControle(TnDialogoSelecao& dialogo, std::string_view nome, std::string texto) {
  TnControleSelecao* c = dialogo.ControlePorNome(nome);
  if (!c) throw std::out_of_range("Controle da seleção não encontrado: " + std::string(nome));
  c->texto = std::move(texto);
  // The parameter is updated before OnChange fires, so a handler reads the converted new value. A
  // control without a matching parameter changes only its text.
  if (TnParamSelecao* p = Params().FindParam(c->nome)) Params().DefinirValor(*p, TnValor(c->texto));
  c->OnChange(*c);
}

bool TnDMSelecao::FecharDialogo(TnDialogoSelecao& dialogo, TnResultadoModal resultado) {
  // Set before the query because FormCloseQuery reads it to tell a confirmation from a cancel.
  dialogo.ModalResult = resultado;
  bool podeFechar = true;
  try {
    FormCloseQuery(dialogo, podeFechar);
  } catch (...) {
    // Back to Nenhum, so that a refused confirmation is not taken for an Ok by ShowSelecionar if
    // the presenter then gives up.
    dialogo.ModalResult = TnResultadoModal::Nenhum;
    throw;
  }
  if (!podeFechar) {
    dialogo.ModalResult = TnResultadoModal::Nenhum;
    return false;
  }
  dialogo.Aberto = false;
  return true;
}

std::string ConfirmarParametrosSelecao(TnContextoHost& contexto, TnObjetoParametros& parametros,
                                       TnActionList* actions) {
  TnDMSelecao* selecao = SelecaoAtiva(contexto);
  if (!selecao) throw std::runtime_error("Nenhuma biblioteca carregada oferece a seleção de empresa e período");
  std::string texto;
  // Validation comes first and may adjust the object, since it gets it by reference;
  // SetarParametros then receives that same object. If validation throws, nothing is applied.
  selecao->ValidarParametros(parametros, texto, actions ? actions : &ActionsDoContexto(contexto));
  selecao->SetarParametros(&parametros);
  return texto;
}

}  // namespace fw
