#include "nRuvDMFuncContratoProf_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nPeriodosContratoProf_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncContratoProf_U_test {

using namespace fw;
namespace {

using fw::teste::Data;

TEST(PeriodosContratoProfTeste, SeisCodigosEReticencias) {
  EXPECT_EQ(JuntarPeriodosContratoProf({}), "");
  EXPECT_EQ(JuntarPeriodosContratoProf({3}), "3");
  EXPECT_EQ(JuntarPeriodosContratoProf({1, 2, 3, 4, 5, 6}), "1, 2, 3, 4, 5, 6");
  EXPECT_EQ(JuntarPeriodosContratoProf({1, 2, 3, 4, 5, 6, 7}), "1, 2, 3, 4, 5, 6...");
}

TEST(PeriodosContratoProfTeste, MensagemDaSobreposicao) {
  EXPECT_EQ(MensagemContratoProfOutroPeriodo(Data("01/02/2025"), Data("31/05/2025")),
            "Data já contempla outro período\r\nPeríodo conteplado: \r\nData Inicial: 01/02/2025\r\n"
            "Data Final: 31/05/2025");
  EXPECT_EQ(MensagemContratoProfOutroPeriodo(Data("01/02/2025"), TnData()),
            "Data já contempla outro período\r\nPeríodo conteplado: \r\nData Inicial: 01/02/2025");
}

// Ana (company 1, contract 1, admitted 01/02/2024) teaching two class types.
class RuvDMFuncContratoProfTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCSALARIOPROF", "FUNCCONTRATOPROF", "CALCULOPROF", "RESILICAOITEM", "RESILICAO", "PROFTIPOAULA"});
    Semear("PROFTIPOAULA", {{"CODIGOEMPRESA", 1}, {"CODIGOPROFTIPOAULA", 1}, {"DESCRPROFTIPOAULA", "Fundamental"},
                            {"INSALUBRE", "0"}});
    Semear("PROFTIPOAULA", {{"CODIGOEMPRESA", 1}, {"CODIGOPROFTIPOAULA", 2}, {"DESCRPROFTIPOAULA", "Médio"},
                            {"INSALUBRE", "0"}});
  }
  TnRuvDMFuncContratoProf& Contratos() { return Abrir<TnRuvDMFuncContratoProf>("TnRuvDMFuncContratoProf"); }
  void Linha(int tipo, const char* inicio, const char* fim, int status = 1) {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", 1},       {"CODIGOFUNCCONTR", 1},
                                     {"CODIGOPROFTIPOAULA", tipo}, {"DATAINICIAL", Data(inicio)},
                                     {"QTDEHORADIURNA", std::int64_t{1200}}, {"QTDEHORANOTURNA", std::int64_t{0}},
                                     {"CODIGOMOTIVO", 1},         {"STATUS", status},
                                     {"ORIGEMDADO", 2},           {"CODIGOUSUARIO", 1}};
    if (fim) c["DATAFINAL"] = Data(fim);
    Semear("FUNCCONTRATOPROF", c);
  }
  static TnParesCampo Campos(const char* tipo, const char* inicio, const char* fim = "") {
    TnParesCampo campos{{"CODIGOEMPRESA", "1"},      {"CODIGOFUNCCONTR", "1"},   {"CODIGOPROFTIPOAULA", tipo},
                        {"DATAINICIAL", inicio},     {"QTDEHORADIURNA", "20:00"}, {"QTDEHORANOTURNA", "0"},
                        {"CODIGOMOTIVO", "1"}};
    if (*fim) campos.push_back({"DATAFINAL", fim});
    return campos;
  }
  // A period of the company in which Ana takes part and whose teacher items
  // used the class type.
  void PeriodoUsando(int codigo, const char* compet, const char* fimFolha, int tipoAula, int tipoCalc = 1) {
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", codigo}, {"CODIGOTIPOCALC", tipoCalc},
                              {"COMPET", Data(compet)}, {"DATAINICIALFOLHA", Data(compet)},
                              {"DATAFINALFOLHA", Data(fimFolha)}, {"DATAPGTO", Data(fimFolha)},
                              {"DATAPGTODIRET", Data(fimFolha)}, {"POSSUIPARCELAMENTO", "0"}});
    Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", codigo}, {"CODIGOFUNCCONTR", 1}});
    Semear("CALCULOPROF", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", codigo}, {"CODIGOFUNCCONTR", 1},
                           {"SEQ", codigo}, {"CODIGOEVENTO", 1}, {"CODIGOPROFTIPOAULA", tipoAula}});
  }
  std::string Status(int tipo, const char* inicio) {
    return Linhas("SELECT STATUS FROM FUNCCONTRATOPROF WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND "
                  "CODIGOPROFTIPOAULA = " + std::to_string(tipo) + " AND DATAINICIAL = '" +
                  Data(inicio).ParaTextoISO() + "'");
  }
};

