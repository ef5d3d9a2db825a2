#pragma once
// A live database against the data dictionary: create or upgrade its schema
// (`tavirel db init|upgrade`), load the official and demo rows, and list the
// differences (`tavirel db check`).
//
// Upgrading only adds: missing sequences, tables, columns, indexes and views.
// It never drops or changes a column and never overwrites a row; running it
// twice changes nothing the second time. Official rows are delivered by
// validity (a table's key up to its first date, or the whole key when it has
// none): the table ENTREGAOFICIAL keeps each table and validity delivered, so
// a validity the database once had is never written again (a row the user
// deleted stays deleted) and a validity that already holds the user's own
// rows is left to them; both are listed, with the reason. A required column added to a table
// that already has rows and no default is added accepting nulls (the report
// warns, `db check` shows it) rather than failing.
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/modules/nContextoHost_U.h"
#include "nDicionario_U.h"

namespace fw {

class TnDMConexao;

// A schema step failed; the message names the statement or the row, and the
// database's own message. Nothing of the failed step remains.
class EnEsquema : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TnOpcoesEsquema {
  bool demo = false;  // also write the demo rows (DEMO ROWS)
  // The declarations to apply; null: the process-wide dictionary.
  std::shared_ptr<const TnDicionario> dicionario;
};

// Official rows an upgrade added: of one validity, or of one table whose
// every row is its own validity (vigencia empty).
struct TnOficiaisIncluidas {
  std::string tabela;
  std::string vigencia;  // "CODIGOTABINSS=1 DATAINICIAL=01/01/2026"
  int linhas = 0;
};
// An official row an upgrade left out, and why.
struct TnOficialPulada {
  std::string tabela;
  std::string linha;  // its key: "CODIGOTABINSS=1 DATAINICIAL=01/01/2024 LIMITEDE=1.412,01"
  std::string motivo;
};

struct TnRelatorioEsquema {
  std::vector<std::string> tabelasCriadas;
  std::vector<std::string> colunasAdicionadas;  // "TABELA.COLUNA"
  std::vector<std::string> indicesCriados;
  std::vector<std::string> sequencesCriadas;
  std::vector<std::string> viewsCriadas;
  int linhasOficiais = 0;  // rows inserted
  int linhasDemo = 0;
  std::vector<TnOficiaisIncluidas> oficiaisIncluidas;
  std::vector<TnOficialPulada> oficiaisPuladas;
  std::vector<std::string> avisos;

  bool HouveMudanca() const;
  // The counts in one sentence, then one line per validity added, per
  // official row left out and per warning.
  std::string Resumo() const;
};

// Creates what the dictionary declares and the database lacks, then inserts
// the official rows of the validities the database never had (and the demo
// rows with opcoes.demo whose key is absent).
// Runs outside transaction 1: DDL in one transaction, rows in another. Throws
// EnEsquema (the failed transaction rolled back) or EnDicionario.
TnRelatorioEsquema CriarOuAtualizarEsquema(TnDMConexao& conexao, const TnOpcoesEsquema& opcoes = {});

// What the database holds, names upper case.
struct TnColunaBanco {
  TnDefTipo tipo;  // Nulo for a type the dictionary has no name for
  bool obrigatorio = false;
};
struct TnTabelaBanco {
  std::map<std::string, TnColunaBanco, TnMenorSemCaixa> colunas;
  bool temChavePrimaria = false;
};
struct TnCatalogoBanco {
  std::map<std::string, TnTabelaBanco, TnMenorSemCaixa> tabelas;
  std::set<std::string, TnMenorSemCaixa> views;
  std::set<std::string, TnMenorSemCaixa> indices;  // also those of the keys
  std::set<std::string, TnMenorSemCaixa> sequences;
};

// Reads the catalogue (Firebird RDB$ tables; PostgreSQL information_schema and
// pg_indexes of the current schema).
TnCatalogoBanco LerCatalogo(TnDMConexao& conexao);

enum class TnTipoDiferenca {
  TabelaAusente,
  ColunaAusente,
  TipoDiferente,
  ObrigatoriedadeDiferente,
  ChaveAusente,
  IndiceAusente,
  SequenceAusente,
  ViewAusente,
};

struct TnDiferencaEsquema {
  TnTipoDiferenca tipo;
  std::string objeto;     // "EMPRESA", "EMPRESA.NOMEEMPRESA", "IXEMPRESANOME", ...
  std::string descricao;  // Portuguese, for the person running `db check`
};

// Declared objects the database lacks or holds differently; what the database
// has beyond the declarations is not a difference.
std::vector<TnDiferencaEsquema> CompararEsquema(const TnDicionario& dicionario, const TnCatalogoBanco& catalogo);
std::vector<TnDiferencaEsquema> CompararEsquema(TnDMConexao& conexao,
                                                std::shared_ptr<const TnDicionario> dicionario = nullptr);
// One line per difference, or "Nenhuma diferença entre o dicionário e o banco de dados."
std::string DescreverDiferencas(const std::vector<TnDiferencaEsquema>& diferencas);

}  // namespace fw
