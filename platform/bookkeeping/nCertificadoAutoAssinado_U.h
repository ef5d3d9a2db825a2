#pragma once
// A self-signed certificate made in memory (RSA-2048, SHA-256), as a PKCS#12
// file's contents under a password: for the demonstration company, whose
// events are signed with a certificate nobody issued. CriarPKCS12AutoAssinado
// writes nothing to disk; GravarCertificadoAutoAssinado keeps the file in the
// certificate folder and records it for a company as a clerk does.
#include <string>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

class TnCertificadoDigital;

// Subject "/C=BR/O=Tavirel Demonstração/CN=<nomeComum>", valid from now
// for the given days. ECertificadoDigital when OpenSSL cannot make it.
// The serial number is random, so two certificates made on one machine
// never share a file name in the certificate folder.
std::string CriarPKCS12AutoAssinado(const std::string& nomeComum, const std::string& senha, int dias = 365);

// A password of 32 random hexadecimal digits, for a file nobody types.
std::string SenhaAleatoriaCertificado();

// Makes a certificate for the company under a random password, writes it
// (mode 0600) where the layer keeps certificate files
// (TnControleValidacaoCertificado::MontarCaminhoCertificado of its serial)
// and records it with TnControleCertificadoDigital::Registrar, which keeps
// the password enciphered. The file is removed again when recording fails.
// `pasta`, when given, is the folder instead (made owner-only when new).
TnCertificadoDigital GravarCertificadoAutoAssinado(fw::TnDMConexao& conexao, int empresa, const std::string& nomeComum,
                                                   int dias, const std::string& pasta = {});

}  // namespace bookkeeping
