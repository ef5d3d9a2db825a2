#include "nRegrasComplementar_U.h"

#include <nlohmann/json.hpp>

#include "nConfiguracaoRuv_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

bool Ligado(const TnValor& v) { return !v.EhNulo() && ApararEspacos(v.ComoString()) == "1"; }

}  // namespace

bool EhEmpresaComRateio(int codigoEmpresa) {
  if (codigoEmpresa == PegarEmpresaAtiva())
    return ApararEspacos(PegarValorExternalVar("gUtilRateio")) == "1" ||
           ApararEspacos(PegarValorExternalVar("gRateioGerencial")) == "1";
  const TnParametros p{{"E", codigoEmpresa}};
  return Ligado(PegarValorCampo("CFGEMPRESARUV", "UTILRATEIO", "CODIGOEMPRESA = :E", p)) ||
         Ligado(PegarValorCampo("CFGEMPRESARUV", "RATEIOGERENCIAL", "CODIGOEMPRESA = :E", p));
}

bool EventosVariaveisEhCampoAhValidarPorReferencia(int tipoReferencia, std::string_view campo) {
  // The kinds typed as a quantity in the reference.
  const bool porQuantidade = tipoReferencia == 1 || tipoReferencia == 3 || tipoReferencia == 4 || tipoReferencia == 5;
  if (IguaisSemCaixa(campo, "REFEREVENTO")) return porQuantidade;
  if (IguaisSemCaixa(campo, "VALOREVENTO")) return tipoReferencia == 2;
  return false;
}

std::string BuscarAdmissaoEDemissaoCloudAjax(int codigoEmpresa, int codigoFuncContr) {
  nlohmann::json r{{"DATAADM", nullptr}, {"DATADEM", nullptr}};
  // Another company's workers are not told to whoever selected this one.
  if (codigoEmpresa != PegarEmpresaAtiva()) return r.dump();
  auto ds = ExecutarSQL("SELECT DATAADM, DATADEM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                        {{"E", codigoEmpresa}, {"C", codigoFuncContr}});
  if (!ds->IsEmpty())
    for (const char* c : {"DATAADM", "DATADEM"})
      if (!ds->FieldByName(c).EhNulo()) r[c] = ds->FieldByName(c).ComoData().ParaTextoBR();
  DestruirSQL(ds);
  return r.dump();
}

}  // namespace payroll
