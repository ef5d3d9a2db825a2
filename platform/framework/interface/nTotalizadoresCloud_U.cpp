/*
 * Keeps one register of totals cards by class name, under a single mutex and without regard to
 * case, and turns a cloud method's JSON answer into one text per card. TextosTotalizadores starts
 * from the initial texts and overwrites, by position, those the answer fills, so its result keeps
 * the length and order of the cards.
 */
#include "nTotalizadoresCloud_U.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "nMetodosCloud_U.h"
#include "platform/framework/modules/nDM_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

struct TnTotaisRegistrados {
  std::mutex mutex;
  std::map<std::string, TnTotalizadoresCloud, TnMenorSemCaixa> porClasse;
};
TnTotaisRegistrados& Registrados() {
  // Built on first use, so a registration made during static initialisation finds the map ready
  // whatever the order of the files.
  static TnTotaisRegistrados r;
  return r;
}

}  // namespace

void RegistrarTotalizadoresCloud(std::string_view classe, TnTotalizadoresCloud totais) {
  std::lock_guard trava(Registrados().mutex);
  // A second registration of the same class replaces the first.
  Registrados().porClasse[std::string(classe)] = std::move(totais);
}

void DesregistrarTotalizadoresCloud(std::string_view classe) {
  std::lock_guard trava(Registrados().mutex);
  if (auto it = Registrados().porClasse.find(classe); it != Registrados().porClasse.end())
    Registrados().porClasse.erase(it);
}

const TnTotalizadoresCloud* TotalizadoresCloud(std::string_view classe) {
  std::lock_guard trava(Registrados().mutex);
  auto it = Registrados().porClasse.find(classe);
  // The pointer leads into the map's own entry, which stays in place while other classes come and
  // go, and ends when this class is removed.
  return it == Registrados().porClasse.end() ? nullptr : &it->second;
}

std::vector<TnTextoCartao> TextosIniciaisTotalizadores(const TnTotalizadoresCloud& totais) {
  std::vector<TnTextoCartao> textos;
  for (const TnCartaoTotal& c : totais.cartoes) textos.push_back({c.caption, c.inicial});
  return textos;
}

std::vector<TnTextoCartao> TextosTotalizadores(TnDM& dm, const TnTotalizadoresCloud& totais,
                                               std::string_view argumentosJSON) {
  const auto metodo = MetodoCloud(dm.NomeClasse(), totais.metodo);
  if (!metodo) throw std::logic_error("A classe " + dm.NomeClasse() + " não publica " + totais.metodo);
  // Parsing does not throw: malformed text gives a value that is not an object, and the cards keep
  // their initial texts.
  const nlohmann::json r = nlohmann::json::parse((*metodo)(dm, argumentosJSON), nullptr, false);
  std::vector<TnTextoCartao> textos = TextosIniciaisTotalizadores(totais);
  if (!r.is_object()) return textos;
  for (size_t i = 0; i < totais.cartoes.size(); ++i) {
    auto it = r.find(totais.cartoes[i].membro);
    if (it == r.end() || it->is_null()) continue;
    // Strings are taken without their quotes and other values as their JSON text: 12 gives "12",
    // while null or "" leaves the initial "0".
    const std::string texto = it->is_string() ? it->get<std::string>() : it->dump();
    if (!texto.empty()) textos[i].texto = texto;
  }
  return textos;
}

}  // namespace fw