// A row meeting another of its class type is refused naming that row; a row
// starting on its end date is accepted; an open row that wholly contains it
// is refused too; another class type is free.
TEST_P(RuvDMFuncContratoProfTeste, SobreposicaoDoTipoAula) {
  Linha(1, "01/02/2025", "31/05/2025", 2);
  auto& dm = Contratos();
  const std::string outro = std::string("DATAINICIAL: ") +
                            MensagemContratoProfOutroPeriodo(Data("01/02/2025"), Data("31/05/2025"));
  struct Caso {
    const char *tipo, *inicio, *fim, *erro;
  };
  const Caso casos[] = {
      {"1", "01/03/2025", "", outro.c_str()},
      {"1", "15/01/2025", "15/02/2025", outro.c_str()},
      {"1", "31/05/2025", "", ""},
      {"1", "01/01/2025", "", outro.c_str()},
      {"2", "01/03/2025", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.inicio);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, Campos(c.tipo, c.inicio, c.fim));
                dm.Gravar();
              }),
              c.erro);
  }
  EXPECT_EQ(Status(1, "31/05/2025"), "1;");
}

TEST_P(RuvDMFuncContratoProfTeste, TipoAulaZeroDescartadoEmSilencio) {
  auto& dm = Contratos();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Campos("0", "01/03/2025")); }), kCancelado);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRATOPROF"), "0;");
}

// The status follows the end date: closed by hand, closed by a partial
// termination of the class type on that date, active again without it.
TEST_P(RuvDMFuncContratoProfTeste, StatusDaDataFinal) {
  Linha(1, "01/02/2025", nullptr);
  Semear("RESILICAO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"SEQ", 1}, {"CODIGOMOTDEM", 1},
                       {"DATARESILICAO", Data("30/06/2025")}, {"DATAPGTO", Data("30/06/2025")}, {"DIASTRAB", 0}});
  Semear("RESILICAOITEM", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"SEQ", 1}, {"CODIGOPROFTIPOAULA", 1},
                           {"DATAINICIAL", Data("01/02/2025")}, {"CODIGOMOTIVO", 1}, {"QTDEHORADIURNA", 0},
                           {"QTDEHORANOTURNA", 0}});
  auto& dm = Contratos();
  auto& ds = dm.nClientDataSet();
  ASSERT_FALSE(ds.IsEmpty());
  struct Caso {
    const char *fim, *status;
  };
  const Caso casos[] = {{"31/05/2025", "2"}, {"30/06/2025", "3"}, {"", "1"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fim);
    ds.Edit();
    DigitarCampo(dm, "DATAFINAL", c.fim);
    EXPECT_EQ(ds.FieldByName("STATUS").ComoString(), c.status);
    dm.Cancelar();
  }
}

// Seven periods that used the class type after a row closed by hand list
// six codes and "..."; the calculation type 8 and another class type's
// periods stay out of the list from a date.
TEST_P(RuvDMFuncContratoProfTeste, ListaDePeriodos) {
  const char* competencias[] = {"01/06/2030", "01/07/2030", "01/08/2030", "01/09/2030",
                                "01/10/2030", "01/11/2030", "01/12/2030"};
  int codigo = 901;
  for (const char* c : competencias) {
    const TnData compet = Data(c);
    PeriodoUsando(codigo++, c, compet.FimDoMes().ParaTextoBR().c_str(), 1);
  }
  PeriodoUsando(908, "01/06/2030", "30/06/2030", 1, 8);
  PeriodoUsando(909, "01/06/2030", "30/06/2030", 2);
  EXPECT_EQ(PeriodosDesdeContratoProf(1, 1, 1, Data("01/06/2030")), "901, 902, 903, 904, 905, 906...");
  EXPECT_EQ(PeriodosDesdeContratoProf(1, 1, 2, Data("01/06/2030")), "909");
  EXPECT_EQ(PeriodosDesdeContratoProf(1, 1, 1, Data("01/12/2030")), "907");
  EXPECT_EQ(PeriodosComBaixaContratoProf(1, 1, 1, Data("15/06/2030")), "");
  Linha(1, "01/01/2030", "31/05/2030", 2);
  EXPECT_EQ(PeriodosComBaixaContratoProf(1, 1, 1, Data("15/06/2030")), "902, 903, 904, 905, 906, 907");

  // A new open row from a date those periods cover is refused with the list.
  auto& dm = Contratos();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Campos("1", "01/11/2030")); }),
            std::string(kMsgContratoProfPeriodoUsando) + "\r\n907\r\n" + kMsgContratoProfExcluirAntes);
}

