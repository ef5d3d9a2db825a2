#include "nRuvDMValeParcela_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvUtilValeBase_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMValeParcela_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// The demo company's contract 1 has a normal advance of 10/01/2025 (type 1)
// discounted from January to April, the first two instalments paid;
// contract 2 a payroll loan of 05/02/2025 (type 2) whose discount starts in
// March, with its March instalment.
class ValeParcelaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"VALEPARCELA", "VALE", "TIPOVALE"});
    Semear("TIPOVALE", {{"CODIGOTIPOVALE", 1},
                        {"DESCRTIPOVALE", "Adiantamento"},
                        {"TPDESC", 0},
                        {"CODIGOEVENTO", 100},
                        {"DESCONTARESCISAO", 2},
                        {"POSSUIIRRF", "0"}});
    Semear("TIPOVALE", {{"CODIGOTIPOVALE", 2},
                        {"DESCRTIPOVALE", "eConsignado"},
                        {"TPDESC", 1},
                        {"CODIGOEVENTO", 100},
                        {"DESCONTARESCISAO", 5},
                        {"POSSUIIRRF", "0"}});
    Semear("VALE", {{"CODIGOEMPRESA", 1},
                    {"CODIGOFUNCCONTR", 1},
                    {"DATAVALE", fw::teste::Data("10/01/2025")},
                    {"SEQ", 1},
                    {"CODIGOTIPOVALE", 1},
                    {"VALORLIQUIDO", fw::teste::Dec("350.50")},
                    {"NUMEROPARCELA", 4},
                    {"COMPETINICIAL", fw::teste::Data("01/01/2025")}});
    Semear("VALE", {{"CODIGOEMPRESA", 1},
                    {"CODIGOFUNCCONTR", 2},
                    {"DATAVALE", fw::teste::Data("05/02/2025")},
                    {"SEQ", 1},
                    {"CODIGOTIPOVALE", 2},
                    {"COMPETINICIAL", fw::teste::Data("05/02/2025")},
                    {"COMPETENCIAINICIODESCONTO", fw::teste::Data("01/03/2025")},
                    {"EHECONSIGNADO", 1}});
    const char* valores[] = {"100.00", "100.00", "100.00", "50.50"};
    for (int i = 0; i < 4; ++i)
      Parcela(1, "10/01/2025", i + 1, "01/0" + std::to_string(i + 1) + "/2025", i < 2 ? 4 : 1, valores[i]);
    Parcela(2, "05/02/2025", 1, "01/03/2025", 1, "80.00");
  }

  void Parcela(int contrato, const char* dataVale, int numero, const std::string& compet, int status, const char* valor,
               int origem = 2) {
    Semear("VALEPARCELA", {{"CODIGOEMPRESA", 1},
                           {"CODIGOFUNCCONTR", contrato},
                           {"DATAVALE", fw::teste::Data(dataVale)},
                           {"SEQ", 1},
                           {"NROPARCELA", numero},
                           {"COMPET", fw::teste::Data(compet.c_str())},
                           {"TIPODESCONTO", status},
                           {"VALORPARCELA", fw::teste::Dec(valor)},
                           {"ORIGEMDADO", origem}});
  }

  TnRuvDMValeParcela& Modulo() { return Abrir<TnRuvDMValeParcela>(kClasseValeParcela); }

  // The advance's instalment of the competence becomes the current row.
  static void IrPara(TnRuvDMValeParcela& dm, int contrato, const char* compet) {
    ASSERT_TRUE(
        dm.nClientDataSet().Locate("CODIGOFUNCCONTR;COMPET", {TnValor(contrato), TnValor(fw::teste::Data(compet))}));
  }

  static std::string Status(TnRuvDMValeParcela& dm, const char* nome) { return TextoStatus(dm, nome).texto; }
};

