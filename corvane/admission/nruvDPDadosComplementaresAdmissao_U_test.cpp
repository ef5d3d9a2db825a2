#include "nruvDPDadosComplementaresAdmissao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "nRuvOControleAdmissao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nActAbrirCadastro_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nruvDPDadosComplementaresAdmissao_U_test {

using namespace fw;
namespace {

// The demo company's first contract, staged as if the wizard had just written it.
class DadosComplementaresAdmissaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    contrato_ = ExecutarSQL("SELECT MIN(CODIGOFUNCCONTR) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1")
                    ->Fields(0)
                    .ComoInteger();
    ControleAdmissao().LimparnRuvDMFuncContratoPre();
    ControleAdmissao().codigoEmpresa = 1;
    ControleAdmissao().codigoFuncContr = contrato_;
  }
  TnruvDPDadosComplementaresAdmissao& Pagina() {
    auto& dm = Abrir<TnruvDPDadosComplementaresAdmissao>("TnruvDPDadosComplementaresAdmissao");
    dm.Show();
    return dm;
  }
  static bool Aberto(TnruvDPDadosComplementaresAdmissao& dm, const char* acao) {
    TnAction* a = dm.ActionsDataSet().FindAction(acao);
    EXPECT_NE(a, nullptr) << acao;
    return a && a->Enabled();
  }
  int contrato_ = 0;
};

// A company switch "1" closes its card; any other value, empty too, opens it.
TEST_P(DadosComplementaresAdmissaoTeste, CartoesSeguemAsChavesDaEmpresa) {
  for (const char* valor : {"1", "0", "", "2"}) {
    SCOPED_TRACE(std::string("'") + valor + "'");
    for (const char* chave : {"gUtilValeTransp", "gUtilBeneficio", "gUtilRefeicao"})
      Contexto().SetarValorExternalVar(chave, valor);
    auto& dm = Pagina();
    const bool aberto = std::string(valor) != "1";
    EXPECT_EQ(Aberto(dm, "actAbrirValeTransporte"), aberto);
    EXPECT_EQ(Aberto(dm, "actAbrirBeneficio"), aberto);
    EXPECT_EQ(Aberto(dm, "actAbrirValeRefeicao"), aberto);
    for (const char* sempre : {"actAbrirDependente", "actAbrirPlanoSaude", "actAbrirPensaoJud", "actAbrirCadTreiCap"})
      EXPECT_TRUE(Aberto(dm, sempre)) << sempre;
    EXPECT_EQ(ClasseCSSAcao(*dm.ActionsDataSet().FindAction("actAbrirDependente")), "btn-grid-green");
  }
}

// "Professor" only for a contract calculated as a teacher's (form 2) that exists.
TEST_P(DadosComplementaresAdmissaoTeste, ProfessorSoParaFormaDeCalculoDois) {
  const auto forma = [&](int f) {
    ExecutarSQLDireto("UPDATE FUNCCONTRATO SET FORMACALCULO = :F WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C",
                      {{"F", f}, {"C", contrato_}});
  };
  forma(1);
  EXPECT_FALSE(Aberto(Pagina(), "actAbrirCadProfessor"));
  forma(3);
  EXPECT_FALSE(Aberto(Pagina(), "actAbrirCadProfessor"));
  forma(2);
  EXPECT_TRUE(Aberto(Pagina(), "actAbrirCadProfessor"));
  ControleAdmissao().codigoFuncContr = 987654;  // not written yet
  EXPECT_FALSE(Aberto(Pagina(), "actAbrirCadProfessor"));
}

// A card asks the face to open its registry on the contract's key, typed.
TEST_P(DadosComplementaresAdmissaoTeste, CartaoPedeOCadastroDoContrato) {
  auto& dm = Pagina();
  ASSERT_TRUE(dm.ActionsDataSet().FindAction("actAbrirDependente")->Execute());
  const auto pedido = RetirarPedidoCadastro(dm);
  ASSERT_TRUE(pedido.has_value());
  EXPECT_EQ(pedido->classe, "TnRuvDMDependente");
  EXPECT_EQ(pedido->caption, "Dependentes");
  const std::vector<std::pair<std::string, std::string>> chave = {{"CODIGOEMPRESA", "1"},
                                                                  {"CODIGOFUNCCONTR", std::to_string(contrato_)}};
  EXPECT_EQ(pedido->chave, chave);
}

// A registry not installed here: the card says so and asks nothing.
TEST_P(DadosComplementaresAdmissaoTeste, CadastroAusenteAvisa) {
  auto& dm = Pagina();
  TnDefAbrirCadastro def{.nome = "AbrirX", .caption = "Treinamentos", .classe = "TnClasseQueNaoExiste",
                         .camposMestre = "CODIGOEMPRESA;CODIGOFUNCCONTR", .camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR"};
  EXPECT_EQ(Erro([&] { AbrirCadastroDetalhe(dm, def); }), MensagemCadastroIndisponivel("Treinamentos"));
  EXPECT_FALSE(RetirarPedidoCadastro(dm).has_value());
}

TAVIREL_NOS_DOIS_MOTORES(DadosComplementaresAdmissaoTeste);

}  // namespace
}  // namespace nruvDPDadosComplementaresAdmissao_U_test
}  // namespace corvane
