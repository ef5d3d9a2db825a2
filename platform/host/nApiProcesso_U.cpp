#include "nApiProcesso_U.h"

#include <stdexcept>

#include "nApiAreaNavegacao_U.h"
#include "nApiAssistente_U.h"
#include "nApiInstancias_U.h"
#include "nApiJsonModulo_U.h"
#include "nApiOperacao_U.h"
#include "nMemosProcesso_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nAreaNavegacao_U.h"
#include "platform/framework/modules/nArvoresTela_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nMenuTela_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nPastasEnvio_U.h"
#include "platform/framework/modules/nProcessoWizard_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace host::api {

using nlohmann::json;

void DefinirParametroWeb(fw::ITnProcessoExecutavel& processo, const std::string& alias, const std::string& texto) {
  try {
    processo.DefinirParametro(alias, texto);
  } catch (const fw::EnParam&) {
    throw;
  } catch (const std::out_of_range&) {  // an alias the panel does not hold
    throw fw::EnParam(alias, "Parâmetro desconhecido: " + alias);
  } catch (const std::exception& e) {
    throw fw::EnParam(alias, e.what());
  }
}

namespace {

// A work area's menu: groups with their entries, an entry naming its class.
json MenuTelaJSON(const std::vector<fw::TnItemMenuTela>& itens) {
  json lista = json::array();
  for (const fw::TnItemMenuTela& i : itens) {
    json item = {{"caption", i.caption}};
    if (i.classe.empty()) item["children"] = MenuTelaJSON(i.filhos);
    else item["class"] = i.classe;
    lista.push_back(std::move(item));
  }
  return lista;
}

// {"instance", "path": [captions]}: the person picks an entry of the work
// area's menu; the client opens its class as the answer says (a process or
// a registration, with that class's own rights checked here and again when
// the client opens it).
json AbrirEntradaMenuWeb(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  auto* menu = dynamic_cast<fw::ITnMenuTela*>(instancia.dm);
  if (!menu) throw EApiWeb(400, "A instância não tem menu");
  const json& caminho = Membro(corpo, "path");
  if (!caminho.is_array() || caminho.empty()) throw EApiWeb(400, "\"path\" deve ser a lista das legendas da entrada");
  std::vector<std::string> legendas;
  for (const json& l : caminho) {
    if (!l.is_string()) throw EApiWeb(400, "\"path\" deve ser a lista das legendas da entrada");
    legendas.push_back(l.get<std::string>());
  }
  try {
    menu->AbrirEntradaMenu(legendas);
  } catch (const std::out_of_range&) {
    std::string entrada;
    for (const std::string& l : legendas) entrada += (entrada.empty() ? "" : "\\") + l;
    throw EApiWeb(400, "O menu não tem a entrada " + entrada);
  } catch (const fw::ERegistroClasse& e) {
    throw EApiWeb(404, e.what());
  } catch (const fw::EAction& e) {  // the class's action switched off or not permitted
    throw EApiWeb(403, e.what());
  }
  return {{"openProcess", ProcessoPedidoJSON(*instancia.dm)}, {"openRegistry", CadastroPedidoJSON(*instancia.dm)}};
}

json AbrirProcesso(fw::TnContextoHost& contexto, const json& corpo) {
  ExigirVagaDeInstancia(contexto);
  fw::TnAction& action = ActionPermitida(contexto, corpo);
  auto& processo = CriarComo<fw::ITnProcessoExecutavel>(contexto, action, "um processo");
  const std::string id =
      GuardarInstancia(contexto, {.dm = dynamic_cast<fw::TnDM*>(&processo), .action = &action});
  json descricao = {{"instance", id},
                    {"caption", action.Caption()},
                    {"run", processo.CaptionExecutar()},
                    {"params", ParametrosJSON(processo)},
                    {"widgets", CartoesJSON(dynamic_cast<const void*>(&processo))}};
  // A document's run prints: the client opens the document it offers in a tab of its own.
  if (processo.ImprimeDocumento()) descricao["document"] = true;
  if (auto* menu = dynamic_cast<const fw::ITnMenuTela*>(&processo)) {
    descricao["menu"] = MenuTelaJSON(menu->ItensMenu());
    if (auto avisos = menu->AvisosMenu(); !avisos.empty()) descricao["warnings"] = avisos;
  }
  if (auto* area = dynamic_cast<const fw::ITnAreaNavegacao*>(&processo))
    descricao["navigation"] = AreaNavegacaoJSON(contexto, contexto.Servico<TnInstanciasWeb>().porId.at(id), *area);
  if (auto* arvores = dynamic_cast<const fw::ITnArvoresTela*>(&processo)) descricao["trees"] = ArvoresJSON(*arvores);
  // The screen reads the files the person sends into its folder.
  if (const auto pasta = fw::PastaEnvioDaAction(action.Nome())) {
    std::string aceita;
    for (const std::string& e : pasta->extensoes) aceita += (aceita.empty() ? "" : ",") + e;
    descricao["upload"] = {{"folder", pasta->nome}, {"accept", aceita}};
  }
  return descricao;
}

json DefinirParametro(fw::TnContextoHost& contexto, const json& corpo) {
  fw::ITnProcessoExecutavel& processo = Processo(InstanciaPermitida(contexto, corpo));
  DefinirParametroWeb(processo, Texto(corpo, "alias"), Texto(corpo, "text", false));
  return {{"params", ParametrosJSON(processo)}};
}

// The run's message tree reaches the answer through the interlocutor.
json ExecutarProcessoWeb(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  fw::ITnProcessoExecutavel& processo = Processo(instancia);
  const json& params = Membro(corpo, "params");
  if (!params.is_null() && !params.is_object()) throw EApiWeb(400, "\"params\" deve ser um objeto");
  fw::TnParesCampo digitados;
  if (params.is_object())
    for (const auto& [alias, valor] : params.items()) {
      digitados.emplace_back(alias, valor.is_string() ? valor.get<std::string>()
                                    : valor.is_null()  ? std::string()
                                                       : valor.dump());
      DefinirParametroWeb(processo, alias, digitados.back().second);
    }
  const TnTextosMemos memos = TextosDosMemos(processo);
  json resultado = {{"completed", processo.ExecutarProcesso()}};
  // A run that wrote into a memo sends the panel again, so that it shows there.
  if (!MemosAlterados(memos, digitados, processo).empty()) resultado["params"] = ParametrosJSON(processo);
  if (auto* wizard = dynamic_cast<fw::ITnProcessoWizard*>(instancia.dm); wizard && wizard->WizardAtivo())
    resultado["wizard"] = WizardJSON(contexto, instancia, *wizard->WizardAtivo());
  return resultado;
}

}  // namespace

void AdicionarOperacoesProcesso(TnTabelaApi& tabela) {
  tabela.Adicionar({
      {"process.open", AbrirProcesso},
      {"process.menuItem", AbrirEntradaMenuWeb},
      {"process.setParam", DefinirParametro},
      {"process.run", ExecutarProcessoWeb},
  });
}

}  // namespace host::api
