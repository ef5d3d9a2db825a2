#pragma once
// What each imported event writes: its XML event tables, the admission row of
// IMPXML (S-2200, S-2300), and the rectifications and exclusions of what an
// earlier event staged. An event the company already holds (by its Id) writes
// nothing again.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

// The run's filters; empty ones take everything.
struct TnFiltrosImportacao {
  fw::TnData dataIni;
  fw::TnData dataFim;
  std::string cpf;  // digits
};

struct TnDadosEventoImportado {
  int codigoEmpresa = 0;
  std::string codigo;    // "S-2200"
  std::string xml;       // the validated event document
  std::string nrRecibo;  // its processing receipt, when the file brought it
  int seqImportacao = 0;
  fw::TnDataHora processamento;
};

// Whether the importer takes events of that code.
bool EventoImportavel(std::string_view codigo);

// Writes the event unless the filters leave it out or it was imported
// before; true when it was written. Raises when its data cannot be written.
bool GravarEventoImportado(fw::TnDMConexao& conexao, const TnDadosEventoImportado& dados,
                           const TnFiltrosImportacao& filtros);

}  // namespace corvane
