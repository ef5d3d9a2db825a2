#include "nAviso_U.h"

#include <gtest/gtest.h>

#include "platform/framework/modules/nContextoHost_U.h"
#include "nControleMensagem_U.h"
#include "nInterlocutor_U.h"

namespace fw {
namespace nAviso_U_test {
namespace {

// An import's messages: a heading per company, lines under it, a closing line.
TnAviso AvisoDeImportacao() {
  TnAviso aviso;
  aviso.AddTituloMensagem("Importação de eventos", "1");
  aviso.DefinirEmpresa("1");
  aviso.AddInconsistencia("Parcela já paga na competência.", "", "25");
  aviso.AddErro("Evento 5001 inexistente.");
  aviso.AddMensagemFinal("Importação concluída.", "2");
  return aviso;
}

TEST(AvisoTeste, CountsByKindAndErrors) {
  TnAviso aviso = AvisoDeImportacao();
  EXPECT_EQ(aviso.Quantidade(TnTipoAviso::Inconsistencia), 1u);
  EXPECT_EQ(aviso.Quantidade(TnTipoAviso::Erro), 1u);
  EXPECT_EQ(aviso.Quantidade(TnTipoAviso::Aviso), 0u);
  EXPECT_TRUE(aviso.TemErro());
  aviso.Limpar();
  EXPECT_TRUE(aviso.Vazio());
  EXPECT_FALSE(aviso.TemErro());
}

TEST(AvisoTeste, TextJoinsItemsWithTheirContext) {
  EXPECT_EQ(AvisoDeImportacao().ObterMensagensEmString(),
            "Empresa 1: Importação de eventos\r\n"
            "Empresa 1 / Contrato 25: Parcela já paga na competência.\r\n"
            "Empresa 1: Evento 5001 inexistente.\r\n"
            "Empresa 2: Importação concluída.");
}

TEST(AvisoTeste, ListShowsATreeWithHeadingsAndClosingLines) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  TnEscopoRoteiro roteiro(contexto);
  AvisoDeImportacao().Listar();
  TnAviso().Listar();  // nothing to show: nothing shown
  ASSERT_EQ(roteiro->ArvoresMostradas().size(), 1u);
  EXPECT_EQ(roteiro->ArvoresMostradas()[0],
            "[erro] Empresa 1: Importação de eventos\n"
            "  [aviso] Empresa 1 / Contrato 25: Parcela já paga na competência.\n"
            "  [erro] Empresa 1: Evento 5001 inexistente.\n"
            "[aviso] Empresa 2: Importação concluída.\n");
}

TEST(AvisoTeste, OverAProcessTreeItemsGoInAsTheyCome) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  TnEscopoRoteiro roteiro(contexto);
  TnControleMensagem arvore;
  TnNoMensagem* execucao = arvore.MsgTree(TnTipoMensagem::Titulo, "Cálculo Patronal", nullptr, true);
  TnAviso aviso(arvore, execucao);
  aviso.AddConfirmacao("Empresa calculada.");
  EXPECT_EQ(execucao->QuantidadeFilhos(), 1u);
  aviso.Listar();  // the tree's owner shows it
  EXPECT_TRUE(roteiro->ArvoresMostradas().empty());
  EXPECT_EQ(aviso.ObterMensagensEmString(), "Empresa calculada.");
}

}  // namespace
}  // namespace nAviso_U_test
}  // namespace fw
