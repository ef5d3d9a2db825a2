/*
 * Answers whether a guide row may still be added, by collecting four key values through chained
 * setters and asking LISTAGUIAAUTOMATIZADA for a row that matches all of them.
 */
#include "nRuvValidarExecucaoGuiaAutomatizada_U.h"

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"

namespace corvane {

using namespace fw;

// In a one-line chain the object lives until the full expression ends, so Validar must be called
// within it; a reference kept from a setter would outlast the object.
std::unique_ptr<IValidarExecucaoGuiaAutomatizada> TValidarExecucaoGuiaAutomatizada::New() {
  return std::make_unique<TValidarExecucaoGuiaAutomatizada>();
}

IValidarExecucaoGuiaAutomatizada& TValidarExecucaoGuiaAutomatizada::SetCodigoEmpresa(int codigo) {
  FCodigoEmpresa = codigo;
  return *this;
}

IValidarExecucaoGuiaAutomatizada& TValidarExecucaoGuiaAutomatizada::SetTipoApuracao(std::string tipo) {
  FTipoApuracao = std::move(tipo);
  return *this;
}

IValidarExecucaoGuiaAutomatizada& TValidarExecucaoGuiaAutomatizada::SetCompet(TnData compet) {
  FCompet = compet;
  return *this;
}

IValidarExecucaoGuiaAutomatizada& TValidarExecucaoGuiaAutomatizada::SetTipoGuia(int tipo) {
  FTipoGuia = tipo;
  return *this;
}

// TIPOAPURACAO is a small integer: the code is bound as one (a code that is
// no number reads as 0, which no row has).
bool TValidarExecucaoGuiaAutomatizada::Validar() {
  // "40" becomes 40, while text such as "40' OR '1'='1" becomes 0 and matches nothing.
  const int apuracao = InteiroDeTextoOuZero(FTipoApuracao);
  // The answer is inverted: a row found means the key is taken.
  return !PegarTemRegistro("LISTAGUIAAUTOMATIZADA", "CODIGOEMPRESA",
                           "CODIGOEMPRESA = :CODIGOEMPRESA AND COMPET = :COMPET AND TIPOGUIA = :TIPOGUIA"
                           " AND TIPOAPURACAO = :TIPOAPURACAO",
                           {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(FCodigoEmpresa))},
                            {"COMPET", TnValor(FCompet)},
                            {"TIPOGUIA", TnValor(static_cast<std::int16_t>(FTipoGuia))},
                            {"TIPOAPURACAO", TnValor(static_cast<std::int16_t>(apuracao))}});
}

}  // namespace corvane
