#pragma once
// The data dictionary: every table, sequence and view the system reads or
// writes, declared once in the folder of the subsystem that owns it, in
// declaration files (*.tbl) that the build embeds (cmake/EmbedSchema.cmake).
//
// The format of the files and how one is read: nLeitorDeclaracoes_U.h; how
// the files meet in one dictionary: nMontadorDicionario_U.h; the files the
// libraries register and the process-wide dictionary made of them:
// nRegistroDeclaracoes_U.h.
#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/modules/nContextoHost_U.h"
#include "nEntradaDicionario_U.h"
#include "nRegistroDeclaracoes_U.h"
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

// Names of tables, columns, indexes, sequences and views: a letter, then
// letters, digits, '_' or '$', at most 31 characters (Firebird's limit), and
// not a word either engine reserves.
constexpr std::size_t kTamanhoMaximoNome = 31;
bool EhIdentificadorValido(std::string_view nome);
// A name derived from another (the key "PK" + table): when it would exceed 31
// characters it keeps the first 23, then '_' and 7 base-36 digits of a hash of
// the whole name, so it stays the same on every run and engine.
std::string NomeDerivado(std::string_view prefixo, std::string_view nome);
// A character of a name: a letter, a digit, '_' or '$'.
bool EhCaractereNome(char c);
// Entry names are not database objects: a letter, then name characters, up to
// 63 (so "TABELA_COLUNA" fits), reserved words allowed.
bool EhNomeEntradaValido(std::string_view nome);

}  // namespace fw
