#include "nRuvUtilEventoCodBenef_U.h"

#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"

namespace payroll {

using namespace fw;

namespace {

bool UsaCodigoBenef(const TnValor& proced, const TnValor& estrutura) {
  return (!proced.EhNulo() && proced.ComoInteger() == payroll::kProcPensaoAlimenticia) ||
         (!estrutura.EhNulo() && EhEstruturaPensaoAlimenticia(ApararEspacos(estrutura.ComoString())));
}

}  // namespace

bool EhEstruturaPensaoAlimenticia(std::string_view codigoEstrut) {
  for (std::string_view e : kEstruturasPensaoAlimenticia)
    if (codigoEstrut == e || (codigoEstrut.size() > e.size() && codigoEstrut.starts_with(e) &&
                              codigoEstrut[e.size()] == '.'))
      return true;
  return false;
}

bool EventoUsaCodigoBenef(int codigoEvento) {
  auto ds = ExecutarSQL("SELECT CODIGOPROCED, CODIGOESTRUT FROM EVENTO WHERE CODIGOEVENTO = :E", {{"E", codigoEvento}});
  const bool usa = !ds->IsEmpty() && UsaCodigoBenef(ds->FieldByName("CODIGOPROCED").Valor(),
                                                     ds->FieldByName("CODIGOESTRUT").Valor());
  DestruirSQL(ds);
  return usa;
}

void TnRuvUtilEventoCodBenef::CarregarEventos() {
  eventos_.clear();
  auto ds = ExecutarSQL("SELECT CODIGOEVENTO, CODIGOPROCED, CODIGOESTRUT FROM EVENTO");
  for (ds->First(); !ds->Eof(); ds->Next())
    if (UsaCodigoBenef(ds->FieldByName("CODIGOPROCED").Valor(), ds->FieldByName("CODIGOESTRUT").Valor()))
      eventos_.insert(ds->FieldByName("CODIGOEVENTO").ComoInteger());
  DestruirSQL(ds);
  carregado_ = true;
}

bool TnRuvUtilEventoCodBenef::HabilitarEnabledCodigoBenef(const TnValor& codigoEvento) const {
  if (codigoEvento.EhNulo()) return false;
  try {
    return eventos_.contains(codigoEvento.ComoInteger());
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace payroll
