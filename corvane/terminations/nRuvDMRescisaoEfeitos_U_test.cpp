#include "nRuvDMRescisao_U.h"
#include "nAuxiliaresRescisao_U.h"
#include "nDesfazerRescisao_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMRescisaoEfeitos_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

constexpr const char* kNaoAlterarData = "Não Alterar - A Data Está Correta";
const TnParesCampo kChaveDaniel = {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"}};
const TnParesCampo kRescisaoDaniel = {{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"},  {"CODIGOCAUSA", "2"},
                                      {"AVISOPREVIO", "2"},      {"DATAAVPREVIO", "28/02/2025"},
                                      {"DATARESC", "28/02/2025"}};

// What Daniel's termination touches, one query a line.
const std::vector<std::pair<const char*, const char*>> kConsultas = {
    {"contrato", "SELECT DATADEM, TIPOALTERACAOESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51"},
    {"afastamento",
     "SELECT DATAAFAST, SEQ, CODIGOSIT, ENVIOUAFASTAMENTOESOCIAL, STATUSENVIOESOCIAL FROM AFASTAMENTO WHERE "
     "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND CODIGOSIT = 7"},
    {"periodos",
     "SELECT DATAINICIAL, DATAFINAL, SITPERIODO FROM PERIODOAQUIS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND "
     "DATAINICIAL >= '2023-06-01' ORDER BY DATAINICIAL"},
    {"recibos",
     "SELECT DATAINICIAL, DATAINICIALFERIAS, DIASFERIAS, TIPORECIBO FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND "
     "CODIGOFUNCCONTR = 51 ORDER BY DATAINICIAL"},
    {"avos", "SELECT AVOSFERIASPROP, AVOSFERIASIND FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51"},
};

// Daniel Rocha (demo contract 51, admitted 01/06/2021), dismissed on
// 28/02/2025 with 39 days of indemnified notice: the projection ends on
// 08/04/2025; the period 2023/2024 owes 30 days, the period from 01/06/2024
// is cut at the projection with 9 twelfths to the termination and 1 of the
// notice, 2,5 days each.
const std::vector<std::string> kDemitido = {
    "28/02/2025,2;",
    "28/02/2025,10,7,1,99;",
    "01/06/2023,31/05/2024,3;01/06/2024,08/04/2025,3;",
    "01/06/2023,08/04/2025,30.00,3;01/06/2024,08/04/2025,25.00,3;",
    "9,1;",
};
// Before the termination, and after it is deleted.
const std::vector<std::string> kAtivo = {
    ",2;", "", "01/06/2023,31/05/2024,1;01/06/2024,31/05/2025,1;", "", "",
};

// A leave of Daniel's for the cases below.
struct TnAfastamentoCaso {
  const char *inicio, *fim;
  int situacao;
  const char* perdeFerias;  // the leave's own loss flag ("1": absences count)
};
constexpr int kSitFaltas = 5, kSitServicoMilitar = 19;

class RescisaoEfeitosTeste : public TnTesteModulo {
 protected:
  // Daniel's leaves of a case (an empty end: still open).
  void SemearAfastamentos(const std::vector<TnAfastamentoCaso>& afastamentos) {
    int seq = 1;
    for (const TnAfastamentoCaso& a : afastamentos)
      Semear("AFASTAMENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                             {"DATAAFAST", TnValor(Data(a.inicio))}, {"SEQ", TnValor(seq++)},
                             {"DATATERMINO", a.fim ? TnValor(Data(a.fim)) : TnValor()},
                             {"CODIGOSIT", TnValor(a.situacao)}, {"PERDEFERIAS", TnValor(a.perdeFerias)}});
  }
  std::vector<std::string> Estado() {
    std::vector<std::string> s;
    for (const auto& [nome, sql] : kConsultas) s.push_back(Linhas(sql));
    return s;
  }
  TnRuvDMRescisao& AbrirRescisoes() {
    Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2025", "31/12/2025");
    return dynamic_cast<TnRuvDMRescisao&>(Abrir("TnRuvDMRescisao"));
  }
  static void Digitar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }
  // The demo's termination of Daniel taken back through the module.
  TnRuvDMRescisao& ExcluirDaniel() {
    auto& dm = AbrirRescisoes();
    Responder({"Sim"});
    EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, kChaveDaniel); }), "");
    return dm;
  }
};

