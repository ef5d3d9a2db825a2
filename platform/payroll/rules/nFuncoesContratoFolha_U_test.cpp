#include "nFuncoesContratoFolha_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace payroll {
namespace nFuncoesContratoFolha_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// Contract types: 1 fixed-term, 2 indefinite, 4 director, 5 intern with a grant,
// 6 domestic, 9 cooperative, 99 congrua.
class FuncoesContratoBanco : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"TIPOCONTRATO"});
    RegistrarFuncoesContratoFolha();
    struct Tipo {
      int codigo;
      const char* tipo;
      const char* bolsista;
    };
    for (const Tipo& t : {Tipo{1, "01", "0"}, {2, "02", "0"}, {4, "04", "0"}, {5, "05", "1"}, {6, "06", "0"}, {9, "09", "0"},
                          {99, "99", "0"}})
      fw::teste::InserirLinhaMinima(Conexao(), "TIPOCONTRATO",
                                {{"CODIGOTIPOCONTR", t.codigo}, {"TIPOCONTR", t.tipo}, {"BOLSISTA", t.bolsista}});
  }
  void TearDown() override {
    DesregistrarFuncoesContratoFolha();
    TnTesteBanco::TearDown();
  }
  static std::string Chamar(const char* nome, const std::vector<std::string>& args) {
    auto f = FieldExpressionFunctions().PegarFuncao(nome);
    if (!f) return "(não registrada)";
    TnLinhaExpressaoValores linha;
    return TextoArgumento((*f)(args, linha));
  }
};

TEST_P(FuncoesContratoBanco, FuncoesDaTelaDeContrato) {
  struct Caso {
    const char* funcao;
    std::vector<std::string> args;
    std::string esperado;
  };
  const Caso casos[] = {
      {"PODEINFORMARFATO", {"1", "1"}, "1"},
      {"PODEINFORMARFATO", {"1", "2"}, "0"},
      {"PODEINFORMARFATO", {"", "1"}, "0"},   // no company
      {"PODEINFORMARFATO", {"0", "1"}, "0"},
      {"PODEINFORMARFATO", {"1", ""}, "0"},   // no type yet
      {"PODEINFORMARFATO", {"1", "77"}, "0"}, // unknown type
      {"CONTRATOPRAZODETERMINADO", {"1"}, "1"},
      {"CONTRATOPRAZODETERMINADO", {"2"}, "0"},
      {"CONTRATOPRAZODETERMINADO", {"77"}, "0"},
      {"CONTRATOPRAZODETERMINADO", {}, "0"},
      {"PEGARTIPOCONTBOLSISTA", {"5"}, "1"},
      {"PEGARTIPOCONTBOLSISTA", {"1"}, "0"},
      {"PEGARTIPOCONTBOLSISTA", {"77"}, "0"},
      {"PEGARTIPOCONTDOMECOOPCONGRUA", {"4"}, "1"},  // a director pays his own guide too
      {"PEGARTIPOCONTDOMECOOPCONGRUA", {"6"}, "1"},
      {"PEGARTIPOCONTDOMECOOPCONGRUA", {"9"}, "1"},
      {"PEGARTIPOCONTDOMECOOPCONGRUA", {"99"}, "1"},
      {"PEGARTIPOCONTDOMECOOPCONGRUA", {"2"}, "0"},
      {"PEGARTIPOCONTDOMECOOPCONGRUA", {""}, "0"},
      {"PEGARTIPOCONTDOMESTICA", {"6"}, "1"},
      {"PEGARTIPOCONTDOMESTICA", {"9"}, "0"},
      {"PEGARVALORTIPOCONTDOMESTICA", {"2"}, "1"},   // PIS
      {"PEGARVALORTIPOCONTDOMESTICA", {"9"}, "1"},
      {"PEGARVALORTIPOCONTDOMESTICA", {"4"}, "2"},   // INSS registration
      {"PEGARVALORTIPOCONTDOMESTICA", {"6"}, "2"},
      {"PEGARVALORTIPOCONTDOMESTICA", {"99"}, "2"},
      {"PEGARVALORTIPOCONTDOMESTICA", {"77"}, "1"},
      {"EHCATEGVERDEAMARELO", {"107"}, "1"},
      {"EHCATEGVERDEAMARELO", {"108"}, "1"},
      {"EHCATEGVERDEAMARELO", {"101"}, "0"},
      {"EHCATEGVERDEAMARELO", {""}, "0"},
      {"EHTRABALHOTEMPORARIOPRORROGADO", {"106"}, "1"},
      {"EHTRABALHOTEMPORARIOPRORROGADO", {"105"}, "0"},
      {"PEGARTIPOCONTRESTAGIO", {"901"}, "1"},
      {"PEGARTIPOCONTRESTAGIO", {"902"}, "1"},
      {"PEGARTIPOCONTRESTAGIO", {"903"}, "1"},
      {"PEGARTIPOCONTRESTAGIO", {"904"}, "0"},
      {"PEGARTIPOCONTRESTAGIO", {"101"}, "0"},
      {"EHESTAGIARIOTIPOCONTR", {"901"}, "1"},
      {"EHESTAGIARIOTIPOCONTR", {"103"}, "0"},
      {"EHMEDICORESIDENTE", {"902"}, "1"},
      {"EHMEDICORESIDENTE", {"901"}, "0"},
      {"EHFUNCIONARIOAPRENDIZ", {"103"}, "1"},
      {"EHFUNCIONARIOAPRENDIZ", {"101"}, "0"},
  };
  for (const Caso& c : casos) {
    std::string args;
    for (const auto& a : c.args) args += a + ",";
    EXPECT_EQ(Chamar(c.funcao, c.args), c.esperado) << c.funcao << "(" << args << ")";
  }
}

// Shut-down forgets every name, so a reload does not run a stale function.
TEST_P(FuncoesContratoBanco, DesregistrarEsqueceTodas) {
  DesregistrarFuncoesContratoFolha();
  for (const char* nome : {"PODEINFORMARFATO", "CONTRATOPRAZODETERMINADO", "PEGARTIPOCONTBOLSISTA",
                           "PEGARTIPOCONTDOMECOOPCONGRUA", "PEGARTIPOCONTDOMESTICA", "PEGARVALORTIPOCONTDOMESTICA",
                           "EHCATEGVERDEAMARELO", "EHTRABALHOTEMPORARIOPRORROGADO", "PEGARTIPOCONTRESTAGIO",
                           "EHESTAGIARIOTIPOCONTR", "EHMEDICORESIDENTE", "EHFUNCIONARIOAPRENDIZ"})
    EXPECT_FALSE(FieldExpressionFunctions().TemFuncao(nome)) << nome;
}

TAVIREL_NOS_DOIS_MOTORES(FuncoesContratoBanco);

}  // namespace
}  // namespace nFuncoesContratoFolha_U_test
}  // namespace payroll
