/*
 * Tests the period checks against real tables, with the fixture writing closings and reopenings as
 * a transaction row plus an event row that share one code. Table-driven cases replay short
 * histories and compare the answer of the eSocial and the EFD-Reinf checks. Further tests cover
 * the filters by indicator, company and month, the refusal or hand-back of a closed period, and
 * the confirmation question answered by a scripted dialogue. The hour given to each record, not
 * the order of insertion, is what sets its place in the history.
 */
#include "nESocialUtil_U.h"

#include <gtest/gtest.h>

#include <memory>

#include "nESocialTransacao_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"

namespace bookkeeping {
namespace nESocialUtil_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// The first day of the month matters here: the eSocial query for a single month uses this same
// date as both its lower and its upper limit.
const TnData kAbril = TnData::DeAnoMesDia(2025, 4, 1);

// Holds the tables and the row writers shared by the tests. GoogleTest builds a new fixture for
// each test, so the code counter starts again from zero every time.
class PeriodoApuracaoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    teste::GarantirTabelasTransacao();
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "ESOCIALDADOSS1299", "keytables.tbl");
    fw::teste::RegistrarDeclaracoesDoFonte("ostrel/reinf", "ESOCIALDADOSR2099", "reinfdados.tbl");
    TnTesteBanco::SetUp();
    // A skip raised in the base SetUp only returns from that function, so it has to be checked
    // here before any table is created.
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALTRANSACAO", "ESOCIALDADOSS1298", "ESOCIALDADOSS1299", "ESOCIALDADOSR2098",
                  "ESOCIALDADOSR2099"});
  }

  // An EFD-Reinf closing (R-2099) or reopening (R-2098) of the competence,
  // recorded at the given hour of one day.
  void RegistrarReinf(bool fecha, int status, int hora, TnData competencia = kAbril, int empresa = 1) {
    // Raised before the inserts so that both rows carry the same new code, which the query joins
    // on. Later records also get higher codes, which would settle a tie between equal hours.
    ++codigo_;
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
        "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) "
        "VALUES (:E, :T, 2, :D, :H, 1, 1, :EV, 3, :S, 2, 1)",
        {{"E", empresa},
         {"T", codigo_},
         {"D", competencia},
         {"H", TnDataHora::DeComponentes(2025, 5, 10, hora, 0)},
         {"EV", fecha ? "R-2099" : "R-2098"},
         {"S", status}});
    // The event table alone tells the check whether the row closes or reopens; the query does not
    // read EVENTO. Company and code must match the transaction row, or the join drops the record.
    ExecutarSQLDireto(std::string("INSERT INTO ") + (fecha ? "ESOCIALDADOSR2099" : "ESOCIALDADOSR2098") +
                          " (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPETENCIA) VALUES (:E, :T, :C)",
                      {{"E", empresa}, {"T", codigo_}, {"C", competencia}});
  }

  // A closing (S-1299) or reopening (S-1298) of April 2025 for company 1,
  // recorded at the given hour of one day.
  void Registrar(bool fecha, int status, int hora, int indApuracao = kIndApuracaoMensal, int empresa = 1) {
    // Shares the counter with RegistrarReinf, so codes stay unique in ESOCIALTRANSACAO even if a
    // test uses both writers.
    ++codigo_;
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
        "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) "
        "VALUES (:E, :T, 1, :D, :H, 1, 1, :EV, 3, :S, 2, 1)",
        {{"E", empresa},
         {"T", codigo_},
         {"D", kAbril},
         {"H", TnDataHora::DeComponentes(2025, 5, 10, hora, 0)},
         {"EV", fecha ? "S-1299" : "S-1298"},
         {"S", status}});
    // The two event tables need separate statements because the closing also fills TRANSDCTFWEB,
    // which the insert for the reopening does not have.
    if (fecha) {
      ExecutarSQLDireto(
          "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO, TRANSDCTFWEB) "
          "VALUES (:E, :T, :C, :I, '1')",
          {{"E", empresa}, {"T", codigo_}, {"C", kAbril}, {"I", indApuracao}});
    } else {
      ExecutarSQLDireto(
          "INSERT INTO ESOCIALDADOSS1298 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) "
          "VALUES (:E, :T, :C, :I)",
          {{"E", empresa}, {"T", codigo_}, {"C", kAbril}, {"I", indApuracao}});
    }
  }

  // Asks with the 17th while the rows are stored under the 1st, so each call also proves that the
  // check reduces the date to its month.
  bool Aberto(bool contarEmAndamento = false) {
    return TneSocialUtil::PeriodoApuracaoeSocialEstaAberto(Conexao(), 1, TnData::DeAnoMesDia(2025, 4, 17),
                                                           kIndApuracaoMensal, contarEmAndamento);
  }

  std::int64_t codigo_ = 0;
};

