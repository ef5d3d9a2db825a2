/*
 * Answers lookups on a built dictionary and holds the rules for names. Each kind of definition
 * sits in a vector, with a map from name to position beside it; lookups go through the map and
 * return pointers or references into the vector, which stay valid only while the dictionary lives.
 * Building is handed to TnMontadorDicionario, which fills the private members as a friend. The
 * name functions at the end are free functions that need no dictionary.
 */
#include "nDicionario_U.h"

#include <algorithm>
#include <cstdint>

#include "nMontadorDicionario_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

constexpr int kFirebird = 0;
constexpr int kPostgres = 3;

// Words either engine reserves: an unquoted name cannot be one of them.
constexpr std::string_view kReservadas[] = {
    "ADD", "ADMIN", "ALL", "ALTER", "ANALYSE", "ANALYZE", "AND", "ANY", "ARRAY", "AS", "ASC",
    "ASYMMETRIC", "AT", "AUTHORIZATION", "AVG", "BEGIN", "BETWEEN", "BIGINT", "BINARY", "BLOB",
    "BOOLEAN", "BOTH", "BY", "CASE", "CAST", "CHAR", "CHARACTER", "CHECK", "CLOSE", "COLLATE",
    "COLLATION", "COLUMN", "COMMIT", "CONCURRENTLY", "CONNECT", "CONSTRAINT", "COUNT", "CREATE",
    "CROSS", "CURRENT", "CURRENT_CATALOG", "CURRENT_CONNECTION", "CURRENT_DATE", "CURRENT_ROLE",
    "CURRENT_SCHEMA", "CURRENT_TIME", "CURRENT_TIMESTAMP", "CURRENT_TRANSACTION", "CURRENT_USER",
    "CURSOR", "DATE", "DAY", "DEC", "DECIMAL", "DECLARE", "DEFAULT", "DEFERRABLE", "DELETE",
    "DESC", "DISCONNECT", "DISTINCT", "DO", "DOUBLE", "DROP", "ELSE", "END", "ESCAPE", "EXCEPT",
    "EXECUTE", "EXISTS", "EXTERNAL", "EXTRACT", "FALSE", "FETCH", "FILTER", "FLOAT", "FOR",
    "FOREIGN", "FREEZE", "FROM", "FULL", "FUNCTION", "GLOBAL", "GRANT", "GROUP", "HAVING", "HOUR",
    "ILIKE", "IN", "INDEX", "INITIALLY", "INNER", "INSERT", "INT", "INTEGER", "INTERSECT", "INTO",
    "IS", "ISNULL", "JOIN", "LATERAL", "LEADING", "LEFT", "LIKE", "LIMIT", "LOCALTIME",
    "LOCALTIMESTAMP", "LONG", "LOWER", "MAX", "MERGE", "MIN", "MINUTE", "MONTH", "NATURAL", "NOT",
    "NOTNULL", "NULL", "NUMERIC", "OF", "OFFSET", "ON", "ONLY", "OPEN", "OR", "ORDER", "OUTER",
    "OVER", "OVERLAPS", "PLACING", "PLAN", "POSITION", "PRECISION", "PRIMARY", "PROCEDURE", "REAL",
    "RECURSIVE", "REFERENCES", "RETURNING", "REVOKE", "RIGHT", "ROLLBACK", "ROW", "ROWS",
    "SECOND", "SELECT", "SESSION_USER", "SET", "SIMILAR", "SMALLINT", "SOME", "START", "SUM",
    "SYMMETRIC", "TABLE", "THEN", "TIME", "TIMESTAMP", "TO", "TRAILING", "TRIGGER", "TRIM",
    "TRUE", "UNION", "UNIQUE", "UPDATE", "UPPER", "USER", "USING", "VALUE", "VALUES", "VARCHAR",
    "VARIADIC", "VIEW", "WHEN", "WHERE", "WINDOW", "WITH", "YEAR"};

// Entry names are not database objects: no reserved words, longer names
// ("TABELA_COLUNA").
constexpr std::size_t kTamanhoMaximoEntrada = 63;

// ASCII letters only, independent of the locale: a byte of an accented UTF-8 letter is not a
// letter here, so names containing one are refused.
bool EhLetra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The list is in upper case, so the name is raised first; "user" is caught as USER.
bool EhReservada(std::string_view nome) {
  const std::string m = EmMaiusculas(nome);
  return std::find(std::begin(kReservadas), std::end(kReservadas), m) != std::end(kReservadas);
}

}  // namespace

// ---------------------------------------------------------------------------

std::string TnOrigemDeclaracao::Texto() const { return arquivo + ":" + std::to_string(linha); }

// Returns a pointer into colunas, which a later change to that vector can invalidate. If two
// columns had the same name, the first would win.
const TnColunaDef* TnTabelaDef::Coluna(std::string_view n) const {
  for (const auto& c : colunas) {
    if (IguaisSemCaixa(c.nome, n)) return &c;
  }
  return nullptr;
}

bool TnTabelaDef::EhChave(std::string_view coluna) const {
  return std::any_of(chave.begin(), chave.end(), [&](const std::string& k) { return IguaisSemCaixa(k, coluna); });
}

std::string TnTabelaDef::NomeChavePrimaria() const { return NomeDerivado("PK", nome); }

