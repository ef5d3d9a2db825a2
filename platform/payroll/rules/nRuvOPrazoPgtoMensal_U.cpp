#include "nRuvOPrazoPgtoMensal_U.h"

#include "platform/payroll/rules/nGerarFeriados_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kDomingo = 1;

}  // namespace

bool EhDiaUtilPagamento(TnData data, const std::set<std::int32_t>& feriados) {
  return data.DiaDaSemana() != kDomingo && feriados.count(data.Dias()) == 0;
}

TnData EnesimoDiaUtilPagamento(TnData inicio, int n, const std::set<std::int32_t>& feriados) {
  TnData dia = inicio;
  for (int contados = EhDiaUtilPagamento(dia, feriados) ? 1 : 0; contados < n;)
    if (EhDiaUtilPagamento(dia = dia.SomarDias(1), feriados)) ++contados;
  while (!EhDiaUtilPagamento(dia, feriados)) dia = dia.SomarDias(1);
  return dia;
}

TnData UltimoDiaUtilPagamento(TnData data, const std::set<std::int32_t>& feriados) {
  TnData dia = data.FimDoMes();
  // A month without a single business day gives its first day back.
  while (!EhDiaUtilPagamento(dia, feriados) && dia > data.InicioDoMes()) dia = dia.SomarDias(-1);
  return dia;
}

TnData TnRuvOPrazoPgtoMensal::Executar() const {
  if (!Mensal) return DataPgto;
  if (Compet.EhZero()) return {};
  if (PgtoDentroDoMes) {
    const TnData inicio = Compet.InicioDoMes();
    return UltimoDiaUtilPagamento(inicio, FeriadosEntre(TabelaFeriado, inicio, inicio.FimDoMes()));
  }
  if (PrazoPgto == 0) return {};
  const TnData inicio = Compet.InicioDoMes().SomarMeses(1);
  // Each week has six business days: twice the term in days, and a month
  // more for the holidays, always holds the term-th one.
  return EnesimoDiaUtilPagamento(inicio, PrazoPgto,
                                 FeriadosEntre(TabelaFeriado, inicio, inicio.SomarDias(2 * PrazoPgto + 31)));
}

}  // namespace payroll
