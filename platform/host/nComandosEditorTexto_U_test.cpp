#include "nComandosEditorTexto_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "nHostEmTeste_U.h"
#include "nHost_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/dictionary/nRegistroDeclaracoes_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nEditorTexto_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace host {
namespace nComandosEditorTexto_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;

const fw::TnRegistroDeclaracoes kTabela("platform/host", "tests/comandoseditortexto.tbl", R"(
TABLE TSTCMDTEXTO "Textos"
  CODIGO INTEGER NOT NULL "Código"
  TEXTO MEMO NOT NULL "Texto"
  OBS MEMO "Observação"
  KEY CODIGO
)");

// A formula-like text with its menu and a script editor over the note.
class TstCmdTexto : public fw::TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "TSTCMDTEXTO"; }
  void DepoisConfigurar() override {
    fw::TnDMClientDataSet::DepoisConfigurar();
    fw::OferecerMenuInsercao(*this, {.nome = "Fórmulas",
                                     .campo = "TEXTO",
                                     .legenda = "Fórmulas",
                                     .dica = "Listagem das fórmulas",
                                     .atalho = "Ctrl+F",
                                     .grupos = [] {
                                       return std::vector<fw::TnGrupoInsercao>{
                                           {"Condições",
                                            "Condições para utilizar nas Fórmulas",
                                            {{"condIF", "condIF(Condição; Valor 1; Valor 2)", "condIF: Se",
                                              "condIF(Condição; Valor 1; valor 2)"}}},
                                           {"Dias", "Fórmulas que tratam de Dias",
                                            {{"DiasFolga", "Dias Folgas", "Dias Folgas", "vDiaFolga"}}}};
                                     }});
    fw::DeclararEditorScript(*this, {.campo = "OBS",
                                     .dicaParametro = [](std::string_view linha, int coluna)
                                         -> std::optional<fw::TnDicaParametro> {
                                       if (linha.rfind("Ano(", 0) != 0) return std::nullopt;
                                       return fw::TnDicaParametro{"ANO", coluna >= 8 ? 1 : 0, {"\"Param: TDateTime\""}};
                                     },
                                     .saltarBloco = [](std::string_view texto, fw::TnPosicaoTexto c) {
                                       // The last line's start, to see the text read whole.
                                       const int linhas = static_cast<int>(std::count(texto.begin(), texto.end(), '\n'));
                                       return c.linha == 0 ? fw::TnPosicaoTexto{linhas, 0} : c;
                                     }});
  }
};

class ComandosEditorTextoTest : public ::testing::Test, protected teste::TnHostEmTeste {
 protected:
  ComandosEditorTextoTest() {
    setenv("TAVIREL_PLUGIN_DIR", TAVIREL_PLUGINS_DIR, 1);
    banco_ = fw::teste::BancoFirebirdTemporario();
    auto conexao = fw::TnDMConexao::Conectar(banco_);
    conexao->Executar(fw::SQLCriarTabela(fw::TnDicionario::Instancia()->PegarTabela("TSTCMDTEXTO"), 0));
    conexao->Executar("INSERT INTO TSTCMDTEXTO (CODIGO, TEXTO) VALUES (1, 'Ação + 1')");
    fw::nRegisterClass(classe_);
  }
  ~ComandosEditorTextoTest() override {
    fw::nUnRegisterClass(classe_);
    unsetenv("TAVIREL_PLUGIN_DIR");
  }
  std::string TextoGravado() {
    auto conexao = fw::TnDMConexao::Conectar(banco_);
    return fw::PegarValorCampo(*conexao, "TSTCMDTEXTO", "TEXTO", "CODIGO = 1").ComoString();
  }
  fw::TnMetaClasseDe<TstCmdTexto> classe_{"TstCmdTexto"};
};