// The demo saved Daniel's termination through the screen.
TEST_P(RescisaoEfeitosTeste, DemonstracaoTemOsEfeitosDaRescisao) {
  EXPECT_EQ(Estado(), kDemitido);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PROVISAO13 WHERE CODIGOFUNCCONTR = 51 AND COMPET >= '2025-02-01'") +
                Linhas("SELECT COUNT(*) FROM PROVISAOFERIAS WHERE CODIGOFUNCCONTR = 51 AND COMPET >= '2025-02-01'"),
            "0;0;");
  // The leave stays open; the receipts are paid with the termination.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 51 AND CODIGOSIT = 7 AND DATATERMINO IS "
                   "NULL"),
            "1;");
  EXPECT_EQ(Linhas("SELECT DATAPGTO FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 51 AND TIPORECIBO = 3"),
            "10/03/2025;10/03/2025;");
}

// Deleting puts the contract, leave, periods and receipts back; saving
// again gives the same effects, once.
TEST_P(RescisaoEfeitosTeste, ExcluirDesfazTudoEGravarDeNovoRefaz) {
  auto& dm = ExcluirDaniel();
  EXPECT_EQ(Estado(), kAtivo);
  // The demo's calculated items went with the termination.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 51"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FERIASEVENTO WHERE CODIGOFUNCCONTR = 51"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IRRFFOLHA WHERE CODIGOFUNCCONTR = 51 AND DATAINICIALFERIAS = '2025-04-08'"),
            "0;");
  Responder({kNaoAlterarData});
  Digitar(dm, kRescisaoDaniel);
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Estado(), kDemitido);
  // The row shown is the row stored (its twelfths written by the save).
  EXPECT_EQ(dm.nClientDataSet().FieldByName("AVOSFERIASPROP").ComoString(), "9");
}

// Deleting the termination takes its income-tax details and those of its
// vacation receipts with it; another contract's stay.
TEST_P(RescisaoEfeitosTeste, ExcluirLevaOsDetalhesDeIRRF) {
  ExecutarSQLDireto(Conexao(),
                    "INSERT INTO RECIBOFERIASIRRF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
                    "SEQRECIBOFERIAS, INDRRA, CPF, DATAPGTO, INCIDESOCIALIRRF, VALOR) SELECT CODIGOEMPRESA, "
                    "CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, 'S', '000.000.001-91', DATAPGTO, "
                    "13, 10 FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND TIPORECIBO = 3");
  for (int contrato : {51, 1})
    Semear("RESCISAOIRRF", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(contrato)},
                            {"COMPLEMENTAR", TnValor(1)}, {"INDRRA", TnValor("S")},
                            {"CPF", TnValor("000.000.001-91")}, {"DATAPGTO", TnValor(Data("10/03/2025"))},
                            {"INCIDESOCIALIRRF", TnValor(11)}, {"VALOR", TnValor(10)}});
  ASSERT_NE(Linhas("SELECT COUNT(*) FROM RECIBOFERIASIRRF WHERE CODIGOFUNCCONTR = 51"), "0;");
  ExcluirDaniel();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RECIBOFERIASIRRF WHERE CODIGOFUNCCONTR = 51"), "0;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR FROM RESCISAOIRRF WHERE CPF = '000.000.001-91'"), "1;");
}

// A save inside an enclosing transaction that is rolled back leaves nothing
// of it: the effects join the transaction and commit nothing themselves.
TEST_P(RescisaoEfeitosTeste, TransacaoEnvolventeDesfeitaNaoDeixaNada) {
  auto& dm = ExcluirDaniel();
  const std::vector<std::string> antes = Estado();
  Conexao().StartTransaction(1);
  Responder({kNaoAlterarData});
  Digitar(dm, kRescisaoDaniel);
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Estado(), kDemitido);
  Conexao().RollBack(1);
  EXPECT_EQ(Estado(), antes);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"), "0;");
}

