#pragma once
// Reports opened by name: a report unit registers its opener under the
// report's name ("nruvRRAfastamento"); a form that names a report offers its
// "Imprimir" action only while a report of that name is registered, so that
// a form whose report is not installed simply has no such action.
#include <functional>
#include <string>
#include <string_view>

namespace fw {
class TnDM;
class TnDMClientDataSet;
}  // namespace fw

namespace report {

// Opens the report for the module the person is on.
using TnAbrirRelatorio = std::function<void(fw::TnDM& modulo)>;

void RegistrarRelatorio(std::string_view nome, TnAbrirRelatorio abrir);
void RemoverRelatorio(std::string_view nome);
bool RelatorioRegistrado(std::string_view nome);
// Opens the named report for the module; false when none is registered.
bool AbrirRelatorioPorNome(std::string_view nome, fw::TnDM& modulo);
// Adds the module's "Imprimir" action (actImprimir) opening the named
// report, when a report of that name is registered; a form offering several
// reports names each one's action and caption.
void CriarAcaoImprimir(fw::TnDMClientDataSet& modulo, std::string_view nome, std::string_view acao = "Imprimir",
                       std::string_view caption = "Imprimir");

}  // namespace report
