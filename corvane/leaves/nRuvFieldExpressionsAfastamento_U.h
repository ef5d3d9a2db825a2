#pragma once
// The leave functions field expressions call by name (EXTERNO("NAME",
// [fields])): from a situation code and the row's dates, which leave fields
// apply, their proposed values and whether they are required. Registered at
// the library's start-up, removed at its shut-down.
#include <string_view>

#include "platform/framework/expressions/nFuncoesExpressao_U.h"

namespace corvane {

class TnRuvFieldExpressionsAfastamento {
 public:
  using TnMetodo = fw::TnValor (TnRuvFieldExpressionsAfastamento::*)(const fw::TnArgumentosExpressao&, fw::ITnLinhaExpressao&) const;
  struct TnFuncao {
    std::string_view nome;
    TnMetodo metodo;
  };

  fw::TnValor PegarCodigoSituacao1246(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarCodigoSituacao2799(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarCodigoSituacao14182628(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarCodigoSituacao1418(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarCodigoSituacao071246(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarCodigoSituacao0614(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarCodigoSituacao03043747(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarCodigoSituacao0107121346(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarCodigoSituacao010710121346(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor VerificaHabilitaEstabilidade(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor AcrescentarData(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarValorDataTermino(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarValorDataPrevTermino(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarCodigoEstabil(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarDataInicialEstabil(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarValorExternalVarProrrogaLicMat(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarCodigoLicMat(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarDiasLicMedica(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarCodigoSitDiasAfast(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarDiasAfast(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PegarDiasAfastConsulta(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor ValidarEnabledEnviarDataTerminoESocial(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor ValidarValorEnviarDataTerminoESocial(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor PodeAtualizarDiasAfast(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;
  fw::TnValor ValidarORequiredObserv(const fw::TnArgumentosExpressao& a, fw::ITnLinhaExpressao& l) const;

  // The functions in the order they are registered.
  static const TnFuncao* Funcoes();
  static std::size_t QuantidadeFuncoes();
};

// Registers every function under its name, bound to one shared instance;
// RemoverFuncoesAfastamento forgets them.
void RegistrarFuncoesAfastamento();
void RemoverFuncoesAfastamento();

}  // namespace corvane
