#include "nMetodosCloud_U.h"

#include <map>
#include <mutex>

#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

struct TnRegistroMetodos {
  std::mutex mutex;
  std::map<std::string, std::map<std::string, TnMetodoCloud, TnMenorSemCaixa>, TnMenorSemCaixa> porClasse;
};

TnRegistroMetodos& Metodos() {
  static TnRegistroMetodos registro;
  return registro;
}

}  // namespace

void RegistrarMetodoCloud(std::string_view classe, std::string_view nome, TnMetodoCloud metodo) {
  TnRegistroMetodos& r = Metodos();
  std::lock_guard trava(r.mutex);
  r.porClasse[std::string(classe)][std::string(nome)] = std::move(metodo);
}

void DesregistrarMetodoCloud(std::string_view classe, std::string_view nome) {
  TnRegistroMetodos& r = Metodos();
  std::lock_guard trava(r.mutex);
  auto c = r.porClasse.find(std::string(classe));
  if (c == r.porClasse.end()) return;
  c->second.erase(std::string(nome));
  if (c->second.empty()) r.porClasse.erase(c);
}

bool MetodoCloudRegistrado(std::string_view classe, std::string_view nome) { return MetodoCloud(classe, nome).has_value(); }

std::optional<TnMetodoCloud> MetodoCloud(std::string_view classe, std::string_view nome) {
  TnRegistroMetodos& r = Metodos();
  std::lock_guard trava(r.mutex);
  auto c = r.porClasse.find(std::string(classe));
  if (c == r.porClasse.end()) return std::nullopt;
  auto m = c->second.find(std::string(nome));
  if (m == c->second.end()) return std::nullopt;
  return m->second;
}

}  // namespace fw
