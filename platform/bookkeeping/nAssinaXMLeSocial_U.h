#pragma once
// The eSocial's enveloped XML signature: RSA-SHA256 over a SHA-256 digest of
// the signed element, inclusive C14N, the Reference naming the event element
// by its Id ("#ID1..."), the enveloped-signature transform, and the signer's
// certificate in KeyInfo/X509Data. The Signature element becomes the last
// child of the document's root element (<eSocial>, <Reinf>).
#include <memory>
#include <stdexcept>
#include <string>

#include "nCertificadoDigital_U.h"

namespace bookkeeping {

class EAssinaturaXML : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TnAssinaXMLeSocial {
 public:
  explicit TnAssinaXMLeSocial(const TnCertificadoDigital& certificado);
  ~TnAssinaXMLeSocial();
  TnAssinaXMLeSocial(const TnAssinaXMLeSocial&) = delete;
  TnAssinaXMLeSocial& operator=(const TnAssinaXMLeSocial&) = delete;

  // idDoElemento is the Id of the element to sign; the name of an element
  // is taken too (its Id when it has one; the root without an Id is signed
  // whole, Reference URI ""). Throws EAssinaturaXML for a document that does
  // not parse, an element not found or a signature that cannot be made.
  std::string Assinar(const std::string& xml, const std::string& idDoElemento) const;

  // Checks the document's signature against the certificate it carries:
  // the signed element's digest and the signature value. Whether the
  // certificate is trusted is not judged here. False with the reason in
  // *erro when there is no signature or it does not verify.
  static bool Verificar(const std::string& xmlAssinado, std::string* erro = nullptr);

 private:
  struct TChave;
  std::unique_ptr<TChave> chave_;
};

}  // namespace bookkeeping
