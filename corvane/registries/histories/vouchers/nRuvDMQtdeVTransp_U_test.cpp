#include "nRuvDMQtdeVTransp_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRegrasQuantidadeVale_U.h"
#include "nRuvDMEscalaVT_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {
namespace nRuvDMQtdeVTransp_U_test {

using namespace fw;
using namespace report;
using namespace fw::teste;
namespace {

// Ana's passes of the demo's scale 1 for the competence 03/2024, whose
// window runs from 01/02/2024 to 30/04/2024.
class QtdeVTranspTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"QTDEVTRANSPDET", "QTDEVTRANSP"});
  }
  static TnParesCampo Mestre(const char* inicio, const char* fim, const char* contrato = "1",
                             const char* escala = "1") {
    return {{"CODIGOFUNCCONTR", contrato}, {"CODIGOESCVT", escala}, {"COMPET", "03/2024"},
            {"DATAINICIAL", inicio},       {"DATAFINAL", fim},      {"SALDOCARTAO", "0,00"}};
  }
  std::string Gravar(const TnParesCampo& campos) {
    auto& dm = Abrir("TnRuvDMQtdeVTransp");
    return Erro(dm, [&] { Digitar(dm, campos); dm.Gravar(); });
  }
};

TEST_P(QtdeVTranspTeste, PeriodoNaJanelaDaCompetencia) {
  const std::string limite =
      "DATAINICIAL: Data Inicial e Final do Vale Transporte não podem ter mais de 32 dias de diferença!";
  struct Caso {
    const char *inicio, *fim;
    std::string erro;
  };
  const Caso casos[] = {
      {"01/02/2024", "04/03/2024", limite},
      {"31/01/2024", "29/02/2024", "COMPET: Data inicial excedeu o limite de um mês antes da competência"},
      {"01/04/2024", "01/05/2024", "COMPET: Data final excedeu o limite de um mês depois da competência"},
      {"10/03/2024", "09/03/2024", "DATAINICIAL: Data final não pode ser menor que a data inicial!"},
      {"01/02/2024", "03/03/2024", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.inicio) + " " + c.fim);
    EXPECT_EQ(Gravar(Mestre(c.inicio, c.fim)), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOESCVT, COMPET, DATAINICIAL, DATAFINAL, DIASFALTA FROM QTDEVTRANSP"),
            "1,1,01/03/2024,01/02/2024,03/03/2024,0;");
}

// The scale is checked before the contract.
TEST_P(QtdeVTranspTeste, CodigosDoMestre) {
  EXPECT_EQ(Gravar(Mestre("01/03/2024", "31/03/2024", "0")), std::string("CODIGOFUNCCONTR: ") + kMsgContratoInvalido);
  EXPECT_EQ(Gravar(Mestre("01/03/2024", "31/03/2024", "0", "0")),
            std::string("CODIGOESCVT: ") + kMsgCodigoEscalaVTInvalido);
}

TEST_P(QtdeVTranspTeste, DiasDaQuantidade) {
  auto& mestre = Abrir("TnRuvDMQtdeVTransp");
  ASSERT_EQ(Erro(mestre, [&] { Digitar(mestre, Mestre("01/03/2024", "31/03/2024")); mestre.Gravar(); }), "");
  ASSERT_EQ(mestre.InfoDetalhes().at(0).classe, "TnRuvDMQtdeVTranspDet");
  TnDMClientDataSet& dm = mestre.CriarDetalhe("TnRuvDMQtdeVTranspDet");
  struct Caso {
    const char *data, *qtde, *valor;
    std::string erro;
  };
  const Caso casos[] = {
      {"05/03/2024", "0", "5,00", "QTDEPASSE: Quantidade de Passes do Dia deve ser maior que Zero!"},
      {"05/03/2024", "2", "0,00", "VALORPASSE: Valor do Passe deve ser maior que Zero!"},
      {"01/05/2024", "2", "5,00", "DATA: Data final excedeu o limite de um mês depois da competência"},
      {"30/04/2024", "2", "5,00", ""},
      {"05/03/2024", "2", "5,50", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.data);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"DATA", c.data}, {"CODIGOLINHAVT", "1"}, {"QTDEPASSE", c.qtde}, {"VALORPASSE", c.valor}});
                mestre.Gravar();
              }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT DATA, QTDEPASSE, ORIGEMDADO FROM QTDEVTRANSPDET ORDER BY 1"),
            "05/03/2024,2,2;30/04/2024,2,2;");
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("DATA", {TnValor(fw::teste::Data("05/03/2024"))}));
  EXPECT_EQ(ds.FieldByName("ValorPasseTotal").DisplayText(), "11,00");
  EXPECT_EQ(ds.FieldByName("CATEGORIAVALETRANSPORTE").ComoInteger(), 0);
}

