#pragma once
// Whether a registry's history holds changes the transactions step has not
// yet turned into eSocial transactions for a company: the change log
// (ORDEMHISTORICO, a change of every company when its company is empty) and
// its per-company copy (ORDEMHISTORICOPREDADOS) both count until they are
// consumed.
#include <string_view>

namespace bookkeeping {

namespace TnRuveSocialGravarEventosGeral {
// On the current context's connection; the history table by name
// ("FUNCAVISOPREVIOHS"), without regard to case.
bool TemPreDados(int codigoEmpresa, std::string_view tabelaHistorico);
}  // namespace TnRuveSocialGravarEventosGeral

}  // namespace bookkeeping
