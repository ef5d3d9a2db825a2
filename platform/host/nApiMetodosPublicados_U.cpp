#include "nApiMetodosPublicados_U.h"

#include "nApiInstancias_U.h"
#include "nApiOperacao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDM_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"

namespace host::api {

using nlohmann::json;

namespace {

fw::TnMetodoCloud MetodoPublicado(const std::string& classe, const std::string& nome) {
  if (auto metodo = fw::MetodoCloud(classe, nome)) return *metodo;
  throw EApiWeb(404, "Método não publicado: " + nome);
}

json ChamarMetodo(const fw::TnMetodoCloud& metodo, const std::string& nome, fw::TnDM& dm, const json& argumentos) {
  const std::string resultado = metodo(dm, (argumentos.is_null() ? json::object() : argumentos).dump());
  json r = json::parse(resultado, nullptr, false);
  if (r.is_discarded()) throw EApiWeb(500, "O método " + nome + " devolveu um resultado inválido");
  return r;
}

json Chamar(fw::TnContextoHost& contexto, const json& corpo) {
  const std::string nome = Texto(corpo, "method");
  const json& argumentos = Membro(corpo, "args");
  if (!Membro(corpo, "instance").is_null()) {
    TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
    return ChamarMetodo(MetodoPublicado(instancia.dm->NomeClasse(), nome), nome, *instancia.dm, argumentos);
  }
  fw::TnAction& action = ActionPermitida(contexto, corpo);
  fw::TnMetodoCloud metodo = MetodoPublicado(action.ClasseDM(), nome);
  fw::TnDM& dm = fw::InstanciasDM(contexto).CriarDM(action.ClasseDM(), &action);
  struct TnLiberar {
    fw::TnContextoHost& contexto;
    fw::TnDM* dm;
    ~TnLiberar() { fw::InstanciasDM(contexto).DestruirDM(dm); }
  } liberar{contexto, &dm};
  return ChamarMetodo(metodo, nome, dm, argumentos);
}

}  // namespace

void AdicionarOperacoesMetodosPublicados(TnTabelaApi& tabela) { tabela.Adicionar({{"call", Chamar}}); }

}  // namespace host::api
