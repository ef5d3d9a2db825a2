#pragma once
// The data dictionary: every table, sequence and view the system reads or
// writes, declared once in the folder of the subsystem that owns it, in
// declaration files (*.tbl) that the build embeds (cmake/EmbedSchema.cmake).
//
// Declaration format, one item a line; '#' starts a comment (outside quotes);
// names are case-insensitive and kept upper case; indentation is free:
//
//   TABLE EMPRESA "Empresas"                       table, optional caption
//     CODIGOEMPRESA  SMALLINT      NOT NULL        column: name, type,
//     NOMEEMPRESA    VARCHAR(100)  NOT NULL "Nome"   NOT NULL, DEFAULT literal,
//     SITUACAO       CHAR(1)       DEFAULT 'A'       optional caption
//     KEY CODIGOEMPRESA                            primary key (required)
//     INDEX IXEMPRESANOME NOMEEMPRESA              [UNIQUE] [DESCENDING] INDEX
//   SEQUENCE GEN_CHAVEDEBITOFOLHA
//   VIEW VWEMPRESA "Empresas"                      a SELECT up to END; FOR
//     SELECT CODIGOEMPRESA, NOMEEMPRESA FROM EMPRESA  FIREBIRD / FOR POSTGRESQL
//   END                                            lines start an engine's text
//   ROWS OPCAOSISTEMA CODIGOOPCAOSISTEMA, ORDEMEVENTO   official rows (always
//     1, 1                                              loaded); DEMO ROWS are
//   END                                                 loaded with --demo only
//
//   ENTRY DICSIMNAO CHAR(1) "Sim/Não"              named entry: name, optional
//     VALUES "Sim=1" "Não=0"                         type and label; clauses up
//     CONTROL CHECKBOX  DEFAULT '0'                  to END, any number a line
//   END
//   ENTRY CODIGOEMPRESA SMALLINT "Empresa" END     a short entry on one line
//   TABLE FUNCPESSOA
//     DEFFISICA CHAR(1) NOT NULL ENTRY DICSIMNAO   a column bound explicitly
//
// Entry clauses: LABEL "x", HINT "x", FORMAT "#,##0.00" (display format),
// MASK "99.999-999;0" (edit mask), MAXLENGTH n, VALUES "caption=value" ...
// (one or more texts), DEFAULT literal or DEFAULT EXPRESSION "x", CONTROL
// EDIT|LINKEDIT|DATE|MONTHYEAR|MEMO|IMAGE|CHECKBOX|CHECKLIST|COMBO, UPPER,
// REQUIRED, OPTIONAL (not required, even on a NOT NULL column), HIDDEN,
// READONLY, DISABLED (starts disabled; an ENABLED expression may enable it),
// FIXEDKEY / CHANGEABLEKEY (a saved row's key value may not / may change;
// key columns are fixed unless told), LOOKUP registry class, TWIN lookup-twin
// class, KEYS "A;B" (this side's fields), LOOKUPKEYS "A;B" (the registry's),
// RESULT "NOMEFUNC;CPFFUNC", MESSAGE "invalid-value text", AUTOINC [MIN n]
// [MAX n] (next free code within the other key columns), RANGE [MIN n]
// [MAX n] ["message"] (the value's limits, checked on post), CONSTRAINT
// "x = '1' OR x = '0'" ["message"] (the filter language, any name standing
// for the value; a null passes unless the text tests for it, "x IS NOT NULL
// AND x >= 1"; an entry has a RANGE or a CONSTRAINT, not both), HOUR 0|4|6,
// EXPRESSION VALUE|ENABLED|REQUIRED|VISIBLE|CLEAR|MASK "x". Entry names are
// letters, digits and '_' up to 63 characters; "TABLE_COLUMN" names an entry
// for one column. A column takes the entry it names (ENTRY x), else
// "TABLE_COLUMN", else the entry of its own name (EntradaDaColuna).
// What the parser cannot decide alone (expressions, the columns an entry is
// bound to, the plug-ins' classes) VerificarEntradas checks
// (nVerificacaoEntradas_U.h); `tavirel db check` runs it.
//
// Types as LerDefTipo reads them: SMALLINT, INTEGER, BIGINT, VARCHAR(n),
// CHAR(n), MEMO, BLOB, GRAPHIC, DATE, TIMESTAMP, FLOAT, NUMERIC(p,s), BOOLEAN.
// Literals: 12, -1.50, 'text' ('' for a quote), TRUE, FALSE, NULL, and for
// defaults CURRENT_DATE and CURRENT_TIMESTAMP; dates are written 'yyyy-mm-dd'
// (rows also take 'dd/mm/yyyy'). Key columns are required even when not marked.
// A line beginning TABLE, SEQUENCE, VIEW, ROWS, DEMO ROWS, ENTRY or END opens or
// closes a block, so no column bears those names (they are reserved anyway).
// Errors name the file and line: "registries/company/schema/x.tbl:12: ...".
//
// The process-wide dictionary (TnDicionario::Instancia) is parsed on first use
// from every registered file, and again after a library registers or removes
// files (dlopen/dlclose). A snapshot never changes: lookups are thread-safe.
#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/modules/nContextoHost_U.h"
#include "nEntradaDicionario_U.h"
#include "platform/framework/values/nTipoCampo_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

