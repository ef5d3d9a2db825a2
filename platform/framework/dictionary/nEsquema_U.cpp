/*
 * Brings a database up to the dictionary by adding what it lacks, and reports where the two
 * differ. The path is: LerCatalogo reads the engine's catalogue into a TnCatalogoBanco,
 * TnPlanoEsquema turns the missing objects into SQL steps, AplicarPassos runs them in one
 * transaction, and IncluirLinhasDeclaradas then inserts the declared rows in a second one. The
 * schema has to be committed first, since the rows go into tables the steps may just have created.
 * CompararEsquema works from the same catalogue but changes nothing. Existing columns are not
 * altered and nothing is dropped; a type that differs only appears in the comparison.
 */
#include "nEsquema_U.h"
#include "platform/framework/values/nTexto_U.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "nDDL_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nErroBanco_U.h"

namespace fw {

namespace {

// The connection type that selects the Firebird catalogue in LerCatalogo; any other value is read
// as PostgreSQL.
constexpr int kFirebird = 0;

// Each row of a catalogue query, its columns read by position.
void ParaCadaLinha(TnDMConexao& conexao, const std::string& sql,
                   const std::function<void(const TnClientDataSet&)>& fazer) {
  // The callback gets the open dataset itself, standing on the current row, so it has to copy out
  // whatever it wants to keep.
  auto ds = conexao.Abrir(sql);
  for (ds->First(); !ds->Eof(); ds->Next()) fazer(*ds);
}

// PostgreSQL keeps unquoted names in lower case and Firebird in upper case. Upper-casing both lets
// the rest of the code look dictionary names up by exact match, and lets TipoPostgres compare type
// names in capitals.
std::string Texto(const TnClientDataSet& ds, int campo) { return EmMaiusculas(ds.Valor(campo).ComoString()); }
int Inteiro(const TnClientDataSet& ds, int campo) {
  const TnValor& v = ds.Valor(campo);
  return v.EhNulo() ? 0 : static_cast<int>(v.ComoInt64());
}

// ---------------------------------------------------------------------------
// Firebird catalogue.

// RDB$FIELDS.RDB$FIELD_TYPE codes.
enum : int {
  fbSmallInt = 7, fbInteger = 8, fbFloat = 10, fbDate = 12, fbTime = 13, fbChar = 14, fbBigInt = 16,
  fbBoolean = 23, fbDouble = 27, fbTimeStamp = 35, fbVarchar = 37, fbBlob = 261,
};

// Firebird stores NUMERIC and DECIMAL in integer types and marks them by subtype 1 or 2 and a
// scale of zero or less. A NUMERIC(18,8) arrives as BIGINT with precision 18 and scale -8, and
// becomes FMTBCD with precision 18 and scale 8. Without this check it would pass for a LargeInt
// and differ from its declaration.
TnDefTipo TipoFirebird(int tipo, int subTipo, int tamanho, int precisao, int escala) {
  TnDefTipo d;
  const bool numerico = subTipo == 1 || subTipo == 2 || escala < 0;
  switch (tipo) {
    case fbSmallInt:
    case fbInteger:
    case fbBigInt:
      if (numerico) {
        d.tipo = TnTipoCampo::FMTBCD;
        d.precisao = precisao;
        d.escala = -escala;
      } else {
        d.tipo = tipo == fbSmallInt ? TnTipoCampo::SmallInt
                 : tipo == fbInteger ? TnTipoCampo::Integer
                                     : TnTipoCampo::LargeInt;
      }
      break;
    case fbFloat:
    case fbDouble: d.tipo = TnTipoCampo::Float; break;
    case fbDate: d.tipo = TnTipoCampo::Date; break;
    case fbTimeStamp: d.tipo = TnTipoCampo::TimeStamp; break;
    case fbBoolean: d.tipo = TnTipoCampo::Boolean; break;
    // The length is in characters, because the query takes RDB$CHARACTER_LENGTH; the byte length
    // would be larger under a multi-byte character set.
    case fbChar: d = {TnTipoCampo::FixedChar, tamanho, 0, 0}; break;
    case fbVarchar: d = {TnTipoCampo::String, tamanho, 0, 0}; break;
    // Subtype 1 is Firebird's text blob; the other subtypes count as binary.
    case fbBlob: d.tipo = subTipo == 1 ? TnTipoCampo::Memo : TnTipoCampo::Blob; break;
    default: break;  // TIME and others the dictionary does not declare
  }
  return d;
}

// Only views have a RDB$VIEW_BLR, which is how the second column tells them from tables. The
// system flag may be null on user objects, hence the COALESCE.
constexpr const char* kFbRelacoes =
    "SELECT TRIM(RDB$RELATION_NAME), CASE WHEN RDB$VIEW_BLR IS NULL THEN 0 ELSE 1 END "
    "FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0";
// A column's type lives in the domain its RDB$FIELD_SOURCE names, so RDB$FIELDS is joined in. NOT
// NULL may be set on the column or on the domain, and the column's own flag is looked at first.
// LerCatalogoFirebird reads this list by position: a column put in the middle shifts its indexes 2
// to 7.
constexpr const char* kFbColunas =
    "SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, "
    "COALESCE(F.RDB$FIELD_SUB_TYPE, 0), COALESCE(F.RDB$CHARACTER_LENGTH, 0), "
    "COALESCE(F.RDB$FIELD_PRECISION, 0), COALESCE(F.RDB$FIELD_SCALE, 0), "
    "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) "
    "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
    "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
    "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL";
constexpr const char* kFbIndices =
    "SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0";
constexpr const char* kFbChaves =
    "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'";
constexpr const char* kFbSequences =
    "SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0";

void LerCatalogoFirebird(TnDMConexao& con, TnCatalogoBanco& c) {
  // Naming the map entry is enough to create it, so a table is known to exist even before its
  // columns are read.
  ParaCadaLinha(con, kFbRelacoes, [&](const TnClientDataSet& ds) {
    if (Inteiro(ds, 1) == 1) c.views.insert(Texto(ds, 0));
    else c.tabelas[Texto(ds, 0)];
  });
  ParaCadaLinha(con, kFbColunas, [&](const TnClientDataSet& ds) {
    TnColunaBanco col{TipoFirebird(Inteiro(ds, 2), Inteiro(ds, 3), Inteiro(ds, 4), Inteiro(ds, 5), Inteiro(ds, 6)),
                      Inteiro(ds, 7) == 1};
    c.tabelas[Texto(ds, 0)].colunas[Texto(ds, 1)] = col;
  });
  ParaCadaLinha(con, kFbIndices, [&](const TnClientDataSet& ds) { c.indices.insert(Texto(ds, 0)); });
  ParaCadaLinha(con, kFbChaves, [&](const TnClientDataSet& ds) {
    // Looked up with find: indexing the map would add a table for a name that the first query did
    // not return.
    auto it = c.tabelas.find(Texto(ds, 0));
    if (it != c.tabelas.end()) it->second.temChavePrimaria = true;
  });
  ParaCadaLinha(con, kFbSequences, [&](const TnClientDataSet& ds) { c.sequences.insert(Texto(ds, 0)); });
}

// ---------------------------------------------------------------------------
// PostgreSQL catalogue (the current schema only).

TnDefTipo TipoPostgres(const std::string& tipo, int tamanho, int precisao, int escala) {
  // The names are those of information_schema's data_type, upper-cased by Texto. A type that is
  // not listed gives a default TnDefTipo rather than an error, so one unusual column does not stop
  // the whole catalogue from being read.
  if (tipo == "SMALLINT") return {TnTipoCampo::SmallInt};
  if (tipo == "INTEGER") return {TnTipoCampo::Integer};
  if (tipo == "BIGINT") return {TnTipoCampo::LargeInt};
  if (tipo == "CHARACTER VARYING") return {TnTipoCampo::String, tamanho};
  if (tipo == "CHARACTER") return {TnTipoCampo::FixedChar, tamanho};
  if (tipo == "TEXT") return {TnTipoCampo::Memo};
  if (tipo == "BYTEA") return {TnTipoCampo::Blob};
  if (tipo == "DATE") return {TnTipoCampo::Date};
  if (tipo == "TIMESTAMP WITHOUT TIME ZONE") return {TnTipoCampo::TimeStamp};
  if (tipo == "DOUBLE PRECISION" || tipo == "REAL") return {TnTipoCampo::Float};
  // The scale is taken as it comes, unlike Firebird's negative one. A NUMERIC declared without
  // precision arrives as 0 and 0, from the COALESCE in the query.
  if (tipo == "NUMERIC") return {TnTipoCampo::FMTBCD, 0, precisao, escala};
  if (tipo == "BOOLEAN") return {TnTipoCampo::Boolean};
  return {};
}

// The casts give plain VARCHAR and INTEGER columns in place of information_schema's own domain
// types. 63 bytes is PostgreSQL's default limit for identifiers, so names are not cut.
constexpr const char* kPgRelacoes =
    "SELECT CAST(table_name AS VARCHAR(63)), CASE WHEN table_type = 'VIEW' THEN 1 ELSE 0 END "
    "FROM information_schema.tables "
    "WHERE table_schema = current_schema()";
constexpr const char* kPgColunas =
    "SELECT CAST(c.table_name AS VARCHAR(63)), CAST(c.column_name AS VARCHAR(63)), "
    "CAST(c.data_type AS VARCHAR(63)), CAST(COALESCE(c.character_maximum_length, 0) AS INTEGER), "
    "CAST(COALESCE(c.numeric_precision, 0) AS INTEGER), CAST(COALESCE(c.numeric_scale, 0) AS INTEGER), "
    "CASE WHEN c.is_nullable = 'NO' THEN 1 ELSE 0 END "
    "FROM information_schema.columns c WHERE c.table_schema = current_schema()";
constexpr const char* kPgIndices =
    "SELECT CAST(indexname AS VARCHAR(63)) FROM pg_indexes WHERE schemaname = current_schema()";
constexpr const char* kPgChaves =
    "SELECT CAST(table_name AS VARCHAR(63)) FROM information_schema.table_constraints "
    "WHERE table_schema = current_schema() AND constraint_type = 'PRIMARY KEY'";
constexpr const char* kPgSequences =
    "SELECT CAST(sequence_name AS VARCHAR(63)) FROM information_schema.sequences "
    "WHERE sequence_schema = current_schema()";

void LerCatalogoPostgres(TnDMConexao& con, TnCatalogoBanco& c) {
  // Must run before the columns are read, as the views it collects are what the column step uses
  // to leave their columns out.
  ParaCadaLinha(con, kPgRelacoes, [&](const TnClientDataSet& ds) {
    if (Inteiro(ds, 1) == 1) c.views.insert(Texto(ds, 0));
    else c.tabelas[Texto(ds, 0)];
  });
  // The views' columns come too: joined with information_schema.tables on
  // the server, to leave them out, the read took seconds on a full schema.
  ParaCadaLinha(con, kPgColunas, [&](const TnClientDataSet& ds) {
    // Without this return, indexing c.tabelas below would create a table entry under the view's
    // name, and the view would pass for a table.
    if (c.views.contains(Texto(ds, 0))) return;
    TnColunaBanco col{TipoPostgres(Texto(ds, 2), Inteiro(ds, 3), Inteiro(ds, 4), Inteiro(ds, 5)), Inteiro(ds, 6) == 1};
    c.tabelas[Texto(ds, 0)].colunas[Texto(ds, 1)] = col;
  });
  ParaCadaLinha(con, kPgIndices, [&](const TnClientDataSet& ds) { c.indices.insert(Texto(ds, 0)); });
  ParaCadaLinha(con, kPgChaves, [&](const TnClientDataSet& ds) {
    auto it = c.tabelas.find(Texto(ds, 0));
    if (it != c.tabelas.end()) it->second.temChavePrimaria = true;
  });
  ParaCadaLinha(con, kPgSequences, [&](const TnClientDataSet& ds) { c.sequences.insert(Texto(ds, 0)); });
}

// Graphic and Blob are one column type on the engines.
TnDefTipo Normalizado(TnDefTipo t) {
  if (t.tipo == TnTipoCampo::Graphic) t.tipo = TnTipoCampo::Blob;
  return t;
}

// Nulo stands for a type that has no written form here, so it gets words of its own instead of
// going through EscreverDefTipo.
std::string NomeTipo(const TnDefTipo& t) {
  return t.tipo == TnTipoCampo::Nulo ? std::string("tipo desconhecido") : EscreverDefTipo(t);
}

// ---------------------------------------------------------------------------
// The steps that bring a database to the dictionary.

// Registro: a table of the upgrade's own, kept out of the report.
enum class TnTipoPasso { Sequence, Tabela, Coluna, Indice, View, Registro };

// One command of the upgrade. objeto is the name the report shows, such as TABLE.COLUMN for a
// column; sql is what gets executed.
struct TnPasso {
  TnTipoPasso tipo;
  std::string objeto;
  std::string sql;
};

// Works out the steps without running them; its one question to the database goes through
// tabelaTemLinhas_. It keeps references to the dictionary and the catalogue, so both must outlive
// it.
class TnPlanoEsquema {
 public:
  TnPlanoEsquema(const TnDicionario& d, const TnCatalogoBanco& c, int tipoCon,
                 std::function<bool(const std::string&)> tabelaTemLinhas)
      : d_(d), c_(c), tipoCon_(tipoCon), tabelaTemLinhas_(std::move(tabelaTemLinhas)) {}

