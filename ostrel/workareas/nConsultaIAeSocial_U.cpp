#include "nConsultaIAeSocial_U.h"

#include <cstdint>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nDMPowerParamWebChrome_U.h"

namespace ostrel {

using namespace fw;

namespace {
struct TnServicoAssistenteIA {
  std::shared_ptr<IAssistenteIA> assistente;
};
}  // namespace

void InstalarAssistenteIA(TnContextoHost& contexto, std::shared_ptr<IAssistenteIA> assistente) {
  contexto.Servico<TnServicoAssistenteIA>().assistente = std::move(assistente);
}

IAssistenteIA* AssistenteIA(TnContextoHost& contexto) {
  const TnServicoAssistenteIA* s = contexto.ServicoSeExiste<TnServicoAssistenteIA>();
  return s ? s->assistente.get() : nullptr;
}

std::string SqlMensagemRetornoIA(int codigoEmpresa, std::int64_t codigoTransacao) {
  return "SELECT R.MENSAGEMUSUARIO FROM ESOCIALTRANSACAORETORNO R WHERE R.CODIGOEMPRESA = " +
         std::to_string(codigoEmpresa) + " AND R.CODIGOESOCIALTRANSACAO = " + std::to_string(codigoTransacao) +
         " ORDER BY R.CODIGOOCORRENCIA, R.SEQ DESC";
}

void ConsultarIATransacao(TnContextoHost& contexto, int codigoEmpresa, std::int64_t codigoTransacao) {
  TnDMConexao& conexao = contexto.Conexao();
  auto linha = conexao.Abrir(SqlMensagemRetornoIA(codigoEmpresa, codigoTransacao), {}, 1);
  const std::string texto = linha->IsEmpty() ? std::string() : linha->Fields(0).ComoString();
  if (ApararEspacos(texto).empty()) return;
  IAssistenteIA* assistente = AssistenteIA(contexto);
  if (!assistente) return nShowMessage(kMsgAssistenteIndisponivel);
  const auto idConexao = static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(&conexao) & 0x7FFFFFFF);
  assistente->ConsultarExibirRetorno(report::MascararCPFsDoTexto(texto), idConexao, kAssistenteeSocial, "");
}

}  // namespace ostrel
