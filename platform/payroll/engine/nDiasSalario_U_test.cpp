#include "nDiasSalario_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/payroll/testsupport/nCalculoContratoTeste_U.h"

namespace payroll {
namespace nDiasSalario_U_test {

using namespace fw;
using namespace payroll::teste;

namespace {

using namespace teste;

// An absence (situation 50) of whole days; `perde`: its leave loses the week's rest.
TnAfastamentoPeriodo Falta(TnData de, TnData ate, bool perde = true) { return {50, de, ate, false, perde}; }

std::string Datas(const std::vector<TnData>& datas) {
  std::string r;
  for (TnData d : datas) r += (r.empty() ? "" : " ") + d.ParaTextoBR().substr(0, 5);
  return r;
}

// May 2025, Labour Day (Thursday 1) a holiday; weeks run Monday to Sunday:
// 28/04-04/05, 05-11, 12-18, 19-25, 26/05-01/06.
TEST(DiasSalario, FaltaInjustificadaPerdeORepousoDaSemana) {
  struct Caso {
    const char* nota;
    std::vector<TnAfastamentoPeriodo> faltas;
    const char* dataDemissao;  // "" : not dismissed
    const char* perdidos;
  };
  const Caso casos[] = {
      {"quarta-feira: o domingo", {Falta(Dia(14, 5, 2025), Dia(14, 5, 2025))}, "", "18/05"},
      {"semana com feriado: o feriado e o domingo", {Falta(Dia(2, 5, 2025), Dia(2, 5, 2025))}, "", "01/05 04/05"},
      {"duas faltas na semana: um repouso",
       {Falta(Dia(12, 5, 2025), Dia(12, 5, 2025)), Falta(Dia(13, 5, 2025), Dia(13, 5, 2025))}, "", "18/05"},
      {"semana que passa do mes: o domingo seguinte", {Falta(Dia(29, 5, 2025), Dia(29, 5, 2025))}, "", "01/06"},
      // Saturday 17 to Monday 19: Sunday 18 is already unpaid, Sunday 25 is lost
      {"falta sobre o domingo", {Falta(Dia(17, 5, 2025), Dia(19, 5, 2025))}, "", "25/05"},
      {"falta justificada", {Falta(Dia(14, 5, 2025), Dia(14, 5, 2025), false)}, "", ""},
      {"demitido depois do domingo", {Falta(Dia(14, 5, 2025), Dia(14, 5, 2025))}, "20/05/2025", "18/05"},
      {"demitido antes do domingo", {Falta(Dia(14, 5, 2025), Dia(14, 5, 2025))}, "17/05/2025", ""},
  };
  for (const auto& c : casos) {
    TnDadosContrato d = Dados(2025, "3000.00");
    d.feriados = {Dia(1, 5, 2025)};
    d.afastamentos = c.faltas;
    if (*c.dataDemissao) d.dataDem = *TnData::LerBR(c.dataDemissao);
    EXPECT_EQ(Datas(DiasDSRPerdidos(d)), c.perdidos) << c.nota;
  }
}

// Each salary for its own days of a 30-day month, the last taking what the
// others leave.
TEST(DiasSalario, SalarioAlteradoNoPeriodoPorDiasDeCada) {
  struct Caso {
    const char* nota;
    int mes;
    std::vector<TnSalarioPeriodo> salarios;
    std::vector<TnAfastamentoPeriodo> afastamentos;
    const char* admissao;  // "" : before the period
    int diasTrabalhados;
    const char* partes;
    const char* valor;
  };
  const auto Mensal = [](TnData inicio, const char* valor) { return TnSalarioPeriodo{inicio, D(valor), 1}; };
  const Caso casos[] = {
      // 3.000,00 / 30 x 15 + 3.300,00 / 30 x 15
      {"mudanca no dia 16", 5, {Mensal(Dia(1, 1, 2024), "3000"), Mensal(Dia(16, 5, 2025), "3300")}, {}, "", 30, "15 15",
       "3150.00"},
      // 20 days of 3.000,00 (2.000,00) and the other 10 of 3.300,00 (1.100,00)
      {"mudanca no dia 21 de um mes de 31", 5, {Mensal(Dia(1, 1, 2024), "3000"), Mensal(Dia(21, 5, 2025), "3300")},
       {}, "", 30, "20 10", "3100.00"},
      // February: 14 days (1.400,00), the last part 30 - 14 = 16 (1.760,00)
      {"fevereiro", 2, {Mensal(Dia(1, 1, 2024), "3000"), Mensal(Dia(15, 2, 2025), "3300")}, {}, "", 30, "14 16",
       "3160.00"},
      {"tres salarios", 5,
       {Mensal(Dia(1, 1, 2024), "3000"), Mensal(Dia(11, 5, 2025), "3300"), Mensal(Dia(21, 5, 2025), "3600")}, {}, "",
       30, "10 10 10", "3300.00"},
      // 3 unpaid days in the first part: 27 days due, 12 + 15
      {"afastamento na primeira parte", 5, {Mensal(Dia(1, 1, 2024), "3000"), Mensal(Dia(16, 5, 2025), "3300")},
       {{10, Dia(6, 5, 2025), Dia(8, 5, 2025), false}}, "", 27, "12 15", "2850.00"},
      // admitted on the 10th (22 days): 10 of 3.000,00, 12 of 3.300,00
      {"admissao e mudanca", 5, {Mensal(Dia(10, 5, 2025), "3000"), Mensal(Dia(20, 5, 2025), "3300")}, {}, "10/05/2025",
       22, "10 12", "2320.00"},
      // a daily wage: 15 x 100,00 + 15 x 110,00
      {"diarista", 5, {{Dia(1, 1, 2024), D("100"), 4}, {Dia(16, 5, 2025), D("110"), 4}}, {}, "", 30, "15 15",
       "3150.00"},
      // one salary: the whole of it for 30 days
      {"um salario", 5, {Mensal(Dia(1, 1, 2024), "3000")}, {}, "", 30, "30", "3000.00"},
  };
  for (const auto& c : casos) {
    TnDadosContrato d = Dados(2025, "0");
    d.compet = d.inicioFolha = Dia(1, c.mes, 2025);
    d.fimFolha = d.compet.FimDoMes();
    d.salarios = c.salarios;
    d.salario = c.salarios.back().valor;
    d.afastamentos = c.afastamentos;
    if (*c.admissao) d.dataAdm = *TnData::LerBR(c.admissao);
    const TnSalarioDosDias r = SalarioDosDias(d, c.diasTrabalhados, {});
    std::string partes;
    for (const TnParteSalario& p : r.partes) partes += (partes.empty() ? "" : " ") + std::to_string(p.dias);
    EXPECT_EQ(partes, c.partes) << c.nota;
    EXPECT_EQ(ArredondarCentavos(r.valor), D(c.valor)) << c.nota;
  }
}

}  // namespace
}  // namespace nDiasSalario_U_test
}  // namespace payroll
