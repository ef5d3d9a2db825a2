#include "nRuvDMFeriasEventoProf_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMRescisaoEventoProf_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/engine/nAulasProfessor_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/payroll/engine/nSaidaCalculo_U.h"

namespace corvane {
namespace nRuvDMFeriasEventoProf_U_test {

using namespace fw;
namespace {

using fw::teste::Data;

// The demo school's teacher Paula (company 20, contract 2001): 3.150,00 a
// month of class type 1 and 735,00 of class type 2; the school apportions
// its vacation (150) and one third (153) by class type.
class EventosProfTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Selecionar(20, 201, "01/01/2025", "31/12/2025");
  }
  payroll::TnChaveReciboProf Recibo() {
    payroll::TnChaveReciboProf c;
    c.empresa = 20;
    c.contrato = 2001;
    c.codigoTipoCalc = 2;
    c.dataInicial = Data("01/02/2024");
    c.dataInicialFerias = Data("01/04/2025");
    c.seqReciboFerias = 1;
    return c;
  }
  // Each listed row: item, class type, description, value, earnings, deductions.
  static std::string Listadas(TnDMClientDataSet& dm) {
    std::string r;
    auto& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
      r += ds.FieldByName("CODIGOEVENTO").ComoString() + "," + ds.FieldByName("CODIGOPROFTIPOAULA").ComoString() +
           "," + ds.FieldByName("DESCRPROFTIPOAULA").ComoString() + "," + ds.FieldByName("VALOREVENTO").ComoString() +
           "," + ds.FieldByName("PROVENTOS").ComoString() + "," + ds.FieldByName("DESCONTOS").ComoString() + ";";
    return r;
  }
};

// A receipt of 30 days on the month's class pay: its vacation 3.885,00 is
// 3.150,00 and 735,00, its one third 1.295,00 is 1.050,00 and 245,00; the
// INSS is not apportioned. The detail lists them as earnings.
TEST_P(EventosProfTeste, ReciboDeFeriasRepartidoPorTipoAula) {
  payroll::GravarRateioTipoAula(Conexao(), Recibo(), Data("01/04/2025"),
                                {{150, TnDecimal(3885)}, {153, TnDecimal(1295)}, {163, TnDecimal::DeTexto("466.20")}});
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, CODIGOPROFTIPOAULA, VALOREVENTO, ORIGEMDADO, CODIGOPERCALCULO FROM "
                   "CALCULOPROF WHERE CODIGOEMPRESA = 20 AND RESILICAOSEQ IS NULL ORDER BY CODIGOEVENTO, "
                   "CODIGOPROFTIPOAULA"),
            "150,1,3150.00,1,0;150,2,735.00,1,0;153,1,1050.00,1,0;153,2,245.00,1,0;");
  auto& dm = Abrir<TnRuvDMFeriasEventoProf>("TnRuvDMFeriasEventoProf");
  EXPECT_EQ(dm.PegarTipoObjeto(), 1);
  EXPECT_EQ(Listadas(dm),
            "150,1,Ensino Fundamental,3150.00,3150.00,;150,2,Ensino Médio,735.00,735.00,;"
            "153,1,Ensino Fundamental,1050.00,1050.00,;153,2,Ensino Médio,245.00,245.00,;");
  // Calculated again, the receipt's parts are replaced, not added.
  payroll::GravarRateioTipoAula(Conexao(), Recibo(), Data("01/04/2025"), {{150, TnDecimal(3885)}});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOPROF WHERE CODIGOEMPRESA = 20 AND RESILICAOSEQ IS NULL"), "2;");
  // A contract calculated as usual has no parts.
  Conexao().Executar("UPDATE FUNCCONTRATO SET FORMACALCULO = 1 WHERE CODIGOEMPRESA = 20 AND CODIGOFUNCCONTR = 2001");
  payroll::GravarRateioTipoAula(Conexao(), Recibo(), Data("01/04/2025"), {{150, TnDecimal(3885)}});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOPROF WHERE CODIGOEMPRESA = 20 AND RESILICAOSEQ IS NULL"), "0;");
}

// Paula's 30 days from 01/04/2025 calculated by the engine: her salary of
// classes is the month's class pay (3.885,00), the vacation and its one third
// are split by the class pay of April; the INSS (163) is not apportioned.
TEST_P(EventosProfTeste, CalculoDoReciboDeFeriasDoProfessor) {
  Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"DATAINICIAL", Data("01/02/2024")},
                          {"DATAINICIALFERIAS", Data("01/04/2025")}, {"SEQRECIBOFERIAS", 1},
                          {"DATAFINALFERIAS", Data("30/04/2025")}, {"DIASFERIAS", TnDecimal(30)},
                          {"PAGAUMTERCO", "1"}, {"DATAPGTO", Data("29/03/2025")}});
  payroll::TnPedidoCalculo pedido;
  pedido.empresa = 20;
  pedido.recibo = "2001:01/04/2025";
  payroll::TCalculoFolha calculo;
  payroll::CalcularPedido(Conexao(), pedido, calculo);
  EXPECT_EQ(calculo.Avisos().ObterMensagensEmString("\n"), "");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM FERIASEVENTO WHERE CODIGOEMPRESA = 20 AND CODIGOEVENTO IN "
                   "(150, 153) ORDER BY CODIGOEVENTO"),
            "150,3885.00;153,1295.00;");
  auto& dm = Abrir<TnRuvDMFeriasEventoProf>("TnRuvDMFeriasEventoProf");
  EXPECT_EQ(Listadas(dm),
            "150,1,Ensino Fundamental,3150.00,3150.00,;150,2,Ensino Médio,735.00,735.00,;"
            "153,1,Ensino Fundamental,1050.00,1050.00,;153,2,Ensino Médio,245.00,245.00,;");
  EXPECT_EQ(Linhas("SELECT DISTINCT CODIGOTIPOCALC, SEQRECIBOFERIAS FROM CALCULOPROF WHERE CODIGOEMPRESA = 20 AND "
                   "RESILICAOSEQ IS NULL"),
            "2,1;");
}

