#include "nInterlocutor_U.h"

#include <gtest/gtest.h>

#include "platform/framework/modules/nContextoHost_U.h"
#include "nControleMensagem_U.h"

namespace fw {
namespace nInterlocutor_U_test {
namespace {

class RoteiroTeste : public ::testing::Test {
 protected:
  TnContextoHost contexto;
  TnEscopoContexto escopo{contexto};
};

TEST_F(RoteiroTeste, AnswersInOrderByCaptionOrIndex) {
  TnEscopoRoteiro roteiro(contexto, {"Sim"});
  roteiro->Responder("nao").ResponderIndice(2);
  EXPECT_EQ(nMessageDlg("Primeira?", TnTipoDialogo::Confirmacao), 0);
  EXPECT_EQ(nMessageDlg("Segunda?", TnTipoDialogo::Confirmacao), 1);  // case and accents aside
  EXPECT_EQ(nMessageDlg("Terceira?", TnTipoDialogo::Confirmacao, {"Sim", "Não", "Cancelar"}), 2);
  EXPECT_EQ(roteiro->RespostasRestantes(), 0u);
  ASSERT_EQ(roteiro->Perguntas().size(), 3u);
  EXPECT_EQ(roteiro->Perguntas()[1].texto, "Segunda?");
  EXPECT_EQ(roteiro->Perguntas()[2].legendas.back(), "Cancelar");
}

TEST_F(RoteiroTeste, UnexpectedQuestionsFailLoudly) {
  struct Caso {
    const char* nome;
    std::vector<std::string> roteiro;
    std::vector<std::string> legendas;
  };
  const Caso casos[] = {
      {"script exhausted", {}, {"Sim", "Não"}},
      {"caption not offered", {"Sim"}, {"OK", "Cancelar"}},
  };
  for (const auto& caso : casos) {
    TnEscopoRoteiro roteiro(contexto, caso.roteiro);
    try {
      nMessageDlg("Atenção, todos os dados serão excluídos!", TnTipoDialogo::Aviso, caso.legendas);
      ADD_FAILURE() << caso.nome;
    } catch (const EnPerguntaSemResposta& erro) {
      EXPECT_EQ(erro.Pergunta(), "Atenção, todos os dados serão excluídos!") << caso.nome;
      EXPECT_EQ(erro.Legendas(), caso.legendas) << caso.nome;
    }
    // The question is recorded even though it was not answered.
    EXPECT_EQ(roteiro->Perguntas().size(), 1u) << caso.nome;
  }
}

TEST_F(RoteiroTeste, IndexOutsideTheCaptionsFails) {
  TnEscopoRoteiro roteiro(contexto);
  roteiro->ResponderIndice(3);
  EXPECT_THROW(nMessageDlg("Continuar?", TnTipoDialogo::Confirmacao), EnPerguntaSemResposta);
}

TEST_F(RoteiroTeste, ScopeRestoresThePreviousInterlocutor) {
  TnEscopoRoteiro externo(contexto, {"Sim"});
  {
    TnEscopoRoteiro interno(contexto);
    EXPECT_EQ(InterlocutorAtual(), &interno.Roteiro());
  }
  EXPECT_EQ(InterlocutorAtual(), &externo.Roteiro());
  EXPECT_EQ(nMessageDlg("Ainda responde?", TnTipoDialogo::Confirmacao), 0);
}

TEST_F(RoteiroTeste, EachContextHasItsOwnInterlocutor) {
  TnContextoHost outro;
  TnEscopoRoteiro roteiro(contexto, {"Sim"});
  EXPECT_EQ(InterlocutorDe(outro), nullptr);
  TnEscopoContexto escopoOutro(outro);
  EXPECT_THROW(nMessageDlg("Quem responde?", TnTipoDialogo::Confirmacao), EnPerguntaSemResposta);
}

TEST_F(RoteiroTeste, RecordsMessagesAndTreesShown) {
  TnEscopoRoteiro roteiro(contexto);
  roteiro->Mostrar("Atenção", TnTipoDialogo::Aviso);
  TnControleMensagem arvore;
  arvore.AddErro("Falhou", "", "");
  roteiro->MostrarMensagens(arvore);
  ASSERT_EQ(roteiro->Mensagens().size(), 1u);
  EXPECT_EQ(roteiro->Mensagens()[0].tipo, TnTipoDialogo::Aviso);
  ASSERT_EQ(roteiro->ArvoresMostradas().size(), 1u);
  EXPECT_EQ(roteiro->ArvoresMostradas()[0], "[erro] Falhou\n");
}

TEST(Legendas, MatchWithoutCaseAccentsOrSpaces) {
  const std::vector<std::string> legendas = {"Sim", "NÃO", "Revisar Configuração eSocial"};
  struct Caso {
    const char* resposta;
    int esperado;
  };
  const Caso casos[] = {
      {"Sim", 0}, {"sim", 0}, {" SIM ", 0}, {"não", 1}, {"nao", 1},
      {"revisar configuracao esocial", 2}, {"Talvez", -1}, {"", -1},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(EncontrarLegenda(legendas, caso.resposta), caso.esperado) << caso.resposta;
  EXPECT_EQ(NormalizarLegenda("Ação Çé"), "ACAO CE");
}

TEST(Legendas, ExactMatchWinsOverNormalized) {
  EXPECT_EQ(EncontrarLegenda({"SIM", "Sim"}, "Sim"), 1);
}

}  // namespace
}  // namespace nInterlocutor_U_test
}  // namespace fw