// A simulation writes no termination leave; the rest is applied.
TEST_P(RescisaoEfeitosTeste, SimulacaoNaoGravaAfastamento) {
  auto& dm = ExcluirDaniel();
  dm.SetEhSimulacao(true);
  Responder({kNaoAlterarData});
  Digitar(dm, kRescisaoDaniel);
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  std::vector<std::string> esperado = kDemitido;
  esperado[1] = "";
  EXPECT_EQ(Estado(), esperado);
}

// Moving the date undoes the old date's leave and teacher contracts and
// applies the new date's.
TEST_P(RescisaoEfeitosTeste, MudarADataDesfazAAntigaEAplicaANova) {
  Semear("FUNCCONTRATOPROF", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                              {"CODIGOPROFTIPOAULA", TnValor(1)}, {"DATAINICIAL", TnValor(Data("01/01/2025"))},
                              {"DATAFINAL", TnValor(Data("28/02/2025"))}, {"QTDEHORADIURNA", TnValor(10)},
                              {"QTDEHORANOTURNA", TnValor(0)}, {"CODIGOMOTIVO", TnValor(1)}, {"STATUS", TnValor(4)},
                              {"ORIGEMDADO", TnValor(1)}, {"CODIGOUSUARIO", TnValor(1)},
                              {"DATAHORALCTO", TnValor(TnDataHora::Agora())}});
  auto& dm = AbrirRescisoes();
  Responder({kNaoAlterarData, "Sim", "Não Alterar - A Data Está Correta"});
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, kChaveDaniel, {{"DATARESC", "27/02/2025"}}); }), "");
  EXPECT_EQ(Linhas("SELECT DATAAFAST FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 51 AND CODIGOSIT = 7"), "27/02/2025;");
  EXPECT_EQ(Linhas("SELECT DATADEM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51"),
            "27/02/2025;");
  EXPECT_EQ(Linhas("SELECT DATAFINAL, STATUS FROM FUNCCONTRATOPROF WHERE CODIGOFUNCCONTR = 51"), "27/02/2025,4;");
}

// ---- the vacation of the termination, case by case


// The periods and termination receipts the save leaves, from 2023 on.
const char* kPeriodosDesde2023 =
    "SELECT DATAINICIAL, DATAFINAL, SITPERIODO FROM PERIODOAQUIS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 "
    "AND DATAINICIAL >= '2023-06-01' ORDER BY DATAINICIAL";
const char* kRecibosDaRescisao =
    "SELECT DATAINICIAL, DIASFERIAS, DIASDOBROFERIAS, TIPORECIBO FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND "
    "CODIGOFUNCCONTR = 51 AND TIPORECIBO IN (3, 5) ORDER BY DATAINICIAL";

