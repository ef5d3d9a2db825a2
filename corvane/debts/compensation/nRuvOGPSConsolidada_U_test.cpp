#include "nRuvOGPSConsolidada_U.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/legal/nCorrecaoSelic_U.h"

namespace corvane {
namespace nRuvOGPSConsolidada_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::Dec;
namespace {

// Two credit codes whose low 32 bits coincide.
constexpr std::int64_t kCreditoAlto = 5000000000;           // 2^32 + 705032704
constexpr std::int64_t kCreditoBaixo = 705032704;

TUsoCompensacao Uso(std::int64_t credito, const char* compet, const char* valor) {
  TUsoCompensacao u;
  u.CodigoEmpresa = 1;
  u.CodigoINSSComp = credito;
  u.CompetComp = Data(compet);
  u.ValorComp = Dec(valor);
  return u;
}

TEST(CalcularSaldoCorrigido, SaldoDoMesDoCredito) {
  const TSaldoMesAnterior anterior{Dec("1000.00"), Dec("300.00"), Dec("703.00")};
  struct Caso {
    const char* nome;
    std::optional<TSaldoMesAnterior> anterior;
    int forma;
    std::optional<TnDecimal> ultimoUso;
    const char *inicial, *corrigido, *correcao, *acumulada;
  } casos[] = {
      // First month: the credit's value, corrected by the month's index.
      {"primeiro mes", std::nullopt, kFormaCorrecaoSelic, std::nullopt, "1000.00", "1009.70", "9.70", "29.70"},
      // Form 4 starts from what the latest use left.
      {"forma 4 com uso", std::nullopt, kFormaCorrecaoSelicSaldo, Dec("400.00"), "400.00", "403.88", "3.88", "23.88"},
      {"forma 4 sem uso", std::nullopt, kFormaCorrecaoSelicSaldo, std::nullopt, "1000.00", "1009.70", "9.70", "29.70"},
      // A previous month: its opening balance less what it paid; the
      // correction is over the previous closing balance.
      {"mes anterior", anterior, kFormaCorrecaoSelic, Dec("400.00"), "700.00", "706.79", "3.79", "23.79"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const TSaldoCompCruzada s =
        CalcularSaldoCorrigido(c.anterior, Dec("1000.00"), c.forma, c.ultimoUso, Dec("0.97"), Dec("20.00"));
    EXPECT_EQ(s.SaldoInicial, Dec(c.inicial));
    EXPECT_EQ(s.SaldoInicialCorrig, Dec(c.corrigido));
    EXPECT_EQ(s.ValorCorrecao, Dec(c.correcao));
    EXPECT_EQ(s.ValorCorrecaoAcumulado, Dec(c.acumulada));
    EXPECT_EQ(s.SaldoFinal, s.SaldoInicialCorrig);
  }
}

class RuvOGPSConsolidadaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    consolidacao_ = std::make_unique<TnRuvOGPSConsolidada>();  // registers itself in the test's context
    // A fixture index: 1% in every month of 2025.
    Esvaziar({"INSSCOMPCRUZADA", "INSSCOMPDET", "SELICMENSAL"});
    for (int mes = 1; mes <= 12; ++mes)
      Semear("SELICMENSAL",
             {{"COMPET", TnData::DeAnoMesDia(2025, mes, 1)}, {"VALORINDICE", Dec("1.00")}, {"ORIGEMDADO", 2}});
  }

  TValorCompensacao Calcular(int tipoGPS, int forma, const char* competCorrecao, const char* periodo,
                             const char* candidato, const char* acumulada,
                             const std::vector<TUsoCompensacao>& usos = {}, bool soCorrecao = false,
                             std::int64_t credito = kCreditoAlto) {
    return consolidacao_->CalcularValorCompensacaoCruzada(tipoGPS, 1, credito, 0, forma, Data(competCorrecao),
                                                         Data(periodo), Data("01/01/2025"), Dec(candidato),
                                                         Dec("1000.00"), Dec(acumulada), usos, soCorrecao);
  }

