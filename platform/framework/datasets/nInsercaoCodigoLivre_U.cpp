/*
 * Inserts a delta's row under a code that may have to change between attempts, by giving
 * InserirComCodigoLivre a callback that writes the row with whatever code it is handed.
 */
#include "nInsercaoCodigoLivre_U.h"

#include <stdexcept>

#include "nDeltaDataSet_U.h"
#include "nProvider_U.h"
#include "platform/framework/sql/nCodigoLivre_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace fw {

std::int64_t GravarInsercaoComCodigoLivre(const TnDataSetProvider& provider, TnDelta& delta, TnDMConexao& conexao,
                                          std::string_view campoCodigo,
                                          std::function<std::int64_t()> proximoCodigo,
                                          std::string mensagemSemCodigo, std::chrono::milliseconds pausa) {
  const int indice = delta.IndiceCampo(campoCodigo);
  if (indice < 0) throw std::invalid_argument("Campo " + std::string(campoCodigo) + " não encontrado");
  TnInsercaoComCodigo insercao;
  // A code already in the row is the first one tried. proximoCodigo must be called here, before it
  // is moved into insercao below.
  insercao.codigo = delta.NewValue(indice).EhNulo() ? proximoCodigo() : delta.NewValue(indice).ComoInt64();
  insercao.inserir = [&](std::int64_t codigo) {
    // The code enters the delta before the command is generated, so each attempt's SQL carries its
    // own code.
    delta.SetNewValue(indice, TnValor(codigo));
    const TnDataSetProvider::TnComandoGerado comando = provider.GerarComando(delta);
    conexao.Executar(comando.sql, comando.parametros);
  };
  insercao.proximoCodigo = std::move(proximoCodigo);
  insercao.mensagemSemCodigo = std::move(mensagemSemCodigo);
  insercao.pausa = pausa;
  return InserirComCodigoLivre(insercao);
}

}  // namespace fw
