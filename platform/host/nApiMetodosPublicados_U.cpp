/*
 * Answers the API's "call" by running a published method under a right and a transaction. Chamar
 * picks the target, an open instance or an object made from an action's class, and MetodoPublicado
 * looks the method up by class and name and turns its effect into a right. After the right is
 * checked, ChamarMetodo runs the method with a guard that rolls back unless it is confirmed.
 */
#include "nApiMetodosPublicados_U.h"

#include <utility>

#include "nApiInstancias_U.h"
#include "nApiOperacao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDM_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nLog_U.h"

namespace host::api {

using nlohmann::json;

namespace {

struct TnPublicado {
  fw::TnMetodoCloud metodo;
  fw::TnPermissao permissao;  // the method's effect as the right it needs
};

TnPublicado MetodoPublicado(const std::string& classe, const std::string& nome) {
  auto metodo = fw::MetodoCloud(classe, nome);
  auto efeito = fw::EfeitoMetodoCloud(classe, nome);
  if (!metodo || !efeito) throw EApiWeb(404, "Método não publicado: " + nome);
  // Only Le settles for the right to read; another effect asks for the right to write.
  return {*metodo, *efeito == fw::TnEfeitoMetodo::Le ? fw::TnPermissao::Ler : fw::TnPermissao::Gravar};
}

// The call's transaction: committed when the method answered JSON, else
// rolled back (also when it failed).
class TnTransacaoChamada {
 public:
  // Without a connection the pointer stays null and the guard does nothing.
  explicit TnTransacaoChamada(fw::TnContextoHost& contexto)
      : conexao_(contexto.TemConexao() ? &contexto.Conexao() : nullptr) {
    if (conexao_) conexao_->StartTransaction();
  }
  ~TnTransacaoChamada() {
    // The destructor may run while an exception unwinds, and a second one leaving it would end the
    // program, so a failed rollback is only logged.
    try {
      if (conexao_) conexao_->RollBack();
    } catch (const std::exception& e) {
      fw::Logar(fw::TnNivelLog::Erro, "api", std::string("Falha ao desfazer a chamada: ") + e.what());
    }
  }
  void Confirmar() {
    // Clearing the pointer first keeps the destructor from rolling back after the commit.
    if (conexao_) std::exchange(conexao_, nullptr)->Commit();
  }

 private:
  fw::TnDMConexao* conexao_;
};

json ChamarMetodo(fw::TnContextoHost& contexto, const TnPublicado& metodo, const std::string& nome, fw::TnDM& dm,
                  const json& argumentos) {
  TnTransacaoChamada transacao(contexto);
  // With exceptions off, bad text such as "gravado" parses to a discarded value; the throw below
  // then leaves before Confirmar.
  json r = json::parse(metodo.metodo(dm, (argumentos.is_null() ? json::object() : argumentos).dump()), nullptr, false);
  if (r.is_discarded()) throw EApiWeb(500, "O método " + nome + " devolveu um resultado inválido");
  transacao.Confirmar();
  return r;
}

json Chamar(fw::TnContextoHost& contexto, const json& corpo) {
  const std::string nome = Texto(corpo, "method");
  const json& argumentos = Membro(corpo, "args");
  if (!Membro(corpo, "instance").is_null()) {
    TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
    const TnPublicado metodo = MetodoPublicado(instancia.dm->NomeClasse(), nome);
    if (instancia.action) ExigirDireito(*instancia.action, metodo.permissao);
    return ChamarMetodo(contexto, metodo, nome, *instancia.dm, argumentos);
  }
  fw::TnAction& action = ActionPermitida(contexto, corpo);
  const TnPublicado metodo = MetodoPublicado(action.ClasseDM(), nome);
  ExigirDireito(action, metodo.permissao);
  fw::TnDM& dm = fw::InstanciasDM(contexto).CriarDM(action.ClasseDM(), &action);
  // Frees the object on return and on a throw alike, after ChamarMetodo has closed its
  // transaction.
  struct TnLiberar {
    fw::TnContextoHost& contexto;
    fw::TnDM* dm;
    ~TnLiberar() { fw::InstanciasDM(contexto).DestruirDM(dm); }
  } liberar{contexto, &dm};
  return ChamarMetodo(contexto, metodo, nome, dm, argumentos);
}

}  // namespace

void AdicionarOperacoesMetodosPublicados(TnTabelaApi& tabela) { tabela.Adicionar({{"call", Chamar}}); }

}  // namespace host::api
