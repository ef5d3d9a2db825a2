#include "nRuvControleAuditoriaseSocial_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "nRuvDPAreaTrabalhoeSocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvControleAuditoriaseSocial_U_test {

using namespace fw;
namespace {

// Two auditors' items: "eSocial" (group 820) with two items registered out
// of name order, "Cadastrais" (810) with one; each records which ran.
class AuditoriasTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    teste::TnTesteModulo::SetUp();
    Esvaziar({"ESOCIALAUDITA"});
    Semear("ESOCIALAUDITA", {{"TABELA", TnValor(std::string("FUNCIONARIO"))}, {"CHAVE", TnValor(std::string("1;10"))}});
    Semear("ESOCIALAUDITA", {{"TABELA", TnValor(std::string("EVENTOHISTORICO"))}, {"CHAVE", TnValor(std::string("1;5"))}});
    itens_.push_back(std::make_unique<TnRegistroItemAuditoria>("820", Item("Zeta", "FUNCIONARIO", {{1, "10"}, {1, "11"}})));
    itens_.push_back(std::make_unique<TnRegistroItemAuditoria>("820", Item("Alfa", "EVENTOHISTORICO", {{1, "5"}})));
    itens_.push_back(std::make_unique<TnRegistroItemAuditoria>("810", Item("Cargo", "CARGO", {})));
    itens_.push_back(std::make_unique<TnRegistroItemAuditoria>("999", Item("Outro grupo", "CARGO", {{1, "1"}})));
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  }
  void TearDown() override {
    escopo_.reset();
    teste::TnTesteModulo::TearDown();
  }
  TnDefItemAuditoria Item(const char* nome, const char* tabela, std::vector<std::pair<int, std::string>> achados) {
    return {nome, "TnRuvDMFuncionario", tabela, [this, nome, achados](const TnEntradaAuditoria& e) {
              rodados_.push_back(nome);
              entrada_ = e;
              std::vector<TnAchadoAuditoria> r;
              for (const auto& [empresa, chave] : achados)
                r.push_back({empresa, {{"CODIGOEMPRESA", std::to_string(empresa)}, {"CODIGO", chave}}, nome});
              return r;
            }};
  }
  TnRuvDPAreaTrabalhoeSocial& Area() {
    Responder();
    return Abrir<TnRuvDPAreaTrabalhoeSocial>("TnRuvDPAreaTrabalhoeSocial");
  }
  TnInterlocutorRoteiroDigitado& Digitar(std::vector<std::string> respostas) {
    escopo_.reset();  // scopes end in the order they began
    auto roteiro = std::make_unique<TnInterlocutorRoteiroDigitado>(std::move(respostas));
    auto& r = *roteiro;
    escopo_ = std::make_unique<TnEscopoInterlocutor>(Contexto(), std::move(roteiro));
    return r;
  }
  static std::vector<std::string> Itens(const TnRuvDPAreaTrabalhoeSocial& area, const std::string& grupo) {
    for (const TnGrupoNavegacao& g : area.GruposNavegacao())
      if (g.caption == grupo) {
        std::vector<std::string> captions;
        for (const auto& i : g.itens) captions.push_back(i.caption);
        return captions;
      }
    return {};
  }
  std::vector<std::unique_ptr<TnRegistroItemAuditoria>> itens_;
  std::vector<std::string> rodados_;
  TnEntradaAuditoria entrada_;
  std::unique_ptr<TnEscopoInterlocutor> escopo_;
};

// The bar: the actions, the run of all, each auditor's items in name order.
TEST_P(AuditoriasTeste, BarraDeAuditorias) {
  auto& area = Area();
  EXPECT_EQ(Itens(area, "Ações"), (std::vector<std::string>{"Abrir Cadastro", "Revisado"}));
  EXPECT_EQ(Itens(area, "Auditorias"), std::vector<std::string>{"Executar Todas"});
  EXPECT_EQ(Itens(area, "eSocial"), (std::vector<std::string>{"Alfa", "Zeta"}));
  EXPECT_EQ(Itens(area, "Cadastrais"), std::vector<std::string>{"Cargo"});
  // Without rows the actions say so and change nothing.
  auto& r = Responder({"OK", "OK"});
  area.ExecutarItemNavegacao("Abrir Cadastro");
  area.ExecutarItemNavegacao("Revisado");
  ASSERT_EQ(r.Perguntas().size(), 2u);
  EXPECT_EQ(r.Perguntas()[0].texto, kMsgNenhumDadoAuditoria);
}

