#include "nExclusaoTransacoesNaoEnviadas_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {
namespace nExclusaoTransacoesNaoEnviadas_U_test {
namespace {

using fw::TnValor;

class ExclusaoNaoEnviadasTeste : public fw::teste::TnTesteModulo {
 protected:
  void Linha(std::int64_t codigo, int escrituracao, int status) {
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", TnValor(1)},
                                {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                {"ESCRITURACAO", TnValor(escrituracao)},
                                {"STATUS", TnValor(status)},
                                {"OPERACAO", TnValor(1)},
                                {"EVENTO", TnValor(std::string(escrituracao == 2 ? "R-1000" : "S-1000"))}});
  }
};

// The update takes only its own bookkeeping's unsent rows of the selection.
TEST(ExclusaoNaoEnviadasSql, EscrituracaoESelecaoNaCondicao) {
  const std::string sql = SqlExclusaoTransacoesNaoEnviadas(2, "5;9", 0);
  EXPECT_NE(sql.find("ESCRITURACAO = 2"), std::string::npos) << sql;
  EXPECT_NE(sql.find("CODIGOESOCIALTRANSACAO IN (5, 9)"), std::string::npos) << sql;
  EXPECT_NE(sql.find("STATUS IN (0, 1, 3, 6)"), std::string::npos) << sql;
  EXPECT_THROW(SqlExclusaoTransacoesNaoEnviadas(1, "5;x", 0), std::invalid_argument);
}

// The eSocial deletion, opened by name as the work areas open it, changes
// its own rows, answers how many, and leaves the EFD-Reinf ones alone.
TEST_P(ExclusaoNaoEnviadasTeste, ExclusaoESocialPelaMesmaRegra) {
  Linha(840001, 1, 0);
  Linha(840002, 1, 8);
  Linha(840003, 2, 0);
  Responder({"Sim"});
  report::TnSubProcesso p("TnRuvDPExclusaoESocialTransacao");
  p->SetMsgTreeExibir(false);
  p->DefinirParametro("pCodigoEmpresa", "1");
  p->DefinirParametro("pCodigoeSocialTransacao", "840001-840003");
  EXPECT_TRUE(p->ExecutarProcesso());
  EXPECT_EQ(p->GetControlValues("pQtdRegistrosAlterados"), "1");
  EXPECT_NE(p->Mensagens().EmTexto().find(std::string(kMsgExclusaoConcluida) + "1"), std::string::npos);
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAO, STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO "
                   "BETWEEN 840001 AND 840003 ORDER BY CODIGOESOCIALTRANSACAO"),
            "840001,13;840002,8;840003,0;");
}

TAVIREL_NOS_DOIS_MOTORES(ExclusaoNaoEnviadasTeste);

}  // namespace
}  // namespace nExclusaoTransacoesNaoEnviadas_U_test
}  // namespace ostrel
