#include "nRuvGuiasAutomatizadasRescisao_U.h"

#include <string>

#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;

namespace {

// The termination FGTS debt kind of a sequence: 3 the termination, 4 a
// complementary one.
int TipoFgtsDaSequenciaRescisao(int seqRescisao) { return seqRescisao == 0 ? 3 : 4; }

// The termination-guide request: FGTS Digital, apuração 43, its first step
// the worker's FGTS statement.
constexpr int kTipoGuiaFGTSDigital = 1;
constexpr int kApuracaoFGTSRescisorio = 43;
constexpr int kEtapaExtratoFGTS = 1;

}  // namespace

TnDecimal TnRuvGuiasAutomatizadasRescisao::RetornaValorGuiaAtualizado(TnDMConexao& conexao, int codigoEmpresa,
                                                                      int codigoFuncContr,
                                                                      const TnData& competencia) {
  auto ds = conexao.Abrir(
      "SELECT SUM(D.VALORDEVIDO) AS VALOR FROM DEBITOFGTSFUNC D WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA"
      " AND D.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND D.TIPOFGTS IN (3, 4)"
      " AND D.DATALCTOCTR BETWEEN :INICIO AND :FIM",
      {{"CODIGOEMPRESA", codigoEmpresa},
       {"CODIGOFUNCCONTR", codigoFuncContr},
       {"INICIO", competencia.InicioDoMes()},
       {"FIM", competencia.FimDoMes()}},
      1);
  const TnField& valor = ds->FieldByName("VALOR");
  return ds->IsEmpty() || valor.EhNulo() ? TnDecimal::DeUnidades(0, 2) : valor.Valor().ComoDecimal(2);
}

void TnRuvGuiasAutomatizadasRescisao::AtualizaValoresRescisao(TnDMConexao& conexao, int codigoEmpresa,
                                                             int codigoFuncContr, int seqRescisao,
                                                             const TnDecimal& valorFgts, const TnDecimal& saldoFgts,
                                                             const TnDecimal& multa) {
  bookkeeping::EmTransacao(conexao, [&] {
    const std::int64_t rescisoes = conexao.Executar(
        "UPDATE RESCISAO SET SALDOFGTS = :SALDOFGTS, VALORMULTA = :VALORMULTA WHERE CODIGOEMPRESA = :CODIGOEMPRESA"
        " AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND COMPLEMENTAR = :COMPLEMENTAR",
        {{"SALDOFGTS", saldoFgts},
         {"VALORMULTA", multa},
         {"CODIGOEMPRESA", codigoEmpresa},
         {"CODIGOFUNCCONTR", codigoFuncContr},
         {"COMPLEMENTAR", seqRescisao}});
    if (rescisoes == 0)
      throw EnGuiasAutomatizadasRescisao("Rescisão não encontrada: empresa " + std::to_string(codigoEmpresa) +
                                         ", contrato " + std::to_string(codigoFuncContr) + ", sequência " +
                                         std::to_string(seqRescisao) + ".");
    conexao.Executar(
        "UPDATE DEBITOFGTSFUNC SET VALORDEVIDO = :VALORDEVIDO WHERE CODIGOEMPRESA = :CODIGOEMPRESA"
        " AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND TIPOFGTS = :TIPOFGTS AND SEQ = :SEQ"
        " AND DATALCTOCTR = (SELECT MAX(U.DATALCTOCTR) FROM DEBITOFGTSFUNC U WHERE U.CODIGOEMPRESA = :CODIGOEMPRESA"
        " AND U.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND U.TIPOFGTS = :TIPOFGTS AND U.SEQ = :SEQ)",
        {{"VALORDEVIDO", valorFgts},
         {"CODIGOEMPRESA", codigoEmpresa},
         {"CODIGOFUNCCONTR", codigoFuncContr},
         {"TIPOFGTS", TipoFgtsDaSequenciaRescisao(seqRescisao)},
         {"SEQ", seqRescisao}});
  });
}

