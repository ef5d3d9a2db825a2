#pragma once
// The selection: the small dialog in which a person chooses the context he
// works in (company, period, competence range) before opening modules, and
// its web face, where the host hands the same choice over as a parameter
// object. A library makes its own selection class the framework's by
// DefinirClasseSelecao at start-up; the host creates one instance of it per
// user context (SelecaoAtiva) and never knows the class itself.
//
// The dialog path: ShowSelecionar builds a TnDialogoSelecao over the
// parameters, calls DepoisCriarControles, and hands it to the context's
// presenter (the web client, a test). The presenter changes controls
// (AlterarControle: the value goes to the parameters, the control's OnChange
// runs) and closes it (FecharDialogo: FormCloseQuery decides; a raise keeps
// it open). After a confirmed close Atualizar runs with every control's name,
// then DepoisConfirmacao with the dialog.
// The web path: ValidarParametros / SetarParametros with a TnObjetoParametros.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nDM_U.h"
#include "platform/framework/datasets/nEventoDataSet_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nTipoCampo_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

class TnActionList;
class TnArvoreMenu;
class TnContextoHost;
class TnMetaClasse;

// The host's texts of the selection.
inline constexpr const char* kNWendSPeriodoSelecaoInvalido =
    "Período inválido: a competência inicial é posterior à competência final.";
inline constexpr const char* kNInvSCancelamentoSelecaoEmpresa = "A seleção da empresa foi cancelada.";

// One selection parameter: name, type and value (null when empty).
struct TnParamSelecao {
  std::string nome;
  TnTipoCampo tipo = TnTipoCampo::String;
  TnValor valor;

  bool Vazio() const;  // null or blank text
  // The value as the text the host publishes ("" when empty; dates dd/mm/yyyy).
  std::string Texto() const;
};

// The parameters in their fixed order; names without regard to case.
class TnParamsSelecao {
 public:
  int Count() const { return static_cast<int>(itens_.size()); }
  TnParamSelecao& operator[](int i) { return itens_.at(static_cast<size_t>(i)); }
  const TnParamSelecao& operator[](int i) const { return itens_.at(static_cast<size_t>(i)); }
  int IndexOf(std::string_view nome) const;  // -1 when absent
  TnParamSelecao* FindParam(std::string_view nome);
  const TnParamSelecao* FindParam(std::string_view nome) const;
  // std::out_of_range naming the parameter when absent.
  TnParamSelecao& ParamByName(std::string_view nome);

  TnParamSelecao& Adicionar(std::string nome, TnTipoCampo tipo, TnValor valor = {});
  void Remover(std::string_view nome);  // an absent name is passed over
  void Delete(int i);
  void Clear() { itens_.clear(); }
  bool Vazio() const { return itens_.empty(); }
  // The value converted to the parameter's type (EConvertError naming it).
  void DefinirValor(TnParamSelecao& p, const TnValor& valor);

 private:
  std::vector<TnParamSelecao> itens_;
};

// The selection component of the form: it holds the parameters.
class TnSelecao {
 public:
  TnParamsSelecao& GetParams() { return params_; }
  const TnParamsSelecao& GetParams() const { return params_; }

 private:
  TnParamsSelecao params_;
};

enum class TnResultadoModal { Nenhum, Ok, Cancel };

// An edit control of the dialog, one per shown parameter, in order.
struct TnControleSelecao {
  std::string nome;
  TnTipoCampo tipo = TnTipoCampo::String;
  std::string texto;  // as typed ("01/03/2025"); "" empty
  bool obrigatorio = false;
  bool podeFocar = true;
  bool focado = false;
  // After the person changed the text (the presenter fires it through AlterarControle).
  TnEvento<TnControleSelecao&> OnChange;

  bool Vazio() const { return ApararEspacos(texto).empty(); }
  void SetFocus() { focado = true; }
};

class TnDialogoSelecao {
 public:
  TnDialogoSelecao() = default;
  TnDialogoSelecao(const TnDialogoSelecao&) = delete;
  TnDialogoSelecao& operator=(const TnDialogoSelecao&) = delete;

