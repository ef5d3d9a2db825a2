#include "nSQLFeriasMultiplosPagamentos_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"

namespace corvane {
namespace nSQLFeriasMultiplosPagamentos_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using S = TnSQLFeriasMultiplosPagamentos;

// Ana's vacation of 01/07/2025 (demo) with a second instalment, its
// advance, IRRF row and an open and a settled debt.
class SQLFeriasMultiplosPagamentosTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    Conexao().Executar(
        "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "DATAFINALFERIAS, DIASFERIAS, DIASABONO, PAGAUMTERCO, PAGAADTO13, DATAPGTO, PERCENTUALRECIBOFERIAS, "
        "DESCADTO, DESCONTPARCELA, NUMEROPARCELA, FORMAGERACAO, DIASREMUN, TIPORECIBO, DIASDOBROFERIAS, "
        "DIASDOBROABONO, DIASPREMIO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO) SELECT CODIGOEMPRESA, "
        "CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, 2, DATAFINALFERIAS, DIASFERIAS, DIASABONO, PAGAUMTERCO, "
        "PAGAADTO13, DATAPGTO, 50, DESCADTO, DESCONTPARCELA, NUMEROPARCELA, FORMAGERACAO, DIASREMUN, TIPORECIBO, "
        "DIASDOBROFERIAS, DIASDOBROABONO, DIASPREMIO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO FROM RECIBOFERIAS "
        "WHERE CODIGOFUNCCONTR = 1 AND DATAINICIALFERIAS = '2025-07-01'");
    for (auto [chave, situacao] : {std::pair{9401, 1}, {9402, 2}})
      Semear("DEBITOFOLHA", {{"CHAVEDEBITOFOLHA", chave}, {"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1},
                             {"DATAINICIALPERAQUIS", Data("01/02/2024")}, {"DATAINICIALFERIAS", Data("01/07/2025")},
                             {"SEQRECIBOFERIAS", 2}, {"SITUACAODEBITO", situacao}});
  }
  static TnParametros Chave() {
    return TnParametros{{"CODIGOEMPRESA", 1},
                        {"CODIGOFUNCCONTR", 1},
                        {"DATAINICIAL", Data("01/02/2024")},
                        {"DATAINICIALFERIAS", Data("01/07/2025")},
                        {"SEQRECIBOFERIAS", 2}};
  }
};

// The latest competence of the company's normal and 13th periods.
TEST_P(SQLFeriasMultiplosPagamentosTeste, UltimaCompetenciaDosPeriodos) {
  EXPECT_EQ(Conexao().Abrir(S::BuscaPeriodoCalcNormalNaCompet(), {{"pCodigoEmpresa", 1}})->Valor(1).ComoData(),
            Data("01/11/2026"));
}

// An instalment's deletions touch only that instalment (its open debts
// only), never the main receipt.
TEST_P(SQLFeriasMultiplosPagamentosTeste, ExclusoesDaParcela) {
  const char* debitos = "SELECT CHAVEDEBITOFOLHA FROM DEBITOFOLHA WHERE CHAVEDEBITOFOLHA IN (9401, 9402)";
  const char* recibos = "SELECT SEQRECIBOFERIAS, DATAPGTO FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1 AND "
                        "DATAINICIALFERIAS = '2025-07-01' ORDER BY SEQRECIBOFERIAS";
  Conexao().StartTransaction(1);
  for (const std::string& sql : {S::SQLDeleteDebitoFolhaSeq(), S::SQLDeleteIRRFFolhaSeq(), S::SQLDeleteReciboValeComSeq(),
                                 S::SQLDeleteReciboFeriasPagamentosParceladosComSequencia()})
    Conexao().Executar(sql, Chave());
  EXPECT_EQ(Linhas(debitos), "9402;");
  EXPECT_EQ(Linhas(recibos), "1,27/06/2025;");
  Conexao().RollBack(1);
}

TAVIREL_NOS_DOIS_MOTORES(SQLFeriasMultiplosPagamentosTeste);

}  // namespace
}  // namespace nSQLFeriasMultiplosPagamentos_U_test
}  // namespace corvane
