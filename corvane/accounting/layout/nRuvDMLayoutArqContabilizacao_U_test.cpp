#include "nRuvDMLayoutArqContabilizacao_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "nPreviaLayoutContabil_U.h"
#include "platform/framework/modules/nEditorTexto_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {
namespace nRuvDMLayoutArqContabilizacao_U_test {

using namespace fw;
namespace {

// A preview written by hand beside the tests.
std::string PreviaEsperada(const char* arquivo) {
  const char* raiz = std::getenv("TAVIREL_SOURCE_DIR");
  std::ifstream f(std::filesystem::path(raiz ? raiz : ".") / "corvane/accounting/testdata" / arquivo);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class LayoutContabilTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnruvDMLayoutArqContabilizacao& Layouts() {
    return Abrir<TnruvDMLayoutArqContabilizacao>("TnruvDMLayoutArqContabilizacao");
  }
  // A new layout with what the rules leave open typed in.
  static void NovoLayout(TnruvDMLayoutArqContabilizacao& dm, const char* tipo) {
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : TnParesCampo{{"DESCRLAYOUT", "Teste"},
                                                   {"NOMEARQ", "ctb.txt"},
                                                   {"FORMATOARQUIVO", "2"},
                                                   {"TIPOARQ", tipo},
                                                   {"NATUREZALCTOCREDITO", "C"},
                                                   {"NATUREZALCTODEBITO", "D"},
                                                   {"NATUREZALCTOPARTIDADOBRADA", "X"},
                                                   {"CONSIDERARRATEIO", "0"},
                                                   {"PARTIDADOBRADA", "0"}})
      DigitarCampo(dm, campo, texto);
  }
};

TEST_P(LayoutContabilTeste, PreviaDasSecoes) {
  struct Caso {
    const char* tipo;
    const char* delimitador;
    std::array<std::string, 6> modelos;
    const char* esperado;
  };
  const std::string cabecalho = "[CodigoEmpresa;1;4;0;1;0;;][RazaoSocialEmp;2;10; ;0;1;;]";
  const Caso casos[] = {
      {"2", ";", {cabecalho, "", "", "", "", ""}, "previa_delimitada.txt"},
      {"2", "~", {cabecalho, "", "", "", "", ""}, "previa_sem_delimitador.txt"},
      {"1",
       "",
       {"H[CodigoEmpresa;1;4;0;1;0;;][CodigoEstab;1;0;0;1;0;;]", "G[pCodigoPerCalculo;1;1;0;1;0;;]",
        "[pDataInicial;3;10;dd/mm/yyyy;/;0;;]", "[pNumeroLote;1;-1;;0;0;;]", "[RazaoSocialEmp;2;5;;0;0;;]", "T"},
       "previa_seis_secoes.txt"},
  };
  auto& dm = Layouts();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esperado);
    NovoLayout(dm, c.tipo);
    if (*c.delimitador) DigitarCampo(dm, "CARACTERDELIMITATOR", c.delimitador);
    const char* campos[] = {"LAYOUTCABECALHO",       "LAYOUTCABECALHOGERENCIAL", "LAYOUTTRAILLER",
                            "LAYOUTTRAILLERGERENCIAL", "LAYOUTRODAPEGERENCIAL",  "LAYOUTRODAPE"};
    for (int i = 0; i < 6; ++i)
      if (!c.modelos[i].empty()) DigitarCampo(dm, campos[i], c.modelos[i]);
    EXPECT_EQ(dm.TextoExemplo(), PreviaEsperada(c.esperado));
    dm.Cancelar();
  }
}

// The rules of a new layout.
TEST_P(LayoutContabilTeste, RegrasDosCampos) {
  auto& dm = Layouts();
  auto& ds = dm.nClientDataSet();
  NovoLayout(dm, "1");
  EXPECT_EQ(ds.FieldByName("QTDECONTASLINHA").ComoString(), "3");
  EXPECT_FALSE(dm.EstadoCampo("CARACTERDELIMITATOR").enabled);
  DigitarCampo(dm, "TIPOARQ", "2");
  EXPECT_TRUE(dm.EstadoCampo("CARACTERDELIMITATOR").enabled);
  EXPECT_TRUE(dm.EstadoCampo("GERARCABSEPARADOLANC").enabled);
  DigitarCampo(dm, "GERARCABSEPARADOLANC", "1");
  for (const char* formato : {"0", "1"}) {
    DigitarCampo(dm, "FORMATOARQUIVO", formato);
    EXPECT_FALSE(dm.EstadoCampo("GERARCABSEPARADOLANC").enabled) << formato;
    EXPECT_EQ(ds.FieldByName("GERARCABSEPARADOLANC").ComoString(), "0") << formato;
  }
  DigitarCampo(dm, "CARACTERDELIMITATOR", ";");
  ds.FieldByName("CODIGOLAYOUTCONTABILIZACAO").DefinirValor(TnValor(0));
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), std::string("CODIGOLAYOUTCONTABILIZACAO: ") + kMsgCodigoLayoutInvalido);
}

// The file name's placeholders go in where the caret is.
TEST_P(LayoutContabilTeste, MarcadoresDoNomeArquivo) {
  auto& dm = Layouts();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOLAYOUTCONTABILIZACAO", {TnValor(1)}));
  const std::string antes = ds.FieldByName("NOMEARQ").ComoString();
  InserirItemMenu(dm, "NomeArquivo", "[Compet]", ContarCaracteresUTF8(antes), ContarCaracteresUTF8(antes));
  EXPECT_EQ(ds.FieldByName("NOMEARQ").ComoString(), antes + "[Compet]");
  dm.Cancelar();
}

// The demo's layout fills the six sections.
TEST_P(LayoutContabilTeste, LayoutDeDemonstracao) {
  auto& dm = Layouts();
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOLAYOUTCONTABILIZACAO", {TnValor(1)}));
  const std::string texto = dm.TextoExemplo();
  for (const char* legenda : {"Cabeçalho Arquivo:", "Cabeçalho Gerencial:", "Detalhe Contas Contábeis:",
                              "Detalhe Contas Gerenciais:", "Rodapé Contas Gerenciais:", "Rodapé Contas Contábeis:"})
    EXPECT_NE(texto.find(legenda), std::string::npos) << legenda;
}

TAVIREL_NOS_DOIS_MOTORES(LayoutContabilTeste);

}  // namespace
}  // namespace nRuvDMLayoutArqContabilizacao_U_test
}  // namespace corvane
