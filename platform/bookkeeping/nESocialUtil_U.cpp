#include "nESocialUtil_U.h"

#include <tuple>

#include "nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace fw {

namespace {

// Whether a closing or reopening in this status decides the period: an
// answered transaction always; one still on its way only when asked.
bool StatusConta(int status, bool contarEmAndamento) {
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
    default:
      return false;
  }
}

}  // namespace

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
  return ds->IsEmpty() ? std::string() : SomenteDigitos(ds->Fields(0).ComoString());
}

bool PeriodoApuracaoeSocialEstaAberto(TnDMConexao& conexao, int codigoEmpresa, TnData compet, int indApuracao,
                                      bool contarEmAndamento) {
  // Every closing and reopening of the competence, the latest that counts
  // deciding; moments tie-broken by the transaction's code (drawn in order).
  auto ds = conexao.Abrir(
      "SELECT 1 AS FECHA, T.STATUS, T.DATAHORALCTO, T.CODIGOESOCIALTRANSACAO FROM ESOCIALDADOSS1299 D "
      "JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA "
      "AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO "
      "WHERE D.CODIGOEMPRESA = :E AND D.COMPET = :C AND D.INDAPURACAO = :I "
      "UNION ALL "
      "SELECT 0 AS FECHA, T.STATUS, T.DATAHORALCTO, T.CODIGOESOCIALTRANSACAO FROM ESOCIALDADOSS1298 D "
      "JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA "
      "AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO "
      "WHERE D.CODIGOEMPRESA = :E AND D.COMPET = :C AND D.INDAPURACAO = :I",
      {{"E", codigoEmpresa}, {"C", compet.InicioDoMes()}, {"I", indApuracao}});
  bool aberto = true;
  bool achou = false;
  std::tuple<TnDataHora, std::int64_t> ultimo{};
  for (; !ds->Eof(); ds->Next()) {
    if (!StatusConta(ds->Fields(1).ComoInteger(), contarEmAndamento)) continue;
    const std::tuple<TnDataHora, std::int64_t> momento{ds->Fields(2).ComoDataHora(),
                                                       ds->Fields(3).Valor().ComoInt64()};
    if (achou && momento < ultimo) continue;
    achou = true;
    ultimo = momento;
    aberto = ds->Fields(0).ComoInteger() == 0;
  }
  return aberto;
}

TnPeriodoApuracaoFechado ValidarPeriodoApuracaoeSocial(TnDMConexao& conexao, int codigoEmpresa, TnData data,
                                                       int indApuracao, TnPeriodoFechado modo) {
  if (PeriodoApuracaoeSocialEstaAberto(conexao, codigoEmpresa, data, indApuracao)) return {};
  const std::string competencia = data.ParaTextoMesAno();
  if (modo == TnPeriodoFechado::Recusar) CancelarOperacao(MensagemPeriodoApuracaoFechado(competencia));
  return {true, competencia};
}

bool ConfirmarAlteracaoPeriodoFechado(const TnPeriodoApuracaoFechado& periodo) {
  if (!periodo.perguntar) return true;
  const std::string texto = " ATENÇÃO \nPeríodos de apurações fechados.\nCompetência(s): " + periodo.competencias +
                            " \nEsta ação poderá implicar em divergência de valores entre o que consta \n"
                            "no sistema em relação ao portal do eSocial.\n\n"
                            "Está certo de que deseja efetuar esta ação?";
  return nMessageDlg(texto, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

}  // namespace TneSocialUtil

}  // namespace fw
