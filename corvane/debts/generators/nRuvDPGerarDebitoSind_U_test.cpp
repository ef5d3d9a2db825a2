#include "nRuvDPGerarDebitoSind_U.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>
#include <string>

#include "nRuvDPGerarDebitoGRCSEmp_U.h"
#include "nRuvDPGerarDebitoGRCSFunc_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/debts/nVeskDPContabilizacao_U.h"

namespace corvane {
namespace nRuvDPGerarDebitoSind_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::Dec;
namespace {

// The demo company's calculated period 1 (03/2025) is the run's; the
// employers' union is 2, the workers' union 1.
class GerarDebitoSindicalTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DEBITOSINDICAL", "CREDITOINDEVSINDICAL", "GRCS", "LCTOCTB", "ESTABSIND", "FAIXAPATRONAL",
              "FUNCPERCALCULO", "FUNCLOCAL"});
  }

  // The employer's generator of establishment 1 and union 2 (tax 9991/0).
  TnRuvDPGerarDebitoGRCSEmp& Empresa(const char* tabelaContabil = "0") {
    if (!empresa_) {
      empresa_ = &dynamic_cast<TnRuvDPGerarDebitoGRCSEmp&>(
          InstanciasDM(Contexto()).CriarDM("TnRuvDPGerarDebitoGRCSEmp", nullptr, "Emp"));
      Preparar(*empresa_);
      const std::pair<const char*, const char*> valores[] = {
          {"pCodigoImposto", "9991"}, {"pVariacaoImposto", "0"}, {"pCodigoSind", "2"}};
      for (const auto& [alias, valor] : valores) empresa_->SetControlValues(alias, valor);
    }
    empresa_->SetControlValues(kParamCodigoTabCtbCtr, tabelaContabil);
    return *empresa_;
  }
  // The workers' generator of establishment 1 and union 1.
  TnRuvDPGerarDebitoGRCSFunc& Funcionarios(const char* tipos = "") {
    if (!funcionarios_) {
      funcionarios_ = &dynamic_cast<TnRuvDPGerarDebitoGRCSFunc&>(
          InstanciasDM(Contexto()).CriarDM("TnRuvDPGerarDebitoGRCSFunc", nullptr, "Func"));
      Preparar(*funcionarios_);
      funcionarios_->SetControlValues(kParamCodigoSind, "1");
    }
    funcionarios_->SetControlValues(kParamTipoGRCS, tipos);
    return *funcionarios_;
  }
  void Preparar(TnRuvDPGerarDebitoSind& g) {
    g.SetMsgTreeLista(&mensagens_);
    g.SetEmpItem(mensagens_.MsgTree(TnTipoMensagem::Titulo, "Empresa 1"));
    g.SetControlValues(kParamCodigoEmpresa, "1");
    g.SetControlValues(kParamCodigoEstab, "1");
  }
  static void Gerar(TnRuvDPGerarDebitoSind& g, int mes, int estab = 1) {
    const TnData inicio = TnData::DeAnoMesDia(2025, mes, 1);
    g.SetControlValues(kParamCodigoEstab, std::to_string(estab));
    g.SetControlValues(kParamDataInicial, inicio.ParaTextoBR());
    g.SetControlValues(kParamDataFinal, inicio.FimDoMes().ParaTextoBR());
    g.Executar();
  }

  // The establishment's capital for union 2 in band table 1, with one band.
  void Capital(int estab, const char* capital) {
    Semear("ESTABSIND", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", estab}, {"DATAINICIAL", Data("01/01/2025")},
                         {"CODIGOSIND", 2}, {"CAPITALSOCIAL", Dec(capital)}, {"CODIGOTABELAPATRONAL", 1}});
  }
  void Faixa(const char* de, const char* ate, const char* aliquota, const char* parcela,
             const char* inicio = "01/01/2025") {
    Semear("FAIXAPATRONAL", {{"CODIGOTABELAPATRONAL", 1}, {"DATAINICIAL", Data(inicio)}, {"LIMITEDE", Dec(de)},
                             {"LIMITEATE", Dec(ate)}, {"ALIQUOTA", Dec(aliquota)}, {"PARCELAADIC", Dec(parcela)}});
  }
  // A debt written earlier: open (situação 1) or settled (2).
  struct TnDebito {
    std::int64_t chave;
    int tipo = 1;
    int imposto = 9991;
    int variacao = 0;
    const char* lancto = "01/03/2025";
    const char* valor = "0";
    int situacao = 1;
    int forma = 0;
    int sind = 2;
    const char* origem = kChaveOrigemGRCSEmp;
    const char* acum = nullptr;
    const char* indevido = "0";
  };
  void Debito(const TnDebito& d) {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", 1},         {"CHAVEDEBITOSIND", d.chave},
                                     {"CODIGOESTAB", 1},           {"TIPODEBITO", d.tipo},
                                     {"CODIGOIMPOSTO", d.imposto}, {"VARIACAOIMPOSTO", d.variacao},
                                     {"DATALCTOCTR", Data(d.lancto)}, {"DATAFINAL", Data(d.lancto).FimDoMes()},
                                     {"CODIGOSIND", d.sind},       {"VALORDEBITO", Dec(d.valor)},
                                     {"VALORINDEVIDO", Dec(d.indevido)}, {"SITUACAODEBITO", d.situacao},
                                     {"FORMADEBITO", d.forma},     {"CHAVEORIGEM", std::string(d.origem)}};
    if (d.acum) c["CHAVEACUM"] = std::string(d.acum);
    Semear("DEBITOSINDICAL", c);
  }
  void Credito(std::int64_t chave, const char* lancto, const char* valor, std::optional<std::int64_t> debito = {},
               int imposto = 9991, int sind = 2, const char* origem = kChaveOrigemGRCSEmp) {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", 1},         {"CHAVECREDINDEVSIND", chave},
                                     {"CODIGOESTAB", 1},           {"CODIGOSIND", sind},
                                     {"DATALCTOCTR", Data(lancto)}, {"DATAFINAL", Data(lancto).FimDoMes()},
                                     {"CODIGOIMPOSTO", imposto},   {"VARIACAOIMPOSTO", 0},
                                     {"VALORCREDITO", Dec(valor)}, {"CHAVEORIGEM", std::string(origem)}};
    if (debito) c["CHAVEDEBITOSIND"] = *debito;
    Semear("CREDITOINDEVSINDICAL", c);
  }
  void Contribuicao(int periodo, int contrato, int tipo, const char* valor, int sind = 1,
                    std::optional<std::int64_t> debito = {}) {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", 1},      {"CODIGOPERCALCULO", periodo},
                                     {"CODIGOFUNCCONTR", contrato}, {"TIPOGRCS", tipo},
                                     {"CODIGOESTAB", 1},        {"CODIGOSIND", sind},
                                     {"TOTALREM", Dec("1000.00")}, {"VALORCONTRIB", Dec(valor)},
                                     {"ORIGEMDADO", 1}};
    if (debito) c["CHAVEDEBITOSIND"] = *debito;
    Semear("GRCS", c);
  }
  // The open debts the run wrote: value, real, undue, form, due date, CHAVEACUM.
  std::string Abertos() {
    return Linhas("SELECT CODIGOIMPOSTO, VALORDEBITO, VALORREAL, VALORINDEVIDO, FORMADEBITO, DATAVENCIMENTO, "
                  "CHAVEACUM FROM DEBITOSINDICAL WHERE SITUACAODEBITO = 1 AND DATALCTOCTR = '2025-03-01' "
                  "ORDER BY CHAVEDEBITOSIND");
  }

  TnRuvDPGerarDebitoGRCSEmp* empresa_ = nullptr;
  TnRuvDPGerarDebitoGRCSFunc* funcionarios_ = nullptr;
  TnControleMensagem mensagens_;
};

