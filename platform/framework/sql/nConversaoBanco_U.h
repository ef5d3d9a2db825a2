#pragma once
// Values in the text forms the database engines read and write: exact
// decimals, PostgreSQL's result texts, bytea's hex form, date-times.
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/values/nTipoCampo_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

// "-12345.670" as an exact decimal at the text's scale; digits past scale 18
// are rounded half up. nullopt for anything but digits with one optional
// sign and point, or more than 36 digits.
std::optional<TnDecimal> DecimalDoTextoBanco(std::string_view texto);

// A PostgreSQL result column's type (its oid and type modifier).
TnDefTipo DefTipoPostgres(unsigned oid, int modificador);
// A PostgreSQL value in its text form (booleans "t"/"f", bytea "\x..",
// timestamps to the millisecond, CHAR(n) without its padding). A value that
// does not read as its type (infinity, dates BC, NaN) stays text.
TnValor ValorDoTextoPostgres(unsigned oid, std::string_view texto);

// bytea's input form "\x0aff..".
std::string HexBytea(std::string_view bytes);

// "yyyy-mm-dd hh:mm:ss[.mmm]", read by both engines.
std::string TextoDataHoraSQL(const TnDataHora& d);

// The engine's name for a type in CAST(:P AS type) (0 Firebird, 3 PostgreSQL).
std::string NomeTipoSQL(TnTipoCampo tipo, int tipoCon);

// The text without its trailing blanks (CHAR(n) padding).
std::string_view SemEspacosFinais(std::string_view texto);

}  // namespace fw
