#include "nExecucaoFirebird_U.h"

#include <ibase.h>
#include <soci/firebird/soci-firebird.h>
#include <soci/soci.h>

#include <string>

#include "nVinculoSQL_U.h"

// SOCI's Firebird library keeps the session's transaction handle (and the
// call that starts it) to itself; the handle is reached through its member,
// named here once. An explicit instantiation may name a private member.
template <isc_tr_handle soci::firebird_session_backend::*M>
struct TnTransacaoSessaoFB {
  friend isc_tr_handle soci::firebird_session_backend::*MembroTransacaoFB() { return M; }
};
isc_tr_handle soci::firebird_session_backend::*MembroTransacaoFB();
template struct TnTransacaoSessaoFB<&soci::firebird_session_backend::trhp_>;

namespace fw {

namespace {

// The session's transaction, started as SOCI would start it when none is open.
isc_tr_handle* TransacaoFB(soci::session& sessao) {
  isc_tr_handle& transacao = *static_cast<soci::firebird_session_backend*>(sessao.get_backend()).*MembroTransacaoFB();
  if (!transacao) sessao.begin();
  return &transacao;
}

// The engine's message as SOCI words it: each line of the status vector.
[[noreturn]] void LancarErroFB(const ISC_STATUS* status) {
  char linha[soci::SOCI_FIREBIRD_ERRMSG];
  const ISC_STATUS* p = status;
  std::string mensagem;
  if (fb_interpret(linha, sizeof linha, &p)) mensagem = linha;
  while (fb_interpret(linha, sizeof linha, &p)) mensagem += std::string("\n") + linha;
  throw soci::firebird_soci_error(mensagem, status);
}

// Firebird's count of the rows the last execute inserted, updated or
// deleted; none (DDL, some procedures) is zero.
std::int64_t LinhasDoUltimoFB(isc_stmt_handle& comando) {
  ISC_STATUS_ARRAY status{};
  const char pedido[] = {isc_info_sql_records};
  char resposta[64] = {};
  if (isc_dsql_sql_info(status, &comando, sizeof pedido, pedido, sizeof resposta, resposta) ||
      resposta[0] != isc_info_sql_records)
    return 0;
  std::int64_t total = 0;
  for (const char* p = resposta + 3; p < resposta + sizeof resposta && *p != isc_info_end;) {
    const char item = *p++;
    const short tamanho = static_cast<short>(isc_vax_integer(p, 2));
    p += 2;
    if (item == isc_info_req_insert_count || item == isc_info_req_update_count || item == isc_info_req_delete_count)
      total += isc_vax_integer(p, tamanho);
    p += tamanho;
  }
  return total;
}

}  // namespace

std::int64_t ExecutarSemLinhasFB(soci::statement& st, soci::session& sessao, TnVinculos& vinculos) {
  auto* comando = static_cast<soci::firebird_statement_backend*>(st.get_backend());
  vinculos.EntregarFB(st);
  XSQLDA* entrada = comando->sqlda2p_ && comando->sqlda2p_->sqld > 0 ? comando->sqlda2p_ : nullptr;
  ISC_STATUS_ARRAY status{};
  if (isc_dsql_execute(status, TransacaoFB(sessao), &comando->stmtp_, SQL_DIALECT_V6, entrada))
    LancarErroFB(status);
  return LinhasDoUltimoFB(comando->stmtp_);
}

}  // namespace fw