  // The order of the steps is the order of execution, and later objects may need earlier ones: an
  // index can cover a column that was just added, and a view can read a new table. That is why
  // indexes have a loop of their own after all the tables. Objects are matched by name alone. The
  // steps are moved out at the end, so Montar is to be called once per plan.
  std::vector<TnPasso> Montar(std::vector<std::string>& avisos) {
    for (const auto& s : d_.Sequences()) {
      if (!c_.sequences.count(s.nome)) Adicionar(TnTipoPasso::Sequence, s.nome, SQLCriarSequence(s, tipoCon_));
    }
    for (const auto& t : d_.Tabelas()) PlanejarTabela(t, avisos);
    for (const auto& t : d_.Tabelas()) {
      for (const auto& i : t.indices) {
        if (!c_.indices.count(i.nome)) Adicionar(TnTipoPasso::Indice, i.nome, SQLCriarIndice(t, i, tipoCon_));
      }
    }
    // Taken in the order OrdenarViews gives and not as declared, since a view may select from
    // another view.
    for (const auto* v : OrdenarViews(d_)) {
      if (!c_.views.count(v->nome)) Adicionar(TnTipoPasso::View, v->nome, SQLCriarView(*v, tipoCon_));
    }
    return std::move(passos_);
  }

 private:
  void PlanejarTabela(const TnTabelaDef& t, std::vector<std::string>& avisos) {
    auto existente = c_.tabelas.find(t.nome);
    // A missing table is created whole, so its columns need no steps of their own.
    if (existente == c_.tabelas.end()) return Adicionar(TnTipoPasso::Tabela, t.nome, SQLCriarTabela(t, tipoCon_));
    for (const auto& col : t.colunas) {
      // A column that exists is passed over even if its type or NOT NULL differs; CompararColunas
      // is what reports that.
      if (existente->second.colunas.count(col.nome)) continue;
      // Rows already there would have no value for it.
      const bool semNotNull = col.obrigatorio && col.padrao.empty() && tabelaTemLinhas_(t.nome);
      // Take a NOT NULL column without a default: if the table has rows, it is added accepting
      // nulls and a warning is kept; if the table is empty, it is added as NOT NULL. On later runs
      // the column exists and is skipped, so the warning is given once, while CompararEsquema goes
      // on showing the difference. The row count is queried last in the condition, only when the
      // first two tests leave it to decide.
      if (semNotNull)
        avisos.push_back("Coluna " + t.nome + "." + col.nome +
                         " incluída aceitando nulos: a tabela já tem linhas e a coluna não tem valor padrão");
      Adicionar(TnTipoPasso::Coluna, t.nome + "." + col.nome, SQLAdicionarColuna(t, col, tipoCon_, !semNotNull));
    }
  }

