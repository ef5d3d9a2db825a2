#include "nCodigoLivre_U.h"

#include <regex>
#include <stdexcept>
#include <string>

#include "nDMConexao_U.h"
#include "nErroBanco_U.h"
#include "nUtilSQL_U.h"

namespace fw {

std::int32_t PegarProximoCodigoInt(TnDMConexao& conexao, std::string_view tabela, std::string_view expressao,
                                   std::string_view condicao, const TnParametros& valores, std::int32_t minimo) {
  static const std::regex kColunaMenosN(R"(\s*[A-Za-z_][A-Za-z0-9_$]*(\s*-\s*[0-9]+)?\s*)");
  if (!std::regex_match(expressao.begin(), expressao.end(), kColunaMenosN))
    throw std::invalid_argument("Expressão de código inválida: " + std::string(expressao));
  return static_cast<std::int32_t>(
      PegarProximoCodigo(conexao, tabela, expressao, condicao, valores, minimo, INT32_MAX));
}

std::int64_t InserirComCodigoLivre(TnDMConexao& conexao, std::int64_t primeiro, int tentativas,
                                   const std::function<void(std::int64_t codigo)>& inserir) {
  static constexpr const char* kPonto = "CODIGOLIVRE";
  const bool comPonto = conexao.InTransaction(1);
  for (std::int64_t codigo = primeiro;; ++codigo) {
    if (comPonto) conexao.CriarPontoSalvamento(kPonto);
    try {
      inserir(codigo);
    } catch (const std::exception& e) {
      if (comPonto) conexao.DesfazerAtePonto(kPonto);
      if (ErroBanco(e) != ebChaveDuplicada || codigo - primeiro + 1 >= tentativas) throw;
      continue;
    }
    if (comPonto) conexao.LiberarPonto(kPonto);
    return codigo;
  }
}

}  // namespace fw
