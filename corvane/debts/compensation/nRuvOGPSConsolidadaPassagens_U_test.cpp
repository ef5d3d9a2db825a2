// The passes of the GPS consolidation over a company's debts and credits:
// which debt meets which credit in which pass, the correction-only pass and
// what a failing pass leaves behind.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "corvane/debts/compensation/nDemoINSSCompCruz_U.h"
#include "corvane/debts/compensation/nRuvOGPSConsolidada_U.h"
#include "corvane/debts/compensation/nruvODadosCfgEmpresaRuv_U.h"
#include "corvane/debts/compensation/nruvODadosOutraEmpresa_U.h"
#include "corvane/frame/nSingleton_U.h"
#include "platform/framework/modules/nUtilitarios_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/legal/nCorrecaoSelic_U.h"

namespace corvane {
namespace nRuvOGPSConsolidadaPassagens_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::Dec;
namespace {

// A unit of the company: establishment, organogram classification, other
// company (0: none).
struct TUnidade {
  int estab;
  const char* classif;
  int outEmp;
};

// Establishment 2 has a GPS table of its own, 1 and 3 have none; the
// organogram unit 9.1 of establishment 1 has one; other company 50 pays its
// own GPS, 51 does not.
constexpr TUnidade E1{1, "", 0}, E2{2, "", 0}, E3{3, "", 0}, E1Org{1, "9.1", 0}, E1O50{1, "", 50},
    E1O51{1, "", 51}, E3O50{3, "", 50}, E1OrgO50{1, "9.1", 50};

using TPasso = void (TnRuvOGPSConsolidada::*)();

class PassagensGPSTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"INSSCOMPCRUZADA", "INSSCOMPDET", "INSSCOMP", "DEBITOGPS", "SELICMENSAL", "CFGEMPRESARUVOPCAO",
              "CFGESTABRUV", "ORGANOGRAMA", "OUTRAEMPEMP", "TABCTBCOMPENSACAO"});
    for (int mes = 1; mes <= 12; ++mes)
      Semear("SELICMENSAL",
             {{"COMPET", TnData::DeAnoMesDia(2025, mes, 1)}, {"VALORINDICE", Dec("1.00")}, {"ORIGEMDADO", 2}});
    ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET DATACOMPENSACAOCRUZADA = :D, CODIGOEMPCTB = NULL, "
                      "CODIGOGRUPOTABELACONTABIL = NULL, COMPETPERAGRUPADOR = '0' WHERE CODIGOEMPRESA = 1",
                      TnParametros{{"D", Data("01/01/2025")}});
    Semear("CFGESTABRUV", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}, {"CODIGOTABGPS", 7}});
    Semear("ORGANOGRAMA", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CLASSIFORGAN", std::string("9.1")},
                           {"DESCRORGAN", std::string("Obra")}, {"CODIGOTABGPS", 7}});
    for (auto [outEmp, gps] : {std::pair{50, "1"}, std::pair{51, "0"}}) {
      if (PegarValorCampo("OUTRAEMPRESA", "COUNT(*)", "CODIGOOUTEMP = " + std::to_string(outEmp)).ComoInteger() == 0)
        Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", outEmp}, {"NOMEOUTEMP", std::string("Cliente")}});
      Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", outEmp}, {"POSSUIGPS", std::string(gps)}});
    }
  }

  void Quebra(int quebra) {
    Esvaziar({"CFGEMPRESARUVOPCAO"});
    Semear("CFGEMPRESARUVOPCAO", {{"CODIGOEMPRESA", 1}, {"DATAOPCAO", Data("01/01/2024")}, {"QUEBRAGPS", quebra}});
  }

  void Debito(std::int64_t chave, TUnidade u, const char* valor, int tipoGPS = 1) {
    std::map<std::string, TnValor> c{{"CHAVEDEBITOGPS", chave},       {"CODIGOEMPRESA", 1},
                                     {"CODIGOESTAB", u.estab},       {"TIPOGPS", tipoGPS},
                                     {"CODIGOIMPOSTO", 2100},        {"VARIACAOIMPOSTO", 0},
                                     {"DATALCTOCTR", Data("01/03/2025")}, {"VALORDEBITO", Dec(valor)},
                                     {"VALORCOMPENSACAO", Dec("0")}, {"FORMADEBITO", 0},
                                     {"SITUACAODEBITO", 1}};
    if (*u.classif) c["CLASSIFORGAN"] = std::string(u.classif);
    if (u.outEmp) c["CODIGOOUTEMP"] = u.outEmp;
    Semear("DEBITOGPS", c);
  }

  // A credit whose correction starts in 03/2025: a use in 03/2025 is
  // corrected by exactly 1%.
  void Credito(std::int64_t codigo, TUnidade u, const char* valor, const char* compet = "01/03/2025") {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", 1},          {"CODIGOINSSCOMP", codigo},
                                     {"TIPOORIGEMCOMP", 1},         {"CODIGOESTAB", u.estab},
                                     {"COMPET", Data(compet)},      {"COMPETCORRECAO", Data(compet)},
                                     {"COMPETINISEFIP", Data(compet)}, {"COMPETFINSEFIP", Data(compet)},
                                     {"VALORORIG", Dec(valor)},     {"PERCCOMPENS", Dec("100.00")},
                                     {"FORMACORRECAO", kFormaCorrecaoUmPorCentoSelic},
                                     {"COMPENSREALIZ", std::string("0")}, {"ORIGEMDADO", 2}};
    if (*u.classif) c["CLASSIFORGAN"] = std::string(u.classif);
    if (u.outEmp) c["CODIGOOUTEMP"] = u.outEmp;
    Semear("INSSCOMP", c);
  }

  std::shared_ptr<TnRuvOGPSConsolidada> Consolidacao(const char* tipoGPS = "1") {
    auto o = TnSingleton<TnRuvOGPSConsolidada>::GetInstance();
    o->CodigoEmpresa = 1;
    o->CodigoPerCalculo = 0;
    o->DataInicial = Data("01/03/2025");
    o->DataFinal = Data("31/03/2025");
    o->Compet = Data("01/03/2025");
    o->TipoGPS = tipoGPS;
    return o;
  }

  void TearDown() override {
    if (!IsSkipped()) TnSingleton<TnRuvOGPSConsolidada>::ReleaseInstance();
    TnTesteModulo::TearDown();
  }
};

