#include "nExclusaoTransacoesNaoEnviadas_U.h"

#include <exception>

#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

using namespace fw;

std::string SqlExclusaoTransacoesNaoEnviadas(int escrituracao, std::string_view selecao, int tipoCon) {
  return "UPDATE ESOCIALTRANSACAO SET STATUS = 13 WHERE CODIGOEMPRESA = :EMPRESA" +
         FilterInterval("CODIGOESOCIALTRANSACAO", selecao, true, kInclusaoInteiro, tipoCon) +
         " AND ESCRITURACAO = " + std::to_string(escrituracao) +
         " AND STATUS IN (0, 1, 3, 6) AND (CODIGOESOCIALTRANSACAOLOTE IS NULL OR "
         "CODIGOESOCIALTRANSACAOLOTE NOT IN (SELECT L.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO L WHERE "
         "L.CODIGOEMPRESA = :EMPRESA AND L.OPERACAO = 6 AND L.STATUS IN (4, 12)))";
}

std::int64_t ExcluirTransacoesNaoEnviadas(report::TnDMPowerParam& processo, const TnExclusaoNaoEnviadas& qual,
                                          int codigoEmpresa, std::string_view selecao) {
  std::int64_t alterados = 0;
  if (qual.confirmada || nMessageDlg(kPerguntaExclusaoTransacoes, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0) {
    TnDMConexao& conexao = processo.Contexto().Conexao();
    conexao.StartTransaction(1);
    try {
      const std::int64_t n =
          conexao.Executar(SqlExclusaoTransacoesNaoEnviadas(qual.escrituracao, selecao, conexao.PegarTipoCon()),
                           {{"EMPRESA", codigoEmpresa}});
      conexao.Commit(1);
      alterados = n;
      processo.MsgTree(TnTipoMensagem::Informacao, kMsgExclusaoConcluida + std::to_string(n));
    } catch (const std::exception& e) {
      if (conexao.InTransaction(1)) conexao.RollBack(1);
      processo.MsgTree(TnTipoMensagem::Erro, kMsgExclusaoErro + std::string(e.what()));
    }
  }
  AtualizarDM(qual.modulo, codigoEmpresa);
  AtualizarDM(qual.consulta, codigoEmpresa);
  return alterados;
}

}  // namespace ostrel
