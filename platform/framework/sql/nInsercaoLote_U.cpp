#include "nInsercaoLote_U.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "nDMConexao_U.h"
#include "nParametrosSQL_U.h"
#include "nTraducaoSQL_U.h"

namespace fw {

TnInsercaoLote::TnInsercaoLote(TnDMConexao& conexao, std::string tabela, std::vector<std::string> colunas)
    : conexao_(conexao), tabela_(std::move(tabela)), colunas_(std::move(colunas)) {
  if (colunas_.empty()) throw std::invalid_argument("Inserção em lote sem colunas: " + tabela_);
}

void TnInsercaoLote::Acrescentar(TnValores linha) {
  if (linha.size() != colunas_.size())
    throw std::invalid_argument("Inserção em lote em " + tabela_ + ": " + std::to_string(linha.size()) +
                                " valor(es) para " + std::to_string(colunas_.size()) + " coluna(s)");
  for (TnValor& v : linha) valores_.push_back(std::move(v));
}

// INSERT INTO T (A, B) VALUES (:L0_0, :L0_1), (:L1_0, :L1_1), ...
std::string TnInsercaoLote::Comando(std::size_t linhas) const {
  std::string sql = "INSERT INTO " + tabela_ + " (";
  for (std::size_t c = 0; c < colunas_.size(); ++c) sql += (c ? ", " : "") + colunas_[c];
  sql += ") VALUES ";
  for (std::size_t l = 0; l < linhas; ++l) {
    sql += l ? ", (" : "(";
    for (std::size_t c = 0; c < colunas_.size(); ++c)
      sql += (c ? ", :L" : ":L") + std::to_string(l) + "_" + std::to_string(c);
    sql += ")";
  }
  return sql;
}

std::int64_t TnInsercaoLote::Gravar() {
  TnValores valores = std::move(valores_);
  valores_.clear();
  if (conexao_.PegarTipoCon() != kTipoConPostgreSQL) return conexao_.InserirEmBloco(tabela_, colunas_, valores);
  const std::size_t porLinha = colunas_.size();
  const std::size_t linhas = valores.size() / porLinha;
  const std::size_t porComando = kLinhasPorComando;
  std::int64_t gravadas = 0;
  for (std::size_t inicio = 0; inicio < linhas; inicio += porComando) {
    const std::size_t n = std::min(porComando, linhas - inicio);
    const auto primeiro = valores.begin() + static_cast<std::ptrdiff_t>(inicio * porLinha);
    gravadas += conexao_.Executar(Comando(n), TnValores(std::make_move_iterator(primeiro),
                                                       std::make_move_iterator(primeiro + static_cast<std::ptrdiff_t>(n * porLinha))));
  }
  return gravadas;
}

}  // namespace fw
