#include "nruvDMEventoFixoPadrao_U.h"

#include <gtest/gtest.h>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRuvUtilPrevidenciaComplementar_U.h"

namespace corvane {
namespace nruvDMEventoFixoPadrao_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

class EventoFixoPadraoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    SelecionarDemo();
    Esvaziar({"EVENTOFIXOPADRAO"});
    // 4999: both fields (procedure 3); 4990: procedure 75 with kind 2;
    // 4996: a payroll loan; 4998: private pension; 10 (the demo's):
    // overtime, by the hour.
    Evento(4999, 3, 2, "01.03");
    Evento(4990, 75, 2, "01.03");
    Evento(4996, 3, 2, "97.05.04");
    Evento(4998, 3, 2, "97.10.20");
  }
  void Evento(int codigo, int proced, int tipoReferencia, const char* estrutura) {
    Semear("EVENTO", {{"CODIGOEVENTO", codigo}, {"DESCREVENTO", "Evento " + std::to_string(codigo)},
                      {"CODIGOPROCED", proced}, {"REFEREVENTO", tipoReferencia},
                      {"CODIGOESTRUT", std::string(estrutura)}});
  }
  void Guardado(int evento, const char* inicial, const char* final, const char* valor = "10") {
    Semear("EVENTOFIXOPADRAO", {{"CODIGOEVENTO", evento}, {"COMPETINICIAL", fw::teste::Data(inicial)},
                                {"COMPETFINAL", fw::teste::Data(final)}, {"REFEREVENTO", TnDecimal()},
                                {"VALOREVENTO", fw::teste::Dec(valor)}});
  }
  TnruvDMEventoFixoPadrao& Modulo() { return Abrir<TnruvDMEventoFixoPadrao>("TnruvDMEventoFixoPadrao"); }
  void Fechar() { InstanciasDM(Contexto()).DestruirDMDefinitivo("TnruvDMEventoFixoPadrao"); }
  static void Salvar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    Digitar(dm, campos);
    dm.Gravar();
  }
  static std::int64_t Quantos(const char* condicao = "") {
    return PegarQtdRegistro("EVENTOFIXOPADRAO", "*", condicao);
  }
};

// A new range of the item that shares a competence with a stored one is
// refused, its bounds included; a later range, or another item, passes.
TEST_P(EventoFixoPadraoTeste, SobreposicaoDeCompetencias) {
  Guardado(10, "01/01/2024", "01/06/2024");
  const std::string existe = kMsgEventoFixoPadraoJaCadastrado;
  struct Caso {
    const char* evento;
    const char* inicial;
    const char* final;
    std::string erro;
  };
  for (const Caso& c : {Caso{"10", "06/2024", "12/2024", existe}, Caso{"10", "01/2023", "01/2024", existe},
                        Caso{"10", "02/2024", "03/2024", existe}, Caso{"10", "01/2023", "12/2024", existe},
                        Caso{"4999", "01/2024", "06/2024", ""}, Caso{"10", "07/2024", "12/2024", ""},
                        Caso{"10", "01/2023", "12/2023", ""}}) {
    auto& dm = Modulo();
    EXPECT_EQ(Erro(dm, [&] {
                Salvar(dm, {{"CODIGOEVENTO", c.evento}, {"COMPETINICIAL", c.inicial}, {"COMPETFINAL", c.final},
                            {"REFEREVENTO", "1"}});
              }),
              c.erro)
        << c.evento << " " << c.inicial << " " << c.final;
  }
  EXPECT_EQ(Quantos("CODIGOEVENTO = 10"), 3);
  EXPECT_EQ(Quantos("CODIGOEVENTO = 4999"), 1);
}

