#pragma once
// The companion portal's derived-service client: one POST per record to
// "servico-decorrente" below the installation's portal address
// (TAVIREL_API_KIV_URL), with its key as "x-api-key" (TAVIREL_API_KIV_CHAVE,
// possibly enciphered by the local vault) and its authorities
// (TAVIREL_API_KIV_CA), through the REST executor; each send completes
// before the caller hands the next record. The body:
//   {"tipo", "codigoEmpresa", "codigoEstab", "inscricaoFederal",
//    "dataReferencia" ("dd/MM/yyyy"), "dataPagamento", "chave", "indicador"}
// (codigoEstab only for RPA payments, 0 otherwise; indicador always false).
// The portal's envelope {"sucesso", "dados", "mensagens"} is the reply: its
// text, its success flag and its messages; an answer that is no envelope is
// a failure with the answer as its message.
//
// The batches use it only while TAVIREL_ENVIAR_KIV is on and the address is
// set (PortalKivConfigurado); otherwise nothing is sent anywhere.
#include <string>

#include "corvane/webservices/nRuvSincronizaKivFerias_U.h"

namespace corvane {

inline constexpr const char* kConfigEnviarKiv = "TAVIREL_ENVIAR_KIV";
inline constexpr const char* kConfigApiKivUrl = "TAVIREL_API_KIV_URL";
inline constexpr const char* kConfigApiKivChave = "TAVIREL_API_KIV_CHAVE";
inline constexpr const char* kConfigApiKivCA = "TAVIREL_API_KIV_CA";
inline constexpr const char* kRecursoServicoDecorrenteKiv = "servico-decorrente";

// The portal is switched on and has an address.
bool PortalKivConfigurado();

// The body of one record.
std::string CorpoServicoDecorrenteKiv(const TnRegistroKivFerias& registro);

// The portal's envelope read as a reply (no envelope: a failure with the text).
TnRetornoKiv LerRetornoKiv(const std::string& resposta);

class TnWebServiceKivServicoDecorrente final : public ITnClienteKivServicoDecorrente {
 public:
  TnRetornoKiv Enviar(const TnRegistroKivFerias& registro) override;
};

}  // namespace corvane
