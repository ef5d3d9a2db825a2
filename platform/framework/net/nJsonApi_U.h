#pragma once
// The generic reply of a JSON service: an envelope with its success flag,
// its data and its messages, read from the reply's text. A member is named
// after its field without the leading F and with a lower-case first letter
// ("sucesso", "dados", "mensagens"); the data type reads its own members with
// a static Ler(const nlohmann::json&).
//
//   auto retorno = fw::TJsonApi<fw::TRetorno<TDadosX>>::From(texto);
//   if (retorno && retorno->FSucesso) usar(retorno->FDados);
//   else if (retorno) avisar(retorno->Mensagens(",\r\n"));
//
// From: an empty text or the JSON null gives no object; a text that is not
// JSON raises nlohmann::json::parse_error, and JSON that is no object its
// type_error (the library's conversion errors). Included only by the units
// that read such replies, since it brings the JSON library with it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace fw {

template <class T>
struct TRetorno {
  bool FSucesso = false;
  T FDados{};
  std::vector<std::string> FMensagens;

  // The messages joined by the separator; empty without any.
  std::string Mensagens(std::string_view separador) const {
    std::string texto;
    for (const std::string& m : FMensagens) {
      if (!texto.empty()) texto += separador;
      texto += m;
    }
    return texto;
  }

  static TRetorno Ler(const nlohmann::json& j) {
    TRetorno r;
    r.FSucesso = j.value("sucesso", false);
    if (j.contains("dados") && !j["dados"].is_null()) r.FDados = T::Ler(j["dados"]);
    if (j.contains("mensagens") && j["mensagens"].is_array())
      for (const nlohmann::json& m : j["mensagens"]) r.FMensagens.push_back(m.is_string() ? m.get<std::string>() : m.dump());
    return r;
  }
};

template <class T>
struct TJsonApi {
  static std::unique_ptr<T> From(std::string_view texto) {
    if (texto.find_first_not_of(" \t\r\n") == std::string_view::npos) return nullptr;
    const nlohmann::json j = nlohmann::json::parse(texto);
    if (j.is_null()) return nullptr;
    // value() on anything but an object raises the library's type_error.
    if (!j.is_object()) (void)j.value("sucesso", false);
    return std::make_unique<T>(T::Ler(j));
  }
};

}  // namespace fw
