/*
 * Keeps the process's table of methods that can be looked up by class and name, and reads the JSON
 * arguments meant for them. Registration and lookup share one table behind one mutex, and lookups
 * hand out copies, so a method found can be run after the lock is released. The arguments are
 * flattened once into text by member name, and each reader converts that text when asked.
 */
#include "nMetodosCloud_U.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

namespace {

struct TnMetodoRegistrado {
  TnMetodoCloud metodo;
  TnEfeitoMetodo efeito;
};

struct TnRegistroMetodos {
  std::mutex mutex;
  // Class and method names use the same comparator, so spellings it holds equal share one entry.
  std::map<std::string, std::map<std::string, TnMetodoRegistrado, TnMenorSemCaixa>, TnMenorSemCaixa> porClasse;
};

// The registered method, under the registry's lock.
const TnMetodoRegistrado* Registrado(TnRegistroMetodos& r, std::string_view classe, std::string_view nome) {
  // The pointer returned leads into the map, so callers copy what they need before they release
  // the lock.
  auto c = r.porClasse.find(std::string(classe));
  if (c == r.porClasse.end()) return nullptr;
  auto m = c->second.find(std::string(nome));
  return m == c->second.end() ? nullptr : &m->second;
}

TnRegistroMetodos& Metodos() {
  // Made on first use, so units may register from their own static initializers whatever order
  // these run in.
  static TnRegistroMetodos registro;
  return registro;
}

}  // namespace

void RegistrarMetodoCloud(std::string_view classe, std::string_view nome, TnEfeitoMetodo efeito, TnMetodoCloud metodo) {
  TnRegistroMetodos& r = Metodos();
  std::lock_guard trava(r.mutex);
  // Creates the class's entry when needed; a name registered again replaces both method and
  // effect.
  r.porClasse[std::string(classe)][std::string(nome)] = {std::move(metodo), efeito};
}

void RegistrarMetodoCloud(std::string_view classe, std::string_view nome, TnMetodoCloud metodo) {
  // A method registered without an effect counts as Grava.
  RegistrarMetodoCloud(classe, nome, TnEfeitoMetodo::Grava, std::move(metodo));
}

void DesregistrarMetodoCloud(std::string_view classe, std::string_view nome) {
  TnRegistroMetodos& r = Metodos();
  std::lock_guard trava(r.mutex);
  auto c = r.porClasse.find(std::string(classe));
  if (c == r.porClasse.end()) return;
  c->second.erase(std::string(nome));
  // Drops a class with its last method, so no empty class stays in the table. Unknown names change
  // nothing.
  if (c->second.empty()) r.porClasse.erase(c);
}

// Takes the lock through MetodoCloud, so it must not be called with the mutex already held.
bool MetodoCloudRegistrado(std::string_view classe, std::string_view nome) { return MetodoCloud(classe, nome).has_value(); }

std::optional<TnMetodoCloud> MetodoCloud(std::string_view classe, std::string_view nome) {
  TnRegistroMetodos& r = Metodos();
  std::lock_guard trava(r.mutex);
  if (const TnMetodoRegistrado* m = Registrado(r, classe, nome)) return m->metodo;
  return std::nullopt;
}

std::optional<TnEfeitoMetodo> EfeitoMetodoCloud(std::string_view classe, std::string_view nome) {
  TnRegistroMetodos& r = Metodos();
  std::lock_guard trava(r.mutex);
  if (const TnMetodoRegistrado* m = Registrado(r, classe, nome)) return m->efeito;
  return std::nullopt;
}

// A snapshot in the maps' order, by class and then by method; later registrations do not alter it.
std::vector<TnMetodoPublicadoCloud> MetodosCloudPublicados() {
  TnRegistroMetodos& r = Metodos();
  std::lock_guard trava(r.mutex);
  std::vector<TnMetodoPublicadoCloud> lista;
  for (const auto& [classe, metodos] : r.porClasse)
    for (const auto& [nome, m] : metodos) lista.push_back({classe, nome, m.efeito});
  return lista;
}

