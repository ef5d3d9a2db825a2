#include "nRuvDMDOCUMENTO_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nFuncoesProximoCodigo_U.h"

namespace corvane {
namespace nRuvDMDOCUMENTO_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

class RuvDMDOCUMENTOTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"FUNCDOCITEM", "FUNCDOCUMENTO", "DOCUMENTO"});
  }
  std::string NovoTipo(TnDMClientDataSet& dm, const char* descricao) {
    return Erro(dm, [&] {
      Digitar(dm, {{"DESCRICAO", descricao}, {"RESPONSABILIDADE", "2"}});
      dm.Gravar();
    });
  }
};

// A new type takes the next free code: 1 in an empty table, after the
// greatest otherwise; the web client may type its own.
TEST_P(RuvDMDOCUMENTOTeste, NovoTipoTomaOProximoCodigo) {
  auto& dm = Abrir("TnRuvDMDOCUMENTO");
  EXPECT_EQ(NovoTipo(dm, "Identidade"), "");
  EXPECT_EQ(NovoTipo(dm, "Carteira de Trabalho"), "");
  Semear("DOCUMENTO", {{"CODIGODOC", 7}, {"RESPONSABILIDADE", 3}});
  EXPECT_EQ(NovoTipo(dm, "Exame admissional"), "");
  EXPECT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"CODIGODOC", "20"}, {"DESCRICAO", "Título de eleitor"}, {"RESPONSABILIDADE", "1"}});
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGODOC, DESCRICAO, RESPONSABILIDADE FROM DOCUMENTO ORDER BY CODIGODOC"),
            "1,Identidade,2;2,Carteira de Trabalho,2;7,,3;8,Exame admissional,2;20,Título de eleitor,1;");
}

// The function takes names of the dictionary only: any other text is
// refused before a statement is built from it.
TEST_P(RuvDMDOCUMENTOTeste, ProximoCodigoSoComNomesDoDicionario) {
  Semear("DOCUMENTO", {{"CODIGODOC", 4}, {"RESPONSABILIDADE", 1}});
  EXPECT_EQ(ProximoCodigoDoDicionario("DOCUMENTO", "CODIGODOC"), 5);
  EXPECT_EQ(ProximoCodigoDoDicionario("documento", " codigodoc "), 5);
  const auto funcao = FieldExpressionFunctions().PegarFuncao("PEGARPROXIMOCODIGO");
  ASSERT_NE(funcao, nullptr);
  struct Caso {
    const char* tabela;
    const char* coluna;
  };
  const Caso recusados[] = {{"DOCUMENTO WHERE 1 = 0 UNION SELECT 9 FROM EMPRESA", "CODIGODOC"},
                            {"DOCUMENTO", "CODIGODOC) FROM EMPRESA --"},
                            {"NAOEXISTE", "CODIGODOC"},
                            {"DOCUMENTO", "DESCRICAO"},
                            {"DOCUMENTO", "DATAINICIAL"},
                            {"", ""}};
  for (const Caso& c : recusados) {
    SCOPED_TRACE(std::string(c.tabela) + "." + c.coluna);
    EXPECT_THROW(ProximoCodigoDoDicionario(c.tabela, c.coluna), std::invalid_argument);
  }
}

TEST_P(RuvDMDOCUMENTOTeste, Menu) {
  TnActionList lista;
  for (const char* classe : {"TnRuvDMDOCUMENTO", "TnRuvDCDocumento"})
    nFindClass(classe)->GerarPrincAction(lista, {}, ModulosRodando());
  const TnAction* tipos = lista.FindAction("actTnRuvDMDOCUMENTO");
  ASSERT_NE(tipos, nullptr);
  EXPECT_EQ(tipos->Categoria(), "01 Cadastros\\060 Outros");
  EXPECT_EQ(tipos->Caption(), "Tipos de Documentos Admissão");
  EXPECT_EQ(tipos->Ordem(), 10);
  EXPECT_TRUE(tipos->CriarHTTP());
  EXPECT_EQ(lista.FindAction("actTnRuvDCDocumento"), nullptr);
  auto& dm = Abrir("TnRuvDMDOCUMENTO");
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGODOC");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMDOCUMENTOTeste);

}  // namespace
}  // namespace nRuvDMDOCUMENTO_U_test
}  // namespace corvane