TEST_F(ComandosEditorTextoTest, ListaOMenuDoCampo) {
  ASSERT_EQ(Tavirel({"menu-texto", "TstCmdTexto", "texto"}), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(saida_.str(),
            "Menu Fórmulas (Listagem das fórmulas) [Ctrl+F]\n"
            "  Condições (Condições para utilizar nas Fórmulas)\n"
            "    condIF: condIF(Condição; Valor 1; Valor 2) -> condIF(Condição; Valor 1; valor 2)\n"
            "  Dias (Fórmulas que tratam de Dias)\n"
            "    DiasFolga: Dias Folgas -> vDiaFolga\n");
  EXPECT_EQ(Tavirel({"menu-texto", "TstCmdTexto", "OBS"}), 2);
  EXPECT_THAT(erros_.str(), HasSubstr("O campo OBS não tem menu de inserção"));
}

// Offsets in characters: "Ação" counts four. Without --de the text is
// appended; the button itself writes nothing.
TEST_F(ComandosEditorTextoTest, InsereEGrava) {
  ASSERT_EQ(Tavirel({"inserir-texto", "TstCmdTexto", "TEXTO", "Fórmulas", "condIF", "CODIGO=1", "--de", "0", "--ate",
                     "4"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(saida_.str(), "condIF(Condição; Valor 1; valor 2) + 1\n");
  EXPECT_EQ(TextoGravado(), "condIF(Condição; Valor 1; valor 2) + 1");
  ASSERT_EQ(Tavirel({"inserir-texto", "TstCmdTexto", "TEXTO", "Fórmulas", "DiasFolga", "CODIGO=1"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(TextoGravado(), "condIF(Condição; Valor 1; valor 2) + 1vDiaFolga");
  ASSERT_EQ(Tavirel({"inserir-texto", "TstCmdTexto", "TEXTO", "Fórmulas", "Fórmulas", "CODIGO=1", "--de", "0"}),
            kSaidaSucesso);
  EXPECT_THAT(saida_.str(), HasSubstr("Nada inserido"));
  EXPECT_EQ(TextoGravado(), "condIF(Condição; Valor 1; valor 2) + 1vDiaFolga");
}

TEST_F(ComandosEditorTextoTest, RecusasNaoGravam) {
  struct Caso {
    std::vector<std::string> argumentos;
    std::string erro;
  } casos[] = {
      {{"inserir-texto", "TstCmdTexto", "TEXTO", "Fórmulas", "condXX", "CODIGO=1"}, "Item desconhecido no menu Fórmulas: condXX"},
      {{"inserir-texto", "TstCmdTexto", "TEXTO", "Outro", "condIF", "CODIGO=1"}, "Menu desconhecido em TEXTO: Outro"},
      {{"inserir-texto", "TstCmdTexto", "NADA", "Fórmulas", "condIF", "CODIGO=1"}, "Campo desconhecido"},
      {{"inserir-texto", "TstCmdTexto", "TEXTO", "Fórmulas", "condIF", "CODIGO=1", "--de", "-1"}, "--de"},
      {{"inserir-texto", "TstCmdTexto", "TEXTO", "Fórmulas", "condIF", "CODIGO=1", "--de", "3", "--ate", "2"}, "--ate"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    EXPECT_EQ(Tavirel(c.argumentos), 2);
    EXPECT_THAT(erros_.str(), HasSubstr(c.erro));
  }
  // No row with that key.
  EXPECT_EQ(Tavirel({"inserir-texto", "TstCmdTexto", "TEXTO", "Fórmulas", "condIF", "CODIGO=9"}), kSaidaFalha);
  EXPECT_EQ(TextoGravado(), "Ação + 1");
}

TEST_F(ComandosEditorTextoTest, DicaESaltoDoScript) {
  ASSERT_EQ(Tavirel({"dica-script", "TstCmdTexto", "OBS", "--linha", "Ano(Dia(x), ", "--coluna", "13"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(saida_.str(), "Função: ANO\nParâmetro: 2\n\"Param: TDateTime\"\n");
  ASSERT_EQ(Tavirel({"dica-script", "TstCmdTexto", "OBS", "--linha", "x := 1", "--coluna", "3"}), kSaidaSucesso);
  EXPECT_EQ(saida_.str(), "Sem dica de parâmetro\n");
  EXPECT_EQ(Tavirel({"dica-script", "TstCmdTexto", "TEXTO", "--linha", "Ano("}), 2);
  EXPECT_THAT(erros_.str(), HasSubstr("não tem editor de script"));

  const std::string arquivo = ::testing::TempDir() + "/saltar-bloco.pas";
  std::ofstream(arquivo) << "begin\n  x := 1;\nend;";
  ASSERT_EQ(Tavirel({"saltar-bloco", "TstCmdTexto", "OBS", "--arquivo", arquivo, "--linha", "1", "--coluna", "2"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(saida_.str(), "Linha 3, coluna 1\n");
  EXPECT_EQ(Tavirel({"saltar-bloco", "TstCmdTexto", "OBS", "--arquivo", arquivo + ".nada"}), 2);
}

}  // namespace
}  // namespace nComandosEditorTexto_U_test
}  // namespace host
