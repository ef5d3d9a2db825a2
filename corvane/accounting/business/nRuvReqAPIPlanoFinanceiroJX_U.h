#pragma once
// The requests of the exchange with the business-management product JX
// through its REST service: the company's chart of accounts copied into
// PLANOCONTASJX, and a lot of daily movements posted. The address (APIURLJX)
// and key (APIKEYJX) are the company's configuration (CFGEMPRESARUV), else
// the system options (OPCAOSISTEMA); the key is kept there enciphered with
// the local vault (a key stored in clear by an earlier version is read as it
// is). Neither the key nor the token is ever logged. An address's service
// authorities, when they are not in the system's store, are the PEM file
// that TAVIREL_API_JX_CA names.
#include <nlohmann/json.hpp>

#include <string>

namespace corvane {

inline constexpr const char* kConfigApiJXCA = "TAVIREL_API_JX_CA";

// The vault's contexts of the stored key, the company's row and the system's
// (`tavirel vault encipher CFGEMPRESARUV_APIKEYJX_1` makes the stored form).
std::string ContextoChaveJXEmpresa(int empresa);
inline constexpr const char* kContextoChaveJXSistema = "OPCAOSISTEMA_APIKEYJX";

// A lot JX took with some of its items refused: the message says which; the
// reply is kept (the items JX took are posted).
class EnLoteParcialJX : public std::runtime_error {
 public:
  EnLoteParcialJX(const std::string& mensagem, std::string resposta)
      : std::runtime_error(mensagem), resposta_(std::move(resposta)) {}
  const std::string& Resposta() const { return resposta_; }

 private:
  std::string resposta_;
};

class TnRuvReqAPIPlanoFinanceiroJX {
 public:
  // Copies the company's chart into PLANOCONTASJX, every page or nothing (one
  // transaction); the number of accounts written. Raises on every failure.
  int SincronizarPlanoContas(int empresa);
  // Posts the lot; JX's reply when it took the lot and every item in it.
  // Raises otherwise (EnLoteParcialJX when it took some of the items).
  std::string EnviarMovimentosContabeis(int empresa, const nlohmann::ordered_json& lote);

 private:
  struct TnConfigApi {
    std::string url;
    std::string chave;
    std::string autoridades;
  };
  struct TnToken {
    std::string token;
    std::string resposta;  // the authentication's raw reply
  };

  TnConfigApi PegarConfiguracaoApi(int empresa);
  TnToken AutenticarApi(const TnConfigApi& config);
  // One page; its number of accounts; the total of pages read from it.
  int BuscarPaginaPlanoFinanceiro(const TnConfigApi& config, const std::string& token, int empresa,
                                  const std::string& inscricao, int pagina, int& totalPaginas);
  void GravarContaPlanoFinanceiro(int empresa, const nlohmann::json& conta);
};

}  // namespace corvane
