#pragma once
// A loopback HTTPS server for the tests of the HTTP client and of the
// services built on it: 127.0.0.1 on a port of the system's choice, a server
// certificate made for the test (never a committed key) and, when the test
// names the client certificates it trusts, a client certificate required.
// The answers are scripted: queued in order, or one rule for every request.
//
//   TnServidorHTTPSTeste servidor(pasta, certificadoEmpresa.pem);
//   servidor.Enfileirar({200, "<ok/>"});
//   http.SetAutoridadesConfiaveis(servidor.CertificadoPEM());
//   http.Post(servidor.Endereco("/lote"), ...);
//   servidor.Pedidos()[0].sujeitoCliente  // the client certificate's subject
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fw::teste {

struct TnCertificadoServidorTeste {
  std::string arquivoChave;
  std::string arquivoCertificado;
  std::string pem;  // the certificate, for the client's trusted authorities
};
// A self-signed RSA-2048 certificate for 127.0.0.1 and localhost, made with
// the openssl command in the folder.
TnCertificadoServidorTeste CriarCertificadoServidorTeste(const std::string& pasta);

struct TnPedidoRecebidoTeste {
  std::string metodo;
  std::string caminho;
  std::string corpo;
  std::map<std::string, std::string> cabecalhos;  // names in lower case
  std::string sujeitoCliente;                     // empty: no client certificate
  std::string consulta;                           // the query after "?", as sent; empty: none
};

struct TnRespostaTeste {
  int status = 200;
  std::string corpo;
  std::string tipoConteudo = "text/xml; charset=utf-8";
  // Held this long before answering (a client with a shorter limit gives up).
  std::chrono::milliseconds atraso{0};
  // The connection closes halfway through the body (the status and headers
  // arrived, the body did not all come).
  bool corpoInterrompido = false;
};

class TnServidorHTTPSTeste {
 public:
  // pemClientes: a PEM file of the client certificates accepted; empty: no
  // client certificate asked for.
  explicit TnServidorHTTPSTeste(const std::string& pasta, const std::string& pemClientes = {});
  ~TnServidorHTTPSTeste();
  TnServidorHTTPSTeste(const TnServidorHTTPSTeste&) = delete;
  TnServidorHTTPSTeste& operator=(const TnServidorHTTPSTeste&) = delete;

  int Porta() const;
  std::string Endereco(const std::string& caminho = "/") const;  // https://127.0.0.1:<port><caminho>
  const std::string& CertificadoPEM() const;

  // Queued answers go first, in order; then the rule; without either, 404.
  void Enfileirar(TnRespostaTeste resposta);
  void Responder(std::function<TnRespostaTeste(const TnPedidoRecebidoTeste&)> regra);
  std::vector<TnPedidoRecebidoTeste> Pedidos() const;

  struct TDados;

 private:
  std::unique_ptr<TDados> d_;
};

}  // namespace fw::teste
