#pragma once
// The first generation of the eSocial event download: the download service
// that takes a company's scheduled periods as a queue, tells how the queue
// goes, and serves the finished periods' archives with an access token. It
// speaks JSON over HTTPS; its base address and its key are installation
// settings (the environment variables TAVIREL_FILA_DOWNLOAD_XML_URL and
// TAVIREL_FILA_DOWNLOAD_XML_CHAVE, the service's authorities in the PEM file
// TAVIREL_FILA_DOWNLOAD_XML_CA when it is not in the system's store). Without
// an address every request raises naming the service, and nothing is sent.
// The access token is never logged.
//
//   POST <base>/token                 {"chave": key}                   -> {"token": t}
//   POST <base>/filas                 {"empresa": e, "periodos": [{"codigo", "dataInicial", "dataFinal"}]}
//                                                                       -> {"fila": f, "periodos": [{"codigo", "periodo"}]}
//   GET  <base>/filas/<f>                                               -> {"status": "processando" | "concluido" | "erro", "mensagem"}
//   GET  <base>/arquivos/<periodo>    the period's zip archive
//
// The cursors read DOWNLOADXMLESOCIAL aliased DXML; their conditions are
// bound statements (TnCondicaoDownload).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "corvane/frame/nFieldMapper_U.h"
#include "nStatusDownloadXMLeSocial_U.h"
#include "platform/framework/datasets/nCursorMap_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace fw {
class TnHTTP;
}

namespace corvane {

inline constexpr const char* kNomeServicoFilaDownload = "Fila de Download XML eSocial";
inline constexpr const char* kConfigUrlFilaDownload = "TAVIREL_FILA_DOWNLOAD_XML_URL";
inline constexpr const char* kConfigChaveFilaDownload = "TAVIREL_FILA_DOWNLOAD_XML_CHAVE";
inline constexpr const char* kConfigCAFilaDownload = "TAVIREL_FILA_DOWNLOAD_XML_CA";

// The service's authorities on the client when the installation names them.
void PrepararClienteFilaDownload(fw::TnHTTP& http);

// A condition over the download rows and the values it binds.
struct TnCondicaoDownload {
  std::string texto;
  fw::TnParametros valores;
};

// A grid row of the download periods.
struct TMapDownloadXmlEsocial {
  fw::TnField* SELECIONADO = nullptr;
  fw::TnField* STATUS = nullptr;
  fw::TnField* CODIGO = nullptr;
  fw::TnField* CODIGOEMPRESA = nullptr;
  fw::TnField* DATAINICIAL = nullptr;
  fw::TnField* DATAFINAL = nullptr;
  fw::TnField* CODIGOPERIODO = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPA(TMapDownloadXmlEsocial, SELECIONADO), FW_CAMPO_MAPA(TMapDownloadXmlEsocial, STATUS),
                      FW_CAMPO_MAPA(TMapDownloadXmlEsocial, CODIGO), FW_CAMPO_MAPA(TMapDownloadXmlEsocial, CODIGOEMPRESA),
                      FW_CAMPO_MAPA(TMapDownloadXmlEsocial, DATAINICIAL), FW_CAMPO_MAPA(TMapDownloadXmlEsocial, DATAFINAL),
                      FW_CAMPO_MAPA(TMapDownloadXmlEsocial, CODIGOPERIODO)};
  }
};

// A queue of a company at the download service.
struct TMapFilasXMLeSocial {
  fw::TnField* CODIGOFILA = nullptr;
  fw::TnField* CODIGOEMPRESA = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPA(TMapFilasXMLeSocial, CODIGOFILA), FW_CAMPO_MAPA(TMapFilasXMLeSocial, CODIGOEMPRESA)};
  }
};

