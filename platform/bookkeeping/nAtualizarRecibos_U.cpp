#include "nAtualizarRecibos_U.h"

#include <regex>
#include <stdexcept>

#include "nCatalogoEventos_U.h"
#include "nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace bookkeeping {

using namespace fw;

namespace {
constexpr const char* kSqlEscrituracao =
    "SELECT ESCRITURACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T";
constexpr const char* kSqlGravarRecibo =
    "UPDATE ESOCIALTRANSACAO SET RECIBO = :R, DATAENVIO = :D WHERE CODIGOEMPRESA = :E AND "
    "CODIGOESOCIALTRANSACAO = :T";
}  // namespace

bool ReciboValido(int escrituracao, std::string_view recibo) {
  static const std::regex kESocial(R"([1]{1}\.\d{1}\.\d{19})");
  static const std::regex kReinf(R"([0-9]{1,18}-[0-9]{2}-[0-9]{4}-([0-9]{4}|[0-9]{6})-[0-9]{1,18})");
  const std::string texto(recibo);
  const bool reinf = escrituracao == static_cast<int>(TnEscrituracao::EFDReinf);
  return std::regex_match(texto, reinf ? kReinf : kESocial);
}

void AtualizarRecibos(TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigoTransacao,
                      const TnDataHora& dataEnvio, const std::string& recibo) {
  const TnParametros chave{{"E", codigoEmpresa}, {"T", codigoTransacao}};
  EmTransacao(conexao, [&] {
    auto linha = conexao.Abrir(kSqlEscrituracao, chave);
    if (linha->IsEmpty())
      throw std::invalid_argument("Transação " + std::to_string(codigoTransacao) + " não encontrada na empresa " +
                                  std::to_string(codigoEmpresa) + ".");
    if (!ReciboValido(linha->Fields(0).ComoInteger(), recibo))
      throw std::invalid_argument("Recibo inválido: " + recibo + ".");
    conexao.Executar(kSqlGravarRecibo,
                     {{"R", recibo}, {"D", dataEnvio}, {"E", codigoEmpresa}, {"T", codigoTransacao}});
  });
}

}  // namespace bookkeeping
