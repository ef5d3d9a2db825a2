#pragma once
// Actions: what a menu item, a tool button or a right is. A class's class
// operation GerarPrincAction adds its main action ("act" + class name) to the
// host's list; forms add their buttons' actions with CriarToolButton. A
// right is looked up by the 32-bit hash of an action name (GetHashComp), so a
// detail borrows its master's right by storing the master action's hash.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nTexto_U.h"

namespace fw {

class TnAction;
class TnContextoHost;

using TnExecutarAction = std::function<void(TnAction&)>;

class EAction : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// FNV-1a (32 bits) over the name folded to ASCII upper case, as UTF-8 bytes:
// stable across runs and builds, and the same for any case of the name.
uint32_t GetHashComp(std::string_view nome);

class TnAction {
 public:
  explicit TnAction(std::string nome);
  TnAction(const TnAction&) = delete;
  TnAction& operator=(const TnAction&) = delete;

  const std::string& Nome() const { return nome_; }

  // Menu path, levels split by "\" and led by their order numbers
  // ("02 Funcionários\060 Rescisões"); empty: no menu item.
  const std::string& Categoria() const { return categoria_; }
  TnAction& SetCategoria(std::string v) { categoria_ = std::move(v); return *this; }
  const std::string& Caption() const { return caption_; }
  TnAction& SetCaption(std::string v) { caption_ = std::move(v); return *this; }
  const std::string& Hint() const { return hint_; }
  TnAction& SetHint(std::string v) { hint_ = std::move(v); return *this; }
  // Position among its siblings in the menu.
  int Ordem() const { return ordem_; }
  TnAction& SetOrdem(int v) { ordem_ = v; return *this; }
  // The class the action opens (set for main actions) and its selection names.
  const std::string& ClasseDM() const { return classeDM_; }
  TnAction& SetClasseDM(std::string v) { classeDM_ = std::move(v); return *this; }
  const std::string& VerificaSelecao() const { return verificaSelecao_; }
  TnAction& SetVerificaSelecao(std::string v) { verificaSelecao_ = std::move(v); return *this; }
  int ImageIndex() const { return imageIndex_; }
  TnAction& SetImageIndex(int v) { imageIndex_ = v; return *this; }
  const std::string& ShortCut() const { return shortCut_; }  // "Ctrl+F5"
  TnAction& SetShortCut(std::string v) { shortCut_ = std::move(v); return *this; }
  bool Separador() const { return separador_; }  // a separator before the item
  TnAction& SetSeparador(bool v) { separador_ = v; return *this; }
  bool CriarMenu() const { return criarMenu_; }  // an item in the main menu
  TnAction& SetCriarMenu(bool v) { criarMenu_ = v; return *this; }
  bool CriarHTTP() const { return criarHTTP_; }  // an item in the web client's menu
  TnAction& SetCriarHTTP(bool v) { criarHTTP_ = v; return *this; }
  bool SemMenu() const { return semMenu_; }  // kept out of every menu (details, rights)
  TnAction& SetSemMenu(bool v) { semMenu_ = v; return *this; }
  // The work-area class that owns the action (empty: the main menu).
  const std::string& ClassAreaTrabalho() const { return classAreaTrabalho_; }
  TnAction& SetClassAreaTrabalho(std::string v) { classAreaTrabalho_ = std::move(v); return *this; }
  int Tag() const { return tag_; }
  TnAction& SetTag(int v) { tag_ = v; return *this; }
  // Two free settings a library gives its entries; the rights administration
  // shows them beside a right (a catalogue's last entry of each group carries
  // its group's number). 0 and false unless set.
  int AjusteInteiro() const { return ajusteInteiro_; }
  TnAction& SetAjusteInteiro(int v) { ajusteInteiro_ = v; return *this; }
  bool AjusteBooleano() const { return ajusteBooleano_; }
  TnAction& SetAjusteBooleano(bool v) { ajusteBooleano_ = v; return *this; }
  bool Enabled() const { return enabled_; }
  TnAction& SetEnabled(bool v) { enabled_ = v; return *this; }
  bool Visible() const { return visible_; }
  TnAction& SetVisible(bool v) { visible_ = v; return *this; }
  // A check-style tool button: it stays down (Checked) until it is pressed
  // again or the module releases it; the faces show which way it stands.
  bool Alternavel() const { return alternavel_; }
  TnAction& SetAlternavel(bool v) { alternavel_ = v; return *this; }
  bool Checked() const { return checked_; }
  TnAction& SetChecked(bool v) { checked_ = v; return *this; }

