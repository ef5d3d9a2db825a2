#pragma once
// The requester of the eSocial queue services: one HTTP exchange per run,
// over a service object that says what to ask (IRuvServicoApiESocial) and
// handles the reply. The service's base address, its key and the PEM file
// of its trusted authorities are installation settings named by the caller
// (TnConfigFilaApi: environment variables, empty by default); without an
// address nothing is sent and the run raises naming the service as not
// configured. Only verified TLS (fw::TnHTTP); the body is never logged nor
// kept after the exchange, since it may carry a login's password.
//
//   payroll::TnRuvRequisicaoApiEsocial(servico, kConfigFilaDomesticas).Executar();
//
//   servico.Recurso()                "fila", "fila/15": below the base address
//   servico.ConfigurarParametros()   the body's maker: POST; none: GET
//   servico.Retorno(status, texto)   the reply, whatever its status
//   servico.Notificar()              after the reply
#include <functional>
#include <stdexcept>
#include <string>

namespace fw {
class TnHTTP;
}

namespace payroll {

// The installation settings of one queue service, by their variable names.
struct TnConfigFilaApi {
  const char* nome;      // the service's name, in messages
  const char* varUrl;    // its base address
  const char* varChave;  // its key, sent as a bearer credential when set
  const char* varCA;     // its authorities' PEM file, when not in the system's store
};

class EnServicoFilaNaoConfigurado : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The parameter object the body's maker fills and hands back.
struct TnParametrosRequisicao {
  std::string corpo;
  std::string tipoConteudo = "application/json";
};

class IRuvServicoApiESocial {
 public:
  virtual ~IRuvServicoApiESocial() = default;
  // Whether the installation's key goes with the request.
  virtual bool Autenticado() const { return true; }
  virtual std::string Recurso() const = 0;
  // Builds the body when the requester asks (the service's state then); an
  // empty function: a request without body.
  virtual std::function<TnParametrosRequisicao&(TnParametrosRequisicao&)> ConfigurarParametros() { return {}; }
  virtual void Retorno(long AStatus, const std::string& AResposta) = 0;
  virtual void Notificar() {}
};

class TnRuvRequisicaoApiEsocial {
 public:
  TnRuvRequisicaoApiEsocial(IRuvServicoApiESocial& servico, const TnConfigFilaApi& config)
      : servico_(servico), config_(config) {}
  // One exchange: EnServicoFilaNaoConfigurado without an address, fw::EnHTTP
  // for a transport failure; the reply goes to the service.
  void Executar();
  // The base address (no trailing "/") followed by "/" and the resource.
  std::string Url() const;

 private:
  IRuvServicoApiESocial& servico_;
  const TnConfigFilaApi& config_;
};

}  // namespace payroll