TnArgumentosCloud::TnArgumentosCloud(std::string_view argumentosJSON) {
  // Blank text means no arguments, not an error.
  if (ApararEspacos(argumentosJSON).empty()) return;
  // With exceptions off, text that does not parse gives a discarded value, which is no object
  // either, so it meets the same error as an array or a plain number.
  const nlohmann::json j = nlohmann::json::parse(argumentosJSON, nullptr, false);
  if (!j.is_object()) throw std::invalid_argument("Os argumentos do método não são um objeto JSON");
  for (const auto& [nome, valor] : j.items()) {
    // A null member is treated as absent: Tem answers false and the readers give their defaults.
    if (valor.is_null()) continue;
    // Strings are kept without quotes and the rest as JSON text, so 12 and "12" read alike and a
    // nested object stays readable as JSON.
    membros_[nome] = valor.is_string() ? valor.get<std::string>() : valor.dump();
  }
}

bool TnArgumentosCloud::Tem(std::string_view membro) const { return membros_.count(std::string(membro)) > 0; }

// Absent or blank gives 0. A failed conversion is thrown again with the member's name, so the
// message tells which argument was wrong.
int TnArgumentosCloud::Inteiro(std::string_view membro) const {
  const auto it = membros_.find(std::string(membro));
  if (it == membros_.end()) return 0;
  const std::string_view texto = ApararEspacos(it->second);
  if (texto.empty()) return 0;
  try {
    return TnValor(std::string(texto)).ComoInteger();
  } catch (const std::exception&) {
    throw EConvertError(std::string(membro) + ": não é um número");
  }
}

std::int64_t TnArgumentosCloud::Inteiro64(std::string_view membro) const {
  // Texto gives an empty string for an absent member and trims the rest, so one test covers both
  // cases.
  const std::string texto = Texto(membro);
  if (texto.empty()) return 0;
  try {
    return TnValor(texto).ComoInt64();
  } catch (const std::exception&) {
    throw EConvertError(std::string(membro) + ": não é um número");
  }
}

std::string TnArgumentosCloud::Texto(std::string_view membro) const {
  const auto it = membros_.find(std::string(membro));
  return it == membros_.end() ? std::string() : std::string(ApararEspacos(it->second));
}

TnData TnArgumentosCloud::Data(std::string_view membro) const {
  const auto it = membros_.find(std::string(membro));
  if (it == membros_.end()) return TnData();
  const std::string texto(ApararEspacos(it->second));
  if (texto.empty()) return TnData();
  // A full date is tried first, then month and year; text that is neither is an error, while
  // absent or blank gives a default TnData.
  if (auto d = TnData::Ler(texto)) return *d;
  if (auto d = TnData::LerMesAno(texto)) return *d;
  throw std::invalid_argument("Data inválida em " + std::string(membro) + ": " + texto);
}

// Picks the first name present, even when its value is blank. With {"a": null, "b": 5}, asking for
// a then b gives b. When none is present the first name is returned, and reading it yields the
// default.
std::string_view TnArgumentosCloud::Primeiro(std::initializer_list<std::string_view> nomes) const {
  for (std::string_view nome : nomes)
    if (Tem(nome)) return nome;
  return nomes.size() ? *nomes.begin() : std::string_view();
}

int TnArgumentosCloud::Inteiro(std::initializer_list<std::string_view> nomes) const { return Inteiro(Primeiro(nomes)); }

TnData TnArgumentosCloud::Data(std::initializer_list<std::string_view> nomes) const { return Data(Primeiro(nomes)); }

std::int64_t TnArgumentosCloud::Inteiro64(std::initializer_list<std::string_view> nomes) const {
  return Inteiro64(Primeiro(nomes));
}

std::string TnArgumentosCloud::Texto(std::initializer_list<std::string_view> nomes) const {
  return Texto(Primeiro(nomes));
}

}  // namespace fw
