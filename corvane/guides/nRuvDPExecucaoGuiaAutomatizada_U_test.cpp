#include "nRuvDPExecucaoGuiaAutomatizada_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace corvane {
namespace nRuvDPExecucaoGuiaAutomatizada_U_test {

using namespace fw;
using namespace report;

namespace {

// The demo's configuration 1 asks both families ("0;1").
class ExecucaoGuiaTeste : public fw::teste::TnTesteModulo {
 protected:
  TnRuvDPExecucaoGuiaAutomatizada& Tela(const char* classe = "TnRuvDPExecucaoGuiaAutomatizada") {
    return Abrir<TnRuvDPExecucaoGuiaAutomatizada>(classe);
  }
  // The items as "checked/enabled" letters: M marked, L enabled (livre), - disabled.
  static std::string Itens(TnRuvDPExecucaoGuiaAutomatizada& tela) {
    const TnpqParamItem& item = tela.Param("pTipoApuracaoGuia");
    const std::string valor = ";" + item.Texto() + ";";
    std::string s;
    for (std::size_t i = 0; i < 4; ++i) {
      const std::string codigo = ";" + std::to_string(40 + i) + ";";
      s += valor.find(codigo) != std::string::npos ? "M" : item.OpcaoHabilitada(i) ? "L" : "-";
    }
    return s;
  }
};

TEST_P(ExecucaoGuiaTeste, CheckListSegueConfiguracaoEDezembro) {
  auto& tela = Tela();
  tela.SetControlValues("pCompet", "03/2025");
  tela.SetControlValues("pCodigoConfigGuiaAutomatizada", "1");
  EXPECT_EQ(Itens(tela), "M-M-");
  EXPECT_EQ(tela.GetControlValues("pTipoApuracaoGuia"), "40;42");

  // December: the annual item is offered, unchecked; checked it is asked alone.
  tela.SetControlValues("pCompet", "12/2025");
  EXPECT_EQ(Itens(tela), "MLM-");
  tela.SetControlValues("pTipoApuracaoGuia", "40;41;42");
  EXPECT_EQ(Itens(tela), "-M--");
  EXPECT_EQ(tela.GetControlValues("pTipoApuracaoGuia"), "41");
  tela.SetControlValues("pTipoApuracaoGuia", "");
  EXPECT_EQ(Itens(tela), "MLM-");

  // Back to a month other than December: the annual item goes.
  tela.SetControlValues("pCompet", "11/2025");
  EXPECT_EQ(Itens(tela), "M-M-");

  // A configuration of FGTS Digital alone offers its item alone.
  Conexao().Executar("UPDATE CFGAUTOMGUIAS SET TIPOGUIA = '1' WHERE CODIGOCONFIGGUIAAUTOMATIZADA = 1");
  auto& outra = Tela();
  outra.SetControlValues("pCodigoConfigGuiaAutomatizada", "1");
  EXPECT_EQ(Itens(outra), "--M-");
}

// The run hands the configuration, the competence and the checked codes to
// the list builder, whose lines land in this screen's tree.
TEST_P(ExecucaoGuiaTeste, ExecutarPassaOsCodigosMarcados) {
  auto& tela = Tela();
  tela.SetControlValues("pCompet", "03/2025");
  tela.SetControlValues("pCodigoConfigGuiaAutomatizada", "1");
  Responder();
  EXPECT_EQ(Erro([&] { tela.Processar(); }), "");
  const std::string arvore = tela.Mensagens().EmTexto();
  // Both codes of March 2025 are in the demo's list already.
  std::size_t vezes = 0;
  for (std::size_t p = arvore.find("Empresa 1 com período e apuração já efetuados."); p != std::string::npos;
       p = arvore.find("Empresa 1 com período e apuração já efetuados.", p + 1))
    ++vezes;
  EXPECT_EQ(vezes, 2u) << arvore;
}

TEST_P(ExecucaoGuiaTeste, ServicoDeTarefasTomaADataInicial) {
  ModosHost(Contexto()).executorVorn = true;
  auto& tela = Tela();
  tela.SetControlValues("pCompet", "03/2025");
  tela.SetControlValues("pDataInicial", "15/06/2025");
  EXPECT_EQ(tela.GetControlValues("pCompet"), "06/2025");
  tela.SetControlValues("pDataInicial", "não é data");
  EXPECT_EQ(tela.GetControlValues("pCompet"), "06/2025");
  // Nothing else happens there: the configuration configures nothing.
  tela.SetControlValues("pCodigoConfigGuiaAutomatizada", "1");
  EXPECT_EQ(tela.GetControlValues("pTipoApuracaoGuia"), "");
}

TEST_P(ExecucaoGuiaTeste, VarianteDaAutomacao) {
  auto& pirl = Tela("TnRuvDPExecucaoGuiaAutomatizadaPirl");
  for (const char* alias : {"pCodigoConfigGuiaAutomatizada", "pCompet", "pTipoApuracaoGuia"}) {
    SCOPED_TRACE(alias);
    EXPECT_TRUE(pirl.Param(alias).Visible());
    EXPECT_TRUE(pirl.Param(alias).Required());
  }
  EXPECT_FALSE(pirl.Param("pDataInicial").Visible());
  pirl.SetControlValues("pCodigoConfigGuiaAutomatizada", "1");
  pirl.SetControlValues("pCompet", "12/2025");
  EXPECT_EQ(pirl.GetControlValues("pTipoApuracaoGuia"), "");
  EXPECT_EQ(Itens(pirl), "L-LL");
  // As a procedure of the automation product the competence is its own.
  pirl.ConfigurarPirlProcedimento();
  EXPECT_FALSE(pirl.Param("pCompet").Visible());
  EXPECT_FALSE(pirl.Param("pCompet").Required());
}

TAVIREL_NOS_DOIS_MOTORES(ExecucaoGuiaTeste);

}  // namespace
}  // namespace nRuvDPExecucaoGuiaAutomatizada_U_test
}  // namespace corvane
