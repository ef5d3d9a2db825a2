#pragma once
// A signer for the writers' tests: it puts a signature of the layout's shape
// (not a real one: the signer's own tests check real signatures) as the
// root's last child, so that a generated event validates as sent.
#include <string>

#include "platform/bookkeeping/nControleXMLeSocial_U.h"

namespace bookkeeping::teste {

class TnAssinadorFormal : public ITnAssinadorXML {
 public:
  std::string Assinar(const std::string& xml, const std::string& id) override {
    const std::string assinatura =
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
        "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
        "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>"
        "<Reference URI=\"#" + id + "\"><Transforms>"
        "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/></Transforms>"
        "<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><DigestValue>AAAA</DigestValue>"
        "</Reference></SignedInfo><SignatureValue>AAAA</SignatureValue></Signature>";
    const std::size_t fim = xml.rfind("</eSocial>");
    return xml.substr(0, fim) + assinatura + xml.substr(fim);
  }
};

}  // namespace bookkeeping::teste