  // Rights: when on, PodeExecutar asks the context's rights check.
  bool ControlaDireito() const { return controlaDireito_; }
  TnAction& SetControlaDireito(bool v) { controlaDireito_ = v; return *this; }
  const std::string& DireitoPadrao() const { return direitoPadrao_; }
  TnAction& SetDireitoPadrao(std::string v) { direitoPadrao_ = std::move(v); return *this; }
  TnAction& SetDireitoPadrao(int v) { return SetDireitoPadrao(std::to_string(v)); }
  // Borrows the right of another action (its name's hash); 0: none borrowed.
  uint32_t HashDireitoEmprestado() const { return hashEmprestado_; }
  TnAction& SetHashDireitoEmprestado(uint32_t v) {
    hashEmprestado_ = v;
    nomeEmprestado_.clear();
    return *this;
  }
  TnAction& EmprestarDireitoDe(std::string_view nomeAction) {
    SetHashDireitoEmprestado(GetHashComp(nomeAction));
    nomeEmprestado_ = nomeAction;
    return *this;
  }
  // The name of the action whose right it borrows, when it was lent by name
  // (that action need not be in any list); empty otherwise.
  const std::string& NomeDireitoEmprestado() const { return nomeEmprestado_; }
  // The hash the right is looked up by: the borrowed one, else its own name's.
  uint32_t HashDireito() const { return hashEmprestado_ ? hashEmprestado_ : GetHashComp(nome_); }

  const TnExecutarAction& OnExecute() const { return onExecute_; }
  TnAction& SetOnExecute(TnExecutarAction v) { onExecute_ = std::move(v); return *this; }
  // Runs the handler: false when disabled or without handler; EAction when
  // the user lacks the right.
  bool Execute();

 private:
  std::string nome_;
  std::string categoria_, caption_, hint_, classeDM_, verificaSelecao_, shortCut_;
  std::string classAreaTrabalho_, direitoPadrao_, nomeEmprestado_;
  int ordem_ = 0, imageIndex_ = -1, tag_ = 0, ajusteInteiro_ = 0;
  bool separador_ = false, criarMenu_ = true, criarHTTP_ = true, semMenu_ = false;
  bool enabled_ = true, visible_ = true, controlaDireito_ = true, ajusteBooleano_ = false;
  bool alternavel_ = false, checked_ = false;
  uint32_t hashEmprestado_ = 0;
  TnExecutarAction onExecute_;
};

// Actions in the order they were added; names unique without regard to case.
class TnActionList {
 public:
  TnActionList() = default;
  TnActionList(const TnActionList&) = delete;
  TnActionList& operator=(const TnActionList&) = delete;

  // Throws EAction when an action of that name (any case) is there.
  TnAction& Adicionar(std::string nome);
  TnAction* FindAction(std::string_view nome) const;  // nullptr when missing
  size_t Count() const { return actions_.size(); }
  TnAction& operator[](size_t i) const { return *actions_[i]; }

  class Iterador {
   public:
    using Base = std::vector<std::unique_ptr<TnAction>>::const_iterator;
    explicit Iterador(Base it) : it_(it) {}
    TnAction& operator*() const { return **it_; }
    TnAction* operator->() const { return it_->get(); }
    Iterador& operator++() { ++it_; return *this; }
    bool operator==(const Iterador& o) const { return it_ == o.it_; }

