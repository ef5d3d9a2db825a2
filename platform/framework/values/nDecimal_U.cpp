/*
 * Implements a decimal number as a signed 128-bit count of units plus a scale from 0 to 18, so
 * 1.50 is 150 units at scale 2. Text is split into sign, integer and fraction digits, then
 * assembled into units at the target scale. Arithmetic works on magnitudes, widens to 256 bits
 * where products or scaled dividends need it, rounds once and puts the sign back. New values pass
 * through DeUnidades, which enforces the scale range and the 38-digit limit. Some parsers report
 * bad input as nullopt, while the throwing ones and the arithmetic raise exceptions.
 */
#include "nDecimal_U.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "nTexto_U.h"

namespace fw {

namespace {

using u128 = unsigned __int128;

// 10^38 is below 2^127, so any magnitude within the limit fits a signed __int128 and can be
// negated without overflow.
constexpr int kDigitosMaximos = 38;

constexpr std::array<u128, kDigitosMaximos + 1> MontarPotencias() {
  std::array<u128, kDigitosMaximos + 1> p{};
  p[0] = 1;
  for (int i = 1; i <= kDigitosMaximos; ++i) p[i] = p[i - 1] * 10;
  return p;
}
// Indexed by exponent, 0 to 38; scales and scale differences must be validated before they are
// used as an index.
constexpr auto kPot10 = MontarPotencias();
// Largest magnitude a decimal holds: 38 digits of units.
constexpr u128 kLimite = kPot10[kDigitosMaximos] - 1;

[[noreturn]] void ErroEstouro() {
  throw std::overflow_error("Estouro de capacidade do número decimal (mais de 38 dígitos)");
}

// Runs before a scale reaches kPot10 or the 8-bit field, so neither sees a value outside 0 to 18.
void ValidarEscala(int escala) {
  if (escala < 0 || escala > TnDecimal::kEscalaMaxima)
    throw std::invalid_argument("Escala decimal inválida: " + std::to_string(escala) + " (de 0 a 18)");
}

// Adding 1 before negating keeps the most negative __int128 from overflowing, as its magnitude has
// no signed form: -5 becomes -(-4) + 1 = 5.
u128 Modulo(__int128 v) { return v < 0 ? static_cast<u128>(-(v + 1)) + 1 : static_cast<u128>(v); }

// Unsigned 256-bit integer: products and scaled dividends of two 38-digit
// magnitudes overflow 128 bits before rounding brings them back.
struct U256 {
  std::array<std::uint64_t, 4> l{};  // little-endian limbs

  static U256 De(u128 v) {
    U256 r;
    r.l[0] = static_cast<std::uint64_t>(v);
    r.l[1] = static_cast<std::uint64_t>(v >> 64);
    return r;
  }
  bool Cabe128() const { return l[2] == 0 && l[3] == 0; }
  // Drops the two upper limbs, so Cabe128 has to be checked first.
  u128 Baixo() const { return (static_cast<u128>(l[1]) << 64) | l[0]; }
  bool EhZero() const { return l[0] == 0 && l[1] == 0 && l[2] == 0 && l[3] == 0; }
  bool Bit(int i) const { return (l[i / 64] >> (i % 64)) & 1U; }

  // The highest limb that differs decides. A hand-written <=> does not supply ==, hence the
  // separate default below.
  friend std::strong_ordering operator<=>(const U256& a, const U256& b) {
    for (int i = 3; i >= 0; --i) {
      if (a.l[i] != b.l[i]) return a.l[i] <=> b.l[i];
    }
    return std::strong_ordering::equal;
  }
  friend bool operator==(const U256&, const U256&) = default;

