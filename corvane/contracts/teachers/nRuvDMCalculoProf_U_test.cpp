#include "nRuvDMCalculoProf_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "nRuvDCCalculoProf_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/engine/nSaidaCalculo_U.h"

namespace corvane {
namespace nRuvDMCalculoProf_U_test {

using namespace fw;
namespace {

using fw::teste::Data;

// The demo school (company 20): Paula (contract 2001) gives 20:00 a week of
// class type 1 at 30,00 and 04:00 of class type 2 at 35,00; March 2025 is
// period 201. Its pay items 410 (class hours) and 411 (class absences) pay
// the contracts per class type.
constexpr int kEscola = 20, kPeriodo = 201, kPaula = 2001;

class CalculoProfTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Selecionar(kEscola, kPeriodo, "01/01/2025", "31/12/2025");
  }
  // The period calculated as the calculation screen does; its warnings.
  std::string Calcular() {
    payroll::TnPedidoCalculo pedido;
    pedido.empresa = kEscola;
    pedido.periodo = kPeriodo;
    payroll::TCalculoFolha calculo;
    payroll::CalcularPedido(Conexao(), pedido, calculo);
    return calculo.Avisos().ObterMensagensEmString("\n");
  }
  std::string Item(int evento) {
    return Linhas("SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 20 AND CODIGOPERCALCULO = 201 AND "
                  "CODIGOFUNCCONTR = 2001 AND CODIGOEVENTO = " +
                  std::to_string(evento));
  }
  // The class-type rows of the month: item, class type, reference, base, value, origin.
  std::string PorTipoAula() {
    return Linhas(
        "SELECT CODIGOEVENTO, CODIGOPROFTIPOAULA, REFEREVENTO, CAST(BASEEVENTO AS NUMERIC(18,2)), VALOREVENTO, "
        "ORIGEMDADO FROM CALCULOPROF WHERE CODIGOEMPRESA = 20 AND CODIGOPERCALCULO = 201 AND CODIGOFUNCCONTR = 2001 "
        "ORDER BY CODIGOEVENTO, CODIGOPROFTIPOAULA, ORIGEMDADO");
  }
};

// 20 x (4,5 + 0,75) = 105,00 hours at 30,00 and 21,00 hours at 35,00: the
// class hours pay 3.885,00, the salary of classes pays nothing of its own,
// INSS 3.885,00 x 12% - 106,59 = 359,61 and FGTS 8% = 310,80.
TEST_P(CalculoProfTeste, MarcoDaEscolaPorTipoAula) {
  EXPECT_EQ(Calcular(), "");
  EXPECT_EQ(Item(410), "3885.00;");
  EXPECT_EQ(Item(1), "");
  EXPECT_EQ(Item(70), "359.61;");
  EXPECT_EQ(Item(5030), "310.80;");
  EXPECT_EQ(PorTipoAula(), "410,1,105.00,30.00,3150.00,1;410,2,21.00,35.00,735.00,1;");
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOCALC FROM CALCULOPROF WHERE CODIGOEMPRESA = 20 AND CODIGOPERCALCULO = 201 GROUP BY "
                   "CODIGOTIPOCALC"), "1;");
}

// What changes the class pay, one case at a time on the demo school.
TEST_P(CalculoProfTeste, CasosDoPagamentoPorTipoAula) {
  struct Caso {
    const char* nome;
    std::function<void()> preparar;
    const char *horas, *faltas, *porTipo;
  };
  const Caso casos[] = {
      {"a row ending on 15/03, another of 10:00 from 16/03",
       [&] {
         Conexao().Executar(
             "UPDATE FUNCCONTRATOPROF SET DATAFINAL = :F, STATUS = 2 WHERE CODIGOEMPRESA = 20 AND CODIGOFUNCCONTR = "
             "2001 AND CODIGOPROFTIPOAULA = 1",
             {{"F", Data("15/03/2025")}});
         Semear("FUNCCONTRATOPROF", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"CODIGOPROFTIPOAULA", 1},
                                     {"DATAINICIAL", Data("16/03/2025")}, {"QTDEHORADIURNA", 600},
                                     {"QTDEHORANOTURNA", 0}, {"CODIGOMOTIVO", 1}});
       },
       "3097.50;", "", "410,1,78.75,30.00,2362.50,1;410,2,21.00,35.00,735.00,1;"},
      {"a leave that missed 120 minutes of class type 1",
       [&] {
         Semear("AFASTAMENTOPROF", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"DATAAFAST", Data("10/03/2025")},
                                    {"SEQ", 1}, {"CODIGOPROFTIPOAULA", 1}, {"QTDEHORAFALTA", 120}});
       },
       "3885.00;", "60.00;", "410,1,105.00,30.00,3150.00,1;410,2,21.00,35.00,735.00,1;411,1,2.00,30.00,60.00,1;"},
      {"a contract calculated as usual",
       [&] {
         Conexao().Executar(
             "UPDATE FUNCCONTRATO SET FORMACALCULO = 1 WHERE CODIGOEMPRESA = 20 AND CODIGOFUNCCONTR = 2001");
       },
       "", "", ""},
      {"a company without the teacher calculation",
       [&] { Conexao().Executar("UPDATE CFGEMPRESARUV SET UTILCALCPROF = '0' WHERE CODIGOEMPRESA = 20"); }, "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Conexao().StartTransaction();
    c.preparar();
    EXPECT_EQ(Calcular(), "");
    EXPECT_EQ(Item(410), c.horas);
    EXPECT_EQ(Item(411), c.faltas);
    EXPECT_EQ(PorTipoAula(), c.porTipo);
    Conexao().RollBack();
  }
}

