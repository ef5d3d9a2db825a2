/*
 * Builds the tree of tracked eSocial fields and answers lookups on it. MontarEstrutura walks the
 * catalogue once, creating or reusing nodes by name on the way down, then captions the table and
 * field and records the event on the field. Parents own their children, so the returned root keeps
 * the whole tree alive, and the parent pointers own nothing.
 */
#include "nObjEstrutura_U.h"

#include <algorithm>

#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;

int ImagemDoTipo(TnTipoObj tipo) {
  switch (tipo) {
    case TnTipoObj::Evento: return 2;
    case TnTipoObj::Tabela: return 44;
    case TnTipoObj::Campo: return 8;
    case TnTipoObj::Raiz: return 26;
  }
  return -1;
}

// The linear search keeps the codes in the order they were first seen.
void TnObjEstrutura::AddEvento(const std::string& evento) {
  if (std::find(eventos_.begin(), eventos_.end(), evento) == eventos_.end()) eventos_.push_back(evento);
}

// Names match regardless of case and the first spelling stays; tipo counts only when a node is
// created. The returned reference survives later additions, because the vector moves its pointers
// and not the nodes.
TnObjEstrutura& TnObjEstrutura::AddFilhoNaoExiste(const std::string& nome, TnTipoObj tipo) {
  for (auto& f : filhos_)
    if (IguaisSemCaixa(f->Nome(), nome)) return *f;
  filhos_.push_back(std::make_unique<TnObjEstrutura>(this, tipo));
  filhos_.back()->SetNome(nome);
  filhos_.back()->SetCaption(nome);
  return *filhos_.back();
}

// Looks at direct children only and gives null when none matches.
const TnObjEstrutura* TnObjEstrutura::Filho(std::string_view nome) const {
  for (const auto& f : filhos_)
    if (IguaisSemCaixa(f->Nome(), nome)) return f.get();
  return nullptr;
}

std::string TnObjEstrutura::TextoNo() const {
  if (tipo_ == TnTipoObj::Raiz) return caption_;
  // A node without a title of its own shows its name twice, as in "CARGO (CARGO)".
  return caption_ + " (" + nome_ + ")";
}

bool TabelaDeAgendamento(std::string_view tabela) {
  // AGENDA9000 needs its own test because it lacks the R of the prefix.
  return ComecaSemCaixa(tabela, "AGENDAR") || IguaisSemCaixa(tabela, "AGENDA9000");
}

namespace {

// The captions of the table and field nodes from the dictionary.
void LegendarNos(TnObjEstrutura& tabela, TnObjEstrutura& campo) {
  const TnTabelaDef* def = TnDicionario::Instancia()->Tabela(tabela.Nome());
  if (!def) {
    if (ModosHostAtual().opcoes.usoInterno)
      nMessageDlg(std::string(kMsgProblemaDataModel) + tabela.Nome() + " Campo: " + campo.Nome(),
                  TnTipoDialogo::Informacao, {"OK"});
    return;
  }
  // Empty titles are skipped, so the name set at creation remains as the caption.
  if (!def->titulo.empty()) tabela.SetCaption(def->titulo);
  if (const TnColunaDef* coluna = def->Coluna(campo.Nome()); coluna && !coluna->titulo.empty())
    campo.SetCaption(coluna->titulo);
}

}  // namespace

std::unique_ptr<TnObjEstrutura> MontarEstrutura(bool comEventos) {
  return MontarEstrutura(comEventos, bookkeeping::CatalogoEventos());
}

std::unique_ptr<TnObjEstrutura> MontarEstrutura(bool comEventos,
                                               const std::vector<bookkeeping::TnEventoCatalogo>& catalogo) {
  auto raiz = std::make_unique<TnObjEstrutura>(nullptr, TnTipoObj::Raiz);
  raiz->SetNome("Estrutura");
  raiz->SetCaption("Estrutura");
  for (const bookkeeping::TnEventoCatalogo& evento : catalogo) {
    // Events of other bookkeeping kinds add nothing to the tree.
    if (evento.escrituracao != bookkeeping::TnEscrituracao::eSocial) continue;
    const std::string codigo(evento.codigo);
    for (const bookkeeping::TnCampoVerificado& c : evento.GetCamposVerificaAlteracao()) {
      if (TabelaDeAgendamento(c.tabela)) continue;
      // The event node is created only after the scheduling test, so an event that tracks nothing
      // but scheduling tables gets no empty node.
      TnObjEstrutura& pai = comEventos ? raiz->AddFilhoNaoExiste(codigo, TnTipoObj::Evento) : *raiz;
      if (comEventos) pai.SetCaption(std::string(evento.descricao));
      TnObjEstrutura& tabela = pai.AddFilhoNaoExiste(std::string(c.tabela), TnTipoObj::Tabela);
      TnObjEstrutura& campo = tabela.AddFilhoNaoExiste(std::string(c.campo), TnTipoObj::Campo);
      LegendarNos(tabela, campo);
      // Without events, two events tracking the same table and field share one node, which then
      // lists both codes; with events, each has its own node under its own branch.
      campo.AddEvento(codigo);
    }
  }
  return raiz;
}

}  // namespace ostrel
