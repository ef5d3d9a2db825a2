#pragma once
// The XML controllers' signer for a company: its recorded certificate
// (TnControleCertificadoDigital) behind TnAssinaXMLeSocial. Installed per
// user context after the host connects; the opened certificate is kept per
// company in the context and opened again when the company records another.
#include <memory>

namespace fw {
class TnContextoHost;
}  // namespace fw

namespace bookkeeping {

class TnCertificadoDigital;
class ITnAssinadorXML;

// The XML controllers' signer of an opened certificate.
std::shared_ptr<ITnAssinadorXML> CriarAssinadorCertificado(const TnCertificadoDigital& certificado);

// A company without a certificate gets no signer (the controller reports
// it); a certificate that does not open raises its own message.
void InstalarAssinadorCertificado(fw::TnContextoHost& contexto);

}  // namespace bookkeeping