// A recalculation replaces the calculated rows and keeps a typed one.
TEST_P(CalculoProfTeste, RecalculoMantemODigitado) {
  auto& dm = Abrir<TnRuvDMCalculoProf>("TnRuvDMCalculoProf");
  Digitar(dm, {{"CODIGOEMPRESA", "20"}, {"CODIGOPERCALCULO", "201"}, {"CODIGOFUNCCONTR", "2001"},
               {"CODIGOEVENTO", "100"}, {"CODIGOPROFTIPOAULA", "1"}, {"VALOREVENTO", "50,00"}});
  dm.Gravar();
  EXPECT_EQ(Calcular(), "");
  const std::string primeira = Linhas("SELECT SEQ FROM CALCULOPROF WHERE ORIGEMDADO = 1 ORDER BY SEQ");
  EXPECT_EQ(Calcular(), "");
  EXPECT_EQ(PorTipoAula(), "100,1,0.00,0.00,50.00,2;410,1,105.00,30.00,3150.00,1;410,2,21.00,35.00,735.00,1;");
  EXPECT_NE(Linhas("SELECT SEQ FROM CALCULOPROF WHERE ORIGEMDADO = 1 ORDER BY SEQ"), primeira);
}

// A typed row: typed origin, the next numbers of GEN_SEQCALCULOPROF one
// after the other (whoever types), empty amounts 0, and no change of the
// person's until something is typed.
TEST_P(CalculoProfTeste, ValoresDeUmItemDigitado) {
  auto& um = Abrir<TnRuvDMCalculoProf>("TnRuvDMCalculoProf");
  auto& outro = Abrir<TnRuvDMCalculoProf>("TnRuvDMCalculoProfCloud");
  std::int64_t anterior = 0;
  for (TnRuvDMCalculoProf* dm : {&um, &outro}) {
    auto& ds = dm->nClientDataSet();
    ds.Append();
    EXPECT_FALSE(ds.HouveAlteracoes());
    EXPECT_EQ(ds.FieldByName("ORIGEMDADO").ComoInteger(), 2);
    for (const char* campo : {"REFEREVENTO", "VALOREVENTO", "BASEEVENTO"})
      EXPECT_TRUE(ds.FieldByName(campo).ComoDecimal().EhZero()) << campo;
    const std::int64_t seq = ds.FieldByName("SEQ").ComoInt64();
    if (anterior) {
      EXPECT_EQ(seq, anterior + 1);
    }
    anterior = seq;
    ds.Cancel();
  }
}

TEST_P(CalculoProfTeste, ClassesEConsulta) {
  auto& consulta = Abrir("TnRuvDCCalculoProf");
  EXPECT_EQ(consulta.PegarTipoObjeto(), 2);
  EXPECT_EQ(Abrir("TnRuvDMCalculoProf").PegarTipoObjeto(), 1);
  EXPECT_EQ(Abrir("TnRuvDMCalculoProfCloud").PegarVerificaSelecao(), "CodigoEmpresa;CodigoPerCalculo");
}

TAVIREL_NOS_DOIS_MOTORES(CalculoProfTeste);

}  // namespace
}  // namespace nRuvDMCalculoProf_U_test
}  // namespace corvane
