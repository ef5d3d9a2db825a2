/*
 * Collects rows for one table and writes them in batches of parameterised INSERT statements. The
 * constructor checks the columns against the dictionary, Adicionar gathers rows, and Executar
 * sends them, pairing the text from TextoComando with values bound under the same NomeValor names.
 */
#include "nInsercaoMultipla_U.h"

#include <algorithm>
#include <stdexcept>

#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nTraducaoSQL_U.h"

namespace fw {

namespace {
std::string NomeValor(std::size_t linha, std::size_t coluna) {
  return "V" + std::to_string(linha) + "_" + std::to_string(coluna);
}
}  // namespace

TnInsercaoMultipla::TnInsercaoMultipla(TnDMConexao& conexao, std::string tabela, std::vector<std::string> colunas,
                                       std::size_t linhasPorComando)
    : conexao_(conexao), tabela_(std::move(tabela)), colunas_(std::move(colunas)),
      porComando_(std::max<std::size_t>(1, linhasPorComando)) {
  const TnTabelaDef& def = TnDicionario::Instancia()->PegarTabela(tabela_);
  for (const std::string& c : colunas_) {
    const TnColunaDef* coluna = def.Coluna(c);
    if (!coluna) throw std::invalid_argument("A tabela " + tabela_ + " não tem a coluna " + c);
    // tipos_ runs parallel to colunas_; TextoComando reads both by the same position.
    tipos_.push_back(TipoColunaSQL(coluna->tipo, conexao_.PegarTipoCon()));
  }
}

void TnInsercaoMultipla::Adicionar(TnValores linha) {
  if (linha.size() != colunas_.size())
    throw std::invalid_argument("Linha com " + std::to_string(linha.size()) + " valores para " +
                                std::to_string(colunas_.size()) + " colunas de " + tabela_);
  linhas_.push_back(std::move(linha));
}

// For columns A and B and two rows, PostgreSQL gets "(A, B) VALUES (:V0_0, :V0_1), (:V1_0,
// :V1_1)".
std::string TnInsercaoMultipla::TextoComando(std::size_t n) const {
  const bool pg = conexao_.PegarTipoCon() == kTipoConPostgreSQL;
  std::string sql = "INSERT INTO " + tabela_ + " (";
  for (std::size_t c = 0; c < colunas_.size(); ++c) sql += (c ? ", " : "") + colunas_[c];
  sql += pg ? ") VALUES " : ") ";
  for (std::size_t l = 0; l < n; ++l) {
    sql += l == 0 ? "" : (pg ? ", " : " UNION ALL ");
    sql += pg ? "(" : "SELECT ";
    for (std::size_t c = 0; c < colunas_.size(); ++c) {
      const std::string marcador = ":" + NomeValor(l, c);
      sql += (c ? ", " : "") + (pg ? marcador : "CAST(" + marcador + " AS " + tipos_[c] + ")");
    }
    // RDB$DATABASE holds exactly one row, so each SELECT yields one row to insert.
    sql += pg ? ")" : " FROM RDB$DATABASE";
  }
  return sql;
}

std::int64_t TnInsercaoMultipla::Executar() {
  std::int64_t escritas = 0;
  for (std::size_t inicio = 0; inicio < linhas_.size(); inicio += porComando_) {
    // The last batch may be shorter: 120 rows at 50 per statement go as 50, 50 and 20. Parameter
    // names restart at V0_0 in each batch.
    const std::size_t n = std::min(porComando_, linhas_.size() - inicio);
    TnParametros valores;
    for (std::size_t l = 0; l < n; ++l)
      for (std::size_t c = 0; c < colunas_.size(); ++c) valores.Adicionar(NomeValor(l, c), linhas_[inicio + l][c]);
    escritas += conexao_.Executar(TextoComando(n), valores);
  }
  // Reached only when every batch went through; an exception leaves the rows collected.
  linhas_.clear();
  return escritas;
}

}  // namespace fw
