#include "nRuvDMReciboFeriasAnteriores_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nValidacoesReciboFerias_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"

namespace corvane {
namespace nRuvDMReciboFeriasAnteriores_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

TEST(ReciboFeriasAnterioresMenu, AcoesDoCadastroEDaConsulta) {
  ConferirAcoes({{"TnRuvDMReciboFeriasAnteriores", "05 Utilitários\\140 Correção", "Recibo de Férias Anteriores", 80,
                  true, ""},
                 {"TnRuvDCReciboFeriasAnteriores", "01 Cadastros\\00 Consultas\\02 Funcionários\\050 Férias",
                  "Recibo de Férias Anteriores", 35, false, ""}});
}

// Every type settles its period in a situation of the period's list; a
// normal receipt keeps it open while a balance remains.
TEST(ReciboFeriasAnterioresSituacao, PorTipoDoRecibo) {
  struct Caso {
    int tipo;
    const char* saldo;
    int situacao;
  } casos[] = {{1, "12.00", 1}, {1, "0.00", 2}, {1, "-2.00", 2}, {2, "0.00", 7}, {3, "0.00", 3},
               {4, "0.00", 4},  {5, "0.00", 8}, {6, "0.00", 5},  {7, "5.00", 3}, {8, "5.00", 6}};
  for (const Caso& c : casos) EXPECT_EQ(PegarSituacaoPeriodo(c.tipo, Dec(c.saldo)), c.situacao) << c.tipo;
}

// The demo company: Bruno (contract 2) with his open period of 03/06/2024
// to 02/06/2025 and no receipt; Ana (1) with the receipt the system
// calculated from 01/07/2025 and her open period of 01/02/2025.
class ReciboFeriasAnterioresTeste : public teste::TnTesteCadastrosGerais {
 protected:
  TnRuvDMReciboFeriasAnteriores& Modulo() {
    return Abrir<TnRuvDMReciboFeriasAnteriores>("TnRuvDMReciboFeriasAnteriores");
  }
  static void Novo(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }
  static std::string Texto(TnDMClientDataSet& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    if (f.EhNulo()) return "";
    if (f.DataType() == TnTipoCampo::Date) return f.ComoData().ParaTextoBR();
    if (f.DataType() == TnTipoCampo::FMTBCD) return f.ComoDecimal().ParaTextoBR(2, false);
    return f.ComoString();
  }
  // A previous receipt of Bruno's period typed and saved; the error, if any.
  std::string Gravar(TnRuvDMReciboFeriasAnteriores& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      TnParesCampo todos{{"CODIGOFUNCCONTR", "2"}};
      todos.insert(todos.end(), campos.begin(), campos.end());
      Digitar(dm, todos);
      dm.Gravar();
    });
  }
  std::string Periodo() {
    return Linhas("SELECT SITPERIODO, DIASJAPAGOS, DIASABONO, DATAFINAL FROM PERIODOAQUIS WHERE CODIGOEMPRESA = 1 "
                  "AND CODIGOFUNCCONTR = 2 AND DATAINICIAL = '2024-06-03'");
  }
  // The vacation leaves (situation 2) of Bruno.
  std::string Afastamentos() {
    return Linhas("SELECT DATAAFAST, DATATERMINO, CODIGOSIT, ENVIOUAFASTAMENTOESOCIAL, STATUSENVIOESOCIAL, "
                  "ENVIARDATATERMINOESOCIAL FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND CODIGOSIT = 2 "
                  "ORDER BY DATAAFAST");
  }
  static void Localizar(TnDMClientDataSet& dm, const char* inicioFerias) {
    ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;DATAINICIALFERIAS",
                                           {TnValor(2), TnValor(Data(inicioFerias))}));
  }
};

// Choosing the contract proposes its earliest open period without
// calculated receipts and today as the start; a new start proposes the
// days the period still owes, the end and the payment three days before.
TEST_P(ReciboFeriasAnterioresTeste, PropostasAoDigitar) {
  auto& dm = Modulo();
  Novo(dm, {{"CODIGOFUNCCONTR", "2"}});
  EXPECT_EQ(Texto(dm, "DATAINICIAL"), "03/06/2024");
  EXPECT_EQ(Texto(dm, "DATAINICIALFERIAS"), TnData::Hoje().ParaTextoBR());
  EXPECT_EQ(Texto(dm, "ORIGEMDADO"), "4");
  EXPECT_EQ(Texto(dm, "TIPORECIBO"), "1");
  DigitarCampo(dm, "DATAINICIALFERIAS", "01/08/2025");
  EXPECT_EQ(Texto(dm, "DIASFERIAS"), "30,00");
  EXPECT_EQ(Texto(dm, "DATAFINALFERIAS"), "30/08/2025");
  EXPECT_EQ(Texto(dm, "DATAPGTO"), "29/07/2025");
  dm.Cancelar();
}