// One debt of 100,00 and one credit of 1.000,00 per case, one pass: the
// debt is paid in full (corrected by 1%) or not at all; the use is written
// for the debt's establishment and the unit the pass names.
TEST_P(PassagensGPSTeste, CadaPassagemTomaOsParesDaSuaLinha) {
  const TPasso p1 = &TnRuvOGPSConsolidada::CompensarOutrasEmpresas, p2 = &TnRuvOGPSConsolidada::CompensarOutrasFiliais,
               p3 = &TnRuvOGPSConsolidada::CompensarMesmaFilialCompSemGPS,
               p4 = &TnRuvOGPSConsolidada::CompensarMesmaFilialDebitoSemGPS,
               p5 = &TnRuvOGPSConsolidada::CompensarEmpresaCompSemGPS,
               p6 = &TnRuvOGPSConsolidada::CompensarEmpresaDebitoSemGPS,
               p7 = &TnRuvOGPSConsolidada::CompensarMesmaFilialGPSPropria,
               p8 = &TnRuvOGPSConsolidada::CompensarEmpresaGPSPropria;
  struct Caso {
    const char* nome;
    int quebra;
    TPasso passo;
    TUnidade debito, credito;
    const char* uso;  // "establishment,classification,other company" of the use; "" none
  } casos[] = {
      {"1 outra empresa com GPS", 1, p1, E1O50, E1O50, "1,,50"},
      {"1 outra empresa diferente", 1, p1, E1O50, E1O51, ""},
      {"1 debito sem GPS", 1, p1, E1O51, E1O51, ""},
      {"1 quebra 2 mesma classificacao", 2, p1, E1OrgO50, E1OrgO50, "1,9.1,50"},
      {"1 quebra 2 outra classificacao", 2, p1, E1OrgO50, E1O50, ""},
      {"1 quebra fora de 1 a 3", 5, p1, E1O50, E1O50, ""},
      {"1 debito sem outra empresa", 1, p1, E2, E1, ""},
      {"2 outra filial sem GPS", 1, p2, E1, E3, "1,,"},
      {"2 mesma filial", 1, p2, E1, E1, ""},
      {"2 credito com GPS", 1, p2, E1, E3O50, ""},
      {"2 debito com GPS", 1, p2, E2, E1, ""},
      {"3 quebra 1: o credito da filial tem GPS", 1, p3, E2, E2, ""},
      {"3 organograma com GPS, credito sem", 2, p3, E1Org, E1, "1,9.1,"},
      {"3 outra filial", 2, p3, E1Org, E3, ""},
      {"4 credito do organograma", 2, p4, E1, E1Org, "1,,"},
      {"4 credito de outra empresa com GPS", 1, p4, E1, E1O50, "1,,"},
      {"4 outra filial", 1, p4, E1, E3O50, ""},
      {"5 qualquer filial", 2, p5, E1Org, E3, "1,9.1,"},
      {"5 credito com GPS", 2, p5, E1Org, E3O50, ""},
      {"6 credito com GPS", 1, p6, E1, E3O50, "1,,"},
      {"6 credito sem GPS", 1, p6, E1, E3, ""},
      {"7 mesma filial com GPS", 1, p7, E2, E2, "2,,"},
      {"7 outra filial", 1, p7, E2, E1, ""},
      {"8 qualquer filial", 1, p8, E2, E1, "2,,"},
      {"8 debito sem GPS", 1, p8, E1, E2, ""},
      // With a split outside 1 to 3 only an other company has a GPS of its own.
      {"8 quebra fora de 1 a 3", 4, p8, E1O50, E3O50, "1,,50"},
      {"8 quebra fora de 1 a 3 sem outra empresa", 4, p8, E2, E3, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"INSSCOMPCRUZADA", "INSSCOMPDET", "INSSCOMP", "DEBITOGPS"});
    Quebra(c.quebra);
    Debito(800001, c.debito, "100.00");
    Credito(6000000001, c.credito, "1000.00");
    auto o = Consolidacao();
    ((*o).*c.passo)();
    EXPECT_FALSE(o->TemRecursosAbertos());
    const bool pago = *c.uso != '\0';
    EXPECT_EQ(Linhas("SELECT VALORDEBITO, VALORCOMPENSACAO FROM DEBITOGPS"),
              pago ? "0.00,100.00;" : "100.00,0.00;");
    EXPECT_EQ(Linhas("SELECT CODIGOESTAB, CLASSIFORGAN, CODIGOOUTEMP FROM INSSCOMPDET"),
              pago ? std::string(c.uso) + ";" : "");
    if (pago) {
      EXPECT_EQ(Linhas("SELECT VALORCOMP, VALORCOMPORIG, CODIGOINSSCOMP FROM INSSCOMPDET"),
                "100.00,99.01,6000000001;");
    }
    TnSingleton<TnRuvOGPSConsolidada>::ReleaseInstance();
  }
}