TEST(GerarDebitoSindical, ImpostosDosTiposEOrigemContabil) {
  EXPECT_EQ(ImpostoDoTipoGRCS(1), 9995);
  EXPECT_EQ(ImpostoDoTipoGRCS(5), 9980);
  EXPECT_EQ(ImpostoDoTipoGRCS(6), 0);
  EXPECT_EQ(TipoGRCSDoImposto(9997), 3);
  EXPECT_EQ(TipoGRCSDoImposto(9991), 0);
  EXPECT_EQ(ChaveOrigemLctoSindical(345), "DS0000000345");
}

// The employer's contribution of 100,00 (a band of only a fixed amount)
// against what the period already settled and the previous month's credit.
TEST_P(GerarDebitoSindicalTeste, DebitoOuCreditoIndevidoConformeOPago) {
  struct Caso {
    const char* nome;
    const char* contribuicao;
    const char* pago;        // a settled debt of the period ("0": none)
    const char* anterior;    // February's free undue credit ("0": none)
    const char* registrado;  // March's credit kept by the settled debt ("0": none)
    const char* debitos;     // Abertos()
    const char* creditos;    // March's credits
  };
  const Caso casos[] = {
      {"igual ao crédito e ao pago", "100.00", "60.00", "40.00", "0", "", ""},
      {"100 com 30 pagos", "100.00", "30.00", "0", "0", "9991,70.00,70.00,0.00,0,30/01/2026,;", ""},
      {"crédito anterior descontado", "100.00", "30.00", "20.00", "0", "9991,50.00,70.00,20.00,0,30/01/2026,;", ""},
      {"50 com 80 pagos", "50.00", "80.00", "0", "0", "", "30.00,;"},
      {"já registrado em parte", "50.00", "80.00", "0", "10.00", "", "10.00,900;20.00,;"},
      {"já registrado todo", "50.00", "80.00", "0", "30.00", "", "30.00,900;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"DEBITOSINDICAL", "CREDITOINDEVSINDICAL", "ESTABSIND", "FAIXAPATRONAL"});
    Capital(1, "1000.00");
    Faixa("0", "99999999.99", "0", c.contribuicao);
    if (Dec(c.pago) > TnDecimal()) Debito({.chave = 900, .valor = c.pago, .situacao = 2});
    if (Dec(c.anterior) > TnDecimal()) Credito(1, "01/02/2025", c.anterior);
    if (Dec(c.registrado) > TnDecimal()) Credito(2, "01/03/2025", c.registrado, 900);
    EXPECT_EQ(Erro([&] { Gerar(Empresa(), 3); }), "");
    EXPECT_EQ(Abertos(), c.debitos);
    EXPECT_EQ(Linhas("SELECT VALORCREDITO, CHAVEDEBITOSIND FROM CREDITOINDEVSINDICAL WHERE DATALCTOCTR = "
                     "'2025-03-01' ORDER BY CHAVECREDINDEVSIND"),
              c.creditos);
  }
}

// A debt that took February's credit links it; a credit already taken by a
// settled debt, or of another union, is neither counted nor linked.
TEST_P(GerarDebitoSindicalTeste, CreditoAnteriorLivreDaMesmaUniao) {
  Capital(1, "1000.00");
  Faixa("0", "99999999.99", "0", "100.00");
  Debito({.chave = 800, .lancto = "01/02/2025", .valor = "50.00", .situacao = 2});
  Credito(1, "01/02/2025", "15.00");
  Credito(2, "01/02/2025", "7.00", 800);
  Credito(3, "01/02/2025", "9.00", std::nullopt, 9991, 3);
  Gerar(Empresa(), 3);
  EXPECT_EQ(Abertos(), "9991,85.00,100.00,15.00,0,30/01/2026,;");
  EXPECT_EQ(Linhas("SELECT C.CHAVECREDINDEVSIND, D.VALORDEBITO FROM CREDITOINDEVSINDICAL C LEFT JOIN DEBITOSINDICAL "
                   "D ON D.CODIGOEMPRESA = C.CODIGOEMPRESA AND D.CHAVEDEBITOSIND = C.CHAVEDEBITOSIND "
                   "ORDER BY C.CHAVECREDINDEVSIND"),
            "1,85.00;2,50.00;3,;");
}

// Regenerating deletes the period's open debts of the union with what hangs
// on them; settled debts and the other union's stay.
TEST_P(GerarDebitoSindicalTeste, RegeracaoApagaOsAbertosEDesfazOsVinculos) {
  Debito({.chave = 345, .valor = "12.00", .forma = 2, .indevido = "5.00"});
  Debito({.chave = 340, .lancto = "01/02/2025", .valor = "4.00", .forma = 1, .acum = "1|345"});
  Debito({.chave = 346, .valor = "8.00", .forma = 1, .acum = "1|345"});
  Debito({.chave = 347, .valor = "20.00", .situacao = 2});
  Debito({.chave = 348, .valor = "30.00", .sind = 3});
  Credito(1, "01/02/2025", "5.00", 345);
  for (const char* origem : {"DS0000000345", "DS0000000346", "DS0000000348"})
    ExecutarSQLDireto("INSERT INTO LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CHAVEORIGEM) VALUES (1, :K, :O)",
                      TnParametros{{"K", static_cast<std::int64_t>(origem[11] - '0')}, {"O", std::string(origem)}});
  Gerar(Empresa(), 3);
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOSIND, CHAVEACUM FROM DEBITOSINDICAL ORDER BY 1"), "340,;347,;348,;");
  EXPECT_EQ(Linhas("SELECT CHAVEORIGEM FROM LCTOCTB ORDER BY 1"), "DS0000000346;DS0000000348;");
  EXPECT_EQ(Linhas("SELECT CHAVECREDINDEVSIND, CHAVEDEBITOSIND FROM CREDITOINDEVSINDICAL"), "1,;");
}

// With kinds 1 and 3 chosen only the open debts of 9995 and 9997 variation
// 0 go; the contributions they paid are released, those of another union's
// debt stay linked.
TEST_P(GerarDebitoSindicalTeste, RegeracaoSoDosTiposEscolhidos) {
  const TnDebito base{.chave = 0, .tipo = 2, .valor = "15.00", .sind = 1, .origem = kChaveOrigemGRCSFunc};
  int chave = 500;
  const std::pair<int, int> impostos[] = {{9995, 0}, {9996, 0}, {9997, 0}, {9995, 1}};
  for (auto [imposto, variacao] : impostos) {
    TnDebito d = base;
    d.chave = ++chave;
    d.imposto = imposto;
    d.variacao = variacao;
    Debito(d);
  }
  TnDebito outra = base;
  outra.chave = 600;
  outra.sind = 3;
  Debito(outra);
  Contribuicao(1, 1, 1, "15.00", 1, 501);
  Contribuicao(1, 2, 1, "15.00", 3, 600);
  Gerar(Funcionarios("1;3"), 3);
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOSIND FROM DEBITOSINDICAL WHERE CHAVEDEBITOSIND < 700 ORDER BY 1"),
            "502;504;600;601;");
  // The union-1 row found no debt left to point at and was taken by the new one.
  EXPECT_EQ(Linhas("SELECT G.CODIGOFUNCCONTR, D.CODIGOIMPOSTO, D.VALORDEBITO FROM GRCS G JOIN DEBITOSINDICAL D "
                   "ON D.CODIGOEMPRESA = G.CODIGOEMPRESA AND D.CHAVEDEBITOSIND = G.CHAVEDEBITOSIND ORDER BY 1"),
            "1,9995,15.00;2,9991,15.00;");
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOSIND FROM GRCS WHERE CODIGOFUNCCONTR = 2"), "600;");
}

