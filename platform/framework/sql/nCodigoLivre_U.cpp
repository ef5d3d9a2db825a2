/*
 * Runs an insert under one code after another until the database accepts it, and reads 32-bit next
 * codes from a restricted column expression. Each run goes through ExecutarTentativa, which puts
 * it under a savepoint when the insert names a connection that is in transaction 1.
 * InserirComCodigoLivre then reads the error with ErroBanco to choose between another code and
 * giving up.
 */
#include "nCodigoLivre_U.h"

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <thread>

#include "nDMConexao_U.h"
#include "nErroBanco_U.h"
#include "nUtilSQL_U.h"

namespace fw {

namespace {

constexpr const char* kPontoCodigoLivre = "CODIGOLIVRE";

// One run of the insert, under a savepoint when the connection is in its
// transaction 1.
void ExecutarTentativa(const TnInsercaoComCodigo& insercao, std::int64_t codigo) {
  TnDMConexao* conexao = insercao.conexao;
  const bool comPonto = conexao && conexao->InTransaction(1);
  if (!comPonto) return insercao.inserir(codigo);
  conexao->CriarPontoSalvamento(kPontoCodigoLivre);
  try {
    insercao.inserir(codigo);
  } catch (...) {
    // The bare rethrow keeps the exception as it came, since the retry loop classifies it with
    // ErroBanco.
    conexao->DesfazerAtePonto(kPontoCodigoLivre);
    throw;
  }
  conexao->LiberarPonto(kPontoCodigoLivre);
}

}  // namespace

std::int64_t InserirComCodigoLivre(const TnInsercaoComCodigo& insercao) {
  std::int64_t codigo = insercao.codigo;
  for (int tentativa = 0;; ++tentativa) {
    try {
      ExecutarTentativa(insercao, codigo);
      return codigo;
    } catch (const std::exception& e) {
      if (ErroBanco(e) != ebChaveDuplicada) throw;
      // With novasTentativas at 10, tentativa is 10 on the eleventh run, whose refusal ends the
      // loop.
      if (tentativa >= insercao.novasTentativas) {
        if (insercao.mensagemSemCodigo.empty()) throw;
        throw std::runtime_error(insercao.mensagemSemCodigo);
      }
    }
    if (insercao.pausa.count() > 0) std::this_thread::sleep_for(insercao.pausa);
    // The maximum keeps codes rising: after 5 is refused, a proximoCodigo answering 5 still yields
    // 6.
    codigo = insercao.proximoCodigo ? std::max(insercao.proximoCodigo(), codigo + 1) : codigo + 1;
  }
}

std::int32_t PegarProximoCodigoInt(TnDMConexao& conexao, std::string_view tabela, std::string_view expressao,
                                   std::string_view condicao, const TnParametros& valores, std::int32_t minimo) {
  static const std::regex kColunaMenosN(R"(\s*[A-Za-z_][A-Za-z0-9_$]*(\s*-\s*[0-9]+)?\s*)");
  if (!std::regex_match(expressao.begin(), expressao.end(), kColunaMenosN))
    throw std::invalid_argument("Expressão de código inválida: " + std::string(expressao));
  return static_cast<std::int32_t>(
      PegarProximoCodigo(conexao, tabela, expressao, condicao, valores, minimo, INT32_MAX));
}

}  // namespace fw
