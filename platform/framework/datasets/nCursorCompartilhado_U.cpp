/*
 * Keeps one copy of a statement's rows per context and decides whether it is still good by
 * comparing save counts. The counts are shared by the whole process, while the copies live in the
 * current context. A save raises the table's count, and a copy stored with a lower count is read
 * again when next asked for.
 */
#include "nCursorCompartilhado_U.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace fw {

namespace {

// How many times each table was saved, process-wide: a copy read under older
// counts is stale.
class TnGeracoes {
 public:
  std::uint64_t De(const std::string& tabela) {
    // The counts are shared between contexts, so access is locked.
    std::lock_guard trava(mutex_);
    // A table not yet saved enters the map here with count 0.
    return geracoes_[tabela];
  }
  void Avancar(const std::string& tabela) {
    std::lock_guard trava(mutex_);
    ++geracoes_[tabela];
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::uint64_t, TnMenorSemCaixa> geracoes_;
};

TnGeracoes& Geracoes() {
  static TnGeracoes geracoes;
  return geracoes;
}

std::vector<std::uint64_t> GeracoesDe(const TnDefCursorCompartilhado& def) {
  std::vector<std::uint64_t> r;
  // Counts follow the order of the definition's table list, so two results compare table by table.
  for (const std::string& t : SepararLista(std::string(def.tabelas))) r.push_back(Geracoes().De(t));
  return r;
}

struct TnCopia {
  std::shared_ptr<TnClientDataSet> cursor;
  std::vector<std::uint64_t> geracoes;
};

// A context's copies, by the definition's address.
struct TnCopias {
  std::map<const TnDefCursorCompartilhado*, TnCopia> porDef;
};

}  // namespace

std::shared_ptr<TnClientDataSet> CursorCompartilhado(const TnDefCursorCompartilhado& def) {
  TnCopia& copia = TnContextoHost::Atual().Servico<TnCopias>().porDef[&def];
  // Taken before the statement runs: if a table goes from 4 to 5 during the read, the copy is
  // stored with 4 and the next call reads again. Counting afterwards would mark old rows as
  // current.
  std::vector<std::uint64_t> agora = GeracoesDe(def);
  if (!copia.cursor || copia.geracoes != agora) {
    copia.cursor = ExecutarSQL(std::string(def.sql));
    copia.geracoes = std::move(agora);
  }
  return copia.cursor;
}

bool TemCursorCompartilhado(const TnDefCursorCompartilhado& def) {
  // Asks without creating the cache, so a mere question leaves the context as it was.
  const auto* copias = TnContextoHost::Atual().ServicoSeExiste<TnCopias>();
  if (!copias) return false;
  const auto it = copias->porDef.find(&def);
  return it != copias->porDef.end() && it->second.cursor && it->second.geracoes == GeracoesDe(def);
}

void TabelaGravada(std::string_view tabela) {
  // Done even without a current context, since other contexts rely on the count to notice the
  // save.
  Geracoes().Avancar(std::string(tabela));
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  auto* copias = contexto ? contexto->ServicoSeExiste<TnCopias>() : nullptr;
  if (!copias) return;
  for (auto& [def, copia] : copias->porDef)
    for (const std::string& t : SepararLista(std::string(def->tabelas)))
      if (IguaisSemCaixa(t, tabela)) copia.cursor.reset();
}

}  // namespace fw
