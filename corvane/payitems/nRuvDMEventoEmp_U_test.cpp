#include "nRuvDMEventoEmp_U.h"

#include <gtest/gtest.h>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasEventoEmpresa_U.h"

namespace corvane {
namespace nRuvDMEventoEmp_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

class EventoEmpTeste : public fw::teste::TnTesteModulo {
 protected:
  // Types the row as a person does and saves it.
  static void Salvar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    Digitar(dm, campos);
    dm.Gravar();
  }
  void SetUp() override {
    TnTesteModulo::SetUp();
    SelecionarDemo();
    Esvaziar({"EVENTOEMP"});
    Evento(4999, "01.03");
    Evento(5000, kEstruturaTotalizadorVinculavel);
    Evento(5001, kEstruturaTotalizadorVinculavel);
    Evento(5002, "01.03");
  }
  void Evento(int codigo, const char* estrutura) {
    Semear("EVENTO", {{"CODIGOEVENTO", codigo}, {"DESCREVENTO", "Evento " + std::to_string(codigo)},
                      {"CODIGOPROCED", 3}, {"REFEREVENTO", 2}, {"CODIGOESTRUT", std::string(estrutura)}});
  }
  TnDMClientDataSet& Modulo() { return Abrir("TnRuvDMEventoEmp"); }
  // The row of the pay item in the rubric table, as "date status class-type", or "-" when none.
  static std::string Linha(int evento, const char* tabela) {
    auto ds = TnContextoHost::Atual().Conexao().Abrir(
        "SELECT DATAINICIAL, STATUS, RATEIOTIPOAULA FROM EVENTOEMP WHERE CODIGOEMPRESA = 1 AND CODIGOEVENTO = :V "
        "AND IDETABRUBREXTERIOR = :T",
        {{"V", evento}, {"T", std::string(tabela)}});
    if (ds->IsEmpty()) return "-";
    const TnField& rateio = ds->FieldByName("RATEIOTIPOAULA");
    return ds->FieldByName("DATAINICIAL").ComoData().ParaTextoBR() + " " + std::to_string(ds->FieldByName("STATUS").ComoInteger()) +
           " " + (rateio.EhNulo() ? std::string("(nulo)") : rateio.ComoString());
  }
  void Guardado(int evento, int status, const char* tabela) {
    Semear("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", evento}, {"DATAINICIAL", fw::teste::Data("01/01/2025")},
                         {"STATUS", status}, {"IDETABRUBREXTERIOR", std::string(tabela)}});
  }
};

// Totalisers: below 5000 always, 5000 never, above it only the one structure.
TEST_P(EventoEmpTeste, EventosTotalizadores) {
  struct Caso {
    const char* evento;
    const char* erro;
  };
  const std::string recusado = std::string("CODIGOEVENTO: ") + kMsgEventoTotalizador;
  for (const Caso& c : {Caso{"4999", ""}, Caso{"5000", recusado.c_str()}, Caso{"5001", ""}, Caso{"5002", recusado.c_str()}}) {
    auto& dm = Modulo();
    EXPECT_EQ(Erro(dm, [&] {
                Salvar(dm, {{"CODIGOEVENTO", c.evento}, {"DATAINICIAL", "01/02/2025"}, {"STATUS", "1"}});
              }),
              c.erro)
        << c.evento;
  }
  EXPECT_EQ(Linha(4999, "N"), "01/02/2025 1 0");
  EXPECT_EQ(Linha(5001, "N"), "01/02/2025 1 0");
  EXPECT_EQ(Linha(5000, "N"), "-");
  EXPECT_EQ(Linha(5002, "E"), "-");
}

TEST(EventoVinculavelEmpresa, Regra) {
  EXPECT_TRUE(EventoVinculavelEmpresa(4999, "qualquer"));
  EXPECT_FALSE(EventoVinculavelEmpresa(5000, kEstruturaTotalizadorVinculavel));
  EXPECT_TRUE(EventoVinculavelEmpresa(5001, "99.02.01.02.025 "));
  EXPECT_FALSE(EventoVinculavelEmpresa(5001, "99.02.01.02.026"));
}

