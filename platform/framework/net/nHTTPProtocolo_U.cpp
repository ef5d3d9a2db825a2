/*
 * Turns an answer with status 400 or above into an exception carrying its status and body; 399 and
 * below pass through unchanged.
 */
#include "nHTTPProtocolo_U.h"

#include <utility>

namespace fw {

EnHTTPProtocolo::EnHTTPProtocolo(long codigo, std::string corpo)
    : std::runtime_error("HTTP " + std::to_string(codigo)), codigo_(codigo), corpo_(std::move(corpo)) {}

TnRespostaHTTP ExigirStatusSucesso(TnRespostaHTTP resposta) {
  if (resposta.codigo >= kPrimeiroStatusErroHTTP) throw EnHTTPProtocolo(resposta.codigo, std::move(resposta.corpo));
  return resposta;
}

}  // namespace fw
