#include "nRegistroClasse_U.h"

#include <iterator>

#include <mutex>

namespace fw {

std::unique_ptr<TnDM> TnMetaClasse::Criar() const {
  throw ERegistroClasse("Classe sem fábrica de instâncias: " + nome_);
}

void TnMetaClasse::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                    const TnModulos& rodando) const {
  if (fatos_) AdicionarActionDaClasse(lista, nome_, *fatos_, executar, rodando);
}

TnRegistroClasse& TnRegistroClasse::Processo() {
  static TnRegistroClasse registro;
  return registro;
}

void TnRegistroClasse::Registrar(const TnMetaClasse& classe) {
  if (classe.Nome().empty()) throw ERegistroClasse("Classe sem nome não pode ser registrada");
  std::unique_lock trava(mutex_);
  auto [it, nova] = classes_.emplace(classe.Nome(), &classe);
  if (!nova) throw ERegistroClasse("Classe já registrada: " + it->first);
}

void TnRegistroClasse::Desregistrar(std::string_view nome) {
  std::unique_lock trava(mutex_);
  auto it = classes_.find(nome);
  if (it == classes_.end()) throw ERegistroClasse("Classe não registrada: " + std::string(nome));
  classes_.erase(it);
}

const TnMetaClasse* TnRegistroClasse::Encontrar(std::string_view nome) const {
  std::shared_lock trava(mutex_);
  auto it = classes_.find(nome);
  return it == classes_.end() ? nullptr : it->second;
}

std::vector<std::string> TnRegistroClasse::Nomes() const {
  std::shared_lock trava(mutex_);
  std::vector<std::string> nomes;
  nomes.reserve(classes_.size());
  for (const auto& [nome, classe] : classes_) nomes.push_back(nome);
  return nomes;
}

void nRegisterClass(const TnMetaClasse& classe) { TnRegistroClasse::Processo().Registrar(classe); }
void nUnRegisterClass(std::string_view nome) { TnRegistroClasse::Processo().Desregistrar(nome); }
void nUnRegisterClass(const TnMetaClasse& classe) { nUnRegisterClass(classe.Nome()); }

void nRegisterClasses(std::initializer_list<const TnMetaClasse*> classes) {
  for (const TnMetaClasse* c : classes) nRegisterClass(*c);
}

void nUnRegisterClasses(std::initializer_list<const TnMetaClasse*> classes) {
  for (auto it = std::rbegin(classes); it != std::rend(classes); ++it) nUnRegisterClass(**it);
}
const TnMetaClasse* nFindClass(std::string_view nome) {
  return TnRegistroClasse::Processo().Encontrar(nome);
}
std::vector<std::string> ClassesRegistradas() { return TnRegistroClasse::Processo().Nomes(); }

bool ClasseAbertaATodos(std::string_view nome) {
  const TnMetaClasse* classe = nFindClass(nome);
  return classe && classe->Fatos() && classe->Fatos()->abertaATodos;
}

}  // namespace fw
