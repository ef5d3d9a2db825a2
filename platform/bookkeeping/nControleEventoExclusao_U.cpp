#include "nControleEventoExclusao_U.h"

#include "nControleEventoS3000_U.h"
#include "nESocialCfg_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace bookkeeping {

using namespace fw;

std::unique_ptr<TnRuveSocialControleEventoExclusao> TnRuveSocialControleEventoExclusao::New(
    const TnOperacaoESocial& operacao, const TnTransacaoAnterior& anterior) {
  return std::unique_ptr<TnRuveSocialControleEventoExclusao>(new TnRuveSocialControleEventoExclusao(operacao, anterior));
}

std::int64_t TnRuveSocialControleEventoExclusao::Executar() { return Executar(eSocialRuv(TnContextoHost::Atual())); }

std::int64_t TnRuveSocialControleEventoExclusao::Executar(TnESocial& esocial) {
  TnRuveSocialControleEventoS3000 s3000(esocial);
  const int empresa = operacao_.codigoEmpresa;
  // A second request (the calculation run again) finds the first one's
  // exclusion on its way: nothing more to record.
  if (s3000.TemExclusaoEmAndamento(empresa, anterior_.codigoESocialTransacao, false)) return 0;
  std::string origem = operacao_.descricao;
  if (!operacao_.tabela.empty()) origem = operacao_.tabela + (origem.empty() ? "" : ": " + origem);
  return s3000.PrepararEventoS3000(empresa, anterior_.codigoESocialTransacao, anterior_.cpf, origem);
}

}  // namespace bookkeeping