  void Adicionar(TnTipoPasso tipo, std::string objeto, std::string sql) {
    passos_.push_back({tipo, std::move(objeto), std::move(sql)});
  }

  const TnDicionario& d_;
  const TnCatalogoBanco& c_;
  int tipoCon_;
  std::function<bool(const std::string&)> tabelaTemLinhas_;
  std::vector<TnPasso> passos_;
};

bool TabelaTemLinhas(TnDMConexao& con, const std::string& tabela) {
  auto ds = con.Abrir("SELECT COUNT(*) FROM " + tabela);  // a declared, validated name
  return !ds->IsEmpty() && ds->Valor(0).ComoInt64() > 0;
}

// Registro adds nothing to the report, so an upgrade that merely creates ENTREGAOFICIAL still has
// HouveMudanca return false.
void RegistrarPasso(const TnPasso& p, TnRelatorioEsquema& r) {
  switch (p.tipo) {
    case TnTipoPasso::Sequence: r.sequencesCriadas.push_back(p.objeto); break;
    case TnTipoPasso::Tabela: r.tabelasCriadas.push_back(p.objeto); break;
    case TnTipoPasso::Coluna: r.colunasAdicionadas.push_back(p.objeto); break;
    case TnTipoPasso::Indice: r.indicesCriados.push_back(p.objeto); break;
    case TnTipoPasso::View: r.viewsCriadas.push_back(p.objeto); break;
    case TnTipoPasso::Registro: break;
  }
}

// Runs fazer inside transaction 1: committed when it returns, rolled back
// when it throws.
template <typename F>
void EmTransacao(TnDMConexao& con, F&& fazer) {
  con.StartTransaction();
  try {
    fazer();
    con.Commit();
  } catch (...) {
    // Commit can itself throw after the transaction has ended, so the rollback is made only if one
    // is still open. The bare throw then passes on the first error unchanged.
    if (con.InTransaction()) con.RollBack();
    throw;
  }
}

// All steps share one transaction, so a failing command also undoes the ones before it, as both
// engines can roll back DDL. The error is wrapped inside the lambda to name the command, and still
// passes through EmTransacao's rollback.
void AplicarPassos(TnDMConexao& con, const std::vector<TnPasso>& passos, TnRelatorioEsquema& r) {
  if (passos.empty()) return;
  con.LimparCacheSQL();  // Firebird refuses DDL on a table a kept statement uses
  EmTransacao(con, [&] {
    for (const auto& p : passos) {
      try {
        con.Executar(p.sql);
      } catch (const std::exception& e) {
        throw EnEsquema("Falha ao atualizar o esquema do banco de dados no comando \"" + ResumirComando(p.sql) +
                        "\": " + e.what());
      }
    }
  });
  // Done after the commit, so the report lists only steps that took effect.
  for (const auto& p : passos) RegistrarPasso(p, r);
}

// ---------------------------------------------------------------------------
// Official and demo rows.
//
// Demo rows are written when their key is absent. Official rows follow what
// this database was delivered before: ENTREGAOFICIAL keeps one row per table
// and validity ever delivered, so an upgrade adds only the validities the
// database never had (a new year's table) and never brings back a row the
// user deleted, nor mixes official rows into a validity the user filled.

constexpr const char* kTabelaEntregas = "ENTREGAOFICIAL";
// Has to match the size of VIGENCIA in TabelaEntregas. It is compared with a std::string's size,
// so it counts bytes: an accented letter in UTF-8 takes two.
constexpr std::size_t kTamanhoVigencia = 200;

// Declared in a small dictionary of its own so that the table's SQL comes from the same
// SQLCriarTabela as the others. The static keeps that dictionary alive, which the returned
// reference depends on.
const TnTabelaDef& TabelaEntregas() {
  static const auto d = TnDicionario::Montar({{"platform/framework", "platform/framework/dictionary/nEsquema_U.cpp",
                                               "TABLE ENTREGAOFICIAL\n"
                                               "  TABELA    VARCHAR(31)   NOT NULL\n"
                                               "  VIGENCIA  VARCHAR(200)  NOT NULL\n"
                                               "  KEY TABELA, VIGENCIA\n"}});
  return d->PegarTabela(kTabelaEntregas);
}

// For the columns A and B of a table T this gives "INSERT INTO T (A, B) VALUES (:A, :B)". The
// parameter names are the column names, as Parametros supplies them.
std::string SQLIncluir(const TnTabelaDef& t, const std::vector<std::string>& colunas) {
  std::string nomes, valores;
  for (const auto& c : colunas) {
    nomes += (nomes.empty() ? "" : ", ") + c;
    valores += (valores.empty() ? ":" : ", :") + c;
  }
  return "INSERT INTO " + t.nome + " (" + nomes + ") VALUES (" + valores + ")";
}

// The column must be one the block lists. For another name the result is colunas.size(), which is
// no value's position, and the callers index the row with it unchecked.
std::size_t PosicaoColuna(const TnLinhasDef& bloco, const std::string& coluna) {
  return static_cast<std::size_t>(std::find(bloco.colunas.begin(), bloco.colunas.end(), coluna) -
                                  bloco.colunas.begin());
}

// The row's values of the given columns, as named parameters.
TnParametros Parametros(const TnTabelaDef& t, const TnLinhasDef& bloco, const TnValores& linha,
                        const std::vector<std::string>& colunas) {
  TnParametros p;
  for (const auto& c : colunas) {
    const TnValor& v = linha[PosicaoColuna(bloco, c)];
    // A null value carries no type of its own, so the parameter takes the declared type of the
    // column.
    if (v.EhNulo()) p.Nulo(c, t.Coluna(c)->tipo.tipo);
    else p.Adicionar(c, v);
  }
  return p;
}

// How many rows hold the row's values in the given columns (a null matches
// null; texts and binaries of unbounded size are not compared).
std::int64_t Contar(TnDMConexao& con, const TnTabelaDef& t, const TnLinhasDef& bloco, const TnValores& linha,
                    const std::vector<std::string>& colunas) {
  // For A=1 and B null the condition is "WHERE A = :A AND B IS NULL"; in SQL "B = :B" with a null
  // would match no row at all. If every column given is skipped as a text or binary, there is no
  // WHERE and all the table's rows are counted.
  std::string onde;
  TnParametros p;
  for (const auto& c : colunas) {
    const TnTipoCampo tipo = t.Coluna(c)->tipo.tipo;
    if (tipo == TnTipoCampo::Memo || tipo == TnTipoCampo::Blob || tipo == TnTipoCampo::Graphic) continue;
    const TnValor& v = linha[PosicaoColuna(bloco, c)];
    onde += (onde.empty() ? " WHERE " : " AND ") + c + (v.EhNulo() ? " IS NULL" : " = :" + c);
    if (!v.EhNulo()) p.Adicionar(c, v);
  }
  return con.Abrir("SELECT COUNT(*) FROM " + t.nome + onde, p)->Valor(0).ComoInt64();
}

// "CODIGOTABINSS=1 DATAINICIAL=01/01/2026", for the person reading the report.
std::string Descrever(const TnLinhasDef& bloco, const TnValores& linha, const std::vector<std::string>& colunas) {
  std::string r;
  for (const auto& c : colunas) r += (r.empty() ? "" : " ") + c + "=" + linha[PosicaoColuna(bloco, c)].ParaTexto();
  return r;
}

// The key columns that name a row's validity: the key up to its first date
// (the brackets of one table and date are one validity), or the whole key
// when it has no date (each row its own).
std::vector<std::string> ColunasVigencia(const TnTabelaDef& t) {
  // For a key of CODE, START DATE and BRACKET the result is the first two, so all brackets of one
  // code and date are handled together. When the date is the key's last column the result is the
  // whole key, just as without a date.
  std::vector<std::string> r;
  for (const auto& k : t.chave) {
    r.push_back(k);
    const TnTipoCampo tipo = t.Coluna(k)->tipo.tipo;
    if (tipo == TnTipoCampo::Date || tipo == TnTipoCampo::TimeStamp) break;
  }
  return r;
}

// One validity of a table's official rows: the declaration's rows of it.
struct TnVigencia {
  std::string chave;  // as ENTREGAOFICIAL keeps it
  std::string texto;
  // Block and row index of each row. The pointers lead into the dictionary, which must stay alive
  // while the deliveries are used.
  std::vector<std::pair<const TnLinhasDef*, std::size_t>> linhas;
};

// A table's official rows of every block, by validity in declaration order.
struct TnEntregaTabela {
  const TnTabelaDef* tabela = nullptr;
  std::vector<std::string> colunasVigencia;
  std::vector<TnVigencia> vigencias;

