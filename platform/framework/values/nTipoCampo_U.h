#pragma once
// The field types a column, a parameter or a dataset field can have. The data
// dictionary declares columns with them; values, the connection and the
// datasets use them to convert, bind and format.
#include <cstdint>
#include <string>
#include <string_view>
#include <optional>

namespace fw {

enum class TnTipoCampo : std::uint8_t {
  Nulo,        // no type (a null literal)
  SmallInt,    // 16-bit integer
  Integer,     // 32-bit integer
  LargeInt,    // 64-bit integer
  String,      // VARCHAR(size)
  FixedChar,   // CHAR(size)
  Memo,        // text blob
  Blob,        // binary blob
  Graphic,     // binary blob holding a picture
  Date,        // calendar date
  TimeStamp,   // date and time of day
  Float,       // binary floating point (never money)
  FMTBCD,      // exact decimal NUMERIC(precision, scale)
  Boolean,     // true/false
};

// A column's or field's full type: kind, size for texts, precision and scale
// for exact decimals.
struct TnDefTipo {
  TnTipoCampo tipo = TnTipoCampo::Nulo;
  int tamanho = 0;   // String, FixedChar
  int precisao = 0;  // FMTBCD; 0: any exact decimal (no rounding, no limit)
  int escala = 0;    // FMTBCD

  bool operator==(const TnDefTipo&) const = default;
};

// "SMALLINT", "VARCHAR(60)", "NUMERIC(18,2)", ... as written in the table
// declarations: SMALLINT, INTEGER, BIGINT, VARCHAR(n), CHAR(n), MEMO, BLOB,
// GRAPHIC, DATE, TIMESTAMP, FLOAT, NUMERIC(p,s), BOOLEAN; any case, spaces
// allowed ("numeric(15, 4)"); NUMERIC(p) is NUMERIC(p,0). Sizes run 1..32765,
// precision 1..18 with 0 <= scale <= precision. nullopt when the text is not
// a type.
std::optional<TnDefTipo> LerDefTipo(std::string_view texto);
// The declaration text of a type in upper case, inverse of LerDefTipo.
std::string EscreverDefTipo(const TnDefTipo& tipo);
// The kind's declaration word ("VARCHAR", "NUMERIC"); "NULL" for Nulo, which
// no declaration has.
std::string_view NomeTipoCampo(TnTipoCampo tipo);

}  // namespace fw