// A declaration file that is wrong, or a lookup of an undeclared name.
class EnDicionario : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a declaration stands: "platform/framework/schema/suite.tbl:12".
struct TnOrigemDeclaracao {
  std::string dono;     // owner folder, e.g. "platform/framework"
  std::string arquivo;  // file path from the project root
  int linha = 0;
  std::string Texto() const;
};

struct TnColunaDef {
  std::string nome;
  TnDefTipo tipo;
  bool obrigatorio = false;  // NOT NULL
  std::string padrao;        // DEFAULT as an SQL literal both engines accept; empty: none
  std::string titulo;        // caption, may be empty
  std::string entrada;       // entry named by ENTRY x on the column line, or empty
  int linha = 0;
};

struct TnIndiceDef {
  std::string nome;
  std::vector<std::string> colunas;
  bool unico = false;
  bool descendente = false;
  int linha = 0;
};

struct TnTabelaDef {
  std::string nome;
  std::string titulo;
  TnOrigemDeclaracao origem;
  std::vector<TnColunaDef> colunas;  // declaration order
  std::vector<std::string> chave;
  std::vector<TnIndiceDef> indices;

  const TnColunaDef* Coluna(std::string_view nome) const;  // case-insensitive; nullptr
  bool EhChave(std::string_view coluna) const;
  // The primary-key constraint's name: "PK" + table (see NomeDerivado).
  std::string NomeChavePrimaria() const;
};

struct TnSequenceDef {
  std::string nome;
  TnOrigemDeclaracao origem;
};

struct TnViewDef {
  std::string nome;
  std::string titulo;
  TnOrigemDeclaracao origem;
  std::string sql;          // general text (may be empty when both engines have their own)
  std::string sqlFirebird;  // engine 0's own text, or empty
  std::string sqlPostgres;  // engine 3's own text, or empty
  const std::string& SqlPara(int tipoCon) const;
};

// One ROWS block: literal rows of a declared table, values already converted
// to the columns' types.
struct TnLinhasDef {
  std::string tabela;
  bool demo = false;
  TnOrigemDeclaracao origem;
  std::vector<std::string> colunas;
  std::vector<TnValores> linhas;
  std::vector<int> linhasArquivo;  // line of each row in its file
};

// One embedded declaration file. The texts live in the registering library.
struct TnFonteDeclaracoes {
  std::string_view dono;
  std::string_view arquivo;
  std::string_view texto;
};