// An item runs its own position; the dialog refuses to close without OK
// and both values; the companies' labels; the keys read for each table.
TEST_P(AuditoriasTeste, ExecutarItemEDialogo) {
  auto& area = Area();
  auto& controle = *area.Controle().ControleAuditorias();
  // Cancelling shows the dialog again; without the date it is refused and
  // asked again from the date.
  auto& dialogo = Digitar({"Cancelar", "1", "", "31/12/2026"});
  area.ExecutarItemNavegacao("Zeta");
  EXPECT_EQ(rodados_, std::vector<std::string>{"Zeta"});
  ASSERT_EQ(dialogo.PerguntasDigitadas().size(), 4u);
  EXPECT_EQ(dialogo.PerguntasDigitadas()[0].texto.substr(0, 20), "Considerar Demitidos");
  ASSERT_TRUE(entrada_.dataLimite);
  EXPECT_EQ(entrada_.dataLimite->ParaTextoBR(), "31/12/2026");
  EXPECT_EQ(entrada_.empresas, "1");
  ASSERT_EQ(controle.Linhas().size(), 2u);
  EXPECT_EQ(controle.Linhas()[0].empresa.substr(0, 7), "0001 - ");
  EXPECT_GT(controle.Linhas()[0].empresa.size(), 7u);
  EXPECT_EQ(controle.Linhas()[0].revisado, 1);  // its key is recorded
  EXPECT_EQ(controle.Linhas()[1].revisado, 0);
  EXPECT_EQ(controle.LeiturasChaves(), 1);
  // A second run reads the keys again for the other table.
  Digitar({"1", "31/12/2026"});
  area.ExecutarItemNavegacao("Alfa");
  EXPECT_EQ(rodados_.back(), "Alfa");
  EXPECT_EQ(controle.LeiturasChaves(), 2);
  ASSERT_TRUE(controle.ChavesAudita());
  EXPECT_EQ(controle.ChavesAudita()->RecordCount(), 1);
  ASSERT_EQ(controle.Linhas().size(), 1u);
  EXPECT_EQ(controle.Linhas()[0].revisado, 1);
}

// The run of all, the review toggle and the opening of a finding's registry.
TEST_P(AuditoriasTeste, ExecutarTodasRevisarEAbrir) {
  auto& area = Area();
  auto& controle = *area.Controle().ControleAuditorias();
  Digitar({"1", "31/12/2026"});
  area.ExecutarItemNavegacao("Executar Todas");
  EXPECT_EQ(rodados_, (std::vector<std::string>{"Zeta", "Alfa", "Cargo"}));
  ASSERT_EQ(controle.Linhas().size(), 3u);
  area.SelecionarLinhaAba(kAbaResultadoAuditoria, 1);
  area.ExecutarItemNavegacao("Revisado");
  EXPECT_EQ(controle.Linhas()[1].revisado, 1);
  area.ExecutarItemNavegacao("Revisado");
  EXPECT_EQ(controle.Linhas()[1].revisado, 0);
  area.AbrirLinhaAba(kAbaResultadoAuditoria, 2);
  const auto pedido = RetirarPedidoCadastro(area);
  ASSERT_TRUE(pedido);
  EXPECT_EQ(pedido->classe, "TnRuvDMFuncionario");
  EXPECT_EQ(pedido->chave, (std::vector<std::pair<std::string, std::string>>{{"CODIGOEMPRESA", "1"}, {"CODIGO", "5"}}));
  EXPECT_THROW(area.SelecionarLinhaAba(kAbaResultadoAuditoria, 3), std::out_of_range);
}

TAVIREL_NOS_DOIS_MOTORES(AuditoriasTeste);

}  // namespace
}  // namespace nRuvControleAuditoriaseSocial_U_test
}  // namespace ostrel