  std::unique_ptr<TnRuvOGPSConsolidada> consolidacao_;
};

TEST_P(RuvOGPSConsolidadaTeste, ValorCorrigidoDeUmUso) {
  const std::vector<TUsoCompensacao> usoAnterior = {Uso(kCreditoAlto, "01/02/2025", "200.00"),
                                                    // another credit's use, low 32 bits alike
                                                    Uso(kCreditoBaixo, "01/02/2025", "700.00")};
  struct Caso {
    const char* nome;
    int tipoGPS, forma;
    const char *competCorrecao, *periodo, *candidato, *acumulada;
    std::vector<TUsoCompensacao> usos;
    bool soCorrecao;
    const char *saldoCorrig, *valorComp, *saldoCompCorrig, *valorCompOrig;
  } casos[] = {
      // n = 4: 1% of form 1 plus the three months in between.
      {"quatro meses", 1, kFormaCorrecaoUmPorCentoSelic, "01/01/2025", "01/04/2025", "520.00", "30.00", {}, false,
       "1030.00", "520.00", "520.00", "500.00"},
      // One month after the correction start: exactly 1%, whatever the form.
      {"um mes forma 0", 1, kFormaCorrecaoSelic, "01/03/2025", "01/03/2025", "101.00", "0", {}, false, "1000.00",
       "101.00", "101.00", "100.00"},
      {"um mes forma 1", 1, kFormaCorrecaoUmPorCentoSelic, "01/03/2025", "01/03/2025", "101.00", "0", {}, false,
       "1000.00", "101.00", "101.00", "100.00"},
      {"um mes forma 2", 1, kFormaCorrecaoDoisPorCentoSelic, "01/03/2025", "01/03/2025", "101.00", "0", {}, false,
       "1000.00", "101.00", "101.00", "100.00"},
      {"um mes forma 4", 1, kFormaCorrecaoSelicSaldo, "01/03/2025", "01/03/2025", "101.00", "0", {}, false,
       "1000.00", "101.00", "101.00", "100.00"},
      // Not corrected: the original value, paid at its value before correction.
      {"forma 3", 1, kFormaCorrecaoNaoCorrigir, "01/03/2025", "01/03/2025", "101.00", "30.00", {}, false, "1000.00",
       "100.00", "101.00", "100.00"},
      // A kind paid in its own month: no month has passed yet.
      {"mes da correcao", 2, kFormaCorrecaoSelic, "01/03/2025", "01/03/2025", "101.00", "0", {}, false, "1000.00",
       "101.00", "101.00", "101.00"},
      // A candidate of 0 takes the whole corrected balance the earlier use left.
      {"candidato zero", 1, kFormaCorrecaoUmPorCentoSelic, "01/01/2025", "01/04/2025", "0", "30.00", usoAnterior,
       false, "1030.00", "830.00", "1030.00", "798.08"},
      {"candidato zero so correcao", 1, kFormaCorrecaoUmPorCentoSelic, "01/01/2025", "01/04/2025", "0", "30.00",
       usoAnterior, true, "1030.00", "0.00", "200.00", "0.00"},
      // More than the credit has left: what it has left.
      {"acima do saldo", 1, kFormaCorrecaoUmPorCentoSelic, "01/01/2025", "01/04/2025", "2000.00", "30.00",
       usoAnterior, false, "1030.00", "830.00", "1030.00", "798.08"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const TValorCompensacao v =
        Calcular(c.tipoGPS, c.forma, c.competCorrecao, c.periodo, c.candidato, c.acumulada, c.usos, c.soCorrecao);
    EXPECT_EQ(v.SaldoCorrig, Dec(c.saldoCorrig));
    EXPECT_EQ(v.ValorComp, Dec(c.valorComp));
    EXPECT_EQ(v.SaldoCompCorrig, Dec(c.saldoCompCorrig));
    EXPECT_EQ(v.ValorCompOrig, Dec(c.valorCompOrig));
  }
}

TEST_P(RuvOGPSConsolidadaTeste, UsoAnteriorACompetenciaDoCredito) {
  try {
    Calcular(1, kFormaCorrecaoSelic, "01/01/2025", "01/04/2025", "100.00", "0",
             {Uso(kCreditoAlto, "01/12/2024", "50.00")});
    ADD_FAILURE() << "a use before the credit's competence must raise";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Compensação (Codigo 5000000000) possuí detalhamento com período inferior a competência para "
              "correção.");
  }
}

// A correction that needs a month without its rate stops instead of taking 0.
TEST_P(RuvOGPSConsolidadaTeste, MesSemTaxaNaoCorrigeComZero) {
  EXPECT_THROW(Calcular(1, kFormaCorrecaoSelic, "01/11/2025", "01/02/2026", "100.00", "0"), std::runtime_error);
}

// The uses read back per credit with 64-bit codes and exact decimals, oldest
// first, two credits alike in their low 32 bits kept apart.
TEST_P(RuvOGPSConsolidadaTeste, DetalhesDoCreditoPorCodigoCompleto) {
  auto semear = [&](std::int64_t credito, const char* compet, int ordem, const char* valor) {
    Semear("INSSCOMPDET", {{"CODIGOEMPRESA", 1},
                           {"CODIGOINSSCOMP", credito},
                           {"ORDEM", ordem},
                           {"CODIGOESTAB", 1},
                           {"COMPETCOMP", Data(compet)},
                           {"TIPOGPS", 1},
                           {"VALORCOMP", Dec(valor)},
                           {"VALORTOTAL", Dec("0.01")},
                           {"ORIGEMDADO", 1}});
  };
  semear(kCreditoAlto, "01/03/2025", 2, "12345678.91");
  semear(kCreditoAlto, "01/02/2025", 1, "0.07");
  semear(kCreditoBaixo, "01/02/2025", 1, "999.99");
  const std::vector<TUsoCompensacao> usos = AbrirDetalhesCompensacao(1, kCreditoAlto);
  ASSERT_EQ(usos.size(), 2u);
  EXPECT_EQ(usos[0].CompetComp, Data("01/02/2025"));
  EXPECT_EQ(usos[0].ValorComp, Dec("0.07"));
  EXPECT_EQ(usos[1].CodigoINSSComp, kCreditoAlto);
  EXPECT_EQ(usos[1].ValorComp, Dec("12345678.91"));
  const std::vector<TUsoCompensacao> outro = AbrirDetalhesCompensacao(1, kCreditoBaixo);
  ASSERT_EQ(outro.size(), 1u);
  EXPECT_EQ(outro[0].ValorComp, Dec("999.99"));
}

TEST_P(RuvOGPSConsolidadaTeste, OObjetoEUmPorContexto) {
  auto a = TnSingleton<TnRuvOGPSConsolidada>::GetInstance();
  a->CodigoEmpresa = 7;
  EXPECT_EQ(TnSingleton<TnRuvOGPSConsolidada>::GetInstance()->CodigoEmpresa, 7);
  TnSingleton<TnRuvOGPSConsolidada>::ReleaseInstance();
  EXPECT_EQ(TnSingleton<TnRuvOGPSConsolidada>::GetInstance()->CodigoEmpresa, 0);
  TnSingleton<TnRuvOGPSConsolidada>::ReleaseInstance();
}

// The competence each GPS kind of a period is due for, read from the
// period and its homologation date.
TEST_P(RuvOGPSConsolidadaTeste, CompetenciaDoTipoGPSPeloPeriodo) {
  Esvaziar({"PERIODOCALCULOOUTINF", "PERIODOCALCULO"});
  struct Periodo {
    int codigo, tipoCalc, tipoDcto;
    const char* homologacao;  // nullptr: no row of other information
  } periodos[] = {{1, 1, 0, "20/06/2025"}, {2, 9, 0, "20/06/2025"}, {3, 7, 3, "18/07/2025"},
                  {4, 7, 1, "18/07/2025"}, {5, 9, 0, nullptr}};
  for (const Periodo& p : periodos) {
    std::map<std::string, TnValor> c{
        {"CODIGOEMPRESA", 1},         {"CODIGOPERCALCULO", p.codigo},        {"CODIGOTIPOCALC", p.tipoCalc},
        {"COMPET", Data("01/03/2025")}, {"DATAINICIALFOLHA", Data("01/03/2025")}, {"DATAFINALFOLHA", Data("31/03/2025")},
        {"DATAPGTO", Data("04/04/2025")}, {"DATAPGTODIRET", Data("04/04/2025")}, {"SEQ", 0}};
    if (p.tipoDcto) c["TIPODCTOCOMPL"] = p.tipoDcto;
    Semear("PERIODOCALCULO", c);
    if (p.homologacao)
      Semear("PERIODOCALCULOOUTINF", {{"CODIGOEMPRESA", 1},
                                      {"CODIGOPERCALCULO", p.codigo},
                                      {"PERIODOINICIAL", Data("01/01/2024")},
                                      {"PERIODOFINAL", Data("31/12/2024")},
                                      {"DATAHOMOLG", Data(p.homologacao)}});
  }
  struct Caso {
    int periodo, tipoGPS;
    const char* esperada;
  } casos[] = {
      {1, 9, "01/03/2025"},  {1, 1, "01/03/2025"},                       // an ordinary period
      {2, 9, "01/06/2025"},  {2, 10, "01/06/2025"}, {2, 1, "01/03/2025"},  // grouping: the homologation month
      {3, 9, "01/07/2025"},  {3, 10, "01/07/2025"}, {3, 11, "01/03/2025"}, // labour-claim complementary
      {4, 9, "01/03/2025"},                                               // another complementary
      {5, 9, "01/03/2025"},                                               // no homologation: never empty
      {99, 9, "01/03/2025"},                                              // no period
  };
  TnRuvOGPSConsolidada o;
  o.CodigoEmpresa = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.periodo) + "/" + std::to_string(c.tipoGPS));
    o.CodigoPerCalculo = c.periodo;
    o.CarregarPeriodoCalculo();
    EXPECT_EQ(o.PegarCompetenciaTipoGPS(Data("01/03/2025"), c.tipoGPS), Data(c.esperada));
  }
  o.CodigoPerCalculo = 3;
  o.CarregarPeriodoCalculo();
  EXPECT_EQ(o.CodigoTipoCalc, 7);
  EXPECT_EQ(o.TipoDctoCompl, 3);
  EXPECT_EQ(o.Compet, Data("01/03/2025"));
  o.CodigoPerCalculo = 99;
  o.CarregarPeriodoCalculo();
  EXPECT_EQ(o.CodigoTipoCalc, 0);
  EXPECT_TRUE(o.DataHomolg.EhZero());
  EXPECT_TRUE(o.Compet.EhZero());
}