// Earnings and deductions by the pay item's kind; items of code 5000 or
// more, or of value 0, are not listed.
TEST_P(EventosProfTeste, ProventosDescontosEOQueNaoSeLista) {
  int seq = 0;
  const auto linha = [&](int evento, int tipo, const char* valor) {
    Semear("CALCULOPROF", {{"CODIGOEMPRESA", 20}, {"CODIGOPERCALCULO", 0}, {"CODIGOFUNCCONTR", 2001}, {"SEQ", ++seq},
                           {"CODIGOEVENTO", evento}, {"CODIGOPROFTIPOAULA", tipo},
                           {"DATAINICIAL", Data("01/02/2024")}, {"DATAINICIALFERIAS", Data("01/04/2025")},
                           {"SEQRECIBOFERIAS", 1}, {"VALOREVENTO", TnDecimal::DeTexto(valor)}, {"ORIGEMDADO", 1}});
  };
  linha(150, 1, "100");   // kind 1: earnings
  linha(163, 1, "8");     // kind 3: deductions
  linha(167, 1, "100");   // kind 7, a base: neither
  linha(153, 2, "0");     // no value
  linha(5030, 1, "8");    // a system item
  auto& dm = Abrir<TnRuvDMFeriasEventoProf>("TnRuvDMFeriasEventoProf");
  EXPECT_EQ(Listadas(dm), "150,1,Ensino Fundamental,100.00,100.00,;163,1,Ensino Fundamental,8.00,,8.00;"
                          "167,1,Ensino Fundamental,100.00,,;");
}

// A termination's parts carry its complement and are listed through the
// termination row.
TEST_P(EventosProfTeste, RescisaoRepartidaPorTipoAula) {
  Semear("RESCISAO", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"COMPLEMENTAR", 1},
                      {"DATARESC", Data("31/03/2025")}});
  payroll::TnChaveReciboProf c;
  c.empresa = 20;
  c.contrato = 2001;
  c.complementar = 1;
  c.codigoTipoCalc = 60;
  Conexao().Executar("UPDATE EVENTOEMP SET RATEIOTIPOAULA = '1' WHERE CODIGOEMPRESA = 20 AND CODIGOEVENTO = 410");
  payroll::GravarRateioTipoAula(Conexao(), c, Data("31/03/2025"), {{410, TnDecimal(3885)}, {150, TnDecimal(0)}});
  auto& dm = Abrir<TnRuvDMRescisaoEventoProf>("TnRuvDMRescisaoEventoProf");
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;CODIGOEVENTO;CODIGOPROFTIPOAULA");
  EXPECT_EQ(Listadas(dm), "410,1,Ensino Fundamental,3150.00,3150.00,;410,2,Ensino Médio,735.00,735.00,;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOPROF WHERE COMPLEMENTAR = 1 AND CODIGOTIPOCALC = 60"), "2;");
}

// Paula dismissed on 31/03/2025 and her termination calculated by the
// engine: her salary of classes (3.885,00) gives the 13th salary of 3/12,
// 971,25, which, apportioned at the school, is split by March's class pay;
// the detail lists its parts. (The month's salary balance is the March
// payroll's.)
TEST_P(EventosProfTeste, CalculoDaRescisaoDoProfessor) {
  Semear("RESCISAO", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"COMPLEMENTAR", 1}, {"TIPORESCISAO", 1},
                      {"CODIGOCAUSA", 2}, {"AVISOPREVIO", 2}, {"DATAAVPREVIO", Data("31/03/2025")},
                      {"DATARESC", Data("31/03/2025")}, {"DATAPGTORESC", Data("10/04/2025")},
                      {"SALFINAL", TnDecimal(3885)}, {"SALDOFGTS", TnDecimal(0)}});
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 20}, {"CODIGOEVENTO", 31}, {"DATAINICIAL", Data("01/01/2024")},
                       {"STATUS", 1}, {"RATEIOTIPOAULA", "1"}, {"IDETABRUBREXTERIOR", "N"}});
  payroll::TDadosRescisao dados;
  dados.Configurar(20, 2001, 2, 0, 1, Data("31/03/2025"), false);
  TnAviso avisos;
  ASSERT_TRUE(dados.CalcularRescisao(&avisos));
  EXPECT_EQ(Linhas("SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 20 AND CODIGOEVENTO = 31"),
            "971.25;");
  auto& dm = Abrir<TnRuvDMRescisaoEventoProf>("TnRuvDMRescisaoEventoProf");
  EXPECT_EQ(Listadas(dm), "31,1,Ensino Fundamental,787.50,787.50,;31,2,Ensino Médio,183.75,183.75,;");
  EXPECT_EQ(Linhas("SELECT DISTINCT CODIGOTIPOCALC, CODIGOPERCALCULO FROM CALCULOPROF WHERE CODIGOEMPRESA = 20 AND "
                   "RESILICAOSEQ IS NULL"),
            "60,0;");
}

TAVIREL_NOS_DOIS_MOTORES(EventosProfTeste);

}  // namespace
}  // namespace nRuvDMFeriasEventoProf_U_test
}  // namespace corvane
