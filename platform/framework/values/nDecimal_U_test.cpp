#include "nDecimal_U.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace fw {
namespace nDecimal_U_test {
namespace {

TnDecimal D(std::string_view texto) { return TnDecimal::DeTexto(texto); }

struct CasoLeitura {
  std::string_view texto;
  std::string_view esperado;  // ParaTexto of the result
};

TEST(TnDecimalLer, AceitaPontoVirgulaEMilhares) {
  const CasoLeitura casos[] = {
      {"1234.56", "1234.56"},
      {"12345678901234.56", "12345678901234.56"},
      {"-0,005", "-0.005"},
      {"1.234,56", "1234.56"},
      {"1.234.567,8", "1234567.8"},
      {"1.234.567", "1234567"},
      {"1.234", "1.234"},  // a single point without comma is the decimal point
      {"1234,5", "1234.5"},
      {" +7 ", "7"},
      {"1.50", "1.50"},  // the typed scale is kept
      {",5", "0.5"},
      {"0.000000000000000001", "0.000000000000000001"},
      {"99999999999999999999999999999999999999", "99999999999999999999999999999999999999"},
  };
  for (const auto& c : casos) {
    auto d = TnDecimal::Ler(c.texto);
    ASSERT_TRUE(d.has_value()) << c.texto;
    EXPECT_EQ(d->ParaTexto(), c.esperado) << c.texto;
  }
}

TEST(TnDecimalLer, RecusaLixo) {
  const std::string_view casos[] = {
      "", "  ", "-", "abc", "1e-3", "1,2,3", "12.34,5", "1.23,4", "1,234.5", "1 234", "1.", "5,",
      "0x10", "1;2", "--1", "1-", "NaN",
      "0.0000000000000000001",                    // 19 decimals
      "100000000000000000000000000000000000000",  // 39 digits
  };
  for (auto texto : casos) EXPECT_FALSE(TnDecimal::Ler(texto).has_value()) << texto;
  EXPECT_THROW(TnDecimal::DeTexto("1,2,3"), std::invalid_argument);
}

// What a person types: ',' decimals, '.' thousands in threes, never guessed.
struct CasoDigitado {
  std::string_view texto;
  int casas;
  std::string_view esperado;  // ParaTexto of the result; empty: refused
};

TEST(TnDecimalDigitado, VirgulaDecimalPontoMilharERecusaOResto) {
  const CasoDigitado casos[] = {
      {"2.500", 2, "2500.00"},
      {"1.000", -1, "1000"},
      {"1.000.000", 0, "1000000"},
      {"1.234,56", 2, "1234.56"},
      {"1234,56", 2, "1234.56"},
      {"-0,5", 2, "-0.50"},
      {" +7 ", -1, "7"},
      {",5", -1, "0.5"},
      {"1,500", 2, "1.50"},  // zeros past the field's scale lose nothing
      {"1,5", -1, "1.5"},
      {"0,000000000000000001", -1, "0.000000000000000001"},
      {"1.234,567", 2, ""},  // never rounded
      {"0,001", 2, ""},
      {"1,5", 0, ""},
      {"1234.5", 2, ""},
      {"1234.56", -1, ""},
      {"1.2.3,4", 2, ""},
      {"12.34", -1, ""},
      {"1.23,4", -1, ""},
      {"1,234.5", -1, ""},
      {"1,2,3", -1, ""},
      {"1e3", -1, ""},
      {"1 234", -1, ""},
      {"5,", -1, ""},
      {"", -1, ""},
      {"-", -1, ""},
      {"abc", -1, ""},
      {"0,0000000000000000001", -1, ""},
      {"100000000000000000000000000000000000000", -1, ""},
  };
  for (const auto& c : casos) {
    if (c.esperado.empty()) {
      EXPECT_THROW(TnDecimal::DeDigitado(c.texto, c.casas), std::invalid_argument) << c.texto;
    } else {
      EXPECT_EQ(TnDecimal::DeDigitado(c.texto, c.casas).ParaTexto(), c.esperado) << c.texto;
    }
  }
}

TEST(TnDecimalDigitado, MensagemDizOQueEstaErrado) {
  const std::pair<std::string_view, std::string_view> casos[] = {
      {"1.2.3,4", "'1.2.3,4' não é um número válido: use vírgula nas decimais e ponto nos milhares (1.234,56)"},
      {"1.234,567", "'1.234,567' tem mais casas decimais do que o campo aceita (2)"},
  };
  for (const auto& [texto, mensagem] : casos) {
    try {
      TnDecimal::DeDigitado(texto, 2);
      ADD_FAILURE() << texto;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), mensagem);
    }
  }
}

