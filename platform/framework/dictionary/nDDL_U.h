#pragma once
// DDL per engine from the data dictionary: engine 0 Firebird 3, engine 3
// PostgreSQL. Names are written unquoted and upper case: Firebird keeps them
// upper case and PostgreSQL folds them to lower case, so the system's SQL,
// written with unquoted upper-case names, finds them on both.
// Firebird texts use the database's character set (UTF8).
#include <string>
#include <vector>

#include "nDicionario_U.h"

namespace fw {

// "VARCHAR(60)", "BLOB SUB_TYPE TEXT" / "TEXT", "DOUBLE PRECISION", ...
// Throws std::invalid_argument for an engine other than 0 or 3.
std::string TipoColunaSQL(const TnDefTipo& tipo, int tipoCon);

// "NOME VARCHAR(60) DEFAULT 'x' NOT NULL"; comNotNull false leaves NOT NULL out.
std::string DefinicaoColunaSQL(const TnColunaDef& coluna, int tipoCon, bool comNotNull = true);

// CREATE TABLE with every column and the key as the named constraint
// PRIMARY KEY (NomeChavePrimaria()).
std::string SQLCriarTabela(const TnTabelaDef& tabela, int tipoCon);
std::string SQLAdicionarColuna(const TnTabelaDef& tabela, const TnColunaDef& coluna, int tipoCon,
                               bool comNotNull = true);
// CREATE [UNIQUE] [DESCENDING] INDEX (PostgreSQL: DESC on each column).
std::string SQLCriarIndice(const TnTabelaDef& tabela, const TnIndiceDef& indice, int tipoCon);
std::string SQLCriarSequence(const TnSequenceDef& sequence, int tipoCon);
std::string SQLCriarView(const TnViewDef& view, int tipoCon);

// The views in an order in which each comes after the views its text names.
std::vector<const TnViewDef*> OrdenarViews(const TnDicionario& dicionario);

// Every statement that builds the dictionary's schema on an empty database:
// sequences, tables, indexes, views.
std::vector<std::string> SQLCriarEsquema(const TnDicionario& dicionario, int tipoCon);

}  // namespace fw
