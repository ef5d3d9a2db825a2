/*
 * Checks the host's mode queries, its environment switches and the rule by which module lists
 * meet. The mode functions take no context: they answer from the one a TnEscopoContexto has made
 * current, or with defaults when there is none. The switches come from process-wide variables, so
 * the test unsets each one it sets, lest it leak into later reads.
 */
#include "nModosHost_U.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "nContextoHost_U.h"

namespace fw {
namespace nModosHost_U_test {
namespace {

TEST(ModosHostTest, WithoutAContextTheDefaultsAnswer) {
  // Stops the test here if a context is current, since the answers below would then be that
  // context's and not the defaults.
  ASSERT_EQ(TnContextoHost::AtualOuNulo(), nullptr);
  EXPECT_FALSE(EhCloud());
  EXPECT_FALSE(EhWebOrHttp());
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(ModulosRodando(), (TnModulos{kModuloFolha, kModuloFiscal}));
  EXPECT_EQ(PegarCodigoUsuario(), 0);
}

TEST(ModosHostTest, TheCombinedModesReadTheCurrentContextOnly) {
  TnContextoHost web, http;
  ModosHost(web).web = true;
  ModosHost(http).http = true;
  ModosHost(http).modulos = {kModuloFiscal};
  http.DefinirUsuario(7, "ana");
  {
    TnEscopoContexto escopo(web);
    EXPECT_TRUE(EhWeb());
    EXPECT_TRUE(EhWebOrHttp());
    EXPECT_TRUE(EhWebOrWebExe());
    EXPECT_FALSE(EhHttp());
  }
  {
    TnEscopoContexto escopo(http);
    EXPECT_TRUE(EhWebOrHttp());
    // Http counts for EhWebOrHttp but not for EhWebOrWebExe, so the two combined modes are not
    // interchangeable.
    EXPECT_FALSE(EhWebOrWebExe());
    EXPECT_EQ(ModulosRodando(), TnModulos{kModuloFiscal});
    EXPECT_EQ(PegarCodigoUsuario(), 7);
    EXPECT_EQ(PegarNomeUsuario(), "ana");
  }
}

TEST(ModosHostTest, TheInstallationSwitchesComeFromTheEnvironment) {
  const struct {
    const char* valor;
    bool ligado;
  } casos[] = {{"1", true}, {"SIM", true}, {"True", true}, {"s", true}, {"0", false}, {"nao", false}, {"", false}};
  for (const auto& c : casos) {
    // The final 1 overwrites the previous round's value; with 0 each round would still read the
    // first "1".
    setenv("TAVIREL_USO_INTERNO", c.valor, 1);
    EXPECT_EQ(OpcoesHostDoAmbiente().usoInterno, c.ligado) << c.valor;
  }
  unsetenv("TAVIREL_USO_INTERNO");
  setenv("TAVIREL_ENVIAR_KIV", "1", 1);
  // A snapshot taken with only this switch set by the test: later checks on opcoes still see that
  // moment, while those calling OpcoesHostDoAmbiente() read the environment afresh.
  const TnOpcoesHost opcoes = OpcoesHostDoAmbiente();
  unsetenv("TAVIREL_ENVIAR_KIV");
  EXPECT_FALSE(opcoes.usoInterno);
  EXPECT_TRUE(opcoes.enviarKiv);
  EXPECT_FALSE(opcoes.usarProvisaoFeriasAntiga);
  EXPECT_FALSE(opcoes.contabilizaProvisaoFeriasAntiga);
  setenv("TAVIREL_CONTABILIZA_PROVISAO_FERIAS_ANTIGA", "S", 1);
  EXPECT_TRUE(OpcoesHostDoAmbiente().contabilizaProvisaoFeriasAntiga);
  unsetenv("TAVIREL_CONTABILIZA_PROVISAO_FERIAS_ANTIGA");
  EXPECT_FALSE(opcoes.habilitarConsultaCustoIndicadoresFolha);
  EXPECT_FALSE(opcoes.habilitaCTPSDigital);
  setenv("TAVIREL_CTPS_DIGITAL", "sim", 1);
  EXPECT_TRUE(OpcoesHostDoAmbiente().habilitaCTPSDigital);
  unsetenv("TAVIREL_CTPS_DIGITAL");
  EXPECT_FALSE(opcoes.habilitaPrevidenciaComplementarOcultos);
  EXPECT_FALSE(opcoes.habilitaOposicaoSindical);
  setenv("TAVIREL_PREVIDENCIA_COMPLEMENTAR_OCULTOS", "1", 1);
  setenv("TAVIREL_OPOSICAO_SINDICAL", "true", 1);
  EXPECT_TRUE(OpcoesHostDoAmbiente().habilitaPrevidenciaComplementarOcultos);
  EXPECT_TRUE(OpcoesHostDoAmbiente().habilitaOposicaoSindical);
  unsetenv("TAVIREL_PREVIDENCIA_COMPLEMENTAR_OCULTOS");
  unsetenv("TAVIREL_OPOSICAO_SINDICAL");
  EXPECT_FALSE(opcoes.ehDataFixa);
  EXPECT_FALSE(opcoes.usarDPeSocial);
  setenv("TAVIREL_DATA_FIXA", "1", 1);
  EXPECT_TRUE(OpcoesHostDoAmbiente().ehDataFixa);
  EXPECT_FALSE(OpcoesHostDoAmbiente().usarDPeSocial);
  unsetenv("TAVIREL_DATA_FIXA");
  setenv("TAVIREL_USAR_DP_ESOCIAL", "S", 1);
  EXPECT_TRUE(OpcoesHostDoAmbiente().usarDPeSocial);
  unsetenv("TAVIREL_USAR_DP_ESOCIAL");
}

TEST(ModosHostTest, ModulesMeetWhenTheyShareOne) {
  EXPECT_TRUE(ModulosAtendem({kModuloFolha}, {kModuloFolha, kModuloFiscal}));
  EXPECT_TRUE(ModulosAtendem({0, 4, 9}, {kModuloFiscal}));
  EXPECT_FALSE(ModulosAtendem({kModuloFolha}, {kModuloFiscal}));
  // An empty list meets nothing; it does not stand for all modules.
  EXPECT_FALSE(ModulosAtendem({}, {kModuloFolha}));
}

}  // namespace
}  // namespace nModosHost_U_test
}  // namespace fw
