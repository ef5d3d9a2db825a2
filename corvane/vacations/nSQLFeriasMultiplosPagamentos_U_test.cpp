#include "nSQLFeriasMultiplosPagamentos_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  static TnParametros Chave(bool comSeq) {
    TnParametros p{{"CODIGOEMPRESA", 1},
                   {"CODIGOFUNCCONTR", 1},
                   {"DATAINICIAL", Data("01/02/2024")},
                   {"DATAINICIALFERIAS", Data("01/07/2025")}};
    if (comSeq) p.Adicionar("SEQRECIBOFERIAS", 2);
    return p;
  }
};

// Every query runs on the engine with its parameters bound.
TEST_P(SQLFeriasMultiplosPagamentosTeste, ConsultasComParametros) {
  const TnParametros intervalo{{"pDataInicialDE", Data("01/01/2025")}, {"pDataInicialATE", Data("31/12/2025")}};
  EXPECT_EQ(Conexao().Abrir(S::BuscarSQLRecibosPrincipais(), intervalo)->RecordCount(), 1);
  EXPECT_EQ(Conexao().Abrir(S::BuscarSQLRecibosParcelado(), intervalo)->RecordCount(), 1);
  // The caller's own condition, with its own parameter.
  TnParametros comContrato = intervalo;
  comContrato.Adicionar("C", 2);
  EXPECT_EQ(Conexao().Abrir(S::BuscarSQLRecibosPrincipais("RF.CODIGOFUNCCONTR = :C"), comContrato)->RecordCount(), 0);
  // The demo's advance of Bruno, of 15/07/2025.
  EXPECT_EQ(Conexao().Abrir(S::BuscarSQLAdtoFerias(), intervalo)->RecordCount(), 1);
  EXPECT_GT(Conexao().Abrir(S::BuscarSQLEventosFerias())->RecordCount(), 0);
  EXPECT_GT(Conexao().Abrir(S::BuscarEvento())->RecordCount(), 0);
  EXPECT_EQ(Conexao().Abrir(S::BuscaPeriodoCalcNormalNaCompet(), {{"pCodigoEmpresa", 1}})->Valor(1).ComoData(),
            Data("01/11/2026"));
}

// The instalments' deletions touch only the instalments (their open debts
// only), never the main receipt.
TEST_P(SQLFeriasMultiplosPagamentosTeste, ExclusoesDasParcelas) {
  const char* debitos = "SELECT CHAVEDEBITOFOLHA FROM DEBITOFOLHA WHERE CHAVEDEBITOFOLHA IN (9401, 9402)";
  const char* recibos = "SELECT SEQRECIBOFERIAS, DATAPGTO FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1 AND "
                        "DATAINICIALFERIAS = '2025-07-01' ORDER BY SEQRECIBOFERIAS";
  for (bool comSeq : {false, true}) {
    Conexao().StartTransaction(1);
    for (const std::string& sql :
         comSeq ? std::vector<std::string>{S::SQLDeleteDebitoFolhaSeq(), S::SQLDeleteIRRFFolhaSeq(),
                                           S::SQLDeleteReciboValeComSeq(),
                                           S::SQLDeleteReciboFeriasPagamentosParceladosComSequencia()}
                : std::vector<std::string>{S::SQLDeleteDebitoFolha(), S::SQLDeleteIRRFFolha(), S::SQLDeleteReciboVale(),
                                           S::SQLDeleteReciboFeriasPagamentosParcelados()})
      Conexao().Executar(sql, Chave(comSeq));
    EXPECT_EQ(Linhas(debitos), "9402;") << comSeq;
    EXPECT_EQ(Linhas(recibos), "1,27/06/2025;") << comSeq;
    Conexao().RollBack(1);
  }
}

// A receipt row written from its columns' parameters, and a movement
// upserted on its whole key on both engines.
TEST_P(SQLFeriasMultiplosPagamentosTeste, InclusoesPorParametro) {
  auto recibo = Conexao().Abrir("SELECT * FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1 AND SEQRECIBOFERIAS = 2");
  const std::string insercao = S::SQLInsertReciboFerias();
  TnParametros p;
  for (const std::string& coluna : AnalisarParametros(insercao).nomes)
    p.Adicionar(coluna, recibo->FieldByName(coluna).Valor());
  p.Adicionar("SEQRECIBOFERIAS", 3);
  Conexao().Executar(insercao, p);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1 AND SEQRECIBOFERIAS = 3"), "1;");

  TnParametros m = Chave(true);
  m.Adicionar("CODIGOEVENTO", 150);
  m.Adicionar("SEQ", 1);
  m.Adicionar("REFEREVENTO", Dec("10.00"));
  m.Adicionar("VALOREVENTO", Dec("0.00"));
  m.Adicionar("ORIGEMDADO", 1);
  const std::string upsert = S::SQLInsertFeriasMovim(Conexao().PegarTipoCon());
  Conexao().Executar(upsert, m);
  m.Adicionar("REFEREVENTO", Dec("12.00"));
  Conexao().Executar(upsert, m);
  m.Adicionar("SEQ", 2);  // another entry of the same pay item
  Conexao().Executar(upsert, m);
  EXPECT_EQ(Linhas("SELECT SEQ, REFEREVENTO FROM FERIASMOVIM WHERE CODIGOFUNCCONTR = 1 AND SEQRECIBOFERIAS = 2 "
                   "ORDER BY SEQ"),
            "1,12.00;2,12.00;");
}

TAVIREL_NOS_DOIS_MOTORES(SQLFeriasMultiplosPagamentosTeste);

}  // namespace
}  // namespace nSQLFeriasMultiplosPagamentos_U_test
}  // namespace corvane
