/*
 * Turns field names, scalars and date-times into the names and JSON values that TnEscritorJson
 * stores.
 */
#include "nRuvEscritaJsonGuiaAutomatizada_U.h"

#include <cctype>
#include <cstdio>
#include <ctime>

#include "corvane/webservices/rest/nRuvModeloJson_U.h"

namespace corvane {

using namespace fw;

std::string TnEscritorJson::NomeMembroEscritaJson(std::string_view campo) {
  // Exactly one F is removed: "FFgtsExtrato" gives "fgtsExtrato", but a name without the prefix
  // such as "Filial" would give "ilial".
  if (!campo.empty() && (campo.front() == 'F' || campo.front() == 'f')) campo.remove_prefix(1);
  std::string nome(campo);
  if (!nome.empty()) nome.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(nome.front())));
  return nome;
}

// The machine's reading of the local time, as the replies' dates without a
// zone are read.
std::string DataHoraIsoUtcJson(const TnDataHora& valor) {
  const auto instante = TnDataHoraJson{.valor = valor}.Instante();
  const std::time_t segundos = std::chrono::system_clock::to_time_t(instante);
  std::tm utc{};
  gmtime_r(&segundos, &utc);
  char texto[40];
  // The seconds come from the UTC instant, the milliseconds from the local value, since to_time_t
  // keeps whole seconds.
  std::snprintf(texto, sizeof texto, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, valor.MilissegundosDoDia() % 1000);
  return texto;
}

nlohmann::ordered_json ValorEscritaJson(const std::string& v) { return v; }
// Without this overload a text literal would convert to bool and be written as true. A null
// pointer becomes an empty text.
nlohmann::ordered_json ValorEscritaJson(const char* v) { return std::string(v ? v : ""); }
nlohmann::ordered_json ValorEscritaJson(bool v) { return v; }
nlohmann::ordered_json ValorEscritaJson(int v) { return v; }
nlohmann::ordered_json ValorEscritaJson(std::int64_t v) { return v; }
nlohmann::ordered_json ValorEscritaJson(double v) { return v; }
nlohmann::ordered_json ValorEscritaJson(const std::optional<TnDataHora>& v) {
  if (!v) return nullptr;
  return DataHoraIsoUtcJson(*v);
}

}  // namespace corvane
