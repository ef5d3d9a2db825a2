#include "nPegarDataHistorico_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "nFuncaoDataFolhaPeriodo_U.h"
#include "nRegrasExclusaoFuncPerCalculo_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace payroll {
namespace nPegarDataHistorico_U_test {

using namespace fw;

namespace {

// The demo company: Bruno (contract 2) joined on 03/06/2024 and had a new
// salary row from 01/04/2025; the history tables hold what the demo wrote.
class PegarDataHistoricoTeste : public fw::teste::TnTesteBanco {
 protected:
  std::optional<std::string> NovoBanco() override { return fw::teste::BancoDemoTemporario(TipoCon()); }
  std::string Linhas(const std::string& sql) {
    auto ds = ExecutarSQL(sql);
    std::string texto;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      for (int i = 0; i < ds->FieldCount(); ++i) texto += (ds->Fields(i).EhNulo() ? "-" : ds->Fields(i).ComoString()) + ";";
      texto += "|";
    }
    return texto;
  }
};

TnData D(int a, int m, int d) { return TnData::DeAnoMesDia(a, m, d); }

// Each finder answers the start of the row in force at the date: the latest
// one on or before it, none before the first.
TEST_P(PegarDataHistoricoTeste, DataDoRegistroEmVigor) {
  const TnData adm = D(2024, 6, 3);
  const struct {
    std::unique_ptr<TnPegarDataHistorico> finder;
    TnData data;
    TnData esperada;
  } casos[] = {
      {std::make_unique<TnPegarDataCargo>(), D(2025, 3, 31), adm},
      {std::make_unique<TnPegarDataEscala>(), D(2025, 3, 31), adm},
      {std::make_unique<TnPegarDataLocal>(), D(2025, 3, 31), adm},
      {std::make_unique<TnPegarDataSalario>(), D(2025, 3, 31), adm},
      {std::make_unique<TnPegarDataSalario>(), D(2025, 4, 30), D(2025, 4, 1)},
      {std::make_unique<TnPegarDataSalario>(), D(2025, 8, 31), D(2025, 4, 1)},
      {std::make_unique<TnPegarDataSalario>(), D(2025, 4, 1), D(2025, 4, 1)},
      {std::make_unique<TnPegarDataCargo>(), D(2024, 6, 2), TnData()},
      {std::make_unique<TnPegarDataLocal>(), TnData(), TnData()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.finder->NomeClasseLookup + " " + c.data.ParaTextoBR());
    c.finder->CodigoEmpresa = 1;
    c.finder->CodigoFuncContr = 2;
    c.finder->Data = c.data;
    EXPECT_EQ(c.finder->PegarDataInicial(), c.esperada);
  }
  TnPegarDataCargo outro;
  outro.CodigoEmpresa = 1;
  outro.CodigoFuncContr = 999;
  outro.Data = D(2025, 3, 31);
  EXPECT_EQ(outro.PegarDataInicial(), TnData());
}

// A column outside the table's declaration never reaches the statement.
TEST_P(PegarDataHistoricoTeste, ColunaNaoDeclaradaERecusada) {
  TnPegarDataLocal local;
  local.CodigoEmpresa = 1;
  local.CodigoFuncContr = 2;
  local.Data = D(2025, 3, 31);
  local.CampoData = "DATATRANSF; DELETE FROM FUNCLOCAL";
  EXPECT_THROW(local.PegarDataInicial(), std::invalid_argument);
  local.CampoData = "DataTransf";
  local.NomeClasseLookup = "TnClasseQueNaoExiste";
  EXPECT_EQ(local.PegarDataInicial(), D(2024, 6, 3));  // the history's own table
}

// PEGARDATAFOLHAPERIODOCALC: the payroll's start ("0") or end ("1").
TEST_P(PegarDataHistoricoTeste, FuncaoDataFolhaDoPeriodo) {
  RegistrarFuncaoDataFolhaPeriodoCalc();
  const auto funcao = FieldExpressionFunctions().PegarFuncao(kFuncaoDataFolhaPeriodoCalc);
  ASSERT_NE(funcao, nullptr);
  struct TnLinha : ITnLinhaExpressao {
    TnValor ValorCampo(std::string_view) const override { return {}; }
    std::string EstadoModulo(std::string_view) const override { return {}; }
    TnContextoHost* ContextoHost() const override { return &TnContextoHost::Atual(); }
  } linha;
  const struct {
    TnArgumentosExpressao args;
    std::string esperado;  // "" no value
  } casos[] = {
      {{"1", "2", "0"}, "01/04/2025"}, {{"1", "2", "1"}, "30/04/2025"}, {{"1", "99", "0"}, ""},
      {{"1", "2", "2"}, ""},           {{"", "2", "0"}, ""},            {{"1", "", "1"}, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.args[0] + "," + c.args[1] + "," + c.args[2]);
    const TnValor v = (*funcao)(c.args, linha);
    EXPECT_EQ(v.EhNulo() ? std::string() : v.ComoString(), c.esperado);
  }
}

// The record's clean-up touches the one contract's rows only.
TEST_P(PegarDataHistoricoTeste, LimpezaDaFichaSoDoContrato) {
  TnDMConexao& con = TnContextoHost::Atual().Conexao();
  ExecutarSQLDireto("DELETE FROM CALCCONTRSIND");
  for (const auto& [contrato, compet, pgto] :
       {std::tuple{1, D(2025, 3, 1), TnData()}, std::tuple{2, D(2025, 3, 1), TnData()},
        std::tuple{1, D(2025, 2, 1), D(2025, 3, 1)}, std::tuple{1, D(2025, 4, 1), TnData()}})
    ExecutarSQLDireto("INSERT INTO CALCCONTRSIND (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, COMPETPGTO) VALUES (1, :C, "
                      ":M, :P)",
                      {{"C", contrato}, {"M", compet}, {"P", pgto.EhZero() ? TnValor() : TnValor(pgto)}});
  EXPECT_EQ(LimparContribuicaoSindical(con, 1, 1, D(2025, 3, 1)), 2);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, COMPET, COMPETPGTO FROM CALCCONTRSIND ORDER BY 1, 2"),
            "1;01/02/2025;-;|1;01/04/2025;-;|2;01/03/2025;-;|");

