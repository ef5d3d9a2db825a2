#pragma once
// "Validar Configurações da Máquina": whether this machine can reach the
// government services, each finding a line of the message tree, nothing
// changed. On this host (Linux): the system's name (/etc/os-release) and
// the kernel's version; whether the system's TLS library (OpenSSL) lets a
// client use TLS 1.2, and its version; then the EFD-Reinf query service of
// production and of restricted production (the installation's addresses,
// path "/consulta/lotes") probed over TLS 1.0, 1.1 and 1.2, one version a
// request, without a client certificate (an address not configured fails
// each probe with its setting's message). No 32-bit emulation here.
#include <string>

#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

inline constexpr const char* kChaveTesteComunicacaoWS = "TesteComunicacaoWS";
inline constexpr const char* kChaveTesteComunicacaoWSProd = "TesteComunicacaoWSProd";
inline constexpr const char* kChaveTesteComunicacaoWSProdRestrita = "TesteComunicacaoWSProdRestrita";

// "Versão %d.%d (Build %d)" of a kernel release ("6.1.0-18-amd64": 6, 1, 0).
std::string VersaoDoKernel(const std::string& release);
// The PRETTY_NAME (else NAME) of an os-release text; empty when neither.
std::string NomeDoSistema(const std::string& osRelease);
// The EFD-Reinf test address of a configured query address.
std::string EnderecoTesteReinf(const std::string& endereco);

class TnRuvDPValidarConfiguracaoMaquina : public report::TnDMPowerParam {
 public:
  void DataModuleCreate() override;
  void ValidarDado() override;
  void Executar() override;

 private:
  void ValidarSistemaOperacional();
  void ValidarTLS();
  void ValidarWebServiceReinf(int ambiente, const char* rotulo, const char* chave);

  bool FEhWindows64 = false;
};

}  // namespace ostrel

namespace nRuvDPValidarConfiguracaoMaquina_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPValidarConfiguracaoMaquina_U
