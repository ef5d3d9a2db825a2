#pragma once
// The staff platform's reply envelope: "success", "data" (the code the
// platform gave a record just created, as "admissaoId" or "afastamentoId";
// absent when the reply has no such object) and the "message" lines.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corvane/webservices/staff/nRuvTiposIntegracaoApiVex_U.h"

namespace corvane {

class TResponseVex {
 public:
  struct TData {
    std::int32_t FAdmissaoId = 0;
    std::int32_t FAfastamentoId = 0;
  };

  TResponseVex() = default;
  // Reads the reply text; nlohmann's parse error, or std::runtime_error for
  // a reply that is no JSON object, propagates.
  static TResponseVex Ler(std::string_view texto);

  bool FSuccess = false;
  std::optional<TData> FData;
  std::vector<std::string> FMessage;

  // The lines joined by CR LF; a line read while the text is still blank
  // replaces it.
  std::string Message() const;
  TnStatusEnvio StatusEnvio() const { return FSuccess ? TnStatusEnvio::sSucesso : TnStatusEnvio::sErro; }
};

}  // namespace corvane
