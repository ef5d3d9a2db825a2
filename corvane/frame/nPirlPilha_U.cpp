#include "nPirlPilha_U.h"

#include <string>

#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

void ChecarQuantidade(std::int64_t quantidade) {
  if (quantidade < 0) throw std::invalid_argument("Quantidade de códigos inválida: " + std::to_string(quantidade));
}

}  // namespace

std::vector<std::int64_t> ReservarCodigosSequence(TnDMConexao& conexao, std::string_view gerador,
                                                  std::int64_t quantidade) {
  ChecarQuantidade(quantidade);
  std::vector<std::int64_t> codigos;
  codigos.reserve(static_cast<std::size_t>(quantidade));
  for (std::int64_t i = 0; i < quantidade; ++i) codigos.push_back(PegarProximaSequence(conexao, gerador));
  return codigos;
}

std::vector<std::int64_t> ReservarCodigosTabela(TnDMConexao& conexao, std::string_view tabela,
                                                std::string_view coluna, std::string_view condicao,
                                                const TnParametros& valores, std::int64_t quantidade,
                                                std::int64_t maximo) {
  ChecarQuantidade(quantidade);
  if (quantidade == 0) return {};
  const std::int64_t primeiro = PegarProximoCodigo(conexao, tabela, coluna, condicao, valores, 1, maximo);
  const std::int64_t ultimo = primeiro + quantidade - 1;

  // The next free code may be a gap below the top: the whole run must be free.
  TnParametros p = ParametrosPorNome(valores, AnalisarParametros(condicao).nomes);
  p.Tipado("PRCINICIO", primeiro, TnTipoCampo::LargeInt).Tipado("PRCFIM", ultimo, TnTipoCampo::LargeInt);
  const std::string faixa = std::string(coluna) + " BETWEEN :PRCINICIO AND :PRCFIM";
  const std::string onde = ApararEspacos(condicao).empty() ? faixa : "(" + std::string(condicao) + ") AND " + faixa;
  if (ultimo > maximo || PegarQtdRegistro(conexao, tabela, "*", onde, p) > 0)
    throw EnPirlPilha("Não há " + std::to_string(quantidade) + " códigos livres em sequência em " +
                      std::string(tabela) + "." + std::string(coluna) + " a partir de " + std::to_string(primeiro));

  std::vector<std::int64_t> codigos;
  codigos.reserve(static_cast<std::size_t>(quantidade));
  for (std::int64_t c = primeiro; c <= ultimo; ++c) codigos.push_back(c);
  return codigos;
}

std::vector<std::int64_t> ReservarCodigosTabela(TnDMConexao& conexao, std::string_view tabela,
                                                std::string_view coluna, std::string_view condicao,
                                                const TnParametros& valores, std::int64_t quantidade) {
  return ReservarCodigosTabela(conexao, tabela, coluna, condicao, valores, quantidade, kCodigoMaximoPadrao);
}

}  // namespace corvane
