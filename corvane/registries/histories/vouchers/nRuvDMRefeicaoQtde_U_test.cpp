#include "nRuvDMRefeicaoQtde_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRegrasQuantidadeVale_U.h"
#include "nRuvDMRefeicaoQtdeDet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {
namespace nRuvDMRefeicaoQtde_U_test {

using namespace fw;
using namespace report;
using namespace fw::teste;
namespace {

using fw::teste::Data;

const std::string kAntes = "COMPETREFEICAO: " + MensagemJanelaCompetencia("inicial", "antes");
const std::string kDepois = "COMPETREFEICAO: " + MensagemJanelaCompetencia("final", "depois");
const std::string k32Dias = "DATAINICIALREFEICAO: " + MensagemLimite32Dias(kComplementoValeRefeicao);

// A stand-in for the suite's meal-voucher calculation, whose class the
// quantities' button opens by name.
class TstCalculoRefeicao : public TnDMPowerParam {};

// The demo's meal scale 1 (lunch from supplier 20) and Ana (contract 1);
// company 1's monthly period 1 is the competence 03/2025.
class RuvDMRefeicaoQtdeTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"REFEICAOQTDEDET", "REFEICAOQTDE"});
  }
  static TnParesCampo Mestre(const char* compet, const char* inicio, const char* fim, const char* contrato = "1") {
    return {{"CODIGOFUNCCONTR", contrato}, {"CODIGOESCALAREFEICAO", "1"}, {"COMPETREFEICAO", compet},
            {"DATAINICIALREFEICAO", inicio}, {"DATAFINALREFEICAO", fim}, {"SALDOCARTAO", "0,00"}};
  }
  static TnParesCampo Dia(const char* compet, const char* data, const char* qtde = "1", const char* valor = "28,50") {
    return {{"CODIGOFUNCCONTR", "1"}, {"CODIGOESCALAREFEICAO", "1"}, {"COMPETREFEICAO", compet},
            {"DATAREFEICAO", data},   {"CODIGOOUTEMP", "20"},        {"CODIGOTIPOREFEICAO", "1"},
            {"QTDEREFEICAO", qtde},   {"VALORREFEICAO", valor}};
  }
  std::string Incluir(const char* classe, const TnParesCampo& campos, bool importacao = false) {
    auto& dm = Abrir(classe);
    dm.SetImportacao(importacao);
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
};

// The period of a competence lies inside its window and spans at most 32
// days; the contract is required, also when importing. The checks come
// before the row's key meets the database, so refused rows share one.
TEST_P(RuvDMRefeicaoQtdeTeste, PeriodoDaCompetencia) {
  struct Caso {
    TnParesCampo linha;
    std::string erro;
    bool importacao = false;
  };
  const Caso casos[] = {
      {Mestre("03/2024", "01/02/2024", "04/03/2024"), k32Dias},
      {Mestre("03/2024", "01/02/2024", "03/03/2024", "2"), ""},
      {Mestre("03/2024", "31/01/2024", "15/02/2024"), kAntes},
      {Mestre("03/2024", "15/04/2024", "01/05/2024"), kDepois},
      {Mestre("03/2024", "01/04/2024", "30/04/2024"), ""},
      {Mestre("06/2024", "10/06/2024", "09/06/2024"),
       std::string("DATAINICIALREFEICAO: ") + kMsgDataFinalMenorInicial},
      {Mestre("07/2024", "01/07/2024", "31/07/2024", "0"), "CODIGOFUNCCONTR: Código de Contrato Inválido!"},
      {Mestre("07/2024", "01/07/2024", "31/07/2024", "0"), "CODIGOFUNCCONTR: Código de Contrato Inválido!", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linha[0].second + " " + c.linha[3].second + " " + c.linha[4].second);
    EXPECT_EQ(Incluir(kClasseRefeicaoQtde, c.linha, c.importacao), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, COMPETREFEICAO, DATAINICIALREFEICAO, DATAFINALREFEICAO, DIASFALTA "
                   "FROM REFEICAOQTDE ORDER BY 1"),
            "1,01/03/2024,01/04/2024,30/04/2024,0;2,01/03/2024,01/02/2024,03/03/2024,0;");
}

// A day's meals fall inside the window; the price is at least one cent;
// typed rows are "Digitado", imported ones "Importado".
TEST_P(RuvDMRefeicaoQtdeTeste, RefeicoesDoDia) {
  ASSERT_EQ(Incluir(kClasseRefeicaoQtde, Mestre("03/2024", "01/03/2024", "31/03/2024")), "");
  const char* det = "TnRuvDMRefeicaoQtdeDet";
  EXPECT_EQ(Incluir(det, Dia("03/2024", "30/04/2024")), "");
  EXPECT_EQ(Incluir(det, Dia("03/2024", "01/05/2024")),
            "DATAREFEICAO: " + MensagemJanelaCompetencia("final", "depois"));
  EXPECT_EQ(Incluir(det, Dia("03/2024", "31/01/2024")),
            "DATAREFEICAO: " + MensagemJanelaCompetencia("inicial", "antes"));
  EXPECT_EQ(Incluir(det, Dia("03/2024", "04/03/2024", "1", "0,00")), "VALORREFEICAO: Valor inválido");
  EXPECT_EQ(Incluir(det, Dia("03/2024", "01/02/2024"), true), "");
  EXPECT_EQ(Linhas("SELECT DATAREFEICAO, ORIGEMDADO FROM REFEICAOQTDEDET ORDER BY 1"),
            "01/02/2024,3;30/04/2024,2;");
}

