/*
 * Opens spreadsheet modules from a template sent as text, edits their cells and lists the classes
 * on offer. Listing and opening apply the same test, ClasseAbertaATodos, so a class offered is not
 * then refused for its right. Opening stores the module under an id, which later edits send back
 * to reach it; both answer with the whole workbook as PastaJSON builds it.
 */
#include "nApiPlanilha_U.h"

#include <algorithm>
#include <stdexcept>

#include "nApiInstancias_U.h"
#include "nApiOperacao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nPlanilhaWeb_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace host::api {

using nlohmann::json;

namespace {

// The cast to a reference throws std::bad_cast for a module of another kind, so callers pass an
// instance already known to be a workbook.
fw::ITnPlanilhaWeb& Planilha(TnInstanciaWeb& instancia) { return dynamic_cast<fw::ITnPlanilhaWeb&>(*instancia.dm); }

json PastaJSON(const std::string& id, fw::ITnPlanilhaWeb& planilha) {
  return {{"instance", id}, {"workbook", json::parse(planilha.PastaExibidaJSON())}};
}

// The class itself must be open to every signed-in user; any other class
// is reached only through its action.
void ExigirClasseAberta(const std::string& classe) {
  // Existence is tested first, so an unregistered name answers 404 and a registered but closed
  // class 403.
  if (!fw::nFindClass(classe)) throw EApiWeb(404, "Classe desconhecida: " + classe);
  if (!fw::ClasseAbertaATodos(classe)) throw EApiWeb(403, "A classe " + classe + " não é aberta pelo nome");
}

json AbrirPlanilha(fw::TnContextoHost& contexto, const json& corpo) {
  const std::string classe = Texto(corpo, "class");
  ExigirClasseAberta(classe);
  const std::string modelo = Texto(corpo, "template");
  // The size is in bytes: 2,097,152 are accepted and one more is refused, before any module is
  // created. The message divides the limit back to 2 MB.
  if (modelo.size() > kTamanhoMaximoModelo)
    throw EApiWeb(400, "A planilha enviada passa de " + std::to_string(kTamanhoMaximoModelo / (1024 * 1024)) + " MB");
  ExigirVagaDeInstancia(contexto);
  fw::TnDM& dm = fw::InstanciasDM(contexto).CriarDMNovo(classe);
  // CriarDMNovo accepts the class by name alone, so the two interfaces needed here are checked on
  // the created object. It has no instance id yet, so the refusal must destroy it itself.
  auto* planilha = dynamic_cast<fw::ITnPlanilhaWeb*>(&dm);
  auto* processo = dynamic_cast<fw::ITnProcessoExecutavel*>(&dm);
  if (!planilha || !processo) {
    fw::InstanciasDM(contexto).DestruirDM(&dm);
    throw EApiWeb(400, "A classe " + classe + " não é uma planilha");
  }
  try {
    planilha->ReceberModelo(modelo, Texto(corpo, "name", false));
  } catch (const std::invalid_argument& e) {
    fw::InstanciasDM(contexto).DestruirDM(&dm);
    throw EApiWeb(400, e.what());
  }
  // The module is stored before it runs, so its id already exists during the run. A run that
  // returns false still answers the workbook, with "completed" false, and the instance stays open.
  const std::string id = GuardarInstancia(contexto, {.dm = &dm, .titulo = classe, .planilha = true});
  const bool concluida = processo->ExecutarProcesso();
  json resposta = PastaJSON(id, *planilha);
  resposta["completed"] = concluida;
  return resposta;
}

// The spreadsheet classes the spreadsheet entry offers: those any signed-in
// user may open by name, the framework's first.
json ClassesPlanilha(fw::TnContextoHost&, const json&) {
  json classes = json::array();
  for (const std::string& nome : fw::ClassesRegistradas())
    if (fw::ClasseAbertaATodos(nome)) classes.push_back(nome);
  // Moves TnDMPlanilha to the front and keeps the others in their order; if it is absent, nothing
  // moves.
  std::stable_partition(classes.begin(), classes.end(), [](const json& c) { return c == "TnDMPlanilha"; });
  return {{"classes", std::move(classes)}};
}

json EditarCelulaPlanilha(fw::TnContextoHost& contexto, const json& corpo) {
  fw::ITnPlanilhaWeb& planilha = Planilha(InstanciaPlanilha(contexto, corpo));
  try {
    // A missing "page" means page 0 and a missing "text" writes an empty text, while "cell" is
    // mandatory. The module's std::invalid_argument, such as for cell 1A, becomes a 400 with its
    // own message.
    planilha.EditarCelula(Inteiro(corpo, "page", 0), Texto(corpo, "cell"), Texto(corpo, "text", false));
  } catch (const std::invalid_argument& e) {
    throw EApiWeb(400, e.what());
  }
  return PastaJSON(Texto(corpo, "instance"), planilha);
}

}  // namespace

void AdicionarOperacoesPlanilha(TnTabelaApi& tabela) {
  tabela.Adicionar({
      {"workbook.classes", ClassesPlanilha},
      {"workbook.open", AbrirPlanilha},
      {"workbook.setCell", EditarCelulaPlanilha},
  });
}

}  // namespace host::api
