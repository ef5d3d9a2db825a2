#pragma once
// The REST holder of a JSON service: a client (base address, content type,
// the authorities), one request (headers, one body, the method and the
// resource below the base) and its response. A caller takes a fresh holder
// for each call (ControleRestClientJSON) and gives it back after it
// (ReleaseInstance), so nothing of one call reaches the next.
//
//   auto h = TnDMControleRestClientJSON::ControleRestClientJSON();
//   h->Client().baseURL = base + "/api/v2/";
//   h->Request().AdicionarCabecalho("Authorization", "Bearer " + token);
//   h->Request().corpo = json;  h->Request().metodo = TnMetodoHTTP::Post;
//   h->Request().resource = "Admissao";
//   std::string r = h->Executar();
//   TnDMControleRestClientJSON::ReleaseInstance(h);
//
// A bearer credential travels through the HTTP client's token path: it is
// neither logged nor kept after the call.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "nHTTP_U.h"

namespace fw {

struct TnRestClientJSON {
  std::string baseURL;
  std::string contentType = "application/json";
  std::string autoridades;  // PEM; empty: the system's store
};

struct TnRestRequestJSON {
  std::vector<std::pair<std::string, std::string>> cabecalhos;
  std::string corpo;
  TnMetodoHTTP metodo = TnMetodoHTTP::Get;
  std::string resource;
  void AdicionarCabecalho(std::string nome, std::string valor) {
    cabecalhos.emplace_back(std::move(nome), std::move(valor));
  }
};

struct TnRestResponseJSON {
  long codigo = 0;
  std::string content;
};

class TnDMControleRestClientJSON {
 public:
  static std::unique_ptr<TnDMControleRestClientJSON> ControleRestClientJSON();
  // Wipes what the holder carried (the credential among it) and frees it.
  static void ReleaseInstance(std::unique_ptr<TnDMControleRestClientJSON>& holder);
  ~TnDMControleRestClientJSON();

  TnRestClientJSON& Client() { return client_; }
  TnRestRequestJSON& Request() { return request_; }
  const TnRestResponseJSON& Response() const { return response_; }

  // Runs the request and gives the response's content. An answer of any
  // status with a body is its content; an answer of 400 or above without a
  // body raises std::runtime_error "HTTP <status>"; a transport failure
  // raises EnHTTP with its message.
  std::string Executar();

 private:
  TnDMControleRestClientJSON() = default;
  TnRestClientJSON client_;
  TnRestRequestJSON request_;
  TnRestResponseJSON response_;
};

}  // namespace fw
