#pragma once
// Writes the guide requests as JSON by one rule for every model: a model
// lists its fields in Escrever, each written under the field's name without
// its leading F (or f), the first remaining letter in lower case
// ("FInscricaoFederal" -> "inscricaoFederal", "FtipoDocumento" ->
// "tipoDocumento"), in the order listed. Texts, integers, doubles and
// booleans are JSON values, nested models JSON objects, vectors JSON arrays,
// date-times (local time) ISO 8601 texts in UTC ("2025-03-01T11:00:00.000Z";
// an empty one null).
//
//   struct TKiv {
//     std::string titulo;
//     void Escrever(TnEscritorJson& e) const { e.Campo("FTitulo", titulo); }
//   };
//   std::string json = EscreverModeloJson(kiv);  // {"titulo":"..."}
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnEscritorJson;

template <class T>
concept CModeloEscritaJson = requires(const T t, TnEscritorJson& e) {
  t.Escrever(e);
};

// The local date-time as ISO 8601 in UTC, milliseconds and "Z".
std::string DataHoraIsoUtcJson(const fw::TnDataHora& valor);

nlohmann::ordered_json ValorEscritaJson(const std::string& v);
nlohmann::ordered_json ValorEscritaJson(const char* v);
nlohmann::ordered_json ValorEscritaJson(bool v);
nlohmann::ordered_json ValorEscritaJson(int v);
nlohmann::ordered_json ValorEscritaJson(std::int64_t v);
nlohmann::ordered_json ValorEscritaJson(double v);
nlohmann::ordered_json ValorEscritaJson(const std::optional<fw::TnDataHora>& v);
template <CModeloEscritaJson T>
nlohmann::ordered_json ValorEscritaJson(const T& modelo);
template <class T>
nlohmann::ordered_json ValorEscritaJson(const std::vector<T>& lista);
// A model not filled is null.
template <CModeloEscritaJson T>
nlohmann::ordered_json ValorEscritaJson(const std::optional<T>& modelo);

class TnEscritorJson {
 public:
  template <class T>
  void Campo(std::string_view campo, const T& valor) {
    objeto_[NomeMembroEscritaJson(campo)] = ValorEscritaJson(valor);
  }
  const nlohmann::ordered_json& Objeto() const { return objeto_; }
  // "FAcessToken" and "fAcessToken" -> "acessToken".
  static std::string NomeMembroEscritaJson(std::string_view campo);

 private:
  nlohmann::ordered_json objeto_ = nlohmann::ordered_json::object();
};

template <CModeloEscritaJson T>
nlohmann::ordered_json ValorEscritaJson(const T& modelo) {
  TnEscritorJson e;
  modelo.Escrever(e);
  return e.Objeto();
}

template <class T>
nlohmann::ordered_json ValorEscritaJson(const std::vector<T>& lista) {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (const T& item : lista) a.push_back(ValorEscritaJson(item));
  return a;
}

template <CModeloEscritaJson T>
nlohmann::ordered_json ValorEscritaJson(const std::optional<T>& modelo) {
  if (!modelo) return nullptr;
  return ValorEscritaJson(*modelo);
}

// The model's JSON text, "/" written plainly.
template <CModeloEscritaJson T>
std::string EscreverModeloJson(const T& modelo) {
  return ValorEscritaJson(modelo).dump();
}

}  // namespace corvane
