/*
 * Holds one integration for the whole process, which registering replaces and the strategy and
 * condition lookups read at each call, so it must be registered before they are asked. The clause
 * builder keeps no state and only turns a condition into text.
 */
#include "nRuvIntegraContador_U.h"

#include <utility>

namespace corvane {

namespace {
// Starts with AND, so the clause must follow an existing WHERE condition.
constexpr const char* kNenhumaEmpresaRotaGuia = " AND CODIGOEMPRESA IS NULL ";
constexpr const char* kNenhumaEmpresaIntegraContador = "0";

// Built on first use, so a registration made during static initialisation already finds it.
TnIntegraContadorInstalado& IntegraContadorInstalado() {
  static TnIntegraContadorInstalado instalado;
  return instalado;
}
}  // namespace

void RegistrarIntegraContador(TnIntegraContadorInstalado integracao) {
  IntegraContadorInstalado() = std::move(integracao);
}

TnIntegracaoGuia TnIntegracaoIntegraContador::New() {
  const auto& instalado = IntegraContadorInstalado();
  // Calling an empty std::function throws, hence the test first.
  return instalado.criar ? instalado.criar() : nullptr;
}

std::string TValidaUsaIntegraContador(std::string_view campo, int modo) {
  const auto& instalado = IntegraContadorInstalado();
  return instalado.condicao ? instalado.condicao(campo, modo) : kNenhumaEmpresaIntegraContador;
}

std::string ClausulaRotaGuia(int rota, std::string_view condicao) {
  const bool todas = condicao.empty();
  const bool nenhuma = condicao == kNenhumaEmpresaIntegraContador;
  if (rota == kTipoEnvioApiGuias) {
    if (todas) return kNenhumaEmpresaRotaGuia;
    if (nenhuma) return {};
    // The parentheses make NOT cover the whole condition, even one with an OR.
    return " AND NOT(" + std::string(condicao) + ")";
  }
  if (rota == kTipoEnvioApiIntegraContador) {
    if (todas) return {};
    if (nenhuma) return kNenhumaEmpresaRotaGuia;
    return " AND (" + std::string(condicao) + ")";
  }
  return {};
}

}  // namespace corvane
