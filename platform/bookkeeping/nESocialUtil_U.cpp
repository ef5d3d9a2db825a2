/*
 * Decides from recorded closing and reopening events whether a company's month is closed, for
 * eSocial and for EFD-Reinf, and guards changes to closed months. On the eSocial path the
 * movements are read in time order, filtered by status, and the last one that counts wins; the two
 * "closed" checks negate that same answer and differ only in whether transactions on their way
 * count. The EFD-Reinf check runs its own query with the status filter in the SQL. A caller
 * validates first and, in asking mode, hands the result to the confirmation question.
 */
#include "nESocialUtil_U.h"

#include <algorithm>
#include <tuple>

#include "nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace bookkeeping {

using namespace fw;

std::string MensagemPeriodoApuracaoFechado(const std::string& competencias) {
  return "Períodos de apurações fechados. Competência(s): " + competencias +
         " Para realizar alterações, os períodos devem ser reabertos.";
}

namespace TneSocialUtil {

std::string PegarCPF(TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr) {
  auto ds = conexao.Abrir(
      "SELECT P.CPFFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
      "WHERE C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C",
      {{"E", codigoEmpresa}, {"C", codigoFuncContr}}, 1);
  // Without a row there is no field to read, so emptiness is tested first and gives an empty
  // string.
  return ds->IsEmpty() ? std::string() : SomenteDigitos(ds->Fields(0).ComoString());
}

bool StatusContaFechamento(int status, bool contarEmAndamento) {
  switch (status) {
    case kStatusProcessado:
    case kStatusProcessadoAdvertencia:
      return true;
    case kStatusAgendada:
    case kStatusSobDemanda:
    case kStatusReagendada:
    case kStatusValidada:
    case kStatusEnviada:
    case kStatusFalhaComunicacao:
    case kStatusFalhaComunicacaoConsulta:
      return contarEmAndamento;
    // Any status not listed above, such as rejected or excluded, never counts, so a new status is
    // ignored by the eSocial checks until it gets a case here.
    default:
      return false;
  }
}

std::vector<TnMovimentoFechamento> LerMovimentosFechamento(TnDMConexao& conexao, int codigoEmpresa, TnData inicio,
                                                           TnData fim, int indApuracao) {
  // The loop below reads the columns by position, and ORDER BY 2, 4, 5 names them by position too,
  // so both SELECTs must keep the same column order. Both limits are first days of a month: with
  // `fim` in April 2025 the upper one is 2025-04-01, so COMPET has to hold the first day for the
  // last month's rows to be found.
  auto ds = conexao.Abrir(
      "SELECT 1 AS FECHA, D.COMPET, T.STATUS, T.DATAHORALCTO, T.CODIGOESOCIALTRANSACAO, T.RECIBO "
      "FROM ESOCIALDADOSS1299 D "
      "JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA "
      "AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO "
      "WHERE D.CODIGOEMPRESA = :E AND D.COMPET >= :C1 AND D.COMPET <= :C2 AND D.INDAPURACAO = :I "
      "UNION ALL "
      "SELECT 0 AS FECHA, D.COMPET, T.STATUS, T.DATAHORALCTO, T.CODIGOESOCIALTRANSACAO, T.RECIBO "
      "FROM ESOCIALDADOSS1298 D "
      "JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA "
      "AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO "
      "WHERE D.CODIGOEMPRESA = :E AND D.COMPET >= :C1 AND D.COMPET <= :C2 AND D.INDAPURACAO = :I "
      "ORDER BY 2, 4, 5",
      {{"E", codigoEmpresa}, {"C1", inicio.InicioDoMes()}, {"C2", fim.InicioDoMes()}, {"I", indApuracao}});
  std::vector<TnMovimentoFechamento> movimentos;
  for (; !ds->Eof(); ds->Next()) {
    TnMovimentoFechamento m;
    m.fecha = ds->Fields(0).ComoInteger() == 1;
    m.compet = ds->Fields(1).ComoData().InicioDoMes();
    m.status = static_cast<int>(ds->Fields(2).ComoInteger());
    m.momento = ds->Fields(3).ComoDataHora();
    m.codigoESocialTransacao = ds->Fields(4).Valor().ComoInt64();
    m.recibo = ds->Fields(5).EhNulo() ? std::string() : ds->Fields(5).ComoString();
    movimentos.push_back(std::move(m));
  }
  // The engines order the moments alike but not always the ties: sort here.
  std::stable_sort(movimentos.begin(), movimentos.end(), [](const auto& a, const auto& b) {
    // Callers rely on the last element being the latest. With equal moments the higher transaction
    // code goes last: a closing with code 7 and a reopening with code 8 leave the reopening to
    // decide.
    return std::tie(a.compet, a.momento, a.codigoESocialTransacao) <
           std::tie(b.compet, b.momento, b.codigoESocialTransacao);
  });
  return movimentos;
}

bool PeriodoApuracaoeSocialEstaAberto(TnDMConexao& conexao, int codigoEmpresa, TnData compet, int indApuracao,
                                      bool contarEmAndamento) {
  // The latest closing or reopening that counts decides.
  bool aberto = true;
  // Each movement that counts overwrites the answer, so the last one remains, and with none the
  // month stays open. A processed closing at 8:00 followed by a scheduled reopening at 9:00 gives
  // closed by default, but open when transactions on their way count.
  for (const TnMovimentoFechamento& m : LerMovimentosFechamento(conexao, codigoEmpresa, compet, compet, indApuracao))
    if (StatusContaFechamento(m.status, contarEmAndamento)) aberto = !m.fecha;
  return aberto;
}

bool EhPeriodoFechadoApuracaoeSocial(TnDMConexao& conexao, int codigoEmpresa, TnData compet, int indApuracao) {
  return !PeriodoApuracaoeSocialEstaAberto(conexao, codigoEmpresa, compet, indApuracao, true);
}

bool VerificarPeriodoApuracaoESocialFechado(TnDMConexao& conexao, int codigoEmpresa, TnData compet, int indApuracao) {
  return !PeriodoApuracaoeSocialEstaAberto(conexao, codigoEmpresa, compet, indApuracao, false);
}

bool VerificaPeriodoApuracaoReinfFechado(TnDMConexao& conexao, int codigoEmpresa, TnData compet) {
  // The range runs from the first to the last day of the month, so a COMPETENCIA on any day of it
  // matches, unlike the eSocial query.
  auto ds = conexao.Abrir(
      "SELECT 1 AS FECHA, T.DATAHORALCTO, T.CODIGOESOCIALTRANSACAO FROM ESOCIALDADOSR2099 D "
      "JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA "
      "AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO "
      "WHERE D.CODIGOEMPRESA = :E AND D.COMPETENCIA >= :C1 AND D.COMPETENCIA <= :C2 AND T.STATUS IN (:S1, :S2) "
      "UNION ALL "
      "SELECT 0 AS FECHA, T.DATAHORALCTO, T.CODIGOESOCIALTRANSACAO FROM ESOCIALDADOSR2098 D "
      "JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA "
      "AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO "
      "WHERE D.CODIGOEMPRESA = :E AND D.COMPETENCIA >= :C1 AND D.COMPETENCIA <= :C2 AND T.STATUS IN (:S1, :S2)",
      {{"E", codigoEmpresa},
       {"C1", compet.InicioDoMes()},
       {"C2", compet.FimDoMes()},
       {"S1", kStatusProcessado},
       {"S2", kStatusProcessadoAdvertencia}});
  // The engines order ties of the moment differently: the latest is found here.
  bool fechado = false;
  std::tuple<TnDataHora, std::int64_t> ultimo{};
  bool achou = false;
  for (; !ds->Eof(); ds->Next()) {
    const std::tuple<TnDataHora, std::int64_t> chave{ds->Fields(1).ComoDataHora(), ds->Fields(2).Valor().ComoInt64()};
    // Only a strictly older key is skipped. `achou` lets the first row in without comparing it to
    // the default-made key. For two rows at 10:00 with codes 5 and 6, code 6 wins in whichever
    // order they arrive.
    if (achou && chave < ultimo) continue;
    achou = true;
    ultimo = chave;
    fechado = ds->Fields(0).ComoInteger() == 1;
  }
  return fechado;
}

TnPeriodoApuracaoFechado ValidarPeriodoApuracaoeSocial(TnDMConexao& conexao, int codigoEmpresa, TnData data,
                                                       int indApuracao, TnPeriodoFechado modo) {
  // Uses the default of counting only processed transactions, so a closing that was merely sent
  // does not stop the change.
  if (PeriodoApuracaoeSocialEstaAberto(conexao, codigoEmpresa, data, indApuracao)) return {};
  const std::string competencia = data.ParaTextoMesAno();
  // This call throws, so the return below is reached only in asking mode.
  if (modo == TnPeriodoFechado::Recusar) CancelarOperacao(MensagemPeriodoApuracaoFechado(competencia));
  return {true, competencia};
}

bool ConfirmarAlteracaoPeriodoFechado(const TnPeriodoApuracaoFechado& periodo) {
  if (!periodo.perguntar) return true;
  const std::string texto = " ATENÇÃO \nPeríodos de apurações fechados.\nCompetência(s): " + periodo.competencias +
                            " \nEsta ação poderá implicar em divergência de valores entre o que consta \n"
                            "no sistema em relação ao portal do eSocial.\n\n"
                            "Está certo de que deseja efetuar esta ação?";
  // The answer is the index of the caption, so "Sim" must stay first; any other result refuses the
  // change.
  return nMessageDlg(texto, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

}  // namespace TneSocialUtil

int PegarIndicativoMateriaProcesso(int codigoEmpresa, int codigoProcesso) {
  const TnValor v = PegarValorCampo("PROCESSOJUDADM", "MATPROC",
                                    "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOPROCESSOJUDADM = :CODIGOPROCESSOJUDADM",
                                    {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOPROCESSOJUDADM", codigoProcesso}});
  // A missing process and a null MATPROC both end as 0, so the caller cannot tell them apart.
  return v.EhNulo() ? 0 : static_cast<int>(v.ComoInt64());
}

}  // namespace bookkeeping
