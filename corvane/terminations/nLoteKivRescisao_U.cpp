#include "nLoteKivRescisao_U.h"

#include <utility>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"

namespace corvane {

namespace {

constexpr const char* kTextoNomeFuncionarioKiv =
    "select FP.NOMEFUNC from FUNCCONTRATO FC join FUNCPESSOA FP on FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
    "where FC.CODIGOEMPRESA = :CodigoEmpresa and FC.CODIGOFUNCCONTR = :CodigoFuncContr";

}  // namespace

std::unique_ptr<ITnSincronizaKivRescisao> NovoLoteKivRescisao() {
  if (!payroll::TemConfigNaoVanta()) return nullptr;
  return payroll::NovoSincronizaKiv<TnRescisao>();
}

bool RescisaoMudouParaKiv(const fw::TnClientDataSet& ds) {
  if (ds.State() == fw::TnDataSetState::dsInsert) return true;
  for (const char* c : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATARESC", "DATAPGTORESC"})
    if (ds.FieldByName(c).OldValue() != ds.FieldByName(c).Valor()) return true;
  return false;
}

TnRescisao RescisaoKivDoModulo(fw::TnDMClientDataSet& dm) {
  const fw::TnClientDataSet& ds = dm.nClientDataSet();
  const auto inteiro = [&ds](const char* c) { return fw::InteiroOuZero(ds.FieldByName(c).Valor()); };
  const auto data = [&ds](const char* c) { return fw::DataOuVazia(ds.FieldByName(c).Valor()); };
  const fw::TnValores lookup = dm.EdFindValueDataSetLookup("CODIGOFUNCCONTR", "NOMEFUNC");
  std::string nome = lookup.empty() || lookup[0].EhNulo() ? std::string() : lookup[0].ComoString();
  if (nome.empty())
    if (auto nomes = fw::ExecutarSQL(kTextoNomeFuncionarioKiv, {{"CodigoEmpresa", inteiro("CODIGOEMPRESA")},
                                                                {"CodigoFuncContr", inteiro("CODIGOFUNCCONTR")}});
        !nomes->IsEmpty())
      nome = nomes->Fields(0).ComoString();
  return {.CodigoEmpresa = inteiro("CODIGOEMPRESA"),
          .CodigoFuncContr = inteiro("CODIGOFUNCCONTR"),
          .DataResc = data("DATARESC"),
          .DataPgtoResc = data("DATAPGTORESC"),
          .NomeFunc = nome};
}

bool SincronizarKivDecorrenteAoConfirmar(std::function<void()> enviar, const char* progresso) {
  if (!enviar) return false;
  fw::TnContextoHost::Atual().Conexao().AoConfirmar([enviar = std::move(enviar), progresso] {
    fw::TnFraProgresso barra;
    barra.MostrarSimples();
    barra.ConfigurarProgressoTotal(2);
    barra.IncProgressoTotal(progresso);
    enviar();
    barra.IncProgressoTotal();
  });
  return true;
}

std::string TextoFalhaSincronizacaoKiv(const char* cabecalho, const std::string& retorno,
                                       const std::vector<std::string>& mensagens) {
  std::string texto = cabecalho + retorno;
  for (const auto& m : mensagens) texto += "\r\n" + m;
  return texto;
}

bool SincronizarKivAoConfirmar(std::unique_ptr<ITnSincronizaKivRescisao> lote) {
  std::shared_ptr<ITnSincronizaKivRescisao> enviar(std::move(lote));
  if (!enviar || !enviar->PodeSincronizar()) return false;
  return SincronizarKivDecorrenteAoConfirmar([enviar] { enviar->Sincronizar(&TratarRetornoSincronizacaoKivRescisao); },
                                             kMsgSincronizandoKivRescisao);
}

std::string TextoFalhaSincronizacaoKivRescisao(const std::string& retorno, const std::vector<std::string>& mensagens) {
  return TextoFalhaSincronizacaoKiv(kMsgRetornoSincronizacaoKivRescisao, retorno, mensagens);
}

void TratarRetornoSincronizacaoKivRescisao(const std::string& retorno, bool sucesso,
                                           const std::vector<std::string>& mensagens) {
  if (sucesso) return;
  fw::nMessageDlg(TextoFalhaSincronizacaoKivRescisao(retorno, mensagens), fw::TnTipoDialogo::Aviso, {"OK"});
}

}  // namespace corvane
