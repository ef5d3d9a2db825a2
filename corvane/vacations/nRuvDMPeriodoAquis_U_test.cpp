#include "nRuvDMPeriodoAquis_U.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"
#include "nRecibosFeriasTeste_U.h"

namespace corvane {
namespace nRuvDMPeriodoAquis_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

TEST(PeriodoAquisMenu, AcaoComCategoriaLegendaOrdemEAreaDeTrabalho) {
  ConferirAcoes({{"TnRuvDMPeriodoAquis", "02 Funcionários\\050 Férias", "Períodos Aquisitivos", 10, true, ""}});
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  TnActionList lista;
  nFindClass("TnRuvDMPeriodoAquis")->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* a = lista.FindAction("actTnRuvDMPeriodoAquis");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->ClassAreaTrabalho(), "TnRuvDPAreaTrabalhoFerias");
  EXPECT_TRUE(a->CriarHTTP());
}

// The demo company: Ana (contract 1, admitted 01/02/2024) with two periods,
// the first paid by her receipt, Bruno (2, 03/06/2024) and Carla (3,
// 17/03/2025) with one open, and a fourth worker (4, 01/03/2026) with none.
class PeriodoAquisTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  TnRuvDMPeriodoAquis& Periodos() { return Abrir<TnRuvDMPeriodoAquis>("TnRuvDMPeriodoAquis"); }
  // A contract of company 1 of the given type, admitted on the date.
  void Contrato(int codigo, const char* admissao, int tipo = 1, int categoria = 101, const char* cedente = nullptr) {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", 1},     {"CODIGOFUNCCONTR", codigo},
                                     {"CODIGOFUNCPESSOA", 1},  {"CODIGOTIPOCONTR", tipo},
                                     {"DATAADM", Data(admissao)}, {"CATEGESOCIAL", categoria}};
    if (cedente) c.emplace("DTADMCED", Data(cedente));
    Semear("FUNCCONTRATO", c);
  }
  static std::string Texto(TnDMClientDataSet& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    return f.EhNulo() ? std::string() : f.ComoData().ParaTextoBR();
  }
  static std::string Chamar(const char* metodo, const nlohmann::json& args) {
    auto m = MetodoCloud("TnRuvDMPeriodoAquis", metodo);
    if (!m) return "(não publicado)";
    TnRuvDCPeriodoAquis nenhum;
    return (*m)(nenhum, args.dump());
  }
};

// Daniel's last two periods are settled by his termination of 28/02/2025,
// the second cut at the end of the indemnified notice's projection. The
// admissions the demo wrote from its import (52 to 54) open their first one.
TEST_P(PeriodoAquisTeste, OsPeriodosDoDemo) {
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, DATALIMPGTO FROM PERIODOAQUIS "
                   "WHERE CODIGOEMPRESA = 1 ORDER BY CODIGOFUNCCONTR, DATAINICIAL"),
            "1,01/02/2024,31/01/2025,2,31/01/2026;1,01/02/2025,31/01/2026,1,02/01/2027;"
            "2,03/06/2024,02/06/2025,1,04/05/2026;3,17/03/2025,16/03/2026,1,15/02/2027;"
            "51,01/06/2021,31/05/2022,2,02/05/2023;51,01/06/2022,31/05/2023,2,02/05/2024;"
            "51,01/06/2023,31/05/2024,3,02/05/2025;51,01/06/2024,08/04/2025,3,02/05/2026;"
            "52,02/04/2025,01/04/2026,1,03/03/2027;53,07/04/2025,06/04/2026,1,08/03/2027;"
            "54,01/07/2025,30/06/2026,1,01/06/2027;");
}