// Runs each history through both ways of counting. A row's position in the list gives its code and
// its hour gives its moment, so the two can be made to disagree.
TEST_P(PeriodoApuracaoTeste, OUltimoFechamentoOuReaberturaDecide) {
  struct Passo {
    bool fecha;
    int status;
    int hora;
  };
  struct Caso {
    const char* nome;
    std::vector<Passo> passos;
    bool aberto;
    bool abertoContandoEmAndamento;
  };
  // The two expected answers differ only where the last step is still on its way: a sent closing
  // leaves the month open unless it is counted, and a scheduled reopening leaves it closed unless
  // it is counted.
  const Caso casos[] = {
      {"nada registrado", {}, true, true},
      {"fechamento processado", {{true, kStatusProcessado, 8}}, false, false},
      {"processado com advertência", {{true, kStatusProcessadoAdvertencia, 8}}, false, false},
      {"fechamento a caminho", {{true, kStatusEnviada, 8}}, true, false},
      {"fechamento rejeitado", {{true, kStatusRejeitada, 8}}, true, true},
      {"fechamento excluído", {{true, kStatusExcluida, 8}}, true, true},
      {"reaberto depois", {{true, kStatusProcessado, 8}, {false, kStatusProcessado, 9}}, true, true},
      {"fechado de novo", {{true, kStatusProcessado, 8}, {false, kStatusProcessado, 9}, {true, kStatusProcessado, 10}},
       false, false},
      {"reabertura a caminho", {{true, kStatusProcessado, 8}, {false, kStatusAgendada, 9}}, false, true},
      // The moment decides, not the order the rows were typed in.
      {"reabertura de antes do fechamento", {{true, kStatusProcessado, 10}, {false, kStatusProcessado, 9}}, false,
       false},
  };
  for (const Caso& caso : casos) {
    // The cases share one database within the test, so rows left by an earlier case would take
    // part in the next one's answer. The code counter keeps running, which does no harm because
    // only the order of the codes matters.
    ExecutarSQLDireto("DELETE FROM ESOCIALDADOSS1299");
    ExecutarSQLDireto("DELETE FROM ESOCIALDADOSS1298");
    ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO");
    for (const Passo& p : caso.passos) Registrar(p.fecha, p.status, p.hora);
    EXPECT_EQ(Aberto(), caso.aberto) << caso.nome;
    EXPECT_EQ(Aberto(true), caso.abertoContandoEmAndamento) << caso.nome;
  }
}

// Records two closings that miss the monthly period of company 1, one by its indicator and one by
// its company. The annual check for April then shows that the first closing was really stored, and
// the one for May that it reaches no other month.
TEST_P(PeriodoApuracaoTeste, OutroIndicadorOutraEmpresaOuOutroMesNaoFecham) {
  Registrar(true, kStatusProcessado, 8, kIndApuracaoAnual);
  Registrar(true, kStatusProcessado, 8, kIndApuracaoMensal, 2);
  EXPECT_TRUE(Aberto());
  EXPECT_FALSE(TneSocialUtil::PeriodoApuracaoeSocialEstaAberto(Conexao(), 1, kAbril, kIndApuracaoAnual));
  EXPECT_TRUE(TneSocialUtil::PeriodoApuracaoeSocialEstaAberto(Conexao(), 1, TnData::DeAnoMesDia(2025, 5, 1),
                                                              kIndApuracaoAnual));
}

TEST_P(PeriodoApuracaoTeste, AValidacaoRecusaOuDeixaAPerguntaAoChamador) {
  const TnData dia = TnData::DeAnoMesDia(2025, 4, 30);
  // With no record the period is open, so even the default refusing mode returns an empty result
  // instead of throwing.
  EXPECT_FALSE(TneSocialUtil::ValidarPeriodoApuracaoeSocial(Conexao(), 1, dia).perguntar);
  Registrar(true, kStatusProcessado, 8);
  try {
    TneSocialUtil::ValidarPeriodoApuracaoeSocial(Conexao(), 1, dia);
    // Reached only when nothing was thrown. An exception of another type would pass the handler
    // below and fail the test as well.
    ADD_FAILURE() << "a closed period must be refused";
  } catch (const EnOperacaoCancelada& e) {
    EXPECT_STREQ(e.what(),
                 "Períodos de apurações fechados. Competência(s): 04/2025 Para realizar alterações, os períodos "
                 "devem ser reabertos.");
  }
  // Same closed month, but asking mode returns it as text. The 30th of April becomes "04/2025",
  // without the day.
  const TnPeriodoApuracaoFechado fechado = TneSocialUtil::ValidarPeriodoApuracaoeSocial(
      Conexao(), 1, dia, kIndApuracaoMensal, TnPeriodoFechado::Perguntar);
  EXPECT_TRUE(fechado.perguntar);
  EXPECT_EQ(fechado.competencias, "04/2025");
}

