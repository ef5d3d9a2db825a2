#pragma once
// A self-signed certificate made in memory (RSA-2048, SHA-256), as a PKCS#12
// file's contents under a password: for the demonstration company, whose
// events are signed with a certificate nobody issued. Nothing is written
// to disk.
#include <string>

namespace fw {

// Subject "/C=BR/O=Tavirel Demonstração/CN=<nomeComum>", valid from now
// for the given days. ECertificadoDigital when OpenSSL cannot make it.
std::string CriarPKCS12AutoAssinado(const std::string& nomeComum, const std::string& senha, int dias = 365);

}  // namespace fw
