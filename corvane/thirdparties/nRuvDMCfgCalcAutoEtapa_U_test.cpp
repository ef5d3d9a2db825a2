#include "nRuvDMCfgCalcAutoEtapa_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/debts/nCalcAutoUteis_U.h"

namespace corvane {
namespace nRuvDMCfgCalcAutoEtapa_U_test {

using namespace fw;
namespace {

class CfgCalcAutoEtapaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // The GPS page of a configuration, as the wizard shows it after the profile page.
  TnRuvDMCfgCalcAutoGPS& PaginaGPS(int config) {
    payroll::ControleCalcAutoUteis().CarregarConfig(config);
    auto& dm = Abrir<TnRuvDMCfgCalcAutoGPS>("TnRuvDMCfgCalcAutoGPS");
    dm.Show();
    return dm;
  }
};

// "Pró-Labore Diretoria" (2) runs no GPS: its page is closed and saves nothing.
TEST_P(CfgCalcAutoEtapaTeste, EtapaForaDaConfiguracaoNaoGrava) {
  auto& dm = PaginaGPS(2);
  EXPECT_FALSE(dm.AtendeEtapa());
  EXPECT_NE(Erro([&] { DigitarCampo(dm, "QTDCOPIAS", "3"); }), "");
  dm.Hide();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CFGCALCAUTOGPS WHERE CODIGOCONFIG = 2"), "0;");
}

// A configuration that runs GPS without a row gets one with the defaults.
TEST_P(CfgCalcAutoEtapaTeste, NovaLinhaDaEtapaComPadroes) {
  Esvaziar({"CFGCALCAUTOGPS"});
  auto& dm = PaginaGPS(1);
  EXPECT_TRUE(dm.AtendeEtapa());
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "CODIGOCONFIG", "5"); }).empty(), false);
  for (const char* campo : {"IMPVALORTOTAL", "IMPGPSPAGA", "OMITEOBS"}) DigitarCampo(dm, campo, "0");
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOCONFIG, QTDCOPIAS, IMPINFERIORLIM, MODELOIMP, ENVIOAUTOVANTA FROM CFGCALCAUTOGPS"),
            "1,2,1,1,0;");
}

TEST_P(CfgCalcAutoEtapaTeste, CodigoDeBarrasAvisaEGrava) {
  auto& roteiro = Responder();
  auto& dm = PaginaGPS(1);
  DigitarCampo(dm, "MODELOIMP", "4");
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "");
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, kMsgGPSCodigoBarrasManual);
  EXPECT_EQ(Linhas("SELECT MODELOIMP FROM CFGCALCAUTOGPS WHERE CODIGOCONFIG = 1"), "4;");
}

TEST_P(CfgCalcAutoEtapaTeste, LogicoSoUmOuZero) {
  auto& dm = PaginaGPS(1);
  dm.nClientDataSet().FieldByName("RECINDIVIDUAL").DefinirValor(std::string("S"));
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "RECINDIVIDUAL: Valor lógico inválido!");
  dm.Cancelar();
}

// A portal whose send types are given, or that cannot be reached.
class TnPortalTeste : public payroll::ITnTiposEnvioPortal {
 public:
  explicit TnPortalTeste(std::vector<std::string> tipos) : tipos_(std::move(tipos)) {}
  std::vector<std::string> PegarTipos() override {
    if (tipos_.empty()) throw std::runtime_error("sem conexão");
    return tipos_;
  }

 private:
  std::vector<std::string> tipos_;
};

