#include "nRuvDMHistEventoFixoPadrao_U.h"

#include <gtest/gtest.h>

#include "nRegrasGradeLancamento_U.h"  // kRotuloPeriodoCalculo
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMHistEventoFixoPadrao_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class HistEventoFixoPadraoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    SelecionarDemo();
    Esvaziar({"HISTEVENTOFIXOPADRAO"});
    Evento(4999, 3, 2);   // both fields
    Evento(4990, 75, 2);  // procedure 75, kind value
    Evento(4991, 98, 1);  // both fields, kind hours
    Evento(4994, 2, 1);   // hours
    Evento(4995, 2, 2);   // value
  }
  void Evento(int codigo, int proced, int tipoReferencia) {
    Semear("EVENTO", {{"CODIGOEVENTO", codigo}, {"DESCREVENTO", "Evento " + std::to_string(codigo)},
                      {"CODIGOPROCED", proced}, {"REFEREVENTO", tipoReferencia},
                      {"CODIGOESTRUT", std::string("01.03")}});
  }
  TnDMClientDataSet& Modulo() { return Abrir("TnRuvDMHistEventoFixoPadrao"); }
  static void Salvar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    Digitar(dm, campos);
    dm.Gravar();
  }
};

// The fixed entries' rule: procedure 75 by reference, 98 both fields.
TEST_P(HistEventoFixoPadraoTeste, CampoDeEntradaPeloEvento) {
  struct Caso {
    const char* evento;
    bool referencia, valor;
  };
  for (const Caso& c : {Caso{"4990", true, false}, Caso{"4991", true, true}, Caso{"4994", true, false},
                        Caso{"4995", false, true}, Caso{"4999", true, true}}) {
    auto& dm = Modulo();
    dm.nClientDataSet().Append();
    DigitarCampo(dm, "CODIGOEVENTO", c.evento);
    EXPECT_EQ(dm.EstadoCampo("REFEREVENTO").enabled, c.referencia) << c.evento;
    EXPECT_EQ(dm.EstadoCampo("VALOREVENTO").enabled, c.valor) << c.evento;
    dm.Cancelar();
  }
}

// The selection gives the company and period; empty amounts become 0; the
// period holds one row of an item, and another period takes the same item.
TEST_P(HistEventoFixoPadraoTeste, UmaLinhaPorEventoEPeriodo) {
  auto& dm = Modulo();
  ASSERT_EQ(Erro(dm, [&] { Salvar(dm, {{"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "12,50"}}); }), "");
  EXPECT_EQ(PegarValorCampo("HISTEVENTOFIXOPADRAO", "CODIGOPERCALCULO").ComoInteger(), fw::teste::kPeriodoDemo);
  EXPECT_EQ(PegarValorCampo("HISTEVENTOFIXOPADRAO", "CODIGOEMPRESA").ComoInteger(), fw::teste::kEmpresaDemo);
  EXPECT_TRUE(PegarValorCampo("HISTEVENTOFIXOPADRAO", "REFEREVENTO").ComoDecimal().EhZero());
  EXPECT_EQ(Erro(dm, [&] { Salvar(dm, {{"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "1"}}); }),
            std::string("CODIGOEVENTO: ") + kMsgHistEventoFixoPadraoDuplicado);
  EXPECT_EQ(PegarQtdRegistro("HISTEVENTOFIXOPADRAO", "*"), 1);
  // The saved row's amounts can be corrected.
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(4999)}));
  dm.nClientDataSet().Edit();
  DigitarCampo(dm, "VALOREVENTO", "13");
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(PegarValorCampo("HISTEVENTOFIXOPADRAO", "VALOREVENTO").ComoDecimal(), TnDecimal(13));

  Selecionar(fw::teste::kEmpresaDemo, 2, "01/04/2025", "30/04/2025");
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMHistEventoFixoPadrao");
  auto& outro = Modulo();
  EXPECT_TRUE(outro.nClientDataSet().IsEmpty());
  EXPECT_EQ(Erro(outro, [&] { Salvar(outro, {{"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "1"}}); }), "");
  EXPECT_EQ(PegarQtdRegistro("HISTEVENTOFIXOPADRAO", "*", "CODIGOEVENTO = 4999"), 2);
}

TEST_P(HistEventoFixoPadraoTeste, EventoInterno) {
  auto& dm = Modulo();
  dm.nClientDataSet().Append();
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "CODIGOEVENTO", "5000"); }),
            "CODIGOEVENTO: Os Eventos acima de 5000 não podem ser incluídos! São internos do Sistema.");
  EXPECT_TRUE(dm.nClientDataSet().FieldByName("CODIGOEVENTO").EhNulo());
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "CODIGOEVENTO", "4999"); }), "");
  dm.Cancelar();
}

// The item's rubric must be in force at the period's competence (03/2025).
TEST_P(HistEventoFixoPadraoTeste, RubricaESocialNaCompetenciaDoPeriodo) {
  Semear("ESOCIALEVENTO", {{"CODIGOEVENTOESOCIAL", 9901}, {"DATAINICIAL", fw::teste::Data("01/01/2020")},
                           {"DATAFINAL", fw::teste::Data("31/12/2024")}});
  ExecutarSQLDireto("UPDATE EVENTO SET GERARESOCIAL = '1', CODIGOEVENTOESOCIAL = 9901 WHERE CODIGOEVENTO = 4999");
  auto& dm = Modulo();
  const std::string erro = Erro(dm, [&] { Salvar(dm, {{"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "1"}}); });
  EXPECT_NE(erro.find(kRotuloPeriodoCalculo), std::string::npos) << erro;
  ExecutarSQLDireto("UPDATE ESOCIALEVENTO SET DATAFINAL = NULL WHERE CODIGOEVENTOESOCIAL = 9901");
  EXPECT_EQ(Erro(dm, [&] { Salvar(dm, {{"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "1"}}); }), "");
}

// The twin lists the history read only.
TEST_P(HistEventoFixoPadraoTeste, ConsultaSomenteLeitura) {
  Semear("HISTEVENTOFIXOPADRAO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOEVENTO", 4999},
                                  {"REFEREVENTO", TnDecimal()}, {"VALOREVENTO", TnDecimal(7)}});
  auto& consulta = Abrir("TnRuvDCHistEventoFixoPadrao");
  EXPECT_FALSE(consulta.ActionHabilitada(TnDataSetAction::Insert));
  ASSERT_FALSE(consulta.nClientDataSet().IsEmpty());
  EXPECT_EQ(consulta.nClientDataSet().FieldByName("VALOREVENTO").ComoDecimal(), TnDecimal(7));
}

TAVIREL_NOS_DOIS_MOTORES(HistEventoFixoPadraoTeste);

}  // namespace
}  // namespace nRuvDMHistEventoFixoPadrao_U_test
}  // namespace corvane