// A closed monthly period of the competence refuses the row and its days.
TEST_P(RuvDMRefeicaoQtdeTeste, CompetenciaFechada) {
  ASSERT_EQ(Incluir(kClasseRefeicaoQtde, Mestre("03/2025", "01/03/2025", "31/03/2025")), "");
  Conexao().Executar("UPDATE PERIODOCALCULO SET FECHADO = '1' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1");
  const std::string fechada = "A competência 03/2025 da empresa 1 está fechada no período de cálculo 1.";
  EXPECT_EQ(Incluir("TnRuvDMRefeicaoQtdeDet", Dia("03/2025", "03/03/2025")), fechada);
  auto& dm = Abrir(kClasseRefeicaoQtde);
  EXPECT_EQ(Erro(dm,
                 [&] {
                   dm.nClientDataSet().Edit();
                   dm.nClientDataSet().FieldByName("SALDOCARTAO").DefinirValor(fw::teste::Dec("10.00"));
                   dm.Gravar();
                 }),
            fechada);
  EXPECT_EQ(Linhas("SELECT SALDOCARTAO FROM REFEICAOQTDE"), "0.00;");
}

// The days open under their row; the cards sum the row's meals and their
// value, for the selected company only.
TEST_P(RuvDMRefeicaoQtdeTeste, DiasSobAQuantidadeESeusTotais) {
  auto& mestre = Abrir(kClasseRefeicaoQtde);
  ASSERT_EQ(mestre.InfoDetalhes().size(), 1u);
  auto& dias = mestre.CriarDetalhe(mestre.InfoDetalhes().front());
  const TnTotalizadoresCloud* totais = TotalizadoresCloud("TnRuvDMRefeicaoQtdeDet");
  ASSERT_NE(totais, nullptr);
  auto cartoes = [&](const std::string& chave) {
    std::string texto;
    for (const auto& c : TextosTotalizadores(dias, *totais, chave)) texto += c.caption + "=" + c.texto + ";";
    return texto;
  };
  const std::string chave =
      R"({"CODIGOEMPRESA":1,"CODIGOFUNCCONTR":1,"CODIGOESCALAREFEICAO":1,"COMPETREFEICAO":"2025-03-01"})";
  EXPECT_EQ(cartoes(chave), "Qtde Refeições=0;Valor Refeições=0,00;");
  EXPECT_EQ(Erro(mestre,
                 [&] {
                   Digitar(mestre, Mestre("03/2025", "01/03/2025", "31/03/2025"));
                   Digitar(dias, {{"DATAREFEICAO", "03/03/2025"}, {"CODIGOOUTEMP", "20"}, {"CODIGOTIPOREFEICAO", "1"},
                                  {"QTDEREFEICAO", "1"}, {"VALORREFEICAO", "28,50"}});
                   Digitar(dias, {{"DATAREFEICAO", "04/03/2025"}, {"CODIGOOUTEMP", "20"}, {"CODIGOTIPOREFEICAO", "1"},
                                  {"QTDEREFEICAO", "2"}, {"VALORREFEICAO", "1.028,50"}});
                   mestre.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOESCALAREFEICAO, COMPETREFEICAO, DATAREFEICAO FROM REFEICAOQTDEDET "
                   "ORDER BY 4"),
            "1,1,01/03/2025,03/03/2025;1,1,01/03/2025,04/03/2025;");
  EXPECT_EQ(cartoes(chave), "Qtde Refeições=3;Valor Refeições=2.085,50;");
  EXPECT_EQ(Erro([&] { cartoes(R"({"CODIGOEMPRESA":2,"COMPETREFEICAO":"2025-03-01"})"); }),
            "Empresa 2 não é a empresa selecionada.");
}

// The button hands the row to the calculation by the parameters' names; a
// calculation not installed is said and nothing is asked of it.
TEST_P(RuvDMRefeicaoQtdeTeste, BotaoDoCalculo) {
  ASSERT_EQ(Incluir(kClasseRefeicaoQtde, Mestre("03/2025", "01/03/2025", "31/03/2025")), "");
  auto& dm = Abrir(kClasseRefeicaoQtde);
  TnAction* botao = dm.ActionsDataSet().FindAction(std::string("act") + kAcaoCalcularValeRefeicao);
  ASSERT_NE(botao, nullptr);
  EXPECT_EQ(botao->Caption(), "Calcular Vale Refeição");
  EXPECT_EQ(ClasseCSSAcao(*botao), kClasseCSSAbrirProcesso);
  EXPECT_EQ(Erro([&] { botao->Execute(); }), MensagemProcessoIndisponivel("Calcular Vale Refeição"));
  EXPECT_FALSE(RetirarPedidoProcesso(dm));

  TnMetaClasseDe<TstCalculoRefeicao> calculo{kClasseCalculoRefeicao};
  nRegisterClass(calculo);
  MontarActionsDoContexto(Contexto()).Adicionar(std::string("act") + kClasseCalculoRefeicao).SetCaption("Cálculo");
  EXPECT_EQ(Erro([&] { botao->Execute(); }), "");
  nUnRegisterClass(calculo);
  const auto pedido = RetirarPedidoProcesso(dm);
  ASSERT_TRUE(pedido);
  EXPECT_EQ(pedido->action, std::string("act") + kClasseCalculoRefeicao);
  std::string parametros;
  for (const auto& [nome, valor] : pedido->parametros) parametros += nome + "=" + valor + ";";
  EXPECT_EQ(parametros, "FUNCIONARIOS=1;COMPET=01/03/2025;DATAINICIAL=01/03/2025;DATAFINAL=31/03/2025;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMRefeicaoQtdeTeste);

}  // namespace
}  // namespace nRuvDMRefeicaoQtde_U_test
}  // namespace corvane