class TnDicionario {
 public:
  // The dictionary of the files registered now. Throws EnDicionario naming
  // file and line when a file is wrong or two files declare the same name.
  static std::shared_ptr<const TnDicionario> Instancia();
  // A dictionary of the given files only (tests, tools). Throws EnDicionario.
  static std::shared_ptr<const TnDicionario> Montar(const std::vector<TnFonteDeclaracoes>& fontes);

  const std::vector<TnTabelaDef>& Tabelas() const { return tabelas_; }
  const std::vector<TnSequenceDef>& Sequences() const { return sequences_; }
  const std::vector<TnViewDef>& Views() const { return views_; }
  const std::vector<TnLinhasDef>& Linhas() const { return linhas_; }
  const std::vector<TnEntradaDef>& Entradas() const { return entradas_; }

  // Lookups by name without regard to case; nullptr when not declared.
  const TnTabelaDef* Tabela(std::string_view nome) const;
  const TnSequenceDef* Sequence(std::string_view nome) const;
  const TnViewDef* View(std::string_view nome) const;
  // As Tabela, but throws EnDicionario "Tabela X não declarada no dicionário".
  const TnTabelaDef& PegarTabela(std::string_view nome) const;
  // Named entries: EncontrarEntrada gives nullptr when not declared; Entrada
  // throws EnDicionario "Entrada X não declarada no dicionário".
  const TnEntradaDef* EncontrarEntrada(std::string_view nome) const;
  const TnEntradaDef& Entrada(std::string_view nome) const;
  // The entry of a column: the one its line names, else "TABELA_COLUNA", else
  // the entry of the column's name; nullptr when none. Works for undeclared
  // tables and columns too (calculated fields): then by the names only.
  const TnEntradaDef* EntradaDaColuna(std::string_view tabela, std::string_view coluna) const;

 private:
  friend class TnMontadorDicionario;
  std::vector<TnTabelaDef> tabelas_;
  std::vector<TnSequenceDef> sequences_;
  std::vector<TnViewDef> views_;
  std::vector<TnLinhasDef> linhas_;
  std::vector<TnEntradaDef> entradas_;
  std::map<std::string, std::size_t, TnMenorSemCaixa> idxTabela_, idxSequence_, idxView_, idxEntrada_;
};

// Whether a value written as text (a VALUES item, an entry's DEFAULT) fits a
// column of the type: empty when it does, else what is wrong ("valor 70000
// fora do limite de SMALLINT", "texto 'abc' maior que CHAR(2)").
std::string ProblemaValorParaTipo(std::string_view valor, const TnDefTipo& tipo);

// Registration of an embedded file; the generated source of each file holds
// one static TnRegistroDeclaracoes, so a library's files come and go with it.
void RegistrarDeclaracoes(const TnFonteDeclaracoes& fonte);
void RemoverDeclaracoes(const TnFonteDeclaracoes& fonte);

class TnRegistroDeclaracoes {
 public:
  TnRegistroDeclaracoes(std::string_view dono, std::string_view arquivo, std::string_view texto)
      : fonte_{dono, arquivo, texto} {
    RegistrarDeclaracoes(fonte_);
  }
  ~TnRegistroDeclaracoes() { RemoverDeclaracoes(fonte_); }
  TnRegistroDeclaracoes(const TnRegistroDeclaracoes&) = delete;
  TnRegistroDeclaracoes& operator=(const TnRegistroDeclaracoes&) = delete;

 private:
  TnFonteDeclaracoes fonte_;
};

// Names of tables, columns, indexes, sequences and views: a letter, then
// letters, digits, '_' or '$', at most 31 characters (Firebird's limit), and
// not a word either engine reserves.
constexpr std::size_t kTamanhoMaximoNome = 31;
bool EhIdentificadorValido(std::string_view nome);
// A name derived from another (the key "PK" + table): when it would exceed 31
// characters it keeps the first 23, then '_' and 7 base-36 digits of a hash of
// the whole name, so it stays the same on every run and engine.
std::string NomeDerivado(std::string_view prefixo, std::string_view nome);

}  // namespace fw
