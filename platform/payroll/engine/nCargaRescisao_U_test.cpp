#include "nCargaRescisao_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "nCalculoFolha_U.h"
#include "nDadosRescisao_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "nFeriasEventoRescisao_U.h"
#include "nReciboFerias_U.h"
#include "platform/payroll/testsupport/nRescisaoBancoTeste_U.h"

namespace payroll {
namespace nCargaRescisao_U_test {

using namespace fw;
using namespace payroll::teste;

namespace {

using teste::D;
using teste::Dia;
std::string Texto(const TnAviso& avisos) { return teste::TextoAvisos(avisos); }

// The demo's Daniel (company 1, contract 51): dismissed without just cause
// (cause 2, fine 40%) on 28/02/2025, notice of 39 days indemnified, paid
// 10/03/2025; his save wrote the receipts of 2023/24 (30 days) and 2024/25
// (25 days) and SALDOFGTS 14.000,00.
class RescisaoDemo : public teste::TnRescisaoDemoBanco {
 protected:
  TDadosRescisao Daniel() const {
    TDadosRescisao d;
    d.Configurar(1, 51, 2, 0, 1, Dia(28, 2, 2025), false);
    return d;
  }
  TnDecimal ValorEvento(int evento) {
    auto ds = Conexao().Abrir(
        "SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1 "
        "AND CODIGOEVENTO = :EV",
        {{"EV", evento}});
    return ds->IsEmpty() ? D("-1") : ds->Valor(0).ComoDecimal(2);
  }
  int LinhasCalculadas() {
    auto ds = Conexao().Abrir(
        "SELECT COUNT(*) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND ORIGEMDADO = 1");
    return ds->Valor(0).ComoInteger();
  }
  std::string ColunasFGTS() {
    return Linhas(
        "SELECT REMMESANT, VALORMESANT, REMMES, REMMES13, VALORMES, REMINDEN, REMINDEN13, VALORINDEN, REMMULTA, "
        "VALORMULTA, BASEINSS, VALORINSS, DEDUCAO, SALFAMILIA, REMUNRESCISAO, AVOS13PROP FROM RESCISAO WHERE "
        "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1");
  }
};

TEST_P(RescisaoDemo, DanielCalculadoEGravado) {
  Conexao().Executar("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  TDadosRescisao dados = Daniel();
  EXPECT_EQ(dados.TipoCalculo(), 60);
  ASSERT_TRUE(dados.PodeCalcular());
  ASSERT_TRUE(dados.CriarCalculo());
  TnAviso avisos;
  ASSERT_TRUE(dados.CalcularRescisao(&avisos)) << Texto(avisos);
  // Every item of the worked example (the arithmetic: nCalculoRescisao_U_test.cpp).
  const std::pair<int, const char*> esperados[] = {
      {kEventoSaldoSalario, "4500.00"},
      {kEventoAvisoPrevio, "5850.00"},
      {kEventoDecimoTerceiro, "750.00"},
      {kEvento13Indenizado, "375.00"},
      {kEventoFeriasIndenizadas, "4500.00"},
      {kEventoFeriasIndenizadasUmTerco, "1500.00"},
      {kEventoFeriasProporcionais, "3375.00"},
      {kEventoFeriasProporcionaisTerco, "1125.00"},
      {kEventoFeriasAviso, "375.00"},
      {kEventoFeriasAvisoTerco, "125.00"},
      {kEventoINSS, "439.60"},
      {kEventoINSS13, "84.38"},
      {kEventoIRRF, "222.65"},  // the 02/2024 table, in force at 10/03/2025
      {kEventoIRRF13, "0.00"},
      {kEventoTotalProventos, "22475.00"},
      {kEventoTotalDescontos, "746.63"},
      {kEventoLiquido, "21728.37"},
      {kEventoMultaFGTS, "5967.20"},
  };
  for (auto [evento, valor] : esperados) EXPECT_EQ(ValorEvento(evento), D(valor)) << evento;
  EXPECT_EQ(ColunasFGTS(),
            "0.00,0.00,4500.00,750.00,420.00,5850.00,375.00,498.00,14918.00,5967.20,4500.00,439.60,564.80,0.00,"
            "4500.00,2;");

  // Calculated again: the calculated rows are replaced, a typed one is kept.
  Conexao().Executar("UPDATE RESCISAOEVENTO SET ORIGEMDADO = 2, VALOREVENTO = 1 WHERE CODIGOEMPRESA = 1 AND "
                     "CODIGOFUNCCONTR = 51 AND CODIGOEVENTO = :EV",
                     {{"EV", kEventoFeriasAvisoTerco}});
  Conexao().Executar("UPDATE RESCISAOEVENTO SET VALOREVENTO = 7 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND "
                     "CODIGOEVENTO = :EV",
                     {{"EV", kEventoSaldoSalario}});
  const int antes = LinhasCalculadas();
  TDadosRescisao outra = Daniel();
  ASSERT_TRUE(outra.CalcularRescisao(&avisos)) << Texto(avisos);
  EXPECT_EQ(ValorEvento(kEventoSaldoSalario), D("4500.00"));
  EXPECT_EQ(ValorEvento(kEventoFeriasAvisoTerco), D("1.00"));
  EXPECT_EQ(LinhasCalculadas(), antes);
}

TEST_P(RescisaoDemo, SimulacaoNaoGravaNada) {
  Conexao().Executar("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  Conexao().Executar("UPDATE RESCISAO SET VALORMULTA = 0, REMMES = 0 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  const std::string colunas = ColunasFGTS();
  TDadosRescisao dados = Daniel();
  dados.simulado = true;
  TnAviso avisos;
  ASSERT_TRUE(dados.CalcularRescisao(&avisos)) << Texto(avisos);
  ASSERT_NE(dados.Resultado(), nullptr);
  EXPECT_EQ(dados.Resultado()->Valor(kEventoLiquido), D("21728.37"));
  EXPECT_EQ(dados.Resultado()->fgts.valorMulta, D("5967.20"));
  EXPECT_EQ(LinhasCalculadas(), 0);
  EXPECT_EQ(ColunasFGTS(), colunas);
}

// A termination that cannot be read is not calculated, and says why.
TEST_P(RescisaoDemo, SemCausaNadaGravado) {
  Conexao().Executar("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  Conexao().Executar("UPDATE RESCISAO SET CODIGOCAUSA = 77 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  TDadosRescisao dados = Daniel();
  TnAviso avisos;
  EXPECT_FALSE(dados.CalcularRescisao(&avisos));
  EXPECT_NE(Texto(avisos).find("Causa de demissão 77 não cadastrada."), std::string::npos) << Texto(avisos);
  EXPECT_EQ(LinhasCalculadas(), 0);
}

// The month's monthly result the termination touches: February 2025 was
// calculated before Daniel's termination (his salary of the month, its INSS);
// the integration of kind 1 runs the month again without what the
// termination pays, and leaves another contract's result and a typed row.
TEST_P(RescisaoDemo, IntegracaoNaFolhaDoMes) {
  auto linha = [&](const char* tabela, const std::map<std::string, TnValor>& valores) {
    fw::teste::InserirLinhaMinima(Conexao(), tabela, valores);
  };
  linha("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 90}, {"CODIGOTIPOCALC", 1},
                           {"COMPET", Dia(1, 2, 2025)}, {"DATAINICIALFOLHA", Dia(1, 2, 2025)},
                           {"DATAFINALFOLHA", Dia(28, 2, 2025)}, {"DATAPGTO", Dia(5, 3, 2025)},
                           {"DATAPGTODIRET", Dia(5, 3, 2025)}, {"FECHADO", TnValor("0")}});
  for (int contrato : {51, 1}) {
    linha("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 90}, {"CODIGOFUNCCONTR", contrato},
                            {"CODIGOEVENTO", kEventoSalario}, {"VALOREVENTO", D("4500.00")}, {"ORIGEMDADO", 1}});
    linha("IMPOSTOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 90}, {"CODIGOFUNCCONTR", contrato},
                             {"SEQ", 1}, {"BASEINSSFUNC", D("4500.00")}, {"VALORINSS", D("439.60")}});
  }
  linha("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 90}, {"CODIGOFUNCCONTR", 51},
                          {"CODIGOEVENTO", 100}, {"VALOREVENTO", D("50.00")}, {"ORIGEMDADO", 2}});
  TDadosRescisao dados = Daniel();
  ASSERT_TRUE(dados.CriarCalculo());
  ASSERT_NE(dados.CalculoNormal(), nullptr);
  // The termination does not count the month's monthly result as other pay.
  TnAviso avisos;
  ASSERT_TRUE(dados.CalcularRescisao(&avisos)) << Texto(avisos);
  EXPECT_EQ(ValorEvento(kEventoINSS), D("439.60"));
  dados.CalculoNormal()->ExecutarCalculo(Conexao(), TnIntegrando::inRescisaoNaFolha);
  auto contratos = [&](const char* tabela) {
    return Linhas(std::string("SELECT CODIGOFUNCCONTR FROM ") + tabela +
                  " WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 90 ORDER BY CODIGOFUNCCONTR");
  };
  EXPECT_EQ(contratos("IMPOSTOCALCULO"), "1;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOEVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOPERCALCULO = 90 ORDER BY CODIGOFUNCCONTR, CODIGOEVENTO"),
            "1,1;51,100;");
  // A closed period is not run again.
  Conexao().Executar("UPDATE PERIODOCALCULO SET FECHADO = '1' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 90");
  TDadosRescisao fechado = Daniel();
  ASSERT_TRUE(fechado.CriarCalculo());
  EXPECT_EQ(fechado.CalculoNormal(), nullptr);
}

// The averages of variable pay: a commission (an item marked SALCOMIS) of
// 300,00 in each of the twelve months before February 2025 (02/2024 to
// 01/2025: 3.600,00 / 12 = 300,00 a month); January 2024 and February 2025
// (the termination's month) are outside. The remuneration is 4.800,00 (day
// 160,00, twelfth 400,00): notice 39 days x 160,00 = 6.240,00; 13th 2/12 of
// the salary 750,00 and of the average 300,00 x 2 / 12 = 50,00; on the
// notice 1/12 400,00; due vacation 30 days 4.800,00 + 1.600,00; proportional
// 25 days, 22,5 of them to the termination 3.600,00 + 1.200,00 and 2,5 of
// the notice 400,00 + 133,33. The salary balance carries no average.
TEST_P(RescisaoDemo, MediasDasFolhasAnteriores) {
  auto linha = [&](const char* tabela, const std::map<std::string, TnValor>& valores) {
    fw::teste::InserirLinhaMinima(Conexao(), tabela, valores);
  };
  constexpr int kComissao = 4801;
  linha("EVENTO", {{"CODIGOEVENTO", kComissao}, {"DATAINICIAL", Dia(1, 1, 2000)}, {"DESCREVENTO", TnValor("Comissões")},
                   {"CODIGOPROCED", kProcValorInformado}, {"CODIGOESTRUT", TnValor("01.01")}, {"REFEREVENTO", 2},
                   {"TIPOEVENTO", 1}, {"SALCOMIS", 1}});
  for (int mes = 0; mes < 14; ++mes) {
    const TnData compet = Dia(1, 1, 2024).SomarMeses(mes);  // 01/2024 to 02/2025
    const bool naJanela = mes >= 1 && mes <= 12;
    linha("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 70 + mes}, {"CODIGOTIPOCALC", 1},
                             {"COMPET", compet}, {"DATAINICIALFOLHA", compet}, {"DATAFINALFOLHA", compet.FimDoMes()},
                             {"FECHADO", TnValor("1")}});
    linha("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 70 + mes}, {"CODIGOFUNCCONTR", 51},
                            {"CODIGOEVENTO", kComissao}, {"VALOREVENTO", D(naJanela ? "300.00" : "9000.00")},
                            {"ORIGEMDADO", 1}});
  }
  TDadosRescisao dados = Daniel();
  TnAviso avisos;
  ASSERT_TRUE(dados.CalcularRescisao(&avisos)) << Texto(avisos);
  const std::pair<int, const char*> esperados[] = {
      {kEventoSaldoSalario, "4500.00"},
      {kEventoAvisoPrevio, "6240.00"},
      {kEventoDecimoTerceiro, "750.00"},
      {kEventoMedias13, "50.00"},
      {kEvento13Indenizado, "400.00"},
      {kEventoFeriasIndenizadas, "4800.00"},
      {kEventoFeriasIndenizadasUmTerco, "1600.00"},
      {kEventoFeriasProporcionais, "3600.00"},
      {kEventoFeriasProporcionaisTerco, "1200.00"},
      {kEventoFeriasAviso, "400.00"},
      {kEventoFeriasAvisoTerco, "133.33"},
  };
  for (auto [evento, valor] : esperados) EXPECT_EQ(ValorEvento(evento), D(valor)) << evento;
  EXPECT_EQ(Linhas("SELECT REMUNRESCISAO FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51"), "4800.00;");
}