  // Goes from the top limb down so that each one takes the carry bit from a neighbour not yet
  // shifted. The topmost bit is lost, so the value must be below 2^255.
  void DeslocarUm() {
    for (int i = 3; i > 0; --i) l[i] = (l[i] << 1) | (l[i - 1] >> 63);
    l[0] <<= 1;
  }
  // Requires *this >= b, otherwise the result wraps. The limb plus borrow is summed in 128 bits
  // because it can reach 2^64.
  void Subtrair(const U256& b) {
    std::uint64_t emprestimo = 0;
    for (int i = 0; i < 4; ++i) {
      const u128 sub = static_cast<u128>(b.l[i]) + emprestimo;
      emprestimo = static_cast<u128>(l[i]) < sub ? 1 : 0;
      l[i] = static_cast<std::uint64_t>(static_cast<u128>(l[i]) - sub);
    }
  }
  // The carry moves on only while a limb wraps to zero.
  void SomarUm() {
    for (auto& limb : l) {
      if (++limb != 0) break;
    }
  }
};

// Schoolbook multiplication that keeps the low 256 bits. Two 38-digit magnitudes give less than
// 10^76, which fits. The inner sum cannot overflow either: (2^64-1)^2 + 2(2^64-1) is exactly
// 2^128-1.
U256 Multiplicar(const U256& a, const U256& b) {
  U256 r;
  for (int i = 0; i < 4; ++i) {
    u128 transporte = 0;
    for (int j = 0; i + j < 4; ++j) {
      const u128 t = static_cast<u128>(a.l[i]) * b.l[j] + r.l[i + j] + transporte;
      r.l[i + j] = static_cast<std::uint64_t>(t);
      transporte = t >> 64;
    }
  }
  return r;
}

// The exponent must not be negative, and the product must stay below 2^256. Division asks for at
// most 10^36, so a 38-digit value stays under 10^74. Exponents above 38 take two steps because the
// table ends there.
U256 MultiplicarPot10(u128 v, int expoente) {
  if (expoente <= kDigitosMaximos) return Multiplicar(U256::De(v), U256::De(kPot10[expoente]));
  return Multiplicar(MultiplicarPot10(v, kDigitosMaximos), U256::De(kPot10[expoente - kDigitosMaximos]));
}

// Quotient and remainder; binary long division when the operands do not fit
// in 128 bits (rare: only huge products and quotients).
void DividirComResto(const U256& n, const U256& d, U256& q, U256& r) {
  // d must not be zero, and q and r must not be the same objects as n or d, which are still read
  // after q is written.
  if (n.Cabe128() && d.Cabe128()) {
    q = U256::De(n.Baixo() / d.Baixo());
    r = U256::De(n.Baixo() % d.Baixo());
    return;
  }
  q = U256{};
  r = U256{};
  // Brings down one bit of n at a time, with r < d before each shift. For 13 / 4 (binary 1101) r
  // goes 1, 3, 6-4=2, 5-4=1, leaving q = 3 and r = 1.
  for (int i = 255; i >= 0; --i) {
    r.DeslocarUm();
    r.l[0] |= n.Bit(i) ? 1U : 0U;
    if (r >= d) {
      r.Subtrair(d);
      q.l[i / 64] |= std::uint64_t{1} << (i % 64);
    }
  }
}

// n / d rounded as told; the magnitude must fit in 38 digits.
u128 DividirArredondando(const U256& n, const U256& d, TnArredondamento modo) {
  U256 q, r;
  DividirComResto(n, d, q, r);
  // Comparing twice the remainder with d finds the half without fractions. 25 / 10 leaves 5, and
  // 10 == 10 is a tie: MeioParaCima gives 3, while the half-to-even rule keeps the even 2. The
  // inputs are magnitudes, so rounding up means away from zero for negative values.
  if (!r.EhZero() && modo != TnArredondamento::Truncar) {
    U256 dobro = r;
    dobro.DeslocarUm();
    const auto cmp = dobro <=> d;
    const bool impar = (q.l[0] & 1U) != 0;
    if (cmp > 0 || (cmp == 0 && (modo == TnArredondamento::MeioParaCima || impar))) q.SomarUm();
  }
  // Checked after rounding, since adding one to 38 nines makes a 39th digit.
  if (!q.Cabe128() || q.Baixo() > kLimite) ErroEstouro();
  return q.Baixo();
}

// The limit check comes before the cast so that the signed value cannot overflow. Zero with a
// negative sign comes out as plain 0.
__int128 ComSinal(u128 modulo, bool negativo) {
  if (modulo > kLimite) ErroEstouro();
  const auto v = static_cast<__int128>(modulo);
  return negativo ? -v : v;
}

// Digits come out lowest first and are then reversed. Zero needs its own case because the loop
// would leave an empty string.
std::string DigitosDe(u128 v) {
  if (v == 0) return "0";
  std::string s;
  while (v != 0) {
    s.push_back(static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  }
  std::reverse(s.begin(), s.end());
  return s;
}

// True for an empty text, so callers test for emptiness themselves.
bool SoDigitos(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "1.234.567": groups of three after a first group of one to three digits.
bool GruposDeMilharValidos(std::string_view s) {
  // A leading or trailing '.' leaves an empty group and fails; so does "1234.567", whose first
  // group is too long.
  std::size_t inicio = 0;
  bool primeiro = true;
  while (true) {
    const auto ponto = s.find('.', inicio);
    const auto grupo = s.substr(inicio, ponto == std::string_view::npos ? std::string_view::npos : ponto - inicio);
    const bool tamanhoOk = primeiro ? (!grupo.empty() && grupo.size() <= 3) : grupo.size() == 3;
    if (!tamanhoOk || !SoDigitos(grupo)) return false;
    if (ponto == std::string_view::npos) return true;
    inicio = ponto + 1;
    primeiro = false;
  }
}

// Removes dots without checking them, so the grouping must be validated first.
std::string SemPontos(std::string_view s) {
  std::string r;
  for (char c : s) {
    if (c != '.') r.push_back(c);
  }
  return r;
}

// The sign is kept apart because the integer digits of "-0,5" could not carry it.
struct TnPartes {
  bool negativo = false;
  std::string inteiros;  // digits only
  std::string fracao;    // digits only
};

// Splits typed text into sign, integer and fraction digits. A comma is the
// decimal separator with '.' grouping thousands; without a comma a single
// '.' is the decimal point and several '.' group thousands.
std::optional<TnPartes> SepararPartes(std::string_view texto) {
  texto = ApararEspacos(texto);
  TnPartes p;
  if (!texto.empty() && (texto.front() == '-' || texto.front() == '+')) {
    p.negativo = texto.front() == '-';
    texto.remove_prefix(1);
  }
  std::string_view inteiros = texto, fracao;
  bool temSeparador = false;
  const auto virgula = texto.find(',');
  if (virgula != std::string_view::npos) {
    inteiros = texto.substr(0, virgula);
    fracao = texto.substr(virgula + 1);
    temSeparador = true;
    if (inteiros.find('.') != std::string_view::npos && !GruposDeMilharValidos(inteiros)) return std::nullopt;
  } else if (std::count(texto.begin(), texto.end(), '.') == 1) {
    // "1.234" therefore means one and 234 thousandths here, while SepararDigitado reads the same
    // text as 1234.
    const auto ponto = texto.find('.');
    inteiros = texto.substr(0, ponto);
    fracao = texto.substr(ponto + 1);
    temSeparador = true;
  } else if (texto.find('.') != std::string_view::npos && !GruposDeMilharValidos(texto)) {
    return std::nullopt;
  }
  p.inteiros = SemPontos(inteiros);
  p.fracao = std::string(fracao);
  // Also refuses a second comma or a dot after the comma: "1,234.56" leaves "234.56" as its
  // fraction.
  if (!SoDigitos(p.inteiros) || !SoDigitos(p.fracao)) return std::nullopt;
  // "5," is refused but ",5" is accepted, and the next test catches an empty text or a lone sign.
  if (temSeparador && p.fracao.empty()) return std::nullopt;
  if (p.inteiros.empty() && p.fracao.empty()) return std::nullopt;
  return p;
}

// Typed text: digits grouped by '.' in threes (or not at all), then ',' and
// the decimals. The separator is never guessed from the text.
std::optional<TnPartes> SepararDigitado(std::string_view texto) {
  texto = ApararEspacos(texto);
  TnPartes p;
  if (!texto.empty() && (texto.front() == '-' || texto.front() == '+')) {
    p.negativo = texto.front() == '-';
    texto.remove_prefix(1);
  }
  const auto virgula = texto.find(',');
  // Without a comma the position is npos, and substr then returns the whole text.
  const std::string_view inteiros = texto.substr(0, virgula);
  const std::string_view fracao = virgula == std::string_view::npos ? std::string_view() : texto.substr(virgula + 1);
  // A dot can only group here, so "1.234" is 1234 and "1.5" is refused.
  if (inteiros.find('.') != std::string_view::npos && !GruposDeMilharValidos(inteiros)) return std::nullopt;
  p.inteiros = SemPontos(inteiros);
  p.fracao = std::string(fracao);
  if (!SoDigitos(p.inteiros) || !SoDigitos(p.fracao)) return std::nullopt;
  if (virgula != std::string_view::npos && p.fracao.empty()) return std::nullopt;
  if (p.inteiros.empty() && p.fracao.empty()) return std::nullopt;
  return p;
}

// The digits as a decimal at `escala` (-1: the fraction's own length, which
// must then be at most 18), rounded as told when digits are dropped.
std::optional<TnDecimal> MontarDePartes(const TnPartes& p, int escala, TnArredondamento modo) {
  const bool exato = escala < 0;
  const int alvo = exato ? static_cast<int>(p.fracao.size()) : escala;
  if (alvo > TnDecimal::kEscalaMaxima) return std::nullopt;
  // Keeps the digits up to the target scale and pads with zeros: "1,5" at scale 2 becomes "150",
  // that is 150 units.
  std::string digitos = p.inteiros + p.fracao.substr(0, std::min<std::size_t>(alvo, p.fracao.size()));
  digitos.append(static_cast<std::size_t>(alvo) - std::min<std::size_t>(alvo, p.fracao.size()), '0');
  // Leading zeros do not count toward the 38 digits. The check must precede the loop below, which
  // would otherwise overflow 128 bits.
  const auto primeiro = digitos.find_first_not_of('0');
  if (primeiro != std::string::npos && digitos.size() - primeiro > static_cast<std::size_t>(kDigitosMaximos))
    return std::nullopt;
  u128 unidades = 0;
  for (char c : digitos) unidades = unidades * 10 + static_cast<u128>(c - '0');
  const std::string_view resto =
      p.fracao.size() > static_cast<std::size_t>(alvo) ? std::string_view(p.fracao).substr(alvo) : std::string_view();
  if (!resto.empty() && modo != TnArredondamento::Truncar) {
    // The dropped digits are judged as text, whatever their length: "5001" is above half, "500"
    // exactly half. At scale 2, "2,345" keeps 234 and drops "5", giving 235 with MeioParaCima and
    // 234 with half to even.
    const bool acimaDaMetade = resto[0] > '5' || (resto[0] == '5' && resto.find_first_not_of('0', 1) != std::string_view::npos);
    const bool metade = resto[0] == '5' && !acimaDaMetade;
    if (acimaDaMetade || (metade && (modo == TnArredondamento::MeioParaCima || (unidades & 1U) != 0))) ++unidades;
  }
  // Rounding up may have turned 38 nines into 10^38.
  if (unidades > kLimite) return std::nullopt;
  return TnDecimal::DeUnidades(p.negativo ? -static_cast<__int128>(unidades) : static_cast<__int128>(unidades), alvo);
}

}  // namespace

// The limit is tested on the magnitude, so it is the same for both signs. The narrowing to 8 bits
// relies on the scale check above it.
TnDecimal TnDecimal::DeUnidades(__int128 unidades, int escala) {
  ValidarEscala(escala);
  if (Modulo(unidades) > kLimite) ErroEstouro();
  TnDecimal d;
  d.unidades_ = unidades;
  d.escala_ = static_cast<std::uint8_t>(escala);
  return d;
}

// Scale -1 keeps the decimals as written, so "1,50" gives 150 units at scale 2. Nothing is
// rounded: a fraction longer than 18 digits yields nullopt, even if it ends in zeros.
std::optional<TnDecimal> TnDecimal::Ler(std::string_view texto) {
  auto partes = SepararPartes(texto);
  if (!partes) return std::nullopt;
  return MontarDePartes(*partes, -1, TnArredondamento::Truncar);
}

TnDecimal TnDecimal::DeTexto(std::string_view texto) {
  auto d = Ler(texto);
  if (!d) throw std::invalid_argument("'" + std::string(texto) + "' não é um número decimal válido");
  return *d;
}

// A negative `casas` keeps the typed decimals, up to 18; otherwise the result has exactly that
// scale. Excess decimals are an error rather than being rounded.
TnDecimal TnDecimal::DeDigitado(std::string_view texto, int casas) {
  if (casas >= 0) ValidarEscala(casas);
  auto partes = SepararDigitado(texto);
  const std::string citado = "'" + std::string(ApararEspacos(texto)) + "'";
  if (!partes)
    throw std::invalid_argument(citado +
                                " não é um número válido: use vírgula nas decimais e ponto nos milhares (1.234,56)");
  const int limite = casas >= 0 ? casas : kEscalaMaxima;
  const auto significativas = partes->fracao.find_last_not_of('0') + 1;  // npos + 1 is 0
  if (significativas > static_cast<std::size_t>(limite))
    throw std::invalid_argument(citado + " tem mais casas decimais do que o campo aceita (" + std::to_string(limite) +
                                ")");
  // Only zeros are cut here, as significant digits past the limit have already thrown. With two
  // places "1,500" becomes "1,50", while "1,505" is refused.
  if (partes->fracao.size() > static_cast<std::size_t>(limite)) partes->fracao.resize(limite);
  auto d = MontarDePartes(*partes, casas, TnArredondamento::Truncar);
  if (!d) throw std::invalid_argument(citado + " excede a capacidade de um número");
  return *d;
}

// Refusing commas and repeated dots leaves Ler only one reading, with '.' as the decimal point:
// "1.234" is never taken as thousands.
std::optional<TnDecimal> TnDecimal::LerMaquina(std::string_view texto) {
  texto = ApararEspacos(texto);
  if (texto.find_first_of(",") != std::string_view::npos || std::count(texto.begin(), texto.end(), '.') > 1)
    return std::nullopt;
  return Ler(texto);
}

TnDecimal TnDecimal::DeDouble(double valor, int escala) {
  if (!std::isfinite(valor)) throw std::invalid_argument("Número de ponto flutuante inválido: " + std::to_string(valor));
  if (escala >= 0) ValidarEscala(escala);
  // The shortest text that reads back as the same double is the value the
  // driver meant (0.1, not 0.1000000000000000055...).
  std::array<char, 400> buf{};
  // Fixed notation is required because SepararPartes does not understand exponents. 1.005 is
  // written "1.005" and gives 1.01 at scale 2, although the binary value lies slightly below the
  // half.
  auto [fim, erro] = std::to_chars(buf.data(), buf.data() + buf.size(), valor, std::chars_format::fixed);
  if (erro != std::errc()) ErroEstouro();
  auto partes = SepararPartes(std::string_view(buf.data(), static_cast<std::size_t>(fim - buf.data())));
  if (!partes) ErroEstouro();
  // Without a requested scale, the fraction's own length is used, capped at 18; longer fractions
  // are rounded there, so 1e-20 becomes zero.
  const int alvo = escala >= 0 ? escala : std::min<int>(kEscalaMaxima, static_cast<int>(partes->fracao.size()));
  auto d = MontarDePartes(*partes, alvo, TnArredondamento::MeioParaCima);
  if (!d) ErroEstouro();
  return *d;
}

TnDecimal TnDecimal::Arredondar(int escala, TnArredondamento modo) const {
  ValidarEscala(escala);
  if (escala == escala_) return *this;
  const bool negativo = unidades_ < 0;
  // Raising the scale is exact: 1.5 to scale 3 is 15 * 100 = 1500 units. It can still throw when
  // the added zeros pass 38 digits, and Cabe128 must be tested before Baixo discards the upper
  // limbs.
  if (escala > escala_) {
    const U256 m = MultiplicarPot10(Modulo(unidades_), escala - escala_);
    if (!m.Cabe128()) ErroEstouro();
    return DeUnidades(ComSinal(m.Baixo(), negativo), escala);
  }
  const u128 m = DividirArredondando(U256::De(Modulo(unidades_)), U256::De(kPot10[escala_ - escala]), modo);
  return DeUnidades(ComSinal(m, negativo), escala);
}

TnDecimal TnDecimal::operator-() const { return DeUnidades(-unidades_, escala_); }

// Both operands move to the larger scale first: 1.5 + 0.25 is 150 + 25 = 175 at scale 2. That step
// alone can throw for a large operand.
TnDecimal TnDecimal::operator+(const TnDecimal& b) const {
  const int escala = std::max(escala_, b.escala_);
  const TnDecimal x = Arredondar(escala), y = b.Arredondar(escala);
  __int128 soma = 0;
  // Two values at the limit add up to about 2 * 10^38, past the signed 128-bit range, so the
  // overflow is caught before DeUnidades checks the digits.
  if (__builtin_add_overflow(x.unidades_, y.unidades_, &soma)) ErroEstouro();
  return DeUnidades(soma, escala);
}

TnDecimal TnDecimal::operator-(const TnDecimal& b) const { return *this + (-b); }

// Scales add up, and places beyond 18 are rounded off: scales 10 and 12 make 22, so the product is
// divided by 10^4 and returned at scale 18. With no excess the divisor is 1 and the product stays
// exact.
TnDecimal TnDecimal::operator*(const TnDecimal& b) const {
  const int escala = escala_ + b.escala_;
  const int excesso = std::max(0, escala - kEscalaMaxima);
  const U256 produto = Multiplicar(U256::De(Modulo(unidades_)), U256::De(Modulo(b.unidades_)));
  const u128 m = DividirArredondando(produto, U256::De(kPot10[excesso]), TnArredondamento::MeioParaCima);
  return DeUnidades(ComSinal(m, (unidades_ < 0) != (b.unidades_ < 0)), escala - excesso);
}

TnDecimal TnDecimal::Dividir(const TnDecimal& divisor, int escala, TnArredondamento modo) const {
  ValidarEscala(escala);
  // A zero divisor yields zero at the requested scale instead of an error, so callers that must
  // tell the cases apart test the divisor first.
  if (divisor.EhZero()) return DeUnidades(0, escala);
  // units(q) = a.u * 10^(escala - a.s + b.s) / b.u
  const int expoente = escala - escala_ + divisor.escala_;
  // A negative exponent scales the divisor instead, which keeps both operands whole and rounds
  // only once. 1.2345 / 2 at scale 2 has exponent -2: 12345 / 200 is 61, remainder 145, rounded to
  // 62, or 0.62.
  const U256 n = MultiplicarPot10(Modulo(unidades_), std::max(0, expoente));
  const U256 d = MultiplicarPot10(Modulo(divisor.unidades_), std::max(0, -expoente));
  const u128 m = DividirArredondando(n, d, modo);
  return DeUnidades(ComSinal(m, (unidades_ < 0) != (divisor.unidades_ < 0)), escala);
}

std::strong_ordering TnDecimal::operator<=>(const TnDecimal& b) const {
  if (escala_ == b.escala_) return unidades_ <=> b.unidades_;
  // Signs are settled first because the comparison below sees only magnitudes.
  if (Sinal() != b.Sinal()) return Sinal() <=> b.Sinal();
  const int escala = std::max(escala_, b.escala_);
  // Scaling in 256 bits instead of calling Arredondar lets values near the limit be compared
  // without throwing.
  const U256 x = MultiplicarPot10(Modulo(unidades_), escala - escala_);
  const U256 y = MultiplicarPot10(Modulo(b.unidades_), escala - b.escala_);
  // Among negatives the larger magnitude is the smaller number, hence the swap.
  return Sinal() < 0 ? y <=> x : x <=> y;
}

// Equality is by value: 1.5 and 1.50 are equal although their scales and texts differ.
bool TnDecimal::operator==(const TnDecimal& b) const { return (*this <=> b) == 0; }

std::string TnDecimal::ParaTexto() const {
  const u128 m = Modulo(unidades_);
  // The sign comes from the units, since the integer part of -0.05 is 0 and would lose it.
  std::string texto = unidades_ < 0 ? "-" : "";
  texto += DigitosDe(m / kPot10[escala_]);
  if (escala_ > 0) {
    std::string fracao = DigitosDe(m % kPot10[escala_]);
    texto += '.';
    // Restores the zeros lost when the fraction becomes a number: 105 units at scale 2 leave "5",
    // padded to "1.05".
    texto.append(escala_ - fracao.size(), '0');
    texto += fracao;
  }
  return texto;
}

// A negative `escala` keeps the value's own scale. The sign is read after rounding, so -0.004 at
// two places prints "0,00" without a minus.
std::string TnDecimal::ParaTextoBR(int escala, bool separarMilhar) const {
  const TnDecimal v = escala >= 0 ? Arredondar(escala) : *this;
  const u128 m = Modulo(v.unidades_);
  const std::string inteiros = DigitosDe(m / kPot10[v.escala_]);
  std::string texto = v.unidades_ < 0 ? "-" : "";
  for (std::size_t i = 0; i < inteiros.size(); ++i) {
    // A dot goes in where the digits left are a multiple of three: "1234567" gets one before the 2
    // and one before the 5.
    if (separarMilhar && i > 0 && (inteiros.size() - i) % 3 == 0) texto += '.';
    texto += inteiros[i];
  }
  if (v.escala_ > 0) {
    std::string fracao = DigitosDe(m % kPot10[v.escala_]);
    texto += ',';
    texto.append(v.escala_ - fracao.size(), '0');
    texto += fracao;
  }
  return texto;
}

std::int64_t TnDecimal::ParaInt64() const {
  // Drops the fraction toward zero, so -1.9 gives -1. The power is cast to signed because an
  // unsigned operand would turn negative units into a huge positive number.
  const __int128 inteiro = unidades_ / static_cast<__int128>(kPot10[escala_]);
  if (inteiro > INT64_MAX || inteiro < INT64_MIN)
    throw std::overflow_error("O valor " + ParaTexto() + " não cabe num inteiro de 64 bits");
  return static_cast<std::int64_t>(inteiro);
}

// Parsing the text gives the nearest double in one rounding, whereas converting the units and
// dividing by a power of ten could round twice. from_chars expects '.' whatever the locale, which
// is what ParaTexto writes.
double TnDecimal::ParaDouble() const {
  const std::string texto = ParaTexto();
  double valor = 0;
  std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return valor;
}

}  // namespace fw
