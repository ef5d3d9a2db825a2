#pragma once
// What the tests of the guide strategies and processes share (test programs
// only): the expected request bodies kept beside them, the automations service played by the loopback server from scripted
// answers per resource (its token resources always answer), the guide
// service pointed at the same server, and list rows written both to
// LISTAGUIAAUTOMATIZADA and to a list dataset by hand.
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "corvane/guides/api/nRuvDPControllerControleTransmissao_U.h"
#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "corvane/webservices/rest/nRuvRestTeste_U.h"
#include "corvane/webservices/rest/nRuvTokenAPIAutomatizacoes_U.h"
#include "corvane/webservices/rest/nRuvTokenGuiaAutomatizada_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nUtilVanta_U.h"

namespace corvane::teste {

// A request body expected by a test, kept in the guides' testdata folder,
// without its closing line break.
inline std::string EsperadoTestdataGuia(const char* nome) {
  const char* raiz = std::getenv("TAVIREL_SOURCE_DIR");
  std::ifstream f(std::filesystem::path(raiz ? raiz : ".") / "corvane/guides/api/testdata" / nome);
  std::stringstream s;
  s << f.rdbuf();
  std::string texto = s.str();
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
  return texto;
}

// The document portal played by the loopback server of `rest`: its address
// under "/portal", the server's certificate trusted, user 0 (made when
// missing) holding the portal's token.
inline void PortalVantaNoLoopback(TnAmbienteRestTeste& rest, const std::string& token = "token-do-portal") {
  const std::string ca = rest.pasta + "/ca.pem";
  std::ofstream(ca) << rest.servidor.CertificadoPEM();
  rest.variaveis.Definir(bookkeeping::kConfigAutoridadesServicos, ca);
  fw::ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET VANTAURL = :U", {{"U", rest.servidor.Endereco("/portal")}});
  if (fw::ExecutarSQL("SELECT CODIGOUSUARIO FROM USUARIO WHERE CODIGOUSUARIO = 0")->IsEmpty())
    fw::ExecutarSQLDireto("INSERT INTO USUARIO (CODIGOUSUARIO, NOMEUSUARIO) VALUES (0, 'sistema')");
  payroll::GuardarTokenVanta(token);
}

// A guide-list row as a test writes it.
struct TnLinhaGuiaTeste {
  const char* compet = "01/2026";  // MM/YYYY
  int apuracao = 42;
  int status = 0;
  int etapa = 2;
  int codigoApi = 0;
  int codigoApiConsulta = 0;
  int contrato = 0;
  int tipoEnvioApi = 0;
  const char* observacao = "";
  const char* cpf = "123.456.789-09";
};

class TnServicosGuiaTeste {
 public:
  explicit TnServicosGuiaTeste(const std::string& nome) : a(nome) {
    const std::string ca = a.pasta + "/ca.pem";
    std::ofstream(ca) << a.servidor.CertificadoPEM();
    auto& v = a.variaveis;
    v.Definir(kConfigApiGuiasUrl, a.servidor.Endereco("/api/"));
    v.Definir(kConfigApiGuiasChave, "A1B2C3D4E5F60718293A4B5C6D7E8F9012345678");
    v.Definir(kConfigApiGuiasCA, ca);
    v.Remover(kConfigApiGuiasHomologacao);
    v.Remover(kConfigApiGuiasUrlHomologacao);
    v.Definir(kConfigApiAutomacoesUrl, a.servidor.Endereco(""));
    v.Remover(kConfigApiAutomacoesUrlHomologacao);
    v.Definir(kConfigApiAutomacoesChave, "0123456789abcdef0123456789abcdef01234567");
    v.Definir(kConfigApiAutomacoesCA, ca);
    v.Definir(kConfigInscricaoCliente, "12.345.678/0001-99");
    v.Definir("TAVIREL_CODIGO_CLIENTE", "777");
    TnRuvSingletonTokenAPIAutomatizacoes::Release();
    TnRuvSingletonTokenGuiaAutomatizada::Release();
    a.servidor.Responder([this](const fw::teste::TnPedidoRecebidoTeste& p) { return Responder(p); });
  }
  ~TnServicosGuiaTeste() {
    TnRuvSingletonTokenAPIAutomatizacoes::Release();
    TnRuvSingletonTokenGuiaAutomatizada::Release();
  }