// An experience contract of 45 + 45 days from 02/01/2025 (its term ends on
// 01/04/2025) ended on 28/02/2025: 32 days left, half of them 16 x 150,00 =
// 2.400,00 paid by the employer (CLT art. 479) or deducted from the worker
// (art. 480), as the cause's early-end flags of a contract under a year say.
// Nothing with the reciprocal early-end clause (art. 481), for a kind of
// contract without employment, or when the term ends on the termination.
TEST_P(RescisaoDemo, FimAntecipadoDoContratoAPrazo) {
  struct Caso {
    const char* nome;
    const char *empregador, *empregado, *clausula, *tipo;
    int dias;
    const char *art479, *art480;
  } casos[] = {
      {"by the employer", "1", "0", "0", nullptr, 45, "2400.00", "-1"},
      {"by the worker", "0", "1", "0", nullptr, 45, "-1", "2400.00"},
      {"cause without early end", "0", "0", "0", nullptr, 45, "-1", "-1"},
      {"reciprocal clause", "1", "0", "1", nullptr, 45, "-1", "-1"},
      {"a director", "1", "0", "0", "04", 45, "-1", "-1"},
      {"term ended on the termination", "1", "0", "0", nullptr, 58, "-1", "-1"},  // 02/01 + 58 - 1 = 28/02
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Conexao().Executar(
        "UPDATE FUNCCONTRATO SET DATAADM = :A, DIACONTREXP = :D, DIAPRORROGCONTREXP = :P, CLAUSULAASSEGRESC = :CL "
        "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51",
        {{"A", Dia(2, 1, 2025)}, {"D", c.dias}, {"P", c.dias == 45 ? 45 : 0}, {"CL", TnValor(c.clausula)}});
    Conexao().Executar("UPDATE CAUSADEMISSAO SET FIMCONTRANTECEMP1 = :E, FIMCONTRANTECFUNC1 = :F WHERE CODIGOCAUSA = 2",
                       {{"E", TnValor(c.empregador)}, {"F", TnValor(c.empregado)}});
    Conexao().Executar(
        "UPDATE TIPOCONTRATO SET TIPOCONTR = :T WHERE CODIGOTIPOCONTR = (SELECT CODIGOTIPOCONTR FROM FUNCCONTRATO "
        "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51)",
        {{"T", TnValor(c.tipo ? c.tipo : "02")}});
    TDadosRescisao dados = Daniel();
    TnAviso avisos;
    ASSERT_TRUE(dados.CalcularRescisao(&avisos)) << Texto(avisos);
    EXPECT_EQ(ValorEvento(kEventoIndenizacaoArt479), D(c.art479));
    EXPECT_EQ(ValorEvento(kEventoDescontoArt480), D(c.art480));
  }
}