// Editing a saved entry's amounts runs no overlap test, and its key stays.
TEST_P(EventoFixoPadraoTeste, EdicaoSemTesteDeSobreposicao) {
  Guardado(4999, "01/01/2024", "01/06/2024");
  auto& dm = Modulo();
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOEVENTO", {TnValor(4999)}));
  ds.Edit();
  DigitarCampo(dm, "VALOREVENTO", "25,50");
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(PegarValorCampo("EVENTOFIXOPADRAO", "VALOREVENTO").ComoDecimal(), fw::teste::Dec("25.50"));
  ds.Edit();
  EXPECT_NE(Erro(dm, [&] { DigitarCampo(dm, "COMPETFINAL", "12/2024"); }), "");
  dm.Cancelar();
  EXPECT_EQ(PegarValorCampo("EVENTOFIXOPADRAO", "COMPETFINAL").ComoData(), fw::teste::Data("01/06/2024"));
}

// From 5000 up: cleared the moment it is typed and refused, outside an import.
TEST_P(EventoFixoPadraoTeste, EventoInterno) {
  auto& dm = Modulo();
  dm.nClientDataSet().Append();
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "CODIGOEVENTO", "5000"); }),
            "CODIGOEVENTO: Os Eventos acima de 5000 não podem ser incluídos! São internos do Sistema.");
  EXPECT_TRUE(dm.nClientDataSet().FieldByName("CODIGOEVENTO").EhNulo());
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "CODIGOEVENTO", "4999"); }), "");
  dm.Cancelar();
  dm.SetImportacao(true);
  dm.nClientDataSet().Append();
  dm.nClientDataSet().FieldByName("CODIGOEVENTO").DefinirValor(5000);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOEVENTO").ComoInteger(), 5000);
  dm.Cancelar();
}

// Items entered by other screens.
TEST_P(EventoFixoPadraoTeste, EventosDeOutrasRotinas) {
  struct Caso {
    const char* evento;
    std::string erro;
  };
  for (const Caso& c : {Caso{"4996", std::string("CODIGOEVENTO: ") + kMsgEmprestimoCredito},
                        Caso{"4998", std::string("CODIGOEVENTO: ") + kMsgPrevidenciaSoPorFuncionario}}) {
    auto& dm = Modulo();
    EXPECT_EQ(Erro(dm, [&] {
                Salvar(dm, {{"CODIGOEVENTO", c.evento}, {"COMPETINICIAL", "01/2025"}, {"COMPETFINAL", "12/2025"},
                            {"VALOREVENTO", "5"}});
              }),
              c.erro)
        << c.evento;
  }
  EXPECT_EQ(Quantos(), 0);
}

// The item's rubric must be in force at the last competence.
TEST_P(EventoFixoPadraoTeste, RubricaESocialNaCompetenciaFinal) {
  Semear("ESOCIALEVENTO", {{"CODIGOEVENTOESOCIAL", 9901}, {"DATAINICIAL", fw::teste::Data("01/01/2020")},
                           {"DATAFINAL", fw::teste::Data("31/12/2024")}});
  ExecutarSQLDireto("UPDATE EVENTO SET GERARESOCIAL = '1', CODIGOEVENTOESOCIAL = 9901 WHERE CODIGOEVENTO = 4999");
  struct Caso {
    const char* final;
    bool recusado;
  };
  for (const Caso& c : {Caso{"12/2024", false}, Caso{"01/2025", true}}) {
    auto& dm = Modulo();
    const std::string erro = Erro(dm, [&] {
      Salvar(dm, {{"CODIGOEVENTO", "4999"}, {"COMPETINICIAL", c.final}, {"COMPETFINAL", c.final},
                  {"VALOREVENTO", "5"}});
    });
    if (c.recusado)
      EXPECT_NE(erro.find("Competência Final"), std::string::npos) << erro;
    else
      EXPECT_EQ(erro, "");
  }
}

