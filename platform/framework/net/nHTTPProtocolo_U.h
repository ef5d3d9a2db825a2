#pragma once
// The raising form of an HTTP answer: a caller that takes an error status as
// a failure (rather than as an answer to read) hands the answer here and gets
// it back only when its status is below 400. An error status raises
// EnHTTPProtocolo, which keeps the status and the answer's body, so that a
// service that explains a refusal in its body can still be read.
//
//   TnRespostaHTTP r = ExigirStatusSucesso(http.Post(url, corpo, tipo));
//   catch (const EnHTTPProtocolo& e) { e.Codigo(); e.ErrorMessage(); }
#include <stdexcept>
#include <string>

#include "nHTTP_U.h"

namespace fw {

class EnHTTPProtocolo : public std::runtime_error {
 public:
  // The message: "HTTP <status>".
  EnHTTPProtocolo(long codigo, std::string corpo);
  long Codigo() const { return codigo_; }
  // The answer's body as the service sent it.
  const std::string& ErrorMessage() const { return corpo_; }

 private:
  long codigo_;
  std::string corpo_;
};

inline constexpr long kPrimeiroStatusErroHTTP = 400;

// The answer when its status is below 400; EnHTTPProtocolo otherwise.
TnRespostaHTTP ExigirStatusSucesso(TnRespostaHTTP resposta);

}  // namespace fw