TEST_P(GerarDebitoSindicalTeste, PeriodoRecusadoComDebitoPosterior) {
  Debito({.chave = 1, .lancto = "01/04/2025", .origem = "OUTRA"});
  auto& g = Empresa();
  EXPECT_EQ(Erro([&] { g.ValidarPerido(1, 1, 2, Data("31/03/2025")); }),
            "Existem cálculos superiores a data: 31/03/2025");
  EXPECT_EQ(Erro([&] { g.ValidarPerido(1, 1, 3, Data("31/03/2025")); }), "");
  EXPECT_EQ(Erro([&] { g.ValidarPerido(1, 1, 2, Data("30/04/2025")); }), "");
  // The workers' debts are of another kind.
  EXPECT_EQ(Erro([&] { Funcionarios().ValidarPerido(1, 1, 2, Data("31/03/2025")); }), "");
}

TEST_P(GerarDebitoSindicalTeste, ContribuicaoPatronalPelaFaixaDoCapital) {
  struct Caso {
    const char* nome;
    const char* capital;
    const char* total;  // BaseContrib, ValorContrib of cdsTotal
  };
  const Caso casos[] = {{"faixa de 0,8% mais 60,00", "100000.00", "100000.00,860.00;"},
                        {"limite inclusivo", "7500.01", "7500.01,120.00;"},
                        {"fora das faixas", "99999999999.00", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"DEBITOSINDICAL", "ESTABSIND", "FAIXAPATRONAL"});
    Capital(1, c.capital);
    Faixa("0.00", "7500.00", "0", "60.00");
    Faixa("7500.01", "100000.00", "0.8", "60.00");
    Faixa("100000.01", "1000000.00", "0.2", "660.00");
    // A later table is not yet in force.
    Faixa("0.00", "999999999.00", "5", "0", "01/06/2025");
    auto& g = Empresa();
    Gerar(g, 3);
    std::string total;
    TnClientDataSet& t = g.cdsTotal();
    for (t.First(); !t.Eof(); t.Next())
      total += t.FieldByName("BaseContrib").ComoDecimal().Arredondar(2).ParaTexto() + "," +
               t.FieldByName("ValorContrib").ComoDecimal().Arredondar(2).ParaTexto() + ";";
    EXPECT_EQ(total, c.total);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOSINDICAL"), c.total[0] ? "1;" : "0;");
  }
}

