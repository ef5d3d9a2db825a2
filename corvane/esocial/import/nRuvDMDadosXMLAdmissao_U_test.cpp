#include "nRuvDMDadosXMLAdmissao_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMDadosXMLAdmissao_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

class DadosXMLAdmissaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"IMPCARGORASCUNHO", "DADOSXMLADMISSAO"});
    SelecionarDemo();
  }
};

TEST_P(DadosXMLAdmissaoTeste, MenuItemsKeysAndRights) {
  constexpr const char* kPortabilidade = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
  ConferirFatos({"TnRuvDMDadosXMLAdmissao", kPortabilidade, "Cadastro de Dados Para XML Admissão", 0,
                 TnDireitoClasse::Proprio, kTipoClasseCadastro, "CODIGOEMPRESA;IDESOCIAL;RECIBOESOCIAL"});
  ConferirFatos({"TnRuvDCDadosXMLAdmissao", kPortabilidade, "Consulta de Dados Para XML Admissão", 0,
                 TnDireitoClasse::NaoControlado, kTipoClasseCadastro, "CODIGOEMPRESA;IDESOCIAL;RECIBOESOCIAL"});
  EXPECT_EQ(Abrir("TnRuvDMImpCargoRascunho").ChavePrimaria(), "CODIGOCARGORASCUNHO");
  EXPECT_EQ(Abrir("TnruvDCImpCargoRascunho").PegarTipoObjeto(), kTipoClasseConsulta);
}

// A provisional job title needs its occupation code; its code is handed out
// on insert and may not be changed afterwards.
TEST_P(DadosXMLAdmissaoTeste, ProvisionalJobTitleCodeAndOccupation) {
  TnDMClientDataSet& dm = Abrir("TnRuvDMImpCargoRascunho");
  const std::string semCbo = Erro(dm, [&] {
    Digitar(dm, {{"CODIGOCARGO1030", "15"}, {"DESCRCARGO1030", "Auxiliar"}});
    dm.Gravar();
  });
  EXPECT_EQ(semCbo.substr(0, semCbo.find(':')), "CBO1030") << semCbo;
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPCARGORASCUNHO"), "0;");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOCARGO1030", "15"}, {"CBO1030", "411005"}, {"DESCRCARGO1030", "Auxiliar"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOCARGORASCUNHO, CODIGOCARGO1030, CBO1030 FROM IMPCARGORASCUNHO"), "1,15,411005;");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Edit();
  EXPECT_NE(Erro(dm, [&] {
              ds.FieldByName("CODIGOCARGORASCUNHO").DefinirTexto("7");
              ds.Post();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOCARGORASCUNHO FROM IMPCARGORASCUNHO"), "1;");
}

TAVIREL_NOS_DOIS_MOTORES(DadosXMLAdmissaoTeste);

}  // namespace
}  // namespace nRuvDMDadosXMLAdmissao_U_test
}  // namespace corvane