  int Count() const { return static_cast<int>(controles_.size()); }
  TnControleSelecao& Controle(int i) { return *controles_.at(static_cast<size_t>(i)); }
  TnControleSelecao* ControlePorNome(std::string_view nome);
  TnControleSelecao& AdicionarControle(std::string nome, TnTipoCampo tipo, std::string texto, bool obrigatorio);

  TnResultadoModal ModalResult = TnResultadoModal::Nenhum;
  bool Aberto = true;

 private:
  std::vector<std::unique_ptr<TnControleSelecao>> controles_;
};

// The parameter object of the web path: members by name, without regard to
// case; an absent member reads as null.
class TnObjetoParametros {
 public:
  TnObjetoParametros() = default;
  TnObjetoParametros(std::initializer_list<std::pair<std::string, TnValor>> membros);
  TnValor Pegar(std::string_view nome) const;
  bool EhNulo(std::string_view nome) const;  // absent, null or blank text
  void Setar(std::string_view nome, TnValor valor);
  const std::vector<std::pair<std::string, TnValor>>& Membros() const { return membros_; }

 private:
  std::vector<std::pair<std::string, TnValor>> membros_;
};

// A value as the web client sends it, as the type asked: integers from their
// text, dates from dd/mm/yyyy, yyyy-mm-dd (a time may follow) or mm/yyyy
// (the month's first day). Null and blank stay null; EConvertError otherwise.
TnValor VarHtmlToVar(const TnValor& valor, TnTipoCampo tipo);

// The host's main window of a context (none on the command line): its
// actions and the menu refresh a selection asks for.
class ITnJanelaPrincipal {
 public:
  virtual ~ITnJanelaPrincipal() = default;
  virtual void AtualizarMenus() = 0;
  virtual TnActionList& Actions() = 0;
  // The host's menu form (TnFrmMenu), which switches no menus itself.
  virtual bool EhFormMenu() const { return false; }
  // The menu form's tree, whose categories the menu switches enable and
  // show; nullptr when the window has none.
  virtual TnArvoreMenu* Menu() { return nullptr; }
};
// Not owned; nullptr when the context has none.
ITnJanelaPrincipal* JanelaPrincipal(TnContextoHost& contexto);
// The tree the category switches act on: the main window's when it is the
// host's menu form, else nullptr (the switches then skip categories).
TnArvoreMenu* MenuDoHost(TnContextoHost& contexto);
void DefinirJanelaPrincipal(TnContextoHost& contexto, ITnJanelaPrincipal* janela);

class TnDMSelecao;
// Shows the dialog to the person and returns once it is closed.
using TnApresentadorSelecao = std::function<void(TnDMSelecao& selecao, TnDialogoSelecao& dialogo)>;
void DefinirApresentadorSelecao(TnContextoHost& contexto, TnApresentadorSelecao apresentador);

// The period setter a selection offers (the calculation-period module calls it).
class IPeriodoSelecaoFiltro {
 public:
  virtual void DefinirPeriodoCalculo(int codigoPerCalculo) = 0;

 protected:
  ~IPeriodoSelecaoFiltro() = default;
};

// A choice the selection offers in its lists: a company, or a period of one.
struct TnOpcaoSelecao {
  std::int64_t codigo = 0;
  std::string descricao;    // the company's name; the period's type of calculation
  std::string competencia;  // a period's competence, mm/aaaa; empty for a company
};

// A choice as a face hands it over, before the selection's checks: a null
// member is one the person left empty; dates as typed or as dates.
struct TnEscolhaSelecao {
  TnValor empresa, periodo, competDe, competAte;
};

class TnDMSelecao : public TnDM {
 public:
  TnDMSelecao() = default;

  TnParamsSelecao& Params() { return selecao_.GetParams(); }
  const TnParamsSelecao& Params() const { return selecao_.GetParams(); }

  // How many leading parameters the dialog shows; the rest are derived.
  virtual int QuantidadeDeParametrosMostrar() const;

