/*
 * Holds a process-wide registry of audit item definitions and runs them for a set of auditors. An
 * auditor copies the definitions of its groups when it is made, so later registrations do not
 * reach it; each run stores the findings beside that copy.
 */
#include "nRuvAuditoria_U.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

namespace {

struct TnRegistrado {
  std::uint64_t id;
  std::string grupo;
  TnDefItemAuditoria def;
};

// Facts of the units that start: process-wide, written as they start and stop.
struct TnRegistroItens {
  std::mutex mutex;
  // Grows and is never reused, so a handle removes its own entry even when another has the same
  // group and name.
  std::uint64_t ultimo = 0;
  std::vector<TnRegistrado> itens;
};

// Created on first use, so handles that are static objects of other units can register during
// start-up in whatever order they are built.
TnRegistroItens& RegistroItens() {
  static TnRegistroItens registro;
  return registro;
}

}  // namespace

TnRegistroItemAuditoria::TnRegistroItemAuditoria(std::string grupo, TnDefItemAuditoria def) {
  auto& r = RegistroItens();
  std::lock_guard trava(r.mutex);
  id_ = ++r.ultimo;
  r.itens.push_back({id_, std::move(grupo), std::move(def)});
}

TnRegistroItemAuditoria::~TnRegistroItemAuditoria() {
  auto& r = RegistroItens();
  std::lock_guard trava(r.mutex);
  std::erase_if(r.itens, [&](const TnRegistrado& i) { return i.id == id_; });
}

std::vector<TnDefItemAuditoria> ItensAuditoriaDosGrupos(const std::string& grupos) {
  const std::vector<std::string> codigos = fw::SepararLista(grupos);
  auto& r = RegistroItens();
  std::lock_guard trava(r.mutex);
  std::vector<TnDefItemAuditoria> itens;
  // Walks the items, not the codes, so "820;820" still yields each item of group 820 once.
  for (const TnRegistrado& i : r.itens)
    if (std::find(codigos.begin(), codigos.end(), i.grupo) != codigos.end()) itens.push_back(i.def);
  return itens;
}

TnRuvAuditorEsocial::TnRuvAuditorEsocial(std::string descricao, const std::string& grupos)
    : descricao_(std::move(descricao)) {
  for (TnDefItemAuditoria& def : ItensAuditoriaDosGrupos(grupos)) itens_.push_back({std::move(def), {}});
}

void TnRuvAuditoria::Executar() {
  for (std::size_t a = 0; a < auditores_.size(); ++a)
    for (std::size_t i = 0; i < auditores_[a]->Itens().size(); ++i) ExecutarAuditoria(a, i);
}

void TnRuvAuditoria::ExecutarAuditoria(std::size_t auditor, std::size_t item) {
  TnItemAuditoria& it = auditores_.at(auditor)->Itens().at(item);
  // Replaces the findings of the previous run; an item without a function ends with none. A
  // position out of range throws from at().
  it.achados = it.def.executar ? it.def.executar(entrada_) : std::vector<TnAchadoAuditoria>{};
}

}  // namespace ostrel