// Typing the contract of a new row proposes its next period: the day after
// the latest one, or the admission; twelve months, and the limit date 30 days
// before the end of the concession period, plus one.
TEST_P(PeriodoAquisTeste, ContratoDigitadoPropoeOProximoPeriodo) {
  Contrato(10, "29/02/2024");
  struct Caso {
    const char* contrato;
    const char *inicio, *fim, *limite, *admissao;
  };
  const Caso casos[] = {
      {"2", "03/06/2025", "02/06/2026", "04/05/2027", "03/06/2024"},   // after Bruno's period
      {"1", "01/02/2026", "31/01/2027", "02/01/2028", "01/02/2024"},   // after Ana's second
      {"4", "01/03/2026", "28/02/2027", "31/01/2028", "01/03/2026"},   // from the admission; concession to 29/02/2028
      {"10", "29/02/2024", "28/02/2025", "30/01/2026", "29/02/2024"},  // a leap day start ends on 28/02
  };
  auto& dm = Periodos();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contrato);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOFUNCCONTR", c.contrato}}); }), "");
    EXPECT_EQ(Texto(dm, "DATAINICIAL"), c.inicio);
    EXPECT_EQ(Texto(dm, "DATAFINAL"), c.fim);
    EXPECT_EQ(Texto(dm, "DATALIMPGTO"), c.limite);
    EXPECT_EQ(dm.nClientDataSet().FieldByName("SITPERIODO").ComoInteger(), 1);
    EXPECT_EQ(dm.DataAdmissao().ParaTextoBR(), c.admissao);
  }
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAINICIAL, ORIGEMDADO, DIASFALTAS FROM PERIODOAQUIS "
                   "WHERE ORIGEMDADO = 2 ORDER BY CODIGOFUNCCONTR, DATAINICIAL"),
            "1,01/02/2026,2,0;2,03/06/2025,2,0;4,01/03/2026,2,0;10,29/02/2024,2,0;");
}

// A start typed gives the end and the limit; an end typed, the limit only.
TEST_P(PeriodoAquisTeste, InicioEFimDigitadosRecalculamAsDatas) {
  auto& dm = Periodos();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOFUNCCONTR", "4");
  DigitarCampo(dm, "DATAINICIAL", "01/06/2026");
  EXPECT_EQ(Texto(dm, "DATAFINAL"), "31/05/2027");
  EXPECT_EQ(Texto(dm, "DATALIMPGTO"), "02/05/2028");
  DigitarCampo(dm, "DATAFINAL", "30/06/2027");
  EXPECT_EQ(Texto(dm, "DATAINICIAL"), "01/06/2026");
  EXPECT_EQ(Texto(dm, "DATALIMPGTO"), "01/06/2028");  // concession to 30/06/2028
  dm.Cancelar();
  // In an existing row the contract only refreshes the admission date.
  ds.First();
  ds.Edit();
  DigitarCampo(dm, "DIASJAPAGOS", "10");
  EXPECT_EQ(Texto(dm, "DATAINICIAL"), "01/02/2024");
  dm.Cancelar();
}

TEST_P(PeriodoAquisTeste, ChecagensDoPeriodo) {
  Contrato(11, "01/03/2025", 1, 410);                  // category 410: no admission check
  Contrato(12, "01/03/2025", 1, 101, "01/05/2025");    // ceded, admitted at the cedent 01/05/2025
  Contrato(13, "01/03/2025", 3);                       // a type without entitlement table
  struct Caso {
    const char *contrato, *inicio, *fim;
    std::string erro;
  };
  const Caso casos[] = {
      {"4", "01/06/2026", "31/05/2026", kMsgDataFinalMenorInicial},
      {"4", "01/02/2026", "31/01/2027", std::string("DATAINICIAL: ") + kMsgDataInicialAntesAdmissao},
      {"11", "01/02/2025", "31/01/2026", ""},
      {"12", "01/03/2025", "28/02/2026", std::string("DATAINICIAL: ") + kMsgDataInicialAntesAdmissaoCedente},
      {"12", "01/05/2025", "30/04/2026", ""},
      {"13", "01/03/2025", "28/02/2026", kMsgTipoContratoSemFerias},
  };
  auto& dm = Periodos();
  for (const Caso& c : casos)
    EXPECT_EQ(Erro(dm,
                   [&] {
                     Digitar(dm, {{"CODIGOFUNCCONTR", c.contrato}, {"DATAINICIAL", c.inicio}, {"DATAFINAL", c.fim}});
                     dm.Gravar();
                   }),
              c.erro)
        << c.contrato << " " << c.inicio;
  // A limit date is required.
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOFUNCCONTR", "4");
  ds.FieldByName("DATALIMPGTO").Clear();
  EXPECT_EQ(Erro(dm, [&] { ds.Post(); }), kMsgDataLimiteVazia);
}

