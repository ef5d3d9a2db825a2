#pragma once
// Reading one declaration file (*.tbl): its tables, sequences, views, rows and
// entries as the file declares them, before they meet the other files'
// (TnMontadorDicionario).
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
// RESULT "NOMEFUNC;CPFFUNC", MESSAGE "invalid-value text", ZERONONE (a 0
// stands for none: the save does not look it up), UNCHECKED (the value may
// name a row still to be made: the lookup names it when found and the save
// never refuses it), AUTOINC [MIN n]
// [MAX n] (next free code within the other key columns) [SEQUENCE name]
// (the declared sequence's next value instead), RANGE [MIN n]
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
// Errors name the file and line: "corvane/registries/company/schema/x.tbl:12: ...".
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "nDicionario_U.h"
#include "nEntradaDicionario_U.h"
#include "nRegistroDeclaracoes_U.h"
#include "platform/framework/values/nTipoCampo_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

// A wrong line, without its origin: whoever knows the file and line adds them.
class TnErroLinha : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Literals of defaults and rows, as written; a row's are converted once its
// table, maybe another file's, is known.
enum class TnTipoLiteral { Numero, Texto, Nulo, Verdadeiro, Falso, DataAtual, DataHoraAtual };

struct TnLiteral {
  TnTipoLiteral tipo;
  std::string texto;
};

struct TnLinhaBruta {
  std::vector<TnLiteral> valores;
  int linha;
};

struct TnLinhasBrutas {
  TnLinhasDef def;  // without values yet
  std::vector<TnLinhaBruta> linhas;
};

// One file's declarations.
struct TnDeclaracoesArquivo {
  std::vector<TnTabelaDef> tabelas;
  std::vector<TnSequenceDef> sequences;
  std::vector<TnViewDef> views;
  std::vector<TnLinhasBrutas> linhas;
  std::vector<TnEntradaDef> entradas;
};

// Throws EnDicionario naming the file and line.
TnDeclaracoesArquivo LerDeclaracoes(const TnFonteDeclaracoes& fonte);

// A ROWS value as a value of its column (TnErroLinha when it does not fit).
TnValor ConverterLiteralDaLinha(const TnLiteral& l, const TnColunaDef& c);

// Whether a value written as text (a VALUES item, an entry's DEFAULT) fits a
// column of the type: empty when it does, else what is wrong ("valor 70000
// fora do limite de SMALLINT", "texto 'abc' maior que CHAR(2)").
std::string ProblemaValorParaTipo(std::string_view valor, const TnDefTipo& tipo);

}  // namespace fw