// Daniel's termination typed again on his open periods (01/06/2023 and
// 01/06/2024, nothing taken), each case inside a transaction rolled back
// after it. Days are twelfths x 2,5 by the days of right (CLT art. 130: 30
// up to 5 absences, 24 for 6 to 14, none above 32); days after the end of
// the concession period are double (art. 137).
TEST_P(RescisaoEfeitosTeste, FeriasDaRescisaoCasoACaso) {
  struct Caso {
    const char* nota;
    std::vector<TnAfastamentoCaso> afastamentos;
    std::vector<std::string> preparar;  // SQL of the case's own
    bool reciboFaltas;                  // an absence receipt (type 4) of 2024/2025 there
    TnParesCampo campos;
    std::vector<std::string> respostas;
    const char *periodos, *recibos;
  };
  const TnParesCampo normal = kRescisaoDaniel;
  auto em = [](const char* data, const char* aviso = "2") {
    return TnParesCampo{{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"},  {"CODIGOCAUSA", "2"},
                        {"AVISOPREVIO", aviso},     {"DATAAVPREVIO", data}, {"DATARESC", data}};
  };
  TnParesCampo trabalhado0506 = em("05/06/2025", "1"), trabalhado2006 = em("20/06/2025", "1");
  trabalhado0506[4].second = "06/05/2025";
  trabalhado2006[4].second = "21/05/2025";
  const std::vector<Caso> casos = {
      {"10 absences in 2023/2024: 24 days",
       {{"01/08/2023", "10/08/2023", kSitFaltas, "1"}},
       {},
       false,
       normal,
       {kNaoAlterarData},
       "01/06/2023,31/05/2024,3;01/06/2024,08/04/2025,3;",
       "01/06/2023,24.00,0.00,3;01/06/2024,25.00,0.00,3;"},
      {"10 days of leave that do not cost vacation: 30 days",
       {{"01/08/2023", "10/08/2023", kSitFaltas, "0"}},
       {},
       false,
       normal,
       {kNaoAlterarData},
       "01/06/2023,31/05/2024,3;01/06/2024,08/04/2025,3;",
       "01/06/2023,30.00,0.00,3;01/06/2024,25.00,0.00,3;"},
      {"33 absences in 2024/2025: no right, settled by absences at the termination with a receipt of type 5",
       {{"01/07/2024", "02/08/2024", kSitFaltas, "1"}},
       {},
       false,
       normal,
       {kNaoAlterarData},
       "01/06/2023,31/05/2024,3;01/06/2024,08/04/2025,8;",
       "01/06/2023,30.00,0.00,3;01/06/2024,0.00,0.00,5;"},
      {"the same with an absence receipt of the period already there: settled by absences",
       {{"01/07/2024", "02/08/2024", kSitFaltas, "1"}},
       {},
       true,
       normal,
       {kNaoAlterarData},
       "01/06/2023,31/05/2024,3;01/06/2024,08/04/2025,4;",
       "01/06/2023,30.00,0.00,3;01/06/2024,0.00,0.00,5;"},
      {"the vacation of 2023/2024 already paid: settled without a receipt",
       {},
       {"UPDATE PERIODOAQUIS SET DIASJAPAGOS = 30 WHERE CODIGOFUNCCONTR = 51 AND DATAINICIAL = '2023-06-01'"},
       false,
       normal,
       {kNaoAlterarData},
       "01/06/2023,31/05/2024,3;01/06/2024,08/04/2025,3;",
       "01/06/2024,25.00,0.00,3;"},
      {"dismissed on 20/05/2025, the concession of 2023/2024 ending on 31/05/2025: 19 days double; the "
       "projection to 28/06/2025 opens the next period with one twelfth",
       {},
       {},
       false,
       em("20/05/2025"),
       {kNaoAlterarData},
       "01/06/2023,31/05/2024,3;01/06/2024,31/05/2025,3;01/06/2025,28/06/2025,3;",
       "01/06/2023,30.00,19.00,3;01/06/2024,30.00,0.00,3;01/06/2025,2.50,0.00,3;"},
      {"worked notice to 05/06/2025: all 30 days of 2023/2024 double; the 5 days from 01/06/2025 are fewer than "
       "the union's 15 and the period goes",
       {},
       {},
       false,
       trabalhado0506,
       {"Sim", "Não", kNaoAlterarData},
       "01/06/2023,31/05/2024,3;01/06/2024,31/05/2025,3;",
       "01/06/2023,30.00,30.00,3;01/06/2024,30.00,0.00,3;"},
      {"worked notice to 20/06/2025: the 20 days from 01/06/2025 are a twelfth and the period stays",
       {},
       {},
       false,
       trabalhado2006,
       {"Não", kNaoAlterarData},
       "01/06/2023,31/05/2024,3;01/06/2024,31/05/2025,3;01/06/2025,20/06/2025,3;",
       "01/06/2023,30.00,30.00,3;01/06/2024,30.00,0.00,3;01/06/2025,2.50,0.00,3;"},
  };
  ExcluirDaniel();
  for (const Caso& c : casos) {
    Conexao().StartTransaction(1);
    SemearAfastamentos(c.afastamentos);
    for (const std::string& sql : c.preparar) Conexao().Executar(sql);
    if (c.reciboFaltas)
      Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                              {"DATAINICIAL", TnValor(Data("01/06/2024"))}, {"DATAINICIALFERIAS", TnValor(Data("01/12/2024"))},
                              {"SEQRECIBOFERIAS", TnValor(1)}, {"DATAFINALFERIAS", TnValor(Data("01/12/2024"))},
                              {"DATAPGTO", TnValor(Data("01/12/2024"))}, {"TIPORECIBO", TnValor(4)}});
    auto& dm = AbrirRescisoes();
    Responder(c.respostas);
    Digitar(dm, c.campos);
    const std::string erro = Erro(dm, [&] { dm.Gravar(); });
    EXPECT_EQ(erro, "") << c.nota;
    if (erro.empty()) {
      EXPECT_EQ(Linhas(kPeriodosDesde2023), c.periodos) << c.nota;
      EXPECT_EQ(Linhas(kRecibosDaRescisao), c.recibos) << c.nota;
    }
    Conexao().RollBack(1);
  }
}

