/*
 * Exercises the domestic employer's configuration through its opened module and checks the saved
 * row with plain SQL. The fixture starts each test on an empty CFGESOCIALDOM with the demo
 * selection. Tests that need the document portal call ComVanta first, and the one that leaves it
 * out proves that saving is then refused. Gravar turns a save into its error text, so "" stands
 * for success throughout.
 */
#include "nRuvDMCfgESocialDom_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/webservices/rest/nCfgVantaTeste_U.h"
#include "platform/bookkeeping/nCofreLocal_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {
namespace nRuvDMCfgESocialDom_U_test {

using namespace fw;
namespace {

class CfgESocialDomTeste : public teste::TnTesteCfgVanta {
 protected:
  // A skip raised in the base SetUp returns from that function alone, so it has to be asked about
  // here before the database is touched. Emptying the table is what lets a new row expect code 1
  // and a count expect 0.
  void SetUp() override {
    teste::TnTesteCfgVanta::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"CFGESOCIALDOM"});
    SelecionarDemo();
  }
  TnRuvDMCfgESocialDom& Cfg() { return Abrir<TnRuvDMCfgESocialDom>("TnRuvDMCfgESocialDom"); }
  // Types company 1 and a CPF ahead of the case's own fields, so a case lists just what it is
  // about. The result is the save's error text, "" when it went through.
  static std::string Gravar(TnRuvDMCfgESocialDom& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      TnParesCampo todos = {{"CODIGOEMPRESA", "1"}, {"CPF", "123.456.789-09"}};
      todos.insert(todos.end(), campos.begin(), campos.end());
      Digitar(dm, todos);
      dm.Gravar();
    });
  }
  // Reads the column by SQL, past the mask that the module shows. Linhas ends a row with ";", so
  // the tests look at the start of the text or search in it and do not compare it whole.
  std::string Guardada() { return Linhas("SELECT SENHAEGOV FROM CFGESOCIALDOM WHERE CODIGOEMPRESA = 1"); }
};

TEST_P(CfgESocialDomTeste, TheFamilyIsRegisteredWhereItsMenuSays) {
  // The values run in the order category, caption, menu order, right, image index and key fields,
  // as the facts of the DAE file show: order 1, uncontrolled, image 1.
  ConferirFatos({"TnRuvDMCfgESocialDom", "00 Áreas de Trabalho\\09 eSocial Domésticas",
                 " Configuração do eSocial Domésticas", 0, TnDireitoClasse::Proprio, 1, "CODIGOEMPRESA"});
  ConferirFatos({"TnRuvDCCfgESocialDom", "", "Configuração do ESocial Domésticas", 0, TnDireitoClasse::NaoControlado,
                 2});
  ConferirFatos({"TnRuvDCCARGOESOCIALDOMESTICO", "01 Cadastros\\00 Consultas\\015 Cargos", "Cargos Doméstico", 50,
                 TnDireitoClasse::NaoControlado, 2, "CODIGO"});
  ConferirFatos({"TnRuvDMeSocialArquivoDAE", "00 Interno", "Arquivo DAE eSocial", 1, TnDireitoClasse::NaoControlado,
                 1, "CODIGOEMPRESA;CODIGOPERCALCULO;SEQ"});
  ConferirFatos({"TnRuvDMeSocialEventoDomestMei", "01 Cadastros\\030 Eventos", "Rubricas eSocial - Doméstico/MEI", 70,
                 TnDireitoClasse::Proprio, 1, "CODIGOEVENTOESOCIALDOMESTMEI"});
  // The lookup has its own order, 55 against the registry's 70, and no controlled right. The
  // opened module comes back so that its columns can be examined too.
  auto& twin = ConferirFatos({"TnRuvDCeSocialEventoDomestMei", "01 Cadastros\\00 Consultas\\010 Gerais",
                              "Rubricas eSocial - Doméstico/MEI", 55, TnDireitoClasse::NaoControlado, 2});
  EXPECT_THROW(twin.nClientDataSet().FieldByName("REGRADOMESTMEI"), std::exception) << "the lookup leaves the rule out";
}

TEST_P(CfgESocialDomTeste, WithoutThePortalANewRowDoesNotPublishAndDoesNotSave) {
  auto& dm = Cfg();
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOCFGESOCIALDOM").ComoInteger(), 1);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("TIPOENVIOVANTA").ComoString(), "");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("ENVIOAUTOVANTA").ComoString(), "0");
  EXPECT_FALSE(dm.CampoEditavel("TIPOENVIOVANTA"));
  // The appended row is dropped first, so that the helper below begins from a module with nothing
  // pending.
  dm.Cancelar();
  EXPECT_EQ(Gravar(dm, {{"USACERTIFDIGITAL", "1"}}), kMsgConexaoVanta);
  dm.Cancelar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CFGESOCIALDOM"), "0;");
}

