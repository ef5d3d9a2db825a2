#pragma once
// Test certificates made at run time with the openssl command: a
// self-signed RSA-2048 certificate for a company and its PKCS#12 file, in a
// folder of the caller's (no key is ever committed). Header-only.
#include <filesystem>
#include <fstream>
#include <string>

#include "nShellTeste_U.h"

namespace fw::teste {

struct TnCertificadoTeste {
  std::string pfx;    // the PKCS#12 file
  std::string pem;    // the certificate alone, for xmlsec1 --trusted-pem
  std::string senha;  // the PKCS#12 password
};

// A PKCS#12 made in memory, written as a clerk keeps a certificate file:
// readable by its owner alone (the layer refuses one others may read).
inline std::string GravarArquivoCertificadoTeste(const std::string& caminho, const std::string& pkcs12) {
  namespace fs = std::filesystem;
  std::ofstream(caminho, std::ios::binary) << pkcs12;
  fs::permissions(caminho, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  return caminho;
}

// Valid now for a year, or (vencido) only during January 2020.
inline TnCertificadoTeste CriarCertificadoTeste(const std::string& pasta, const std::string& senha,
                                                const std::string& nomeComum = "EMPRESA DEMO LTDA:12345678000199",
                                                bool vencido = false) {
  namespace fs = std::filesystem;
  fs::create_directories(pasta);
  const std::string p = fs::absolute(pasta).string() + "/";
  const std::string chave = Aspas(p + "chave.pem"), cert = Aspas(p + "cert.pem");
  const std::string assunto = Aspas("/C=BR/O=ICP-Brasil Teste/CN=" + nomeComum);
  const std::string quieto = " >/dev/null 2>&1";
  if (!vencido) {
    ExecutarShell("openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 365 -keyout " + chave + " -out " + cert +
                  " -subj " + assunto + quieto);
  } else {
    // req cannot date a certificate in the past; a one-off CA can.
    std::ofstream(p + "ca.cnf") << "[ca]\ndefault_ca=d\n[d]\ndatabase=" << p << "index.txt\nnew_certs_dir=" << p
                                << "\nserial=" << p << "serial\ndefault_md=sha256\npolicy=q\n[q]\ncommonName=supplied\n";
    std::ofstream(p + "index.txt");
    std::ofstream(p + "serial") << "01\n";
    ExecutarShell("openssl req -new -newkey rsa:2048 -nodes -keyout " + chave + " -out " + Aspas(p + "req.csr") +
                  " -subj " + assunto + quieto);
    ExecutarShell("openssl ca -batch -config " + Aspas(p + "ca.cnf") + " -selfsign -keyfile " + chave + " -in " +
                  Aspas(p + "req.csr") + " -out " + cert + " -startdate 20200101000000Z -enddate 20200201000000Z" +
                  quieto);
  }
  ExecutarShell("openssl pkcs12 -export -inkey " + chave + " -in " + cert + " -out " + Aspas(p + "cert.pfx") +
                " -passout " + Aspas("pass:" + senha) + quieto);
  // As a clerk keeps a certificate: readable by its owner alone.
  fs::permissions(p + "cert.pfx", fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  return {p + "cert.pfx", p + "cert.pem", senha};
}

}  // namespace fw::teste
