#pragma once
// The central download of a company's eSocial events (IMPXMLCENTRALDOWNLOAD):
// a query of a date range is scheduled (Agendado), requested from the
// government's own services (the identifiers of the employer's and of each
// worker's events over the range; Processando), updated (the events
// downloaded by Id, 50 an answer, kept as a zip of the answers in the
// query's folder, which the importer reads; Sucesso, or Verificar with the
// service's message), and marked by hand or sent again. The requests are
// signed with the company's certificate and go through the eSocial web
// services client; their addresses are installation settings.
//
//   TnRuvOImpXMLCentralDownload::New(false)->InformarEmpresa(1)->InformarDataInicial(d1)
//       ->InformarDataFinal(d2)->InformarAviso(avisos)->AgendarConsulta();
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/modules/nEnumTipo_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnAviso;
class TnClientDataSet;
}  // namespace fw

namespace bookkeeping {
class ITnWebServiceeSocial;
class TnAssinaXMLeSocial;
}  // namespace bookkeeping

namespace corvane {

FW_ENUMERACAO(TnStatusCentralDownload, scAgendado, scProcessando, scVerificar, scSucesso, scSucessoComIntervencao)
class TnStatusCentralDownloadEnum : public fw::TnEnumTipo<TnStatusCentralDownload, TnStatusCentralDownloadEnum> {
 public:
  static std::vector<std::int32_t> ListaValores() { return {0, 1, 2, 3, 4}; }
  static std::vector<std::string> ListaNomes() {
    return {"Agendado", "Processando", "Verificar", "Sucesso", "Sucesso com Intervenção"};
  }
};
FW_CLASSE_ENUM(TnStatusCentralDownload, TnStatusCentralDownloadEnum)

// The stored value of a card's index (0 Agendados .. 3 Sucesso, 4 the
// success card's second status).
inline std::int32_t ValorStatusCentral(int indice) {
  return TnStatusCentralDownloadEnum::EnumToValue(static_cast<TnStatusCentralDownload>(indice));
}

// The government's services of one company: the web services client and the
// signer of the requests.
struct TnServicosCentralDownload {
  std::shared_ptr<bookkeeping::ITnWebServiceeSocial> webService;
  std::shared_ptr<bookkeeping::TnAssinaXMLeSocial> assinador;
};
// The company's services: its certificate, the installation's addresses and
// the environment of its eSocial configuration.
TnServicosCentralDownload ServicosCentralDownloadDaEmpresa(int codigoEmpresa);

class iOImpXMLCentralDownload {
 public:
  virtual ~iOImpXMLCentralDownload() = default;
  virtual iOImpXMLCentralDownload* AssociarDataSet(fw::TnClientDataSet& dados) = 0;
  virtual iOImpXMLCentralDownload* InformarEmpresa(int codigoEmpresa) = 0;
  virtual iOImpXMLCentralDownload* InformarDataInicial(fw::TnData data) = 0;
  virtual iOImpXMLCentralDownload* InformarDataFinal(fw::TnData data) = 0;
  virtual iOImpXMLCentralDownload* InformarAviso(fw::TnAviso& avisos) = 0;
  // The services the requests go to; none: the company's own.
  virtual iOImpXMLCentralDownload* InformarServicos(std::function<TnServicosCentralDownload(int)> servicos) = 0;

  // A new query of the company and range, in Agendado.
  virtual void AgendarConsulta() = 0;
  // The bound dataset filled with the queries of the condition (over the
  // table's columns; empty: all), SELECIONADO 0.
  virtual void CarregarConsultas(const std::string& condicao) = 0;
  // The operations below take the ticked rows of the bound dataset, or all
  // its rows when none is ticked, each in the status the operation applies to.
  virtual void SolicitarDownloads() = 0;
  virtual void AtualizarSituacao() = 0;
  // The archives of the finished queries gathered in one zip; its path, or
  // empty when there was none.
  virtual std::string BaixarArquivos(bool oferecer) = 0;
  virtual void MarcarSucessoComIntervencao() = 0;
  virtual void ReenviarConsultas() = 0;
};

class TnRuvOImpXMLCentralDownload {
 public:
  // agendada: run by the unattended runner (every company's queries).
  static std::shared_ptr<iOImpXMLCentralDownload> New(bool agendada);
};

// The number of central-download queries of a condition over the table
// aliased IMPXML (values written in: the card conditions are built from
// the status codes only).
class TnRuvCursorImpXMLCentralDownload {
 public:
  static std::unique_ptr<TnRuvCursorImpXMLCentralDownload> New(const std::string& condicao) {
    return std::make_unique<TnRuvCursorImpXMLCentralDownload>(condicao);
  }
  explicit TnRuvCursorImpXMLCentralDownload(const std::string& condicao);
  int RecordCount() const { return quantidade_; }

 private:
  int quantidade_ = 0;
};

// The archive a finished query keeps its downloaded answers in.
std::filesystem::path ArquivoConsultaCentralDownload(int codigoEmpresa, std::int64_t codigoConsulta);

}  // namespace corvane
