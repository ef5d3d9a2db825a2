#include "nRuvDMFuncPix_U.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncPix_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Ana (contract 1) is paid by PIX transfer to her e-mail key; Bruno
// (contract 2) has no PIX row.
class RuvDMFuncPixTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  std::string PixDoBruno() {
    return Linhas("SELECT TIPOPIX, TIPOCHAVEPIX, CHAVEPIX, CHAVEPIXQRCODE FROM FUNCPIX WHERE CODIGOFUNCCONTR = 2");
  }
};

// The key type of a transfer applies; the key is typed for a telephone, an
// e-mail or a random key only, and is required then; a CPF or bank-data key
// saves without one.
TEST_P(RuvDMFuncPixTeste, TransferenciaPelaChave) {
  struct Caso {
    TnParesCampo campos;
    const char* erro;
    const char* gravado;
  };
  const Caso casos[] = {
      {{{"TIPOPIX", "1"}, {"TIPOCHAVEPIX", "00"}},
       "Para tipo Pix igual transferência o tipo da chave Pix não pode ser \"Não se aplica\".", ""},
      {{{"TIPOPIX", "1"}}, "TIPOCHAVEPIX: O campo Tipo da Chave Pix é obrigatório", ""},
      {{{"TIPOPIX", "1"}, {"TIPOCHAVEPIX", "02"}}, "CHAVEPIX: O campo Chave Pix é obrigatório", ""},
      {{{"TIPOPIX", "1"}, {"TIPOCHAVEPIX", "02"}, {"CHAVEPIX", "bruno@exemplo.com.br"}, {"TIPOCHAVEPIX", "03"}},
       "", "1,03,,;"},
      {{{"TIPOPIX", "1"}, {"TIPOCHAVEPIX", "04"}}, "", "1,04,,;"},
      {{{"TIPOPIX", "1"}, {"TIPOCHAVEPIX", "05"}, {"CHAVEPIX", "7f9c2ba4-e88f-11ee-a0a1-0242ac120002"}}, "",
       "1,05,7f9c2ba4-e88f-11ee-a0a1-0242ac120002,;"},
      {{{"TIPOPIX", "0"}}, "", "0,,,;"},
  };
  auto& dm = Abrir("TnRuvDMFuncPix");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campos.back().first + "=" + c.campos.back().second);
    Esvaziar({"FUNCPIX"});
    dm.Refresh();
    TnParesCampo campos = {{"CODIGOFUNCCONTR", "2"}};
    campos.insert(campos.end(), c.campos.begin(), c.campos.end());
    EXPECT_EQ(Erro(dm,
                   [&] {
                     Digitar(dm, campos);
                     dm.Gravar();
                   }),
              c.erro);
    EXPECT_EQ(PixDoBruno(), c.gravado);
  }
}

// Switching a transfer to a QR code clears its key and asks the QR-code key.
TEST_P(RuvDMFuncPixTeste, TrocaParaQRCode) {
  auto& dm = Abrir("TnRuvDMFuncPix");
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", {TnValor(1)}));
  ds.Edit();
  EXPECT_FALSE(dm.EstadoCampo("CHAVEPIXQRCODE").enabled);
  DigitarCampo(dm, "TIPOPIX", "2");
  EXPECT_TRUE(ds.FieldByName("CHAVEPIX").EhNulo());
  EXPECT_TRUE(dm.EstadoCampo("CHAVEPIXQRCODE").enabled);
  EXPECT_FALSE(dm.EstadoCampo("CHAVEPIX").enabled);
  EXPECT_FALSE(dm.EstadoCampo("TIPOCHAVEPIX").enabled);
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "CHAVEPIXQRCODE: O campo Chave Pix QR-Code é obrigatório");
  DigitarCampo(dm, "CHAVEPIXQRCODE", "00020126580014BR.GOV.BCB.PIX");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT TIPOPIX, CHAVEPIX, CHAVEPIXQRCODE FROM FUNCPIX WHERE CODIGOFUNCCONTR = 1"),
            "2,,00020126580014BR.GOV.BCB.PIX;");
}

// A telephone key is proposed from the worker's mobile; a contract keeps at
// most one row.
TEST_P(RuvDMFuncPixTeste, ChavePropostaEUmaLinhaPorContrato) {
  ExecutarSQLDireto(Conexao(),
                    "UPDATE FUNCPESSOA SET DDDCELULAR = :DDD, NUMEROCELULAR = :NUMERO WHERE CODIGOFUNCPESSOA = :P",
                    {{"DDD", 11}, {"NUMERO", 987654321}, {"P", 2}});
  auto& dm = Abrir("TnRuvDMFuncPix");
  EXPECT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"TIPOPIX", "1"}, {"TIPOCHAVEPIX", "01"}});
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(PixDoBruno(), "1,01,11987654321,;");
  const std::string erro = Erro(dm, [&] {
    Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"TIPOPIX", "2"}, {"CHAVEPIXQRCODE", "outra"}});
    dm.Gravar();
  });
  EXPECT_EQ(erro, "Já existe um registro com a mesma chave");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCPIX WHERE CODIGOFUNCCONTR = 2"), "1;");
}

TEST_P(RuvDMFuncPixTeste, ConsultaEMenus) {
  auto& consulta = Abrir("TnRuvDCFuncPix");
  ASSERT_EQ(consulta.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(consulta.nClientDataSet().FieldByName("CHAVEPIX").ComoString(), "ana.souza@exemplo.com.br");
  for (const auto& [campo, legenda] : {std::pair{"TIPOPIX", "PIX Transferência"}, std::pair{"TIPOCHAVEPIX", "E-mail"}})
    EXPECT_EQ(consulta.GetDefinicao(campo).NomesValores().LegendaDoValor(
                  consulta.nClientDataSet().FieldByName(campo).ComoString()),
              legenda);
  TnActionList lista;
  for (const char* classe : {"TnRuvDMFuncPix", "TnRuvDCFuncPix"})
    nFindClass(classe)->GerarPrincAction(lista, {}, ModulosRodando());
  const TnAction* a = lista.FindAction("actTnRuvDMFuncPix");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Categoria(), "02 Funcionários\\010 Cadastros");
  EXPECT_EQ(a->Caption(), "Cadastro do PIX");
  EXPECT_EQ(a->Ordem(), 80);
  EXPECT_TRUE(a->CriarHTTP());
  const TnAction* c = lista.FindAction("actTnRuvDCFuncPix");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Categoria(), "02 Funcionários\\030 Históricos\\");
  EXPECT_EQ(c->Caption(), "Consulta do PIX");
  EXPECT_EQ(c->Ordem(), 130);
  EXPECT_FALSE(c->CriarMenu());
  EXPECT_FALSE(c->CriarHTTP());
  EXPECT_FALSE(c->ControlaDireito());
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncPixTeste);

}  // namespace
}  // namespace nRuvDMFuncPix_U_test
}  // namespace corvane
