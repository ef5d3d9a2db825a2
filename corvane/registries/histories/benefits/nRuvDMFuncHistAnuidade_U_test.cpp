#include "nRuvDMFuncHistAnuidade_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncHistAnuidade_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Ana's (contract 1) entries, typed from an empty history. The demo's
// seniority table 1 serves as add-on table and as length-of-service table.
class RuvDMFuncHistAnuidadeTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"FUNCHISTANUIDADE"});
    SelecionarDemo();
  }
  // An entry of its own kind and value: period kind "0" is length of
  // service, any other an add-on.
  static TnParesCampo Propria(const char* inicio, const char* fim, const char* anuidade, const char* situacao = "1") {
    return {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIO", inicio},    {"DATAFIM", fim},        {"TIPOANUIDADE", "1"},
            {"PERCGARANTIDO", "5,00"}, {"ANUIDADE", anuidade}, {"SITUACAO", situacao}};
  }
  // An entry pointing at a table: CODIGOANUIDADE (add-on) or
  // CODIGOTEMPOSERVICO (length of service).
  static TnParesCampo DaTabela(const char* campo, const char* inicio, const char* fim) {
    return {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIO", inicio}, {"DATAFIM", fim}, {campo, "1"}, {"SITUACAO", "1"}};
  }
  std::string Gravar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  std::string Historico() {
    return Linhas("SELECT DATAINICIO, DATAFIM, CODIGOANUIDADE, CODIGOTEMPOSERVICO, ANUIDADE FROM FUNCHISTANUIDADE "
                  "ORDER BY DATAINICIO, SEQ");
  }
};

// An open add-on entry holds off a later add-on entry, never a
// length-of-service one; with its end date set, the next one starts the
// day after, not on it.
TEST_P(RuvDMFuncHistAnuidadeTeste, TrilhasDeAnuidadeETempoDeServico) {
  auto& dm = Abrir("TnRuvDMFuncHistAnuidade");
  ASSERT_EQ(Gravar(dm, Propria("01/01/2024", "", "1")), "");  // the first entry: no question
  struct Caso {
    TnParesCampo campos;
    std::string erro;
  };
  const Caso casos[] = {
      {Propria("01/06/2024", "", "2"), kMsgHistoricoAnteriorSemDataFinal},
      {DaTabela("CODIGOANUIDADE", "01/06/2024", ""), kMsgHistoricoAnteriorSemDataFinal},
      {Propria("01/06/2024", "31/12/2024", "0"), ""},
      {DaTabela("CODIGOTEMPOSERVICO", "01/01/2025", ""), ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campos[1].second + " " + c.campos.back().first);
    EXPECT_EQ(Gravar(dm, c.campos), c.erro);
  }
  // The open add-on entry gets its end: editing it is no clash with itself.
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("DATAINICIO;ANUIDADE", {TnValor(fw::teste::Data("01/01/2024")), TnValor(std::string("1"))}));
  EXPECT_EQ(Erro(dm, [&] {
              ds.Edit();
              DigitarCampo(dm, "DATAFIM", "31/05/2024");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Gravar(dm, Propria("31/05/2024", "", "2")), kMsgInicioDentroDoAnterior);
  EXPECT_EQ(Gravar(dm, Propria("15/02/2024", "", "2")), kMsgInicioDentroDoAnterior);
  EXPECT_EQ(Gravar(dm, DaTabela("CODIGOANUIDADE", "01/06/2024", "")), "");
  EXPECT_EQ(Historico(),
            "01/01/2024,31/05/2024,,,1;01/06/2024,31/12/2024,,,0;01/06/2024,,1,,;01/01/2025,,,1,;");
}

// An open entry of the track starting after the row asks whether to save
// all the same; "Não" cancels without a word.
TEST_P(RuvDMFuncHistAnuidadeTeste, HistoricoPosteriorSemDataFinalPergunta) {
  auto& dm = Abrir("TnRuvDMFuncHistAnuidade");
  ASSERT_EQ(Gravar(dm, Propria("01/01/2025", "", "1")), "");
  TnInterlocutorRoteiro& r = Responder({"Não", "Sim"});
  EXPECT_EQ(Gravar(dm, Propria("01/01/2024", "31/12/2024", "3")), kCancelado);
  EXPECT_EQ(Gravar(dm, Propria("01/01/2024", "31/12/2024", "3")), "");
  ASSERT_EQ(r.Perguntas().size(), 2u);
  EXPECT_EQ(r.Perguntas()[0].texto, kPerguntaHistoricoSemDataFinal);
  EXPECT_EQ(Historico(), "01/01/2024,31/12/2024,,,3;01/01/2025,,,,1;");
}

// An entry of situation "0" (Não Possui) closes its track to new entries;
// the other track goes on.
TEST_P(RuvDMFuncHistAnuidadeTeste, SituacaoNaoPossuiBloqueiaATrilha) {
  auto& dm = Abrir("TnRuvDMFuncHistAnuidade");
  ASSERT_EQ(Gravar(dm, Propria("01/01/2024", "31/12/2024", "0", "0")), "");
  EXPECT_EQ(Gravar(dm, Propria("01/01/2025", "", "0")), kMsgHistoricoNaoPossui);
  EXPECT_EQ(Gravar(dm, DaTabela("CODIGOTEMPOSERVICO", "01/01/2025", "")), kMsgHistoricoNaoPossui);
  EXPECT_EQ(Gravar(dm, Propria("01/01/2025", "", "1")), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*), MIN(ORIGEMDADO), COUNT(DATAHORALCTO) FROM FUNCHISTANUIDADE"), "2,2,2;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncHistAnuidadeTeste);

}  // namespace
}  // namespace nRuvDMFuncHistAnuidade_U_test
}  // namespace corvane