// An open period shows what it earned; a closed one zero right and balance,
// and its stored counts.
TEST_P(PeriodoAquisTeste, FigurasDoPeriodoAbertoEDoQuitado) {
  teste::SemearPeriodoComFaltasEPeriodoQuitado(Conexao());
  auto& dm = Periodos();
  auto& ds = dm.nClientDataSet();
  auto linha = [&] {
    std::string r;
    for (const char* c : {"AVOSFERIAS", "DIASDIREITO", "DIASSALDO", "DIASFALTASVIS", "DIASSERVMILITVIS"})
      r += ds.FieldByName(c).ComoString() + (std::string(c) == "DIASSERVMILITVIS" ? "" : ",");
    return r;
  };
  std::map<std::string, std::string> vistos;
  for (ds.First(); !ds.Eof(); ds.Next())
    vistos[ds.FieldByName("CODIGOFUNCCONTR").ComoString() + " " + Texto(dm, "DATAINICIAL")] = linha();
  EXPECT_EQ(vistos["1 01/02/2024"], "12,24.00,20.00,6,0");
  EXPECT_EQ(vistos["1 01/02/2025"], "12,30.00,30.00,0,0");
  EXPECT_EQ(vistos["2 03/06/2024"], "0,0.00,0.00,3,7");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("DIASDIREITO").DisplayLabel, "Dias de Direito");
}

// Open periods are listed whatever the selection's minimum end.
TEST_P(PeriodoAquisTeste, PeriodoAbertoSempreListado) {
  Conexao().Executar("UPDATE PERIODOAQUIS SET SITPERIODO = 2 WHERE CODIGOFUNCCONTR = 2");
  Conexao().Executar("UPDATE PERIODOAQUIS SET SITPERIODO = 1 WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL = '2024-02-01'");
  Contexto().SetarValorExternalVar("gDataFinal_MAIORIGUAL", "01/07/2025");
  auto& dm = Periodos();
  auto& ds = dm.nClientDataSet();
  std::string listados;
  for (ds.First(); !ds.Eof(); ds.Next())
    listados += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + " " + Texto(dm, "DATAINICIAL") + ";";
  // Ana's reopened period ended before the minimum end too; Daniel's, settled
  // by his termination and ended before it, are not. The imported admissions'
  // open periods (52 to 54) end after it.
  EXPECT_EQ(listados, "1 01/02/2024;1 01/02/2025;3 17/03/2025;52 02/04/2025;53 07/04/2025;54 01/07/2025;");
}

TEST_P(PeriodoAquisTeste, ChamadasDoClienteWeb) {
  EXPECT_EQ(Chamar("PegarDatasPeriodoAquis05", {{"ACodigoEmpresa", 1}, {"ACodigoFuncContr", 2}, {"ADataAdm", ""}}),
            R"({"DataFinal":"2026-06-02","DataInicial":"2025-06-03","DataLimPgto":"2027-05-04"})");
  const auto dias = nlohmann::json::parse(
      Chamar("PegarDiasPeriodoAquisAberto", {{"ACodigoEmpresa", 1}, {"ACodigoFuncContr", 1},
                                             {"ADataInicial", "2024-02-01"}, {"ADataFinal", "2025-01-31"},
                                             {"ADiasJaPagos", 10}, {"ADiasAbono", "5"}}));
  EXPECT_EQ(dias["DiasDireito"], 30.0);
  EXPECT_EQ(dias["DiasSaldo"], 15.0);
  EXPECT_EQ(dias["AvosFerias"], 12);
  for (const char* membro : {"DiasFaltasVis", "DiasLicRemVis", "DiasLicMaternVis", "DiasServMilitVis", "DiasAfastVis"})
    EXPECT_EQ(dias[membro], 0) << membro;
  // Only a contract of the selected company.
  for (const auto& args : {nlohmann::json{{"ACodigoEmpresa", 2}, {"ACodigoFuncContr", 1}},
                           nlohmann::json{{"ACodigoEmpresa", 1}, {"ACodigoFuncContr", 99}}})
    for (const char* metodo : {"PegarDatasPeriodoAquis05", "PegarDiasPeriodoAquisAberto"})
      EXPECT_EQ(Erro([&] { Chamar(metodo, args); }), "Sem permissão: Períodos Aquisitivos") << args.dump();
}

TAVIREL_NOS_DOIS_MOTORES(PeriodoAquisTeste);

}  // namespace
}  // namespace nRuvDMPeriodoAquis_U_test
}  // namespace corvane
