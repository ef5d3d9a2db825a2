#include "nDialogoEntradas_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "nMensagem_U.h"
#include "nPerguntaDigitada_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace fw {
namespace nDialogoEntradas_U_test {
namespace {


// Two inputs; "Código" takes digits only.
struct TnDialogoTeste {
  std::map<std::size_t, std::string> aplicados;
  TnDialogoEntradas dialogo;

  TnDialogoTeste() {
    dialogo.titulo = "Argumentos";
    dialogo.entradas = {{"pCodigo", "Código", "", "7", "", true}, {"pTipo", "Tipo", "", "", "A=1;B=2", false}};
    dialogo.aoEntrar = [](std::size_t i) { return i == 0 ? std::string("Ajuda do código") : std::string(); };
    dialogo.aplicar = [this](std::size_t i, const std::string& texto) -> std::optional<std::string> {
      if (i == 0 && texto.find_first_not_of("0123456789") != std::string::npos) return "Só dígitos";
      aplicados[i] = texto;
      return std::nullopt;
    };
  }
};

class DialogoEntradas : public ::testing::Test {
 protected:
  DialogoEntradas() : escopo_(contexto_) {}
  TnInterlocutorRoteiroDigitado& Roteiro(std::vector<std::string> respostas) {
    auto roteiro = std::make_unique<TnInterlocutorRoteiroDigitado>(std::move(respostas));
    TnInterlocutorRoteiroDigitado& r = *roteiro;
    instalado_ = std::make_unique<TnEscopoInterlocutor>(contexto_, std::move(roteiro));
    return r;
  }
  TnContextoHost contexto_;
  TnEscopoContexto escopo_;
  std::unique_ptr<TnEscopoInterlocutor> instalado_;
};

TEST_F(DialogoEntradas, UmaEntradaDepoisDaOutraComoRespostasDigitadas) {
  auto& r = Roteiro({"x", "12", "2"});
  TnDialogoTeste t;
  EXPECT_TRUE(nPerguntarDialogo(t.dialogo));
  EXPECT_EQ(t.aplicados[0], "12");
  EXPECT_EQ(t.aplicados[1], "2");
  ASSERT_EQ(r.PerguntasDigitadas().size(), 3u);
  EXPECT_EQ(r.PerguntasDigitadas()[0].texto, "Argumentos\nAjuda do código\nCódigo [7]:");
  EXPECT_EQ(r.PerguntasDigitadas()[2].texto, "Argumentos\nTipo (A=1;B=2):");
  ASSERT_EQ(r.Mensagens().size(), 1u);  // the refusal, then the input asked again
  EXPECT_EQ(r.Mensagens()[0].texto, "Só dígitos");
  EXPECT_EQ(r.Mensagens()[0].tipo, TnTipoDialogo::Erro);
}

TEST_F(DialogoEntradas, CancelarGuardaOQueFoiDigitadoAntes) {
  Roteiro({"5", "Cancelar"});
  TnDialogoTeste t;
  EXPECT_FALSE(nPerguntarDialogo(t.dialogo));
  EXPECT_EQ(t.aplicados.size(), 1u);
  EXPECT_EQ(t.aplicados[0], "5");
}

TEST_F(DialogoEntradas, ComFocoSoAEntradaFocadaEPerguntada) {
  auto& r = Roteiro({"1"});
  TnDialogoTeste t;
  t.dialogo.foco = 1;
  EXPECT_TRUE(nPerguntarDialogo(t.dialogo));
  ASSERT_EQ(r.PerguntasDigitadas().size(), 1u);
  EXPECT_EQ(t.aplicados[1], "1");
}

// An interlocutor that shows the whole dialog answers it at once.
class TnInterlocutorDialogo : public TnInterlocutorRoteiro, public ITnRespostaDialogo {
 public:
  bool PerguntarDialogo(const TnDialogoEntradas& dialogo) override {
    for (std::size_t i = 0; i < dialogo.entradas.size(); ++i) dialogo.aplicar(i, std::to_string(i + 3));
    return true;
  }
};

TEST_F(DialogoEntradas, InterlocutorQueMostraODialogoInteiro) {
  instalado_ = std::make_unique<TnEscopoInterlocutor>(contexto_, std::make_unique<TnInterlocutorDialogo>());
  TnDialogoTeste t;
  EXPECT_TRUE(nPerguntarDialogo(t.dialogo));
  EXPECT_EQ(t.aplicados[0], "3");
  EXPECT_EQ(t.aplicados[1], "4");
}

TEST_F(DialogoEntradas, SemQuemRespondaNaoHaResposta) {
  TnDialogoTeste t;
  EXPECT_THROW(nPerguntarDialogo(t.dialogo), EnPerguntaSemResposta);
  TnEscopoRoteiro botoes(contexto_, {"Sim"});  // answers buttons only
  EXPECT_THROW(nPerguntarDialogo(t.dialogo), EnPerguntaSemResposta);
}

}  // namespace
}  // namespace nDialogoEntradas_U_test
}  // namespace fw