// The twin follows the national row: created, updated, deleted with it.
TEST_P(EventoEmpTeste, GemeoDoExteriorGravadoComALinhaNacional) {
  auto& dm = Modulo();
  ASSERT_EQ(Erro(dm, [&] {
              Salvar(dm, {{"CODIGOEVENTO", "4999"}, {"DATAINICIAL", "01/02/2025"}, {"STATUS", "1"},
                           {"RATEIOTIPOAULA", "1"}});
            }),
            "");
  EXPECT_EQ(Linha(4999, "N"), "01/02/2025 1 1");
  EXPECT_EQ(Linha(4999, "E"), "01/02/2025 1 1");

  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(4999)}));
  dm.nClientDataSet().Edit();
  DigitarCampo(dm, "DATAINICIAL", "15/03/2025");
  DigitarCampo(dm, "STATUS", "2");
  DigitarCampo(dm, "RATEIOTIPOAULA", "0");
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linha(4999, "N"), "15/03/2025 2 0");
  EXPECT_EQ(Linha(4999, "E"), "15/03/2025 2 0");

  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(4999)}));
  ASSERT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Delete();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linha(4999, "N"), "-");
  EXPECT_EQ(Linha(4999, "E"), "-");
}

// A twin already there (an earlier save) is updated, not inserted again.
TEST_P(EventoEmpTeste, GemeoExistenteAtualizado) {
  Guardado(4999, 2, "E");
  auto& dm = Modulo();
  ASSERT_EQ(Erro(dm, [&] { Salvar(dm, {{"CODIGOEVENTO", "4999"}, {"DATAINICIAL", "01/04/2025"}, {"STATUS", "1"}}); }),
            "");
  EXPECT_EQ(Linha(4999, "E"), "01/04/2025 1 0");
  EXPECT_EQ(PegarQtdRegistro("EVENTOEMP", "*", "CODIGOEVENTO = 4999"), 2);
}

// The twin goes in the national row's own transaction: when the row cannot be
// deleted (another user removed it meanwhile) the twin stays.
TEST_P(EventoEmpTeste, ExclusaoFalhaMantemOGemeo) {
  Guardado(4999, 1, "N");
  Guardado(4999, 1, "E");
  auto& dm = Modulo();
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(4999)}));
  Contexto().Conexao().Executar("DELETE FROM EVENTOEMP WHERE CODIGOEVENTO = 4999 AND IDETABRUBREXTERIOR = 'N'");
  EXPECT_NE(Erro(dm, [&] {
              dm.nClientDataSet().Delete();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linha(4999, "E"), "01/01/2025 1 (nulo)");
}

// Neither module lists a twin, whatever the filter or order.
TEST_P(EventoEmpTeste, SoLinhasNacionaisListadas) {
  Guardado(4999, 1, "N");
  Guardado(4999, 1, "E");
  Guardado(5001, 2, "E");
  for (const char* classe : {"TnRuvDMEventoEmp", "TnRuvDCEventoEmp"}) {
    auto& dm = Abrir(classe);
    TnClientDataSet& ds = dm.nClientDataSet();
    EXPECT_EQ(ds.RecordCount(), 1) << classe;
    for (ds.First(); !ds.Eof(); ds.Next())
      EXPECT_EQ(ds.FieldByName("IDETABRUBREXTERIOR").ComoString(), "N") << classe;
    ds.SetFilter("CODIGOEVENTO = 5001");
    ds.SetFiltered(true);
    EXPECT_EQ(ds.RecordCount(), 0) << classe;
    ds.SetFiltered(false);
    dm.Refresh();
    EXPECT_EQ(ds.RecordCount(), 1) << classe;
  }
}

// A pay item a calculation of the company holds (calculated or typed) cannot
// be inactivated; active it can always be saved; an imported row is no use.
TEST_P(EventoEmpTeste, InativarEventoJaCalculado) {
  const std::string recusado = std::string("STATUS: ") + kMsgEventoJaCalculado;
  struct Caso {
    int origem;
    const char* status;
    std::string erro;
  };
  for (const Caso& c : {Caso{1, "2", recusado}, Caso{2, "0", recusado}, Caso{1, "1", ""}, Caso{3, "2", ""}}) {
    Esvaziar({"EVENTOEMP", "CALCULOEVENTO"});
    Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 1},
                             {"CODIGOEVENTO", 4999}, {"ORIGEMDADO", c.origem}});
    auto& dm = Modulo();
    dm.Refresh();
    EXPECT_EQ(Erro(dm, [&] {
                Salvar(dm, {{"CODIGOEVENTO", "4999"}, {"DATAINICIAL", "01/02/2025"}, {"STATUS", c.status}});
              }),
              c.erro)
        << c.origem << " " << c.status;
  }
}