// An engine's own text wins when it is not empty; otherwise, and for any other engine number, the
// general text is returned. The result refers to a member, so the view definition must outlive it.
const std::string& TnViewDef::SqlPara(int tipoCon) const {
  if (tipoCon == kFirebird && !sqlFirebird.empty()) return sqlFirebird;
  if (tipoCon == kPostgres && !sqlPostgres.empty()) return sqlPostgres;
  return sql;
}

namespace {
// The map holds positions instead of pointers, so it stays right when the vector grows and
// reallocates. Inserting or removing in the middle of the vector without rebuilding the map would
// make names point at the wrong definitions. The lookup takes a string_view directly because the
// map's comparator accepts it.
template <typename T>
const T* Procurar(const std::vector<T>& lista, const std::map<std::string, std::size_t, TnMenorSemCaixa>& indice,
                  std::string_view nome) {
  auto it = indice.find(nome);
  return it == indice.end() ? nullptr : &lista[it->second];
}
}  // namespace

const TnTabelaDef* TnDicionario::Tabela(std::string_view nome) const { return Procurar(tabelas_, idxTabela_, nome); }
const TnSequenceDef* TnDicionario::Sequence(std::string_view nome) const {
  return Procurar(sequences_, idxSequence_, nome);
}
const TnViewDef* TnDicionario::View(std::string_view nome) const { return Procurar(views_, idxView_, nome); }

// For callers that cannot go on without the table: they get a reference and need no null test.
const TnTabelaDef& TnDicionario::PegarTabela(std::string_view nome) const {
  const TnTabelaDef* t = Tabela(nome);
  if (!t) throw EnDicionario("Tabela " + std::string(nome) + " não declarada no dicionário");
  return *t;
}

const TnEntradaDef* TnDicionario::EncontrarEntrada(std::string_view nome) const {
  return Procurar(entradas_, idxEntrada_, nome);
}

const TnEntradaDef& TnDicionario::Entrada(std::string_view nome) const {
  const TnEntradaDef* e = EncontrarEntrada(nome);
  if (!e) throw EnDicionario("Entrada " + std::string(nome) + " não declarada no dicionário");
  return *e;
}

const TnEntradaDef* TnDicionario::EntradaDaColuna(std::string_view tabela, std::string_view coluna) const {
  if (const TnTabelaDef* t = Tabela(tabela)) {
    const TnColunaDef* c = t->Coluna(coluna);
    // An entry named on the column's line settles the matter: its lookup result is returned as it
    // is, without trying the two names below.
    if (c && !c->entrada.empty()) return EncontrarEntrada(c->entrada);
  }
  // The qualified name goes before the plain one, so a table can have its own entry for a column
  // name that others share. For table T and column UF, T_UF is tried first, then UF.
  if (const TnEntradaDef* e = EncontrarEntrada(std::string(tabela) + "_" + std::string(coluna))) return e;
  return EncontrarEntrada(coluna);
}

std::shared_ptr<const TnDicionario> TnDicionario::Montar(const std::vector<TnFonteDeclaracoes>& fontes) {
  return TnMontadorDicionario().Montar(fontes);
}

// ---------------------------------------------------------------------------

bool EhCaractereNome(char c) { return EhLetra(c) || (c >= '0' && c <= '9') || c == '_' || c == '$'; }

// The empty test has to stay first, because nome[0] is read after it. The reserved-word search
// comes last, so it runs only for names that already have the right form.
bool EhIdentificadorValido(std::string_view nome) {
  return !nome.empty() && nome.size() <= kTamanhoMaximoNome && EhLetra(nome[0]) &&
         std::all_of(nome.begin(), nome.end(), EhCaractereNome) && !EhReservada(nome);
}

// Differs from EhIdentificadorValido in its longer limit and in having no reserved-word test, so
// DATE can name an entry but not a column.
bool EhNomeEntradaValido(std::string_view nome) {
  return !nome.empty() && nome.size() <= kTamanhoMaximoEntrada && EhLetra(nome[0]) &&
         std::all_of(nome.begin(), nome.end(), EhCaractereNome);
}

std::string NomeDerivado(std::string_view prefixo, std::string_view nome) {
  // Both parts are raised to upper case before measuring and hashing, so the same name in another
  // case gives the same result.
  std::string completo = EmMaiusculas(prefixo) + EmMaiusculas(nome);
  // A name of exactly 31 characters is kept whole: "PK" plus a 29-character table name is not
  // shortened.
  if (completo.size() <= kTamanhoMaximoNome) return completo;
  std::uint32_t hash = 2166136261u;  // FNV-1a
  // Bytes are taken as unsigned so that values above 127 hash alike whether or not char is signed;
  // the multiplication wraps at 32 bits. Changing the hash would change the names of constraints
  // already created in databases.
  for (unsigned char c : completo) {
    hash ^= c;
    hash *= 16777619u;
  }
  // Seven base-36 digits hold any 32-bit hash, as 36^7 is about 78 billion; six would not, at
  // about 2.2 billion against 4.3 billion.
  std::string sufixo(7, '0');
  // Fills from the right, lowest digit first, leaving leading zeros: a hash of 37 would give
  // 0000011.
  for (int i = 6; i >= 0; --i, hash /= 36) sufixo[i] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[hash % 36];
  // 31 - 8 leaves 23 characters of the name; with '_' and the seven digits the result is exactly
  // 31 long.
  return completo.substr(0, kTamanhoMaximoNome - 8) + "_" + sufixo;
}

}  // namespace fw