TAVIREL_NOS_DOIS_MOTORES(RuvOGPSConsolidadaTeste);

// A pair's writes and its debt's update, on both engines.
class GravarCompensacaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    g_ = std::make_unique<TnRuvOGPSConsolidada>();
    Esvaziar({"INSSCOMPCRUZADA", "INSSCOMPDET", "INSSCOMP"});
    ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET DATACOMPENSACAOCRUZADA = :D WHERE CODIGOEMPRESA = 1",
                      TnParametros{{"D", Data("01/01/2025")}});
    for (std::int64_t credito : {kCreditoAlto, kCreditoBaixo})
      Semear("INSSCOMP", {{"CODIGOEMPRESA", 1},
                          {"CODIGOINSSCOMP", credito},
                          {"TIPOORIGEMCOMP", 1},
                          {"CODIGOESTAB", 1},
                          {"COMPET", Data("01/01/2025")},
                          {"COMPETCORRECAO", Data("01/01/2025")},
                          {"COMPETINISEFIP", Data("01/01/2025")},
                          {"COMPETFINSEFIP", Data("01/01/2025")},
                          {"VALORORIG", Dec("1000.00")},
                          {"PERCCOMPENS", Dec("100.00")},
                          {"FORMACORRECAO", 1},
                          {"COMPENSREALIZ", std::string("0")},
                          {"ORIGEMDADO", 2}});
    Semear("DEBITOGPS", {{"CHAVEDEBITOGPS", kDebito},
                         {"CODIGOEMPRESA", 1},
                         {"CODIGOESTAB", 2},
                         {"VALORDEBITO", Dec("108.00")},
                         {"VALORCOMPENSACAO", Dec("0")},
                         {"FORMADEBITO", 0}});
    g_->DataInicial = Data("01/03/2025");
  }

  // The pair the compensation computed: the credit's month row and the use
  // of establishment 2.
  void Preparar(std::int64_t credito, const char* valorComp, const char* saldoFinal, bool jaUtilizou = false) {
    TDadosCompCruzada mes;
    mes.ValorIndice = Dec("1.00");
    mes.Saldo = {Dec("1000.00"), Dec("1010.00"), Dec("10.00"), Dec("10.00"), Dec(saldoFinal)};
    mes.ValorComp = Dec(valorComp);
    mes.JaUtilizou = jaUtilizou;
    g_->FListaCompCruzada[{1, credito, Data("01/03/2025")}] = mes;
    TDadosCompDet det;
    det.Ordem = ++ordem_;
    det.CompetComp = Data("01/03/2025");
    det.TipoGPS = 1;
    det.Valor = {Dec(valorComp), Dec("100.00"), Dec("100.00"), Dec("1010.00")};
    det.ValorTotal = Dec(saldoFinal);
    det.ChaveOrigem = "1|1|01/03/2025|1|2100|0";
    g_->FListaCompDet[{1, credito, 2, "", 0}] = det;
  }

  static constexpr std::int64_t kDebito = 990001;
  std::unique_ptr<TnRuvOGPSConsolidada> g_;
  int ordem_ = 0;
};

