#include "nControleMensagem_U.h"

#include <gtest/gtest.h>

#include "platform/framework/modules/nContextoHost_U.h"

namespace fw {
namespace nControleMensagem_U_test {
namespace {

TEST(TipoMensagem, OrdinalsAreFixed) {
  EXPECT_EQ(static_cast<int>(TnTipoMensagem::Erro), 0);
  EXPECT_EQ(static_cast<int>(TnTipoMensagem::Aviso), 1);
  EXPECT_EQ(static_cast<int>(TnTipoMensagem::ItemLista), 2);
  EXPECT_EQ(static_cast<int>(TnTipoMensagem::Informacao), 3);
  EXPECT_EQ(static_cast<int>(TnTipoMensagem::AvisoFinal), 4);
  EXPECT_EQ(static_cast<int>(TnTipoMensagem::Titulo), 5);
  EXPECT_EQ(static_cast<int>(TnTipoMensagem::Excluido), 6);
}

// A run over two companies: one fine, one with a failed row.
class ArvoreTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz = arvore.MsgTree(TnTipoMensagem::AvisoFinal, "Débitos Empresa", nullptr, true);
    empresa1 = arvore.MsgTree(TnTipoMensagem::Informacao, "0001 - Empresa Um", raiz, true);
    arvore.MsgTree(TnTipoMensagem::Titulo, "Calculado Período de Cálculo: 12 - 01/2024", empresa1);
    empresa2 = arvore.MsgTree(TnTipoMensagem::Informacao, "0002 - Empresa Dois", raiz, true);
    linha = arvore.MsgTree(TnTipoMensagem::Titulo, "Período 13", empresa2, true);
  }
  TnControleMensagem arvore;
  TnNoMensagem* raiz = nullptr;
  TnNoMensagem* empresa1 = nullptr;
  TnNoMensagem* empresa2 = nullptr;
  TnNoMensagem* linha = nullptr;
};

TEST_F(ArvoreTeste, ErrorIconPropagatesToTheHeadingsAboveOnly) {
  TnNoMensagem* erro = arvore.MsgTree(TnTipoMensagem::Erro, "Imposto incorreto.", linha);
  EXPECT_EQ(linha->Icone(), TnTipoMensagem::Titulo);  // MsgTree alone marks nothing
  arvore.SetarIconErro(erro);
  EXPECT_EQ(linha->Icone(), TnTipoMensagem::Erro);
  EXPECT_EQ(empresa2->Icone(), TnTipoMensagem::Erro);
  EXPECT_EQ(raiz->Icone(), TnTipoMensagem::Erro);
  EXPECT_EQ(empresa1->Icone(), TnTipoMensagem::Informacao);
  EXPECT_EQ(linha->Tipo(), TnTipoMensagem::Titulo);  // the kind stays
  EXPECT_TRUE(arvore.TemErro());
}

TEST_F(ArvoreTeste, RendersIndentedLinesWithIconTags) {
  arvore.SetarIconErro(arvore.MsgTree(TnTipoMensagem::Erro, "Falhou.", linha));
  EXPECT_EQ(arvore.EmTexto(),
            "[erro] Débitos Empresa\n"
            "  [info] 0001 - Empresa Um\n"
            "    [ok] Calculado Período de Cálculo: 12 - 01/2024\n"
            "  [erro] 0002 - Empresa Dois\n"
            "    [erro] Período 13\n"
            "      [erro] Falhou.\n");
}

TEST_F(ArvoreTeste, EmptyHeadingsAreRemovedFromTheLeavesUp) {
  // Empresa Dois holds only the empty heading "Período 13": both go.
  arvore.MsgTree(TnTipoMensagem::Aviso, "", empresa1);  // an empty line goes too
  arvore.RemoverTitulosVazios();
  EXPECT_EQ(arvore.EmTexto(),
            "[aviso] Débitos Empresa\n"
            "  [info] 0001 - Empresa Um\n"
            "    [ok] Calculado Período de Cálculo: 12 - 01/2024\n");
  TnControleMensagem vazia;
  vazia.MsgTree(TnTipoMensagem::Titulo, "Sem nada", nullptr, true);
  vazia.RemoverTitulosVazios();
  EXPECT_TRUE(vazia.Vazia());
}

TEST_F(ArvoreTeste, CountsByKindAndPlainStructure) {
  EXPECT_EQ(arvore.Contar(TnTipoMensagem::Informacao), 2u);
  EXPECT_EQ(arvore.Contar(TnTipoMensagem::Titulo), 2u);
  EXPECT_FALSE(arvore.TemErro());
  auto itens = arvore.Estrutura();
  ASSERT_EQ(itens.size(), 1u);
  EXPECT_EQ(itens[0].tipo, 4);
  ASSERT_EQ(itens[0].filhos.size(), 2u);
  EXPECT_EQ(itens[0].filhos[1].texto, "0002 - Empresa Dois");
  EXPECT_EQ(itens[0].filhos[1].filhos[0].tipo, 5);
}

TEST(ControleMensagemTeste, KeyedLinesHangUnderTheirParents) {
  TnControleMensagem controle;
  controle.AddInformacao("Empresa 1", "", "E1");
  controle.AddConfirmacao("Evento S-1000 enviado.", "E1", "E1-S1000");
  controle.AddAviso("Certificado vence em 10 dias.", "E1");
  TnNoMensagem* erro = controle.AddErro("Lote rejeitado.", "E1-S1000");
  controle.AddInformacao("Sem pai conhecido", "NAO-EXISTE");

  TnNoMensagem* empresa = controle.EncontrarNode("E1");
  ASSERT_NE(empresa, nullptr);
  EXPECT_EQ(empresa->QuantidadeFilhos(), 2u);
  EXPECT_EQ(erro->Pai(), controle.EncontrarNode("E1-S1000"));
  // AddErro marks its headings.
  EXPECT_EQ(empresa->Icone(), TnTipoMensagem::Erro);
  EXPECT_EQ(controle.QuantidadeRaizes(), 2u);
  EXPECT_EQ(controle.EncontrarNode(""), nullptr);

  controle.SetarIconConfirmacao(empresa);
  EXPECT_EQ(empresa->Icone(), TnTipoMensagem::Titulo);
  controle.Limpar();
  EXPECT_TRUE(controle.Vazia());
  EXPECT_EQ(controle.EncontrarNode("E1"), nullptr);
}

TEST(ControleMensagemTeste, RemovedNodesForgetTheirKeys) {
  TnControleMensagem controle;
  controle.MsgTree(TnTipoMensagem::Titulo, "Grupo", nullptr, true);
  controle.AddInformacao("", "", "VAZIA");
  controle.RemoverTitulosVazios();
  EXPECT_EQ(controle.EncontrarNode("VAZIA"), nullptr);
  EXPECT_TRUE(controle.Vazia());
}

TEST(ControleMensagemTeste, SharedControllerFollowsTheBoundTree) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  TnControleMensagem& propria = ControleMensagem();
  TnControleMensagem daExecucao;
  {
    TnEscopoControleMensagem vinculo(daExecucao);
    ControleMensagem().AddErro("Falha na execução.");
  }
  EXPECT_EQ(&ControleMensagem(), &propria);
  EXPECT_TRUE(propria.Vazia());
  EXPECT_EQ(daExecucao.Contar(TnTipoMensagem::Erro), 1u);
}

}  // namespace
}  // namespace nControleMensagem_U_test
}  // namespace fw