// On the desktop the item decides the open field; procedure 75 takes the
// value here (this is no worker's fixed entry). Empty amounts are stored as 0.
TEST_P(EventoFixoPadraoTeste, CampoDeEntradaPeloEvento) {
  Evento(4991, 98, 1, "01.03");
  Evento(4994, 2, 1, "01.01");
  Evento(4995, 2, 2, "01.01");
  struct Caso {
    const char* evento;
    bool referencia, valor;
  };
  for (const Caso& c : {Caso{"4990", false, true}, Caso{"4991", true, true}, Caso{"4994", true, false},
                        Caso{"4995", false, true}, Caso{"4999", true, true}}) {
    auto& dm = Modulo();
    dm.nClientDataSet().Append();
    DigitarCampo(dm, "CODIGOEVENTO", c.evento);
    EXPECT_EQ(dm.EstadoCampo("REFEREVENTO").enabled, c.referencia) << c.evento;
    EXPECT_EQ(dm.EstadoCampo("VALOREVENTO").enabled, c.valor) << c.evento;
    dm.Cancelar();
  }
  auto& dm = Modulo();
  ASSERT_EQ(Erro(dm, [&] {
              Salvar(dm, {{"CODIGOEVENTO", "4994"}, {"COMPETINICIAL", "01/2025"}, {"COMPETFINAL", "12/2025"},
                          {"REFEREVENTO", "0:08"}});
            }),
            "");
  EXPECT_EQ(PegarValorCampo("EVENTOFIXOPADRAO", "REFEREVENTO").ComoDecimal(), TnDecimal(8));
  EXPECT_TRUE(PegarValorCampo("EVENTOFIXOPADRAO", "VALOREVENTO").ComoDecimal().EhZero());
}

// In the cloud the field expressions decide, and a new entry of an item that
// takes only a value stores the reference as 0.
TEST_P(EventoFixoPadraoTeste, NaNuvemGuardaZeroNoCampoQueOEventoNaoUsa) {
  Evento(4995, 2, 2, "01.01");
  ModosHost(Contexto()).cloud = true;
  auto& dm = Modulo();
  ASSERT_NE(dm.GetDefinicao("REFEREVENTO").Expressao(TnSlotExpressao::Enabled), "");
  dm.nClientDataSet().Append();
  dm.nClientDataSet().FieldByName("REFEREVENTO").DefinirValor(fw::teste::Dec("3"));
  EXPECT_EQ(Erro(dm, [&] {
              for (const auto& [campo, texto] : TnParesCampo{{"CODIGOEVENTO", "4995"},
                                                             {"COMPETINICIAL", "01/2025"},
                                                             {"COMPETFINAL", "12/2025"},
                                                             {"VALOREVENTO", "40"}})
                DigitarCampo(dm, campo, texto);
              dm.Gravar();
            }),
            "");
  EXPECT_TRUE(PegarValorCampo("EVENTOFIXOPADRAO", "REFEREVENTO").ComoDecimal().EhZero());
  EXPECT_EQ(PegarValorCampo("EVENTOFIXOPADRAO", "VALOREVENTO").ComoDecimal(), TnDecimal(40));
}

TAVIREL_NOS_DOIS_MOTORES(EventoFixoPadraoTeste);

// The demo's standard fixed entry.
class EventoFixoPadraoDemoTeste : public fw::teste::TnTesteModulo {};

TEST_P(EventoFixoPadraoDemoTeste, DemoTemUmEventoFixoPadrao) {
  SelecionarDemo();
  auto& dm = Abrir("TnruvDMEventoFixoPadrao");
  ASSERT_FALSE(dm.nClientDataSet().IsEmpty());
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOEVENTO").ComoInteger(), 100);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("VALOREVENTO").ComoDecimal(), TnDecimal(80));
  auto& consulta = Abrir("TnruvDCEventoFixoPadrao");
  EXPECT_FALSE(consulta.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_EQ(consulta.nClientDataSet().FieldByName("CODIGOEVENTO").ComoInteger(), 100);
}

TAVIREL_NOS_DOIS_MOTORES(EventoFixoPadraoDemoTeste);

}  // namespace
}  // namespace nruvDMEventoFixoPadrao_U_test
}  // namespace corvane