TEST_P(EventoEmpTeste, TemFuncionarioUsandoEventoPorEmpresa) {
  Esvaziar({"CALCULOEVENTO"});
  Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 1},
                           {"CODIGOEVENTO", 4999}, {"ORIGEMDADO", 2}});
  TnDMConexao& con = Contexto().Conexao();
  EXPECT_TRUE(TemFuncionarioUsandoEvento(con, 1, 4999));
  EXPECT_FALSE(TemFuncionarioUsandoEvento(con, 2, 4999));
  EXPECT_FALSE(TemFuncionarioUsandoEvento(con, 1, 5001));
}

// The class-type column only for companies that calculate teachers.
TEST_P(EventoEmpTeste, RateioPorTipoAulaSoComProfessores) {
  for (const char* ligado : {"0", "1"}) {
    Contexto().SetarValorExternalVar("gUtilCalcProf", ligado);
    for (const char* classe : {"TnRuvDMEventoEmp", "TnRuvDCEventoEmp"}) {
      auto& dm = Abrir(classe);
      EXPECT_EQ(dm.nClientDataSet().FieldByName("RATEIOTIPOAULA").Visible, *ligado == '1') << classe << " " << ligado;
      InstanciasDM(Contexto()).DestruirDMDefinitivo(classe);
    }
  }
}

// The twin's statements on their own: insert, then update, bound nulls.
TEST_P(EventoEmpTeste, InstrucoesDoGemeo) {
  TnDMConexao& con = Contexto().Conexao();
  TnParametros linha;
  linha.Adicionar("CODIGOEMPRESA", 1).Adicionar("CODIGOEVENTO", 4999);
  linha.Tipado("DATAINICIAL", fw::teste::Data("01/05/2025"), TnTipoCampo::Date);
  linha.Tipado("STATUS", 1, TnTipoCampo::SmallInt);
  linha.Tipado("RATEIOTIPOAULA", TnValor(), TnTipoCampo::FixedChar);
  con.StartTransaction(1);
  GravarGemeoExterior(con, linha);
  con.Commit(1);
  EXPECT_EQ(Linha(4999, "E"), "01/05/2025 1 (nulo)");
  linha.Tipado("STATUS", 2, TnTipoCampo::SmallInt);
  linha.Tipado("RATEIOTIPOAULA", std::string("1"), TnTipoCampo::FixedChar);
  GravarGemeoExterior(con, linha);
  EXPECT_EQ(Linha(4999, "E"), "01/05/2025 2 1");
  EXPECT_EQ(Linha(4999, "N"), "-");
  ExcluirGemeoExterior(con, 1, 4999);
  EXPECT_EQ(Linha(4999, "E"), "-");
}

TAVIREL_NOS_DOIS_MOTORES(EventoEmpTeste);

}  // namespace
}  // namespace nRuvDMEventoEmp_U_test
}  // namespace corvane
