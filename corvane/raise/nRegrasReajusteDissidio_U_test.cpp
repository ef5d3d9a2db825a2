/*
 * Checks the readjustment arithmetic with literal cases and no database. Most tests walk a small
 * array of inputs and expected results in one loop, and stream the inputs into the failure message
 * so that a broken case can be told apart. Dates and decimals are written as text and parsed by
 * two short helpers. Expected amounts are exact decimals, so a change in rounding shows up here as
 * a failure.
 */
#include "nRegrasReajusteDissidio_U.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace corvane {
namespace nRegrasReajusteDissidio_U_test {

using namespace fw;

namespace {

// The parse result is dereferenced unchecked, so every literal given here must be a valid
// dd/mm/yyyy date.
TnData D(const char* texto) { return *TnData::LerBR(texto); }
TnDecimal V(const char* texto) { return TnDecimal::DeTexto(texto); }

// An admission after the day of the calculation counts in the next month.
TEST(RegrasReajusteDissidio, MesDaAdmissao) {
  // The day limit is inclusive: with 14, an admission on the 14th keeps March and one on the 15th
  // moves to April. 31/12/2024 also has to carry the year over.
  struct {
    const char *admissao, *mes;
    int dia;
  } casos[] = {{"15/03/2025", "01/04/2025", 14}, {"14/03/2025", "01/03/2025", 14}, {"31/12/2024", "01/01/2025", 14},
               {"20/03/2025", "01/03/2025", 20}, {"01/03/2025", "01/03/2025", 14}};
  for (const auto& c : casos) EXPECT_EQ(MesPercentualAdmissao(D(c.admissao), c.dia), D(c.mes)) << c.admissao;
}

// Rows of 1 January, 1 March and 1 June: the latest row not after the month,
// the general percentage before the first.
TEST(RegrasReajusteDissidio, PercentualPorMesDeAdmissao) {
  // Typed out of date order, with a space after one ';' and a decimal comma, so the lookups below
  // also depend on the sorting, the trimming and the comma.
  const auto tabela = LerPercentuaisDissidio("01/06/2025=2; 01/01/2025=6;01/03/2025=4,5");
  struct {
    const char *mes, *percentual;
  } casos[] = {{"01/04/2025", "4.5"}, {"01/07/2025", "2"}, {"01/12/2024", "7"},
               {"01/01/2025", "6"},   {"01/03/2025", "4.5"}, {"01/06/2025", "2"}};
  for (const auto& c : casos) EXPECT_EQ(PercentualDaAdmissao(tabela, D(c.mes), V("7")), V(c.percentual)) << c.mes;
  EXPECT_EQ(PercentualDaAdmissao({}, D("01/04/2025"), V("6")), V("6"));
}

TEST(RegrasReajusteDissidio, TabelaDigitadaInvalida) {
  EXPECT_TRUE(LerPercentuaisDissidio("  ").empty());
  // Each text breaks one rule: month 13, no '=', a percentage that is no number, one above 100,
  // and a repeated date.
  for (const char* texto : {"01/13/2025=5", "01/01/2025", "01/01/2025=x", "01/01/2025=100,5", "01/01/2025=1;01/01/2025=2"})
    EXPECT_THROW(LerPercentuaisDissidio(texto), std::invalid_argument) << texto;
}

// The monthly normative on the pay type: daily by 30; hourly by the
// schedule's hours when it follows the schedule, else by 220.
TEST(RegrasReajusteDissidio, NormativoNoTipoSalario) {
  // 13200 minutes are 220 hours, so both hourly rules give 2200 / 220 = 10.00. 10560 minutes are
  // 176 hours and tell them apart: 12.50 by the schedule, 10.00 without it. Daily pay is 2200 / 30
  // = 73.33.
  struct {
    int tipo;
    bool escala;
    std::int64_t minutos;
    const char* esperado;
  } casos[] = {{5, true, 13200, "10.00"}, {5, false, 13200, "10.00"}, {5, true, 10560, "12.50"},
               {5, false, 10560, "10.00"}, {5, true, 0, "0.00"},     {4, false, 0, "73.33"},
               {1, true, 13200, "2200.00"}, {3, false, 0, "2200.00"}};
  for (const auto& c : casos)
    EXPECT_EQ(NormativoNoTipoSalario(V("2200.00"), c.tipo, c.escala, c.minutos), V(c.esperado))
        << c.tipo << " " << c.escala << " " << c.minutos;
}

// The raised salary, the normative when greater under both options, and a
// salary not raised kept as it was.
TEST(RegrasReajusteDissidio, NovoSalario) {
  const TnDecimal fator = FatorDissidio(V("10"));
  // With a factor of 1.1, 1000.00 becomes 1100.00: a normative of 1050.00 changes nothing, one of
  // 1200.00 replaces it. Types 2 and 6 keep the previous amount even when the normative is
  // greater.
  struct {
    bool salario;
    TnUsoNormativo uso;
    int tipo;
    const char *anterior, *normativo, *esperado;
  } casos[] = {
      {true, TnUsoNormativo::Sempre, 1, "1000.00", "1050.00", "1100.00"},
      {true, TnUsoNormativo::SomenteQuandoMenor, 1, "1000.00", "1050.00", "1100.00"},
      {true, TnUsoNormativo::Sempre, 1, "1000.00", "1200.00", "1200.00"},
      {true, TnUsoNormativo::SomenteQuandoMenor, 1, "1000.00", "1200.00", "1200.00"},
      {true, TnUsoNormativo::NaoConsiderar, 1, "1000.00", "1200.00", "1100.00"},
      {false, TnUsoNormativo::NaoConsiderar, 1, "1000.00", "0", "1000.00"},
      {true, TnUsoNormativo::Sempre, 2, "0.00", "1200.00", "0.00"},
      {true, TnUsoNormativo::Sempre, 6, "800.00", "1200.00", "800.00"},
      {true, TnUsoNormativo::NaoConsiderar, 1, "3000.00", "0", "3300.00"},
  };
  for (const auto& c : casos) {
    const TnOpcoesReajusteDissidio opcoes{.salario = c.salario, .normativo = c.uso};
    EXPECT_EQ(NovoSalarioDissidio(opcoes, V(c.anterior), fator, c.tipo, V(c.normativo)), V(c.esperado))
        << c.anterior << " " << c.normativo << " " << static_cast<int>(c.uso) << " " << c.tipo;
  }
  // Default options raise the salary and ignore the normative, so the missing normative is never
  // needed: 2420.00 * 1.06 = 2565.20.
  EXPECT_EQ(NovoSalarioDissidio({}, V("3000.00"), FatorDissidio(V("6")), 1, std::nullopt), V("3180.00"));
  EXPECT_EQ(NovoSalarioDissidio({}, V("2420.00"), FatorDissidio(V("6")), 1, std::nullopt), V("2565.20"));
}

TEST(RegrasReajusteDissidio, AntecipacaoEComplemento) {
  EXPECT_EQ(NovoValorDissidio(true, V("100.00"), FatorDissidio(V("6"))), V("106"));
  EXPECT_EQ(NovoValorDissidio(false, V("100.00"), FatorDissidio(V("6"))), V("100"));
}

TEST(RegrasReajusteDissidio, DescricaoTipoSalario) {
  // The index is the pay type code; 0 and 8 stand just outside the known range and must give an
  // empty description.
  const char* nomes[] = {"", "Mensal", "Comissão", "Aula", "Diário", "Hora", "Tarefa", "Bolsista", ""};
  for (int tipo = 0; tipo <= 8; ++tipo) EXPECT_EQ(DescricaoTipoSalarioDissidio(tipo), nomes[tipo]) << tipo;
}

}  // namespace
}  // namespace nRegrasReajusteDissidio_U_test
}  // namespace corvane
