#include "nDDL_U.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <stdexcept>

namespace fw {

namespace {

constexpr int kFirebird = 0;
constexpr int kPostgres = 3;

void ValidarTipoCon(int tipoCon) {
  if (tipoCon != kFirebird && tipoCon != kPostgres)
    throw std::invalid_argument("Banco de dados tipo " + std::to_string(tipoCon) + " não suportado");
}

// Names reach SQL text unquoted: the dictionary checked them, check again.
const std::string& Nome(const std::string& nome) {
  if (!EhIdentificadorValido(nome)) throw std::invalid_argument("Nome inválido em DDL: '" + nome + "'");
  return nome;
}

std::string ListaColunas(const std::vector<std::string>& colunas, const char* sufixo = "") {
  std::string r;
  for (const auto& c : colunas) {
    if (!r.empty()) r += ", ";
    r += Nome(c) + sufixo;
  }
  return r;
}

bool EhCaractereNome(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// Whether the SQL text names the identifier as a whole word, without regard to case.
bool CitaNome(std::string_view sql, std::string_view nome) {
  const auto igual = [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  };
  auto it = sql.begin();
  while ((it = std::search(it, sql.end(), nome.begin(), nome.end(), igual)) != sql.end()) {
    const bool inicio = it == sql.begin() || !EhCaractereNome(*(it - 1));
    const auto fim = it + static_cast<std::ptrdiff_t>(nome.size());
    if (inicio && (fim == sql.end() || !EhCaractereNome(*fim))) return true;
    ++it;
  }
  return false;
}

}  // namespace

std::string TipoColunaSQL(const TnDefTipo& tipo, int tipoCon) {
  ValidarTipoCon(tipoCon);
  const bool fb = tipoCon == kFirebird;
  switch (tipo.tipo) {
    case TnTipoCampo::SmallInt: return "SMALLINT";
    case TnTipoCampo::Integer: return "INTEGER";
    case TnTipoCampo::LargeInt: return "BIGINT";
    case TnTipoCampo::String: return "VARCHAR(" + std::to_string(tipo.tamanho) + ")";
    case TnTipoCampo::FixedChar: return "CHAR(" + std::to_string(tipo.tamanho) + ")";
    case TnTipoCampo::Memo: return fb ? "BLOB SUB_TYPE TEXT" : "TEXT";
    case TnTipoCampo::Blob:
    case TnTipoCampo::Graphic: return fb ? "BLOB SUB_TYPE BINARY" : "BYTEA";
    case TnTipoCampo::Date: return "DATE";
    case TnTipoCampo::TimeStamp: return "TIMESTAMP";
    case TnTipoCampo::Float: return "DOUBLE PRECISION";
    case TnTipoCampo::FMTBCD:
      return "NUMERIC(" + std::to_string(tipo.precisao) + "," + std::to_string(tipo.escala) + ")";
    case TnTipoCampo::Boolean: return "BOOLEAN";
    case TnTipoCampo::Nulo: break;
  }
  throw std::invalid_argument("Coluna sem tipo");
}

std::string DefinicaoColunaSQL(const TnColunaDef& coluna, int tipoCon, bool comNotNull) {
  std::string r = Nome(coluna.nome) + " " + TipoColunaSQL(coluna.tipo, tipoCon);
  // Firebird wants DEFAULT before NOT NULL; PostgreSQL takes either order.
  if (!coluna.padrao.empty()) r += " DEFAULT " + coluna.padrao;
  if (coluna.obrigatorio && comNotNull) r += " NOT NULL";
  return r;
}

std::string SQLCriarTabela(const TnTabelaDef& tabela, int tipoCon) {
  std::string r = "CREATE TABLE " + Nome(tabela.nome) + " (\n";
  for (const auto& c : tabela.colunas) r += "  " + DefinicaoColunaSQL(c, tipoCon) + ",\n";
  r += "  CONSTRAINT " + Nome(tabela.NomeChavePrimaria()) + " PRIMARY KEY (" + ListaColunas(tabela.chave) + ")\n)";
  return r;
}

std::string SQLAdicionarColuna(const TnTabelaDef& tabela, const TnColunaDef& coluna, int tipoCon, bool comNotNull) {
  // Firebird: ALTER TABLE T ADD C ...; PostgreSQL: ALTER TABLE T ADD COLUMN C ...
  return "ALTER TABLE " + Nome(tabela.nome) + (tipoCon == kPostgres ? " ADD COLUMN " : " ADD ") +
         DefinicaoColunaSQL(coluna, tipoCon, comNotNull);
}

std::string SQLCriarIndice(const TnTabelaDef& tabela, const TnIndiceDef& indice, int tipoCon) {
  ValidarTipoCon(tipoCon);
  std::string r = "CREATE ";
  if (indice.unico) r += "UNIQUE ";
  const bool descendenteNoIndice = indice.descendente && tipoCon == kFirebird;
  if (descendenteNoIndice) r += "DESCENDING ";
  const char* sufixo = indice.descendente && tipoCon == kPostgres ? " DESC" : "";
  return r + "INDEX " + Nome(indice.nome) + " ON " + Nome(tabela.nome) + " (" + ListaColunas(indice.colunas, sufixo) +
         ")";
}

std::string SQLCriarSequence(const TnSequenceDef& sequence, int tipoCon) {
  ValidarTipoCon(tipoCon);
  return "CREATE SEQUENCE " + Nome(sequence.nome);
}

std::string SQLCriarView(const TnViewDef& view, int tipoCon) {
  ValidarTipoCon(tipoCon);
  return "CREATE VIEW " + Nome(view.nome) + " AS\n" + view.SqlPara(tipoCon);
}

std::vector<const TnViewDef*> OrdenarViews(const TnDicionario& dicionario) {
  const auto& views = dicionario.Views();
  std::vector<const TnViewDef*> ordem;
  std::map<const TnViewDef*, int> estado;  // 1 visiting, 2 done
  std::function<void(const TnViewDef&)> visitar = [&](const TnViewDef& v) {
    int& e = estado[&v];
    if (e == 2) return;
    if (e == 1)
      throw EnDicionario(v.origem.Texto() + ": a view " + v.nome + " depende de si mesma (ciclo entre views)");
    e = 1;
    const std::string textos = v.sql + "\n" + v.sqlFirebird + "\n" + v.sqlPostgres;
    for (const auto& outra : views) {
      if (&outra != &v && CitaNome(textos, outra.nome)) visitar(outra);
    }
    estado[&v] = 2;
    ordem.push_back(&v);
  };
  for (const auto& v : views) visitar(v);
  return ordem;
}

std::vector<std::string> SQLCriarEsquema(const TnDicionario& dicionario, int tipoCon) {
  std::vector<std::string> r;
  for (const auto& s : dicionario.Sequences()) r.push_back(SQLCriarSequence(s, tipoCon));
  for (const auto& t : dicionario.Tabelas()) r.push_back(SQLCriarTabela(t, tipoCon));
  for (const auto& t : dicionario.Tabelas()) {
    for (const auto& i : t.indices) r.push_back(SQLCriarIndice(t, i, tipoCon));
  }
  for (const auto* v : OrdenarViews(dicionario)) r.push_back(SQLCriarView(*v, tipoCon));
  return r;
}

}  // namespace fw