// A complementary termination touches only the contract, the provisions of
// its payment month and the debts: the leave, periods and receipts of the
// normal one stay as they are when it is saved and when it is deleted.
TEST_P(RescisaoEfeitosTeste, ComplementarSoContratoProvisoesEDebitos) {
  for (const char* tabela : {"PROVISAO13", "PROVISAOFERIAS"})
    for (const char* compet : {"2025-02-01", "2025-04-01"})
      Semear(tabela, {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                      {"COMPET", TnValor(*TnData::LerISO(compet))}});
  const std::string provisoes = "SELECT COMPET FROM PROVISAO13 WHERE CODIGOFUNCCONTR = 51 UNION ALL SELECT COMPET "
                                "FROM PROVISAOFERIAS WHERE CODIGOFUNCCONTR = 51 ORDER BY 1";
  ASSERT_EQ(Linhas(provisoes), "01/02/2025;01/02/2025;01/04/2025;01/04/2025;");
  auto& dm = AbrirRescisoes();
  Responder({});
  // Paid in a later month: other amounts (type 4), with the observation eSocial declares.
  Digitar(dm, {{"CODIGOCAUSA", "7"}, {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "2"}, {"TIPORESCISAO", "4"},
               {"OBSERVACAO", "Comissões de fevereiro pagas em abril"}, {"DATAPGTORESC", "10/04/2025"}});
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  ASSERT_EQ(Linhas("SELECT TIPORESCISAO, COMPLEMENTAR FROM RESCISAO WHERE CODIGOFUNCCONTR = 51 ORDER BY 2"),
            "1,1;4,2;");
  // the complementary row carries the normal one's twelfths
  std::vector<std::string> comComplementar = kDemitido;
  comComplementar[4] = "9,1;9,1;";
  EXPECT_EQ(Estado(), comComplementar);
  // the provisions from the payment month on go; February's were the normal one's
  EXPECT_EQ(Linhas(provisoes), "01/02/2025;01/02/2025;");
  Responder({"Sim"});
  ASSERT_EQ(Erro(dm, [&] {
              ExcluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "2"}});
            }),
            "");
  EXPECT_EQ(Estado(), kDemitido);
}

