#include "nFuncoesConsultaFolha_U.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "nConfiguracaoRuv_U.h"
#include "nRegrasFolha_U.h"
#include "nRegrasLancamento_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

TnValor ConsultaFuncaoNUtil(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  const std::string funcao = ArgTexto(args, 0);
  if (IguaisSemCaixa(funcao, "EHCLOUD")) return TnValor(static_cast<std::int32_t>(EhCloud() ? 1 : 0));
  throw std::invalid_argument("CONSULTAFUNCAONUTIL: função desconhecida \"" + funcao + "\"");
}

// The published switch, else the company's configuration.
TnValor UtilizaPPPAtiva(const TnArgumentosExpressao&, ITnLinhaExpressao&) {
  const std::string publicado(ApararEspacos(PegarValorExternalVar(kGlobalUtilPPP)));
  const bool usa = publicado.empty()
                       ? PegarConfigESocialEmpresa(PegarEmpresaAtiva(), DataReferenciaConfiguracao()).utilizaPPP
                       : publicado == "1";
  return TnValor(static_cast<std::int32_t>(usa ? 1 : 0));
}

// The company works with apportionment (the published switch gUtilRateio).
TnValor UtilRateio(const TnArgumentosExpressao&, ITnLinhaExpressao&) {
  return TnValor(static_cast<std::int32_t>(UtilizaRateio() ? 1 : 0));
}

// The active company apportions its labour costs by cost centre
// (managerial apportionment) on top of the service takers. Callers pass the
// row's company, its pay item or nothing: the switch is the active
// company's, whatever they pass.
TnValor UtilizRateioGerencial(const TnArgumentosExpressao&, ITnLinhaExpressao&) {
  const int empresa = PegarEmpresaAtiva();
  return TnValor(empresa > 0 && UtilizaRateio() && RateioGerencialEmpresa(empresa));
}

TnValor CargaHoraria(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  return TnValor(DividirCargaHoraria(ArgInteiro(args, 0), ArgInteiro(args, 1)));
}

// The due date of a competence's FGTS deposit; no competence, no date.
TnValor BuscarDataVencFGTS(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return TnValor();
  return TnValor(payroll::CalcularDataVencimentoFGTS(ArgData(args, 0)));
}

// The default cost centre of a service taker for the company, none when it
// has no default.
TnValor PegarCentroCustoOutraEmpresa(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0) || !ArgTemValor(args, 1)) return TnValor();
  const std::int64_t centro =
      BuscarCentroCustoPadrao(static_cast<int>(ArgInteiro(args, 0)), static_cast<int>(ArgInteiro(args, 1)));
  return centro == 0 ? TnValor() : TnValor(centro);
}

}  // namespace

bool UtilizaRateio() {
  const std::string texto(ApararEspacos(PegarValorExternalVar("gUtilRateio")));
  return texto == "1";
}

bool RateioGerencialEmpresa(int codigoEmpresa) {
  const TnValor v = PegarValorCampo("CFGEMPRESARUV", "RATEIOGERENCIAL", "CODIGOEMPRESA = :E", {{"E", codigoEmpresa}});
  return !v.EhNulo() && ApararEspacos(v.ComoString()) == "1";
}

std::int64_t DividirCargaHoraria(std::int64_t minutos, std::int64_t partes) {
  return TnDecimal(minutos).Dividir(TnDecimal(partes), 0, TnArredondamento::MeioParaPar).ParaInt64();
}

void RegistrarFuncoesConsultaFolha() {
  FieldExpressionFunctions().RegisterFunction("CONSULTAFUNCAONUTIL", ConsultaFuncaoNUtil);
  FieldExpressionFunctions().RegisterFunction("UTILIZAPPP", UtilizaPPPAtiva);
  FieldExpressionFunctions().RegisterFunction("CARGAHORARIA", CargaHoraria);
  FieldExpressionFunctions().RegisterFunction("BUSCARDATAVENCFGTS", BuscarDataVencFGTS);
  FieldExpressionFunctions().RegisterFunction("UTILRATEIO", UtilRateio);
  FieldExpressionFunctions().RegisterFunction("UTILIZRATEIOGERENCIAL", UtilizRateioGerencial);
  FieldExpressionFunctions().RegisterFunction("PEGARCENTROCUSTOOUTRAEMPRESA", PegarCentroCustoOutraEmpresa);
}

}  // namespace payroll
