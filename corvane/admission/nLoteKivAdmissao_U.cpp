/*
 * Reports staged admissions to the companion portal and decides when a report is due. The caller
 * tests the row with AdmissaoMudouParaKiv while it is still being inserted or edited, fills a
 * batch from AdmissaoKivDaLinha and hands it over for sending at commit. The reply comes back to
 * TratarRetornoSincronizacaoKivAdmissao.
 */
#include "nLoteKivAdmissao_U.h"

#include <utility>

#include "corvane/terminations/nLoteKivRescisao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"

namespace corvane {

std::unique_ptr<ITnSincronizaKivAdmissao> NovoLoteKivAdmissao() {
  if (!payroll::TemConfigNaoVanta()) return nullptr;
  return payroll::NovoSincronizaKiv<TnAdmissao>();
}

bool AdmissaoMudouParaKiv(const fw::TnClientDataSet& ds) {
  // A new row counts as changed without comparing any column.
  if (ds.State() == fw::TnDataSetState::dsInsert) return true;
  for (const char* c : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "NOMEFUNC", "DATAADM"})
    if (ds.FieldByName(c).OldValue() != ds.FieldByName(c).Valor()) return true;
  return false;
}

TnAdmissao AdmissaoKivDaLinha(const fw::TnClientDataSet& ds) {
  const fw::TnValor nome = ds.FieldByName("NOMEFUNC").Valor();
  return {.CodigoEmpresa = fw::InteiroOuZero(ds.FieldByName("CODIGOEMPRESA").Valor()),
          .CodigoFuncContr = fw::InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR").Valor()),
          .NomeFunc = nome.EhNulo() ? std::string() : nome.ComoString(),
          .DataAdm = fw::DataOuVazia(ds.FieldByName("DATAADM").Valor())};
}

bool SincronizarKivAdmissaoAoConfirmar(std::unique_ptr<ITnSincronizaKivAdmissao> lote) {
  // The closure takes a share of the batch, which therefore outlives this function until the
  // deferred send has run.
  std::shared_ptr<ITnSincronizaKivAdmissao> enviar(std::move(lote));
  // Returning here on a null batch lets callers pass on what NovoLoteKivAdmissao gave without
  // testing it.
  if (!enviar || !enviar->PodeSincronizar()) return false;
  return SincronizarKivDecorrenteAoConfirmar([enviar] { enviar->Sincronizar(&TratarRetornoSincronizacaoKivAdmissao); },
                                             kMsgSincronizandoKivAdmissao);
}

void TratarRetornoSincronizacaoKivAdmissao(const std::string& retorno, bool sucesso,
                                           const std::vector<std::string>& mensagens) {
  // Success is silent.
  if (sucesso) return;
  fw::nMessageDlg(TextoFalhaSincronizacaoKiv(kMsgRetornoSincronizacaoKivAdmissao, retorno, mensagens),
                  fw::TnTipoDialogo::Aviso, {"OK"});
}

}  // namespace corvane