// 18 days given propose 12; 20 typed are corrected to 12, named in the
// refusal, and the save goes through next time; with 30 given nothing more.
TEST_P(ReciboFeriasAnterioresTeste, DiasLimitadosAoDireito) {
  auto& dm = Modulo();
  ASSERT_EQ(Gravar(dm, {{"DATAINICIALFERIAS", "01/08/2025"}, {"DIASFERIAS", "18"}}), "");
  EXPECT_EQ(Periodo(), "1,18.00,0.00,02/06/2025;");
  EXPECT_EQ(Afastamentos(), "01/08/2025,18/08/2025,2,1,99,1;");
  Novo(dm, {{"CODIGOFUNCCONTR", "2"}, {"DATAINICIALFERIAS", "01/10/2025"}});
  EXPECT_EQ(Texto(dm, "DIASFERIAS"), "12,00");
  DigitarCampo(dm, "DIASFERIAS", "20");
  EXPECT_EQ(Erro([&] { dm.nClientDataSet().Post(); }), "DIASFERIAS: " + TextoDireitoFeriasInteiro(Dec("12")));
  EXPECT_EQ(Texto(dm, "DIASFERIAS"), "12,00");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Periodo(), "2,30.00,0.00,02/06/2025;");
  EXPECT_EQ(Gravar(dm, {{"DATAINICIALFERIAS", "01/11/2025"}, {"DIASFERIAS", "5"}}), kMsgDiasJaGozadosMaiorDireito);
}

// The sold days: at the start the leave begins after them, at the end it
// stops before them; the end counts them in.
TEST_P(ReciboFeriasAnterioresTeste, AbonoNoInicioENoFim) {
  struct Caso {
    const char* concessao;
    const char* dataAbono;
    const char* afastamento;
  } casos[] = {{"0", "01/08/2025", "11/08/2025,30/08/2025,2,1,99,1;"},
               {"1", "21/08/2025", "01/08/2025,20/08/2025,2,1,99,1;"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.concessao);
    auto& dm = Modulo();
    ASSERT_EQ(Gravar(dm, {{"DATAINICIALFERIAS", "01/08/2025"},
                          {"DIASFERIAS", "20"},
                          {"DIASABONO", "10"},
                          {"CONCESSAOABONO", c.concessao}}),
              "");
    Localizar(dm, "01/08/2025");
    EXPECT_EQ(Texto(dm, "DATAFINALFERIAS"), "30/08/2025");
    EXPECT_EQ(Texto(dm, "DATAABONO"), c.dataAbono);
    EXPECT_EQ(Afastamentos(), c.afastamento);
    EXPECT_EQ(Periodo(), "2,20.00,10.00,02/06/2025;");
    Responder({"Sim"});
    ASSERT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando("Recibo"); }), "");
  }
}

// The period's situation by the receipt's type; a termination's receipt
// writes no leave.
TEST_P(ReciboFeriasAnterioresTeste, SituacaoDoPeriodoPeloTipo) {
  struct Caso {
    const char* tipo;
    const char* dias;
    const char* periodo;
    const char* afastamentos;
  } casos[] = {
      {"1", "10", "1,10.00,0.00,02/06/2025;", "01/08/2025,10/08/2025,2,1,99,1;"},
      {"3", "30", "3,30.00,0.00,02/06/2025;", ""},
      {"7", "30", "3,30.00,0.00,02/06/2025;", "01/08/2025,30/08/2025,2,1,99,1;"},
      {"8", "30", "6,30.00,0.00,02/06/2025;", "01/08/2025,30/08/2025,2,1,99,1;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    auto& dm = Modulo();
    ASSERT_EQ(Gravar(dm, {{"TIPORECIBO", c.tipo}, {"DATAINICIALFERIAS", "01/08/2025"}, {"DIASFERIAS", c.dias}}), "");
    EXPECT_EQ(Periodo(), c.periodo);
    EXPECT_EQ(Afastamentos(), c.afastamentos);
    Localizar(dm, "01/08/2025");
    Responder({"Sim"});
    ASSERT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando("Recibo"); }), "");
    EXPECT_EQ(Periodo(), "1,0.00,0.00,02/06/2025;");
    EXPECT_EQ(Afastamentos(), "");
  }
}

