#include "nRuvFilaDownloadXmlEsocial_U.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "nRuvRepositorioDownloadEsocial_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/net/nHTTP_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using nlohmann::json;

namespace {

std::string Onde(std::string_view condicao) {
  return condicao.empty() ? std::string() : " WHERE " + std::string(condicao);
}

std::string Configuracao(const char* nome) {
  const char* valor = std::getenv(nome);
  return valor ? std::string(valor) : std::string();
}

std::string ExigirEndereco() {
  std::string url = Configuracao(kConfigUrlFilaDownload);
  while (!url.empty() && url.back() == '/') url.pop_back();
  if (url.empty())
    throw std::runtime_error(std::string("Endereço do serviço ") + kNomeServicoFilaDownload + " não configurado (" +
                             kConfigUrlFilaDownload + ").");
  return url;
}

}  // namespace

void PrepararClienteFilaDownload(TnHTTP& http) {
  const std::string ca = Configuracao(kConfigCAFilaDownload);
  if (ca.empty()) return;
  std::ifstream arquivo(ca, std::ios::binary);
  std::ostringstream pem;
  pem << arquivo.rdbuf();
  http.SetAutoridadesConfiaveis(pem.str());
}

namespace {

json LerResposta(const TnRespostaHTTP& r, const std::string& caminho) {
  if (r.codigo != 200)
    throw std::runtime_error(std::string("O serviço ") + kNomeServicoFilaDownload + " recusou " + caminho + " (HTTP " +
                             std::to_string(r.codigo) + ")");
  try {
    return r.corpo.empty() ? json::object() : json::parse(r.corpo);
  } catch (const json::exception&) {
    throw std::runtime_error(std::string("O serviço ") + kNomeServicoFilaDownload + " respondeu " + caminho +
                             " fora do formato esperado");
  }
}

}  // namespace

TnRuvCursorDownloadXmlEsocial::TnRuvCursorDownloadXmlEsocial(const TnCondicaoDownload& condicao)
    : TnCursorMap(
          "SELECT CAST(0 AS SMALLINT) SELECIONADO, DXML.STATUS, DXML.CODIGO, DXML.CODIGOEMPRESA, ES.INSCRFEDERAL, "
          "ES.NOMEESTAB, DXML.DATAINICIAL, DXML.DATAFINAL, DXML.DTHROBSERVACAO, DXML.OBSERVACAO, "
          "CFG.INSCRFEDERAL INSCRFEDERALCERTIFICADO, DXML.CODIGOPERIODO "
          "FROM DOWNLOADXMLESOCIAL DXML "
          "LEFT JOIN ESTAB ES ON ES.CODIGOEMPRESA = DXML.CODIGOEMPRESA AND ES.CODIGOESTAB = 1 "
          "LEFT JOIN ESOCIALCFG CFG ON CFG.CODIGOEMPRESA = DXML.CODIGOEMPRESA AND " +
              CondicaoVigente({.tabela = "ESOCIALCFG",
                               .coluna = "DATAINICIAL",
                               .linha = "CFG",
                               .sub = "C2",
                               .chaves = {{"CODIGOEMPRESA", "DXML.CODIGOEMPRESA"}}}) +
              Onde(condicao.texto) + " ORDER BY DXML.CODIGOEMPRESA, DXML.CODIGO",
          condicao.valores) {}

TnRuvCursorFilasXMLeSocial::TnRuvCursorFilasXMLeSocial(const TnCondicaoDownload& condicao)
    : TnCursorMap("SELECT DISTINCT DXML.CODIGOFILA, DXML.CODIGOEMPRESA FROM DOWNLOADXMLESOCIAL DXML" +
                      Onde(condicao.texto.empty() ? "DXML.CODIGOFILA IS NOT NULL"
                                                  : "(" + condicao.texto + ") AND DXML.CODIGOFILA IS NOT NULL") +
                      " ORDER BY DXML.CODIGOEMPRESA, DXML.CODIGOFILA",
                  condicao.valores) {}