// The debts a pass reads: the company's own GPS debts of the period still
// open; a worker's or third party's debt, a settled one, another month's or
// another company's is left alone.
TEST_P(PassagensGPSTeste, DebitosDoPeriodo) {
  Quebra(1);
  Debito(800001, E1, "10.00");
  Debito(800002, E1, "10.00");
  ExecutarSQLDireto("UPDATE DEBITOGPS SET CODIGOFUNCCONTR = 5 WHERE CHAVEDEBITOGPS = 800002");
  Debito(800003, E1, "10.00");
  ExecutarSQLDireto("UPDATE DEBITOGPS SET CODIGOTERC = 5 WHERE CHAVEDEBITOGPS = 800003");
  Debito(800004, E1, "10.00");
  ExecutarSQLDireto("UPDATE DEBITOGPS SET SITUACAODEBITO = 2 WHERE CHAVEDEBITOGPS = 800004");
  Debito(800005, E1, "10.00");
  ExecutarSQLDireto("UPDATE DEBITOGPS SET DATALCTOCTR = :D WHERE CHAVEDEBITOGPS = 800005",
                    TnParametros{{"D", Data("01/04/2025")}});
  Debito(800006, E1, "10.00");
  ExecutarSQLDireto("UPDATE DEBITOGPS SET CODIGOEMPRESA = 2 WHERE CHAVEDEBITOGPS = 800006");
  Credito(6000000001, E3, "1000.00");
  Consolidacao()->CompensarOutrasFiliais();
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOGPS, VALORCOMPENSACAO FROM DEBITOGPS ORDER BY CHAVEDEBITOGPS"),
            "800001,10.00;800002,0.00;800003,0.00;800004,0.00;800005,0.00;800006,0.00;");
}

