#pragma once
// Exact decimal numbers for money, rates and quantities. Never binary floating
// point: the value is an integer count of 10^-scale units (at most 38 digits
// of units, scale 0..18). Results that do not fit throw std::overflow_error;
// a bad scale throws std::invalid_argument.
#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <optional>

namespace fw {

enum class TnArredondamento : std::uint8_t {
  MeioParaCima,  // half away from zero: 0.005 -> 0.01, -0.005 -> -0.01
  MeioParaPar,   // half to even (banker's): 0.005 -> 0.00, 0.015 -> 0.02
  Truncar,       // toward zero
};

class TnDecimal {
 public:
  static constexpr int kEscalaMaxima = 18;

  constexpr TnDecimal() = default;
  template <std::integral T>
  constexpr TnDecimal(T inteiro) : unidades_(inteiro) {}  // NOLINT: integers convert exactly
  // A double is never silently a decimal: use DeDouble with a scale.
  TnDecimal(double) = delete;
  TnDecimal(float) = delete;
  // From an unscaled integer and its scale: (12345, 2) is 123.45.
  static TnDecimal DeUnidades(__int128 unidades, int escala);

  // Parses "1234.56", "-0,005", "1.234,56" (pt-BR, thousands with '.'),
  // "1.234.567". With a comma, the comma is the decimal separator and '.'
  // groups thousands; without one, a single '.' is the decimal point
  // ("1.234" is 1.234). The scale is the number of decimals typed (at most
  // 18). "1e-3", "1,2,3", "12.34,5" and empty text give nullopt.
  static std::optional<TnDecimal> Ler(std::string_view texto);
  // As Ler, but throws std::invalid_argument naming the text.
  static TnDecimal DeTexto(std::string_view texto);
  // A number as a person types it, on every typed face (fields, keys and
  // parameters, the web client and the command line alike): ',' is the
  // decimal separator and '.' groups thousands in threes ("2.500" is 2500,
  // "1.234,56", "-0,5"); grouping is optional ("1234,56"). At most `casas`
  // decimals (-1: up to 18); extra zeros are dropped ("1,500" at 2 is 1,50),
  // any other extra digit is refused, never rounded. Text that cannot be read
  // so ("1.2.3,4", "1234.5", "1e3") throws std::invalid_argument with a
  // message fit for the field. The result has `casas` decimals when given.
  static TnDecimal DeDigitado(std::string_view texto, int casas = -1);
  // Machine text (JSON decimals, CSV files, database drivers): '.' is the
  // decimal point and nothing groups ("-1234.56", "0.5", "12"); nullopt
  // otherwise ("1,5", "1.234.567", "1e3").
  static std::optional<TnDecimal> LerMaquina(std::string_view texto);
  // The decimal a double stands for: its shortest round-trip text (so the
  // double nearest 1.005 is 1.005), rounded half away from zero to `escala`;
  // -1 keeps the digits of that text, at most 18 decimals. Used for values the
  // database drivers hand over as doubles. NaN and infinities throw
  // std::invalid_argument.
  static TnDecimal DeDouble(double valor, int escala);

  __int128 Unidades() const { return unidades_; }
  int Escala() const { return escala_; }
  bool EhZero() const { return unidades_ == 0; }
  int Sinal() const { return unidades_ < 0 ? -1 : (unidades_ > 0 ? 1 : 0); }

  // The same value at another scale, rounded as told when digits are dropped.
  TnDecimal Arredondar(int escala, TnArredondamento modo = TnArredondamento::MeioParaCima) const;

  TnDecimal operator-() const;
  TnDecimal operator+(const TnDecimal& b) const;
  TnDecimal operator-(const TnDecimal& b) const;
  // Exact product (scale is the sum of scales, capped by rounding half up at 18).
  TnDecimal operator*(const TnDecimal& b) const;
  // Quotient at the given scale; division by zero gives zero (the system's
  // Dividir rule).
  TnDecimal Dividir(const TnDecimal& divisor, int escala,
                    TnArredondamento modo = TnArredondamento::MeioParaCima) const;

  std::strong_ordering operator<=>(const TnDecimal& b) const;
  bool operator==(const TnDecimal& b) const;

  // "1234.56": point, no thousands separator (SQL, JSON).
  std::string ParaTexto() const;
  // "1.234,56": pt-BR display at the given scale (-1 keeps the value's scale).
  std::string ParaTextoBR(int escala = -1, bool separarMilhar = true) const;
  std::int64_t ParaInt64() const;  // truncated toward zero; std::overflow_error past 64 bits
  double ParaDouble() const;

 private:
  __int128 unidades_ = 0;
  std::uint8_t escala_ = 0;
};

}  // namespace fw