TEST_P(CfgESocialDomTeste, TheLoginNeedsACertificateOrAPassword) {
  ComVanta();
  struct Caso {
    const char* nome;
    TnParesCampo campos;
    std::string erro;
  };
  const std::vector<Caso> casos = {
      {"sem certificado e sem senha", {{"USACERTIFDIGITAL", "0"}, {"TIPOENVIOVANTA", "1"}},
       std::string("USACERTIFDIGITAL: ") + kMsgSenhaEGovObrigatoria},
      {"com certificado", {{"USACERTIFDIGITAL", "1"}, {"TIPOENVIOVANTA", "1"}}, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // Each case saves company 1 again, so the row of the case before must be gone.
    Esvaziar({"CFGESOCIALDOM"});
    auto& dm = Cfg();
    EXPECT_EQ(Gravar(dm, c.campos), c.erro);
    dm.Cancelar();
  }
  // The last case saved its row with a certificate and nothing emptied the table since, so this
  // edit has a row to work on. Turning the certificate to 0 must lock the power of attorney at
  // once, before any save.
  auto& dm = Cfg();
  dm.nClientDataSet().Edit();
  dm.nClientDataSet().FieldByName("USACERTIFDIGITAL").DefinirValor(TnValor(std::string("0")));
  EXPECT_FALSE(dm.CampoEditavel("USAPROCURACAO")) << "the power of attorney goes with the certificate";
  dm.Cancelar();
}

TEST_P(CfgESocialDomTeste, ThePasswordIsKeptEncipheredAndAnEditKeepsTheSendType) {
  ComVanta();
  auto& dm = Cfg();
  ASSERT_EQ(Gravar(dm, {{"USACERTIFDIGITAL", "0"}, {"SENHAEGOV", "s3nh@-gov"}, {"TIPOENVIOVANTA", "1"}}), "");
  const std::string guardada = Guardada();
  // Searching backwards from position 0 can match at the very start alone, so this asks for the
  // prefix of an enciphered value.
  EXPECT_EQ(guardada.rfind("v1:", 0), 0u) << guardada;
  EXPECT_EQ(guardada.find("s3nh@"), std::string::npos);
  EXPECT_EQ(SenhaEGovEmpresa(Conexao(), 1), "s3nh@-gov");
  dm.Refresh();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("SENHAEGOV").ComoString(), kMascaraSenhaEGov);
  // An edit that leaves the mask keeps the password; the send type chosen stays.
  ASSERT_EQ(Erro(dm, [&] {
              // SENHAEGOV is not typed here and still holds the mask, which must not be saved as
              // if it were the password. The send type is changed from 1 to 2, and the row is
              // expected to come out with 1.
              dm.nClientDataSet().Edit();
              dm.nClientDataSet().FieldByName("TIPOENVIOVANTA").DefinirValor(TnValor(std::string("2")));
              dm.nClientDataSet().FieldByName("CPF").DefinirValor(TnValor(std::string("987.654.321-00")));
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CPF, TIPOENVIOVANTA FROM CFGESOCIALDOM"), "987.654.321-00,1;");
  EXPECT_EQ(SenhaEGovEmpresa(Conexao(), 1), "s3nh@-gov");
  // A password an earlier version kept in clear still reads, and is enciphered on the next save.
  ExecutarSQLDireto("UPDATE CFGESOCIALDOM SET SENHAEGOV = 'antiga'");
  EXPECT_EQ(SenhaEGovEmpresa(Conexao(), 1), "antiga");
  dm.Refresh();
  // Just the CPF changes, yet the save must also replace the clear value in the column with its
  // enciphered form.
  ASSERT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              dm.nClientDataSet().FieldByName("CPF").DefinirValor(TnValor(std::string("123.456.789-09")));
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Guardada().rfind("v1:", 0), 0u);
  EXPECT_EQ(SenhaEGovEmpresa(Conexao(), 1), "antiga");
}

TAVIREL_NOS_DOIS_MOTORES(CfgESocialDomTeste);

}  // namespace
}  // namespace nRuvDMCfgESocialDom_U_test
}  // namespace corvane
