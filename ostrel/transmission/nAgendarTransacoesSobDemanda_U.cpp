#include "nAgendarTransacoesSobDemanda_U.h"

#include "nDPPassosGeracao_U.h"
#include "nSqlAgendarTransacoesSobDemanda_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nEventoESocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

TnDMConexao& ConexaoSobDemanda() { return TnContextoHost::Atual().Conexao(); }

}  // namespace

void TnAgendarTransacoesSobDemanda::Processar() {
  TnUtilitarioPadraoTransmissaoEventos::Processar();
  if (Escrituracao() == kEscrituracaoReinf) {
    eSocialRuv().PegarCFGEmpresa(CodigoEmpresa(), {}, true);
    if (!AdmiteAgendamentoReinf(ConexaoSobDemanda(), CodigoEmpresa())) return;
  }
  AgendarVencidas();
  AgendarPredecessoras();
}

void TnAgendarTransacoesSobDemanda::AgendarVencidas() {
  TnDMConexao& conexao = ConexaoSobDemanda();
  EmTransacao(conexao, [&] {
    conexao.Executar(TnSqlAgendarTransacoesSobDemanda::PegarSqlUpdateEventosSobDemandaParaAgendado(),
                     ParametrosExecucao());
  });
}

void TnAgendarTransacoesSobDemanda::AgendarPredecessoras() {
  TnDMConexao& conexao = ConexaoSobDemanda();
  const TnParametros execucao = ParametrosExecucao();
  std::string predecessores;
  auto eventos = conexao.Abrir(TnSqlAgendarTransacoesSobDemanda::PegarSqlEventosAgendados(), execucao);
  for (eventos->First(); !eventos->Eof(); eventos->Next()) {
    std::unique_ptr<TnEventoESocial> evento =
        TnESocialFabrica::CriarEvento(CodigoEmpresa(), eventos->Fields(0).Valor().ComoString());
    if (!evento) continue;
    const std::vector<std::string> lista = evento->GetPredecessores();
    const std::string texto = ConverterListaEmStr(std::vector<std::string_view>(lista.begin(), lista.end()));
    if (texto.empty()) continue;
    if (!predecessores.empty()) predecessores += ';';
    predecessores += texto;
  }
  if (predecessores.empty()) return;
  EmTransacao(conexao, [&] {
    conexao.Executar(TnSqlAgendarTransacoesSobDemanda::PegarSqlUpdateEventosPredecessores(
                         FilterInterval("EVENTO", predecessores, true, kInclusaoTexto)),
                     execucao);
  });
}

}  // namespace ostrel

namespace nAgendarTransacoesSobDemanda_U {
namespace {
ostrel::TnRegistroPassoMonitor<ostrel::TnAgendarTransacoesSobDemanda> gPassoSobDemanda(ostrel::TnUtilitariosTransmissaoEventos::tUtilAgendarTransacoesSobDemanda);
}  // namespace
void Inicializar() { gPassoSobDemanda.Registrar(); }
void Finalizar() { gPassoSobDemanda.Remover(); }
}  // namespace nAgendarTransacoesSobDemanda_U