TEST_P(PeriodoApuracaoTeste, APerguntaDoPeriodoFechado) {
  EXPECT_TRUE(TneSocialUtil::ConfirmarAlteracaoPeriodoFechado({}));  // open: nothing asked
  // The scripted answers are used in order: the first question gets "Não" and the second "Sim",
  // which gives the false and then the true expected below.
  auto roteiro = std::make_unique<TnInterlocutorRoteiro>(std::vector<std::string>{"Não", "Sim"});
  // Taken before the move, since `roteiro` is null afterwards. The object itself does not move, so
  // the reference can still read the recorded questions while the scope is alive.
  TnInterlocutorRoteiro& r = *roteiro;
  TnEscopoInterlocutor escopo(Contexto(), std::move(roteiro));
  const TnPeriodoApuracaoFechado fechado{true, "04/2025"};
  EXPECT_FALSE(TneSocialUtil::ConfirmarAlteracaoPeriodoFechado(fechado));
  EXPECT_TRUE(TneSocialUtil::ConfirmarAlteracaoPeriodoFechado(fechado));
  // An ASSERT rather than an EXPECT, because the lines below index the first question and must not
  // run on an empty list.
  ASSERT_EQ(r.Perguntas().size(), 2u);
  EXPECT_EQ(r.Perguntas()[0].texto,
            " ATENÇÃO \nPeríodos de apurações fechados.\nCompetência(s): 04/2025 \nEsta ação poderá implicar em "
            "divergência de valores entre o que consta \nno sistema em relação ao portal do eSocial.\n\nEstá certo "
            "de que deseja efetuar esta ação?");
  EXPECT_EQ(r.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
}

// The EFD-Reinf period of a competence is closed by its processed R-2099
// that no processed R-2098 followed; the other companies' and months' rows
// and the transactions on their way do not count.
TEST_P(PeriodoApuracaoTeste, PeriodoReinfFechadoPeloR2099Processado) {
  // Month and company have defaults, so only the cases about another month or another company need
  // to spell them out.
  struct Passo {
    bool fecha;
    int status;
    int hora;
    TnData competencia = kAbril;
    int empresa = 1;
  };
  struct Caso {
    const char* nome;
    std::vector<Passo> passos;
    bool fechado;
  };
  // One expected answer is enough here, as this check has no option to count transactions on their
  // way: a sent closing does not close and a sent reopening does not reopen.
  const Caso casos[] = {
      {"nada registrado", {}, false},
      {"fechamento processado", {{true, kStatusProcessado, 8}}, true},
      {"processado com advertência", {{true, kStatusProcessadoAdvertencia, 8}}, true},
      {"fechamento ainda enviado", {{true, kStatusEnviada, 8}}, false},
      {"fechamento excluído", {{true, kStatusExcluida, 8}}, false},
      {"reaberto depois", {{true, kStatusProcessado, 8}, {false, kStatusProcessado, 9}}, false},
      {"reabertura em andamento não reabre", {{true, kStatusProcessado, 8}, {false, kStatusEnviada, 9}}, true},
      {"fechado de novo", {{true, kStatusProcessado, 8}, {false, kStatusProcessado, 9}, {true, kStatusProcessado, 10}},
       true},
      {"outro mês", {{true, kStatusProcessado, 8, TnData::DeAnoMesDia(2025, 3, 1)}}, false},
      {"outra empresa", {{true, kStatusProcessado, 8, kAbril, 2}}, false},
  };
  for (const Caso& caso : casos) {
    ExecutarSQLDireto("DELETE FROM ESOCIALDADOSR2099");
    ExecutarSQLDireto("DELETE FROM ESOCIALDADOSR2098");
    ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO");
    for (const Passo& p : caso.passos) RegistrarReinf(p.fecha, p.status, p.hora, p.competencia, p.empresa);
    // Asked with the 17th, the query covers 1 to 30 April. The record of 1 March falls outside it,
    // and the one of company 2 is dropped by the company filter.
    EXPECT_EQ(TneSocialUtil::VerificaPeriodoApuracaoReinfFechado(Conexao(), 1, TnData::DeAnoMesDia(2025, 4, 17)),
              caso.fechado)
        << caso.nome;
  }
}

// Tests written with TEST_P run only once their suite is instantiated, so without this line none
// of the above would execute.
TAVIREL_NOS_DOIS_MOTORES(PeriodoApuracaoTeste);

}  // namespace
}  // namespace nESocialUtil_U_test
}  // namespace bookkeeping