// The open periods nobody touched follow one another a year long each,
// pushed by the days of military service that start inside them (CLT art.
// 132); periods are then added up to the limit. The days of a leave are
// counted by each engine's own SQL.
TEST_P(RescisaoEfeitosTeste, ServicoMilitarEmpurraOsPeriodosAbertos) {
  struct Caso {
    const char* nota;
    std::vector<TnAfastamentoCaso> afastamentos;
    const char *limite, *periodos;
  };
  const std::vector<Caso> casos = {
      {"none", {}, "01/01/2025", "01/06/2023,31/05/2024,1;01/06/2024,31/05/2025,1;"},
      {"none, the limit in the next year: one more period",
       {},
       "08/07/2025",
       "01/06/2023,31/05/2024,1;01/06/2024,31/05/2025,1;01/06/2025,31/05/2026,1;"},
      {"30 days in 2023/2024",
       {{"01/08/2023", "30/08/2023", kSitServicoMilitar, "0"}},
       "01/01/2025",
       "01/06/2023,30/06/2024,1;01/07/2024,30/06/2025,1;"},
      {"the 29 days of a leap February",
       {{"01/02/2024", "29/02/2024", kSitServicoMilitar, "0"}},
       "01/01/2025",
       "01/06/2023,29/06/2024,1;30/06/2024,29/06/2025,1;"},
      {"10 days in the first and 5 in the second",
       {{"01/09/2023", "10/09/2023", kSitServicoMilitar, "0"}, {"01/10/2024", "05/10/2024", kSitServicoMilitar, "0"}},
       "01/01/2025",
       "01/06/2023,10/06/2024,1;11/06/2024,15/06/2025,1;"},
      {"a service before the periods and a service still open push nothing",
       {{"01/05/2023", "30/05/2023", kSitServicoMilitar, "0"}, {"01/08/2023", nullptr, kSitServicoMilitar, "0"}},
       "01/01/2025",
       "01/06/2023,31/05/2024,1;01/06/2024,31/05/2025,1;"},
      {"other leaves push nothing",
       {{"01/08/2023", "30/08/2023", kSitFaltas, "1"}},
       "01/01/2025",
       "01/06/2023,31/05/2024,1;01/06/2024,31/05/2025,1;"},
  };
  auto& dm = ExcluirDaniel();
  ASSERT_EQ(Linhas(kPeriodosDesde2023), "01/06/2023,31/05/2024,1;01/06/2024,31/05/2025,1;");
  for (const Caso& c : casos) {
    Conexao().StartTransaction(1);
    SemearAfastamentos(c.afastamentos);
    EXPECT_EQ(Erro([&] { dm.Desfazer().CorrigirPeriodosAquisitivos(1, 51, Data(c.limite)); }), "") << c.nota;
    EXPECT_EQ(Linhas(kPeriodosDesde2023), c.periodos) << c.nota;
    Conexao().RollBack(1);
  }
}

// A change whose new effects cannot be applied leaves everything as it
// was: the undo of the old date and the new date's effects go back with the
// row. Here a normal vacation receipt of the open period 2024/2025 stops
// the periods' repair once the undo has reopened them.
TEST_P(RescisaoEfeitosTeste, AlteracaoQueFalhaNaoMudaNada) {
  Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                          {"DATAINICIAL", TnValor(Data("01/06/2024"))}, {"DATAINICIALFERIAS", TnValor(Data("03/02/2025"))},
                          {"SEQRECIBOFERIAS", TnValor(1)}, {"DATAFINALFERIAS", TnValor(Data("12/02/2025"))},
                          {"DATAPGTO", TnValor(Data("31/01/2025"))}, {"DIASFERIAS", TnValor(Dec("10"))},
                          {"TIPORECIBO", TnValor(1)}});
  const std::vector<std::string> antes = Estado();
  auto& dm = AbrirRescisoes();
  Responder({kNaoAlterarData, "Sim", kNaoAlterarData});
  EXPECT_THAT(Erro(dm, [&] { AlterarRegistro(dm, kChaveDaniel, {{"DATARESC", "27/02/2025"}}); }),
              ::testing::HasSubstr("o período aquisitivo está em aberto"));
  EXPECT_EQ(Estado(), antes);
  EXPECT_EQ(Linhas("SELECT DATARESC FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"), "28/02/2025;");
}