// The demo's calculation gave Daniel's two termination receipts their items:
// the period 2023/24 its 30 due days, the period from 01/06/2024 its 9
// twelfths and the notice's one (Example 1's figures), with their totals
// (6.000,00 and 5.000,00, all earnings). A calculation replaces
// the calculated rows and keeps a typed one; the rows go with the receipts.
TEST_P(RescisaoDemo, ItensDosRecibosDaRescisao) {
  const char* kItens =
      "SELECT DATAINICIAL, CODIGOEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO FROM FERIASEVENTO WHERE CODIGOEMPRESA = "
      "1 AND CODIGOFUNCCONTR = 51 ORDER BY DATAINICIAL, CODIGOEVENTO";
  const std::string demo =
      "01/06/2023,170,30.00,4500.00,1;01/06/2023,172,0.00,1500.00,1;01/06/2023,5020,0.00,6000.00,1;"
      "01/06/2023,5021,0.00,6000.00,1;01/06/2023,5022,0.00,0.00,1;01/06/2023,5023,0.00,0.00,1;"
      "01/06/2024,187,9.00,3375.00,1;01/06/2024,188,0.00,1125.00,1;01/06/2024,189,1.00,375.00,1;"
      "01/06/2024,190,0.00,125.00,1;01/06/2024,5020,0.00,5000.00,1;01/06/2024,5021,0.00,5000.00,1;"
      "01/06/2024,5022,0.00,0.00,1;01/06/2024,5023,0.00,0.00,1;";
  EXPECT_EQ(Linhas(kItens), demo);

  Conexao().Executar("UPDATE FERIASEVENTO SET VALOREVENTO = 1 WHERE CODIGOFUNCCONTR = 51 AND CODIGOEVENTO = 170");
  Conexao().Executar("UPDATE FERIASEVENTO SET VALOREVENTO = 2, ORIGEMDADO = 2 WHERE CODIGOFUNCCONTR = 51 AND "
                     "CODIGOEVENTO = 190");
  TDadosRescisao dados = Daniel();
  TnAviso avisos;
  ASSERT_TRUE(dados.CalcularRescisao(&avisos)) << Texto(avisos);
  std::string recalculado = demo;
  recalculado.replace(recalculado.find("01/06/2024,190,0.00,125.00,1;"), 29, "01/06/2024,190,0.00,2.00,2;");
  EXPECT_EQ(Linhas(kItens), recalculado);

  // A simulation writes none.
  Conexao().Executar("DELETE FROM FERIASEVENTO WHERE CODIGOFUNCCONTR = 51");
  TDadosRescisao simulada = Daniel();
  simulada.simulado = true;
  ASSERT_TRUE(simulada.CalcularRescisao(&avisos)) << Texto(avisos);
  EXPECT_EQ(Linhas(kItens), "");
  TDadosRescisao outra = Daniel();
  ASSERT_TRUE(outra.CalcularRescisao(&avisos)) << Texto(avisos);
  EXPECT_EQ(Linhas(kItens), demo);

  // Another receipt's rows (a vacation enjoyed) are not the termination's.
  fw::teste::InserirLinhaMinima(Conexao(), "FERIASEVENTO",
                            {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"DATAINICIAL", Dia(1, 6, 2022)},
                             {"DATAINICIALFERIAS", Dia(1, 7, 2023)}, {"SEQRECIBOFERIAS", 1},
                             {"CODIGOEVENTO", kEventoFeriasDias}, {"VALOREVENTO", D("4500.00")}, {"ORIGEMDADO", 1}});
  ApagarFeriasEventoRescisao(Conexao(), 1, 51);
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, CODIGOEVENTO FROM FERIASEVENTO WHERE CODIGOFUNCCONTR = 51"),
            "01/06/2022,150;");
}