// The grid's rows: the periods with the company's name and inscriptions,
// SELECIONADO 0. Ordered by company and code.
class TnRuvCursorDownloadXmlEsocial : public fw::TnCursorMap<TMapDownloadXmlEsocial> {
 public:
  explicit TnRuvCursorDownloadXmlEsocial(const TnCondicaoDownload& condicao);
  static std::unique_ptr<TnRuvCursorDownloadXmlEsocial> New(const TnCondicaoDownload& condicao) {
    return std::make_unique<TnRuvCursorDownloadXmlEsocial>(condicao);
  }
};

// The distinct queues of the periods of the condition.
class TnRuvCursorFilasXMLeSocial : public fw::TnCursorMap<TMapFilasXMLeSocial> {
 public:
  explicit TnRuvCursorFilasXMLeSocial(const TnCondicaoDownload& condicao);
  static std::unique_ptr<TnRuvCursorFilasXMLeSocial> New(const TnCondicaoDownload& condicao) {
    return std::make_unique<TnRuvCursorFilasXMLeSocial>(condicao);
  }
};

// What one request to the service asks and what becomes of its answer.
class ITnServicoDownloadXml {
 public:
  virtual ~ITnServicoDownloadXml() = default;
  virtual std::string Metodo() const = 0;   // "GET", "POST"
  virtual std::string Caminho() const = 0;  // below the base address: "/filas"
  virtual nlohmann::json Corpo() const { return nullptr; }
  virtual void Responder(const nlohmann::json& resposta) = 0;
};

// Sends a company's scheduled periods as a queue; each sent period goes to
// Processando with its queue and period identifiers.
class TnRuvServicoFilaDownloadXml : public ITnServicoDownloadXml {
 public:
  static std::unique_ptr<TnRuvServicoFilaDownloadXml> New() { return std::make_unique<TnRuvServicoFilaDownloadXml>(); }
  // The rows of the cursor, all of one company.
  void Enviardados(fw::TnCursorMap<TMapDownloadXmlEsocial>& cursor);

  std::string Metodo() const override { return "POST"; }
  std::string Caminho() const override { return "/filas"; }
  nlohmann::json Corpo() const override;
  void Responder(const nlohmann::json& resposta) override;

 private:
  int empresa_ = 0;
  nlohmann::json periodos_ = nlohmann::json::array();
};

// Asks how one queue goes: finished, its periods go to Concluído; failed, to
// Verificar with the service's message; still working, nothing changes.
class TnRuvAtualizarFilaDownload : public ITnServicoDownloadXml {
 public:
  static std::unique_ptr<TnRuvAtualizarFilaDownload> New() { return std::make_unique<TnRuvAtualizarFilaDownload>(); }
  void EnviarDados(const TMapFilasXMLeSocial& fila);

  std::string Metodo() const override { return "GET"; }
  std::string Caminho() const override;
  void Responder(const nlohmann::json& resposta) override;

 private:
  std::int64_t fila_ = 0;
  int empresa_ = 0;
};

// The archives of the finished periods: the address they are served at.
class TnRuvAtualizarFilaPeriodos : public ITnServicoDownloadXml {
 public:
  static std::unique_ptr<TnRuvAtualizarFilaPeriodos> New() { return std::make_unique<TnRuvAtualizarFilaPeriodos>(); }
  std::string Metodo() const override { return "GET"; }
  std::string Caminho() const override { return "/arquivos/"; }
  void Responder(const nlohmann::json&) override {}
};

// One request over a service: the token asked with the installation's key,
// then the service's call with it.
class TnRuvRequisicaoApiEsocial {
 public:
  explicit TnRuvRequisicaoApiEsocial(ITnServicoDownloadXml& servico) : servico_(servico) {}
  // std::runtime_error naming the service when the address is not configured
  // or the service refuses; the service's answer is handed to it, its
  // writes inside transaction 1.
  void ExecutarRequisicao();
  std::string ObterToken();
  // The base address followed by the service's path.
  std::string ObterUrlBase() const;

 private:
  ITnServicoDownloadXml& servico_;
  std::string token_;
};

}  // namespace corvane
