#include "nRuvDMTerceiro_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nPellDMPessoaProdutorRural_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMTerceiro_U_test {

using namespace fw;
namespace {

class RuvDMTerceiroTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  std::string Gravar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
};

// A new third party takes the next free code; with the numbering off, an
// import gives its own.
TEST_P(RuvDMTerceiroTeste, CodigoAutomaticoOuDoImportador) {
  const std::string proximo = std::to_string(PegarProximoCodigoSomente(Conexao(), "TERCEIRO", "CODIGOTERC"));
  auto& dm = Abrir<TnRuvDMTerceiro>("TnRuvDMTerceiro");
  EXPECT_EQ(Gravar(dm, {{"NOMETERC", "Produtor Novo"}, {"CPFTERC", "529.982.247-25"}}), "");
  EXPECT_EQ(Linhas("SELECT CODIGOTERC FROM TERCEIRO WHERE NOMETERC = 'Produtor Novo'"), proximo + ";");
  dm.SetImportacao(true);
  dm.SetNumeracaoAutomatica(false);
  EXPECT_EQ(Gravar(dm, {{"CODIGOTERC", "990070"}, {"NOMETERC", "Produtor Importado"}, {"PRODUTRURAL", "1"},
                        {"INSCRPROD", "123"}}),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOTERC, PRODUTRURAL, INSCRPROD FROM TERCEIRO WHERE NOMETERC = 'Produtor Importado'"),
            "990070,1,123;");
}

// The producer's tax option and link are kept as the import gives them.
TEST_P(RuvDMTerceiroTeste, OpcaoTributariaEVinculo) {
  auto& opcao = Abrir("TnRuvDMTerceiroTribProdRural");
  opcao.SetImportacao(true);
  EXPECT_EQ(Gravar(opcao, {{"CODIGOTERC", "52"}, {"DATAINICIALCOMPET", "01/2025"}, {"INDOPCCP", "2"}}), "");
  EXPECT_EQ(Gravar(opcao, {{"CODIGOTERC", "52"}, {"DATAINICIALCOMPET", "01/2025"}, {"INDOPCCP", "3"}}),
            "INDOPCCP: Valor inválido para INDOPCCP!");
  EXPECT_EQ(Linhas("SELECT CODIGOTERC, DATAINICIALCOMPET, INDOPCCP FROM TERCEIROTRIBPRODRURAL"), "52,01/01/2025,2;");
  Esvaziar({"PESSOAPRODUTORRURAL"});
  auto& vinculo = Abrir("TnPellDMPessoaProdutorRural");
  vinculo.SetImportacao(true);
  EXPECT_EQ(Gravar(vinculo, {{"CODIGOPESSOA", "7"}, {"CODIGOPESSOAJURIDICA", "8"}}), "");
  EXPECT_EQ(Linhas("SELECT CODIGOPESSOA, CODIGOPESSOAJURIDICA FROM PESSOAPRODUTORRURAL"), "7,8;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMTerceiroTeste);

}  // namespace
}  // namespace nRuvDMTerceiro_U_test
}  // namespace corvane
