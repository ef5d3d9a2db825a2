#pragma once
// The one variant value of the system: fields, parameters, global parameters
// and expression results all carry a TnValor.
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "nData_U.h"
#include "nDecimal_U.h"
#include "nTipoCampo_U.h"

namespace fw {

// Visitor of a variant made of lambdas: std::visit(TnSobrecarga{...}, v.Bruto()).
template <class... F>
struct TnSobrecarga : F... {
  using F::operator()...;
};
template <class... F>
TnSobrecarga(F...) -> TnSobrecarga<F...>;

// Binary content, kept apart from text so that it is never shown or escaped
// as text.
struct TnBlob {
  std::string bytes;
  bool operator==(const TnBlob&) const = default;
};

// Thrown when a value cannot become the type asked for.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TnValor {
 public:
  using Conteudo = std::variant<std::monostate, std::int16_t, std::int32_t, std::int64_t,
                                TnDecimal, double, std::string, TnData, TnDataHora, bool,
                                TnBlob>;

  TnValor() = default;  // null
  TnValor(std::int16_t v) : c_(v) {}
  TnValor(std::int32_t v) : c_(v) {}
  TnValor(std::int64_t v) : c_(v) {}
  // Other integer types (long long, unsigned, size_t) are kept as 64-bit.
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, std::int16_t> &&
             !std::same_as<T, std::int32_t> && !std::same_as<T, std::int64_t> && !std::same_as<T, wchar_t> &&
             !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>)
  TnValor(T v) : c_(ParaInt64(v)) {}
  TnValor(TnDecimal v) : c_(v) {}
  TnValor(double v) : c_(v) {}
  TnValor(std::string v) : c_(std::move(v)) {}
  TnValor(std::string_view v) : c_(std::string(v)) {}
  TnValor(const char* v) : c_(std::string(v)) {}
  TnValor(TnData v) : c_(v) {}
  TnValor(TnDataHora v) : c_(v) {}
  TnValor(bool v) : c_(v) {}
  TnValor(TnBlob v) : c_(std::move(v)) {}
  static TnValor Nulo() { return {}; }

  // The stored kind, as a field type (Nulo for null; String for text).
  TnTipoCampo Tipo() const;
  bool EhNulo() const { return std::holds_alternative<std::monostate>(c_); }
  const Conteudo& Bruto() const { return c_; }

  // Conversions. Null and blank text convert to the type's empty value (0,
  // "", zero date, false); text is parsed leniently, for program and machine
  // text (dd/mm/yyyy or yyyy-mm-dd, 1.234,56 or 1234.56, a single '.' being
  // the decimal point; typed text goes through ValorDigitado instead;
  // "S"/"N", "Sim"/"Não", "1"/"0",
  // "true"/"false" for booleans); a value that cannot convert throws
  // EConvertError naming it. Numbers with decimals become integers truncated
  // toward zero, but text must hold a whole number ("1,50" is not an
  // integer). A date is its day count as a number and a number of days as a
  // date; blobs convert only to text (their bytes) and blobs.
  std::int64_t ComoInt64() const;
  std::int32_t ComoInteger() const;
  TnDecimal ComoDecimal(int escala = -1) const;  // -1 keeps the value's own scale
  double ComoDouble() const;
  std::string ComoString() const;  // canonical text: "1234.56", "dd/mm/yyyy", "1"/"0" for booleans
  TnData ComoData() const;
  TnDataHora ComoDataHora() const;
  bool ComoBoolean() const;
  const TnBlob& ComoBlob() const;

  // The value converted to a field type; null stays null. Integers are range
  // checked, decimals rounded half up to the field's scale and checked against
  // its precision (a FMTBCD without precision keeps any decimal), texts longer than the field's size (in characters) are
  // refused. Throws EConvertError.
  TnValor Converter(const TnDefTipo& tipo) const;

  // The text the system shows: dates dd/mm/yyyy (the zero date shows as
  // 30/12/1899), date-times dd/mm/yyyy hh:mm:ss, decimals with the given
  // scale and a decimal comma (1.234,56; -1 keeps the value's own scale),
  // integers plain (with a scale given they show as decimals), booleans
  // "Sim"/"Não", blobs "(BLOB)", null empty.
  std::string ParaTexto(int escala = -1) const;

  // Equality is by kind and content; 1 (int32) and 1 (int64) are equal,
  // as are decimals of different scales with the same value and an integer
  // and a decimal of the same value (a double compares as a double). A date
  // equals the date-time of its midnight. Texts compare exactly; null equals
  // only null.
  bool operator==(const TnValor& b) const;

 private:
  template <std::integral T>
  static std::int64_t ParaInt64(T v) {
    if constexpr (std::is_unsigned_v<T>) {
      if (v > static_cast<std::make_unsigned_t<std::int64_t>>(std::numeric_limits<std::int64_t>::max()))
        throw EConvertError("O valor " + std::to_string(v) + " não cabe num inteiro de 64 bits");
    }
    return static_cast<std::int64_t>(v);
  }

  Conteudo c_;
};

using TnValores = std::vector<TnValor>;

// The value a person typed for a field of this type, as every typed face
// (field text, keys, parameters) reads it: numbers as TnDecimal::DeDigitado
// ("2.500" is 2500; an integer must be whole, a NUMERIC holds at most its
// scale of decimals), anything else as TnValor(texto).Converter(tipo).
// Throws EConvertError with a message fit for the field.
TnValor ValorDigitado(std::string_view texto, const TnDefTipo& tipo);

}  // namespace fw
