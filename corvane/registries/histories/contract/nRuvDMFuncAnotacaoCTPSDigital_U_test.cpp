#include "nRuvDMFuncAnotacaoCTPSDigital_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncAnotacaoCTPSDigital_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;

TEST(AvisoCTPSDigitalTeste, TextoDoFormularioEDaPergunta) {
  EXPECT_EQ(TextoAvisoCTPSDigital(),
            "ATENÇÃO! \nOs dados informados neste cadastro serão enviados para o eSocial nos eventos S-2200 e S-2206 "
            "e utilizados para alimentar as “Anotações Gerais” da CTPS Digital.\nÉ vedado ao empregador efetuar "
            "anotações desabonadoras à conduta do empregado em sua CTPS, conforme orienta o § 4º do art. 29 da "
            "CLT.\nCertifique-se de que os dados cadastrados não configuram anotações desabonadoras.");
  EXPECT_EQ(PerguntaAnotacaoCTPSDigital(),
            " ATENÇÃO! \n Os dados informados neste cadastro serão enviados para o eSocial nos eventos S-2200 e "
            "S-2206 e utilizados para alimentar as “Anotações Gerais” da CTPS Digital.\n É vedado ao empregador "
            "efetuar anotações desabonadoras à conduta do empregado em sua CTPS, conforme orienta o § 4º do art. 29 "
            "da CLT.\n Certifique-se de que os dados cadastrados não configuram anotações desabonadoras.\n Confirma "
            "a inclusão do registro?");
}

// Ana's (contract 1) annotations in force from 01/03/2025.
class RuvDMFuncAnotacaoCTPSDigitalTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCANOTACAOCTPSDIGITALDET", "FUNCANOTACAOCTPSDIGITAL"});
    Semear("FUNCANOTACAOCTPSDIGITAL",
           {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/03/2025")}});
  }
  TnDMClientDataSet& Cabecalho() {
    auto& cabecalho = Abrir("TnRuvDMFuncAnotacaoCTPSDigital");
    EXPECT_TRUE(cabecalho.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(1)}));
    return cabecalho;
  }
  // The header's lines, as its form shows them.
  TnDMClientDataSet& LinhasDoCabecalho() { return Cabecalho().CriarDetalhe(kClasseAnotacaoCTPSDigitalDet); }
  void SemearLinhas(int quantas) {
    for (int seq = 1; seq <= quantas; ++seq)
      Semear("FUNCANOTACAOCTPSDIGITALDET", {{"CODIGOEMPRESA", 1},
                                            {"CODIGOFUNCCONTR", 1},
                                            {"DATAINICIAL", Data("01/03/2025")},
                                            {"SEQ", seq},
                                            {"OBSERVACAO", "Anotação " + std::to_string(seq)}});
  }
  std::string Quantas() { return Linhas("SELECT COUNT(*), MAX(SEQ) FROM FUNCANOTACAOCTPSDIGITALDET"); }
  // A new line of the header, confirmed or not.
  std::string Anotar(TnDMClientDataSet& dm, const char* resposta = "Sim") {
    Responder({resposta});
    return Erro(dm, [&] {
      Digitar(dm, {{"OBSERVACAO", "Promovido a supervisor"}});
      dm.Gravar();
    });
  }
};

// 98 lines take a 99th, numbered after them; with 99 no line is added, yet
// the stored ones can be corrected; a header imported with more keeps them
// editable too.
TEST_P(RuvDMFuncAnotacaoCTPSDigitalTeste, NoventaENoveLinhasPorCabecalho) {
  SemearLinhas(98);
  auto& dm = LinhasDoCabecalho();
  EXPECT_EQ(Anotar(dm), "");
  EXPECT_EQ(Quantas(), "99,99;");
  EXPECT_EQ(Anotar(dm), kMsgMaximoAnotacoesCTPSDigital);
  EXPECT_EQ(Quantas(), "99,99;");
  auto& ds = dm.nClientDataSet();
  for (int seq : {1, 99}) {
    ASSERT_TRUE(ds.Locate("SEQ", {TnValor(seq)}));
    Responder({"Sim"});
    ds.Edit();
    DigitarCampo(dm, "OBSERVACAO", "Corrigida");
    EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "") << seq;
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCANOTACAOCTPSDIGITALDET WHERE OBSERVACAO = 'Corrigida'"), "2;");
  Semear("FUNCANOTACAOCTPSDIGITALDET", {{"CODIGOEMPRESA", 1},
                                        {"CODIGOFUNCCONTR", 1},
                                        {"DATAINICIAL", Data("01/03/2025")},
                                        {"SEQ", 100},
                                        {"OBSERVACAO", "Importada"}});
  dm.Refresh();
  EXPECT_EQ(Anotar(dm), kMsgMaximoAnotacoesCTPSDigital);
  ASSERT_TRUE(ds.Locate("SEQ", {TnValor(100)}));
  Responder({"Sim"});
  ds.Edit();
  DigitarCampo(dm, "OBSERVACAO", "Importada e corrigida");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
}