  // Rows with the same validity are gathered even when they come from different blocks. The key
  // joins the values with a bar and is the very text ENTREGAOFICIAL stores, so changing its format
  // would make validities already delivered look new.
  void Adicionar(const TnLinhasDef& bloco, std::size_t i) {
    const TnValores& linha = bloco.linhas[i];
    std::string chave;
    for (const auto& c : colunasVigencia) chave += (chave.empty() ? "" : "|") + linha[PosicaoColuna(bloco, c)].ComoString();
    auto it = std::find_if(vigencias.begin(), vigencias.end(), [&](const TnVigencia& v) { return v.chave == chave; });
    if (it == vigencias.end()) {
      // Checked when a validity first appears. EntregasDeclaradas finishes before the first table
      // is processed, so a key that is too long stops the run before any row is inserted.
      if (chave.size() > kTamanhoVigencia)
        throw EnEsquema("Vigência longa demais para o registro de entregas na tabela " + tabela->nome + ": " + chave);
      it = vigencias.insert(vigencias.end(), {chave, Descrever(bloco, linha, colunasVigencia), {}});
    }
    it->linhas.emplace_back(&bloco, i);
  }
};

std::vector<TnEntregaTabela> EntregasDeclaradas(const TnDicionario& d) {
  std::vector<TnEntregaTabela> r;
  for (const auto& bloco : d.Linhas()) {
    if (bloco.demo) continue;
    const TnTabelaDef& t = d.PegarTabela(bloco.tabela);
    // Compared by address, since PegarTabela returns a reference to the dictionary's own table.
    // This gives one TnEntregaTabela per table however many blocks it has.
    auto it = std::find_if(r.begin(), r.end(), [&](const TnEntregaTabela& e) { return e.tabela == &t; });
    if (it == r.end()) it = r.insert(r.end(), {&t, ColunasVigencia(t), {}});
    for (std::size_t i = 0; i < bloco.linhas.size(); ++i) it->Adicionar(bloco, i);
  }
  return r;
}

EnEsquema ErroLinha(const TnTabelaDef& t, const TnLinhasDef& bloco, std::size_t i, const std::exception& e) {
  // A copy of the block's origin moved to the row's own line, so the message points to the row and
  // not to the start of its block.
  TnOrigemDeclaracao o = bloco.origem;
  o.linha = bloco.linhasArquivo[i];
  return EnEsquema("Falha ao incluir a linha de " + o.Texto() + " na tabela " + t.nome + ": " + e.what());
}

// Decides for each validity whether its rows go in, and notes what was added and skipped. It
// relies on the caller's transaction: the delivery record and the rows must be committed together.
class TnIncluirOficiais {
 public:
  TnIncluirOficiais(TnDMConexao& con, TnRelatorioEsquema& r) : con_(con), r_(r) {}