TEST_P(GravarCompensacaoTeste, GravaOParEODebitoJuntos) {
  Preparar(kCreditoAlto, "99.00", "911.00");
  g_->FListaCompRealizada[{kCreditoAlto, 1}] = "1";
  g_->GravarCompensacao(kCreditoAlto, 1, 2, 0, "", Data("01/03/2025"), Dec("100.00"), false, kDebito);
  EXPECT_EQ(Linhas("SELECT VALORCOMP, SALDOFINAL, VALORINDICE FROM INSSCOMPCRUZADA WHERE CODIGOINSSCOMP = "
                   "5000000000"),
            "99.00,911.00,1.00;");
  EXPECT_EQ(Linhas("SELECT CODIGOINSSCOMP, CLASSIFORGAN, CODIGOOUTEMP, VALORTOTAL, CHAVEORIGEM FROM INSSCOMPDET"),
            "5000000000,,,911.00,1|1|01/03/2025|1|2100|0;");
  EXPECT_EQ(Linhas("SELECT COMPENSREALIZ FROM INSSCOMP WHERE CODIGOINSSCOMP = 5000000000"), "1;");
  EXPECT_EQ(Linhas("SELECT COMPENSREALIZ FROM INSSCOMP WHERE CODIGOINSSCOMP = 705032704"), "0;");
  // 108,00 less 100,00 is under the minimum of 10,00: it waits for a later debt.
  EXPECT_EQ(Linhas("SELECT VALORCOMPENSACAO, VALORDEBITO, FORMADEBITO FROM DEBITOGPS WHERE CHAVEDEBITOGPS = 990001"),
            "100.00,8.00,1;");
  EXPECT_TRUE(g_->FListaCompDet.empty());  // written once

  // A second use of the credit in the month: the row keeps the second's values.
  Preparar(kCreditoAlto, "5.00", "906.00", true);
  g_->GravarCompensacao(kCreditoAlto, 1, 2, 0, "", Data("01/03/2025"), Dec("5.00"), false, kDebito);
  EXPECT_EQ(Linhas("SELECT VALORCOMP, SALDOFINAL FROM INSSCOMPCRUZADA"), "5.00,906.00;");
  EXPECT_EQ(Linhas("SELECT VALORDEBITO, FORMADEBITO FROM DEBITOGPS WHERE CHAVEDEBITOGPS = 990001"),
            "3.00,1;");
  EXPECT_EQ(Linhas("SELECT ORDEM FROM INSSCOMPDET ORDER BY ORDEM"), "1;2;");
}