  // The dialog path. Returns whether the person confirmed. Without a
  // presenter (no person to show it to) nothing changes and it answers false.
  virtual bool ShowSelecionar(const std::vector<std::string>& obrigatorios);
  // The dialog's values are taken (the changed names, ";"-joined). The base
  // shows the parameters' values again in the dialog's controls.
  virtual bool Atualizar(TnDialogoSelecao& dialogo, std::string alterados);
  // The base refuses to close a confirmed dialog with a required control empty.
  virtual void FormCloseQuery(TnDialogoSelecao& dialogo, bool& podeFechar);
  // After a confirmed dialog (nullptr in the web path). The base does nothing.
  virtual void DepoisConfirmacao(TnDialogoSelecao* dialogo);
  virtual void DepoisCriarControles(TnDialogoSelecao& dialogo);
  // Empties every parameter and the period text.
  virtual void LimparSelecao();
  // The host refreshes its menus; the base switches nothing.
  virtual void HabilitarDesabilitarMenus(TnActionList& actions);

  // The web path. The base checks nothing and sets nothing.
  virtual void ValidarParametros(TnObjetoParametros& parametros, std::string& textoExibir, TnActionList* actions);
  virtual void SetarParametros(TnObjetoParametros* parametros);

  // A parameter's value by name; false when there is none.
  virtual bool PegarValor(std::string_view nome, TnValor& valor);
  // Converted to the parameter's type; a name not there is added with the value's own type.
  virtual void SetarValor(std::string_view nome, const TnValor& valor);
  // What the host shows as the active selection.
  virtual std::string SelecaoTextoExibir();

  // The lists the web client picks from, as the person may choose: the
  // companies, and the periods of one (newest competence first). The base
  // offers none (the codes are typed).
  virtual std::vector<TnOpcaoSelecao> EmpresasParaEscolha();
  virtual std::vector<TnOpcaoSelecao> PeriodosParaEscolha(int empresa);

  // What the selection proposes for the members a face without a dialog (the
  // command line) left empty, as its dialog proposes them when a company is
  // typed. Members given are kept. Returns the chosen period's competence
  // (mm/aaaa; "" without a period). A refusal is an EnField on the member's
  // parameter (CODIGOEMPRESA, CODIGOPERCALCULO). The base proposes nothing.
  virtual std::string ProporEscolha(TnEscolhaSelecao& escolha);

  // The active period's start date (dd/mm/yyyy), kept for the host.
  void CarregarDataPeridoAtivo(const std::string& dataInicial);
  const std::string& DataPeriodoAtivo() const { return dataPeriodoAtivo_; }
  // The company must exist ("Empresa não encontrada!" otherwise); 0 passes.
  void ValidarEmpresaSelecao(int codigoEmpresa);

  // The period text the host shows as the active period.
  const std::string& TextoPeriodo() const { return textoPeriodo_; }
  void DefinirTextoPeriodo(std::string texto) { textoPeriodo_ = std::move(texto); }

  // For the presenter: a person typed into a control / closes the dialog.
  // FecharDialogo returns whether it closed; a raise leaves it open.
  void AlterarControle(TnDialogoSelecao& dialogo, std::string_view nome, std::string texto);
  bool FecharDialogo(TnDialogoSelecao& dialogo, TnResultadoModal resultado);

 protected:
  // The context's main window, or nullptr.
  ITnJanelaPrincipal* Janela() const;

 private:
  TnSelecao selecao_;
  std::string textoPeriodo_;
  std::string dataPeriodoAtivo_;
};

// The framework's selection class (FnDMSelecaoClass): set by a library's
// start-up, cleared by its shut-down. Process-wide: a class, not state.
void DefinirClasseSelecao(const TnMetaClasse* classe);
const TnMetaClasse* FnDMSelecaoClass();

// The context's one selection, created from FnDMSelecaoClass on first use
// and ended with the context; nullptr when no class is set.
TnDMSelecao* SelecaoAtiva(TnContextoHost& contexto);
TnDMSelecao* SelecaoAtivaSeExiste(TnContextoHost& contexto);

// The choice confirmed on the context's selection by its web path
// (ValidarParametros against `actions`, the context's when null, then
// SetarParametros): the selection's checks and messages pass unchanged.
// Returns the text that shows it; std::runtime_error when no library
// offers a selection.
std::string ConfirmarParametrosSelecao(TnContextoHost& contexto, TnObjetoParametros& parametros,
                                       TnActionList* actions = nullptr);

}  // namespace fw
