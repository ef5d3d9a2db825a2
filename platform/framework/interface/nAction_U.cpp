/*
 * Keeps named actions, runs them once the rights check agrees, and builds the buttons and dataset
 * actions of forms. A list owns its actions and also indexes them by name without regard to case.
 * The rights functions consult the verifier of the current host context, so that context must be
 * in place before Execute or PodeExecutar is called for its rules to apply. A missing context,
 * verifier or callback restricts nothing.
 */
#include "nAction_U.h"

#include <algorithm>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

uint32_t GetHashComp(std::string_view nome) {
  uint32_t hash = 2166136261u;  // FNV-1a offset basis
  for (char c : EmMaiusculas(nome)) {
    // The cast keeps a UTF-8 byte of 0x80 or more from being sign-extended where char is signed,
    // which would flip the upper 24 bits and change the hash of accented names.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;  // FNV prime
  }
  return hash;
}

TnAction::TnAction(std::string nome) : nome_(std::move(nome)) {
  if (nome_.empty()) throw EAction("Action sem nome");
}

bool TnAction::Execute() {
  // Comes before the rights check, so a disabled action answers false even to a user who lacks the
  // right, and nothing is thrown.
  if (!enabled_ || !onExecute_) return false;
  if (!PodeExecutar(*this))
    throw EAction("Usuário sem permissão para executar: " + (caption_.empty() ? nome_ : caption_));
  // A check-style button goes down or up as it is pressed; its handler reads
  // which way it now stands.
  if (alternavel_) checked_ = !checked_;
  onExecute_(*this);
  return true;
}

TnAction& TnActionList::Adicionar(std::string nome) {
  if (FindAction(nome)) throw EAction("Action já existe: " + nome);
  auto action = std::make_unique<TnAction>(std::move(nome));
  // The index holds a plain pointer to the action on the heap; it stays valid when the vector
  // grows, since only the owning pointers move. It must be taken before the move below empties
  // action.
  porNome_.emplace(action->Nome(), action.get());
  actions_.push_back(std::move(action));
  return *actions_.back();
}

TnAction* TnActionList::FindAction(std::string_view nome) const {
  auto it = porNome_.find(nome);
  return it == porNome_.end() ? nullptr : it->second;
}

TnAction& CriarToolButton(TnActionList& lista, std::string_view nome, std::string_view caption,
                          TnOpcoesToolButton opcoes) {
  // Added before anything is set, so a repeated button name throws EAction and leaves the existing
  // button as it was.
  TnAction& action = lista.Adicionar("act" + std::string(nome));
  action.SetCaption(std::string(caption))
      .SetHint(opcoes.hint.empty() ? std::string(caption) : std::move(opcoes.hint))
      .SetAlternavel(opcoes.alternavel)
      .SetImageIndex(opcoes.imageIndex)
      .SetShortCut(std::move(opcoes.shortCut))
      .SetVisible(!opcoes.oculto)
      .SetSemMenu(true)
      .SetControlaDireito(false)
      .SetOnExecute(std::move(opcoes.onExecute));
  return action;
}

const char* NomeDataSetAction(TnDataSetAction acao) {
  switch (acao) {
    case TnDataSetAction::Insert: return "actDataSetInsert";
    case TnDataSetAction::Edit: return "actDataSetEdit";
    case TnDataSetAction::Delete: return "actDataSetDelete";
    case TnDataSetAction::Post: return "actDataSetPost";
  }
  // Reached only by a value outside the enum. The empty name finds no action, because TnAction
  // refuses an empty name.
  return "";
}

// The two enums number their members differently, so a cast will not do: Excluir is 1, which as a
// TnDataSetAction would be Edit.
TnDataSetAction AcaoDoBotaoForm(TnActBtnForm botao) {
  switch (botao) {
    case TnActBtnForm::Incluir: return TnDataSetAction::Insert;
    case TnActBtnForm::Excluir: return TnDataSetAction::Delete;
    case TnActBtnForm::Gravar: return TnDataSetAction::Post;
    case TnActBtnForm::Alterar: return TnDataSetAction::Edit;
  }
  throw EAction("Botão de formulário desconhecido: " + std::to_string(static_cast<int>(botao)));
}

const char* CaptionDataSetAction(TnDataSetAction acao) {
  switch (acao) {
    case TnDataSetAction::Insert: return "Incluir";
    case TnDataSetAction::Edit: return "Alterar";
    case TnDataSetAction::Delete: return "Excluir";
    case TnDataSetAction::Post: return "Gravar";
  }
  return "";
}

void HabilitaDesabilitaActions(TnActionList& lista, const std::vector<std::string>& nomes, bool habilitar) {
  for (const std::string& nome : nomes)
    if (TnAction* action = lista.FindAction(nome)) action->SetEnabled(habilitar);
}

void HabilitaDesabilitaActions(TnActionList& lista, const std::vector<TnDataSetAction>& acoes,
                               bool habilitar) {
  std::vector<std::string> nomes;
  for (TnDataSetAction acao : acoes) nomes.emplace_back(NomeDataSetAction(acao));
  HabilitaDesabilitaActions(lista, nomes, habilitar);
}

TnActionList& ActionsDoContexto(TnContextoHost& contexto) { return contexto.Servico<TnActionList>(); }

TnVerificadorDireitos& VerificadorDireitos(TnContextoHost& contexto) {
  return contexto.Servico<TnVerificadorDireitos>();
}

namespace {
// Null when there is no current context or it has no verifier; callers treat both alike.
const TnVerificadorDireitos* VerificadorAtual() {
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  return contexto ? contexto->ServicoSeExiste<TnVerificadorDireitos>() : nullptr;
}
}  // namespace

bool PodeExecutar(const TnAction& action) {
  if (!action.ControlaDireito()) return true;
  const TnVerificadorDireitos* verificador = VerificadorAtual();
  return !verificador || !verificador->podeExecutar || verificador->podeExecutar(action);
}

bool PodeExecutar(const TnAction& action, TnPermissao permissao) {
  // The right to open comes first and is enough for reading; only writing and deleting go on to
  // ask permite.
  if (!PodeExecutar(action)) return false;
  if (!action.ControlaDireito() || permissao == TnPermissao::Ler) return true;
  const TnVerificadorDireitos* verificador = VerificadorAtual();
  return !verificador || !verificador->permite || verificador->permite(action, permissao);
}

const std::vector<std::string>& ValoresDireito() {
  static const std::vector<std::string> valores = {"8", "24", "40", "56"};
  return valores;
}

bool ValorDireitoPermite(std::string_view valor, TnPermissao permissao) {
  const auto& valores = ValoresDireito();
  // Only the four listed strings reach stoi, so it cannot throw, and "16" is refused although its
  // bit matches Gravar. For "24", 24 & 16 is 16 and grants writing, while 24 & 32 is 0 and denies
  // deleting.
  if (std::find(valores.begin(), valores.end(), valor) == valores.end()) return false;
  return (std::stoi(std::string(valor)) & static_cast<int>(permissao)) != 0;
}

std::string PegarDireito(std::string_view nome) {
  const TnVerificadorDireitos* verificador = VerificadorAtual();
  if (!verificador || !verificador->pegarDireito) return kDireitoConcedido;
  return verificador->pegarDireito(nome);
}

}  // namespace fw