// A debt update that fails leaves the pair unwritten and the credit unspent.
TEST_P(GravarCompensacaoTeste, FalhaNoDebitoDesfazOPar) {
  Preparar(kCreditoAlto, "99.00", "911.00");
  g_->FListaCompRealizada[{kCreditoAlto, 1}] = "1";
  EXPECT_THROW(g_->GravarCompensacao(kCreditoAlto, 1, 2, 0, "", Data("01/03/2025"), Dec("100.00"), false, 424242),
               std::exception);
  EXPECT_EQ(Linhas("SELECT 1 FROM INSSCOMPCRUZADA"), "");
  EXPECT_EQ(Linhas("SELECT 1 FROM INSSCOMPDET"), "");
  EXPECT_EQ(Linhas("SELECT COMPENSREALIZ FROM INSSCOMP WHERE CODIGOINSSCOMP = 5000000000"), "0;");
  EXPECT_EQ(Linhas("SELECT VALORDEBITO FROM DEBITOGPS WHERE CHAVEDEBITOGPS = 990001"),
            "108.00;");
  EXPECT_EQ(g_->FListaCompDet.size(), 1u);  // still to be written
}

// Two credits alike in their low 32 bits keep their own use and month row.
TEST_P(GravarCompensacaoTeste, CreditosComOsMesmosBitsBaixos) {
  Preparar(kCreditoAlto, "10.00", "1000.00");
  Preparar(kCreditoBaixo, "20.00", "990.00");
  EXPECT_EQ(g_->FListaCompDet.size(), 2u);
  EXPECT_EQ(g_->FListaCompCruzada.size(), 2u);
  g_->GravarCompensacao(kCreditoBaixo, 1, 2, 0, "", Data("01/03/2025"), Dec("20.00"), false);
  g_->GravarCompensacao(kCreditoAlto, 1, 2, 0, "", Data("01/03/2025"), Dec("10.00"), false);
  EXPECT_EQ(Linhas("SELECT CODIGOINSSCOMP, VALORCOMP FROM INSSCOMPCRUZADA ORDER BY CODIGOINSSCOMP"),
            "705032704,20.00;5000000000,10.00;");
  EXPECT_EQ(Linhas("SELECT CODIGOINSSCOMP, VALORTOTAL FROM INSSCOMPDET ORDER BY CODIGOINSSCOMP"),
            "705032704,990.00;5000000000,1000.00;");
}