void TnRuvGuiasAutomatizadasRescisao::InsertGuiaAutomatizada(TnDMConexao& conexao, int codigoEmpresa,
                                                             const TnData& dataRescisao, int codigoFuncContr,
                                                             int seqRescisao) {
  bookkeeping::EmTransacao(conexao, [&] {
    TnParametros p{{"CODIGOEMPRESA", codigoEmpresa},
                   {"COMPET", dataRescisao},
                   {"TIPOGUIA", kTipoGuiaFGTSDigital},
                   {"TIPOAPURACAO", kApuracaoFGTSRescisorio},
                   {"CODIGOFUNCCONTR", codigoFuncContr},
                   {"SEQRESCISAO", seqRescisao},
                   {"STATUS", 0},
                   {"ETAPAENVIO", kEtapaExtratoFGTS},
                   {"DATAHORAOBSERVACAO", TnDataHora::Agora()},
                   {"PROCESSAREINF", std::string("0")},
                   {"DIAINICIOCONSULTA", 1},
                   {"ARREDONDAMENTO", TnDecimal::DeUnidades(0, 2)},
                   {"ENVIOAUTOVANTA", std::string("0")}};
    p.Nulo("DIAENVIOVANTA", TnTipoCampo::SmallInt)
        .Nulo("CODIGOCONFIGORIGEM", TnTipoCampo::Integer)
        .Nulo("TIPOENVIOVANTA", TnTipoCampo::String);
    auto cfg = conexao.Abrir(
        "SELECT C.CODIGOCONFIGGUIAAUTOMATIZADA, C.PROCESSAREINF, C.DIAINICIOCONSULTA, C.DIAENVIOVANTA,"
        " C.ARREDONDAMENTO FROM CFGAUTOMGUIAS C WHERE C.CODIGOEMPRESACFG = :CODIGOEMPRESA AND C.TIPOGUIA LIKE '%1%'"
        " ORDER BY C.CODIGOCONFIGGUIAAUTOMATIZADA",
        {{"CODIGOEMPRESA", codigoEmpresa}}, 1);
    if (!cfg->IsEmpty()) {
      p.Adicionar("CODIGOCONFIGORIGEM", cfg->FieldByName("CODIGOCONFIGGUIAAUTOMATIZADA").Valor());
      p.Adicionar("PROCESSAREINF", cfg->FieldByName("PROCESSAREINF").Valor());
      p.Adicionar("DIAINICIOCONSULTA", cfg->FieldByName("DIAINICIOCONSULTA").Valor());
      if (!cfg->FieldByName("DIAENVIOVANTA").EhNulo())
        p.Adicionar("DIAENVIOVANTA", cfg->FieldByName("DIAENVIOVANTA").Valor());
      p.Adicionar("ARREDONDAMENTO", cfg->FieldByName("ARREDONDAMENTO").Valor());
    }
    auto empresa = conexao.Abrir("SELECT TIPOENVIOVANTA FROM CFGEMPRESARUV WHERE CODIGOEMPRESA = :CODIGOEMPRESA",
                                 {{"CODIGOEMPRESA", codigoEmpresa}}, 1);
    if (!empresa->IsEmpty() && !empresa->FieldByName("TIPOENVIOVANTA").EhNulo()) {
      p.Adicionar("TIPOENVIOVANTA", TnValor(empresa->FieldByName("TIPOENVIOVANTA").ComoString()));
      p.Adicionar("ENVIOAUTOVANTA", TnValor(std::string("1")));
    }
    conexao.Executar(
        "INSERT INTO LISTAGUIAAUTOMATIZADA (CODIGOEMPRESA, COMPET, TIPOGUIA, TIPOAPURACAO, SEQ, CODIGOFUNCCONTR,"
        " SEQRESCISAO, PROCESSAREINF, DIAINICIOCONSULTA, DIAENVIOVANTA, ARREDONDAMENTO, ENVIOAUTOVANTA,"
        " TIPOENVIOVANTA, CODIGOCONFIGORIGEM, STATUS, DATAHORAOBSERVACAO, OBSERVACAO, ETAPAENVIO, VALORGUIA)"
        " VALUES (:CODIGOEMPRESA, :COMPET, :TIPOGUIA, :TIPOAPURACAO, 1, :CODIGOFUNCCONTR, :SEQRESCISAO,"
        " :PROCESSAREINF, :DIAINICIOCONSULTA, :DIAENVIOVANTA, :ARREDONDAMENTO, :ENVIOAUTOVANTA, :TIPOENVIOVANTA,"
        " :CODIGOCONFIGORIGEM, :STATUS, :DATAHORAOBSERVACAO, NULL, :ETAPAENVIO, 0)",
        p);
  });
}

}  // namespace payroll
