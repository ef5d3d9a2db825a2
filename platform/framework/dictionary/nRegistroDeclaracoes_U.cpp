/*
 * Keeps the process-wide list of declaration sources and the dictionary built from it. Registering
 * or removing a source drops the cached dictionary under the mutex, and the next request builds a
 * new one from the sources then listed.
 */
#include "nRegistroDeclaracoes_U.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "nDicionario_U.h"

namespace fw {

namespace {
struct TnRegistroGlobal {
  std::mutex mutex;
  std::vector<TnFonteDeclaracoes> fontes;
  std::shared_ptr<const TnDicionario> atual;  // null: build on next use
};

// A function-local static is built on the first call, so a static object in a library can register
// before main starts.
TnRegistroGlobal& Registro() {
  static TnRegistroGlobal registro;
  return registro;
}

bool MesmaFonte(const TnFonteDeclaracoes& a, const TnFonteDeclaracoes& b) {
  return a.texto.data() == b.texto.data() && a.arquivo == b.arquivo;
}
}  // namespace

void RegistrarDeclaracoes(const TnFonteDeclaracoes& fonte) {
  auto& r = Registro();
  std::lock_guard lock(r.mutex);
  r.fontes.push_back(fonte);
  r.atual.reset();
}

void RemoverDeclaracoes(const TnFonteDeclaracoes& fonte) {
  auto& r = Registro();
  std::lock_guard lock(r.mutex);
  auto it = std::find_if(r.fontes.begin(), r.fontes.end(), [&](const auto& f) { return MesmaFonte(f, fonte); });
  if (it != r.fontes.end()) r.fontes.erase(it);
  r.atual.reset();
}

std::shared_ptr<const TnDicionario> TnDicionario::Instancia() {
  auto& r = Registro();
  std::lock_guard lock(r.mutex);
  if (!r.atual) r.atual = Montar(r.fontes);
  return r.atual;
}

}  // namespace fw