// Carla (demo contract 3, admitted 17/03/2025) on an experience contract of
// 45 + 45 days (to 14/06/2025), ended early on 25/04/2025. When the union
// counts the early end, the 50 days left carry the projection to 14/06/2025
// and, ended by the employer (CLT art. 479) or by the employee (art. 480),
// count as indemnified: 2 twelfths of notice (a month and 20 days, art. 146)
// beside the one to the termination, 7,50 days. When the union does not, the
// period ends with the termination: one twelfth, 2,50 days.
TEST_P(RescisaoEfeitosTeste, FimAntecipadoDoContratoDeExperiencia) {
  struct Caso {
    const char* nota;
    int sindicato;
    const char* causa;
    const char *periodos, *recibos, *avos;
  };
  const std::vector<Caso> casos = {
      {"by the employer", 1, "3", "17/03/2025,14/06/2025,3;", "17/03/2025,14/06/2025,7.50,3;", "1,2;"},
      {"by the employee", 1, "4", "17/03/2025,14/06/2025,3;", "17/03/2025,14/06/2025,7.50,3;", "1,2;"},
      {"the union does not count it", 0, "3", "17/03/2025,25/04/2025,3;", "17/03/2025,25/04/2025,2.50,3;", "1,0;"},
  };
  // The demo's notice of Carla would be offered for import on the screen.
  Conexao().Executar("DELETE FROM FUNCAVISOPREVIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3");
  for (const Caso& c : casos) {
    Conexao().StartTransaction(1);
    Conexao().Executar("UPDATE FUNCCONTRATO SET DIACONTREXP = 45, DIAPRORROGCONTREXP = 45 WHERE CODIGOEMPRESA = 1 "
                       "AND CODIGOFUNCCONTR = 3");
    Conexao().Executar("UPDATE SINDCONVENCAO SET RESCISAOFIMANTECIPADO = " + std::to_string(c.sindicato) +
                       " WHERE CODIGOSIND = 1");
    auto& dm = AbrirRescisoes();
    Responder({kNaoAlterarData});
    Digitar(dm, {{"CODIGOFUNCCONTR", "3"}, {"COMPLEMENTAR", "1"}, {"CODIGOCAUSA", c.causa}, {"AVISOPREVIO", "3"},
                 {"DATARESC", "25/04/2025"}});
    const std::string erro = Erro(dm, [&] { dm.Gravar(); });
    EXPECT_EQ(erro, "") << c.nota;
    if (erro.empty()) {
      EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAFINAL, SITPERIODO FROM PERIODOAQUIS WHERE CODIGOEMPRESA = 1 AND "
                       "CODIGOFUNCCONTR = 3 ORDER BY DATAINICIAL"),
                c.periodos)
          << c.nota;
      EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAINICIALFERIAS, DIASFERIAS, TIPORECIBO FROM RECIBOFERIAS WHERE "
                       "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3 ORDER BY DATAINICIAL"),
                c.recibos)
          << c.nota;
      EXPECT_EQ(Linhas("SELECT AVOSFERIASPROP, AVOSFERIASIND FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND "
                       "CODIGOFUNCCONTR = 3"),
                c.avos)
          << c.nota;
    }
    Conexao().RollBack(1);
  }
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoEfeitosTeste);

// ---- the module's small rules

TEST(RescisaoAuxiliares, TipoDebitoFGTSPelaSequencia) {
  const std::vector<std::pair<int, int>> casos = {{0, 7}, {1, 7}, {2, 8}, {5, 8}};
  for (const auto& [seq, tipo] : casos) EXPECT_EQ(TnRuvDMRescisao::PegarTipoDebitoFGTSRescisao(seq), tipo) << seq;
}

// The vacation of a period inserted by the undo or the repair is due within
// the twelve months after the period (CLT art. 134).
TEST(RescisaoAuxiliares, LimiteDoPeriodoInserido) {
  const std::vector<std::pair<const char*, const char*>> casos = {{"01/03/2024", "29/01/2026"},
                                                                  {"01/06/2024", "01/05/2026"}};
  for (const auto& [inicio, limite] : casos)
    EXPECT_EQ(TnAuxiliaresRescisao::DataLimitePeriodoInserido(*TnData::LerBR(inicio)).ParaTextoBR(), limite) << inicio;
}

}  // namespace
}  // namespace nRuvDMRescisaoEfeitos_U_test
}  // namespace corvane
