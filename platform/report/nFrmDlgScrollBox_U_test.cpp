#include "nFrmDlgScrollBox_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace report {
namespace nFrmDlgScrollBox_U_test {

using namespace fw;

namespace {

// A dialog whose OK is refused while "Quantidade" is below 1.
class TnDlgTeste : public TnFrmDlgScrollBox {
 public:
  TnDlgTeste() {
    SetCaption("Teste");
    CriarEntrada(params.AddItem("pNome", "Nome", {TnTipoCampo::String, 10}));
    CriarEntrada(params.AddItem("pQtd", "Quantidade", {TnTipoCampo::Integer}));
  }
  bool CheckValores() override {
    ++checagens;
    if (!params.Param("pQtd").EhNulo() && params.Param("pQtd").AsInteger() >= 1) return true;
    Focar(1);
    return false;
  }
  void FormClose() override { ++fechamentos; }
  TnpqPowerParam params;
  int checagens = 0, fechamentos = 0;
};

class DlgScrollBox : public ::testing::Test {
 protected:
  DlgScrollBox() : escopo_(contexto_) {}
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

TEST_F(DlgScrollBox, OkRecusadoVoltaAEntradaFocadaEValorInvalidoPedidoDeNovo) {
  auto& r = Roteiro({" ", "0", "x", "2"});
  TnDlgTeste dlg;
  EXPECT_EQ(dlg.ShowModal(), TnFrmDlgScrollBox::kMrOk);
  EXPECT_EQ(dlg.checagens, 2);
  EXPECT_EQ(dlg.fechamentos, 1);
  EXPECT_EQ(dlg.params.Param("pNome").Valor().ComoString(), " ");  // a blank is a value of a text input
  EXPECT_EQ(dlg.params.Param("pQtd").AsInteger(), 2);
  ASSERT_EQ(r.PerguntasDigitadas().size(), 4u);
  EXPECT_EQ(r.PerguntasDigitadas()[2].texto, "Teste\nQuantidade [0]:");
  EXPECT_EQ(r.Mensagens().size(), 1u);  // "x" refused by the integer item
}

TEST_F(DlgScrollBox, CancelarFechaSemChecar) {
  Roteiro({"Ana", "Cancelar"});
  TnDlgTeste dlg;
  EXPECT_EQ(dlg.ShowModal(), TnFrmDlgScrollBox::kMrCancel);
  EXPECT_EQ(dlg.checagens, 0);
  EXPECT_EQ(dlg.fechamentos, 1);
  EXPECT_EQ(dlg.params.Param("pNome").AsString(), "Ana");
}

TEST_F(DlgScrollBox, TamanhoMaximoDaEntrada) {
  auto& r = Roteiro({"abc", "a", "1"});
  TnDlgTeste dlg;
  dlg.Entradas()[0].tamanhoMaximo = 1;
  EXPECT_EQ(dlg.ShowModal(), TnFrmDlgScrollBox::kMrOk);
  ASSERT_EQ(r.Mensagens().size(), 1u);
  EXPECT_EQ(r.Mensagens()[0].texto, "O campo Nome aceita no máximo 1 caractere(s).");
}

}  // namespace
}  // namespace nFrmDlgScrollBox_U_test
}  // namespace report
