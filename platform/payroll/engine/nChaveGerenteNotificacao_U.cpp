#include "nChaveGerenteNotificacao_U.h"

#include <cstdint>
#include <map>
#include <stdexcept>

#include "platform/framework/modules/nContextoHost_U.h"

namespace payroll {

using namespace fw;

namespace {

// The managers of one user's context, by key.
struct TnGerentesRegistrados {
  std::map<std::string, TnRuvGerenteNotificacao*, std::less<>> gerentes;
  std::uint64_t ultimo = 0;
};

}  // namespace

std::string RegistrarGerenteNotificacao(TnContextoHost& contexto, TnRuvGerenteNotificacao& gerente) {
  auto& registro = contexto.Servico<TnGerentesRegistrados>();
  const std::string chave = "GN" + std::to_string(++registro.ultimo);
  registro.gerentes[chave] = &gerente;
  return chave;
}

void RemoverGerenteNotificacao(TnContextoHost& contexto, std::string_view chave) {
  if (auto* registro = contexto.ServicoSeExiste<TnGerentesRegistrados>())
    if (auto it = registro->gerentes.find(chave); it != registro->gerentes.end()) registro->gerentes.erase(it);
}

TnRuvGerenteNotificacao& GerenteNotificacaoDaChave(TnContextoHost& contexto, std::string_view chave) {
  if (auto* registro = contexto.ServicoSeExiste<TnGerentesRegistrados>())
    if (auto it = registro->gerentes.find(chave); it != registro->gerentes.end()) return *it->second;
  throw std::invalid_argument(kMsgGerenteNotificacaoInvalido);
}

}  // namespace payroll
