/*
 * Exercises the movement module against a seeded database: which entry fields a pay item opens,
 * the order of the save's checks, the rule for another company, and the recalculation question
 * with its lock. Each test starts from one partial termination without movements and opens the
 * module once. The steps inside a test build on the rows stored by earlier ones, so their order
 * matters. Errors are compared by their exact message, and an empty text means that the save went
 * through.
 */
#include "nRuvDMResilicaoMovim_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMResilicaoMovim_U_test {

using namespace fw;
namespace {

using fw::teste::Data;

// Paula's partial termination of 20/06/2025 at the demo school (company 20,
// contract 2001, sequence 1), and pay items of the procedures and reference
// kinds the entry fields follow.
class ResilicaoMovimTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base's SetUp only returns from that function, so without this test the
    // seeding would go on.
    if (IsSkipped()) return;
    Selecionar(20, 201, "01/01/2025", "31/12/2025");
    // The dependent tables are emptied before RESILICAO itself.
    Esvaziar({"RESILICAOMOVIM", "RESILICAOEVENTO", "RESILICAOITEM", "RESILICAO"});
    Semear("RESILICAO", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"SEQ", 1}, {"CODIGOMOTDEM", 1},
                         {"DATARESILICAO", Data("20/06/2025")}, {"DATAPGTO", Data("20/06/2025")}, {"DIASTRAB", 20}});
    struct Evento {
      // The initialisers below follow this order: code, procedure, then the reference kind stored
      // in REFEREVENTO.
      int codigo, proced, tipo;
      const char* estrutura;
    };
    // The items differ by one trait where it matters: 4973 and 4974 share kind 4 but not the
    // procedure, while 4974, 4975 and 4977 share procedure 5 but not the kind. 4976 is the only
    // one of procedure 3, which needs a value when apportioned.
    for (const Evento& e : {Evento{4971, 0, 2, "01.01.01.01"}, Evento{4972, 23, 2, "01.01.01.02"},
                            Evento{4973, 1, 4, "01.01.01.03"}, Evento{4974, 5, 4, "01.01.01.04"},
                            Evento{4975, 5, 1, "01.01.01.05"}, Evento{4976, 3, 2, "01.01.01.06"},
                            Evento{4977, 5, 2, "01.01.01.07"}})
      Semear("EVENTO", {{"CODIGOEVENTO", e.codigo}, {"DESCREVENTO", "Evento " + std::to_string(e.codigo)},
                        {"CODIGOPROCED", e.proced}, {"REFEREVENTO", e.tipo}, {"CODIGOESTRUT", e.estrutura}});
    // The other company 10 that the rows below refer to.
    Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 20}, {"CODIGOOUTEMP", 10}, {"TIPOOUTEMP", 2}, {"POSSUIGPS", "0"}});
  }
  // Takes effect on a module already open, because its validation reads the switches again.
  void Chave(std::string_view nome, std::string_view valor) { Contexto().SetarValorExternalVar(nome, valor); }
  TnRuvDMResilicaoMovim& Movimento() { return Abrir<TnRuvDMResilicaoMovim>("TnRuvDMResilicaoMovim"); }
  static TnParesCampo Linha(const char* evento, const char* valor, const char* centro = "", const char* outra = "") {
    TnParesCampo c{{"CODIGOEMPRESA", "20"}, {"CODIGOFUNCCONTR", "2001"}, {"SEQ", "1"}, {"CODIGOEVENTO", evento},
                   {"VALOREVENTO", valor}};
    // An empty argument leaves the field out of the row, so it stays null and is not typed as
    // blank.
    if (*centro) c.push_back({"CODIGOCENTROCUSTO", centro});
    if (*outra) c.push_back({"CODIGOOUTEMP", outra});
    return c;
  }
};

