#pragma once
// The installation settings of the cloud services, read on every use from
// the environment (README lists them). There is no built-in address nor key:
// a service without its address refuses before anything is sent.
//
// A key setting may hold the local vault's enciphered form ("v1:..."), made
// with the setting's name as its context; it is deciphered when read. An
// authorities setting names a PEM file of the service's certificate
// authorities, for a service whose authorities are not in the system's store.
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr const char* kConfigApiGuiasUrl = "TAVIREL_API_GUIAS_URL";
inline constexpr const char* kConfigApiGuiasChave = "TAVIREL_API_GUIAS_CHAVE";
inline constexpr const char* kConfigApiGuiasHomologacao = "TAVIREL_API_GUIAS_HOMOLOGACAO";
inline constexpr const char* kConfigApiGuiasUrlHomologacao = "TAVIREL_API_GUIAS_URL_HOMOLOGACAO";
inline constexpr const char* kConfigApiGuiasCA = "TAVIREL_API_GUIAS_CA";
inline constexpr const char* kConfigApiAutomacoesUrl = "TAVIREL_API_AUTOMACOES_URL";
inline constexpr const char* kConfigApiAutomacoesUrlHomologacao = "TAVIREL_API_AUTOMACOES_URL_HOMOLOGACAO";
inline constexpr const char* kConfigApiAutomacoesChave = "TAVIREL_API_AUTOMACOES_CHAVE";
inline constexpr const char* kConfigApiAutomacoesCA = "TAVIREL_API_AUTOMACOES_CA";
inline constexpr const char* kConfigApiFapUrl = "TAVIREL_API_FAP_URL";
inline constexpr const char* kConfigApiFapChave = "TAVIREL_API_FAP_CHAVE";
inline constexpr const char* kConfigApiFapHomologacao = "TAVIREL_API_FAP_HOMOLOGACAO";
inline constexpr const char* kConfigApiFapUrlHomologacao = "TAVIREL_API_FAP_URL_HOMOLOGACAO";
inline constexpr const char* kConfigApiFapCA = "TAVIREL_API_FAP_CA";
inline constexpr const char* kConfigInscricaoCliente = "TAVIREL_INSCRICAO_CLIENTE";

inline constexpr const char* kServicoGuias = "de guias automatizadas";
inline constexpr const char* kServicoAutomacoes = "de automações";
inline constexpr const char* kServicoFAP = "do FAP";
inline constexpr const char* kMsgUrlApiNaoEncontrada =
    "Não foi possível utilizar o arquivo mágico. URL da API não encontrada.";

class EnConfigServicoRest : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A cloud service's token or request failed (the message says why).
class EnServicoRest : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The setting as stored (untrimmed); empty when unset.
std::string LerConfigRestBruta(const char* nome);
// The setting trimmed of blanks.
std::string LerConfigRest(const char* nome);
// "1", "true", "sim", "s" (any case): on.
bool LerChaveLigadaRest(const char* nome);
// The key setting in clear (deciphered when the vault enciphered it).
std::string LerSegredoRest(const char* nome);
// The PEM text of the file the setting names; empty when unset.
// EnConfigServicoRest when the file cannot be read.
std::string LerAutoridadesRest(const char* nome);
// The base address of a service with a homologation switch: the
// homologation address (as stored, untrimmed) when the switch is on, else
// the base address. Raises kMsgUrlApiNaoEncontrada for a blank homologation
// address and RecusarSemEnderecoRest without a base address.
std::string EnderecoBaseComHomologacaoRest(std::string_view servico, const char* base, const char* chaveHomologacao,
                                           const char* homologacao);
// EnConfigServicoRest "Endereço do serviço <servico> não configurado (<nome>)."
[[noreturn]] void RecusarSemEnderecoRest(std::string_view servico, const char* nome);
// The installation's federal inscription; EnConfigServicoRest naming its
// setting when empty.
std::string ExigirInscricaoClienteRest();

}  // namespace corvane
