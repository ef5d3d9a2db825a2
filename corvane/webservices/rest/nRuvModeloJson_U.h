#pragma once
// Reads the cloud services' JSON replies into plain model classes. A model
// lists its fields in Mapear; each field is filled from the member named like
// the field without its leading F, the first letter in lower case ("FAcessToken"
// reads "acessToken"), letter case not significant. A missing or null member
// leaves the field empty; members without a field are ignored. Dates are ISO
// 8601 texts, their zone kept when the text gives one.
//
//   struct TDados {
//     std::string acessToken;
//     TnDataHoraJson expiresIn;
//     void Mapear(const TnLeitorJson& m) { m.Campo("FAcessToken", acessToken); m.Campo("FExpiresIn", expiresIn); }
//   };
//   auto r = MapearJson<TResponseToken>(texto);  // EnMapeamentoJson unless a JSON object
//
// Every envelope holds "sucesso", "dados" and "mensagens" (TnEnvelopeJson).
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/framework/values/nData_U.h"

namespace corvane {

class EnMapeamentoJson : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A date-time as the reply wrote it: the local reading and, when the text
// carried "Z" or an offset, the zone in minutes east of UTC.
struct TnDataHoraJson {
  std::optional<fw::TnDataHora> valor;
  std::optional<int> zonaMinutos;

  bool Vazia() const { return !valor.has_value(); }
  // The instant: with a zone, the text's own; without one, the reading as the
  // machine's local time. Vazia: the earliest instant.
  std::chrono::system_clock::time_point Instante() const;
  // nullopt for a text that is no ISO 8601 date-time.
  static std::optional<TnDataHoraJson> Ler(std::string_view texto);
};

// "FAcessToken" -> "acessToken".
std::string NomeMembroJson(std::string_view campo);

class TnLeitorJson;

template <class T>
concept CModeloJson = requires(T t, const TnLeitorJson& m) { t.Mapear(m); };

void LerValorJson(const nlohmann::json& j, std::string& destino);
void LerValorJson(const nlohmann::json& j, bool& destino);
void LerValorJson(const nlohmann::json& j, std::int64_t& destino);
void LerValorJson(const nlohmann::json& j, double& destino);
void LerValorJson(const nlohmann::json& j, TnDataHoraJson& destino);
template <CModeloJson T>
void LerValorJson(const nlohmann::json& j, T& destino);
template <class T>
void LerValorJson(const nlohmann::json& j, std::vector<T>& destino);
template <class T>
void LerValorJson(const nlohmann::json& j, std::optional<T>& destino);

class TnLeitorJson {
 public:
  explicit TnLeitorJson(const nlohmann::json& objeto) : objeto_(objeto) {}
  // The member of the field (nullptr when missing or null).
  const nlohmann::json* Membro(std::string_view campo) const;
  template <class T>
  void Campo(std::string_view campo, T& destino) const {
    if (const nlohmann::json* j = Membro(campo)) LerValorJson(*j, destino);
  }

 private:
  const nlohmann::json& objeto_;
};

template <CModeloJson T>
void LerValorJson(const nlohmann::json& j, T& destino) {
  if (j.is_object()) destino.Mapear(TnLeitorJson(j));
}

template <class T>
void LerValorJson(const nlohmann::json& j, std::vector<T>& destino) {
  destino.clear();
  if (!j.is_array()) return;
  for (const auto& elemento : j) {
    T item{};
    if (!elemento.is_null()) LerValorJson(elemento, item);
    destino.push_back(std::move(item));
  }
}

template <class T>
void LerValorJson(const nlohmann::json& j, std::optional<T>& destino) {
  destino.reset();
  if (j.is_null()) return;
  if constexpr (CModeloJson<T>) {
    if (!j.is_object()) return;
  }
  T valor{};
  LerValorJson(j, valor);
  destino = std::move(valor);
}

// The text parsed and mapped; EnMapeamentoJson when it is no JSON object.
nlohmann::json LerObjetoJson(std::string_view texto);
template <CModeloJson T>
T MapearJson(std::string_view texto) {
  const nlohmann::json j = LerObjetoJson(texto);
  T modelo{};
  modelo.Mapear(TnLeitorJson(j));
  return modelo;
}

// The messages joined: a text still blank is replaced by the element,
// otherwise CR LF and the element follow it.
std::string JuntarMensagensJson(const std::vector<std::string>& mensagens);

// The envelope of every reply: "sucesso", "dados" (TDadosEnvelope: an object
// or a vector of them) and "mensagens".
template <class TDadosEnvelope>
class TnEnvelopeJson {
 public:
  bool Sucesso() const { return FSucesso; }
  bool TemDados() const { return FDados.has_value(); }
  // The data; empty when the reply had none.
  const TDadosEnvelope& Dados() const {
    static const TDadosEnvelope vazio{};
    return FDados ? *FDados : vazio;
  }
  // The data to change in place (a secret wiped once taken); nullptr without data.
  TDadosEnvelope* DadosParaAlterar() { return FDados ? &*FDados : nullptr; }
  const std::vector<std::string>& ListaMensagens() const { return FMensagens; }
  std::string Mensagens() const { return JuntarMensagensJson(FMensagens); }

  void Mapear(const TnLeitorJson& m) {
    m.Campo("FSucesso", FSucesso);
    m.Campo("FDados", FDados);
    m.Campo("FMensagens", FMensagens);
  }

 private:
  bool FSucesso = false;
  std::optional<TDadosEnvelope> FDados;
  std::vector<std::string> FMensagens;
};

}  // namespace corvane