// A movement typed by its reference alone is priced as the month prices an
// entry. Daniel's hourly wage: 4.500,00 × 60 / 13.200 minutes (220 hours) =
// 20,4545…; 600 minutes (10 hours) of item 10 ("Horas Extras 50%", rate 50):
//  - by its procedure 4 (BsCalcVlrHora × reference × (100 + rate) / 6000):
//    20,4545… × 600 × 150 / 6000 = 306,818… → 306,82;
//  - without a procedure, by the kind of reference and rate alone:
//    20,4545… × 600 × 50 / 6000 = 102,272… → 102,27;
//  - an amount typed is the amount, whatever the reference;
//  - a procedure that reads another item's value cannot be priced in a
//    termination: nothing is calculated and the warning names the item.
TEST_P(RescisaoDemo, MovimentoPelaReferencia) {
  struct Caso {
    const char* nota;
    const char* preparar;
    const char* valor;
    const char* esperado;  // item 10's value; "" when the calculation refuses
  };
  const Caso casos[] = {
      {"procedimento 4", "", "0", "306.82"},
      {"sem procedimento", "UPDATE EVENTO SET CODIGOPROCED = 0 WHERE CODIGOEVENTO = 10", "0", "102.27"},
      {"valor digitado", "", "250", "250.00"},
      {"procedimento fora da rescisão",
       "UPDATE PROCEDIMENTO SET DETALHPROCED = 'ResultadoValor := EventoValor(180);' WHERE CODIGOPROCED = 4", "0", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    Conexao().StartTransaction(1);
    if (*c.preparar) Conexao().Executar(c.preparar);
    fw::teste::InserirLinhaMinima(Conexao(), "RESCISAOMOVIM",
                                  {{"CODIGOEMPRESA", TnValor(1)},
                                   {"CODIGOFUNCCONTR", TnValor(51)},
                                   {"COMPLEMENTAR", TnValor(1)},
                                   {"CODIGOEVENTO", TnValor(10)},
                                   {"SEQ", TnValor(1)},
                                   {"REFEREVENTO", TnValor(D("600"))},
                                   {"VALOREVENTO", TnValor(D(c.valor))}});
    TDadosRescisao dados = Daniel();
    TnAviso avisos;
    const bool calculou = dados.CalcularRescisao(&avisos);
    if (*c.esperado) {
      ASSERT_TRUE(calculou) << Texto(avisos);
      EXPECT_EQ(ValorEvento(10), D(c.esperado));
    } else {
      EXPECT_FALSE(calculou);
      EXPECT_NE(Texto(avisos).find("O procedimento do evento 10 lê o evento 180"), std::string::npos) << Texto(avisos);
    }
    Conexao().RollBack(1);
  }
}

// The termination's income-tax details (RESCISAOIRRF) by the monthly
// save's routine: the worker's incomes and deductions under his CPF, a
// dependant counted under its own CPF in the month's income, the alimony
// percentage under its single beneficiary's CPF; calculated again, the rows
// are replaced.
TEST_P(RescisaoDemo, DetalhesIRRFDaRescisao) {
  Conexao().Executar("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  Conexao().Executar("DELETE FROM DEPENDENTE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  Conexao().Executar("DELETE FROM PENSAOJUD WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  fw::teste::InserirLinhaMinima(Conexao(), "DEPENDENTE",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"CODIGODEPEND", 1},
                                 {"NOMEDEPEND", "Filha"}, {"DATANASC", Dia(1, 1, 2015)}, {"PARENTESCO", "01"},
                                 {"EHDEPENDENTEIR", "1"}, {"CPFDEPEND", "602.214.076-50"}});
  fw::teste::InserirLinhaMinima(Conexao(), "PENSAOJUD",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"CODIGOBENEF", 1},
                                 {"NOMEBENEF", "Beatriz"}, {"CPFBENEF", "315.926.535-88"}, {"TIPOPGTO", 1},
                                 {"PERCVALOR", D("10")}, {"DATAINICIAL", Dia(1, 1, 2020)}});
  Conexao().Executar("UPDATE RESCISAO SET PERCPENSAOJUD = 10 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  TnAviso avisos;
  TDadosRescisao dados = Daniel();
  ASSERT_TRUE(dados.CalcularRescisao(&avisos)) << Texto(avisos);
  const std::string esperado = Linhas(
      "SELECT CPF, INCIDESOCIALIRRF, VALOR, DATAPGTO, INDRRA FROM RESCISAOIRRF WHERE CODIGOEMPRESA = 1 AND "
      "CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1 ORDER BY CPF, INCIDESOCIALIRRF");
  // The balance of salary (11) and the 13th salary (12) with their INSS (41,
  // 42); the 10% alimony of the termination's base; the indemnified items
  // are outside the tax.
  EXPECT_EQ(esperado,
            "315.926.535-88,51,2195.10,10/03/2025,N;602.214.076-50,11,189.59,10/03/2025,N;"
            "602.214.076-50,12,189.59,10/03/2025,N;662.607.015-00,11,4500.00,10/03/2025,N;"
            "662.607.015-00,12,1125.00,10/03/2025,N;662.607.015-00,41,439.60,10/03/2025,N;"
            "662.607.015-00,42,84.38,10/03/2025,N;");
  TDadosRescisao outra = Daniel();
  ASSERT_TRUE(outra.CalcularRescisao(&avisos)) << Texto(avisos);
  EXPECT_EQ(Linhas("SELECT CPF, INCIDESOCIALIRRF, VALOR, DATAPGTO, INDRRA FROM RESCISAOIRRF WHERE CODIGOEMPRESA = 1 "
                   "AND CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1 ORDER BY CPF, INCIDESOCIALIRRF"),
            esperado);
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoDemo);

}  // namespace
}  // namespace nCargaRescisao_U_test
}  // namespace payroll
