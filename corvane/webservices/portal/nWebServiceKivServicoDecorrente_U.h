#pragma once
// The companion portal's derived-service client: one POST per record to
// "servico-decorrente" below the installation's portal address
// (TAVIREL_API_KIV_URL), with its key as "x-api-key" (TAVIREL_API_KIV_CHAVE,
// possibly enciphered by the local vault) and its authorities
// (TAVIREL_API_KIV_CA), through the REST executor; each send completes
// before the caller hands the next record. The body:
//   {"tipo", "codigoEmpresa", "codigoEstab", "inscricaoFederal",
//    "dataReferencia" ("dd/MM/yyyy"), "dataPagamento", "chave", "indicador"}
// (codigoEstab 0 but for RPA payments; dates "" when not given; indicador
// always false).
// The portal's envelope {"sucesso", "dados", "mensagens"} is the reply: its
// text, its success flag and its messages; an answer that is no envelope is
// a failure with the answer as its message.
//
// The batches use it only while TAVIREL_ENVIAR_KIV is on and the address is
// set (PortalKivConfigurado); otherwise nothing is sent anywhere.
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace corvane {

// One record as the portal receives it: the type tag, the company and (RPA
// only) the establishment and the federal inscription of the establishment's
// row, the item's key on the portal, its main and payment dates, and the
// flag no batch sets.
struct TnDadosEnvio {
  std::string Tipo;
  int CodigoEmpresa = 0;
  int CodigoEstab = 0;
  std::string InscrFederal;
  std::string Chave;
  fw::TnData DataReferencia;
  fw::TnData DataPagamento;
  bool Indicador = false;
  bool operator==(const TnDadosEnvio&) const = default;
};

// The portal's reply to one record.
struct TnRetornoKiv {
  std::string retorno;
  bool sucesso = false;
  std::vector<std::string> mensagens;
};

// The portal's derived-service client.
class ITnClienteKivServicoDecorrente {
 public:
  virtual ~ITnClienteKivServicoDecorrente() = default;
  virtual TnRetornoKiv Enviar(const TnDadosEnvio& dados) = 0;
};

// What the default client answers: nothing was sent.
inline constexpr const char* kMsgKivIndisponivel =
    "O portal Tavirel Kiv não está disponível nesta instalação. Nada foi enviado.";

// The client the batches of the current context use: the one given with
// UsarClienteKiv, else the portal's (TnWebServiceKivServicoDecorrente) while
// TAVIREL_ENVIAR_KIV is on and TAVIREL_API_KIV_URL is set, else the one that
// sends nothing (kMsgKivIndisponivel).
std::shared_ptr<ITnClienteKivServicoDecorrente> ClienteKivAtual();
// Gives the current context a client (nullptr: back to the default).
void UsarClienteKiv(std::shared_ptr<ITnClienteKivServicoDecorrente> cliente);

inline constexpr const char* kConfigEnviarKiv = "TAVIREL_ENVIAR_KIV";
inline constexpr const char* kConfigApiKivUrl = "TAVIREL_API_KIV_URL";
inline constexpr const char* kConfigApiKivChave = "TAVIREL_API_KIV_CHAVE";
inline constexpr const char* kConfigApiKivCA = "TAVIREL_API_KIV_CA";
inline constexpr const char* kRecursoServicoDecorrenteKiv = "servico-decorrente";

// The portal is switched on and has an address.
bool PortalKivConfigurado();

// The body of one record.
std::string CorpoServicoDecorrenteKiv(const TnDadosEnvio& dados);

// The portal's envelope read as a reply (no envelope: a failure with the text).
TnRetornoKiv LerRetornoKiv(const std::string& resposta);

class TnWebServiceKivServicoDecorrente final : public ITnClienteKivServicoDecorrente {
 public:
  TnRetornoKiv Enviar(const TnDadosEnvio& dados) override;
};

}  // namespace corvane
