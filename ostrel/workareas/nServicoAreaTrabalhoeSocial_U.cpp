/*
 * Reads whether the transmission service is running and writes a pause or continue order to the
 * table that the usarMonitor flag selects. The callers must pass the same flag for reading and
 * writing, or the state shown will not be the one switched. The user's right is a separate
 * question that GravarStatusServico does not ask.
 */
#include "nServicoAreaTrabalhoeSocial_U.h"

#include <exception>
#include <stdexcept>

#include "ostrel/transmission/nUtileSocialCfgServico_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace ostrel {

using namespace fw;

bool ControlarStatusMonitorCampoPlayPause(TnDMConexao& conexao) {
  return !conexao.Abrir("SELECT 1 FROM ESOCIALCFGSERVICO WHERE ATIVO = '1'", {}, 1)->IsEmpty();
}

int ControlarStatusCampoPlayPause(TnDMConexao& conexao) {
  // One instance with a status other than 2 is enough to answer running. An empty table answers
  // paused, and a row with a null status does not count, since the SQL comparison with null is not
  // true.
  const bool rodando =
      !conexao.Abrir("SELECT 1 FROM INSTANCIASERVICOESOCIALREINF WHERE STATUSSERVICOESCRITURACAO <> 2", {}, 1)
           ->IsEmpty();
  return rodando ? kServicoContinuar : kServicoPausar;
}

bool ServicoEmExecucao(TnDMConexao& conexao, bool usarMonitor) {
  return usarMonitor ? ControlarStatusMonitorCampoPlayPause(conexao)
                     : ControlarStatusCampoPlayPause(conexao) == kServicoContinuar;
}

// Any operation other than kServicoPausar is written as continue, in both tables.
std::string SqlStatusServico(bool usarMonitor, int operacao) {
  if (usarMonitor)
    return operacao == kServicoPausar ? TnSqleSocialCfgServico::PegarSqlPararServico()
                                      : TnSqleSocialCfgServico::PegarSqlAtivarServico();
  return "UPDATE INSTANCIASERVICOESOCIALREINF SET STATUSSERVICOESCRITURACAO = " +
         std::to_string(operacao == kServicoPausar ? kServicoPausar : kServicoContinuar);
}

void GravarStatusServico(TnDMConexao& conexao, bool usarMonitor, int operacao) {
  try {
    conexao.StartTransaction(1);
    conexao.Executar(SqlStatusServico(usarMonitor, operacao));
    conexao.Commit(1);
  } catch (const std::exception& e) {
    // The error may come from StartTransaction itself, so the rollback is asked for only when
    // transaction 1 is open.
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw std::runtime_error(kMsgFalhaStatusServico + std::string(e.what()));
  }
}

bool UsuarioPodePausarContinuar() {
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  // Without a host context the answer is no, whereas a context with no rights checker installed
  // answers yes.
  if (!contexto) return false;
  const TnVerificadorDireitos& v = VerificadorDireitos(*contexto);
  if (!v.pegarDireito) return true;
  return ValorDireitoPermite(v.pegarDireito(kDireitoPausarContinuarServico), TnPermissao::Ler);
}

}  // namespace ostrel