// The cards of the master row's days: "0" and "0,00" until it has any.
TEST_P(QtdeVTranspTeste, TotaisDosDiasNaWeb) {
  const TnTotalizadoresCloud* totais = TotalizadoresCloud("TnRuvDMQtdeVTranspDet");
  ASSERT_NE(totais, nullptr);
  EXPECT_TRUE(MetodoCloudRegistrado("TnRuvDMQtdeVTranspDet", kMetodoTotaisQuantidade));
  auto& mestre = Abrir("TnRuvDMQtdeVTransp");
  ASSERT_EQ(Erro(mestre, [&] { Digitar(mestre, Mestre("01/03/2024", "31/03/2024")); mestre.Gravar(); }), "");
  TnDMClientDataSet& dm = mestre.CriarDetalhe("TnRuvDMQtdeVTranspDet");
  const std::string chave = R"({"CODIGOEMPRESA":1,"CODIGOFUNCCONTR":1,"CODIGOESCVT":1,"COMPET":"2024-03-01"})";
  auto cartoes = [&] {
    std::string texto;
    for (const TnTextoCartao& c : TextosTotalizadores(dm, *totais, chave)) texto += c.caption + "=" + c.texto + ";";
    return texto;
  };
  EXPECT_EQ(cartoes(), "Qtde Passes=0;Valor Passes=0,00;");
  for (const char* data : {"04/03/2024", "05/03/2024"})
    ASSERT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"DATA", data}, {"CODIGOLINHAVT", "1"}, {"QTDEPASSE", "2"}, {"VALORPASSE", "5,50"}});
                mestre.Gravar();
              }),
              "");
  EXPECT_EQ(cartoes(), "Qtde Passes=4;Valor Passes=22,00;");
}

// The suite's calculation, not installed here, is said to be missing and
// nothing is asked; installed, it is opened on the row's fields.
class TstCalculoVtNP : public TnDMPowerParam {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction&, const TnModulos&) {
    lista.Adicionar("actTnruvDPCalculoVtNP").SetCategoria("04 Cálculo").SetCaption("Cálculo Vale Transporte");
  }
};

TEST_P(QtdeVTranspTeste, BotaoSemOCalculoInstalado) {
  Semear("QTDEVTRANSP", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOESCVT", 1},
                         {"COMPET", fw::teste::Data("01/03/2024")}, {"DATAINICIAL", fw::teste::Data("01/03/2024")},
                         {"DATAFINAL", fw::teste::Data("31/03/2024")}, {"SALDOCARTAO", fw::teste::Dec("0")}, {"DIASFALTA", 0}});
  auto& dm = Abrir("TnRuvDMQtdeVTransp");
  TnAction* botao = dm.ActionsDataSet().FindAction("actCalcularValeTransporte");
  ASSERT_NE(botao, nullptr);
  EXPECT_EQ(botao->Caption(), "Calcular Vale Transporte");
  EXPECT_EQ(ClasseCSSAcao(*botao), "btn-grid-green");
  EXPECT_EQ(Erro([&] { botao->Execute(); }), MensagemProcessoIndisponivel("Calcular Vale Transporte"));
  EXPECT_FALSE(RetirarPedidoProcesso(dm));
}

// The calculation installed before the person's menus are made.
class QtdeVTranspComCalculoTeste : public QtdeVTranspTeste {
 protected:
  void SetUp() override {
    nRegisterClass(calculo_);
    QtdeVTranspTeste::SetUp();
  }
  void TearDown() override {
    QtdeVTranspTeste::TearDown();
    nUnRegisterClass(calculo_);
  }
  TnMetaClasseDe<TstCalculoVtNP> calculo_{"TnruvDPCalculoVtNP"};
};

// The demo's competence, which the selection shows.
TEST_P(QtdeVTranspComCalculoTeste, BotaoAbreOCalculoComOsCamposDaLinha) {
  Semear("QTDEVTRANSP", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOESCVT", 1},
                         {"COMPET", fw::teste::Data("01/03/2025")}, {"DATAINICIAL", fw::teste::Data("01/03/2025")},
                         {"DATAFINAL", fw::teste::Data("31/03/2025")}, {"SALDOCARTAO", fw::teste::Dec("0")}, {"DIASFALTA", 0}});
  auto& dm = Abrir("TnRuvDMQtdeVTransp");
  TnAction* botao = dm.ActionsDataSet().FindAction("actCalcularValeTransporte");
  ASSERT_NE(botao, nullptr);
  EXPECT_EQ(Erro([&] { botao->Execute(); }), "");
  const auto pedido = RetirarPedidoProcesso(dm);
  ASSERT_TRUE(pedido);
  EXPECT_EQ(pedido->action, "actTnruvDPCalculoVtNP");
  std::string parametros;
  for (const auto& [nome, valor] : pedido->parametros) parametros += nome + "=" + valor + ";";
  EXPECT_EQ(parametros, "EMPRESAS=1;FUNCIONARIOS=1;COMPET=01/03/2025;DATAINICIAL=01/03/2025;DATAFINAL=31/03/2025;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM QTDEVTRANSPDET"), "0;");  // nothing ran
}

TAVIREL_NOS_DOIS_MOTORES(QtdeVTranspComCalculoTeste);
TAVIREL_NOS_DOIS_MOTORES(QtdeVTranspTeste);

}  // namespace
}  // namespace nRuvDMQtdeVTransp_U_test
}  // namespace corvane
