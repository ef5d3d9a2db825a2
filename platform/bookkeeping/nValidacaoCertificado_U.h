#pragma once
// Whether a company can sign its events now: the certificate recorded for
// it (or, when its eSocial configuration uses a power of attorney, the
// certificate of its attorney) opens with its password, is in force, and,
// for an e-CNPJ, belongs to the company's (or the attorney's) CNPJ root.
// Nothing of the certificate's password is ever logged or answered.
//
//   TnControleValidacaoCertificado validacao(esocial);
//   std::string mensagem;
//   if (!validacao.ValidarCertificado(1, TnEscrituracao::eSocial, mensagem)) ...
#include <optional>
#include <string>
#include <string_view>

#include "nCatalogoEventos_U.h"
#include "nCertificadoDigital_U.h"

namespace bookkeeping {

class TnESocial;

class TnControleValidacaoCertificado {
 public:
  explicit TnControleValidacaoCertificado(TnESocial& esocial) : esocial_(esocial) {}
  // True with the certificate's validity, or false with the reason. The
  // same certificate signs the eSocial and the EFD-Reinf events. When asked,
  // the certificate that signs is handed back on success.
  bool ValidarCertificado(int codigoEmpresa, TnEscrituracao escrituracao, std::string& mensagem,
                          std::optional<TnCertificadoDigital>* queAssina = nullptr);

  // Where the layer keeps a certificate file on this machine: the folder
  // TAVIREL_CERTIFICADOS (default ~/.config/tavirel/certificados) and the
  // certificate's serial number (hexadecimal digits only, else
  // ECertificadoDigital) + ".pfx".
  static std::string MontarCaminhoCertificado(std::string_view serial);
  // The same in a folder of the caller's (the demo keeps its own).
  static std::string MontarCaminhoCertificado(std::string_view serial, const std::string& pasta);

 private:
  TnESocial& esocial_;
};

}  // namespace bookkeeping
