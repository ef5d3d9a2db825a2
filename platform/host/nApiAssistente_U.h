#pragma once
// The module API's wizards (docs/api.md): the wizard a process's run built,
// page by page. "process.wizard" answers it as it stands;
// "process.wizardButton" presses a button the page offers now;
// "process.wizardInsert", "process.wizardEditCell" and
// "process.wizardDelete" work the page's grid, and "process.wizardCheck" a
// page's check box, as a person works them; "process.closeQuery" answers
// the process's close question. A page's form is kept as an instance of
// its own, typed under the process's right through the registry's
// operations.
#include <nlohmann/json.hpp>

namespace fw {
class TnContextoHost;
class ITnWizard;
}  // namespace fw

namespace host::api {

class TnTabelaApi;
struct TnInstanciaWeb;

void AdicionarOperacoesAssistente(TnTabelaApi& tabela);

// The wizard as the client shows it: its pages, the current one's caption,
// titles, buttons, check boxes and content (a form, a grid, a report, a
// text, a summary or none).
nlohmann::json WizardJSON(fw::TnContextoHost& contexto, const TnInstanciaWeb& processo, fw::ITnWizard& wizard);

}  // namespace host::api