// Machine text (JSON, CSV, drivers): '.' is the decimal point, nothing groups.
TEST(TnDecimalMaquina, PontoDecimalSemMilhares) {
  const CasoLeitura aceitos[] = {
      {"1234.56", "1234.56"}, {"-0.005", "-0.005"}, {"2.500", "2.500"}, {"12", "12"}, {" 0.5 ", "0.5"},
  };
  for (const auto& c : aceitos) {
    auto d = TnDecimal::LerMaquina(c.texto);
    ASSERT_TRUE(d.has_value()) << c.texto;
    EXPECT_EQ(d->ParaTexto(), c.esperado) << c.texto;
  }
  for (std::string_view texto : {"1,5", "1.234.567", "1.234,56", "1e3", "", "1.", "abc"})
    EXPECT_FALSE(TnDecimal::LerMaquina(texto).has_value()) << texto;
}

struct CasoArredondar {
  std::string_view valor;
  int escala;
  TnArredondamento modo;
  std::string_view esperado;
};

TEST(TnDecimal, ArredondaMeioParaCimaMeioParaParETruncar) {
  using A = TnArredondamento;
  const CasoArredondar casos[] = {
      {"0.005", 2, A::MeioParaCima, "0.01"},  {"0.005", 2, A::MeioParaPar, "0.00"},
      {"0.015", 2, A::MeioParaPar, "0.02"},   {"0.025", 2, A::MeioParaPar, "0.02"},
      {"-0.005", 2, A::MeioParaCima, "-0.01"}, {"-0.005", 2, A::MeioParaPar, "0.00"},
      {"-0.015", 2, A::MeioParaPar, "-0.02"}, {"0.0051", 2, A::MeioParaPar, "0.01"},
      {"0.0049", 2, A::MeioParaCima, "0.00"}, {"1.999", 2, A::Truncar, "1.99"},
      {"-1.999", 2, A::Truncar, "-1.99"},     {"2.5", 0, A::MeioParaPar, "2"},
      {"3.5", 0, A::MeioParaPar, "4"},        {"-2.5", 0, A::MeioParaCima, "-3"},
      {"1.5", 3, A::MeioParaCima, "1.500"},   {"12345678901234.565", 2, A::MeioParaCima, "12345678901234.57"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(D(c.valor).Arredondar(c.escala, c.modo).ParaTexto(), c.esperado)
        << c.valor << " a " << c.escala << " modo " << static_cast<int>(c.modo);
  }
  EXPECT_THROW(D("1").Arredondar(19), std::invalid_argument);
  EXPECT_THROW(D("1").Arredondar(-1), std::invalid_argument);
}

TEST(TnDecimal, SomaSubtraiEMultiplicaExatos) {
  EXPECT_EQ((D("0.1") + D("0.2")).ParaTexto(), "0.3");
  EXPECT_EQ((D("12345678901234.56") + D("0.01")).ParaTexto(), "12345678901234.57");
  EXPECT_EQ((D("1.5") - D("2.25")).ParaTexto(), "-0.75");
  EXPECT_EQ((D("-1.5") * D("2.25")).ParaTexto(), "-3.375");
  EXPECT_EQ((D("12345678901234.56") * D("1.2345")).ParaTexto(), "15240740603574.064320");
  EXPECT_EQ((TnDecimal(3) * D("0.5")).ParaTexto(), "1.5");
  // Scales past 18 are rounded half up back to 18.
  EXPECT_EQ((D("0.000000001") * D("0.0000000005")).ParaTexto(), "0.000000000000000001");
}

TEST(TnDecimal, EstouroLancaErro) {
  const TnDecimal grande = D("99999999999999999999999999999999999999");
  EXPECT_THROW(grande + TnDecimal(1), std::overflow_error);
  EXPECT_THROW(grande * TnDecimal(10), std::overflow_error);
  EXPECT_THROW(D("9999999999999999999999999999999999999.9").Arredondar(2), std::overflow_error);
  EXPECT_THROW(D("99999999999999999999").ParaInt64(), std::overflow_error);
  EXPECT_THROW(TnDecimal::DeUnidades(1, 19), std::invalid_argument);
  // A product that overflows before rounding but fits after it is exact.
  const TnDecimal x = D("1234567890.123456789012345678");
  EXPECT_EQ((x * x).ParaTexto(), "1524157875323883675.049535154031397677");
}

TEST(TnDecimal, DividirArredondaEDivisaoPorZeroDaZero) {
  using A = TnArredondamento;
  EXPECT_EQ(D("10").Dividir(D("3"), 2).ParaTexto(), "3.33");
  EXPECT_EQ(D("20").Dividir(D("3"), 2).ParaTexto(), "6.67");
  EXPECT_EQ(D("-20").Dividir(D("3"), 2).ParaTexto(), "-6.67");
  EXPECT_EQ(D("1").Dividir(D("8"), 2, A::MeioParaPar).ParaTexto(), "0.12");
  EXPECT_EQ(D("1").Dividir(D("8"), 2, A::MeioParaCima).ParaTexto(), "0.13");
  EXPECT_EQ(D("1.23456").Dividir(D("0.001"), 1).ParaTexto(), "1234.6");
  EXPECT_EQ(D("5").Dividir(D("0.00"), 2).ParaTexto(), "0.00");
  // Dividends past 128 bits before the division.
  EXPECT_EQ(D("1234567890123456789012.3456").Dividir(D("12.5"), 18).ParaTexto(),
            "98765431209876543120.987648000000000000");
  EXPECT_EQ(D("1234567890123456789012.3456").Dividir(D("-7"), 16).ParaTexto(),
            "-176366841446208112716.0493714285714286");
  EXPECT_THROW(D("99999999999999999999999999999999999999").Dividir(D("0.3"), 0), std::overflow_error);
}

TEST(TnDecimal, ComparaEntreEscalas) {
  EXPECT_EQ(D("1.50"), D("1.5"));
  EXPECT_EQ(D("0.00"), TnDecimal());
  EXPECT_LT(D("-0.01"), D("0"));
  EXPECT_LT(D("1.499"), D("1.5"));
  EXPECT_GT(D("-1.499"), D("-1.5"));
  EXPECT_GT(D("99999999999999999999999999999999999999"), D("9999999999999999999.999999999999999999"));
  EXPECT_NE(D("0.1"), D("0.10000000000000001"));
}

TEST(TnDecimal, TextosPontoEBrasileiro) {
  EXPECT_EQ(D("-1234567.891").ParaTextoBR(), "-1.234.567,891");
  EXPECT_EQ(D("1234.5").ParaTextoBR(2), "1.234,50");
  EXPECT_EQ(D("1234.565").ParaTextoBR(2), "1.234,57");
  EXPECT_EQ(D("123").ParaTextoBR(0), "123");
  EXPECT_EQ(D("999.999").ParaTextoBR(2), "1.000,00");
  EXPECT_EQ(D("-0.001").ParaTextoBR(2), "0,00");
  EXPECT_EQ(D("1234567.5").ParaTextoBR(1, false), "1234567,5");
  EXPECT_EQ(D("-0.05").ParaTexto(), "-0.05");
  EXPECT_EQ(TnDecimal::DeUnidades(5, 3).ParaTexto(), "0.005");
}

TEST(TnDecimal, DeDoubleUsaOTextoMaisCurto) {
  EXPECT_EQ(TnDecimal::DeDouble(12345678901234.56, 2).ParaTexto(), "12345678901234.56");
  EXPECT_EQ(TnDecimal::DeDouble(1.005, 2).ParaTexto(), "1.01");  // the double is 1.00499999...
  EXPECT_EQ(TnDecimal::DeDouble(0.1, -1).ParaTexto(), "0.1");
  EXPECT_EQ(TnDecimal::DeDouble(-2.5, 0).ParaTexto(), "-3");
  EXPECT_EQ(TnDecimal::DeDouble(1e-20, -1).ParaTexto(), "0.000000000000000000");
  EXPECT_THROW(TnDecimal::DeDouble(1e300, 2), std::overflow_error);
  EXPECT_THROW(TnDecimal::DeDouble(std::numeric_limits<double>::quiet_NaN(), 2), std::invalid_argument);
  EXPECT_DOUBLE_EQ(D("12345678901234.56").ParaDouble(), 12345678901234.56);
  EXPECT_EQ(D("-7.9").ParaInt64(), -7);
}

}  // namespace
}  // namespace nDecimal_U_test
}  // namespace fw