// Deleting one of two receipts rewrites the period from the other; deleting
// the last reopens it with nothing given.
TEST_P(ReciboFeriasAnterioresTeste, ExclusaoReabreOPeriodo) {
  auto& dm = Modulo();
  ASSERT_EQ(Gravar(dm, {{"DATAINICIALFERIAS", "01/08/2025"}, {"DIASFERIAS", "18"}}), "");
  ASSERT_EQ(Gravar(dm, {{"DATAINICIALFERIAS", "01/10/2025"}, {"DIASFERIAS", "12"}}), "");
  EXPECT_EQ(Periodo(), "2,30.00,0.00,02/06/2025;");
  Localizar(dm, "01/10/2025");
  Responder({"Sim", "Sim"});
  ASSERT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando("Recibo"); }), "");
  EXPECT_EQ(Periodo(), "1,18.00,0.00,02/06/2025;");
  EXPECT_EQ(Afastamentos(), "01/08/2025,18/08/2025,2,1,99,1;");
  Localizar(dm, "01/08/2025");
  ASSERT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando("Recibo"); }), "");
  EXPECT_EQ(Periodo(), "1,0.00,0.00,02/06/2025;");
  EXPECT_EQ(Afastamentos(), "");
}

// A change of a saved row that keeps its dates is not refused by the row
// itself; its days count once.
TEST_P(ReciboFeriasAnterioresTeste, AlteracaoNaoEsbarraNelaMesma) {
  auto& dm = Modulo();
  ASSERT_EQ(Gravar(dm, {{"DATAINICIALFERIAS", "01/08/2025"}, {"DIASFERIAS", "30"}}), "");
  Localizar(dm, "01/08/2025");
  ASSERT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "DIASFERIAS", "25");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Periodo(), "1,25.00,0.00,02/06/2025;");
  EXPECT_EQ(Afastamentos(), "01/08/2025,25/08/2025,2,1,99,1;");
}

// A receipt calculated by the system (Ana's of 01/07/2025) forbids previous
// receipts starting on or after it; one before every such receipt and
// meeting none is taken.
TEST_P(ReciboFeriasAnterioresTeste, ReciboCalculadoAnterior) {
  auto& dm = Modulo();
  const std::string recusa =
      std::string(kMsgReciboAnteriorCalculado1) + "\r" + kMsgReciboAnteriorCalculado2;
  struct Caso {
    const char* inicio;
    std::string erro;
  } casos[] = {{"01/08/2025", recusa}, {"01/07/2025", recusa}, {"01/03/2025", ""}};
  for (const Caso& c : casos)
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIALFERIAS", c.inicio}, {"DIASFERIAS", "10"}});
                dm.Gravar();
              }),
              c.erro)
        << c.inicio;
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAINICIALFERIAS, ORIGEMDADO FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1 "
                   "AND ORIGEMDADO = 4"),
            "01/02/2025,01/03/2025,4;");
  // Meeting the previous receipt just taken is refused as well.
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIALFERIAS", "05/03/2025"}, {"DIASFERIAS", "5"}});
              dm.Gravar();
            }),
            recusa);
}

// A collective receipt takes fractional days; the others whole days only;
// sold days are for a normal receipt and need their concession.
TEST_P(ReciboFeriasAnterioresTeste, DiasPeloTipoEAbono) {
  auto& dm = Modulo();
  EXPECT_EQ(Gravar(dm, {{"TIPORECIBO", "1"}, {"DATAINICIALFERIAS", "01/08/2025"}, {"DIASFERIAS", "7,5"}}),
            std::string("DIASFERIAS: ") + kMsgDiasInteiros);
  ASSERT_EQ(Gravar(dm, {{"TIPORECIBO", "2"}, {"DATAINICIALFERIAS", "01/08/2025"}, {"DIASFERIAS", "7,5"}}), "");
  EXPECT_EQ(Periodo(), "7,7.50,0.00,02/06/2025;");
  Novo(dm, {{"CODIGOFUNCCONTR", "2"}, {"DIASABONO", "5"}});
  EXPECT_EQ(Texto(dm, "CONCESSAOABONO"), "1");  // sold days come at the end
  DigitarCampo(dm, "TIPORECIBO", "2");
  EXPECT_EQ(Texto(dm, "DIASABONO"), "0,00");
  EXPECT_EQ(Texto(dm, "CONCESSAOABONO"), "2");
  EXPECT_FALSE(dm.CampoEditavel("DIASABONO"));
  // Sold days take a concession: "none" typed over them is put back at the end.
  DigitarCampo(dm, "TIPORECIBO", "1");
  DigitarCampo(dm, "DIASABONO", "5");
  DigitarCampo(dm, "CONCESSAOABONO", "2");
  EXPECT_EQ(Texto(dm, "CONCESSAOABONO"), "1");
  dm.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(ReciboFeriasAnterioresTeste);

}  // namespace
}  // namespace nRuvDMReciboFeriasAnteriores_U_test
}  // namespace corvane