TEST_P(GerarDebitoSindicalTeste, CadaEstabelecimentoLevaOCapitalDaEmpresa) {
  ExecutarSQLDireto("DELETE FROM ESTAB WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 2");
  Semear("ESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}, {"CAPITALSOCIAL", Dec("40000.00")}});
  ExecutarSQLDireto("UPDATE ESTAB SET CAPITALSOCIAL = 60000.00 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
  const std::string empresa = Linhas("SELECT SUM(CAPITALSOCIAL) FROM ESTAB WHERE CODIGOEMPRESA = 1");
  Capital(1, "60000.00");
  Capital(2, "40000.00");
  Faixa("0.00", "1000000.00", "0.8", "0");
  auto& g = Empresa();
  for (int estab : {1, 2}) {
    Gerar(g, 3, estab);
    ASSERT_EQ(g.cdsTotal().RecordCount(), 1);
    EXPECT_EQ(g.cdsTotal().FieldByName("CapitalEmpresa").ComoDecimal().Arredondar(2).ParaTexto() + ";", empresa);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB, CAPITALESTAB, VALORDEBITO FROM DEBITOSINDICAL ORDER BY 1"),
            "1,60000.00,480.00;2,40000.00,320.00;");
}

// Earlier debts of 4,00 and 3,00 carried forward: a month of 5,00 reaches
// the minimum (its own debt and one of 12,00 absorbing all three), a month of
// 2,00 does not; a settled debt of the tax in the period carries nothing.
TEST_P(GerarDebitoSindicalTeste, DebitosPequenosAcumuladosAteDezReais) {
  struct Caso {
    const char* nome;
    const char* mes;
    bool pago;
    const char* abertos;  // tax, value, form of the month's open debts
    const char* acum;     // CHAVEACUM of the earlier ones
  };
  const Caso casos[] = {{"alcança", "5.00", false, "9995,5.00,1;9995,12.00,2;", "x;x;"},
                        {"não alcança", "2.00", false, "9995,2.00,1;", ";;"},
                        {"já pago no período", "5.00", true, "9995,4.00,0;", ";;"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"DEBITOSINDICAL", "GRCS"});
    const TnDebito pequeno{.chave = 0, .tipo = 2, .imposto = 9995, .forma = 1, .sind = 1,
                           .origem = kChaveOrigemGRCSFunc};
    TnDebito jan = pequeno, fev = pequeno;
    jan.chave = 10, jan.lancto = "01/01/2025", jan.valor = "4.00";
    fev.chave = 11, fev.lancto = "01/02/2025", fev.valor = "3.00";
    Debito(jan);
    Debito(fev);
    if (c.pago) {
      TnDebito pago = pequeno;
      pago.chave = 12, pago.valor = "1.00", pago.situacao = 2, pago.forma = 0;
      Debito(pago);
    }
    Contribuicao(1, 1, 1, c.mes);
    Gerar(Funcionarios(), 3);
    EXPECT_EQ(Linhas("SELECT CODIGOIMPOSTO, VALORDEBITO, FORMADEBITO FROM DEBITOSINDICAL WHERE SITUACAODEBITO = 1 "
                     "AND DATALCTOCTR = '2025-03-01' ORDER BY FORMADEBITO"),
              c.abertos);
    const std::string absorvente = Linhas(
        "SELECT CHAVEDEBITOSIND FROM DEBITOSINDICAL WHERE FORMADEBITO = 2 AND DATALCTOCTR = '2025-03-01'");
    std::string esperado = c.acum;
    if (!absorvente.empty()) {
      const std::string chave = absorvente.substr(0, absorvente.size() - 1);
      esperado = "1|" + chave + ";1|" + chave + ";1|" + chave + ";";
      EXPECT_EQ(Linhas("SELECT CHAVEACUM FROM DEBITOSINDICAL WHERE FORMADEBITO = 1 ORDER BY DATALCTOCTR"), esperado);
    } else {
      EXPECT_EQ(Linhas("SELECT CHAVEACUM FROM DEBITOSINDICAL WHERE CHAVEDEBITOSIND IN (10, 11) ORDER BY 1"), esperado);
    }
  }
}

// The workers of union 1 in establishment 1 in the competence's regular
// payrolls against the rows that contributed.
TEST_P(GerarDebitoSindicalTeste, FuncionariosQueNaoContribuiram) {
  ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 64");
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 64}, {"CODIGOTIPOCALC", 1},
                            {"COMPET", Data("01/03/2025")}, {"DATAFINALFOLHA", Data("31/03/2025")}});
  for (int contrato : {1, 2, 3})
    Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATATRANSF", Data("01/01/2025")},
                         {"CODIGOESTAB", 1}});
  const std::pair<int, int> fichas[] = {{1, 1}, {1, 2}, {1, 3}, {64, 1}, {64, 2}};
  for (auto [periodo, contrato] : fichas)
    Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", contrato},
                              {"DATALOCAL", Data("01/01/2025")}, {"CODIGOSIND", 1}});
  struct Caso {
    const char* nome;
    std::vector<std::pair<int, int>> contribuintes;
    const char* debito;  // FUNCCONTRIB, TOTALFUNC, FUNCNAOCONTRIB, VALORDEBITO
  };
  const Caso casos[] = {{"3 de 5", {{1, 1}, {1, 2}, {64, 1}}, "3,5,2,30.00;"},
                        {"6 de 5", {{1, 1}, {1, 2}, {1, 3}, {64, 1}, {64, 2}, {64, 3}}, "6,5,0,60.00;"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"DEBITOSINDICAL", "GRCS"});
    for (auto [periodo, contrato] : c.contribuintes) Contribuicao(periodo, contrato, 2, "10.00");
    Gerar(Funcionarios(), 3);
    EXPECT_EQ(Linhas("SELECT FUNCCONTRIB, TOTALFUNC, FUNCNAOCONTRIB, VALORDEBITO FROM DEBITOSINDICAL"), c.debito);
    // Every contribution now points at the debt that pays it.
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM GRCS WHERE CHAVEDEBITOSIND IS NULL"), "0;");
  }
}

