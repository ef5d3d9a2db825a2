#pragma once
// A notification manager offered to a report by key: the process that holds
// the manager registers it in the signed-in user's context and passes the
// key as the report's parameter ("pGerente"); the report finds the manager
// by that key in the same context, so that a parameter never carries an
// address and a key typed by anybody else finds nothing.
#include <string>
#include <string_view>

namespace fw {
class TnContextoHost;
}  // namespace fw

namespace payroll {

class TnRuvGerenteNotificacao;

inline constexpr const char* kMsgGerenteNotificacaoInvalido = "Gerente de notificações não encontrado.";

// A new key for the manager, kept until it is removed.
std::string RegistrarGerenteNotificacao(fw::TnContextoHost& contexto, TnRuvGerenteNotificacao& gerente);
// The key leaves (nothing when it is not there).
void RemoverGerenteNotificacao(fw::TnContextoHost& contexto, std::string_view chave);
// The manager of the key; std::invalid_argument kMsgGerenteNotificacaoInvalido
// for a key not registered in this context.
TnRuvGerenteNotificacao& GerenteNotificacaoDaChave(fw::TnContextoHost& contexto, std::string_view chave);

}  // namespace payroll
