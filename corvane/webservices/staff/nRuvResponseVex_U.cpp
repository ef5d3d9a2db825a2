/*
 * Turns a reply into a TResponseVex and joins its message lines for display. Reading is lenient: a
 * missing member or one of an unexpected type keeps its default, and only text that is not a JSON
 * object raises.
 */
#include "nRuvResponseVex_U.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/framework/values/nTexto_U.h"

namespace corvane {

namespace {

// Accepts a number or its text, so 5001 and "5001" both give 5001. A missing key, another type, or
// text that is no number or is too large gives 0.
std::int32_t InteiroDe(const nlohmann::json& objeto, const char* chave) {
  if (!objeto.contains(chave)) return 0;
  const auto& v = objeto[chave];
  if (v.is_number_integer()) return v.get<std::int32_t>();
  if (v.is_string()) {
    try {
      return std::stoi(v.get<std::string>());
    } catch (const std::exception&) {
      return 0;
    }
  }
  return 0;
}

}  // namespace

TResponseVex TResponseVex::Ler(std::string_view texto) {
  const nlohmann::json json = nlohmann::json::parse(texto);
  if (!json.is_object()) throw std::runtime_error("Resposta da plataforma de pessoal inválida: não é um objeto JSON.");
  TResponseVex r;
  // Only a JSON boolean counts; the text "true" leaves FSuccess false, and StatusEnvio then
  // reports an error.
  if (json.contains("success") && json["success"].is_boolean()) r.FSuccess = json["success"].get<bool>();
  if (json.contains("data") && json["data"].is_object()) {
    const auto& d = json["data"];
    // Both codes are looked up whatever the kind; the one the reply lacks stays 0.
    r.FData = TData{InteiroDe(d, "admissaoId"), InteiroDe(d, "afastamentoId")};
  }
  if (json.contains("message")) {
    const auto& m = json["message"];
    if (m.is_array()) {
      for (const auto& linha : m)
        if (linha.is_string()) r.FMessage.push_back(linha.get<std::string>());
    } else if (m.is_string()) {
      r.FMessage.push_back(m.get<std::string>());
    }
  }
  return r;
}

std::string TResponseVex::Message() const {
  std::string texto;
  for (const auto& linha : FMessage) {
    // The lines "", "A" and "B" give "A\r\nB": "A" replaces the blank start and "B" is appended.
    if (fw::ApararEspacos(texto).empty())
      texto = linha;
    else
      texto += "\r\n" + linha;
  }
  return texto;
}

}  // namespace corvane
