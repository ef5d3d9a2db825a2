/*
 * These tests open the demo lawsuit through its header, take the contract detail from it and check
 * that detail against the database. They follow a payroll contract into the row and into the web
 * client's JSON, compare the choice lists under two layout versions, and save a second contract.
 * Data and configuration are changed by direct SQL, so the order matters: a layout change comes
 * before the module is opened, and scripted answers are set before the save that asks.
 */
#include "nRuvDMProcTrabInfoContrato_U.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "nChecagensContratoProcTrab_U.h"
#include "nRuvDMeSocialProcTrab_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMProcTrabInfoContrato_U_test {

using namespace fw;
namespace {

// Lawsuit the header is positioned on. It has to exist in the demo data, with exactly one
// contract, for the row counts and sequences expected below.
constexpr const char* kProcessoDemo = "00012349520245020001";

class RuvDMProcTrabInfoContratoTeste : public fw::teste::TnTesteModulo {
 protected:
  // A skip raised in the base SetUp only ends that function, so it is tested here before the demo
  // is selected.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // The demo lawsuit's contracts, as its header opens them.
  TnRuvDMProcTrabInfoContrato& Contratos() {
    // The detail follows the header's current row, so the header is positioned first. EXPECT is
    // used because an ASSERT cannot stand in a function that returns a value.
    auto& cabecalho = Abrir<TnRuvDMeSocialProcTrab>(kClasseProcTrab);
    EXPECT_TRUE(cabecalho.nClientDataSet().Locate("NRPROCTRAB", TnValores{TnValor(kProcessoDemo)}));
    // A cast to a reference throws std::bad_cast when the detail is of another class, so no null
    // check is needed.
    return dynamic_cast<TnRuvDMProcTrabInfoContrato&>(cabecalho.CriarDetalhe(kClasseProcTrabInfoContrato));
  }
  // The UPDATE goes straight to the table; Recarregar then makes the eSocial configuration read
  // the new version. Call it before Contratos(), so that the lists are set up under that version.
  void Leiaute(const char* versao) {
    ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = :V WHERE CODIGOEMPRESA = 1", {{"V", TnValor(versao)}});
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
  }
  // Keeps the order in which the list offers its values, so the comparisons check order as well as
  // content.
  static std::vector<std::string> Valores(TnDMClientDataSet& dm, const char* campo) {
    std::vector<std::string> v;
    for (const auto& item : dm.GetDefinicao(campo).NomesValores().Itens()) v.push_back(item.valor);
    return v;
  }
  // Null gets a text of its own, which keeps it apart from an empty string in the comparisons.
  static std::string Texto(const TnDMClientDataSet& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    return f.EhNulo() ? "(nulo)" : f.ComoString();
  }
};

// Leaving the contract field loads the payroll contract; a contract without
// termination leaves the termination as typed.
TEST_P(RuvDMProcTrabInfoContratoTeste, CarregarFuncContratoNaLinha) {
  auto& dm = Contratos();
  auto& ds = dm.nClientDataSet();
  ASSERT_EQ(ds.RecordCount(), 1);
  ds.Append();
  // Typed before the contract code on purpose: contract 1 has no termination, so the load that
  // follows must leave 15/02/2025 in place.
  DigitarCampo(dm, "DTDESLIG", "15/02/2025");
  DigitarCampo(dm, "CODIGOFUNCCONTR", "1");
  EXPECT_EQ(Texto(dm, "MATRICULA"), "DEMO0001");
  EXPECT_EQ(ds.FieldByName("DTADM").ComoData().ParaTextoBR(), "01/02/2024");
  EXPECT_EQ(Texto(dm, "CODCATEG"), "101");
  EXPECT_EQ(Texto(dm, "CODIGOCARGO"), "3");
  EXPECT_EQ(ds.FieldByName("DTDESLIG").ComoData().ParaTextoBR(), "15/02/2025");
  EXPECT_EQ(Texto(dm, "CODIGOCAUSA"), "(nulo)");
  EXPECT_EQ(Texto(dm, "CATEGORIG"), "(nulo)");
  // A contract the company does not have leaves the row as it was.
  dm.CarregarFuncContrato(1, 999999);
  EXPECT_EQ(Texto(dm, "MATRICULA"), "DEMO0001");
  // Drops the appended row, so nothing of this test is saved.
  dm.Cancelar();
}

// The web client's answer: the members in their order, null for a contract
// not found; the category of origin only when one qualifies.
TEST_P(RuvDMProcTrabInfoContratoTeste, CarregarFuncContratoNaNuvem) {
  // ordered_json keeps the members as they stand in the text; plain json would sort them by name
  // and the order could not be checked.
  const auto nomes = [](const std::string& texto) {
    std::vector<std::string> n;
    const auto json = nlohmann::ordered_json::parse(texto);
    for (auto it = json.begin(); it != json.end(); ++it) n.push_back(it.key());
    return n;
  };
  const std::vector<std::string> ordem = {"MATRICULA", "CODIGOCARGO", "DTADM",    "TMPPARC",  "CLAUASSEC",
                                          "TPREGTRAB", "TPREGPREV",   "CODCATEG", "DTDESLIG", "CODIGOCAUSA"};
  const std::string demo = CarregarFuncContratoJSON(1, 1);
  EXPECT_EQ(nomes(demo), ordem);
  const auto json = nlohmann::json::parse(demo);
  EXPECT_EQ(json["MATRICULA"], "DEMO0001");
  // The JSON carries the date as year-month-day, while the row test above reads the same admission
  // as 01/02/2024.
  EXPECT_EQ(json["DTADM"], "2024-02-01");
  EXPECT_EQ(json["CODCATEG"], 101);
  EXPECT_TRUE(json["DTDESLIG"].is_null());
  EXPECT_TRUE(nlohmann::json::parse(CarregarFuncContratoJSON(1, 999999))["MATRICULA"].is_null());
  // Gives the contract a loan category of origin above 0, which qualifies, so the same call must
  // now add CATEGORIG after the ten fixed members.
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CATEGORIGCEDIDO = 101 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  std::vector<std::string> comOrigem = ordem;
  comOrigem.push_back("CATEGORIG");
  EXPECT_EQ(nomes(CarregarFuncContratoJSON(1, 1)), comOrigem);
  auto& dm = Contratos();
  // Looks the method up by class and name, as the web client does. The result is optional, hence
  // the ASSERT before it is dereferenced.
  const auto metodo = MetodoCloud(kClasseProcTrabInfoContrato, "CarregarFuncContrato");
  ASSERT_TRUE(metodo.has_value());
  EXPECT_EQ(nlohmann::json::parse((*metodo)(dm, R"({"ACodigoEmpresa": 1, "ACodigoFuncContr": 1})"))["CATEGORIG"], 101);
}

// Below layout version 12 the contract kind and the repercussion offer the
// form's lists; from it, the dictionaries'.
TEST_P(RuvDMProcTrabInfoContratoTeste, ListasAbaixoDaVersao12) {
  Leiaute("S_01_02_00");
  auto& dm = Contratos();
  EXPECT_EQ(Valores(dm, "TPCONTR"), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_EQ(dm.GetDefinicao("TPCONTR").NomesValores().LegendaDoValor("1"),
            "1 - Trabalhador com vínculo formalizado, sem alteração nas datas de admissão e de desligamento");
  EXPECT_EQ(Valores(dm, "INDREPERC"), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_P(RuvDMProcTrabInfoContratoTeste, ListasDaVersao12) {
  auto& dm = Contratos();  // the demo is on S-1.3
  EXPECT_EQ(Valores(dm, "INDREPERC"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  // Value 1 exists in both lists; only the legend's "no eSocial" tells the dictionary's entry from
  // the form's.
  EXPECT_EQ(dm.GetDefinicao("TPCONTR").NomesValores().LegendaDoValor("1"),
            "1 - Trabalhador com vínculo formalizado no eSocial, sem alteração nas datas de admissão e de desligamento");
  EXPECT_EQ(Valores(dm, "TPREGTRAB"), (std::vector<std::string>{"1", "2"}));
}

// A second contract typed from the payroll's: the row is saved as typed
// (ORIGEMDADO 2) with the next sequence, after the reminder of its bases.
TEST_P(RuvDMProcTrabInfoContratoTeste, NovoContratoGravado) {
  auto& dm = Contratos();
  // The script must be in place before Gravar, which asks during the save.
  auto& roteiro = Responder({"Ok"});
  EXPECT_EQ(Erro(dm, [&] {
              // The contract code comes first because leaving it fills the payroll fields:
              // MATRICULA is never typed here, yet the saved row has DEMO0001.
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"},
                           {"ESTAB", "1"},
                           {"TPCONTR", "1"},
                           {"TMPPARC", "0"},
                           {"NATATIVIDADE", "1"},
                           {"COMPINI", "03/2025"},
                           {"COMPFIM", "03/2025"}});
              dm.Gravar();
            }),
            "");
  // ASSERT rather than EXPECT, since the next line reads element 0.
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgPreencherBasesReperc1);
  EXPECT_EQ(Linhas("SELECT SEQUENCIA, MATRICULA, ORIGEMDADO, INDCONTR FROM PROCTRABINFOCONTRATO ORDER BY SEQUENCIA"),
            "1,DEMO0001,2,1;2,DEMO0001,2,1;");
}

// A TEST_P suite runs nothing until it is instantiated, so this line must stay after the tests.
TAVIREL_NOS_DOIS_MOTORES(RuvDMProcTrabInfoContratoTeste);

}  // namespace
}  // namespace nRuvDMProcTrabInfoContrato_U_test
}  // namespace corvane