// The object is on the context's utility registry while it lives.
TEST_P(PassagensGPSTeste, RegistradoEntreOsUtilitarios) {
  const void* endereco = nullptr;
  {
    auto o = Consolidacao();
    endereco = o.get();
    EXPECT_TRUE(UtilitarioRegistrado(endereco));
    TnSingleton<TnRuvOGPSConsolidada>::ReleaseInstance();
  }
  EXPECT_FALSE(UtilitarioRegistrado(endereco));
}

// A debt of another establishment is offered the credits of every other
// establishment, also those coded before its own that has credits too.
TEST_P(PassagensGPSTeste, OutrasFiliaisAntesDaDoDebito) {
  Quebra(1);
  Debito(800001, E3, "100.00");
  Credito(6000000001, E3, "1000.00");
  Credito(6000000002, E1, "1000.00");
  Consolidacao()->CompensarOutrasFiliais();
  EXPECT_EQ(Linhas("SELECT CODIGOINSSCOMP, CODIGOESTAB, VALORCOMP FROM INSSCOMPDET"), "6000000002,3,100.00;");
}

// The whole run: the debts met in the passes' order, a debt's scan stopping
// when it is paid, a later pass seeing what the earlier left, a credit used
// up skipped by every later pair, and the correction-only pass recording the
// month of a credit that paid nothing.
TEST_P(PassagensGPSTeste, ExecutarAsNovePassagens) {
  Quebra(1);
  Debito(800001, E2, "150.00");  // own GPS: passes 3, 5, 7 and 8 look at it
  Debito(800002, E1, "50.50");   // no GPS: paid in pass 2 by establishments 2 and 3
  Debito(800003, E1, "0.00");    // nothing due
  Credito(6000000001, E2, "50.00");  // used up by 800002, then skipped by 800001 in pass 7
  Credito(6000000002, E3, "100.00");  // the last 0,50 of 800002; the scan stops there
  Credito(6000000003, E3O50, "1000.00", "01/02/2025");  // pays nothing: correction only
  Credito(6000000004, E1, "200.00");  // own GPS as seen from establishment 2: 800001 in pass 8
  auto o = Consolidacao();
  o->Executar();
  EXPECT_FALSE(o->TemRecursosAbertos());
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOGPS, VALORDEBITO, VALORCOMPENSACAO FROM DEBITOGPS ORDER BY CHAVEDEBITOGPS"),
            "800001,0.00,150.00;800002,0.00,50.50;800003,0.00,0.00;");
  EXPECT_EQ(Linhas("SELECT CODIGOINSSCOMP, CODIGOESTAB, CODIGOOUTEMP, VALORCOMP FROM INSSCOMPDET ORDER BY "
                   "CODIGOINSSCOMP, ORDEM"),
            "6000000001,1,,50.00;6000000002,1,,0.50;6000000003,3,50,0.00;6000000004,2,,150.00;");
  EXPECT_EQ(Linhas("SELECT CODIGOINSSCOMP, COMPENSREALIZ FROM INSSCOMP ORDER BY CODIGOINSSCOMP"),
            "6000000001,1;6000000002,0;6000000003,0;6000000004,0;");
  // The month of the credit that paid nothing, corrected by February's 1%.
  EXPECT_EQ(Linhas("SELECT SALDOINICIAL, VALORCORRECAO, SALDOINICIALCORRIG, VALORCOMP, SALDOFINAL FROM "
                   "INSSCOMPCRUZADA WHERE CODIGOINSSCOMP = 6000000003"),
            "1000.00,10.00,1010.00,0.00,1010.00;");
  EXPECT_EQ(Linhas("SELECT CODIGOINSSCOMP, EXTRACT(MONTH FROM COMPETCOMP) FROM INSSCOMPCRUZADA ORDER BY 1"),
            "6000000001,3;6000000002,3;6000000003,3;6000000004,3;");

  // Run again for the same month: nothing is paid twice, no month row or use
  // is written again.
  o->Executar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INSSCOMPDET"), "4;");
  EXPECT_EQ(Linhas("SELECT SUM(VALORCOMPENSACAO) FROM DEBITOGPS"), "200.50;");
}