  void Tabela(const TnEntregaTabela& e) {
    const TnTabelaDef& t = *e.tabela;
    // Read once per table. Registrar does not add to this set, and need not: each validity occurs
    // once in e.vigencias.
    std::set<std::string> entregues;
    auto ds = con_.Abrir("SELECT VIGENCIA FROM ENTREGAOFICIAL WHERE TABELA = :TABELA", {{"TABELA", t.nome}});
    for (ds->First(); !ds->Eof(); ds->Next()) entregues.insert(ds->Valor(0).ComoString());
    // When the validity is the whole key, each row is its own validity. The report then gets one
    // total per table instead of an item for every row.
    const bool porLinha = e.colunasVigencia.size() == t.chave.size();
    int incluidasTabela = 0;
    for (const auto& v : e.vigencias) {
      const int n = Vigencia(e, v, entregues.count(v.chave) > 0, porLinha);
      if (n > 0 && !porLinha) r_.oficiaisIncluidas.push_back({t.nome, v.texto, n});
      incluidasTabela += n;
    }
    if (incluidasTabela > 0 && porLinha) r_.oficiaisIncluidas.push_back({t.nome, "", incluidasTabela});
    r_.linhasOficiais += incluidasTabela;
  }

 private:
  // Returns how many rows were added.
  int Vigencia(const TnEntregaTabela& e, const TnVigencia& v, bool entregue, bool porLinha) {
    // A validity already delivered gets no rows, nor does one holding rows that differ from the
    // declaration. Otherwise it is recorded, and its rows are inserted if it was empty.
    const TnTabelaDef& t = *e.tabela;
    // Runs parallel to v.linhas: presente[k] tells whether the key of row k is in the table.
    std::vector<bool> presente;
    std::int64_t iguais = 0;  // present with the declared values
    for (const auto& [bloco, i] : v.linhas) {
      try {
        presente.push_back(Contar(con_, t, *bloco, bloco->linhas[i], t.chave) > 0);
        // Counts a row at most once, and only if all its comparable columns match, not just the
        // key. It is needed only to judge a validity that has no delivery record.
        if (presente.back() && !entregue) iguais += Contar(con_, t, *bloco, bloco->linhas[i], bloco->colunas) > 0;
      } catch (const std::exception& x) {
        throw ErroLinha(t, *bloco, i, x);
      }
    }
    const char* jaEntregue =
        porLinha ? "a linha já foi entregue a este banco de dados" : "a vigência já foi entregue a este banco de dados";
    std::string motivo;
    if (entregue) {
      motivo = jaEntregue;
    } else {
      // Any row would serve here, as all of them share the validity's columns.
      const auto& [bloco0, i0] = v.linhas.front();
      const std::int64_t naVigencia = Contar(con_, t, *bloco0, bloco0->linhas[i0], e.colunasVigencia);
      // Take a validity declared with 4 rows. With 4 rows in the table and one of them edited,
      // iguais is 3 and naVigencia 4, so it is the user's: nothing is added or recorded. With 3
      // untouched rows both are 3, so it is recorded as delivered and the missing row stays out.
      // With no rows both are 0, and it is recorded and all 4 are inserted.
      if (naVigencia > iguais) {
        // A row of the validity that is not a delivered one as delivered: the user's.
        motivo = "a vigência " + v.texto + " já tem linhas do usuário";
      } else {
        Registrar(t, v);
        // Only delivered rows there: written before this record was kept.
        if (naVigencia > 0) motivo = jaEntregue;
      }
    }
    int incluidas = 0;
    for (std::size_t k = 0; k < v.linhas.size(); ++k) {
      // A row whose key exists is neither inserted nor listed as skipped, even if its other values
      // differ.
      if (presente[k]) continue;
      const auto& [bloco, i] = v.linhas[k];
      const TnValores& linha = bloco->linhas[i];
      if (!motivo.empty()) {
        // Not remembered between runs: an official row the user deleted is listed again at each
        // upgrade.
        r_.oficiaisPuladas.push_back({t.nome, Descrever(*bloco, linha, t.chave), motivo});
        continue;
      }
      try {
        con_.Executar(SQLIncluir(t, bloco->colunas), Parametros(t, *bloco, linha, bloco->colunas));
      } catch (const std::exception& x) {
        throw ErroLinha(t, *bloco, i, x);
      }
      ++incluidas;
    }
    return incluidas;
  }

