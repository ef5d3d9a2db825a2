/*
 * Keeps the operations in a map from name to function, and reads members of a request body for
 * them. Texto and Inteiro both go through Membro, so an absent member and an explicit null are
 * treated alike, and what they refuse leaves as EApiWeb with status 400.
 */
#include "nApiOperacao_U.h"

#include <stdexcept>

#include "nOperacaoWeb_U.h"

namespace host::api {

using nlohmann::json;

void TnTabelaApi::Adicionar(std::initializer_list<TnLinhaApi> linhas) {
  // emplace leaves an existing entry alone and reports false, which is how a repeated name is
  // noticed.
  for (const TnLinhaApi& l : linhas)
    if (!operacoes_.emplace(l.nome, l.operacao).second)
      throw std::logic_error(std::string("Operação da API adicionada duas vezes: ") + l.nome);
}

TnOperacaoApi TnTabelaApi::Encontrar(std::string_view nome) const {
  auto it = operacoes_.find(nome);
  return it == operacoes_.end() ? nullptr : it->second;
}

std::vector<std::string> TnTabelaApi::Nomes() const {
  std::vector<std::string> nomes;
  for (const auto& [nome, operacao] : operacoes_) nomes.push_back(nome);
  return nomes;
}

const json& Membro(const json& corpo, const char* nome) {
  // Static because a reference to it is returned; a member that is found is a reference into
  // corpo, which must outlive its use.
  static const json nulo;
  auto it = corpo.find(nome);
  return it == corpo.end() ? nulo : *it;
}

// 12 reads as "12", but 1.5, true or an object is refused even when the member is optional. An
// empty string passes even when it is mandatory.
std::string Texto(const json& corpo, const char* nome, bool obrigatorio) {
  const json& v = Membro(corpo, nome);
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
  if (v.is_null() && !obrigatorio) return {};
  throw EApiWeb(400, std::string("Informe \"") + nome + "\" na requisição");
}

int Inteiro(const json& corpo, const char* nome, int padrao) {
  const json& v = Membro(corpo, nome);
  if (v.is_null()) return padrao;
  if (!v.is_number_integer()) throw EApiWeb(400, std::string("\"") + nome + "\" deve ser um número inteiro");
  return v.get<int>();
}

}  // namespace host::api
