#pragma once
// The actions the module API reaches and the instances it keeps open. Reads
// the context's actions with the user's rights and the menu switches of the
// selection, and the modules' open instances; answers the action a request
// may open (404 unknown or not the web's, 403 no right or switched off), the
// instance an id names while it is still open (404 otherwise) with the right
// its use needs, and the ids of new instances, a session holding at most 64.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "nOperacaoWeb_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nDM_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"

namespace fw {
class TnContextoHost;
class TnDMClientDataSet;
class ITnProcessoExecutavel;
}  // namespace fw

namespace host::api {

fw::TnActionList& Actions(fw::TnContextoHost& contexto);

// The web client reaches only the actions meant for it (CriarHTTP): the
// support tools kept out of its menu are refused here too, whatever the
// request names.
bool NaWeb(const fw::TnAction& action);

// 403 with the web's text when the user lacks the permission on the action.
void ExigirDireito(const fw::TnAction& action, fw::TnPermissao permissao = fw::TnPermissao::Ler);

// The action the body's "action" names, when it opens a class and the user
// may run it.
fw::TnAction& ActionPermitida(fw::TnContextoHost& contexto, const nlohmann::json& corpo);

// An instance the web client opened in a context. A detail belongs to its
// master's instance and is never freed here.
// The quick search in the folded form, and for each code shown with its
// lookup's name the codes (their key values as one text) whose name holds it.
struct TnBuscaRapidaWeb {
  std::string procurado;
  std::map<std::string, std::set<std::string>> codigosPorCampo;
};

struct TnInstanciaWeb {
  fw::TnDM* dm = nullptr;
  fw::TnAction* action = nullptr;  // whose right every call checks
  fw::TnDMClientDataSet* mestre = nullptr;  // a detail's master
  std::string ordem = {};  // the sort last applied
  int pagina = 0;  // the grid's page last read
  std::string titulo = {};  // the screen's caption, as questions name it
  // The quick search, shared with the dataset's filter handler.
  std::shared_ptr<TnBuscaRapidaWeb> busca = {};
  // A lookup opened for a field lists only what the field's module lets it
  // choose; the grid's own filter applies within it.
  std::string filtroBase = {};
  // The form a wizard's page embeds: typed under the process's right to run,
  // never saved nor deleted from the web (the process writes what it holds),
  // and freed by the process, not by the client.
  bool doWizard = false;
  // A navigation work area's tab's module: freed by the area when the tab
  // closes, never by the client.
  bool daArea = false;
  // A workbook opened by its class, with no action (nApiPlanilha_U.h): only
  // the workbook's operations reach it, and closing it.
  bool planilha = false;
};

// The instances of a context, by id (a service of the context).
struct TnInstanciasWeb {
  std::map<std::string, TnInstanciaWeb> porId;
};

inline constexpr const char* kFormularioDoWizard = "O formulário do assistente é gravado pelo processo";

std::string GuardarInstancia(fw::TnContextoHost& contexto, TnInstanciaWeb instancia);

// Modules may free instances themselves (DestruirDMDefinitivo): an id is
// good only while its instance, or a detail's master and link, is still there.
bool AindaAberta(fw::TnContextoHost& contexto, const TnInstanciaWeb& instancia);

// The synchronisation version of each open web instance, by id: an
// operation that changed one (an editing screen keeping its lookup in step)
// names it in its answer, so that the client reads its rows again.
std::map<std::string, std::uint64_t> VersoesSincro(fw::TnContextoHost& contexto);

// A session's open screens are bounded, and so its memory: 409 when full.
void ExigirVagaDeInstancia(fw::TnContextoHost& contexto);

// The instance of the body's "instance", its action's right checked with
// the permission (a wizard's form under the right to run, and never deleted;
// a workbook refused: it has no action whose right could be checked).
TnInstanciaWeb& InstanciaPermitida(fw::TnContextoHost& contexto, const nlohmann::json& corpo,
                                   fw::TnPermissao permissao = fw::TnPermissao::Ler);

// A workbook's instance (InstanciaPlanilha: 400 for any other); any
// instance to be closed (InstanciaAFechar: a workbook's, or another's
// under its action's right).
TnInstanciaWeb& InstanciaPlanilha(fw::TnContextoHost& contexto, const nlohmann::json& corpo);
TnInstanciaWeb& InstanciaAFechar(fw::TnContextoHost& contexto, const nlohmann::json& corpo);

// The instance as a registry or as a process; 400 when it is not one.
fw::TnDMClientDataSet& Cadastro(TnInstanciaWeb& instancia);
fw::ITnProcessoExecutavel& Processo(TnInstanciaWeb& instancia);

// Creates the action's class; frees it again when it is not of type T.
template <class T>
T& CriarComo(fw::TnContextoHost& contexto, fw::TnAction& action, const char* tipo) {
  fw::TnDM& dm = fw::InstanciasDM(contexto).CriarDM(action.ClasseDM(), &action);
  auto* t = dynamic_cast<T*>(&dm);
  if (!t) {
    fw::InstanciasDM(contexto).DestruirDM(&dm);
    throw EApiWeb(400, "A classe " + action.ClasseDM() + " não é " + tipo);
  }
  return *t;
}

}  // namespace host::api
