#include "nVariaveisEditor_U.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "nCalculoContrato_U.h"
#include "platform/payroll/testsupport/nCalculoContratoTeste_U.h"

namespace payroll {
namespace nVariaveisEditor_U_test {

using namespace fw;
using namespace payroll::teste;

namespace {

using namespace teste;

// November 2025, 8 hours a day, born on 20/11/1990; the year's leaves:
//   sickness benefit (3) 10/02 to 05/03: 19 days of February, 5 of March;
//   sickness benefit (47) 01/07 to 14/07: 14 days, short of a twelfth;
//   maternity (6) 01/08 to 28/10: 31 + 30 + 28 = 89 days, three twelfths;
//   its extension (26) 29/10 to 27/11: 3 + 27 = 30 days, November's twelfth;
//   absences (99): 15/10 (before the period), 03/11 to 04/11 (2 days of
//   480 minutes) and 120 minutes on 10/11; suspension (27) 17/11 to 18/11.
TnDadosContrato Contrato() {
  TnDadosContrato d = Dados(2025, "3000.00");
  d.compet = d.inicioFolha = Dia(1, 11, 2025);
  d.fimFolha = Dia(30, 11, 2025);
  d.cargaHorariaDiaria = 480;
  d.nascimento = Dia(20, 11, 1990);
  d.afastamentosAno = {
      {10, 3, Dia(10, 2, 2025), Dia(5, 3, 2025), 0},   {11, 47, Dia(1, 7, 2025), Dia(14, 7, 2025), 0},
      {12, 6, Dia(1, 8, 2025), Dia(28, 10, 2025), 0},  {13, 26, Dia(29, 10, 2025), Dia(27, 11, 2025), 0},
      {14, 99, Dia(15, 10, 2025), Dia(15, 10, 2025), 0}, {14, 99, Dia(3, 11, 2025), Dia(4, 11, 2025), 0},
      {14, 99, Dia(10, 11, 2025), Dia(10, 11, 2025), 120}, {15, 27, Dia(17, 11, 2025), Dia(18, 11, 2025), 0},
  };
  return d;
}

TEST(VariaveisEditor, CalculadasDosDadosDoContrato) {
  const TnDadosContrato d = Contrato();
  const std::pair<const char*, const char*> casos[] = {
      {"IdadeEmAnoColaborador", "35"}, {"idadeemanocolaborador", "35"},
      {"DiasAuxDoenca", "38"},         {"DiasLicMat", "89"},
      {"DiasLicMatProrrog", "30"},     {"Avos13AuxDoenca", "1"},
      {"Avos13LicMat", "3"},           {"Avos13LicMatProrrog", "1"},
      {"Avos13AcidTrab", "0"},         {"Avos13ServMilitar", "0"},
      {"HorasFaltasDiurnas", "1080"},  {"HorasFaltasTotal", "1080"},
      {"HorasSuspensaoDiurnas", "960"}, {"HorasSuspensaoTotal", "960"},
  };
  for (auto [nome, esperado] : casos) {
    const std::optional<TnDecimal> v = VariavelEditor(d, nome);
    ASSERT_TRUE(v) << nome;
    EXPECT_EQ(*v, D(esperado)) << nome;
  }
  // What the engine does not count yet is not answered here.
  for (const char* nome : {"HorasFaltasNoturnas", "DiasFolga", "DiasDSRPerder", "Avos13API", "Salario"})
    EXPECT_FALSE(VariavelEditor(d, nome)) << nome;
  EXPECT_EQ(DiasAfastamentoNoAno(d, 10), 24);
  EXPECT_EQ(DiasAfastamentoNoAno(d, 14), 4);
  EXPECT_EQ(DiasAfastamentoNoAno(d, 99), 0);
}

TEST(VariaveisEditor, IdadeECargaDiaria) {
  TnDadosContrato d = Contrato();
  d.nascimento = Dia(1, 12, 1990);  // the birthday after the period's last day
  EXPECT_EQ(*VariavelEditor(d, "IdadeEmAnoColaborador"), D("34"));
  d.nascimento = TnData();
  EXPECT_FALSE(VariavelEditor(d, "IdadeEmAnoColaborador"));
  EXPECT_EQ(IdadeEmAnos(Dia(29, 2, 2000), Dia(28, 2, 2025)), 24);
  EXPECT_EQ(IdadeEmAnos(Dia(29, 2, 2000), Dia(1, 3, 2025)), 25);
  // Without a daily load, a thirtieth of the month's: 13.200 / 30 = 440 minutes a day.
  d.cargaHorariaDiaria = 0;
  EXPECT_EQ(CargaDiariaMinutos(d), 440);
  EXPECT_EQ(*VariavelEditor(d, "HorasSuspensaoTotal"), D("880"));
}

}  // namespace
}  // namespace nVariaveisEditor_U_test
}  // namespace payroll