  ExecutarSQLDireto("DELETE FROM VALEPARCELA");
  for (int contrato : {1, 2})
    ExecutarSQLDireto("INSERT INTO VALEPARCELA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET, TIPODESCONTO, "
                      "VALORPARCELA, VALORPAGO, CODIGOPERCALCULO, ORIGEMDADO) VALUES (1, :C, :D, 1, :M, 3, 10, 10, 1, "
                      "2)",
                      {{"C", contrato}, {"D", D(2025, 1, 10)}, {"M", D(2025, 3, 1)}});
  EXPECT_EQ(AtualizarStatusECalcPerCalculoVale(con, 1, 1, 1), 1);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, TIPODESCONTO, CODIGOPERCALCULO, VALORPAGO FROM VALEPARCELA ORDER BY 1"),
            "1;1;-;-;|2;3;1;10.00;|");

  ExecutarSQLDireto("DELETE FROM FUNCCONTRINTERMHSCALC");
  for (int contrato : {1, 2})
    ExecutarSQLDireto("INSERT INTO FUNCCONTRINTERMHSCALC (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, "
                      "STATUS, CODIGOPERCALCULO) VALUES (1, :C, 1, :M, 2, 1)",
                      {{"C", contrato}, {"M", D(2025, 3, 1)}});
  EXPECT_EQ(con.Executar(PegarSQLLimparPeridoCalculoFuncHistIntermitente(true),
                         {{"CodigoEmpresa", 1}, {"CodigoPerCalculo", 1}, {"CodigoFuncContr", 1}}),
            1);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, STATUS, CODIGOPERCALCULO FROM FUNCCONTRINTERMHSCALC ORDER BY 1"),
            "1;1;-;|2;2;1;|");
}

TEST(RegrasExclusaoFuncPerCalculo, TiposQueMantemContribuicao) {
  for (int tipo : {5, 7, 9}) EXPECT_TRUE(TipoCalculoMantemContribuicaoSindical(tipo)) << tipo;
  for (int tipo : {0, 1, 2, 6, 8, 23}) EXPECT_FALSE(TipoCalculoMantemContribuicaoSindical(tipo)) << tipo;
}

TAVIREL_NOS_DOIS_MOTORES(PegarDataHistoricoTeste);

}  // namespace
}  // namespace nPegarDataHistorico_U_test
}  // namespace payroll