// Without the portal every send type is empty and closed, the automatic
// sending off; a portal that fails is told on the GPS page only.
TEST_P(CfgCalcAutoEtapaTeste, TiposDeEnvioDoPortal) {
  ExecutarSQLDireto("UPDATE CFGCALCAUTOGPS SET ENVIOAUTOVANTA = '1', TIPOENVIOVANTA = 'X'");
  {
    auto& dm = PaginaGPS(1);
    const TnClientDataSet& ds = dm.nClientDataSet();
    EXPECT_TRUE(ds.FieldByName("TIPOENVIOVANTA").EhNulo());
    EXPECT_EQ(ds.FieldByName("ENVIOAUTOVANTA").ComoString(), "0");
    EXPECT_NE(Erro([&] { DigitarCampo(dm, "TIPOENVIOVANTA", "X"); }), "");
    dm.Cancelar();
  }
  auto& roteiro = Responder();
  payroll::ControleCalcAutoUteis().SetPortal(std::make_shared<TnPortalTeste>(std::vector<std::string>{}));
  {
    auto& dm = PaginaGPS(1);
    EXPECT_TRUE(dm.nClientDataSet().FieldByName("TIPOENVIOVANTA").EhNulo());
    dm.Cancelar();
  }
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, kMsgVantaSemConexao);
  auto& federais = Abrir<TnRuvDMCfgCalcAutoGuiasFederais>("TnRuvDMCfgCalcAutoGuiasFederais");
  federais.Show();
  EXPECT_EQ(roteiro.Mensagens().size(), 1u);
  federais.Cancelar();
  payroll::ControleCalcAutoUteis().SetPortal(
      std::make_shared<TnPortalTeste>(std::vector<std::string>{"Holerite=1", "Guias=2"}));
  auto& dm = PaginaGPS(1);
  DigitarCampo(dm, "TIPOENVIOVANTA", "2");
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "");
  EXPECT_EQ(Linhas("SELECT TIPOENVIOVANTA FROM CFGCALCAUTOGPS WHERE CODIGOCONFIG = 1"), "2;");
  payroll::ControleCalcAutoUteis().SetPortal(nullptr);
}

TEST_P(CfgCalcAutoEtapaTeste, TipoDoArquivoSEFIPDecideModalidade) {
  struct Caso {
    const char* tipo;
    const char* modalidadeDigitada;
    const char* modalidade;
  };
  const Caso casos[] = {{"1", "9", "0"}, {"2", "9", "1"}, {"5", "9", "9"}};
  // A new row is a normal file of blank modality.
  Esvaziar({"CFGCALCAUTOSEFIP"});
  payroll::ControleCalcAutoUteis().CarregarConfig(1);
  auto& dm = Abrir<TnRuvDMCfgCalcAutoSEFIP>("TnRuvDMCfgCalcAutoSEFIP");
  dm.Show();
  DigitarCampo(dm, "CODIGORESPARQ", "1");
  DigitarCampo(dm, "CODIGOCONTATO", "1");
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "");
  EXPECT_EQ(Linhas("SELECT TIPOARQUIVO, MODALIDADEARQUIVO, CODIGOIMPOSTO, VARIACAOIMPOSTO FROM CFGCALCAUTOSEFIP"),
            "1,0,1000,71;");
  dm.Show();
  auto& ds = dm.nClientDataSet();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    ds.FieldByName("MODALIDADEARQUIVO").DefinirValor(std::string(c.modalidadeDigitada));
    ds.FieldByName("TIPOARQUIVO").DefinirValor(std::string(c.tipo));
    EXPECT_EQ(ds.FieldByName("MODALIDADEARQUIVO").ComoString(), c.modalidade);
  }
  dm.Cancelar();
}

// The web client's call, published on the bank-export page.
TEST_P(CfgCalcAutoEtapaTeste, EtapasNaoConfiguradasPelaWeb) {
  const auto metodo = MetodoCloud("TnRuvDMCfgCalcAutoExportSal", "GetEtapasNaoConfiguradasAjax");
  ASSERT_TRUE(metodo);
  auto& dm = Abrir<TnRuvDMCfgCalcAutoExportSal>("TnRuvDMCfgCalcAutoExportSal");
  struct Caso {
    const char* argumentos;
    const char* resposta;
  };
  const Caso casos[] = {{R"({"ACodigoConfig": 0})", R"("falhas")"},
                        {R"({"ACodigoConfig": -3})", R"("falhas")"},
                        {R"({"ACodigoConfig": 99})", R"("falhas")"},
                        {R"({"ACodigoConfig": 1})", R"("")"},
                        {R"({"ACodigoConfig": "2"})", R"("CALCULO;GERCONTABEIS;HOLERITE;EXPORTSAL")"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.argumentos);
    EXPECT_EQ((*metodo)(dm, c.argumentos), c.resposta);
  }
}

TAVIREL_NOS_DOIS_MOTORES(CfgCalcAutoEtapaTeste);

}  // namespace
}  // namespace nRuvDMCfgCalcAutoEtapa_U_test
}  // namespace corvane
