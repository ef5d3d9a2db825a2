#pragma once
// Statements are written once, for every engine, with driver escapes in braces
// ({LIMIT(n)}, {UCASE(x)}, {TIMESTAMPDIFF(DAY, a, b)}, ...). The connection
// passes every statement through TraduzirSQL, which rewrites the escapes into
// the text of the engine it talks to. The few texts that differ per engine in
// a way no escape covers are chosen here too.
//
// Escapes (names and units without regard to case, "fn " optional except for
// LIMIT, arguments may hold parentheses, quoted texts and further escapes):
//   {LIMIT(n)} {LIMIT(skip, n)}  right after SELECT, also in a UNION branch.
//       Firebird: FIRST n [SKIP skip] in place.
//       PostgreSQL: LIMIT n [OFFSET skip] at the end of that select. A branch of
//       a UNION/INTERSECT/EXCEPT is put in parentheses so that the limit stays
//       with the branch, as FIRST does on Firebird; an ORDER BY closing the last
//       branch orders the whole union on Firebird, so it stays outside.
//   {UCASE(x)}                     UPPER(x)
//   {SUBSTRING(x, de, n)}          SUBSTRING(x FROM de FOR n): n characters from the
//                                  de-th (1 the first) on both engines.
//   {NOW()}                        CURRENT_TIMESTAMP; LOCALTIMESTAMP on PostgreSQL,
//                                  whose CURRENT_TIMESTAMP carries a time zone.
//   {YEAR(x)} {MONTH(x)} {DAY(x)} {EXTRACT(unit, x)}
//                                  EXTRACT(unit FROM x); an integer on both engines
//                                  except SECOND, which keeps its fraction.
//   {TIMESTAMPADD(unit, n, d)}     Firebird DATEADD(n unit TO d); PostgreSQL
//                                  (d + (n) * INTERVAL '1 unit'). PostgreSQL makes a
//                                  timestamp of date + interval: when d is plainly a
//                                  date (CAST(.. AS DATE), CURRENT_DATE, DATE '..')
//                                  and the unit is DAY, MONTH or YEAR the result is
//                                  cast back to DATE; a date column stays a timestamp
//                                  (it compares and assigns to DATE columns alike).
//   {TIMESTAMPDIFF(unit, a, b)}    Firebird DATEDIFF(unit FROM a TO b); PostgreSQL an
//                                  expression with the same BIGINT: like DATEDIFF, it
//                                  counts the unit boundaries crossed from a to b
//                                  (DAY from 23:00 to 01:00 next day is 1; MONTH from
//                                  31/01 to 01/02 is 1).
//   {fn IF(c, a, b)}               Firebird IIF(c, a, b); PostgreSQL CASE WHEN c THEN a
//                                  ELSE b END.
// Units: DAY, MONTH, YEAR, HOUR, MINUTE, SECOND, bare or quoted ('DAY').
// Text inside quotes ('..', "..") and comments is never translated.
#include <string>
#include <string_view>

namespace fw {

// Engine codes as PegarTipoCon gives them.
inline constexpr int kTipoConFirebird = 0;
inline constexpr int kTipoConOracle = 1;
inline constexpr int kTipoConPostgreSQL = 3;

// Throws std::invalid_argument for an engine we do not run (Oracle included).
void ValidarTipoConSuportado(int tipoCon);

// The statement with every driver escape rewritten for engine tipoCon. An
// unknown escape, a wrong number of arguments, a misplaced LIMIT, an unbalanced
// brace or an unterminated quote throws std::invalid_argument naming the escape
// and its position (1 = the first character).
std::string TraduzirSQL(std::string_view sql, int tipoCon);

// Aggregates the values of expr in a group into one text:
// Firebird LIST(expr, 'sep'); PostgreSQL STRING_AGG(CAST(expr AS VARCHAR), 'sep'
// [ORDER BY ordem]). The separator is the plain text, quoted here; ordem applies
// on PostgreSQL only (Firebird's LIST has no order).
std::string ListaAgregada(std::string_view expr, std::string_view separador, int tipoCon,
                          std::string_view ordem = {});

}  // namespace fw