// Outside cross compensation, or with nothing paid, nothing is written.
TEST_P(GravarCompensacaoTeste, NadaAGravar) {
  Preparar(kCreditoAlto, "10.00", "1000.00");
  g_->GravarCompensacao(kCreditoAlto, 1, 2, 0, "", Data("01/03/2025"), Dec("0"), false, kDebito);
  g_->GravarCompensacao(kCreditoAlto, 1, 2, 0, "", Data("01/12/2024"), Dec("10.00"), false, kDebito);
  EXPECT_EQ(Linhas("SELECT 1 FROM INSSCOMPDET"), "");
  EXPECT_EQ(Linhas("SELECT 1 FROM INSSCOMPCRUZADA"), "");
}

// The credits each pass reads: under cross compensation, not fully used,
// up to the reference date; the correction-only pass only those without the
// month's row.
TEST_P(GravarCompensacaoTeste, CreditosQueAsPassagensLeem) {
  auto credito = [&](std::int64_t codigo, const char* compet, const char* realizada) {
    Semear("INSSCOMP", {{"CODIGOEMPRESA", 1},
                        {"CODIGOINSSCOMP", codigo},
                        {"TIPOORIGEMCOMP", 1},
                        {"CODIGOESTAB", 1},
                        {"COMPET", Data(compet)},
                        {"COMPETCORRECAO", Data(compet)},
                        {"COMPETINISEFIP", Data(compet)},
                        {"COMPETFINSEFIP", Data(compet)},
                        {"VALORORIG", Dec("10.00")},
                        {"PERCCOMPENS", Dec("100.00")},
                        {"FORMACORRECAO", 1},
                        {"COMPENSREALIZ", std::string(realizada)},
                        {"ORIGEMDADO", 2}});
  };
  credito(6000000001, "01/12/2024", "0");  // before the company's cross-compensation date
  credito(6000000002, "01/02/2025", "1");  // fully used
  credito(6000000003, "01/04/2025", "0");  // after the reference date
  Semear("INSSCOMPCRUZADA", {{"CODIGOEMPRESA", 1},
                             {"CODIGOINSSCOMP", kCreditoBaixo},
                             {"COMPETCOMP", Data("01/03/2025")},
                             {"SALDOINICIAL", Dec("1000.00")},
                             {"VALORCORRECAO", Dec("0")},
                             {"SALDOINICIALCORRIG", Dec("1000.00")},
                             {"SALDOFINAL", Dec("1000.00")}});
  auto codigos = [](const char* nome, const TnParametros& p) {
    std::string s;
    auto ds = ExecutarSQL(nome, p);
    for (ds->First(); !ds->Eof(); ds->Next()) s += ds->FieldByName("CODIGOINSSCOMP").ComoString() + ";";
    return s;
  };
  EXPECT_EQ(codigos(kSQLINSSComp10, {{"CODIGOEMPRESA", 1}, {"DATAREF", Data("01/03/2025")}}),
            "705032704;5000000000;");
  EXPECT_EQ(codigos(kSQLINSSCompCorrecaoMonetariaMensal,
                    {{"CODIGOEMPRESA", 1}, {"COMPET", Data("01/03/2025")}, {"COMPETCOMP", Data("01/03/2025")}}),
            "5000000000;");
  EXPECT_EQ(codigos(kSQLINSSCompCruzada, {{"CODIGOEMPRESA", 1}, {"CODIGOINSSCOMP", kCreditoBaixo}}), "705032704;");
  EXPECT_EQ(codigos(kSQLINSSCompCruzada, {{"CODIGOEMPRESA", 1}, {"CODIGOINSSCOMP", kCreditoAlto}}), "");
}

