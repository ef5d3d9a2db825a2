/*
 * Keeps the process-wide table of expression functions and reads the text arguments they receive.
 * Names are trimmed and upper-cased on registering, finding and removing alike, so every spelling
 * meets the same key. Lookups share the lock while changes take it alone, and functions are handed
 * out as shared pointers to be run after the lock is released.
 */
#include "nFuncoesExpressao_U.h"

#include <mutex>
#include <stdexcept>

namespace fw {

// Pegar dereferences its pointer right after this call, so it must not return.
void TnEstadoFuncoesExpressao::ErroTipo(std::string_view nome) {
  throw std::logic_error("O estado \"" + std::string(nome) + "\" das funções de expressão já guarda outro tipo");
}

TnEstadoFuncoesExpressao& ITnLinhaExpressao::EstadoFuncoes() {
  throw std::logic_error("Esta linha não guarda estado para as funções de expressão");
}

void TnFieldExpressionFunctions::RegisterFunction(std::string_view nome, TnFuncaoExpressao funcao) {
  if (ApararEspacos(nome).empty()) throw std::invalid_argument("Função de expressão sem nome");
  if (!funcao) throw std::invalid_argument("Função de expressão \"" + std::string(nome) + "\" vazia");
  // Wrapped before the lock is taken, so lookups do not wait for the allocation.
  auto guardada = std::make_shared<const TnFuncaoExpressao>(std::move(funcao));
  std::unique_lock trava(trava_);
  funcoes_[EmMaiusculas(ApararEspacos(nome))] = std::move(guardada);
}

void TnFieldExpressionFunctions::UnregisterFunction(std::string_view nome) {
  const std::string chave = EmMaiusculas(ApararEspacos(nome));
  std::unique_lock trava(trava_);
  funcoes_.erase(chave);
}

std::shared_ptr<const TnFuncaoExpressao> TnFieldExpressionFunctions::PegarFuncao(std::string_view nome) const {
  const std::string chave = EmMaiusculas(ApararEspacos(nome));
  std::shared_lock trava(trava_);
  auto it = funcoes_.find(chave);
  // The pointer is copied while the lock is held; from then on the caller's copy keeps the
  // function alive, even if the name is erased or replaced.
  return it == funcoes_.end() ? nullptr : it->second;
}

TnFieldExpressionFunctions& FieldExpressionFunctions() {
  static TnFieldExpressionFunctions registro;
  return registro;
}

bool ArgTemValor(const TnArgumentosExpressao& args, std::size_t i) {
  return i < args.size() && !ApararEspacos(args[i]).empty();
}

// An empty list answers true, as no argument lacks a value.
bool ParamsTemValor(const TnArgumentosExpressao& args) {
  for (std::size_t i = 0; i < args.size(); ++i)
    if (!ArgTemValor(args, i)) return false;
  return true;
}

// The text comes back untrimmed, unlike in the other readers: " 12 " keeps its blanks.
std::string ArgTexto(const TnArgumentosExpressao& args, std::size_t i) {
  return i < args.size() ? args[i] : std::string();
}

// The argument as a value to convert; no value stays null, so that the
// conversions give their type's empty value.
static TnValor ArgValor(const TnArgumentosExpressao& args, std::size_t i) {
  if (!ArgTemValor(args, i)) return TnValor();
  return TnValor(std::string(ApararEspacos(args[i])));
}

std::int64_t ArgInteiro(const TnArgumentosExpressao& args, std::size_t i) { return ArgValor(args, i).ComoInt64(); }

TnDecimal ArgDecimal(const TnArgumentosExpressao& args, std::size_t i) { return ArgValor(args, i).ComoDecimal(); }

TnData ArgData(const TnArgumentosExpressao& args, std::size_t i) {
  if (!ArgTemValor(args, i)) return TnData();
  auto dataHora = TnDataHora::Ler(ApararEspacos(args[i]));
  // Only the date part is kept when the text also has a time.
  return dataHora ? dataHora->Data() : TnData();
}

bool ArgBooleano(const TnArgumentosExpressao& args, std::size_t i) { return ArgValor(args, i).ComoBoolean(); }

}  // namespace fw
