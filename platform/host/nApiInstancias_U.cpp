/*
 * Turns the action name or instance id of a request into the framework's object, or refuses with
 * an EApiWeb. Ids live in the context's TnInstanciasWeb map, which only points at the modules, so
 * a lookup by id first asks AindaAberta and drops an entry whose module is gone. GuardarInstancia
 * checks neither right nor limit: a caller that opens a module needs ActionPermitida and
 * ExigirVagaDeInstancia before it. Cadastro and Processo then check the type of an instance
 * already looked up.
 */
#include "nApiInstancias_U.h"

#include <algorithm>

#include "nApiOperacao_U.h"
#include "nJanelaPrincipalHost_U.h"
#include "nUsuariosWeb_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"

namespace host::api {

using nlohmann::json;

namespace {

// Compares addresses only and never reads through p, which may point to a module already freed.
template <class L, class P>
bool ContemInstancia(const L& lista, const P* p) {
  return std::any_of(lista.begin(), lista.end(), [p](const auto* item) { return item == p; });
}

}  // namespace

fw::TnActionList& Actions(fw::TnContextoHost& contexto) { return fw::MontarActionsDoContexto(contexto); }

bool NaWeb(const fw::TnAction& action) { return action.CriarHTTP() && fw::PodeExecutar(action); }

void ExigirDireito(const fw::TnAction& action, fw::TnPermissao permissao) {
  if (!fw::PodeExecutar(action, permissao)) throw EApiWeb(403, TextoSemPermissao(action, permissao));
}

fw::TnAction& ActionPermitida(fw::TnContextoHost& contexto, const json& corpo) {
  const std::string nome = Texto(corpo, "action");
  fw::TnAction* action = Actions(contexto).FindAction(nome);
  // An action kept from the web gets the same 404 and text as one that does not exist. The right
  // is checked next, and only then the menu switches, so a user without the right is told about
  // the right.
  if (!action || !action->CriarHTTP()) throw EApiWeb(404, "Ação desconhecida: " + nome);
  ExigirDireito(*action);
  // What the menu switches turned off is not in the menu, nor opened by name.
  if (!ActionHabilitada(contexto, *action)) throw EApiWeb(403, TextoActionDesabilitada(*action));
  if (action->ClasseDM().empty()) throw EApiWeb(404, "A ação " + nome + " não abre uma classe");
  return *action;
}

std::string GuardarInstancia(fw::TnContextoHost& contexto, TnInstanciaWeb instancia) {
  std::string id = NovoIdAleatorio();
  contexto.Servico<TnInstanciasWeb>().porId.emplace(id, std::move(instancia));
  return id;
}

bool AindaAberta(fw::TnContextoHost& contexto, const TnInstanciaWeb& instancia) {
  const auto abertas = fw::InstanciasDM(contexto).InstanciasAbertas();
  if (!instancia.mestre) return ContemInstancia(abertas, instancia.dm);
  // The order matters: Detalhes() reads through the master, so the master must first be found
  // among the open instances.
  return ContemInstancia(abertas, instancia.mestre) && ContemInstancia(instancia.mestre->Detalhes(), instancia.dm);
}

std::map<std::string, std::uint64_t> VersoesSincro(fw::TnContextoHost& contexto) {
  std::map<std::string, std::uint64_t> versoes;
  // Entries whose module is gone are skipped before the cast, which would read the freed object.
  // They stay in the map, and workbooks or processes that are no TnDMClientDataSet get no version.
  for (const auto& [id, instancia] : contexto.Servico<TnInstanciasWeb>().porId)
    if (AindaAberta(contexto, instancia))
      if (const auto* m = dynamic_cast<const fw::TnDMClientDataSet*>(instancia.dm)) versoes.emplace(id, m->VersaoSincro());
  return versoes;
}

void ExigirVagaDeInstancia(fw::TnContextoHost& contexto) {
  constexpr std::size_t kMaxInstancias = 64;
  auto& porId = contexto.Servico<TnInstanciasWeb>().porId;
  if (porId.size() < kMaxInstancias) return;
  // Stale entries are cleared only when the map is full: with 64 entries of which one is freed, 63
  // remain and the new screen fits.
  std::erase_if(porId, [&](const auto& par) { return !AindaAberta(contexto, par.second); });
  if (porId.size() >= kMaxInstancias)
    throw EApiWeb(409, "Telas demais abertas nesta sessão (" + std::to_string(kMaxInstancias) + "): feche alguma");
}

namespace {

TnInstanciaWeb& InstanciaGuardada(fw::TnContextoHost& contexto, const json& corpo) {
  const std::string id = Texto(corpo, "instance");
  auto& porId = contexto.Servico<TnInstanciasWeb>().porId;
  auto it = porId.find(id);
  // A stale id is forgotten and then treated as one never given, so both end in the same 404.
  if (it != porId.end() && !AindaAberta(contexto, it->second)) {
    porId.erase(it);
    it = porId.end();
  }
  if (it == porId.end()) throw EApiWeb(404, "Instância desconhecida");
  return it->second;
}

}  // namespace

// The reference returned points into the map and is good until that entry is erased. For a
// wizard's form the permission asked is replaced by Ler, so typing in it does not need the right
// to change records; deletion is refused before that replacement could let it through.
TnInstanciaWeb& InstanciaPermitida(fw::TnContextoHost& contexto, const json& corpo, fw::TnPermissao permissao) {
  TnInstanciaWeb& instancia = InstanciaGuardada(contexto, corpo);
  if (instancia.planilha) throw EApiWeb(400, "A instância é uma planilha");
  if (instancia.doWizard && permissao == fw::TnPermissao::Excluir) throw EApiWeb(409, kFormularioDoWizard);
  if (instancia.action) ExigirDireito(*instancia.action, instancia.doWizard ? fw::TnPermissao::Ler : permissao);
  return instancia;
}

TnInstanciaWeb& InstanciaPlanilha(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaGuardada(contexto, corpo);
  if (!instancia.planilha) throw EApiWeb(400, "A instância não é uma planilha");
  return instancia;
}

TnInstanciaWeb& InstanciaAFechar(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaGuardada(contexto, corpo);
  // A workbook returns at once because InstanciaPermitida would refuse it with 400.
  return instancia.planilha ? instancia : InstanciaPermitida(contexto, corpo);
}

fw::TnDMClientDataSet& Cadastro(TnInstanciaWeb& instancia) {
  // A null dm casts to null as well and gets the same 400 as a module of another type.
  auto* dm = dynamic_cast<fw::TnDMClientDataSet*>(instancia.dm);
  if (!dm) throw EApiWeb(400, "A instância não é um cadastro");
  return *dm;
}

fw::ITnProcessoExecutavel& Processo(TnInstanciaWeb& instancia) {
  auto* dm = dynamic_cast<fw::ITnProcessoExecutavel*>(instancia.dm);
  if (!dm) throw EApiWeb(400, "A instância não é um processo");
  return *dm;
}

}  // namespace host::api