// Due: the employer's in January, the workers' union contribution in April,
// the other kinds on the 10th of the next month.
TEST_P(GerarDebitoSindicalTeste, VencimentosDosImpostosSindicais) {
  Contribuicao(1, 1, 1, "20.00");
  Contribuicao(1, 1, 2, "20.00");
  Gerar(Funcionarios(), 3);
  EXPECT_EQ(Linhas("SELECT CODIGOIMPOSTO, DATAVENCIMENTO FROM DEBITOSINDICAL ORDER BY 1"),
            "9995,30/04/2025;9996,10/04/2025;");
  Capital(1, "1000.00");
  Faixa("0", "99999999.99", "0", "100.00");
  Gerar(Empresa(), 1);
  EXPECT_EQ(Linhas("SELECT DATAVENCIMENTO FROM DEBITOSINDICAL WHERE CODIGOIMPOSTO = 9991"), "31/01/2025;");
}

// With an accounting table each employer debt gets its launch "DS" + key;
// without one no accounting process runs.
TEST_P(GerarDebitoSindicalTeste, ContabilizacaoSoComTabelaContabil) {
  Capital(1, "1000.00");
  Faixa("0", "99999999.99", "0", "100.00");
  Gerar(Empresa("0"), 3);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LCTOCTB"), "0;");
  Gerar(Empresa("5"), 3);
  const std::string chave = Linhas("SELECT CHAVEDEBITOSIND, CODIGOTABCTBCTR FROM DEBITOSINDICAL");
  ASSERT_FALSE(chave.empty());
  const std::int64_t k = std::stoll(chave.substr(0, chave.find(',')));
  EXPECT_EQ(chave.substr(chave.find(',')), ",5;");
  EXPECT_EQ(Linhas("SELECT CHAVEORIGEM FROM LCTOCTB"), ChaveOrigemLctoSindical(k) + ";");
  // Generated again, the launch is replaced, not doubled.
  Gerar(Empresa("5"), 3);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LCTOCTB"), "1;");
}

TAVIREL_NOS_DOIS_MOTORES(GerarDebitoSindicalTeste);

}  // namespace
}  // namespace nRuvDPGerarDebitoSind_U_test
}  // namespace corvane
