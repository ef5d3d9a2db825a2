#include "nEncargosEmpresa_U.h"

#include <gtest/gtest.h>

namespace payroll {
namespace nEncargosEmpresa_U_test {

using namespace fw;

namespace {

TnDecimal D(const char* t) { return TnDecimal::DeTexto(t); }

TnAliquotasEmpresa Aliquotas(const char* rat, const char* fap, std::vector<TnTerceiroFPAS> entidades = {}) {
  TnAliquotasEmpresa a;
  a.definidas = true;
  a.codigoFPAS = 515;
  a.empresa = D("20");
  a.rat = D(rat);
  a.fap = D(fap);
  a.terceiros = D("5.8");
  a.entidades = std::move(entidades);
  return a;
}

std::string Texto(const TnDecimal& d) { return d.ParaTextoBR(2, false); }

// On 3.000,00: the employer's 20%, the RAT adjusted by the FAP, the third
// parties at the table's percentage or entity by entity.
TEST(EncargosEmpresa, PartesDaEmpresa) {
  // FPAS 515: Salário-Educação 2,5%, INCRA 0,2%, SENAC 1%, SESC 1,5%, SEBRAE 0,6%
  const std::vector<TnTerceiroFPAS> fpas515{{1, D("2.5")}, {2, D("0.2")}, {16, D("1")}, {32, D("1.5")}, {64, D("0.6")}};
  struct Caso {
    const char* nota;
    TnAliquotasEmpresa aliquotas;
    const char *empresa, *rat, *fap, *terceiros;
  };
  const Caso casos[] = {
      // 3.000 x 2% = 60,00; x 1,5 = 90,00: 30,00 of FAP
      {"fap acima de 1", Aliquotas("2", "1.5"), "600,00", "60,00", "30,00", "174,00"},
      // 3.000 x 3% x 0,5 = 45,00: -45,00 of FAP
      {"fap abaixo de 1", Aliquotas("3", "0.5"), "600,00", "90,00", "-45,00", "174,00"},
      {"sem fap informado", Aliquotas("1", "0"), "600,00", "30,00", "0,00", "174,00"},
      {"terceiros do fpas", Aliquotas("1", "1", fpas515), "600,00", "30,00", "0,00", "174,00"},
  };
  for (const auto& c : casos) {
    const TnEncargosEmpresa e = CalcularEncargos(c.aliquotas, D("3000"));
    EXPECT_EQ(Texto(e.empresa), c.empresa) << c.nota;
    EXPECT_EQ(Texto(e.rat), c.rat) << c.nota;
    EXPECT_EQ(Texto(e.acrescimoFAP), c.fap) << c.nota;
    EXPECT_EQ(Texto(e.terceiros), c.terceiros) << c.nota;
  }
  const TnEncargosEmpresa e = CalcularEncargos(Aliquotas("1", "1", fpas515), D("3000"), true);
  ASSERT_EQ(e.porEntidade.size(), 5u);
  EXPECT_EQ(Texto(e.porEntidade.at(1)), "75,00");
  EXPECT_EQ(Texto(e.porEntidade.at(2)), "6,00");
  EXPECT_EQ(Texto(e.porEntidade.at(16)), "30,00");
  EXPECT_EQ(Texto(e.porEntidade.at(32)), "45,00");
  EXPECT_EQ(Texto(e.porEntidade.at(64)), "18,00");
  EXPECT_EQ(e.memoria.back(), "Terceiros FPAS 515, SEBRAE: 3.000,00 x 0,6% = 18,00");
  EXPECT_EQ(e.memoria[1], "RAT 1% x FAP 1,0000: 3.000,00 x 1% = 30,00 (RAT 30,00, ajuste FAP 0,00)");
}

// A director who is not an employee, paid 3.000,00: the employer's 20%
// (Lei 8.212/1991 art. 22 III) and a bank's additional 2,5% (§1); no RAT and
// no third parties, which fall on employees' pay (art. 22 II; the entities'
// laws). An employee's rates stay as they are.
TEST(EncargosEmpresa, ContribuinteIndividualSoAParteDaEmpresa) {
  const std::vector<TnTerceiroFPAS> fpas515{{1, D("2.5")}, {2, D("0.2")}};
  struct Caso {
    const char* nota;
    TnAliquotasEmpresa aliquotas;
    TnSeguradoINSS segurado;
    const char *empresa, *financeira, *rat, *fap, *terceiros;
  };
  TnAliquotasEmpresa banco = Aliquotas("3", "1.2", fpas515);
  banco.entidadeFinanceira = D("2.5");
  const Caso casos[] = {
      {"diretor", Aliquotas("2", "1.5", fpas515), TnSeguradoINSS::ContribuinteIndividual, "600,00", "0,00", "0,00", "0,00", "0,00"},
      {"diretor sem fpas", Aliquotas("2", "1.5"), TnSeguradoINSS::ContribuinteIndividual, "600,00", "0,00", "0,00", "0,00", "0,00"},
      {"diretor de banco", banco, TnSeguradoINSS::ContribuinteIndividual, "600,00", "75,00", "0,00", "0,00", "0,00"},
      {"empregado", Aliquotas("2", "1.5", fpas515), TnSeguradoINSS::Empregado, "600,00", "0,00", "60,00", "30,00", "81,00"},
  };
  for (const auto& c : casos) {
    const TnEncargosEmpresa e = CalcularEncargos(AliquotasDoSegurado(c.aliquotas, c.segurado), D("3000"));
    EXPECT_EQ(Texto(e.empresa), c.empresa) << c.nota;
    EXPECT_EQ(Texto(e.entidadeFinanceira), c.financeira) << c.nota;
    EXPECT_EQ(Texto(e.rat), c.rat) << c.nota;
    EXPECT_EQ(Texto(e.acrescimoFAP), c.fap) << c.nota;
    EXPECT_EQ(Texto(e.terceiros), c.terceiros) << c.nota;
    EXPECT_EQ(e.porEntidade.empty(), c.segurado == TnSeguradoINSS::ContribuinteIndividual) << c.nota;
  }
}

TEST(EncargosEmpresa, SemTabelaOuSemBaseNada) {
  TnAliquotasEmpresa semTabela;
  EXPECT_TRUE(CalcularEncargos(semTabela, D("3000")).empresa.EhZero());
  EXPECT_TRUE(CalcularEncargos(Aliquotas("2", "1"), D("3000")).memoria.empty());  // lines only when asked
  const TnEncargosEmpresa semBase = CalcularEncargos(Aliquotas("2", "1"), TnDecimal(), true);
  EXPECT_TRUE(semBase.empresa.EhZero());
  EXPECT_TRUE(semBase.memoria.empty());
}

TEST(EncargosEmpresa, EntidadesDaListaOficial) {
  EXPECT_STREQ(EntidadeTerceiro(4)->coluna, "INSSSENAI");
  EXPECT_STREQ(EntidadeTerceiro(4096)->nome, "SESCOOP");
  EXPECT_EQ(EntidadeTerceiro(3), nullptr);
  EXPECT_EQ(EntidadesTerceiros().size(), 13u);
}

}  // namespace
}  // namespace nEncargosEmpresa_U_test
}  // namespace payroll