// Lines added together never take the header past the limit.
TEST_P(RuvDMFuncAnotacaoCTPSDigitalTeste, LinhasGravadasJuntasContam) {
  SemearLinhas(98);
  auto& dm = LinhasDoCabecalho();
  Responder({"Sim", "Sim"});
  Digitar(dm, {{"OBSERVACAO", "Primeira"}});
  Digitar(dm, {{"OBSERVACAO", "Segunda"}});
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), kMsgMaximoAnotacoesCTPSDigital);
  EXPECT_EQ(Quantas(), "98,98;");
}

// Each save asks; "Não" leaves the line unsaved, without a message.
TEST_P(RuvDMFuncAnotacaoCTPSDigitalTeste, ConfirmacaoDeCadaLinha) {
  auto& dm = LinhasDoCabecalho();
  auto& roteiro = Responder({"Não"});
  EXPECT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"OBSERVACAO", "Promovido a supervisor"}});
                   dm.Gravar();
                 }),
            kCancelado);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, PerguntaAnotacaoCTPSDigital());
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCANOTACAOCTPSDIGITALDET"), "0;");
  EXPECT_EQ(Anotar(dm), "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, OBSERVACAO FROM "
                   "FUNCANOTACAOCTPSDIGITALDET"),
            "1,1,01/03/2025,1,Promovido a supervisor;");
  // Importing asks nothing.
  dm.SetImportacao(true);
  Responder();
  EXPECT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"OBSERVACAO", "Importada"}});
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Quantas(), "2,2;");
}

// The header's form warns beside the contract, and takes its lines as its
// detail.
TEST_P(RuvDMFuncAnotacaoCTPSDigitalTeste, CabecalhoAvisaELevaAsLinhas) {
  auto& cabecalho = Cabecalho();
  EXPECT_EQ(RotulosStatus(cabecalho), (std::vector<TnTextoRotulo>{{"CODIGOFUNCCONTR", TextoAvisoCTPSDigital()}}));
  ASSERT_EQ(cabecalho.InfoDetalhes().size(), 1u);
  EXPECT_EQ(cabecalho.InfoDetalhes()[0].camposDetalhe, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
  EXPECT_EQ(cabecalho.PegarVerificaSelecao(), "CODIGOEMPRESA");
  EXPECT_EQ(Abrir("TnRuvDCFuncAnotacaoCTPSDigitalDet").PegarVerificaSelecao(),
            "CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIAL,SEQ");
}

// The header's menu entry, and its right, only with the installation's switch.
TEST_P(RuvDMFuncAnotacaoCTPSDigitalTeste, MenuSoComOInterruptor) {
  for (bool ligado : {false, true}) {
    SCOPED_TRACE(ligado);
    ModosHost(Contexto()).opcoes.habilitaCTPSDigital = ligado;
    TnActionList lista;
    for (const char* classe : {"TnRuvDMFuncAnotacaoCTPSDigital", "TnRuvDMFuncAnotacaoCTPSDigitalDet",
                               "TnRuvDCFuncAnotacaoCTPSDigital", "TnRuvDCFuncAnotacaoCTPSDigitalDet"})
      nFindClass(classe)->GerarPrincAction(lista, {}, ModulosRodando());
    const TnAction* cabecalho = lista.FindAction("actTnRuvDMFuncAnotacaoCTPSDigital");
    ASSERT_NE(cabecalho, nullptr);
    EXPECT_EQ(cabecalho->Categoria(), "02 Funcionários\\030 Históricos");
    EXPECT_EQ(cabecalho->Caption(), "Anotações CTPS Digital");
    EXPECT_EQ(cabecalho->Ordem(), 11);
    EXPECT_EQ(cabecalho->CriarMenu(), ligado);
    EXPECT_EQ(cabecalho->ControlaDireito(), ligado);
    EXPECT_FALSE(cabecalho->CriarHTTP());
    for (const char* outra : {"actTnRuvDMFuncAnotacaoCTPSDigitalDet", "actTnRuvDCFuncAnotacaoCTPSDigital",
                              "actTnRuvDCFuncAnotacaoCTPSDigitalDet"}) {
      const TnAction* a = lista.FindAction(outra);
      ASSERT_NE(a, nullptr) << outra;
      EXPECT_FALSE(a->CriarMenu()) << outra;
      EXPECT_FALSE(a->ControlaDireito()) << outra;
    }
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncAnotacaoCTPSDigitalTeste);

}  // namespace
}  // namespace nRuvDMFuncAnotacaoCTPSDigital_U_test
}  // namespace corvane
