#include "nDiasSalario_U.h"

#include <algorithm>
#include <set>

namespace payroll {

using namespace fw;

namespace {

const TnDecimal kTrinta(30);
const TnDecimal kSessenta(60);

constexpr int kDomingo = 1;

TnData InicioNoPeriodo(const TnDadosContrato& d) { return std::max(d.inicioFolha, d.dataAdm); }
TnData FimNoPeriodo(const TnDadosContrato& d) {
  return d.dataDem.EhZero() ? d.fimFolha : std::min(d.fimFolha, d.dataDem);
}

bool NaoPago(const TnDadosContrato& d, TnData dia) {
  return std::any_of(d.afastamentos.begin(), d.afastamentos.end(), [&](const TnAfastamentoPeriodo& a) {
    return !a.contaComoTrabalhado && a.inicio <= dia && dia <= a.fim;
  });
}

// The Monday of the week that holds `dia`.
TnData Segunda(TnData dia) { return dia.SomarDias(-((dia.DiaDaSemana() + 5) % 7)); }

// What `dias` days of one salary earn.
TnDecimal ValorDosDias(const TnDadosContrato& d, const TnSalarioPeriodo& s, int dias) {
  const TnDecimal n(dias);
  switch (s.tipoSalario) {
    case 4: return s.valor * n;
    case 5: return (s.valor * TnDecimal(d.cargaHorariaMensal) * n).Dividir(kSessenta * kTrinta, kEscalaCalculo);
    default: return dias == 30 ? s.valor : (s.valor * n).Dividir(kTrinta, kEscalaCalculo);
  }
}

}  // namespace

bool EhDiaDSR(TnData dia, const std::vector<TnData>& feriados) {
  return dia.DiaDaSemana() == kDomingo || std::find(feriados.begin(), feriados.end(), dia) != feriados.end();
}

std::vector<TnData> DiasDSRPerdidos(const TnDadosContrato& d) {
  const TnData inicio = InicioNoPeriodo(d);
  // A week's rest lies at most six days past the period.
  const TnData fim = d.dataDem.EhZero() ? d.fimFolha.SomarDias(6) : d.dataDem;
  std::set<TnData> perdidos;
  for (const TnAfastamentoPeriodo& a : d.afastamentos) {
    if (!a.perdeDSR) continue;
    for (TnData semana = Segunda(a.inicio); semana <= a.fim; semana = semana.SomarDias(7))
      for (TnData dia = semana; dia < semana.SomarDias(7); dia = dia.SomarDias(1)) {
        if (EhDiaDSR(dia, d.feriados) && dia >= inicio && dia <= fim && !NaoPago(d, dia)) perdidos.insert(dia);
      }
  }
  return {perdidos.begin(), perdidos.end()};
}

TnSalarioDosDias SalarioDosDias(const TnDadosContrato& d, int diasTrabalhados, const std::vector<TnData>& dsrPerdidos) {
  std::vector<TnSalarioPeriodo> salarios = d.salarios;
  if (salarios.empty() && d.salario) salarios.push_back({d.dataSalario, *d.salario, d.tipoSalario});
  TnSalarioDosDias r;
  int restantes = diasTrabalhados;
  const TnData inicio = InicioNoPeriodo(d), fim = FimNoPeriodo(d);
  for (std::size_t i = 0; i < salarios.size(); ++i) {
    int dias = restantes;
    if (i + 1 < salarios.size()) {
      const TnData de = std::max(salarios[i].inicio, inicio), ate = std::min(salarios[i + 1].inicio.SomarDias(-1), fim);
      dias = 0;
      for (TnData dia = de; dia <= ate; dia = dia.SomarDias(1))
        if (!NaoPago(d, dia) && std::find(dsrPerdidos.begin(), dsrPerdidos.end(), dia) == dsrPerdidos.end()) ++dias;
      dias = std::min(dias, restantes);
    }
    restantes -= dias;
    const TnDecimal valor = ValorDosDias(d, salarios[i], dias);
    r.partes.push_back({salarios[i], dias, valor});
    r.valor = r.valor + valor;
  }
  return r;
}

}  // namespace payroll