// The correction-only pass takes the agreement GPS's competence when the
// run generates it (kind 9 of a grouping period: the homologation month).
TEST_P(PassagensGPSTeste, CorrecaoNoMesDaHomologacao) {
  Esvaziar({"PERIODOCALCULOOUTINF", "PERIODOCALCULO"});
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOTIPOCALC", 9},
                            {"COMPET", Data("01/03/2025")}, {"DATAINICIALFOLHA", Data("01/03/2025")},
                            {"DATAFINALFOLHA", Data("31/03/2025")}, {"DATAPGTO", Data("04/04/2025")},
                            {"DATAPGTODIRET", Data("04/04/2025")}, {"SEQ", 0}});
  Semear("PERIODOCALCULOOUTINF", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1},
                                  {"PERIODOINICIAL", Data("01/01/2024")}, {"PERIODOFINAL", Data("31/12/2024")},
                                  {"DATAHOMOLG", Data("20/05/2025")}});
  Quebra(1);
  Credito(6000000001, E1, "100.00", "01/02/2025");
  struct Caso {
    const char* tipoGPS;
    const char* competencia;
  } casos[] = {{"1;9", "5"}, {"1;10", "3"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipoGPS);
    Esvaziar({"INSSCOMPCRUZADA", "INSSCOMPDET"});
    auto o = Consolidacao(c.tipoGPS);
    o->CodigoPerCalculo = 1;
    o->CorrigirCompensacoesSemDebito();
    EXPECT_FALSE(o->TemRecursosAbertos());
    EXPECT_EQ(Linhas("SELECT EXTRACT(MONTH FROM COMPETCOMP) FROM INSSCOMPCRUZADA"), std::string(c.competencia) + ";");
    TnSingleton<TnRuvOGPSConsolidada>::ReleaseInstance();
  }
}

// A pass that fails (a credit needing a month without its rate) frees its
// datasets and the configuration caches; the pairs written before stay.
TEST_P(PassagensGPSTeste, PassagemQueFalhaLiberaOsRecursos) {
  ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET DATACOMPENSACAOCRUZADA = :D WHERE CODIGOEMPRESA = 1",
                    TnParametros{{"D", Data("01/01/2024")}});
  Quebra(1);
  Debito(800001, E1, "50.00");
  Debito(800002, E1, "2000.00");
  Credito(6000000001, E3, "1000.00");
  Credito(6000000002, {4, "", 0}, "1000.00", "01/10/2024");  // the rates of 2024 are not delivered here
  auto o = Consolidacao();
  EXPECT_THROW(o->CompensarOutrasFiliais(), std::runtime_error);
  EXPECT_FALSE(o->TemRecursosAbertos());
  EXPECT_FALSE(TnSingleton<TnDadosCfgEmpresaRuv>::TemInstancia());
  EXPECT_FALSE(TnSingleton<TnDadosOutraEmpresa>::TemInstancia());
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOGPS, VALORDEBITO FROM DEBITOGPS ORDER BY CHAVEDEBITOGPS"),
            "800001,0.00;800002,1050.00;");
  EXPECT_EQ(Linhas("SELECT CODIGOINSSCOMP, VALORCOMP FROM INSSCOMPDET ORDER BY ORDEM"),
            "6000000001,50.00;6000000001,950.00;");
}

// The accounting tables of the uses: the company's group, or its
// accounting company's when it has one.
TEST_P(PassagensGPSTeste, TabelaContabilDoGrupo) {
  Quebra(1);
  for (auto [empresa, tabela] : {std::pair{1, 11}, std::pair{2, 22}})
    Semear("TABCTBCOMPENSACAO", {{"CODIGOEMPRESA", empresa}, {"CODIGOTABCTB", tabela},
                                 {"CODIGOGRUPOTABELACONTABIL", 5}, {"TIPOLCTO", 1}, {"CODIGOHIST", 1}});
  struct Caso {
    const char* nome;
    const char* sql;
    const char* tabela;
  } casos[] = {
      {"sem grupo", "UPDATE CFGEMPRESARUV SET CODIGOGRUPOTABELACONTABIL = NULL, CODIGOEMPCTB = NULL WHERE "
                    "CODIGOEMPRESA = 1", ""},
      {"grupo da empresa", "UPDATE CFGEMPRESARUV SET CODIGOGRUPOTABELACONTABIL = 5, CODIGOEMPCTB = NULL WHERE "
                           "CODIGOEMPRESA = 1", "11"},
      {"empresa contabil", "UPDATE CFGEMPRESARUV SET CODIGOGRUPOTABELACONTABIL = 5, CODIGOEMPCTB = 2 WHERE "
                           "CODIGOEMPRESA = 1", "22"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"INSSCOMPCRUZADA", "INSSCOMPDET", "INSSCOMP", "DEBITOGPS"});
    ExecutarSQLDireto(c.sql);
    Debito(800001, E1, "10.00");
    Credito(6000000001, E3, "100.00");
    Consolidacao()->CompensarOutrasFiliais();
    EXPECT_EQ(Linhas("SELECT CODIGOTABCTBCOMP FROM INSSCOMPDET"), std::string(c.tabela) + ";");
    TnSingleton<TnRuvOGPSConsolidada>::ReleaseInstance();
  }
}

