#pragma once
// Outside services the worker registries may consult: the federal revenue's
// registration data of a CPF and the address of a postal code. They are
// reached only from the server, through what the host installs here; no
// service is installed in this system, so the screens say it is not
// available and nothing leaves the machine. No key or token of a service is
// ever handed to a browser.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace fw {
class TnDMClientDataSet;
}  // namespace fw

namespace payroll {

inline constexpr const char* kMsgServicoCEPIndisponivel = "A consulta de CEP não está disponível nesta instalação.";
inline constexpr const char* kMsgInformeCEP = "Informe o CEP.";
inline constexpr const char* kMsgCEPNaoEncontrado = "CEP não encontrado.";
inline constexpr const char* kMsgServicoRFBIndisponivel =
    "A consulta de dados cadastrais no site da Receita Federal não está disponível nesta instalação.";

// The address a postal code names; a part the service does not know is empty (0).
struct TnEnderecoCEP {
  int codigoTipoLograd = 0;
  std::string logradouro;
  std::string complemento;
  std::string bairro;
  std::string siglaEstado;
  int codigoMunic = 0;
};

class ITnServicoCEP {
 public:
  virtual ~ITnServicoCEP() = default;
  // The address of the digits of cep; nullopt when the service does not know it.
  virtual std::optional<TnEnderecoCEP> Consultar(std::string_view cep) = 0;
};

// The registration data the revenue holds for a CPF and birth date.
struct TnDadosRFB {
  std::string nome;
  std::string nomeSocial;
};

class ITnServicoRFB {
 public:
  virtual ~ITnServicoRFB() = default;
  virtual std::optional<TnDadosRFB> Consultar(std::string_view cpf, std::string_view dataNascimento) = 0;
};

// The fields of a registry's address that a postal code fills.
struct TnCamposEndereco {
  const char* cep;
  const char* tipoLograd;
  const char* logradouro;
  const char* complemento;
  const char* bairro;
  const char* siglaEstado;
  const char* codigoMunic;
};
// Looks the row's postal code up on the server and fills the address parts
// the service knows (the row goes into edit). An empty code, a code the
// service does not know ("Informe o CEP.", "CEP não encontrado.", on the
// postal-code field) and no service installed are refused.
void PreencherEnderecoPeloCEP(fw::TnDMClientDataSet& dm, const TnCamposEndereco& campos);

// The installed services, process-wide; nullptr when none (this system).
ITnServicoCEP* ServicoCEP();
ITnServicoRFB* ServicoRFB();
// Installs (or with nullptr removes) a service; for hosts and tests.
void InstalarServicoCEP(std::unique_ptr<ITnServicoCEP> servico);
void InstalarServicoRFB(std::unique_ptr<ITnServicoRFB> servico);

}  // namespace payroll
