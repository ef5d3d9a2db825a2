#include "nVencimentoImposto_U.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nGerarFeriados_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace payroll {

using namespace fw;

namespace {

// A non-business day is never far from a business one: a walk of a month
// reads the holidays of that window once.
constexpr int kJanelaFeriados = 31;

}  // namespace

std::optional<TnRegraVencimento> PegarRegraVencimento(int codigoImposto, int variacaoImposto) {
  auto ds = ExecutarSQL(
      "SELECT DIAVENCIMENTO, ANTECIPAVENCIMENTO, MESVENCIMENTO FROM IMPOSTO WHERE CODIGOIMPOSTO = :IMPOSTO AND "
      "VARIACAOIMPOSTO = :VARIACAO",
      TnParametros{{"IMPOSTO", codigoImposto}, {"VARIACAO", variacaoImposto}}, 1);
  if (ds->IsEmpty() || ds->Fields(0).EhNulo() || ds->Fields(0).ComoInteger() <= 0) return std::nullopt;
  const int mes = ds->Fields(2).EhNulo() ? 0 : ds->Fields(2).ComoInteger();
  return TnRegraVencimento{ds->Fields(0).ComoInteger(), ds->Fields(1).ComoString() == "1", mes >= 1 && mes <= 12 ? mes : 0};
}

bool EhDiaUtil(TnData data, int tabelaFeriado) {
  return payroll::DiaUtil(data, FeriadosEntre(tabelaFeriado, data, data), 1) == data;
}

TnData AjustarDiaUtil(TnData data, int tabelaFeriado, bool antecipar) {
  if (EhDiaUtil(data, tabelaFeriado)) return data;
  const int passo = antecipar ? -1 : 1;
  const TnData dia = payroll::DiaUtil(
      data, FeriadosEntre(tabelaFeriado, data.SomarDias(-kJanelaFeriados), data.SomarDias(kJanelaFeriados)), passo);
  // A table that holidays a whole month would walk past the window read.
  if (std::abs(dia.Dias() - data.Dias()) > kJanelaFeriados)
    throw std::runtime_error("Não há dia útil perto de " + data.ParaTextoBR() + " na tabela de feriados " +
                             std::to_string(tabelaFeriado));
  return dia;
}

TnData CalcularDataVencimento(int tabelaFeriado, int codigoImposto, int variacaoImposto, TnData dataFinal) {
  const std::optional<TnRegraVencimento> regra = PegarRegraVencimento(codigoImposto, variacaoImposto);
  if (!regra)
    throw std::runtime_error("O imposto " + std::to_string(codigoImposto) + "/" + std::to_string(variacaoImposto) +
                             " não tem dia de vencimento cadastrado");
  TnData mes = dataFinal.InicioDoMes().SomarMeses(1);
  if (regra->mes > 0) {
    mes = TnData::DeAnoMesDia(dataFinal.Ano(), regra->mes, 1);
    if (TnData::DeAnoMesDia(mes.Ano(), mes.Mes(), std::min(regra->dia, mes.FimDoMes().Dia())) < dataFinal)
      mes = mes.SomarAnos(1);
  }
  const int dia = std::min(regra->dia, mes.FimDoMes().Dia());
  return AjustarDiaUtil(TnData::DeAnoMesDia(mes.Ano(), mes.Mes(), dia), tabelaFeriado, regra->antecipa);
}

TnData VerificarDataVencimento(TnData vencimento, TnData dataFinal, int codigoImposto, int variacaoImposto,
                               int tabelaFeriado, bool ajustar) {
  if (vencimento.EhZero()) return CalcularDataVencimento(tabelaFeriado, codigoImposto, variacaoImposto, dataFinal);
  if (!ajustar) return vencimento;
  const std::optional<TnRegraVencimento> regra = PegarRegraVencimento(codigoImposto, variacaoImposto);
  return AjustarDiaUtil(vencimento, tabelaFeriado, regra && regra->antecipa);
}

TnData CalcularDataVencimento(int tabelaFeriado, int codigoImposto, int variacaoImposto, TnData dataFinal,
                              bool /*reservado*/, int /*tipo*/) {
  return CalcularDataVencimento(tabelaFeriado, codigoImposto, variacaoImposto, dataFinal);
}

TnData VerificarVencimentoImposto(TnData vencimento, TnData dataFinal, int codigoImposto, int variacaoImposto,
                                  int tabelaFeriado, int /*opcao*/) {
  if (dataFinal.EhZero()) return vencimento;
  auto ds = ExecutarSQL(
      "SELECT DIAVENCIMENTO, ANTECIPAVENCIMENTO FROM IMPOSTOVENCIMENTO WHERE CODIGOIMPOSTO = :IMPOSTO AND "
      "VARIACAOIMPOSTO = :VARIACAO AND PERIODOAPURACAOFINAL >= :FINAL ORDER BY PERIODOAPURACAOFINAL",
      TnParametros{{"IMPOSTO", codigoImposto}, {"VARIACAO", variacaoImposto}, {"FINAL", dataFinal}}, 1);
  if (ds->IsEmpty() || ds->Fields(0).EhNulo() || ds->Fields(0).ComoInteger() <= 0) return vencimento;
  const TnData mes = dataFinal.InicioDoMes().SomarMeses(1);
  const int dia = std::min(ds->Fields(0).ComoInteger(), mes.FimDoMes().Dia());
  return AjustarDiaUtil(TnData::DeAnoMesDia(mes.Ano(), mes.Mes(), dia), tabelaFeriado,
                        ds->Fields(1).ComoString() == "1");
}

TnData PegarDiaUtil(TnData data, bool antecipar, int tabelaFeriado, bool /*reservado*/, int /*tipo*/) {
  if (data.EhZero()) return data;
  return AjustarDiaUtil(data, tabelaFeriado, antecipar);
}

TnDecimal PegarValorMinimoRecolhimento(TnData data) {
  auto ds = ExecutarSQL(
      "SELECT VALORMINRECOL FROM TABELAIRRF WHERE DATAINICIAL <= :DATA ORDER BY DATAINICIAL DESC",
      TnParametros{{"DATA", data}}, 1);
  if (ds->IsEmpty() || ds->Fields(0).EhNulo()) return TnDecimal();
  return ds->Fields(0).ComoDecimal().Arredondar(2);
}

}  // namespace payroll
