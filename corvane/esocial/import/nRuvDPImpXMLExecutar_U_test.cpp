#include "nRuvDPImpXMLExecutar_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "nImpXMLTabelasTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPImpXMLExecutar_U_test {

using namespace fw;
using namespace fw::teste;
using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

class DPImpXMLExecutarTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    for (const std::string& t : TabelasGravadasPelaImportacao()) Esvaziar({t});
  }
  // The run's messages, or its refusal.
  std::string Rodar(const TnParesCampo& valores) {
    auto& processo = Abrir<TnRuvDPImpXMLExecutar>("TnRuvDPImpXMLExecutar");
    for (const auto& [alias, texto] : valores) processo.DefinirParametro(alias, texto);
    const std::string erro = Erro([&] { processo.ExecutarProcesso(); });
    return processo.Mensagens().EmTexto() + (erro.empty() ? "" : "Recusado: " + erro);
  }
  static std::string Amostras() {
    const char* raiz = std::getenv("TAVIREL_SOURCE_DIR");
    return (fs::path(raiz ? raiz : ".") / "corvane/esocial/import/testdata").string();
  }
};

// The folder is enabled and required with a folder origin, cleared with the
// central download; the three filters are hidden.
TEST_P(DPImpXMLExecutarTeste, PainelSegueAOrigem) {
  auto& processo = Abrir<TnRuvDPImpXMLExecutar>("TnRuvDPImpXMLExecutar");
  processo.DefinirParametro("pOrigemImportacao", "1");
  processo.DefinirParametro("pDiretorio", "/tmp/xml");
  EXPECT_TRUE(processo.Param("pDiretorio").Enabled());
  EXPECT_TRUE(processo.Param("pDiretorio").Required());
  EXPECT_TRUE(processo.Param("pCPF").Enabled());
  EXPECT_FALSE(processo.Param("pCPF").Visible());
  EXPECT_FALSE(processo.Param("pDataIni").Visible());
  processo.DefinirParametro("pOrigemImportacao", "0");
  EXPECT_EQ(processo.GetControlValues("pDiretorio"), "");
  EXPECT_FALSE(processo.Param("pDiretorio").Enabled());
  EXPECT_FALSE(processo.Param("pDiretorio").Required());
  EXPECT_EQ(processo.GetControlValues("pOrigemImportacao"), "0");
}

// The CPF filter carries the CPF's mask to the screens and refuses a text
// that does not fit it.
TEST_P(DPImpXMLExecutarTeste, CPFComAMascaraDoCPF) {
  auto& processo = Abrir<TnRuvDPImpXMLExecutar>("TnRuvDPImpXMLExecutar");
  EXPECT_EQ(processo.Param("pCPF").Mascara(), "999.999.999-99");
  processo.DefinirParametro("pOrigemImportacao", "1");
  processo.DefinirParametro("pCPF", "542.857.169-17");
  EXPECT_EQ(processo.GetControlValues("pCPF"), "542.857.169-17");
  EXPECT_THAT(Erro([&] { processo.DefinirParametro("pCPF", "529.982.247-2X"); }), HasSubstr("não segue a máscara"));
}

TEST_P(DPImpXMLExecutarTeste, OrigemLocalSemDiretorioERecusadaPeloPainel) {
  EXPECT_THAT(Rodar({{"pCodigoEmpresa", "1"}, {"pOrigemImportacao", "1"}}),
              HasSubstr("Recusado: O campo Diretório é obrigatório"));
}

TEST_P(DPImpXMLExecutarTeste, ImportaAPastaEListaAsMensagens) {
  const std::string mensagens =
      Rodar({{"pCodigoEmpresa", "1"}, {"pOrigemImportacao", "1"}, {"pDiretorio", Amostras()}});
  EXPECT_THAT(mensagens, HasSubstr("Importados: "));
  EXPECT_THAT(mensagens, HasSubstr("Com erro: 0."));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXML WHERE CODIGOEMPRESA = 1 AND CPF = '54285716917'"), "2;");
}

// The messages reach the tree also when the importer raises; the log of the
// failed run stays.
TEST_P(DPImpXMLExecutarTeste, MensagensListadasQuandoOImportadorFalha) {
  const std::string mensagens =
      Rodar({{"pCodigoEmpresa", "1"}, {"pOrigemImportacao", "1"}, {"pDiretorio", "/nao/existe/xml"}});
  EXPECT_THAT(mensagens, HasSubstr("Recusado: Diretório /nao/existe/xml não encontrado."));
  EXPECT_EQ(Linhas("SELECT SEQUENCIA, QTDARQUIVOSIMPORTADOS FROM LOGEXECIMPORTACAOXML WHERE CODIGOEMPRESA = 1"),
            "1,0;");
}

TEST_P(DPImpXMLExecutarTeste, CentralSemConsultasDizQueNaoHaNada) {
  EXPECT_THAT(Rodar({{"pCodigoEmpresa", "1"}, {"pOrigemImportacao", "0"}}),
              HasSubstr("Nenhuma consulta concluída da Central de Download XML a importar."));
}

TAVIREL_NOS_DOIS_MOTORES(DPImpXMLExecutarTeste);

}  // namespace
}  // namespace nRuvDPImpXMLExecutar_U_test
}  // namespace corvane