// The month's row from the stored rows: the previous month's balance less
// what it paid, corrected by the previous month's rate.
TEST_P(GravarCompensacaoTeste, PreparaOMesDoCredito) {
  Esvaziar({"SELICMENSAL"});
  Semear("SELICMENSAL", {{"COMPET", Data("01/02/2025")}, {"VALORINDICE", Dec("1.00")}, {"ORIGEMDADO", 2}});
  for (auto [compet, inicial, comp, correcao, final_] :
       {std::tuple{"01/01/2025", "1000.00", "0.00", "0.00", "1000.00"},
        std::tuple{"01/02/2025", "1000.00", "400.00", "10.00", "606.00"}})
    Semear("INSSCOMPCRUZADA", {{"CODIGOEMPRESA", 1},
                               {"CODIGOINSSCOMP", kCreditoAlto},
                               {"COMPETCOMP", Data(compet)},
                               {"SALDOINICIAL", Dec(inicial)},
                               {"VALORCOMP", Dec(comp)},
                               {"VALORCORRECAO", Dec(correcao)},
                               {"SALDOINICIALCORRIG", Dec(inicial)},
                               {"SALDOFINAL", Dec(final_)}});
  g_->FListaCompCruzada[{1, kCreditoBaixo, Data("01/02/2025")}] = {};  // another credit's row goes
  g_->PrepararCompCruzadaMes(1, 1, kCreditoAlto, Data("01/03/2025"), kFormaCorrecaoUmPorCentoSelic,
                            Data("01/01/2025"), Dec("1000.00"), 7);
  ASSERT_EQ(g_->FListaCompCruzada.size(), 1u);
  const TDadosCompCruzada& m = g_->FListaCompCruzada.begin()->second;
  EXPECT_EQ(g_->FListaCompCruzada.begin()->first.CodigoINSSComp, kCreditoAlto);
  EXPECT_EQ(m.ValorIndice, Dec("1.00"));
  EXPECT_EQ(m.Saldo.SaldoInicial, Dec("600.00"));
  EXPECT_EQ(m.Saldo.SaldoInicialCorrig, Dec("606.00"));
  EXPECT_EQ(m.Saldo.ValorCorrecao, Dec("0.00"));
  EXPECT_EQ(m.Saldo.ValorCorrecaoAcumulado, Dec("10.00"));
  EXPECT_EQ(m.CodigoTabCTB, std::optional<int>(7));
  EXPECT_FALSE(m.JaUtilizou);
  // The month already stored: it is updated, not inserted, when written.
  g_->PrepararCompCruzadaMes(1, 1, kCreditoAlto, Data("01/02/2025"), kFormaCorrecaoUmPorCentoSelic,
                            Data("01/01/2025"), Dec("1000.00"), std::nullopt);
  EXPECT_TRUE(g_->FListaCompCruzada.begin()->second.JaUtilizou);
}

