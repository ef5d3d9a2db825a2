/*
 * Decides which single banner text describes a company's sending state. The two readers query the
 * database for the mean response time and for a disabled trigger, while MontarMensagemeSocial
 * works purely on the facts passed to it and touches no connection.
 */
#include "nMensagemAreaTrabalhoeSocial_U.h"

#include <cstdio>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nTraducaoSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;

// A transaction still without a return counts the time waited so far: one answered in 100 seconds
// and one pending for 500 give a mean of 300. The date test also cuts the hour at midnight, so at
// 00:20 a sending of 23:50 is left out. Grouping yields no row when nothing was sent.
std::string SqlTempoRespostaeSocial() {
  return "SELECT E.CODIGOEMPRESA, "
         "SUM({TIMESTAMPDIFF(SECOND, E.DATAENVIO, COALESCE(E.DATARETORNO, CURRENT_TIMESTAMP))}) "
         "TEMPO_TOTAL_PROCESSAMENTO, COUNT(*) REGISTROS_TEMPO_PROCESSAMENTO, "
         "SUM({TIMESTAMPDIFF(SECOND, E.DATAENVIO, COALESCE(E.DATARETORNO, CURRENT_TIMESTAMP))}) / COUNT(*) "
         "MEDIA_TEMPO_PROCESSAMENTO "
         "FROM ESOCIALTRANSACAO E "
         "WHERE E.CODIGOEMPRESA = :pCODIGOEMPRESA "
         "AND CAST(E.DATAENVIO AS DATE) = CURRENT_DATE "
         "AND {fn TIMESTAMPDIFF('SECOND', E.DATAENVIO, CURRENT_TIMESTAMP)} <= 3600 "
         "GROUP BY E.CODIGOEMPRESA HAVING COUNT(*) > 0";
}

// Negative input becomes 00:00:00 and 3725 gives 01:02:05. Hours are not wrapped into days, so
// 360000 gives 100:00:00.
std::string SegundosParaHora(long long segundos) {
  if (segundos < 0) segundos = 0;
  char texto[32];
  std::snprintf(texto, sizeof texto, "%02lld:%02lld:%02lld", segundos / 3600, segundos / 60 % 60, segundos % 60);
  return texto;
}

std::string MontarMensagemeSocial(const TnFatosMensagemeSocial& f) {
  std::string texto = " ";
  // A mean of exactly 300 stays silent unless the environment is 2, where any mean is shown.
  if (f.mediaTempoResposta && (*f.mediaTempoResposta > kTempoRespostaLimiteSegundos || f.tipoAmbiente == 2))
    texto = PreencherMensagem(kMsgTempoRespostaeSocial, {SegundosParaHora(*f.mediaTempoResposta)});
  if (!f.servicoRodando) texto = f.usarMonitor ? kMsgMonitorParado : kMsgServicoEscrituracaoParado;
  if (f.triggerDesativada) texto = kMsgTriggerDesativada;
  // Tested last so that it overrides the rest: a blocked company with a stopped service sees only
  // the block.
  if (f.bloqueio != 1) texto = kMsgEmpresaBloqueada;
  return texto;
}

std::optional<long long> LerTempoRespostaeSocial(TnDMConexao& conexao, int codigoEmpresa) {
  if (conexao.PegarTipoCon() == kTipoConOracle) return std::nullopt;
  auto linha = conexao.Abrir(SqlTempoRespostaeSocial(), {{"pCODIGOEMPRESA", codigoEmpresa}}, 1);
  // No mean must stay distinct from 0, which in environment 2 would show a banner of 00:00:00.
  if (linha->IsEmpty() || linha->FieldByName("MEDIA_TEMPO_PROCESSAMENTO").EhNulo()) return std::nullopt;
  return linha->FieldByName("MEDIA_TEMPO_PROCESSAMENTO").ComoInt64();
}

// Looks for the disabled state itself, so an active trigger and a missing one both find no row and
// give false.
bool TriggerTransacaoDesativada(TnDMConexao& conexao) {
  const std::string sql =
      conexao.PegarTipoCon() == kTipoConPostgreSQL
          ? "SELECT 1 FROM pg_trigger WHERE LOWER(tgname) = 'esocialtransacaobi' AND tgenabled = 'D'"
          : "SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'ESOCIALTRANSACAOBI' AND RDB$TRIGGER_INACTIVE = 1";
  return !conexao.Abrir(sql, {}, 1)->IsEmpty();
}

}  // namespace ostrel
