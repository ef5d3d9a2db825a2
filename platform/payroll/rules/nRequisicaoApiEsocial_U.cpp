#include "nRequisicaoApiEsocial_U.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/framework/net/nHTTP_U.h"

namespace payroll {

using namespace fw;

namespace {

std::string Configuracao(const char* nome) {
  const char* valor = nome ? std::getenv(nome) : nullptr;
  return valor ? std::string(valor) : std::string();
}

}  // namespace

std::string TnRuvRequisicaoApiEsocial::Url() const {
  std::string base = Configuracao(config_.varUrl);
  while (!base.empty() && base.back() == '/') base.pop_back();
  if (base.empty())
    throw EnServicoFilaNaoConfigurado(std::string("O serviço ") + config_.nome + " não está configurado (" +
                                      config_.varUrl + ").");
  return base + "/" + servico_.Recurso();
}

void TnRuvRequisicaoApiEsocial::Executar() {
  const std::string url = Url();
  TnHTTP http;
  const std::string ca = Configuracao(config_.varCA);
  if (!ca.empty()) {
    std::ifstream arquivo(ca, std::ios::binary);
    std::ostringstream pem;
    pem << arquivo.rdbuf();
    http.SetAutoridadesConfiaveis(pem.str());
  }
  const std::string chave = Configuracao(config_.varChave);
  if (servico_.Autenticado() && !chave.empty()) http.AdicionarCabecalho("Authorization", "Bearer " + chave);
  TnRespostaHTTP r;
  if (auto configurar = servico_.ConfigurarParametros()) {
    TnParametrosRequisicao parametros;
    configurar(parametros);
    r = http.Post(url, parametros.corpo, parametros.tipoConteudo);
    // The body may hold a password: gone with the exchange.
    std::fill(parametros.corpo.begin(), parametros.corpo.end(), '\0');
  } else {
    r = http.Get(url);
  }
  servico_.Retorno(r.codigo, r.corpo);
  servico_.Notificar();
}

}  // namespace payroll