TEST_P(ValeParcelaTeste, DetalheDoValeSemMenuComODireitoDoVale) {
  auto& dm = Modulo();
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAVALE;SEQ;COMPET");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CODIGOEMPRESA");
  EXPECT_EQ(dm.PegarTipoObjeto(), 1);
  const TnFatosClasse* fatos = dm.FatosClasse();
  ASSERT_NE(fatos, nullptr);
  EXPECT_EQ(fatos->direito, TnDireitoClasse::EmprestadoDe);
  EXPECT_EQ(fatos->direitoDe, kClasseVale);
  EXPECT_TRUE(fatos->web);
  TnActionList acoes;
  TnAction* action = AdicionarActionDaClasse(acoes, kClasseValeParcela, *fatos, {}, ModulosRodando());
  ASSERT_NE(action, nullptr);
  EXPECT_FALSE(action->CriarMenu());
  EXPECT_EQ(action->HashDireito(), GetHashComp("actTnRuvDMVale"));
  // What each instalment discounted per apportionment, read only below it.
  ASSERT_EQ(dm.InfoDetalhes().size(), 1u);
  EXPECT_EQ(dm.InfoDetalhes()[0].classe, kClasseParcelaRateio);
  EXPECT_EQ(dm.InfoDetalhes()[0].camposMestre, kCamposParcelaDoRateio);
  EXPECT_FALSE(dm.CampoEditavel("NROPARCELA"));
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 5);

  auto& dc = Abrir("TnRuvDCValeParcela");
  EXPECT_EQ(dc.PegarTipoObjeto(), 2);
  EXPECT_EQ(dc.PegarVerificaSelecao(), "CodigoEmpresa");
  EXPECT_EQ(dc.FatosClasse()->caption, "Parcelas a Descontar dos Vales");
  EXPECT_EQ(std::string(dc.FatosClasse()->categoria.caminho), "04 Cálculo\\060 Vales\\000 Consulta");
  EXPECT_EQ(dc.FatosClasse()->direito, TnDireitoClasse::NaoControlado);
  EXPECT_EQ(dc.nClientDataSet().FieldCount(), 5);
  EXPECT_TRUE(dc.nClientDataSet().FieldByName("CODIGOFUNCCONTR").Visible);
}

// A typed instalment is numbered, and stored with origin 2: a loan's by the
// months since the discount started, a normal advance's as the next one.
TEST_P(ValeParcelaTeste, NumeroDaNovaParcela) {
  struct Caso {
    const char* contrato;
    const char* dataVale;
    const char* compet;
    const char* numero;
  };
  const Caso casos[] = {
      {"2", "05/02/2025", "05/2025", "3"}, {"1", "10/01/2025", "05/2025", "5"}, {"2", "05/02/2025", "02/2025", "1"}};
  auto& dm = Modulo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.contrato) + " " + c.compet);
    EXPECT_EQ(Erro(dm,
                   [&] {
                     Digitar(dm, {{"CODIGOFUNCCONTR", c.contrato},
                                  {"DATAVALE", c.dataVale},
                                  {"SEQ", "1"},
                                  {"COMPET", c.compet},
                                  {"TIPODESCONTO", "1"},
                                  {"VALORPARCELA", "25,00"}});
                     dm.Gravar();
                   }),
              "");
  }
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, NROPARCELA, ORIGEMDADO FROM VALEPARCELA WHERE COMPET IN ('2025-05-01', "
                   "'2025-02-01') AND VALORPARCELA = 25 ORDER BY CODIGOFUNCCONTR, COMPET"),
            "1,5,2;2,1,2;2,3,2;");
  // Typed once more, a new row's competence numbers it again.
  dm.nClientDataSet().Append();
  DigitarCampo(dm, "CODIGOFUNCCONTR", "2");
  DigitarCampo(dm, "DATAVALE", "05/02/2025");
  DigitarCampo(dm, "SEQ", "1");
  DigitarCampo(dm, "COMPET", "06/2025");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("NROPARCELA").ComoInteger(), 4);
  DigitarCampo(dm, "COMPET", "08/2025");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("NROPARCELA").ComoInteger(), 6);
  dm.Cancelar();
}

