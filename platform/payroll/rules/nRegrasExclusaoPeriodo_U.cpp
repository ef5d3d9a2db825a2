#include "nRegrasExclusaoPeriodo_U.h"

#include "nRegrasPeriodoCalculo_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/bookkeeping/nGravarEventoS1200_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;
using namespace bookkeeping;

namespace {
constexpr int kParcelaAPagar = 1;
}  // namespace

void TnRuvUtilPeriodoCalculoAlertaExclusaoEventoRemuneracao::ExecutarVerificacao() {
  cancelado_ = false;
  if (!TnRuveSocialGravarEventoS1200::RemuneracaoEnviadaCompetencia(conexao_, CodigoEmpresa, Compet,
                                                                    IndApuracaoPeriodo(CodigoTipoCalc)))
    return;
  cancelado_ = nMessageDlg(kPergExclusaoRemuneracaoEnviada, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0;
}

int PegarPeriodoCalculoCompet(TnDMConexao& conexao, int codigoEmpresa, TnData compet, int codigoPerCalculo) {
  auto ds = conexao.Abrir(
      "SELECT MIN(CODIGOPERCALCULO) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :pCodigoEmpresa AND COMPET >= :pInicio "
      "AND COMPET < :pFim AND CODIGOPERCALCULO <> :pCodigoPerCalculo",
      {{"pCodigoEmpresa", codigoEmpresa},
       {"pInicio", compet.InicioDoMes()},
       {"pFim", compet.InicioDoMes().SomarMeses(1)},
       {"pCodigoPerCalculo", codigoPerCalculo}});
  if (ds->IsEmpty() || ds->Fields(0).EhNulo()) return 0;
  return ds->Fields(0).ComoInteger();
}

std::int64_t SalvarEventosVariaveis(TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo, int codigoTipoCalc,
                                    TnData compet, TnData dataPgto) {
  const TnParametros p{{"pCodigoEmpresa", codigoEmpresa},
                       {"pCodigoPerCalculo", codigoPerCalculo},
                       {"pCodigoTipoCalc", codigoTipoCalc},
                       {"pCompet", compet},
                       {"pDataPgto", dataPgto}};
  return EmTransacao(conexao, [&] {
    conexao.Executar(
        "DELETE FROM EVENTOVARIAVELSALVO WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOTIPOCALC = :pCodigoTipoCalc "
        "AND COMPET = :pCompet AND DATAPGTO = :pDataPgto AND EXISTS (SELECT 1 FROM EVENTOVARIAVEL V WHERE "
        "V.CODIGOEMPRESA = EVENTOVARIAVELSALVO.CODIGOEMPRESA AND V.CODIGOPERCALCULO = :pCodigoPerCalculo AND "
        "V.SEQ = EVENTOVARIAVELSALVO.SEQ AND V.CODIGOFUNCCONTR = EVENTOVARIAVELSALVO.CODIGOFUNCCONTR)",
        p);
    const std::int64_t movidos = conexao.Executar(
        "INSERT INTO EVENTOVARIAVELSALVO (CODIGOEMPRESA, CODIGOTIPOCALC, COMPET, DATAPGTO, SEQ, CODIGOFUNCCONTR, "
        "CODIGOEVENTO, REFEREVENTO, VALOREVENTO, CODIGOOUTEMP, CODIGOCENTROCUSTO, ORIGEMDADO) SELECT V.CODIGOEMPRESA, "
        "CAST(:pCodigoTipoCalc AS SMALLINT), CAST(:pCompet AS DATE), CAST(:pDataPgto AS DATE), V.SEQ, "
        "V.CODIGOFUNCCONTR, V.CODIGOEVENTO, V.REFEREVENTO, V.VALOREVENTO, V.CODIGOOUTEMP, V.CODIGOCENTROCUSTO, "
        "V.ORIGEMDADO FROM EVENTOVARIAVEL V WHERE V.CODIGOEMPRESA = :pCodigoEmpresa AND V.CODIGOPERCALCULO = "
        ":pCodigoPerCalculo",
        p);
    conexao.Executar(
        "DELETE FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOPERCALCULO = :pCodigoPerCalculo",
        p);
    return movidos;
  });
}

std::int64_t AtualizarStatusECalcPerCalculoVale(TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo) {
  return conexao.Executar(
      "UPDATE VALEPARCELA SET TIPODESCONTO = :pAPagar, CODIGOPERCALCULO = NULL, VALORPAGO = NULL WHERE "
      "CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOPERCALCULO = :pCodigoPerCalculo",
      {{"pAPagar", kParcelaAPagar}, {"pCodigoEmpresa", codigoEmpresa}, {"pCodigoPerCalculo", codigoPerCalculo}});
}

std::string PegarSQLLimparPeridoCalculoHistIntermitente(bool reabrir) {
  return std::string("UPDATE FUNCCONTRINTERMHSCALC SET ") +
         (reabrir ? "STATUS = CASE WHEN STATUS = 2 THEN 1 ELSE STATUS END, " : "") +
         "CODIGOPERCALCULO = NULL WHERE CODIGOEMPRESA = :CodigoEmpresa AND CODIGOPERCALCULO = :CodigoPerCalculo";
}

std::int64_t TnRuvUtilImpostoFederal::ExcluirDebitosImpostoFGTSNormalCalculoPatronal(TnDMConexao& conexao,
                                                                                     int codigoEmpresa, TnData compet,
                                                                                     int codigoImposto,
                                                                                     int variacaoImposto) {
  return conexao.Executar(
      "DELETE FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = :pCodigoEmpresa AND DATALCTOCTR = :pCompet AND CODIGOIMPOSTO = "
      ":pCodigoImposto AND VARIACAOIMPOSTO = :pVariacaoImposto AND CHAVEORIGEM LIKE 'RUV-%' AND NOT EXISTS (SELECT 1 "
      "FROM CREDITOFEDERAL C WHERE C.CODIGOEMPRESA = DEBITOFEDERAL.CODIGOEMPRESA AND C.CHAVEDEBITOFED = "
      "DEBITOFEDERAL.CHAVEDEBITOFED)",
      {{"pCodigoEmpresa", codigoEmpresa},
       {"pCompet", compet},
       {"pCodigoImposto", codigoImposto},
       {"pVariacaoImposto", variacaoImposto}});
}

std::int64_t TnRuvUtilImpostoFederal::ExcluirDebitosImpostoFGTSRescisaoCalculoPatronal(
    TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr, TnData compet, TnData /*dataPgto*/, int tipoFGTS) {
  const TnParametros chave{{"pCodigoEmpresa", codigoEmpresa},
                           {"pCodigoFuncContr", codigoFuncContr},
                           {"pCompet", compet},
                           {"pTipoFGTS", tipoFGTS}};
  // The debts first, while the rows still tell which they are.
  std::int64_t n = conexao.Executar(
      "DELETE FROM DEBITOFGTS WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOPROTOCOLO IS NULL AND "
      "COALESCE(SITUACAODEBITO, 1) = 1 AND EXISTS (SELECT 1 FROM DEBITOFGTSFUNC F WHERE F.CODIGOEMPRESA = "
      "DEBITOFGTS.CODIGOEMPRESA AND F.CHAVEDEBITOFGTS = DEBITOFGTS.CHAVEDEBITOFGTS AND F.CODIGOFUNCCONTR = "
      ":pCodigoFuncContr AND F.DATALCTOCTR = :pCompet AND F.TIPOFGTS = :pTipoFGTS) AND NOT EXISTS (SELECT 1 FROM "
      "DEBITOFGTSFUNC O WHERE O.CODIGOEMPRESA = DEBITOFGTS.CODIGOEMPRESA AND O.CHAVEDEBITOFGTS = "
      "DEBITOFGTS.CHAVEDEBITOFGTS AND (O.CODIGOFUNCCONTR <> :pCodigoFuncContr OR O.TIPOFGTS <> :pTipoFGTS))",
      chave);
  n += conexao.Executar(
      "DELETE FROM DEBITOFGTSFUNC WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOFUNCCONTR = :pCodigoFuncContr AND "
      "DATALCTOCTR = :pCompet AND TIPOFGTS = :pTipoFGTS AND (CHAVEDEBITOFGTS IS NULL OR NOT EXISTS (SELECT 1 FROM "
      "DEBITOFGTS D WHERE D.CODIGOEMPRESA = DEBITOFGTSFUNC.CODIGOEMPRESA AND D.CHAVEDEBITOFGTS = "
      "DEBITOFGTSFUNC.CHAVEDEBITOFGTS))",
      chave);
  return n;
}

}  // namespace payroll