  void Registrar(const TnTabelaDef& t, const TnVigencia& v) {
    // Stores chave, the value Tabela compares on the next run, and not texto, which is for the
    // report.
    con_.Executar("INSERT INTO ENTREGAOFICIAL (TABELA, VIGENCIA) VALUES (:TABELA, :VIGENCIA)",
                  {{"TABELA", t.nome}, {"VIGENCIA", v.chave}});
  }

  TnDMConexao& con_;
  TnRelatorioEsquema& r_;
};

// Inserts the demo block's rows whose key is absent; returns how many.
int IncluirLinhasDemo(TnDMConexao& con, const TnDicionario& d, const TnLinhasDef& bloco) {
  const TnTabelaDef& t = d.PegarTabela(bloco.tabela);
  // Built once, since all rows of a block share its columns.
  const std::string incluir = SQLIncluir(t, bloco.colunas);
  int incluidas = 0;
  for (std::size_t i = 0; i < bloco.linhas.size(); ++i) {
    try {
      const TnValores& linha = bloco.linhas[i];
      // Only the key counts: a demo row that was edited keeps its values, and one that was deleted
      // comes back on the next run with demo rows on.
      if (Contar(con, t, bloco, linha, t.chave) > 0) continue;
      con.Executar(incluir, Parametros(t, bloco, linha, bloco.colunas));
      ++incluidas;
    } catch (const std::exception& e) {
      throw ErroLinha(t, bloco, i, e);
    }
  }
  return incluidas;
}

void IncluirLinhasDeclaradas(TnDMConexao& con, const TnDicionario& d, bool demo, TnRelatorioEsquema& r) {
  // Filled inside the transaction and copied to r only after the commit, so a rollback leaves no
  // rows in the report that are not in the database.
  TnRelatorioEsquema novo;
  EmTransacao(con, [&] {
    TnIncluirOficiais oficiais(con, novo);
    // Official rows go first. A demo row already sitting in a declared validity would be counted
    // as the user's and keep the official rows out.
    for (const auto& e : EntregasDeclaradas(d)) oficiais.Tabela(e);
    if (!demo) return;
    for (const auto& bloco : d.Linhas())
      if (bloco.demo) novo.linhasDemo += IncluirLinhasDemo(con, d, bloco);
  });
  r.linhasOficiais += novo.linhasOficiais;
  r.linhasDemo += novo.linhasDemo;
  r.oficiaisIncluidas = std::move(novo.oficiaisIncluidas);
  r.oficiaisPuladas = std::move(novo.oficiaisPuladas);
}

// "1 tabela criada" / "2 tabelas criadas".
std::string Contagem(std::size_t n, const char* singular, const char* plural) {
  return std::to_string(n) + " " + (n == 1 ? singular : plural);
}

void AdicionarDiferenca(std::vector<TnDiferencaEsquema>& r, TnTipoDiferenca tipo, std::string objeto,
                        std::string descricao) {
  r.push_back({tipo, std::move(objeto), std::move(descricao)});
}

void CompararColunas(const TnTabelaDef& t, const TnTabelaBanco& b, std::vector<TnDiferencaEsquema>& r) {
  // A missing primary key does not end the comparison; the columns are still checked.
  if (!b.temChavePrimaria)
    AdicionarDiferenca(r, TnTipoDiferenca::ChaveAusente, t.nome, "Tabela " + t.nome + " sem chave primária no banco");
  for (const auto& col : t.colunas) {
    const std::string nome = t.nome + "." + col.nome;
    auto it = b.colunas.find(col.nome);
    if (it == b.colunas.end()) {
      AdicionarDiferenca(r, TnTipoDiferenca::ColunaAusente, nome, "Coluna " + nome + " ausente no banco");
      continue;
    }
    const TnColunaBanco& cb = it->second;
    // One difference at most per column: when the types differ, a NOT NULL that also differs is
    // not mentioned until the types agree.
    if (Normalizado(cb.tipo) != Normalizado(col.tipo)) {
      AdicionarDiferenca(r, TnTipoDiferenca::TipoDiferente, nome,
                         "Coluna " + nome + ": " + NomeTipo(cb.tipo) + " no banco, " + NomeTipo(col.tipo) +
                             " declarado");
    } else if (cb.obrigatorio != col.obrigatorio) {
      AdicionarDiferenca(r, TnTipoDiferenca::ObrigatoriedadeDiferente, nome,
                         "Coluna " + nome +
                             (col.obrigatorio ? ": declarada NOT NULL, o banco aceita nulos"
                                              : ": o banco exige NOT NULL, a declaração aceita nulos"));
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------

TnCatalogoBanco LerCatalogo(TnDMConexao& conexao) {
  TnCatalogoBanco c;
  if (conexao.PegarTipoCon() == kFirebird) LerCatalogoFirebird(conexao, c);
  else LerCatalogoPostgres(conexao, c);
  return c;
}

// Reads the catalogue, plans, applies the schema, then inserts the rows. If the rows fail, the
// schema changes are already committed and stay; the next run finds those objects and goes on to
// the rows.
TnRelatorioEsquema CriarOuAtualizarEsquema(TnDMConexao& conexao, const TnOpcoesEsquema& opcoes) {
  // EmTransacao starts and commits transaction 1 itself, so it must not be open already: the
  // caller's pending work would be mixed with the upgrade's.
  if (conexao.InTransaction())
    throw std::logic_error("CriarOuAtualizarEsquema roda fora da transação 1");
  const auto dicionario = opcoes.dicionario ? opcoes.dicionario : TnDicionario::Instancia();
  TnRelatorioEsquema r;
  const TnCatalogoBanco catalogo = LerCatalogo(conexao);
  TnPlanoEsquema plano(*dicionario, catalogo, conexao.PegarTipoCon(),
                       [&](const std::string& tabela) { return TabelaTemLinhas(conexao, tabela); });
  std::vector<std::string> avisos;
  std::vector<TnPasso> passos = plano.Montar(avisos);
  // Planned here because the table belongs to no application dictionary. It must exist before the
  // official rows are handled, as Tabela selects from it even when nothing was delivered yet.
  if (!catalogo.tabelas.count(kTabelaEntregas))
    passos.push_back({TnTipoPasso::Registro, kTabelaEntregas, SQLCriarTabela(TabelaEntregas(), conexao.PegarTipoCon())});
  AplicarPassos(conexao, passos, r);
  r.avisos = std::move(avisos);
  IncluirLinhasDeclaradas(conexao, *dicionario, opcoes.demo, r);
  return r;
}

// Warnings and skipped official rows do not count as a change, so a run that only repeats them
// returns false.
bool TnRelatorioEsquema::HouveMudanca() const {
  return !tabelasCriadas.empty() || !colunasAdicionadas.empty() || !indicesCriados.empty() ||
         !sequencesCriadas.empty() || !viewsCriadas.empty() || linhasOficiais > 0 || linhasDemo > 0;
}

std::string TnRelatorioEsquema::Resumo() const {
  std::string r = "Esquema do banco de dados: " + Contagem(tabelasCriadas.size(), "tabela criada", "tabelas criadas") +
                  ", " + Contagem(colunasAdicionadas.size(), "coluna adicionada", "colunas adicionadas") + ", " +
                  Contagem(indicesCriados.size(), "índice criado", "índices criados") + ", " +
                  Contagem(sequencesCriadas.size(), "sequence criada", "sequences criadas") + ", " +
                  Contagem(viewsCriadas.size(), "view criada", "views criadas") + ", " +
                  Contagem(static_cast<std::size_t>(linhasOficiais), "linha oficial incluída",
                           "linhas oficiais incluídas") +
                  ", " +
                  Contagem(static_cast<std::size_t>(linhasDemo), "linha de demonstração incluída",
                           "linhas de demonstração incluídas") +
                  ".";
  // vigencia is empty for tables whose rows are each their own validity, and the text then names
  // just the table.
  for (const auto& i : oficiaisIncluidas)
    r += "\nIncluídas em " + i.tabela + (i.vigencia.empty() ? "" : ", vigência " + i.vigencia) + ": " +
         Contagem(static_cast<std::size_t>(i.linhas), "linha oficial", "linhas oficiais");
  for (const auto& p : oficiaisPuladas)
    r += "\nLinha oficial não incluída em " + p.tabela + " (" + p.linha + "): " + p.motivo;
  for (const auto& a : avisos) r += "\nAviso: " + a;
  return r;
}

// Works on the catalogue in memory and needs no connection. The order of the result follows the
// declarations: sequences, then each table with its columns and indexes, then views.
std::vector<TnDiferencaEsquema> CompararEsquema(const TnDicionario& d, const TnCatalogoBanco& c) {
  std::vector<TnDiferencaEsquema> r;
  for (const auto& s : d.Sequences()) {
    if (!c.sequences.count(s.nome))
      AdicionarDiferenca(r, TnTipoDiferenca::SequenceAusente, s.nome, "Sequence " + s.nome + " ausente no banco");
  }
  for (const auto& t : d.Tabelas()) {
    auto it = c.tabelas.find(t.nome);
    if (it == c.tabelas.end()) {
      AdicionarDiferenca(r, TnTipoDiferenca::TabelaAusente, t.nome, "Tabela " + t.nome + " ausente no banco");
      // A missing table counts as one difference; its columns and indexes are not listed as
      // missing too.
      continue;
    }
    CompararColunas(t, it->second, r);
    for (const auto& i : t.indices) {
      // Indexes are compared by name, so one with the same name over other columns is not noticed.
      if (!c.indices.count(i.nome))
        AdicionarDiferenca(r, TnTipoDiferenca::IndiceAusente, i.nome,
                           "Índice " + i.nome + " da tabela " + t.nome + " ausente no banco");
    }
  }
  for (const auto& v : d.Views()) {
    if (!c.views.count(v.nome))
      AdicionarDiferenca(r, TnTipoDiferenca::ViewAusente, v.nome, "View " + v.nome + " ausente no banco");
  }
  return r;
}

std::vector<TnDiferencaEsquema> CompararEsquema(TnDMConexao& conexao, std::shared_ptr<const TnDicionario> dicionario) {
  // A null dictionary means the embedded one, as in CriarOuAtualizarEsquema.
  if (!dicionario) dicionario = TnDicionario::Instancia();
  return CompararEsquema(*dicionario, LerCatalogo(conexao));
}

std::string DescreverDiferencas(const std::vector<TnDiferencaEsquema>& diferencas) {
  // Equality is said in words, so the caller has no empty text to interpret.
  if (diferencas.empty()) return "Nenhuma diferença entre o dicionário e o banco de dados.";
  std::string r;
  for (const auto& d : diferencas) r += (r.empty() ? "" : "\n") + d.descricao;
  return r;
}

}  // namespace fw
