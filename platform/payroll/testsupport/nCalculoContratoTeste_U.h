#pragma once
// Small builders the engine's tests share: decimals and dates from text, a
// pay item, a contract in a month of May, an item's value as the payslip
// shows it.
#include <string>

#include "platform/payroll/engine/nCalculoContrato_U.h"

namespace payroll::teste {

inline fw::TnDecimal D(const char* texto) { return fw::TnDecimal::DeTexto(texto); }
inline fw::TnData Dia(int d, int m, int a) { return fw::TnData::DeAnoMesDia(a, m, d); }

inline TnEventoCalculo Evento(int codigo, const char* descricao, int proced, int tipo, int inss, int irrf, int fgts) {
  TnEventoCalculo e;
  e.codigo = codigo;
  e.descricao = descricao;
  e.codigoProced = proced;
  e.tipoEvento = tipo;
  e.incideINSS = inss;
  e.incideIRRF = irrf;
  e.incideFGTS = fgts;
  return e;
}

// Salary, INSS, IRRF and the net and totals: the catalogue of a month's
// differences.
inline TnCatalogoCalculo CatalogoDiferencas() {
  TnCatalogoCalculo c;
  c.eventos = {Evento(1, "Salário", 1, tpProvento, 1, 1, 1),    Evento(70, "INSS", 27, tpDesconto, 0, 0, 0),
               Evento(71, "IRRF", 28, tpDesconto, 0, 0, 0),      Evento(5020, "Líquido", 90, tpOutros, 0, 0, 0),
               Evento(5021, "Total de Proventos", 91, tpOutros, 0, 0, 0),
               Evento(5023, "Total de Descontos", 94, tpOutros, 0, 0, 0)};
  return c;
}

// Contract 9 of company 1, admitted in 2020, for the whole of May of that
// year, paid on 5 June; 220 hours a month unless changed.
inline TnDadosContrato Dados(int ano, const char* salario) {
  TnDadosContrato d;
  d.empresa = 1;
  d.contrato = 9;
  d.compet = Dia(1, 5, ano);
  d.inicioFolha = d.compet;
  d.fimFolha = d.compet.FimDoMes();
  d.dataPgto = Dia(5, 6, ano);
  d.dataAdm = Dia(1, 1, 2020);
  d.salario = D(salario);
  return d;
}

// "1500,00", or "-" when the item is not in the result.
inline std::string Valor(const TnResultadoContrato& r, int evento) {
  const TnItemCalculado* i = r.Item(evento);
  return i ? i->valor.ParaTextoBR(2, false) : "-";
}

}  // namespace payroll::teste
