/*
 * Checks the deletion of unsent EFD-Reinf transactions against seeded rows of ESOCIALTRANSACAO.
 * The fixture seeds rows, runs the process with a prepared answer to its confirmation, and reads
 * the statuses back as one text, so a case compares the whole table range before and after. The
 * lookup filter is tested apart, without a database.
 */
#include "nRuvDPEFDReinfExclusaoTransacao_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "ostrel/transactions/nExclusaoTransacoesNaoEnviadas_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {
namespace nRuvDPEFDReinfExclusaoTransacao_U_test {
namespace {

using fw::TnValor;

class ReinfExclusaoTransacaoTeste : public fw::teste::TnTesteModulo {
 protected:
  // The defaults describe an EFD-Reinf row with operation 1 outside any batch, so a case spells
  // out just what differs. The event code follows escrituracao: 2 gives R-1000, anything else
  // S-1000.
  void Linha(std::int64_t codigo, int status, int escrituracao = 2, int operacao = 1, std::int64_t lote = 0) {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", TnValor(1)},
                                     {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                     {"ESCRITURACAO", TnValor(escrituracao)},
                                     {"STATUS", TnValor(status)},
                                     {"OPERACAO", TnValor(operacao)},
                                     {"EVENTO", TnValor(std::string(escrituracao == 2 ? "R-1000" : "S-1000"))}};
    // Without a batch the column is left out of the row instead of being seeded as 0.
    if (lote) c["CODIGOESOCIALTRANSACAOLOTE"] = TnValor(lote);
    Semear("ESOCIALTRANSACAO", c);
  }
  // The answer is queued before the run, since the question comes up inside ExecutarProcesso.
  // Refusing still counts as a successful run, so the same expectation serves both answers.
  std::string Excluir(const char* resposta) {
    Responder({resposta});
    report::TnSubProcesso p("TnRuvDPEFDReinfExclusaoTransacao");
    p->SetMsgTreeExibir(false);
    p->DefinirParametro("pCodigoEmpresa", "1");
    // The range takes in each seeded row, even those that must survive, so what stays is due to
    // the deletion's own rules and not to the choice.
    p->DefinirParametro("pCodigoeSocialTransacao", "820001-820099");
    EXPECT_TRUE(p->ExecutarProcesso());
    return p->Mensagens().EmTexto();
  }
  std::string Status() {
    return Linhas("SELECT CODIGOESOCIALTRANSACAO, STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO "
                  "BETWEEN 820001 AND 820099 ORDER BY CODIGOESOCIALTRANSACAO");
  }
};

TEST(ReinfExclusaoFiltro, SoAsSituacoesQueAExclusaoToma) {
  EXPECT_EQ(FiltroTransacoesExclusaoReinf(""), " STATUS IN (0, 1, 3, 6) ");
  EXPECT_EQ(FiltroTransacoesExclusaoReinf("  "), " STATUS IN (0, 1, 3, 6) ");
  EXPECT_EQ(FiltroTransacoesExclusaoReinf("EVENTO = 'R-1000'"), "EVENTO = 'R-1000' AND STATUS IN (0, 1, 3, 6) ");
}

// "Não" changes nothing; "Sim" marks the unsent EFD-Reinf transactions as
// deleted without processing, but those sent or processed (4, 7, 8), one of
// a batch in communication failure (12) and the eSocial one; one of a
// rejected batch (3) goes.
TEST_P(ReinfExclusaoTransacaoTeste, SoAsNaoEnviadasDoEFDReinfForaDeLoteACaminho) {
  Linha(820001, 0);
  Linha(820002, 1);
  Linha(820003, 3);
  Linha(820004, 6);
  Linha(820005, 4);
  Linha(820006, 7);
  Linha(820007, 8);
  // Rows 820010 and 820012 are batches (operation 6), each followed by a member pointing at it.
  // Both members have status 0, so the batch's status, 12 or 3, alone decides their different
  // fates.
  Linha(820010, 12, 2, 6);
  Linha(820011, 0, 2, 1, 820010);
  Linha(820012, 3, 2, 6);
  Linha(820013, 0, 2, 1, 820012);
  Linha(820020, 0, 1);
  const std::string antes = Status();

  const std::string nao = Excluir("Não");
  EXPECT_EQ(nao, "");
  EXPECT_EQ(Status(), antes);

  const std::string sim = Excluir("Sim");
  // The six are 820001 to 820004, the rejected batch 820012 and its member 820013.
  EXPECT_NE(sim.find(std::string(kMsgExclusaoConcluida) + "6"), std::string::npos) << sim;
  EXPECT_EQ(Status(),
            "820001,13;820002,13;820003,13;820004,13;820005,4;820006,7;820007,8;820010,12;820011,0;820012,13;"
            "820013,13;820020,0;");
}

// The company and a transaction are required.
TEST_P(ReinfExclusaoTransacaoTeste, SemTransacaoEscolhidaNadaSeExclui) {
  Linha(820001, 0);
  report::TnSubProcesso p("TnRuvDPEFDReinfExclusaoTransacao");
  p->SetMsgTreeExibir(false);
  p->DefinirParametro("pCodigoEmpresa", "1");
  // Just the transaction choice is missing here, so the error comes from that parameter.
  EXPECT_NE(Erro([&] { p->ExecutarProcesso(); }), "");
  EXPECT_EQ(Status(), "820001,0;");
}

// The TEST_P cases need this instantiation to run; the plain filter TEST does not.
TAVIREL_NOS_DOIS_MOTORES(ReinfExclusaoTransacaoTeste);

}  // namespace
}  // namespace nRuvDPEFDReinfExclusaoTransacao_U_test
}  // namespace ostrel
