#pragma once
// The writes of the download periods (DOWNLOADXMLESOCIAL) on the current
// context's connection, inside the caller's transaction. The status codes
// are those of TnStatusDownloadXMLeSocial.
#include <cstdint>
#include <memory>
#include <string>

#include "nStatusDownloadXMLeSocial_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnRuvRepositorioDownloadEsocial {
 public:
  static std::unique_ptr<TnRuvRepositorioDownloadEsocial> New() {
    return std::make_unique<TnRuvRepositorioDownloadEsocial>();
  }

  // A new period of the company in that status, not imported.
  void IncluirPeriodo(std::int32_t codigo, int codigoEmpresa, fw::TnData inicio, fw::TnData fim,
                      TnStatusDownloadXMLeSocial status);
  // The note of a manual conclusion, its time and the new status.
  void RegistrarIntervencao(std::int32_t codigo, int codigoEmpresa, const std::string& observacao,
                            fw::TnDataHora quando, TnStatusDownloadXMLeSocial status);
  void DefinirStatus(std::int32_t codigo, int codigoEmpresa, TnStatusDownloadXMLeSocial status);
  // Forgets what the download service knew of the period (its queue and
  // period identifiers), so that the next sending starts afresh.
  void PrepararReprocessamento(std::int32_t codigo, int codigoEmpresa);
  // The queue and period identifiers the service gave, and the status.
  void RegistrarFila(std::int32_t codigo, int codigoEmpresa, std::int64_t codigoFila, std::int64_t codigoPeriodo,
                     TnStatusDownloadXMLeSocial status);
  // The status of every period of a queue.
  void DefinirStatusDaFila(std::int64_t codigoFila, int codigoEmpresa, TnStatusDownloadXMLeSocial status);
  // The service's message on every period of a queue, with its time.
  void AnotarFila(std::int64_t codigoFila, int codigoEmpresa, const std::string& observacao);
  // The reason a period's archive was refused; the period goes back to Verificar.
  void RecusarArquivo(std::int32_t codigo, int codigoEmpresa, const std::string& observacao);
};

}  // namespace corvane
