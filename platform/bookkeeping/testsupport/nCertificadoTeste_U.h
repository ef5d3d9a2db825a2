#pragma once
// Test certificates made at run time with the openssl command: a
// self-signed RSA-2048 certificate for a company and its PKCS#12 file, in a
// folder of the caller's. Header-only: the tests of the layer, of the host
// commands and the benchmark share it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace fw::teste {

struct TnCertificadoTeste {
  std::string pfx;    // the PKCS#12 file
  std::string pem;    // the certificate alone, for xmlsec1 --trusted-pem
  std::string senha;  // the PKCS#12 password
};

inline void ExecutarShell(const std::string& comando) {
  if (std::system(comando.c_str()) != 0) throw std::runtime_error("Comando falhou: " + comando);
}

// Quoted for the shell (the test paths have no quotes of their own).
inline std::string Aspas(const std::string& s) { return "'" + s + "'"; }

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
  return {p + "cert.pfx", p + "cert.pem", senha};
}

// A schema-valid S-1000 (employer information) awaiting its signature; the
// sequence goes into the last five digits of its Id.
inline std::string IdAmostraS1000(int sequencia = 1) {
  std::string seq = std::to_string(sequencia);
  return "ID1123456780001992025010112000" + std::string(6 - seq.size(), '0') + seq;
}
inline std::string AmostraS1000(int sequencia = 1) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_03_00\">"
         "<evtInfoEmpregador Id=\"" + IdAmostraS1000(sequencia) + "\">"
         "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>tavirel 0.1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<infoEmpregador><inclusao><idePeriodo><iniValid>2025-01</iniValid></idePeriodo>"
         "<infoCadastro><classTrib>99</classTrib><indCoop>0</indCoop><indConstr>0</indConstr>"
         "<indDesFolha>0</indDesFolha><indOptRegEletron>1</indOptRegEletron>"
         "<indTribFolhaPisPasep>S</indTribFolhaPisPasep></infoCadastro></inclusao></infoEmpregador>"
         "</evtInfoEmpregador></eSocial>";
}

}  // namespace fw::teste
