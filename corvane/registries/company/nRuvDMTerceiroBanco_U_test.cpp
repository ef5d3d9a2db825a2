#include "nRuvDMTerceiroBanco_U.h"

#include <gtest/gtest.h>

#include "nCadastrosGeraisTeste_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"

namespace corvane {
namespace nRuvDMTerceiroBanco_U_test {

using namespace fw;
namespace {

class RuvDMTerceiroBancoTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"TERCEIROBANCO", "TERCOUTCONTRBC", "TERCEIRO"});
    Semear("TERCEIRO", {{"CODIGOTERC", 7}, {"NOMETERC", "Ana Autônoma"}, {"CPFTERC", "123"}});
  }
  TnDMClientDataSet& Bancos() { return Abrir("TnRuvDMTerceiroBanco"); }
};

TEST_P(RuvDMTerceiroBancoTeste, ContaSegueOModoDePagamento) {
  struct Caso {
    TnParesCampo campos;
    const char* erro;
    const char* linha;  // CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA after the save
  };
  const Caso casos[] = {
      {{{"MODOPGTO", "2"}}, "CODIGOBANCO: Código do Banco Inválido!", nullptr},
      {{{"MODOPGTO", "3"}, {"CODIGOBANCO", "0"}}, "CODIGOBANCO: Código do Banco Inválido!", nullptr},
      {{{"MODOPGTO", "1"}}, "", "1,,,,,1;"},  // cash needs no bank
      {{{"MODOPGTO", "2"}, {"CODIGOBANCO", "341"}}, "", "2,341,,,,1;"},
      {{{"MODOPGTO", "3"}, {"CODIGOBANCO", "1"}, {"NUMEROAGENCIA", "123"}, {"NUMEROCONTA", "0001234X"},
        {"DIGITOCONTA", "5"}, {"TIPOCONTA", "2"}},
       "",
       "3,1,123,0001234X,5,2;"},  // a text account keeps its zeros and letters
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campos.front().second);
    Esvaziar({"TERCEIROBANCO"});
    TnDMClientDataSet& dm = Bancos();
    TnParesCampo campos{{"CODIGOTERC", "7"}};
    campos.insert(campos.end(), c.campos.begin(), c.campos.end());
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); }), c.erro);
    if (!c.linha) continue;
    dm.Gravar();
    EXPECT_EQ(Linhas("SELECT MODOPGTO, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA "
                     "FROM TERCEIROBANCO"),
              c.linha);
  }
}

TEST_P(RuvDMTerceiroBancoTeste, ContaDeixadaAoMudarParaCheque) {
  TnDMClientDataSet& dm = Bancos();
  auto& ds = dm.nClientDataSet();
  Digitar(dm, {{"CODIGOTERC", "7"}, {"MODOPGTO", "3"}, {"CODIGOBANCO", "1"}, {"NUMEROAGENCIA", "9"},
               {"NUMEROCONTA", "55"}, {"TIPOCONTA", "4"}});
  EXPECT_TRUE(dm.CampoEditavel("NUMEROCONTA"));
  dm.Gravar();
  ds.Edit();
  DigitarCampo(dm, "MODOPGTO", "2");
  EXPECT_FALSE(dm.CampoEditavel("NUMEROCONTA"));
  EXPECT_FALSE(dm.CampoEditavel("TIPOCONTA"));
  EXPECT_TRUE(dm.CampoEditavel("CODIGOBANCO"));
  ds.Post();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, TIPOCONTA FROM TERCEIROBANCO"), "1,,,1;");
  // The eSocial registration goes with the active mark.
  ds.Edit();
  DigitarCampo(dm, "ATIVORET", "1");
  EXPECT_TRUE(dm.CampoEditavel("MATRICULAESOCIAL"));
  DigitarCampo(dm, "MATRICULAESOCIAL", "M-7");
  DigitarCampo(dm, "ATIVORET", "0");
  EXPECT_TRUE(ds.FieldByName("MATRICULAESOCIAL").EhNulo());
  ds.Cancel();
}

TEST_P(RuvDMTerceiroBancoTeste, AtivoNoRETObrigatorioSoNaImportacao) {
  TnDMClientDataSet& dm = Bancos();
  const TnParesCampo campos{{"CODIGOTERC", "7"}, {"MODOPGTO", "1"}, {"ATIVORET", ""}};
  dm.SetImportacao(true);
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); }), "ATIVORET: O campo Cadastro Ativo no RET é obrigatório");
  dm.SetImportacao(false);
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); }), "");
}

TEST_P(RuvDMTerceiroBancoTeste, ExclusaoSoConfirmada) {
  Semear("TERCEIROBANCO", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", 7}, {"MODOPGTO", 1}, {"TIPOCONTA", 1}});
  TnDMClientDataSet& dm = Bancos();
  auto& ds = dm.nClientDataSet();
  auto& roteiro = Responder({"Cancelar", "OK"});
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); }), fw::teste::TnTesteModulo::kCancelado);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TERCEIROBANCO"), "1;");
  ASSERT_FALSE(ds.IsEmpty());
  ds.Delete();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TERCEIROBANCO"), "0;");
  ASSERT_EQ(roteiro.Perguntas().size(), 2u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgExcluirTerceiroBanco);
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"OK", "Cancelar"}));
}

TEST_P(RuvDMTerceiroBancoTeste, BaseIRRFVemDaBaseINSSMenosOINSS) {
  auto& dm = Abrir("TnRuvDMTercOutContrBC");
  auto& ds = dm.nClientDataSet();
  struct Caso {
    const char* baseIRRF;  // "" left empty
    const char* esperado;
  };
  for (const Caso& c : {Caso{"", "2670.00"}, Caso{"0", "2670.00"}, Caso{"2500", "2500.00"}}) {
    SCOPED_TRACE(c.baseIRRF);
    ds.Append();
    DigitarCampo(dm, "CODIGOTERC", "7");
    DigitarCampo(dm, "COMPET", "01/03/2025");
    if (*c.baseIRRF) DigitarCampo(dm, "BASEIRRF", c.baseIRRF);
    DigitarCampo(dm, "BASEINSS", "3000");
    DigitarCampo(dm, "VALORINSS", "330");
    EXPECT_EQ(ds.FieldByName("BASEIRRF").ComoDecimal(), fw::teste::Dec(c.esperado));
    ds.Cancel();
  }
  Digitar(dm, {{"CODIGOTERC", "7"}, {"COMPET", "01/03/2025"}, {"BASEINSS", "3000"}, {"VALORINSS", "330"},
               {"VALORIRRF", "0"}});
  dm.Gravar();
  auto& consulta = Abrir("TnRuvDCTercOutContrBC");
  EXPECT_EQ(consulta.nClientDataSet().FieldByName("NOMETERC").ComoString(), "Ana Autônoma");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMTerceiroBancoTeste);

}  // namespace
}  // namespace nRuvDMTerceiroBanco_U_test
}  // namespace corvane
