#include "nRuvDPAjustarEnvioVanta_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPAjustarEnvioVanta_U_test {

using namespace fw;

namespace {

class AjustarEnvioVantaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Conexao().Executar("UPDATE CFGEMPRESARUV SET UTILIZAGUIARESCISORIAAUTO = '1', TIPOENVIOVANTA = 3");
  }
  std::string Opcoes() {
    return Linhas("SELECT CODIGOEMPRESA, UTILIZAGUIARESCISORIAAUTO, TIPOENVIOVANTA FROM CFGEMPRESARUV"
                  " ORDER BY CODIGOEMPRESA");
  }
  // The run with the panel's values; the questions asked, in order.
  std::vector<std::string> Executar(const char* empresas, const char* utiliza, const char* tipo,
                                    std::vector<std::string> respostas, std::string* erro = nullptr) {
    auto& p = Abrir<TnRuvDPAjustarEnvioVanta>("TnRuvDPAjustarEnvioVanta");
    p.SetControlValues("pCodigoEmpresa", empresas);
    p.SetControlValues("pUtilizaGuiaRescisoriaAutomatizada", utiliza);
    if (tipo) p.SetControlValues("pTipoDeEnvioVanta", tipo);
    auto& roteiro = Responder(std::move(respostas));
    const std::string e = Erro([&] { p.Processar(); });
    if (erro) *erro = e; else EXPECT_EQ(e, "");
    std::vector<std::string> perguntas;
    for (const auto& q : roteiro.Perguntas()) perguntas.push_back(q.texto);
    return perguntas;
  }
};

TEST_P(AjustarEnvioVantaTeste, OpcaoPeloInterruptorDaInstalacao) {
  const std::string antes = Opcoes();
  ASSERT_NE(antes, "");
  // The send type is offered only with the option yes, and cleared otherwise.
  auto& p = Abrir<TnRuvDPAjustarEnvioVanta>("TnRuvDPAjustarEnvioVanta");
  p.SetControlValues("pUtilizaGuiaRescisoriaAutomatizada", "1");
  EXPECT_TRUE(p.Param("pTipoDeEnvioVanta").Enabled());
  EXPECT_TRUE(p.Param("pTipoDeEnvioVanta").Required());
  p.SetControlValues("pUtilizaGuiaRescisoriaAutomatizada", "0");
  EXPECT_FALSE(p.Param("pTipoDeEnvioVanta").Enabled());
  EXPECT_EQ(p.GetControlValues("pTipoDeEnvioVanta"), "");

  // No company: nothing is asked or changed.
  EXPECT_EQ(Executar("", "1", "2", {}), std::vector<std::string>{});
  // Yes while the installation's switch is off: not released, nothing changes.
  EXPECT_EQ(Executar("1", "1", "2", {"ok"}),
            std::vector<std::string>{"A opção selecionada ainda não está liberada para uso."});
  EXPECT_EQ(Opcoes(), antes);
  // Turning it off works with the switch off, and clears the send type.
  EXPECT_EQ(Executar("1", "0", nullptr, {"Sim", "OK"}),
            (std::vector<std::string>{kMsgConfirmaAlteracaoFGTSRescisorio, "Executado com sucesso!"}));
  EXPECT_NE(Opcoes().find("1,0,;"), std::string::npos) << Opcoes();

  // With the switch on: "Não" cancels; "Sim" writes both values.
  ModosHost(Contexto()).opcoes.habilitaFGTSRescisorio = true;
  const std::string desligada = Opcoes();
  EXPECT_EQ(Executar("1", "1", "2", {"Não", "OK"}),
            (std::vector<std::string>{kMsgConfirmaAlteracaoFGTSRescisorio, "Execução cancelada!"}));
  EXPECT_EQ(Opcoes(), desligada);
  EXPECT_EQ(Executar("1", "1", "2", {"Sim", "OK"}).size(), 2u);
  EXPECT_NE(Opcoes().find("1,1,2;"), std::string::npos) << Opcoes();
}

TEST_P(AjustarEnvioVantaTeste, FalhaDesfazTudo) {
  ModosHost(Contexto()).opcoes.habilitaFGTSRescisorio = true;
  const std::string antes = Opcoes();
  std::string erro;
  Executar("1;x", "1", "2", {"Sim"}, &erro);
  EXPECT_EQ(erro.rfind("Ocorreu um erro no momento de atualizar dados na Tabela CFGEMPRESARUV: ", 0), 0u) << erro;
  EXPECT_EQ(Opcoes(), antes);
}

TAVIREL_NOS_DOIS_MOTORES(AjustarEnvioVantaTeste);

}  // namespace
}  // namespace nRuvDPAjustarEnvioVanta_U_test
}  // namespace corvane