TEST_P(ValeParcelaTeste, ValorDaParcelaPositivo) {
  auto& dm = Modulo();
  const std::string recusa = std::string("VALORPARCELA: ") + kMsgValorParcelaNaoPositivo;
  for (const char* valor : {"0", "-10,00"}) {
    SCOPED_TRACE(valor);
    EXPECT_EQ(Erro(dm,
                   [&] {
                     Digitar(dm, {{"CODIGOFUNCCONTR", "1"},
                                  {"DATAVALE", "10/01/2025"},
                                  {"SEQ", "1"},
                                  {"COMPET", "06/2025"},
                                  {"TIPODESCONTO", "1"},
                                  {"VALORPARCELA", valor}});
                   }),
              recusa);
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM VALEPARCELA WHERE COMPET = '2025-06-01'"), "0;");
}

// A paid instalment keeps its value; its note may change. An imported row
// edited here becomes origin 4.
TEST_P(ValeParcelaTeste, ParcelaPagaEOrigemDaAlteracao) {
  Parcela(1, "10/01/2025", 5, "01/05/2025", 4, "10.00", kOrigemImportado);
  auto& dm = Modulo();
  TnClientDataSet& ds = dm.nClientDataSet();
  IrPara(dm, 1, "01/05/2025");
  EXPECT_EQ(Erro(dm,
                 [&] {
                   ds.Edit();
                   DigitarCampo(dm, "VALORPARCELA", "12,00");
                   ds.Post();
                 }),
            std::string("VALORPARCELA: ") + kMsgParcelaJaDescontadaEmFolha);
  IrPara(dm, 1, "01/05/2025");
  EXPECT_EQ(Erro(dm,
                 [&] {
                   ds.Edit();
                   DigitarCampo(dm, "OBSERVACAO", "Descontado na folha de maio");
                   dm.Gravar();
                 }),
            "");
  // An unpaid one changes its value.
  IrPara(dm, 1, "01/03/2025");
  EXPECT_EQ(Erro(dm,
                 [&] {
                   ds.Edit();
                   DigitarCampo(dm, "VALORPARCELA", "90,00");
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT NROPARCELA, VALORPARCELA, ORIGEMDADO, OBSERVACAO FROM VALEPARCELA WHERE CODIGOFUNCCONTR = 1 "
                   "AND COMPET >= '2025-03-01' ORDER BY COMPET"),
            "3,90.00,2,;4,50.50,2,;5,10.00,4,Descontado na folha de maio;");
  // Written while the module imports, a new instalment is imported.
  dm.SetImportacao(true);
  Digitar(dm, {{"CODIGOFUNCCONTR", "1"},
               {"DATAVALE", "10/01/2025"},
               {"SEQ", "1"},
               {"COMPET", "06/2025"},
               {"TIPODESCONTO", "1"},
               {"VALORPARCELA", "5,00"}});
  dm.Gravar();
  EXPECT_EQ(
      Linhas("SELECT NROPARCELA, ORIGEMDADO FROM VALEPARCELA WHERE CODIGOFUNCCONTR = 1 AND COMPET = '2025-06-01'"),
      "6,3;");
}

// What a termination dated after the instalment's competence discounted
// stays; an instalment nothing discounted goes.
TEST_P(ValeParcelaTeste, ExclusaoGuardadaPelosCalculos) {
  Semear("EVENTO", {{"CODIGOEVENTO", 905},
                    {"DESCREVENTO", "Desconto de Vale"},
                    {"CODIGOESTRUT", "01.02.05"},
                    {"DATAINICIAL", fw::teste::Data("01/01/2020")}});
  Semear("RESCISAO",
         {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"COMPLEMENTAR", 1}, {"DATARESC", fw::teste::Data("20/06/2025")}});
  Semear("RESCISAOEVENTO", {{"CODIGOEMPRESA", 1},
                            {"CODIGOFUNCCONTR", 1},
                            {"COMPLEMENTAR", 1},
                            {"CODIGOEVENTO", 905},
                            {"VALOREVENTO", fw::teste::Dec("100")}});
  Parcela(1, "10/01/2025", 5, "01/05/2025", 1, "10.00");
  auto& dm = Modulo();
  IrPara(dm, 1, "01/05/2025");
  Responder({"Sim"});
  EXPECT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando("Parcelas"); }), MensagemValeJaDescontado(kCalculoRescisao));
  EXPECT_NE(MensagemValeJaDescontado(kCalculoRescisao).find("Rescisão"), std::string::npos);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM VALEPARCELA WHERE CODIGOFUNCCONTR = 1"), "5;");
  IrPara(dm, 2, "01/03/2025");
  Responder({"Sim"});
  EXPECT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando("Parcelas"); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM VALEPARCELA WHERE CODIGOFUNCCONTR = 2"), "0;");
  EXPECT_EQ(Status(dm, kStatusTotalParcelas).rfind(kCaptionTotalParcelas, 0), 0u);
}