// Procedures 0 and 23 open both fields; kind 1 the reference; kind 4 the
// reference only with procedures 1, 4 and 36; anything else the value.
TEST_P(ResilicaoMovimTeste, ReferenciaOuValorPeloEvento) {
  struct Caso {
    const char* evento;
    bool referencia, valor;
  };
  // With kind 4, procedure 1 gives the reference (4973) and procedure 5 gives the value (4974).
  const Caso casos[] = {
      {"4971", true, true}, {"4972", true, true},  {"4973", true, false}, {"4974", false, true},
      {"4975", true, false}, {"4977", false, true},
  };
  auto& dm = Movimento();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.evento);
    // The field states follow the current row, so each case begins one and cancels it, leaving
    // nothing stored for the next.
    dm.nClientDataSet().Append();
    DigitarCampo(dm, "CODIGOEVENTO", c.evento);
    EXPECT_EQ(dm.EstadoCampo("REFEREVENTO").enabled, c.referencia);
    EXPECT_EQ(dm.EstadoCampo("VALOREVENTO").enabled, c.valor);
    dm.Cancelar();
  }
}

// The save's checks in order: an apportioned entry of procedure 3 needs a
// value (0 and 23 do not); other company and cost centre both or neither
// with both switches; the same entry twice only for new rows.
TEST_P(ResilicaoMovimTeste, ChecagensDaGravacao) {
  // Stays on for the whole test. Each case then sets the other switch, which decides whether both
  // are on.
  Chave("gRateioGerencial", "1");
  struct Caso {
    const char *evento, *valor, *centro, *outra;
    bool ambas;
    const char* erro;
  };
  // These two messages arrive with the name of the field in front, unlike the duplicate's. The
  // strings are held in variables because the cases keep only pointers to their text.
  const std::string zero = std::string("VALOREVENTO: ") + kMsgRateadoValorZero;
  const std::string umSo = std::string("CODIGOOUTEMP: ") + kMsgCentroCustoEOutraEmpresa;
  // Accepted rows stay stored, and the last case relies on it: it repeats the one before with
  // value 20 in place of 10, which shows that the value does not make an entry different.
  const Caso casos[] = {
      {"4976", "0", "5", "", false, zero.c_str()},
      {"4976", "10", "5", "", false, ""},
      {"4971", "0", "6", "", false, ""},
      {"4972", "0", "7", "", false, ""},
      {"4977", "10", "8", "", true, umSo.c_str()},
      {"4977", "10", "8", "10", true, ""},
      {"4977", "10", "", "", true, ""},
      {"4977", "20", "", "", true, kMsgResilicaoMovimDuplicado},
  };
  auto& dm = Movimento();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.evento) + " " + c.valor + " " + c.centro + " " + c.outra);
    Chave("gUtilRateio", c.ambas ? "1" : "0");
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, Linha(c.evento, c.valor, c.centro, c.outra));
                dm.Gravar();
              }),
              c.erro);
  }
  // A stored row edited is not a duplicate of itself.
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEVENTO;SEQEV", {4977, 2}));
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "VALOREVENTO", "15");
              dm.nClientDataSet().Post();
              dm.Gravar();
            }),
            "");
  // Only the two accepted entries of 4977 are there, the second with its edited value.
  // BUSCARULTVALORCALC was never typed and shows the default 0.
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, SEQEV, VALOREVENTO, ORIGEMDADO, BUSCARULTVALORCALC FROM RESILICAOMOVIM "
                   "WHERE CODIGOEVENTO = 4977 ORDER BY SEQEV"),
            "4977,1,10.00,2,0;4977,2,15.00,2,0;");
}

