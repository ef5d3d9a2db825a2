#pragma once
// The DCTFWeb route through Integra Contador (TIPOENVIOAPI 2): an
// installation's own integration, reached through the same call pattern as
// the guide strategies (set the dataset, send, poll, update the portal data,
// set the error list and download). None is installed here: New answers
// null and TValidaUsaIntegraContador answers "0" (no company uses the
// route), so that the guide service (route 1) takes every DCTFWeb row.
//
// An installation registers its integration with RegistrarIntegraContador:
// the strategy's maker and the condition of the companies that use it for a
// field name and a mode ("" every company, "0" none, else a condition on
// that field).
//
// ClausulaRotaGuia turns the condition into the clause of a route's rows:
//   condition   route 1 (guide service)          route 2 (Integra Contador)
//   ""          " AND CODIGOEMPRESA IS NULL "     nothing
//   "0"         nothing                          " AND CODIGOEMPRESA IS NULL "
//   other       " AND NOT(" condition ")"        " AND (" condition ")"
// Any other route gets nothing.
#include <functional>
#include <string>
#include <string_view>

#include "corvane/guides/api/nRuvTipoIntegracaoGuiaAutomatizada_U.h"

namespace corvane {

struct TnIntegraContadorInstalado {
  std::function<TnIntegracaoGuia()> criar;
  std::function<std::string(std::string_view campo, int modo)> condicao;
};

// Replaces the installed integration (an empty one uninstalls).
void RegistrarIntegraContador(TnIntegraContadorInstalado integracao);

class TnIntegracaoIntegraContador {
 public:
  // The installed integration's strategy; null when none is.
  static TnIntegracaoGuia New();
};

std::string TValidaUsaIntegraContador(std::string_view campo, int modo);
std::string ClausulaRotaGuia(int rota, std::string_view condicao);

}  // namespace corvane
