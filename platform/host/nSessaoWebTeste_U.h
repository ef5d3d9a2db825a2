#pragma once
// For the host's web tests that talk to the server in-process: a signed-in
// browser's cookie and CSRF token, and the requests it sends.
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "nServidorWeb_U.h"

namespace host::teste {

struct TnSessaoWeb {
  std::string cookie, csrf;
};

// The session a sign-in's answer opened (empty when it opened none).
inline TnSessaoWeb SessaoDaEntrada(const TnRespostaWeb& r) {
  TnSessaoWeb s;
  for (const auto& [nome, valor] : r.cabecalhos)
    if (nome == "Set-Cookie") s.cookie = valor.substr(0, valor.find(';'));
  s.csrf = nlohmann::json::parse(r.corpo).value("csrf", "");
  return s;
}

// A request of that browser: its cookie, its CSRF token unless told not to,
// a body as JSON.
inline TnPedidoWeb PedidoDaSessao(const TnSessaoWeb& s, std::string metodo, std::string caminho,
                                  std::string corpo = {}, bool comCSRF = true) {
  TnPedidoWeb p;
  p.metodo = std::move(metodo);
  p.caminho = std::move(caminho);
  p.corpo = std::move(corpo);
  if (!p.corpo.empty()) p.cabecalhos["content-type"] = "application/json";
  if (!s.cookie.empty()) p.cabecalhos["cookie"] = s.cookie;
  if (comCSRF && !s.csrf.empty()) p.cabecalhos["x-csrf-token"] = s.csrf;
  return p;
}

}  // namespace host::teste