// The retroactive insert skips the periods but is refused from the
// dismissal date on; the normal insert with the same date meets the periods.
TEST_P(RuvDMFuncContratoProfTeste, InsercaoRetroativaEDemissao) {
  PeriodoUsando(901, "01/06/2030", "30/06/2030", 1);
  Conexao().Executar("UPDATE FUNCCONTRATO SET DATADEM = '2030-06-10' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  auto& dm = Contratos();
  auto& ds = dm.nClientDataSet();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Campos("1", "15/06/2030")); }),
            std::string(kMsgContratoProfPeriodoUsando) + "\r\n901\r\n" + kMsgContratoProfExcluirAntesEm);
  ExecutarAcaoModulo(dm, kAcaoInserirContratoRetroativo);
  EXPECT_FALSE(dm.ValidarPeriodoCalcNaInsercao());
  for (const auto& [campo, texto] : Campos("1", "15/06/2030")) DigitarCampo(dm, campo, texto);
  EXPECT_EQ(Erro(dm, [&] { ds.Post(); }), std::string("DATAINICIAL: ") + kMsgContratoProfAposDemissao);
  dm.InserirContratoRetroativo();
  for (const auto& [campo, texto] : Campos("1", "01/06/2030")) DigitarCampo(dm, campo, texto);
  EXPECT_EQ(Erro(dm, [&] { ds.Post(); }), "");
}

// A row whose periods used its class type cannot be deleted; a free one can.
TEST_P(RuvDMFuncContratoProfTeste, ExclusaoRecusadaPelosPeriodos) {
  Linha(1, "01/01/2030", nullptr);
  Linha(2, "01/01/2030", nullptr);
  PeriodoUsando(901, "01/06/2030", "30/06/2030", 1);
  auto& dm = Contratos();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOPROFTIPOAULA", TnValores{TnValor(1)}));
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); }),
            std::string(kMsgContratoProfPeriodoUsando) + "\r\n901\r\n" + kMsgContratoProfExclusaoAntes);
  ASSERT_TRUE(ds.Locate("CODIGOPROFTIPOAULA", TnValores{TnValor(2)}));
  EXPECT_EQ(Erro(dm, [&] {
              ds.Delete();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOPROFTIPOAULA FROM FUNCCONTRATOPROF"), "1;");
}

// A row closed by a termination is refused to a person, but a process that
// runs the module without a form still writes it; a start before the
// admission is refused.
TEST_P(RuvDMFuncContratoProfTeste, StatusFechadoEAdmissao) {
  Linha(1, "01/02/2025", "31/05/2025", 4);
  auto& dm = Contratos();
  auto& ds = dm.nClientDataSet();
  ds.Edit();
  ds.FieldByName("QTDEHORADIURNA").DefinirValor(std::int64_t{600});
  EXPECT_EQ(Erro(dm, [&] { ds.Post(); }), std::string("STATUS: ") + kMsgContratoProfStatusFechado);
  dm.SetSemForm(true);
  ds.Edit();
  ds.FieldByName("QTDEHORADIURNA").DefinirValor(std::int64_t{600});
  ds.FieldByName("STATUS").DefinirValor(std::int16_t{4});
  EXPECT_EQ(Erro(dm, [&] {
              ds.Post();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT QTDEHORADIURNA, STATUS FROM FUNCCONTRATOPROF"), "600,4;");
  dm.SetSemForm(false);
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Campos("2", "01/01/2024")); }),
            std::string("DATAINICIAL: ") + kMsgContratoProfAntesAdmissao);
}

// The weekly minutes are typed as a clerk counts time and shown as
// hours:minutes; a text that is no time is refused on its field.
TEST_P(RuvDMFuncContratoProfTeste, HorasDigitadasComoTempo) {
  auto& dm = Contratos();
  auto& ds = dm.nClientDataSet();
  struct Caso {
    const char *texto, *minutos, *mostrado;
  };
  const Caso casos[] = {{"20:00", "1200", "20:00"}, {"10", "600", "10:00"}, {"10,5", "630", "10:30"},
                        {"04:00", "240", "04:00"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    Digitar(dm, Campos("1", "01/03/2025"));
    for (const char* campo : {"QTDEHORADIURNA", "QTDEHORANOTURNA"}) {
      DigitarCampo(dm, campo, c.texto);
      EXPECT_EQ(ds.FieldByName(campo).ComoString(), c.minutos);
      EXPECT_EQ(ds.FieldByName(campo).DisplayText(), c.mostrado);
    }
    dm.Cancelar();
  }
  Digitar(dm, Campos("1", "01/03/2025"));
  EXPECT_EQ(Erro(dm, [&] { DigitarCampo(dm, "QTDEHORANOTURNA", "vinte"); }),
            std::string("QTDEHORANOTURNA: ") + payroll::kMsgCampoEmHoras);
  dm.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncContratoProfTeste);

}  // namespace
}  // namespace nRuvDMFuncContratoProf_U_test
}  // namespace corvane