// Over the demo database, as the GPS calculation drives it: each company of
// the month set and run, an error logged against its company, the object
// released after the month. The demo's cross-compensation credit (of
// establishment 1) pays a GPS debt of the demo company's establishment 2,
// corrected by the delivered SELIC months.
class ConsolidacaoDemoTeste : public fw::teste::TnTesteModulo {};

TEST_P(ConsolidacaoDemoTeste, CreditoDaDemonstracaoCompensado) {
  const TnValor credito = PegarValorCampo("INSSCOMP", "CODIGOINSSCOMP", "CODIGOEMPRESA = :E AND OBS = :O",
                                          {{"E", fw::teste::kEmpresaDemo},
                                           {"O", std::string(kObsCreditoCruzadoDemonstracao)}});
  ASSERT_FALSE(credito.EhNulo());
  Semear("DEBITOGPS", {{"CHAVEDEBITOGPS", 900001},           {"CODIGOEMPRESA", fw::teste::kEmpresaDemo},
                       {"CODIGOESTAB", 2},                   {"TIPOGPS", 1},
                       {"CODIGOIMPOSTO", 2100},              {"VARIACAOIMPOSTO", 0},
                       {"DATALCTOCTR", Data("01/03/2025")},  {"VALORDEBITO", Dec("300.00")},
                       {"VALORCOMPENSACAO", Dec("0")},       {"FORMADEBITO", 0},
                       {"SITUACAODEBITO", 1}});
  std::vector<std::string> registro;
  for (int empresa : {fw::teste::kEmpresaDemo, 999}) {
    auto o = TnSingleton<TnRuvOGPSConsolidada>::GetInstance();
    o->CodigoEmpresa = empresa;
    o->CodigoPerCalculo = fw::teste::kPeriodoDemo;
    o->DataInicial = Data("01/03/2025");
    o->DataFinal = Data("31/03/2025");
    o->Compet = Data("01/03/2025");
    o->TipoGPS = "1;2";
    try {
      o->Executar();
    } catch (const std::exception& e) {
      registro.push_back(std::to_string(empresa) + ": " + e.what());
    }
  }
  TnSingleton<TnRuvOGPSConsolidada>::ReleaseInstance();
  EXPECT_EQ(registro, std::vector<std::string>{});
  EXPECT_EQ(Linhas("SELECT VALORDEBITO, VALORCOMPENSACAO FROM DEBITOGPS WHERE CHAVEDEBITOGPS = 900001"),
            "0.00,300.00;");
  const TnParametros chave{{"C", credito}};
  EXPECT_EQ(PegarValorCampo("INSSCOMPDET", "SUM(VALORCOMP)", "CODIGOINSSCOMP = :C", chave).ComoDecimal(),
            Dec("300.00"));
  // Paid corrected: less of the credit's own value is used.
  EXPECT_LT(PegarValorCampo("INSSCOMPDET", "SUM(VALORCOMPORIG)", "CODIGOINSSCOMP = :C", chave).ComoDecimal(),
            Dec("300.00"));
  EXPECT_FALSE(PegarValorCampo("INSSCOMPCRUZADA", "SALDOFINAL", "CODIGOINSSCOMP = :C", chave).EhNulo());
}

TAVIREL_NOS_DOIS_MOTORES(PassagensGPSTeste);
TAVIREL_NOS_DOIS_MOTORES(ConsolidacaoDemoTeste);

}  // namespace
}  // namespace nRuvOGPSConsolidadaPassagens_U_test
}  // namespace corvane