// One debt paid by one credit from end to end: the amount corrected, the
// month's row, the use and the debt brought to 0.
TEST_P(GravarCompensacaoTeste, UmDebitoPagoPorUmCredito) {
  Esvaziar({"SELICMENSAL"});
  for (int mes = 1; mes <= 3; ++mes)
    Semear("SELICMENSAL",
           {{"COMPET", TnData::DeAnoMesDia(2025, mes, 1)}, {"VALORINDICE", Dec("1.00")}, {"ORIGEMDADO", 2}});
  TCreditoComp credito;
  credito.CodigoEmpresa = 1;
  credito.CodigoINSSComp = kCreditoAlto;
  credito.CodigoEstab = 1;
  credito.Compet = credito.CompetCorrecao = Data("01/01/2025");
  credito.ValorOrig = Dec("1000.00");
  credito.PercCompens = Dec("100.00");
  credito.FormaCorrecao = kFormaCorrecaoUmPorCentoSelic;
  const TnDecimal pago =
      g_->CompensarDebito(1, credito, 2, 0, "", Data("01/03/2025"), 2100, 0, Dec("108.00"), false, 4, std::nullopt);
  EXPECT_EQ(pago, Dec("108.00"));
  g_->GravarCompensacao(kCreditoAlto, 1, 2, 0, "", Data("01/03/2025"), pago, false, kDebito);
  EXPECT_EQ(Linhas("SELECT SALDOINICIAL, VALORCORRECAO, SALDOINICIALCORRIG, VALORCOMP, SALDOFINAL FROM "
                   "INSSCOMPCRUZADA"),
            "1000.00,10.00,1010.00,104.85,902.00;");
  EXPECT_EQ(Linhas("SELECT ORDEM, CODIGOESTAB, TIPOGPS, VALORCOMP, VALORCOMPORIG, SALDOCORRIG, SALDOCOMPCORRIG, "
                   "VALORTOTAL, CODIGOTABCTBCOMP, CHAVEORIGEM FROM INSSCOMPDET"),
            "1,2,1,108.00,104.85,1010.00,108.00,902.00,4,1|1|01/03/2025|1|2100|0;");
  EXPECT_EQ(Linhas("SELECT VALORCOMPENSACAO, VALORDEBITO, FORMADEBITO FROM DEBITOGPS WHERE CHAVEDEBITOGPS = 990001"),
            "108.00,0.00,0;");
  EXPECT_EQ(Linhas("SELECT COMPENSREALIZ FROM INSSCOMP WHERE CODIGOINSSCOMP = 5000000000"), "0;");
  // Nothing left of the debt: nothing to pay.
  EXPECT_EQ(g_->CompensarDebito(1, credito, 2, 0, "", Data("01/03/2025"), 2100, 0, Dec("0"), false), Dec("0"));

  // A credit smaller than the debt pays its whole corrected balance, is
  // marked fully used and pays nothing to a later pair.
  credito.CodigoINSSComp = kCreditoBaixo;
  credito.ValorOrig = Dec("50.00");
  ExecutarSQLDireto("UPDATE INSSCOMP SET VALORORIG = 50 WHERE CODIGOINSSCOMP = 705032704");
  const TnDecimal tudo =
      g_->CompensarDebito(1, credito, 2, 0, "", Data("01/03/2025"), 2100, 0, Dec("108.00"), false);
  EXPECT_EQ(tudo, Dec("50.50"));
  g_->GravarCompensacao(kCreditoBaixo, 1, 2, 0, "", Data("01/03/2025"), tudo, false);
  EXPECT_EQ(Linhas("SELECT COMPENSREALIZ FROM INSSCOMP WHERE CODIGOINSSCOMP = 705032704"), "1;");
  EXPECT_EQ(Linhas("SELECT VALORTOTAL FROM INSSCOMPDET WHERE CODIGOINSSCOMP = 705032704"), "0.00;");
  EXPECT_EQ(g_->CompensarDebito(1, credito, 3, 0, "", Data("01/03/2025"), 2100, 0, Dec("57.50"), false), Dec("0"));
}

TAVIREL_NOS_DOIS_MOTORES(GravarCompensacaoTeste);

// The demo database holds the delivered rates.
class SelicDemoTeste : public fw::teste::TnTesteModulo {};

TEST_P(SelicDemoTeste, TaxasEntregues) {
  EXPECT_EQ(PegarCotacao(Data("01/01/2024"), kFormaCorrecaoSelic), Dec("0.97"));
  EXPECT_EQ(PegarCotacao(Data("15/04/2025"), kFormaCorrecaoSelic), Dec("1.06"));
  EXPECT_EQ(PegarValorCampo("SELICMENSAL", "MIN(ORIGEMDADO)").ComoInteger(), 1);
}

TAVIREL_NOS_DOIS_MOTORES(SelicDemoTeste);

}  // namespace
}  // namespace nRuvOGPSConsolidada_U_test
}  // namespace corvane