// Another company without the contract's apportionment or an allocation to
// the date is refused, only with the movement window's date.
TEST_P(ResilicaoMovimTeste, OutraEmpresaSemLocacao) {
  Chave("gUtilRateio", "1");
  Chave("gHoraNormalCritRat", "0");
  auto& dm = Movimento();
  // FDataResilicao is still zero, so the rule does not apply and the row is stored.
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Linha("4977", "10", "", "10"));
              dm.Gravar();
            }),
            "");
  dm.FDataResilicao = Data("20/06/2025");
  // Uses 4976 because 4977 with company 10 is already stored, and the duplicate check, which runs
  // earlier, would answer in place of the rule under test.
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Linha("4976", "10", "", "10"));
              dm.Gravar();
            }),
            kMsgRateioOutraEmpresaResilicao);
  // The allocation ends on 30/06/2025, ten days after the partial termination, so the same row is
  // now accepted.
  Semear("FUNCOUTRAEMP", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"DATAINICIAL", Data("01/01/2025")},
                          {"DATAFINAL", Data("30/06/2025")}, {"CODIGOOUTEMP", 10}});
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Linha("4976", "10", "", "10"));
              dm.Gravar();
            }),
            "");
}

// A movement change of a partial termination without calculated items asks
// nothing; with them it asks, and "Não" keeps the results. A calculation of
// a later competence locks the movement: the save is refused.
TEST_P(ResilicaoMovimTeste, RecalculoEBloqueio) {
  auto& dm = Movimento();
  auto& semPergunta = Responder();
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Linha("4976", "10,00"));
              dm.Gravar();
            }),
            "");
  EXPECT_TRUE(semPergunta.Perguntas().empty());
  // One calculated item is enough for the module to ask.
  Semear("RESILICAOEVENTO", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"SEQ", 1}, {"CODIGOEVENTO", 180},
                             {"BASEEVENTO", TnDecimal(735)}, {"REFEREVENTO", TnDecimal(20)},
                             {"VALOREVENTO", TnDecimal(490)}, {"ORIGEMDADO", 1}, {"CODIGOUSUARIO", 0},
                             {"DATAHORALCTO", TnDataHora::Agora()}});
  auto& nao = Responder({"Não"});
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Linha("4977", "20,00"));
              dm.Gravar();
            }),
            "");
  ASSERT_EQ(nao.Perguntas().size(), 1u);
  EXPECT_EQ(nao.Perguntas()[0].texto, kPerguntaRecalculoResilicao);
  EXPECT_EQ(nao.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
  // Still 490.00 for item 180, so answering "Não" did not recalculate.
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM RESILICAOEVENTO"), "180,490.00;");
  // A July 2025 period is later than the partial termination of 20/06/2025; together with the
  // contract's calculation seeded next it locks the movement.
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 20}, {"CODIGOPERCALCULO", 207}, {"CODIGOTIPOCALC", 1},
                            {"COMPET", Data("01/07/2025")}, {"DATAINICIALFOLHA", Data("01/07/2025")},
                            {"DATAFINALFOLHA", Data("31/07/2025")}, {"DATAPGTO", Data("05/08/2025")},
                            {"DATAPGTODIRET", Data("05/08/2025")}, {"POSSUIPARCELAMENTO", "0"}});
  Semear("CALCULOPROF", {{"CODIGOEMPRESA", 20}, {"CODIGOPERCALCULO", 207}, {"CODIGOFUNCCONTR", 2001}, {"SEQ", 207},
                         {"CODIGOEVENTO", 410}, {"CODIGOPROFTIPOAULA", 1}});
  Responder();
  // No date was handed to the module, so the lock has to find it through the stored partial
  // termination.
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Linha("4971", "30,00"));
              dm.Gravar();
            }),
            kMsgBloqueioMovimResilicao);
  // Drops the refused row. The two left in the table are the 4976 and 4977 saved before the lock.
  dm.Cancelar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESILICAOMOVIM"), "2;");
}

// The tests are written with TEST_P, which needs an instantiation such as this one to run at all.
TAVIREL_NOS_DOIS_MOTORES(ResilicaoMovimTeste);

}  // namespace
}  // namespace nRuvDMResilicaoMovim_U_test
}  // namespace corvane