  // The next answer of a resource ("fila/inserir"); unscripted: 404.
  void Roteiro(const std::string& recurso, std::string corpo) {
    std::lock_guard<std::mutex> l(m_);
    roteiro_[recurso].push_back(std::move(corpo));
  }
  // The requests to a resource, in order.
  std::vector<fw::teste::TnPedidoRecebidoTeste> PedidosDe(const std::string& recurso) const {
    std::vector<fw::teste::TnPedidoRecebidoTeste> r;
    for (const auto& p : a.servidor.Pedidos())
      if (Recurso(p.caminho) == recurso) r.push_back(p);
    return r;
  }
  // The requests other than the token resources'.
  std::size_t PedidosDeServico() const {
    std::size_t n = 0;
    for (const auto& p : a.servidor.Pedidos())
      if (!EhToken(p.caminho)) ++n;
    return n;
  }

  TnAmbienteRestTeste a;

 private:
  static std::string Recurso(const std::string& caminho) {
    for (const char* raiz : {"/api/v1/", "/api/"})
      if (caminho.rfind(raiz, 0) == 0) return caminho.substr(std::string(raiz).size());
    return caminho;
  }
  static bool EhToken(const std::string& caminho) {
    const std::string r = Recurso(caminho);
    return r == "cliente" || r == "Autenticacao/token" || r == "Autenticacao/get-token";
  }
  fw::teste::TnRespostaTeste Responder(const fw::teste::TnPedidoRecebidoTeste& p) {
    const std::string r = Recurso(p.caminho);
    if (r == "cliente")
      return {200, R"({"sucesso":true,"dados":{"chaveSecreta":"sk"},"mensagens":[]})", "application/json"};
    if (r == "Autenticacao/token")
      return {200, R"({"sucesso":true,"dados":{"bearerToken":"tk-fila","expiresIn":"2200-01-01T00:00:00Z"},"mensagens":[]})",
              "application/json"};
    if (r == "Autenticacao/get-token")
      return {200, R"({"sucesso":true,"dados":{"acessToken":"tk-guias","expiresIn":"2999-01-01T00:00:00"},"mensagens":[]})",
              "application/json"};
    std::lock_guard<std::mutex> l(m_);
    auto& fila = roteiro_[r];
    if (fila.empty()) return {404, "sem roteiro: " + r, "text/plain"};
    std::string corpo = std::move(fila.front());
    fila.pop_front();
    return {200, std::move(corpo), "application/json"};
  }

  std::mutex m_;
  std::map<std::string, std::deque<std::string>> roteiro_;
};

// The row appended to a list dataset, company 1's, as the loader would give it.
inline void AdicionarLinhaGuiaTeste(fw::TnClientDataSet& ds, const TnLinhaGuiaTeste& l) {
  ds.Append();
  ds.FieldByName("CODIGOEMPRESA").DefinirValor(1);
  ds.FieldByName("Compet").DefinirValor(std::string(l.compet));
  ds.FieldByName("TIPOGUIA").DefinirValor(l.apuracao >= 42 ? 1 : 0);
  ds.FieldByName("TIPOAPURACAO").DefinirValor(l.apuracao);
  ds.FieldByName("STATUS").DefinirValor(l.status);
  ds.FieldByName("PROCURADORPESSOAJURIDICA").DefinirValor(std::string("11.222.333/0001-81"));
  ds.FieldByName("INSCRICAOFEDERALCERTIFICADO").DefinirValor(std::string("11.222.333/0001-81"));
  ds.FieldByName("VALORAPURACAOTAVIREL").DefinirValor(fw::TnDecimal::DeTexto("100.00"));
  ds.FieldByName("ARREDONDAMENTO").DefinirValor(fw::TnDecimal::DeTexto("5.00"));
  ds.FieldByName("TIPOENVIOVANTA").DefinirValor(std::string("3"));
  ds.FieldByName("ETAPAENVIO").DefinirValor(l.etapa);
  ds.FieldByName("TIPOENVIOAPI").DefinirValor(l.tipoEnvioApi);
  ds.FieldByName("OBSERVACAO").DefinirValor(std::string(l.observacao));
  if (l.codigoApi) ds.FieldByName("CODIGOAPI").DefinirValor(l.codigoApi);
  if (l.codigoApiConsulta) ds.FieldByName("CODIGOAPICONSULTA").DefinirValor(l.codigoApiConsulta);
  if (l.contrato) {
    ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(l.contrato);
    ds.FieldByName("SEQRESCISAO").DefinirValor(0);
    ds.FieldByName("CPFFUNC").DefinirValor(std::string(l.cpf));
    ds.FieldByName("COMPETENCIACOMPLETA").DefinirValor(fw::TnData::LerMesAno(l.compet).value());
  }
  ds.Post();
}

}  // namespace corvane::teste
