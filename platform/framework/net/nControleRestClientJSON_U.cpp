/*
 * Carries out one JSON request by copying the holder's client and request settings into a fresh
 * TnHTTP and storing the answer in the holder. A bearer header is taken out of the list and passed
 * as a token, while the other headers go through as they are. The header values are overwritten
 * when the holder is destroyed.
 */
#include "nControleRestClientJSON_U.h"

#include <stdexcept>

namespace fw {

namespace {

constexpr std::string_view kPrefixoBearer = "Bearer ";

void Apagar(std::string& s) {
  for (char& c : s) c = '\0';
  s.clear();
}

}  // namespace

std::unique_ptr<TnDMControleRestClientJSON> TnDMControleRestClientJSON::ControleRestClientJSON() {
  // The constructor is private, so std::make_unique could not reach it.
  return std::unique_ptr<TnDMControleRestClientJSON>(new TnDMControleRestClientJSON());
}

void TnDMControleRestClientJSON::ReleaseInstance(std::unique_ptr<TnDMControleRestClientJSON>& holder) {
  holder.reset();
}

TnDMControleRestClientJSON::~TnDMControleRestClientJSON() {
  for (auto& [nome, valor] : request_.cabecalhos) Apagar(valor);
}

std::string TnDMControleRestClientJSON::Executar() {
  TnHTTP http;
  if (!client_.autoridades.empty()) http.SetAutoridadesConfiaveis(client_.autoridades);
  std::string token;
  for (const auto& [nome, valor] : request_.cabecalhos) {
    // The match is exact, case included; an Authorization header of another scheme is sent as an
    // ordinary header.
    if (nome == "Authorization" && valor.compare(0, kPrefixoBearer.size(), kPrefixoBearer) == 0)
      token = valor.substr(kPrefixoBearer.size());
    else
      http.AdicionarCabecalho(nome, valor);
  }
  const std::string url = client_.baseURL + request_.resource;
  // Cleared before the call, so a transport failure leaves no earlier answer to be read.
  response_ = {};
  TnRespostaHTTP r;
  try {
    switch (request_.metodo) {
      case TnMetodoHTTP::Post:
        r = http.PostWithToken(url, request_.corpo, client_.contentType, token);
        break;
      case TnMetodoHTTP::Put:
        r = http.Put(url, request_.corpo, client_.contentType, token);
        break;
      case TnMetodoHTTP::Delete:
        r = http.Delete(url, token);
        break;
      case TnMetodoHTTP::Get:
        r = http.GetWithToken(url, token, request_.corpo, client_.contentType);
        break;
    }
  } catch (...) {
    Apagar(token);
    throw;
  }
  Apagar(token);
  response_.codigo = r.codigo;
  response_.content = std::move(r.corpo);
  // The response is stored first, so its status stays readable after the throw. A 404 with a body
  // returns that body.
  if (response_.codigo >= 400 && response_.content.empty())
    throw std::runtime_error("HTTP " + std::to_string(response_.codigo));
  return response_.content;
}

}  // namespace fw
