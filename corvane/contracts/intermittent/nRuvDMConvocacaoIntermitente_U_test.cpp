/*
 * Checks the rules for saving and deleting a convocation period, and the consultation of convoked
 * workers. Each test begins with a single period and no registrations; Convocar adds the one
 * registration that locks it. Errors are compared as the field name, a colon and the message, so
 * the tests pin down the field blamed as well as the text.
 */
#include "nRuvDMConvocacaoIntermitente_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMConvocacaoIntermitente_U_test {

using namespace fw;
namespace {

using fw::teste::Data;

constexpr const char* kClasse = "TnRuvDMConvocacaoIntermitente";

// Company 1 has one period, code 1, from 10/03/2025 to 16/03/2025.
class RuvDMConvocacaoIntermitenteTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    SelecionarDemo();
    // A registration left from elsewhere would lock the seeded period and make its edits and
    // deletion fail.
    Esvaziar({"FUNCCONTRINTERMITENTE", "CONVOCACAOINTERMITENTE"});
    Semear("CONVOCACAOINTERMITENTE", {{"CODIGOEMPRESA", 1},
                                      {"CODIGOCONVOCACAO", 1},
                                      {"DESCRICAO", std::string("Evento de março")},
                                      {"DATAINICIAL", Data("10/03/2025")},
                                      {"DATAFINAL", Data("16/03/2025")}});
  }
  // Registers contract 1 for period 1, which is all the link check looks for.
  void Convocar() {
    Semear("FUNCCONTRINTERMITENTE",
           {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOCONVOCACAO", 1},
            {"DATACONVOCACAO", Data("10/03/2025")}, {"DATAPAGAMENTO", Data("17/03/2025")}, {"SITUACAO", 0},
            {"STATUS", 2}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 1},
            {"DATAHORALCTO", TnValor(fw::TnDataHora(Data("05/03/2025")))}});
  }
};

// The dates typed and the error expected; an empty error means the period must be saved.
struct TnCasoPeriodo {
  const char* inicial;
  const char* final;
  std::string erro;
};

TEST_P(RuvDMConvocacaoIntermitenteTeste, PeriodoNovo) {
  // The cases share one table, so each accepted period stays for those after it. Only the exact
  // pair 10/03 and 16/03 counts as repeated: sharing the first date or overlapping is allowed.
  const TnCasoPeriodo casos[] = {
      {"20/03/2025", "20/03/2025", ""},
      {"10/03/2025", "16/03/2025", std::string("DATAINICIAL: ") + kMsgConvocacaoMesmoPeriodo},
      {"12/03/2025", "18/03/2025", ""},
      {"10/03/2025", "17/03/2025", ""},
      {"21/03/2025", "20/03/2025", std::string("DATAINICIAL: ") + kMsgConvocacaoInicialMaiorFinal},
  };
  for (const auto& c : casos) {
    auto& dm = Abrir<TnRuvDMConvocacaoIntermitente>(kClasse);
    EXPECT_EQ(Erro(dm, [&] {
                IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"},
                                     {"DESCRICAO", "Outro"},
                                     {"DATAINICIAL", c.inicial},
                                     {"DATAFINAL", c.final}});
              }),
              c.erro)
        << c.inicial << " a " << c.final;
  }
  // The seeded period plus the three accepted cases; the repeated and the inverted ones add
  // nothing.
  EXPECT_EQ(PegarQtdRegistro("CONVOCACAOINTERMITENTE", "*", "CODIGOEMPRESA = 1"), 4);
}

TEST_P(RuvDMConvocacaoIntermitenteTeste, MesmoPeriodoGravadoDeNovo) {
  auto& dm = Abrir<TnRuvDMConvocacaoIntermitente>(kClasse);
  // The dates are unchanged and equal those stored under code 1. The save works because the search
  // for a repeated period leaves out the row's own code.
  EXPECT_EQ(Erro(dm, [&] {
              AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOCONVOCACAO", "1"}},
                              {{"DESCRICAO", "Evento de março (palco)"}});
            }),
            "");
  EXPECT_EQ(PegarValorCampo("CONVOCACAOINTERMITENTE", "DESCRICAO", "CODIGOCONVOCACAO = 1").ComoString(),
            "Evento de março (palco)");
}

TEST_P(RuvDMConvocacaoIntermitenteTeste, PeriodoComConvocadoNemMudaNemSai) {
  Convocar();
  const std::string vinculada = std::string("CODIGOCONVOCACAO: ") + kMsgConvocacaoVinculada;
  auto& dm = Abrir<TnRuvDMConvocacaoIntermitente>(kClasse);
  // 10/03 to 20/03 would be valid and unique, so the refusal can come only from the registration.
  EXPECT_EQ(Erro(dm, [&] {
              AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOCONVOCACAO", "1"}},
                              {{"DATAFINAL", "20/03/2025"}});
            }),
            vinculada);
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOCONVOCACAO", "1"}}); }),
            vinculada);
  auto& consulta = Abrir<TnRuvDCConvocacaoIntermitente>("TnRuvDCConvocacaoIntermitente");
  // The check reads company and code from the current row, so the cursor must be on the period
  // before the hook is called directly.
  ASSERT_TRUE(LocalizarPorChave(consulta.nClientDataSet(), {{"CODIGOEMPRESA", "1"}, {"CODIGOCONVOCACAO", "1"}}));
  EXPECT_EQ(Erro(consulta, [&] { consulta.nClientDataSetBeforeDelete(); }), vinculada);
  // The stored end date is still 16/03: the refused edit left no trace.
  EXPECT_EQ(PegarValorCampo("CONVOCACAOINTERMITENTE", "DATAFINAL", "CODIGOCONVOCACAO = 1").ComoData(),
            Data("16/03/2025"));
}

TEST_P(RuvDMConvocacaoIntermitenteTeste, PeriodoSemConvocadoSai) {
  auto& dm = Abrir<TnRuvDMConvocacaoIntermitente>(kClasse);
  // The same deletion as in the previous test, now without a registration, so the link is shown to
  // be the only obstacle.
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOCONVOCACAO", "1"}}); }), "");
  EXPECT_EQ(PegarQtdRegistro("CONVOCACAOINTERMITENTE", "*"), 0);
}

TEST_P(RuvDMConvocacaoIntermitenteTeste, ConsultaDosConvocados) {
  Convocar();
  auto& consulta = Abrir<TnRuvDCConvocacaoFuncContrIntermitente>("TnRuvDCConvocacaoFuncContrIntermitente");
  auto& ds = consulta.nClientDataSet();
  // The registration exists, so it is the query's condition on category 111 that keeps it out.
  EXPECT_TRUE(ds.IsEmpty()) << "contract 1 of the demo is no intermittent contract";
}

// Instantiates the parameterised cases, which would otherwise not run.
TAVIREL_NOS_DOIS_MOTORES(RuvDMConvocacaoIntermitenteTeste);

}  // namespace
}  // namespace nRuvDMConvocacaoIntermitente_U_test
}  // namespace corvane
