#pragma once
// "Validar Certificado Digital": whether a company can sign and transmit.
// Each check adds its line to the message tree: the certificate its
// configuration names and its expiry; the certificate file on this machine
// (fetched from the suite's certificate service when missing, recorded only
// when it opens with the password received, written owner-only under its
// serial); a test document signed with it; the eSocial send and query
// services of the company's environment reached over TLS 1.2 (an address
// not configured is an error line). A closing line says whether any check
// failed. The password is never shown.
#include <string>
#include <string_view>

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TnHTTP;
}  // namespace fw

namespace ostrel {

// The facts of the checks' menu actions: the category, caption and order
// given, rights not controlled, in the payroll and the fiscal hosts.
constexpr fw::TnFatosClasse FatosVerificacaoTransmissao(fw::TnCategoriaMenu categoria, std::string_view caption,
                                                        int ordem) {
  return fw::TnFatosClasse{.categoria = categoria,
                           .caption = caption,
                           .ordem = ordem,
                           .direito = fw::TnDireitoClasse::NaoControlado,
                           .modulo = 0,
                           .disponivel = menu::NaFolhaOuFiscal};
}

inline constexpr const char* kXMLValidacaoCertificado =
    "<eSocial><validandoCertificadoComputador>1</validandoCertificadoComputador></eSocial>";

// The line one answer or failure of a service's GET gives (kind and text):
// for an HTTP status with its body, or for a failure's message.
struct TnLinhaWebService {
  bool sucesso = false;
  std::string texto;
};
TnLinhaWebService ClassificarRespostaWebService(const std::string& endereco, long codigo, const std::string& corpo,
                                                const std::string& erroCliente = {});
TnLinhaWebService ClassificarFalhaWebService(const std::string& endereco, const std::string& mensagem);

class TnDPValidarCertificadoConfigurado : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void DataModuleCreate() override;
  void Executar() override;

 private:
  bool ValidarConfiguracao();
  bool ValidarArquivo();
  void ValidarAssinatura();
  void ValidarWebService(const std::string& endereco);
  void Erro(const std::string& texto);
  void Sucesso(const std::string& texto);

  int codigoEmpresa_ = 0;
  std::string serial_;
  std::string vencimento_;
  std::string identificacao_;
  std::string caminho_;
  std::string senha_;
};

}  // namespace ostrel

namespace nDPValidarCertificadoConfigurado_U {
void Inicializar();
void Finalizar();
}  // namespace nDPValidarCertificadoConfigurado_U
