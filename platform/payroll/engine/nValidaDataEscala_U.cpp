#include "nValidaDataEscala_U.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "platform/payroll/engine/nDiasSalario_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kTextoDiasDaEscala =
    "SELECT D.DATA, H.TIPOHORARIO FROM ESCALADETALHE D JOIN HORARIO H ON H.CODIGOHORARIO = D.CODIGOHORARIO "
    "WHERE D.CODIGOESCALA = :S AND D.DATA BETWEEN :A AND :B";
constexpr const char* kTextoFeriadosDaTabela =
    "SELECT DATAFERIADO FROM FERIADO WHERE CODIGOTABFERIADO = :T AND DATAFERIADO BETWEEN :A AND :B "
    "ORDER BY DATAFERIADO";

}  // namespace

std::vector<TnData> TnValidaDataEscala::DiasSemJornada(int codigoEscala, int codigoTabFeriado, TnData de,
                                                       TnData ate) const {
  std::vector<TnData> semJornada;
  if (de.EhZero() || ate.EhZero() || ate < de) return semJornada;
  std::map<std::int32_t, int> tipos;
  if (codigoEscala > 0) {
    auto ds = ExecutarSQL(kTextoDiasDaEscala, {{"S", codigoEscala}, {"A", de}, {"B", ate}});
    for (ds->First(); !ds->Eof(); ds->Next()) tipos[ds->Fields(0).ComoData().Dias()] = ds->Fields(1).ComoInteger();
  }
  std::vector<TnData> feriados;
  if (codigoTabFeriado > 0) {
    auto ds = ExecutarSQL(kTextoFeriadosDaTabela, {{"T", codigoTabFeriado}, {"A", de}, {"B", ate}});
    for (ds->First(); !ds->Eof(); ds->Next()) feriados.push_back(ds->Fields(0).ComoData());
  }
  for (TnData dia = de; dia <= ate; dia = dia.SomarDias(1)) {
    const auto listado = tipos.find(dia.Dias());
    const bool feriado = std::find(feriados.begin(), feriados.end(), dia) != feriados.end();
    const bool folga = listado != tipos.end() ? listado->second != kTipoHorarioNormal || feriado
                                              : EhDiaDSR(dia, feriados);
    if (folga) semJornada.push_back(dia);
  }
  return semJornada;
}

}  // namespace payroll
