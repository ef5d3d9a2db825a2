#include "nEnvioLoteEventoBuscarEventoOrdenado_U.h"

#include "nSqlEnvioLoteEvento_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

std::string TnEnvioLoteEventoBuscarEventoOrdenado::Processar() const {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  const TnParametros execucao{{"CODIGOEMPRESA", FCodigoEmpresa},
                              {"ESCRITURACAO", FEscrituracao},
                              {"TIPOAMBIENTE", TnAmbienteTransacaoEnum::EnumToValue(FTipoAmbiente)}};
  const bool fechamento =
      !ExecutarSQL(conexao, TnSqlEnvioLoteEventoBuscarEventoOrdenado::PegarSqlTemEventoTabelaExclusao(), execucao, 1)
           ->IsEmpty();
  auto candidatos = ExecutarSQL(conexao,
                                fechamento ? TnSqlEnvioLoteEventoBuscarEventoOrdenado::PegarSqlOrdemInvertida()
                                           : TnSqlEnvioLoteEventoBuscarEventoOrdenado::PegarSqlOrdemNormal(),
                                execucao);
  const std::string pergunta = TnSqlEnvioLoteEventoBuscarEventoOrdenado::PegarSqlTemTransacaoEvento();
  auto perguntar = [&](const std::string& evento) {
    TnParametros p = execucao;
    p.Adicionar("EVENTO", evento);
    auto resposta = ExecutarSQL(conexao, pergunta, p);
    return resposta->IsEmpty() ? std::string() : resposta->Fields(0).Valor().ComoString();
  };
  if (candidatos->IsEmpty()) return perguntar({});
  for (candidatos->First(); !candidatos->Eof(); candidatos->Next()) {
    const std::string evento = perguntar(candidatos->FieldByName("EVENTO").Valor().ComoString());
    if (!evento.empty()) return evento;
  }
  return {};
}

}  // namespace ostrel