void TnRuvServicoFilaDownloadXml::Enviardados(TnCursorMap<TMapDownloadXmlEsocial>& cursor) {
  periodos_ = json::array();
  for (TMapDownloadXmlEsocial& linha : cursor) {
    empresa_ = linha.CODIGOEMPRESA->ComoInteger();
    periodos_.push_back({{"codigo", linha.CODIGO->ComoInteger()},
                         {"dataInicial", linha.DATAINICIAL->ComoData().ParaTextoISO()},
                         {"dataFinal", linha.DATAFINAL->ComoData().ParaTextoISO()}});
  }
}

json TnRuvServicoFilaDownloadXml::Corpo() const { return {{"empresa", empresa_}, {"periodos", periodos_}}; }

void TnRuvServicoFilaDownloadXml::Responder(const json& resposta) {
  const std::int64_t fila = resposta.value("fila", std::int64_t{0});
  const auto repositorio = TnRuvRepositorioDownloadEsocial::New();
  for (const json& p : resposta.value("periodos", json::array()))
    repositorio->RegistrarFila(p.value("codigo", 0), empresa_, fila, p.value("periodo", std::int64_t{0}),
                               TnStatusDownloadXMLeSocial::sProcessando);
}

void TnRuvAtualizarFilaDownload::EnviarDados(const TMapFilasXMLeSocial& fila) {
  fila_ = fila.CODIGOFILA->ComoInteger();
  empresa_ = fila.CODIGOEMPRESA->ComoInteger();
}

std::string TnRuvAtualizarFilaDownload::Caminho() const { return "/filas/" + std::to_string(fila_); }

void TnRuvAtualizarFilaDownload::Responder(const json& resposta) {
  const std::string status = resposta.value("status", std::string());
  const auto repositorio = TnRuvRepositorioDownloadEsocial::New();
  if (status == "concluido") {
    repositorio->DefinirStatusDaFila(fila_, empresa_, TnStatusDownloadXMLeSocial::sConcluido);
  } else if (status == "erro") {
    repositorio->DefinirStatusDaFila(fila_, empresa_, TnStatusDownloadXMLeSocial::sVerificar);
    repositorio->AnotarFila(fila_, empresa_, resposta.value("mensagem", std::string()));
  }
}

std::string TnRuvRequisicaoApiEsocial::ObterUrlBase() const { return ExigirEndereco() + servico_.Caminho(); }

std::string TnRuvRequisicaoApiEsocial::ObterToken() {
  const std::string base = ExigirEndereco();
  TnHTTP http;
  PrepararClienteFilaDownload(http);
  const json resposta = LerResposta(
      http.Post(base + "/token", json{{"chave", Configuracao(kConfigChaveFilaDownload)}}.dump(), "application/json"),
      "/token");
  token_ = resposta.value("token", std::string());
  if (token_.empty())
    throw std::runtime_error(std::string("O serviço ") + kNomeServicoFilaDownload + " não concedeu acesso");
  return token_;
}

void TnRuvRequisicaoApiEsocial::ExecutarRequisicao() {
  const std::string url = ObterUrlBase();
  if (token_.empty()) ObterToken();
  TnHTTP http;
  PrepararClienteFilaDownload(http);
  http.AdicionarCabecalho("Authorization", "Bearer " + token_);
  const TnRespostaHTTP r = servico_.Metodo() == "POST" ? http.Post(url, servico_.Corpo().dump(), "application/json")
                                                       : http.Get(url);
  const json resposta = LerResposta(r, servico_.Caminho());
  // What the answer changes is written all or nothing; a request that
  // failed wrote nothing and leaves the caller's transaction alone.
  EmTransacao(TnContextoHost::Atual().Conexao(), [&] { servico_.Responder(resposta); });
}

}  // namespace corvane
