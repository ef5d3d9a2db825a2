#pragma once
// The leave functions field expressions call by name (EXTERNO("NAME",
// [fields])): from a situation code and the row's dates, which leave fields
// apply, their proposed values and whether they are required. Registered at
// the library's start-up, removed at its shut-down.
#include <string_view>

#include "platform/framework/expressions/nFuncoesExpressao_U.h"

namespace corvane {

using namespace fw;

class TnRuvFieldExpressionsAfastamento {
 public:
  using TnMetodo = TnValor (TnRuvFieldExpressionsAfastamento::*)(const TnArgumentosExpressao&, ITnLinhaExpressao&) const;
  struct TnFuncao {
    std::string_view nome;
    TnMetodo metodo;
  };

  TnValor PegarCodigoSituacao1246(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarCodigoSituacao2799(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarCodigoSituacao14182628(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarCodigoSituacao1418(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarCodigoSituacao071246(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarCodigoSituacao0614(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarCodigoSituacao03043747(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarCodigoSituacao0107121346(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarCodigoSituacao010710121346(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor VerificaHabilitaEstabilidade(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor AcrescentarData(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarValorDataTermino(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarValorDataPrevTermino(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarCodigoEstabil(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarDataInicialEstabil(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarValorExternalVarProrrogaLicMat(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarCodigoLicMat(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarDiasLicMedica(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarCodigoSitDiasAfast(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarDiasAfast(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PegarDiasAfastConsulta(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor ValidarEnabledEnviarDataTerminoESocial(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor ValidarValorEnviarDataTerminoESocial(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor PodeAtualizarDiasAfast(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;
  TnValor ValidarORequiredObserv(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const;

  // The functions in the order they are registered.
  static const TnFuncao* Funcoes();
  static std::size_t QuantidadeFuncoes();
};

// Registers every function under its name, bound to one shared instance;
// RemoverFuncoesAfastamento forgets them.
void RegistrarFuncoesAfastamento();
void RemoverFuncoesAfastamento();

}  // namespace corvane
