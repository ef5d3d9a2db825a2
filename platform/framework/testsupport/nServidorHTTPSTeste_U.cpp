#include "nServidorHTTPSTeste_U.h"

#include <httplib.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "nShellTeste_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw::teste {

TnCertificadoServidorTeste CriarCertificadoServidorTeste(const std::string& pasta) {
  namespace fs = std::filesystem;
  fs::create_directories(pasta);
  const std::string p = fs::absolute(pasta).string() + "/";
  TnCertificadoServidorTeste c{p + "servidor_chave.pem", p + "servidor_cert.pem", {}};
  ExecutarShell("openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 2 -keyout " + Aspas(c.arquivoChave) +
                " -out " + Aspas(c.arquivoCertificado) + " -subj '/CN=127.0.0.1'" +
                " -addext 'subjectAltName=IP:127.0.0.1,DNS:localhost' >/dev/null 2>&1");
  std::ifstream in(c.arquivoCertificado);
  std::ostringstream s;
  s << in.rdbuf();
  c.pem = s.str();
  return c;
}

struct TnServidorHTTPSTeste::TDados {
  TnCertificadoServidorTeste certificado;
  std::unique_ptr<httplib::SSLServer> servidor;
  std::thread escuta;
  int porta = 0;
  mutable std::mutex trava;
  std::condition_variable parar;
  bool parando = false;
  std::deque<TnRespostaTeste> fila;
  std::function<TnRespostaTeste(const TnPedidoRecebidoTeste&)> regra;
  std::vector<TnPedidoRecebidoTeste> pedidos;

  void Atender(const httplib::Request& req, httplib::Response& res) {
    TnPedidoRecebidoTeste pedido{req.method, req.path, req.body, {}, {}};
    for (const auto& [nome, valor] : req.headers) pedido.cabecalhos[EmMinusculas(nome)] = valor;
    if (const auto q = req.target.find('?'); q != std::string::npos) pedido.consulta = req.target.substr(q + 1);
    if (req.ssl) {
      if (X509* cert = SSL_get1_peer_certificate(req.ssl)) {
        char nome[512] = {0};
        X509_NAME_oneline(X509_get_subject_name(cert), nome, sizeof nome);
        pedido.sujeitoCliente = nome;
        X509_free(cert);
      }
    }
    TnRespostaTeste resposta{404, "", "text/plain", {}};
    std::function<TnRespostaTeste(const TnPedidoRecebidoTeste&)> r;
    {
      std::lock_guard<std::mutex> g(trava);
      pedidos.push_back(pedido);
      if (!fila.empty()) {
        resposta = fila.front();
        fila.pop_front();
      } else {
        r = regra;
      }
    }
    if (r) resposta = r(pedido);
    if (resposta.atraso.count() > 0) {
      std::unique_lock<std::mutex> g(trava);
      parar.wait_for(g, resposta.atraso, [this] { return parando; });
    }
    res.status = resposta.status;
    if (resposta.corpoInterrompido) {
      const std::string corpo = resposta.corpo;
      res.set_content_provider(corpo.size() + 16, resposta.tipoConteudo.c_str(),
                               [corpo](size_t deslocamento, size_t, httplib::DataSink& destino) {
                                 if (deslocamento == 0) destino.write(corpo.data(), corpo.size());
                                 return deslocamento == 0;
                               });
      return;
    }
    res.set_content(resposta.corpo, resposta.tipoConteudo.c_str());
  }
};

TnServidorHTTPSTeste::TnServidorHTTPSTeste(const std::string& pasta, const std::string& pemClientes)
    : d_(std::make_unique<TDados>()) {
  d_->certificado = CriarCertificadoServidorTeste(pasta);
  d_->servidor = std::make_unique<httplib::SSLServer>(d_->certificado.arquivoCertificado.c_str(),
                                                      d_->certificado.arquivoChave.c_str(),
                                                      pemClientes.empty() ? nullptr : pemClientes.c_str());
  if (!d_->servidor->is_valid()) throw std::runtime_error("Servidor HTTPS de teste não iniciou");
  auto atender = [d = d_.get()](const httplib::Request& req, httplib::Response& res) { d->Atender(req, res); };
  // A client that gave up leaves its connection idle: it is closed soon, so the server stops soon.
  d_->servidor->set_keep_alive_timeout(1);
  d_->servidor->Get(".*", atender);
  d_->servidor->Post(".*", atender);
  d_->servidor->Put(".*", atender);
  d_->servidor->Delete(".*", atender);
  d_->porta = d_->servidor->bind_to_any_port("127.0.0.1");
  if (d_->porta <= 0) throw std::runtime_error("Servidor HTTPS de teste sem porta");
  d_->escuta = std::thread([d = d_.get()] { d->servidor->listen_after_bind(); });
  // stop() only reaches a server that is already listening.
  for (int i = 0; !d_->servidor->is_running(); ++i) {
    if (i == 10000 || !d_->servidor->is_valid()) throw std::runtime_error("Servidor HTTPS de teste não escuta");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TnServidorHTTPSTeste::~TnServidorHTTPSTeste() {
  {
    std::lock_guard<std::mutex> g(d_->trava);
    d_->parando = true;
  }
  d_->parar.notify_all();
  d_->servidor->stop();
  if (d_->escuta.joinable()) d_->escuta.join();
}

int TnServidorHTTPSTeste::Porta() const { return d_->porta; }

std::string TnServidorHTTPSTeste::Endereco(const std::string& caminho) const {
  return "https://127.0.0.1:" + std::to_string(d_->porta) + caminho;
}

const std::string& TnServidorHTTPSTeste::CertificadoPEM() const { return d_->certificado.pem; }

void TnServidorHTTPSTeste::Enfileirar(TnRespostaTeste resposta) {
  std::lock_guard<std::mutex> g(d_->trava);
  d_->fila.push_back(std::move(resposta));
}

void TnServidorHTTPSTeste::Responder(std::function<TnRespostaTeste(const TnPedidoRecebidoTeste&)> regra) {
  std::lock_guard<std::mutex> g(d_->trava);
  d_->regra = std::move(regra);
}

std::vector<TnPedidoRecebidoTeste> TnServidorHTTPSTeste::Pedidos() const {
  std::lock_guard<std::mutex> g(d_->trava);
  return d_->pedidos;
}

}  // namespace fw::teste
