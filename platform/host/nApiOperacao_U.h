#pragma once
// What every operation of the module API shares (the protocol: docs/api.md).
// An operation reads the request's JSON body for a signed-in context and
// answers the result's JSON, or throws EApiWeb with the status it refuses
// with. Each family of operations (menu and selection, registries,
// processes, wizards, process grids, published methods) adds its rows to one
// TnTabelaApi; the readers of the body answer a member as the operations
// expect it, refusing a missing or mistyped one with 400.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace fw {
class TnContextoHost;
}

namespace host::api {

using TnOperacaoApi = nlohmann::json (*)(fw::TnContextoHost& contexto, const nlohmann::json& corpo);

struct TnLinhaApi {
  const char* nome;
  TnOperacaoApi operacao;
};

// The operations by name. A name added twice is a fault of the families,
// refused as the table is built (std::logic_error).
class TnTabelaApi {
 public:
  void Adicionar(std::initializer_list<TnLinhaApi> linhas);
  // Null for a name no family added.
  TnOperacaoApi Encontrar(std::string_view nome) const;
  std::vector<std::string> Nomes() const;

 private:
  std::map<std::string, TnOperacaoApi, std::less<>> operacoes_;
};

// The member of the body; null when absent.
const nlohmann::json& Membro(const nlohmann::json& corpo, const char* nome);
// A text member (an integer given as its digits); a missing one is refused
// unless it is optional, then empty.
std::string Texto(const nlohmann::json& corpo, const char* nome, bool obrigatorio = true);
// An integer member, padrao when absent.
int Inteiro(const nlohmann::json& corpo, const char* nome, int padrao);

}  // namespace host::api
