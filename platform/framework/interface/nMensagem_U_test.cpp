#include "nMensagem_U.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/framework/modules/nContextoHost_U.h"
#include "nInterlocutor_U.h"
#include "platform/framework/values/nLog_U.h"

namespace fw {
namespace nMensagem_U_test {
namespace {

class NMessageDlgTeste : public ::testing::Test {
 protected:
  TnContextoHost contexto;
  TnEscopoContexto escopo{contexto};
};

TEST_F(NMessageDlgTeste, CaptionsDefaultByKind) {
  struct Caso {
    TnTipoDialogo tipo;
    std::vector<std::string> esperadas;
  };
  const Caso casos[] = {
      {TnTipoDialogo::Confirmacao, {"Sim", "Não"}},
      {TnTipoDialogo::Aviso, {"Ok"}},
      {TnTipoDialogo::Informacao, {"Ok"}},
      {TnTipoDialogo::Erro, {"Ok"}},
  };
  for (const auto& caso : casos) {
    TnEscopoRoteiro roteiro(contexto, {caso.esperadas.back()});
    EXPECT_EQ(nMessageDlg("Pergunta", caso.tipo), static_cast<int>(caso.esperadas.size()) - 1);
    ASSERT_EQ(roteiro->Perguntas().size(), 1u);
    EXPECT_EQ(roteiro->Perguntas()[0].legendas, caso.esperadas) << NomeTipoDialogo(caso.tipo);
    EXPECT_EQ(roteiro->Perguntas()[0].tipo, caso.tipo);
  }
}

TEST_F(NMessageDlgTeste, ReturnsTheIndexOfTheChosenCustomCaption) {
  TnEscopoRoteiro roteiro(contexto, {"Ignorar Lançamento"});
  int escolha = nMessageDlg("Lançamento existente.", TnTipoDialogo::Aviso,
                            {"Incluir Novo Lançamento", "Ignorar Lançamento"}, 1);
  EXPECT_EQ(escolha, 1);
  EXPECT_EQ(roteiro->Perguntas()[0].padrao, 1);
}

TEST_F(NMessageDlgTeste, WithoutInterlocutorTheQuestionCannotBeAnswered) {
  try {
    nMessageDlg("Deseja continuar?", TnTipoDialogo::Confirmacao);
    FAIL() << "a question without interlocutor must not pass";
  } catch (const EnPerguntaSemResposta& erro) {
    EXPECT_EQ(erro.Pergunta(), "Deseja continuar?");
    EXPECT_EQ(erro.Legendas(), (std::vector<std::string>{"Sim", "Não"}));
  }
}

TEST(NMessageDlgSemContexto, NoContextIsLikeNoInterlocutor) {
  EXPECT_THROW(nMessageDlg("Excluir?", TnTipoDialogo::Confirmacao), EnPerguntaSemResposta);
}

// An interlocutor that answers a button the question does not have.
class TnInterlocutorFora : public TnInterlocutorRoteiro {
 public:
  int Perguntar(const TnPergunta&) override { return 7; }
};

TEST_F(NMessageDlgTeste, AnAnswerOutsideTheCaptionsIsRefused) {
  TnEscopoInterlocutor escopoFora(contexto, std::make_unique<TnInterlocutorFora>());
  EXPECT_THROW(nMessageDlg("Continuar?", TnTipoDialogo::Confirmacao), std::logic_error);
}

TEST_F(NMessageDlgTeste, ShowMessageGoesToTheInterlocutorElseToTheLog) {
  {
    TnEscopoRoteiro roteiro(contexto);
    nShowMessage("Processo concluído.");
    ASSERT_EQ(roteiro->Mensagens().size(), 1u);
    EXPECT_EQ(roteiro->Mensagens()[0].texto, "Processo concluído.");
  }
  std::ostringstream console;
  TnConfigLog anterior = ConfigLogAtual();
  TnConfigLog config;
  config.nivelConsole = TnNivelLog::Info;
  config.console = &console;
  ConfigurarLog(config);
  nShowMessage("Sem ninguém para ver.");
  ConfigurarLog(anterior);
  EXPECT_NE(console.str().find("Sem ninguém para ver."), std::string::npos);
}

TEST(Excecoes, CarryTheirNamesAndTexts) {
  EnField campo("CPFFUNC", "CPF inválido.");
  EXPECT_EQ(campo.NomeCampo(), "CPFFUNC");
  EXPECT_STREQ(campo.what(), "CPF inválido.");
  EnParam param("pDataInicial", "Data inicial obrigatória.");
  EXPECT_EQ(param.Alias(), "pDataInicial");
  EXPECT_STREQ(param.what(), "Data inicial obrigatória.");
  try {
    Abort();
  } catch (const std::runtime_error& erro) {
    EXPECT_NE(dynamic_cast<const EAbort*>(&erro), nullptr);
    EXPECT_STREQ(erro.what(), "");
  }
  EXPECT_THROW(CancelarOperacao("Operação cancelada pelo usuário!"), EnOperacaoCancelada);
}

}  // namespace
}  // namespace nMensagem_U_test
}  // namespace fw