// The totals and the last change follow the advance of the current row.
TEST_P(ValeParcelaTeste, TotaisDoVale) {
  Semear("USUARIO", {{"CODIGOUSUARIO", 7}, {"NOMEUSUARIO", "ANA"}});
  Conexao().Executar("UPDATE VALEPARCELA SET CODIGOUSUARIO = 7, DATAHORALCTO = :H WHERE CODIGOFUNCCONTR = 1",
                     {{"H", TnDataHora::DeComponentes(2025, 4, 2, 9, 30)}});
  Conexao().Executar(
      "UPDATE VALEPARCELA SET CODIGOUSUARIO = 7, DATAHORALCTO = :H WHERE CODIGOFUNCCONTR = 1 "
      "AND COMPET = '2025-02-01'",
      {{"H", TnDataHora::DeComponentes(2025, 5, 3, 14, 5)}});
  auto& dm = Modulo();
  struct Caso {
    int contrato;
    const char* compet;
    const char* total;
    const char* descontado;
    const char* alteracao;
  };
  const Caso casos[] = {{1, "01/03/2025", "350,50", "200,00", "ANA em 03/05/2025 14:05:00"},
                        {2, "01/03/2025", "80,00", "0,00", kTextoAlteracaoIndisponivel}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contrato);
    IrPara(dm, c.contrato, c.compet);
    EXPECT_EQ(Status(dm, kStatusTotalParcelas), std::string("Total das Parcelas: ") + c.total);
    EXPECT_EQ(Status(dm, kStatusTotalDescontado), std::string("Total Descontado: ") + c.descontado);
    EXPECT_EQ(Status(dm, kStatusUltimaAlteracao), std::string("Última alteração por: ") + c.alteracao);
  }
  // A saved instalment counts at once.
  IrPara(dm, 2, "01/03/2025");
  Digitar(dm, {{"CODIGOFUNCCONTR", "2"},
               {"DATAVALE", "05/02/2025"},
               {"SEQ", "1"},
               {"COMPET", "04/2025"},
               {"TIPODESCONTO", "4"},
               {"VALORPARCELA", "1.000,25"}});
  dm.Gravar();
  IrPara(dm, 2, "01/04/2025");
  EXPECT_EQ(Status(dm, kStatusTotalParcelas), "Total das Parcelas: 1.080,25");
  EXPECT_EQ(Status(dm, kStatusTotalDescontado), "Total Descontado: 1.000,25");
  EXPECT_EQ(Status(dm, kStatusUltimaAlteracao).rfind("Última alteração por: teste em ", 0), 0u);

  // Without instalments.
  Esvaziar({"VALEPARCELA"});
  dm.Refresh();
  EXPECT_EQ(Status(dm, kStatusTotalParcelas), "Total das Parcelas: 0,00");
  EXPECT_EQ(Status(dm, kStatusTotalDescontado), "Total Descontado: 0,00");
}

TEST_P(ValeParcelaTeste, MetodosPublicadosSoDaEmpresaSelecionada) {
  auto& dm = Modulo();
  auto totais = MetodoCloud(kClasseValeParcela, kMetodoTotalizadores);
  auto alteracao = MetodoCloud(kClasseValeParcela, kMetodoUltimaAlteracao);
  ASSERT_TRUE(totais.has_value());
  ASSERT_TRUE(alteracao.has_value());
  EXPECT_EQ((*totais)(dm, R"({"ACodigoEmpresa": 1, "ACodigoFuncContr": 1, "ASeq": 1, "ADataVale": "10/01/2025"})"),
            R"({"ValorDesc":"200,00","ValorTotalParc":"350,50"})");
  EXPECT_EQ((*totais)(dm, R"({"ACodigoEmpresa": "1", "ACodigoFuncContr": 9, "ASeq": 1, "ADataVale": "2025-01-10"})"),
            R"({"ValorDesc":"0,00","ValorTotalParc":"0,00"})");
  EXPECT_EQ((*alteracao)(dm, R"({"ACodigoEmpresa": 1, "ACodigoFuncContr": 1, "ASeq": 1, "ADataVale": "10/01/2025"})"),
            "\"Indispon\xC3\xADvel\"");
  Conexao().Executar("UPDATE VALEPARCELA SET CODIGOUSUARIO = 1, DATAHORALCTO = :H WHERE CODIGOFUNCCONTR = 1",
                     {{"H", TnDataHora::DeComponentes(2025, 4, 2, 9, 30)}});
  EXPECT_EQ((*alteracao)(dm, R"({"ACodigoEmpresa": 1, "ACodigoFuncContr": 1, "ASeq": 1, "ADataVale": "10/01/2025"})"),
            R"("teste em 02/04/2025 09:30:00")");
  // Another company than the one selected is not read.
  Semear("VALE", {{"CODIGOEMPRESA", 2},
                  {"CODIGOFUNCCONTR", 1},
                  {"DATAVALE", fw::teste::Data("10/01/2025")},
                  {"SEQ", 1},
                  {"CODIGOTIPOVALE", 1},
                  {"COMPETINICIAL", fw::teste::Data("01/01/2025")}});
  for (const auto* metodo : {&*totais, &*alteracao})
    EXPECT_EQ(Erro([&] {
                (*metodo)(dm, R"({"ACodigoEmpresa": 2, "ACodigoFuncContr": 1, "ASeq": 1, "ADataVale": "10/01/2025"})");
              }),
              "Empresa 2 não é a empresa selecionada.");
}

TAVIREL_NOS_DOIS_MOTORES(ValeParcelaTeste);

}  // namespace
}  // namespace nRuvDMValeParcela_U_test
}  // namespace corvane
