#include "nRuvExecutorSequenciaProcessos_U.h"

#include <stdexcept>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "nRuvDPSequenciaProcessosParams_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;
using namespace report;

std::vector<TnPassoSequencia> LerPassosSequencia(int codigoSequencia) {
  std::vector<TnPassoSequencia> passos;
  auto r = ExecutarSQL(
      "SELECT SEQ, SEQUENCIA, ACTION, PARAMS FROM SEQUENCIAPROCESSOSDET WHERE CODIGOSEQUENCIA = :C "
      "ORDER BY SEQUENCIA, SEQ",
      {{"C", codigoSequencia}});
  for (; !r->Eof(); r->Next())
    passos.push_back({r->FieldByName("SEQ").ComoInteger(), r->FieldByName("SEQUENCIA").ComoInteger(),
                      r->FieldByName("ACTION").ComoString(), r->FieldByName("PARAMS").ComoString()});
  return passos;
}

std::string MensagemFalhaSequencia(int codigoSequencia, const TnPassoSequencia& passo, const std::string& motivo) {
  return "Sequência de processos " + std::to_string(codigoSequencia) + ": o passo " + std::to_string(passo.sequencia) +
         " (" + passo.action + ") não terminou: " + motivo;
}

std::optional<int> EmpresaDaSelecao() {
  const std::string texto = TnContextoHost::Atual().PegarValorExternalVar("gCodigoEmpresaAtiva");
  try {
    size_t usados = 0;
    const int codigo = std::stoi(texto, &usados);
    if (usados == texto.size() && codigo > 0) return codigo;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

TnData CompetenciaDaSelecao() {
  if (auto d = TnData::LerBR(TnContextoHost::Atual().PegarValorExternalVar("gCompetCalculo"))) return *d;
  const TnData hoje = TnData::Hoje();
  return TnData::DeAnoMesDia(hoje.Ano(), hoje.Mes(), 1);
}

namespace {

// One committed write, so that the list shows it while the run goes on.
template <class F>
void EmTransacaoPropria(F&& f) {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  conexao.StartTransaction(1);
  try {
    f();
    conexao.Commit(1);
  } catch (...) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
}

bool TemPar(const TnParesCampo& pares, std::string_view alias) {
  for (const auto& [nome, valor] : pares)
    if (IguaisSemCaixa(nome, alias)) return true;
  return false;
}

}  // namespace

void TnRuvExecutorSequenciaProcessos::GravarEstatus(int codigoSequencia, int seq, char estatus) const {
  const TnParametros chave{
      {"E", codigoEmpresa_}, {"D", competencia_}, {"C", codigoSequencia}, {"S", seq}, {"X", std::string(1, estatus)}};
  EmTransacaoPropria([&] {
    if (ExecutarSQLDireto("UPDATE SEQUENCIAPROCESSOSEXEC SET ESTATUS = :X WHERE CODIGOEMPRESA = :E AND "
                          "COMPETENCIA = :D AND CODIGOSEQUENCIA = :C AND SEQ = :S",
                          chave) == 0)
      ExecutarSQLDireto(
          "INSERT INTO SEQUENCIAPROCESSOSEXEC (CODIGOEMPRESA, COMPETENCIA, CODIGOSEQUENCIA, SEQ, "
          "ESTATUS) VALUES (:E, :D, :C, :S, :X)",
          chave);
  });
}

TnParesCampo TnRuvExecutorSequenciaProcessos::ParametrosDoPasso(int codigoSequencia, bool usarParams,
                                                                const TnPassoSequencia& passo,
                                                                const TnParesCampo& aliasesDoProcesso) const {
  TnParesCampo pares;
  if (usarParams) pares = LerSecaoIni(passo.params, SecaoSequencia(codigoSequencia, passo.action));
  // Values common to every company are stored; the company is the run's.
  if (TemPar(aliasesDoProcesso, "pCodigoEmpresa") && !TemPar(pares, "pCodigoEmpresa"))
    pares.emplace_back("pCodigoEmpresa", std::to_string(codigoEmpresa_));
  return pares;
}

std::string MotivoPassoRecusado(const TnPassoSequencia& passo) {
  TnContextoHost& contexto = TnContextoHost::Atual();
  const TnAction* action = MontarActionsDoContexto(contexto).FindAction(NomeActionDaClasse(passo.action));
  if (!action || PodeExecutar(*action)) return {};
  return "Usuário sem permissão para executar: " + (action->Caption().empty() ? action->Nome() : action->Caption());
}

std::string TnRuvExecutorSequenciaProcessos::ExecutarPasso(int codigoSequencia, bool usarParams,
                                                           const TnPassoSequencia& passo) const {
  // A sequence runs nothing its user could not run from the menu.
  if (std::string recusa = MotivoPassoRecusado(passo); !recusa.empty()) return recusa;
  try {
    TnSubProcesso processo(passo.action);
    TnParesCampo aliases;
    for (const TnpqParamItem* item : processo->Params().Itens()) aliases.emplace_back(item->Alias(), "");
    if (!ExecutarProcesso(*processo, ParametrosDoPasso(codigoSequencia, usarParams, passo, aliases)))
      return "Cancelado pelo usuário";
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

TnResultadoSequencia TnRuvExecutorSequenciaProcessos::Executar(int codigoSequencia) {
  const TnValor usar =
      PegarValorCampo("SEQUENCIAPROCESSOS", "USARPARAMS", "CODIGOSEQUENCIA = :C", {{"C", codigoSequencia}});
  if (usar.EhNulo())
    throw std::invalid_argument("Sequência de processos " + std::to_string(codigoSequencia) + " não cadastrada");
  const bool usarParams = usar.ComoString() == "1";
  const std::vector<TnPassoSequencia> passos = LerPassosSequencia(codigoSequencia);
  for (const TnPassoSequencia& passo : passos) GravarEstatus(codigoSequencia, passo.seq, kEstatusExecutando);

  TnResultadoSequencia resultado;
  for (const TnPassoSequencia& passo : passos) {
    const std::string falha = ExecutarPasso(codigoSequencia, usarParams, passo);
    if (!falha.empty()) {
      GravarEstatus(codigoSequencia, passo.seq, kEstatusRecalcular);
      resultado.sucesso = false;
      resultado.seqFalhou = passo.seq;
      resultado.mensagem = MensagemFalhaSequencia(codigoSequencia, passo, falha);
      return resultado;
    }
    GravarEstatus(codigoSequencia, passo.seq, kEstatusFinalizado);
    ++resultado.passosFinalizados;
  }
  return resultado;
}

}  // namespace corvane
