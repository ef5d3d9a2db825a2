#include "nRuvModeloJson_U.h"

#include <cctype>
#include <ctime>

#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

// A zone suffix at the end of the text ("Z", "+hh:mm", "-hhmm", "+hh"):
// its minutes and where it starts; nullopt without one.
std::optional<std::pair<int, std::size_t>> ZonaDoTextoJson(std::string_view t) {
  if (t.empty()) return std::nullopt;
  if (t.back() == 'Z' || t.back() == 'z') return std::make_pair(0, t.size() - 1);
  // The sign must come after the time ("T" or a blank before it).
  const std::size_t hora = t.find_first_of("T t");
  if (hora == std::string_view::npos) return std::nullopt;
  const std::size_t sinal = t.find_last_of("+-");
  if (sinal == std::string_view::npos || sinal < hora) return std::nullopt;
  std::string digitos;
  for (char c : t.substr(sinal + 1)) {
    if (std::isdigit(static_cast<unsigned char>(c)))
      digitos += c;
    else if (c != ':')
      return std::nullopt;
  }
  if (digitos.size() != 2 && digitos.size() != 4) return std::nullopt;
  const int horas = std::stoi(digitos.substr(0, 2));
  const int minutos = digitos.size() == 4 ? std::stoi(digitos.substr(2, 2)) : 0;
  if (horas > 23 || minutos > 59) return std::nullopt;
  const int total = horas * 60 + minutos;
  return std::make_pair(t[sinal] == '-' ? -total : total, sinal);
}

}  // namespace

std::optional<TnDataHoraJson> TnDataHoraJson::Ler(std::string_view texto) {
  texto = ApararEspacos(texto);
  TnDataHoraJson r;
  std::string_view local = texto;
  if (auto zona = ZonaDoTextoJson(texto)) {
    r.zonaMinutos = zona->first;
    local = texto.substr(0, zona->second);
  }
  r.valor = TnDataHora::Ler(local);
  if (!r.valor) return std::nullopt;
  return r;
}

std::chrono::system_clock::time_point TnDataHoraJson::Instante() const {
  using namespace std::chrono;
  if (!valor) return system_clock::time_point::min();
  const TnData d = valor->Data();
  const std::int64_t msDia = valor->MilissegundosDoDia();
  milliseconds desdeEpoca{};
  if (zonaMinutos) {
    const sys_days dia = year_month_day{year{d.Ano()}, month{static_cast<unsigned>(d.Mes())},
                                        day{static_cast<unsigned>(d.Dia())}};
    desdeEpoca = duration_cast<milliseconds>(dia.time_since_epoch()) + milliseconds(msDia) - minutes(*zonaMinutos);
  } else {
    std::tm tm{};
    tm.tm_year = d.Ano() - 1900;
    tm.tm_mon = d.Mes() - 1;
    tm.tm_mday = d.Dia();
    tm.tm_hour = valor->Hora();
    tm.tm_min = valor->Minuto();
    tm.tm_sec = valor->Segundo();
    tm.tm_isdst = -1;
    desdeEpoca = seconds(std::mktime(&tm)) + milliseconds(msDia % 1000);
  }
  // The clock's range ends in 2262: a later expiry is "never".
  const auto limite = duration_cast<milliseconds>(system_clock::time_point::max().time_since_epoch());
  const auto inicio = duration_cast<milliseconds>(system_clock::time_point::min().time_since_epoch());
  if (desdeEpoca >= limite) return system_clock::time_point::max();
  if (desdeEpoca <= inicio) return system_clock::time_point::min();
  return system_clock::time_point(duration_cast<system_clock::duration>(desdeEpoca));
}

std::string NomeMembroJson(std::string_view campo) {
  if (campo.size() > 1 && campo[0] == 'F') campo.remove_prefix(1);
  std::string r(campo);
  if (!r.empty()) r[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(r[0])));
  return r;
}

const nlohmann::json* TnLeitorJson::Membro(std::string_view campo) const {
  if (!objeto_.is_object()) return nullptr;
  const std::string nome = EmMinusculas(NomeMembroJson(campo));
  for (auto it = objeto_.begin(); it != objeto_.end(); ++it)
    if (EmMinusculas(it.key()) == nome) return it->is_null() ? nullptr : &*it;
  return nullptr;
}

void LerValorJson(const nlohmann::json& j, std::string& destino) {
  if (j.is_string())
    destino = j.get<std::string>();
  else if (!j.is_null())
    destino = j.dump();
}

void LerValorJson(const nlohmann::json& j, bool& destino) {
  if (j.is_boolean())
    destino = j.get<bool>();
  else if (j.is_string())
    destino = EmMinusculas(ApararEspacos(j.get<std::string>())) == "true";
  else if (j.is_number())
    destino = j.get<double>() != 0;
}

void LerValorJson(const nlohmann::json& j, std::int64_t& destino) {
  if (j.is_number_integer()) {
    destino = j.get<std::int64_t>();
  } else if (j.is_number()) {
    destino = static_cast<std::int64_t>(j.get<double>());
  } else if (j.is_string()) {
    try {
      destino = std::stoll(j.get<std::string>());
    } catch (const std::exception&) {
    }
  }
}

void LerValorJson(const nlohmann::json& j, double& destino) {
  if (j.is_number()) {
    destino = j.get<double>();
  } else if (j.is_string()) {
    try {
      destino = std::stod(j.get<std::string>());
    } catch (const std::exception&) {
    }
  }
}

void LerValorJson(const nlohmann::json& j, TnDataHoraJson& destino) {
  if (!j.is_string()) return;
  if (auto d = TnDataHoraJson::Ler(j.get<std::string>())) destino = *d;
}

nlohmann::json LerObjetoJson(std::string_view texto) {
  nlohmann::json j = nlohmann::json::parse(texto, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw EnMapeamentoJson("A resposta do serviço não é um objeto JSON.");
  return j;
}

std::string JuntarMensagensJson(const std::vector<std::string>& mensagens) {
  std::string r;
  for (const auto& m : mensagens) {
    if (ApararEspacos(r).empty())
      r = m;
    else
      r += "\r\n" + m;
  }
  return r;
}

}  // namespace corvane