   private:
    Base it_;
  };
  Iterador begin() const { return Iterador(actions_.begin()); }
  Iterador end() const { return Iterador(actions_.end()); }

 private:
  std::vector<std::unique_ptr<TnAction>> actions_;
  std::map<std::string, TnAction*, TnMenorSemCaixa> porNome_;
};

// The host's actions of a user context: the menu is built from them and the
// menu switches enable, disable or hide them. Made before any module
// instance (instances keep pointers to the action that opened them), so a
// host fills it right after the plug-ins load.
TnActionList& ActionsDoContexto(TnContextoHost& contexto);

// A form's button: the action "act" + nome in the form's list, its caption
// doubling as hint.
struct TnOpcoesToolButton {
  int imageIndex = -1;
  std::string shortCut = {};
  bool oculto = false;  // shortcut only ("FecharUsandoESC")
  std::string hint = {};  // empty: the caption
  bool alternavel = false;  // check-style (TnAction::Alternavel)
  TnExecutarAction onExecute = {};
};
TnAction& CriarToolButton(TnActionList& lista, std::string_view nome, std::string_view caption,
                          TnOpcoesToolButton opcoes = {});

// The dataset actions of a form, by ordinal.
enum class TnDataSetAction { Insert = 0, Edit = 1, Delete = 2, Post = 3 };
const char* NomeDataSetAction(TnDataSetAction acao);     // "actDataSetInsert", ...
const char* CaptionDataSetAction(TnDataSetAction acao);  // "Incluir", "Alterar", "Excluir", "Gravar"

// The standard buttons of a module's form, by the kind modules switch them
// with (ConfigurarActionForm): each is one of the dataset actions, and both
// the web client's toolbar and the command line follow its state.
enum class TnActBtnForm { Incluir = 0, Excluir = 1, Gravar = 2, Alterar = 3 };
TnDataSetAction AcaoDoBotaoForm(TnActBtnForm botao);

// Switches the named actions on or off; names not in the list are passed over.
void HabilitaDesabilitaActions(TnActionList& lista, const std::vector<std::string>& nomes, bool habilitar);
void HabilitaDesabilitaActions(TnActionList& lista, const std::vector<TnDataSetAction>& acoes,
                               bool habilitar);

// Rights, per context. PegarDireito answers kDireitoConcedido for a right the
// user holds and "" for one not held. Until the host installs users, every
// right is held and every action may run.
inline constexpr const char* kDireitoConcedido = "56";

// What a grant allows on the rows of what its action opens: its value is the
// sum of the permissions it holds, reading always among them (8 read, 24 read
// and write, 40 read and delete, 56 all: kDireitoConcedido). A right that is
// no action's (the catalogue's named permissions) is held with 56 only.
enum class TnPermissao : int { Ler = 8, Gravar = 16, Excluir = 32 };
// True when the value is one of the grant values above and holds the permission.
bool ValorDireitoPermite(std::string_view valor, TnPermissao permissao);
// Every value a grant may take, "8", "24", "40", "56".
const std::vector<std::string>& ValoresDireito();

struct TnVerificadorDireitos {
  std::function<bool(const TnAction&)> podeExecutar;  // empty: everything allowed
  // Writing and deleting in what the action opens; empty: whatever podeExecutar answers.
  std::function<bool(const TnAction&, TnPermissao)> permite;
  std::function<std::string(std::string_view nome)> pegarDireito;  // empty: every right held
};
TnVerificadorDireitos& VerificadorDireitos(TnContextoHost& contexto);

// On the current context: true for an action without rights control.
bool PodeExecutar(const TnAction& action);
bool PodeExecutar(const TnAction& action, TnPermissao permissao);
std::string PegarDireito(std::string_view nome);

}  // namespace fw
