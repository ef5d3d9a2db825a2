/*
 * Checks the union-contribution rules without a database, through the interface that New returns.
 * The first two tests run tables of inputs through Aplicar, one for the month bands and one for
 * the required flag. The third shows that the getters change only when Aplicar runs, and the last
 * checks the name and value lookups of TnInfoSalario.
 */
#include "nRuvRegrasMesContrSindicalAdmissao_U.h"

#include <gtest/gtest.h>

#include "nRuvInfoSalarioEnum_U.h"

namespace corvane {
namespace nRuvRegrasMesContrSindicalAdmissao_U_test {

namespace {

using enum TnInfoSalario;

// Dereferences the parse result without a check, so it must be given a valid date.
fw::TnData D(const char* br) { return *fw::TnData::LerBR(br); }

TEST(RegrasDescontaSindical, FaixasDoMesDeAdmissao) {
  struct Caso {
    const char* data;  // "" for no date
    bool descAno;
    bool sugerido;
    int mes;
    bool flagAtivo;
    bool mesAtivo;
  };
  // The rows take both sides of each band limit: 28/02 and 31/03 around the opening in March, then
  // April, where the flag becomes suggested, and November and December, which both suggest 12.
  const Caso casos[] = {
      {"15/01/2025", false, false, 3, false, false}, {"28/02/2025", true, false, 3, false, false},
      {"31/03/2025", false, false, 3, true, true},   {"01/03/2025", true, false, 3, true, false},
      {"10/04/2025", false, true, 5, true, true},    {"10/11/2025", false, true, 12, true, true},
      {"10/07/2025", true, true, 3, true, false},    {"01/12/2025", false, true, 12, true, true},
      {"01/12/2025", true, true, 3, true, false},    {"", false, true, 12, true, true},
  };
  for (const auto& c : casos) {
    auto regras = TnRuvRegrasDescontaSindical::New();
    // An empty text selects the default date, whose month is 12, so that row expects the same
    // results as 01/12/2025 with the flag off.
    regras->DataAdmissao(*c.data ? D(c.data) : fw::TnData()).DescAnoAdmissao(c.descAno).Aplicar();
    SCOPED_TRACE(std::string(c.data) + (c.descAno ? " D" : " não D"));
    EXPECT_EQ(regras->DescAnoAdmissaoSugerido(), c.sugerido);
    EXPECT_EQ(regras->MesContribuicaoSugerido(), c.mes);
    EXPECT_EQ(regras->CampoDescAnoAdmissaoAtivo(), c.flagAtivo);
    EXPECT_EQ(regras->CampoMesContribSindAtivo(), c.mesAtivo);
  }
}

TEST(RegrasDescontaSindical, MesObrigatorioSalvoParaDiretores) {
  struct Caso {
    int tipo;
    bool desconta;
    bool obrigatorio;
  };
  // Types 4 and 8 are free of the month only while nothing is discounted; 0 and 77 are treated
  // like other non-director types, so the month is required.
  const Caso casos[] = {{4, false, false}, {8, false, false}, {4, true, true}, {8, true, true},
                        {1, false, true},  {0, false, true},  {77, false, true}};
  for (const auto& c : casos) {
    auto regras = TnRuvRegrasDescontaSindical::New();
    regras->DataAdmissao(D("10/05/2025")).TipoContr(c.tipo).DescContribSind(c.desconta).Aplicar();
    EXPECT_EQ(regras->CampoMesContribSindObrigatorio(), c.obrigatorio) << c.tipo << " " << c.desconta;
  }
}

TEST(RegrasDescontaSindical, GettersAntesDeAplicarDaoOsValoresDeCriacao) {
  auto regras = TnRuvRegrasDescontaSindical::New();
  regras->DataAdmissao(D("10/05/2025")).DescAnoAdmissao(false);
  EXPECT_EQ(regras->MesContribuicaoSugerido(), 0);
  EXPECT_FALSE(regras->DescAnoAdmissaoSugerido());
  EXPECT_FALSE(regras->CampoDescAnoAdmissaoAtivo());
  EXPECT_FALSE(regras->CampoMesContribSindAtivo());
  EXPECT_FALSE(regras->CampoMesContribSindObrigatorio());
  regras->Aplicar();
  // May with the flag off suggests the following month, 5 + 1 = 6.
  EXPECT_EQ(regras->MesContribuicaoSugerido(), 6);
  regras->DescAnoAdmissao(true);  // nothing changes until Aplicar runs again
  EXPECT_EQ(regras->MesContribuicaoSugerido(), 6);
  regras->Aplicar();
  // With the flag on, the suggestion returns to 3 once the rules are applied again.
  EXPECT_EQ(regras->MesContribuicaoSugerido(), 3);
}

TEST(InfoSalario, NomesEValores) {
  EXPECT_EQ(TnInfoSalarioEnum::NameToEnum("valorsalario"), isValorSalario);
  EXPECT_EQ(TnInfoSalarioEnum::EnumToValue(isValorSalario), 2);
  EXPECT_EQ(TnInfoSalarioEnum::EnumToValue(isAntecSalario), 4);
  EXPECT_EQ(TnInfoSalarioEnum::GetName(isTipoSalarios), "tiposalarios");
  // An unknown name gives a value that EhValido rejects.
  EXPECT_FALSE(TnInfoSalarioEnum::EhValido(TnInfoSalarioEnum::NameToEnum("outro")));
}

}  // namespace
}  // namespace nRuvRegrasMesContrSindicalAdmissao_U_test
}  // namespace corvane
