/*
 * Checks the statement lines and their components against the demo data. Lines are typed into the
 * module to see how the classification is laid into the mask and when the tree refuses a save or a
 * delete. Components are saved to see which codes remain on the row. Refusals are compared as text
 * that begins with the name of the field at fault.
 */
#include "nRuvDMCFGLayoutCustoInd_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMLayoutCustoIndFolha_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMCFGLayoutCustoInd_U_test {

using namespace fw;
namespace {

class LayoutGerencialTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // The trailing underscore keeps this apart from the inherited Linhas, which runs a query and
  // which a member of the same name would hide.
  TnRuvDMCFGLayoutCustoInd& Linhas_() { return Abrir<TnRuvDMCFGLayoutCustoInd>("TnRuvDMCFGLayoutCustoInd"); }
  static TnParesCampo Linha(const char* demonstrativo, const char* classif, const char* tipo) {
    return {{"CODIGOLAYOUTCUSTOINDFOLHA", demonstrativo},
            {"DESCRICAOLAYOUT", "Linha"},
            {"CLASSIFNIVEL", classif},
            {"TIPOIMPRESSAO", tipo},
            {"NATUREZA", "1"},
            {"TIPORETORNO", "1"},
            {"IMPRIMIR", "1"},
            {"IMPRIMIRDETALHE", "0"}};
  }
};

// A statement without a mask takes the default one; leaving the field lays
// the text into the mask, never with a doubled point.
TEST_P(LayoutGerencialTeste, MascaraDaClassificacao) {
  // Statement 2 is seeded with an empty mask, which must be treated as having none.
  Semear("LAYOUTCUSTOINDFOLHA", {{"CODIGOLAYOUTCUSTOINDFOLHA", TnValor(2)},
                                 {"DESCRICAO", TnValor(std::string("Sem máscara"))},
                                 {"MASCARACLASSIFNIVEL", TnValor(std::string(""))}});
  auto& dm = Linhas_();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOLAYOUTCUSTOINDFOLHA", "2");
  EXPECT_EQ(dm.Mascara(), kMascaraClassifPadrao);
  DigitarCampo(dm, "CLASSIFNIVEL", "1");
  // The limit of 18 is the length of the default mask, set when the classification field is left.
  EXPECT_EQ(dm.GetDefinicao("CLASSIFNIVEL").MaxLength(), 18);
  DigitarCampo(dm, "CODIGOLAYOUTCUSTOINDFOLHA", "1");
  // All three forms end as "1.02" under statement 1: a doubled point is reduced, a short second
  // level is padded with a zero, and a missing point is put in.
  const std::pair<const char*, const char*> casos[] = {{"1..02", "1.02"}, {"1.2", "1.02"}, {"102", "1.02"}};
  for (const auto& [digitado, fica] : casos) {
    DigitarCampo(dm, "CLASSIFNIVEL", digitado);
    EXPECT_EQ(ds.FieldByName("CLASSIFNIVEL").ComoString(), fica) << digitado;
  }
  dm.Cancelar();
}

// The tree: a detail needs its title; a title with lines under it stays.
TEST_P(LayoutGerencialTeste, ArvoreDasLinhas) {
  auto& dm = Linhas_();
  // "2.01" fails because statement 1 has no title "2"; "1.03" below is accepted because title "1"
  // exists.
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("1", "2.01", "2")); dm.Gravar(); }),
            "CLASSIFNIVEL: Falta conta título nivel anterior!");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("1", "1.03", "2")); dm.Gravar(); }), "");
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOCFGLAYOUTCUSTOIND;CODIGOLAYOUTCUSTOINDFOLHA", {TnValor(1), TnValor(1)}));
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); dm.Gravar(); }), "CLASSIFNIVEL: Conta com subordinadas no plano!");
  // The count includes the "1.03" saved above and the title whose deletion was refused; the
  // rejected "2.01" is not among them.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CFGLAYOUTCUSTOIND WHERE CODIGOLAYOUTCUSTOINDFOLHA = 1"), "4;");
  // A line whose print type is not 3 has no formula.
  ASSERT_TRUE(ds.Locate("CODIGOCFGLAYOUTCUSTOIND;CODIGOLAYOUTCUSTOINDFOLHA", {TnValor(3), TnValor(1)}));
  ds.Edit();
  DigitarCampo(dm, "TIPOIMPRESSAO", "2");
  EXPECT_TRUE(ds.FieldByName("FORMULA").EhNulo());
  dm.Cancelar();
}

// The components keep only the code their kind uses.
TEST_P(LayoutGerencialTeste, ComponentesDaLinha) {
  struct Caso {
    const char* tipo;
    TnParesCampo campos;
    const char* erro;
    const char* fica;  // "evento/serviço/previdência" as saved
  };
  const Caso casos[] = {
      {"2", {{"CODIGOEVENTO", "1"}}, "CODIGOSERVICO", ""},
      {"2", {{"CODIGOSERVICO", "13101"}}, "", "/13101/"},
      {"7", {{"CODIGOEVENTO", "1"}, {"TIPOPREVIDSOCIAL", "1"}}, "", "//1"},
      {"1", {{"CODIGOEVENTO", "1"}}, "", "1//"},
  };
  auto& dm = Abrir("TnRuvDMCFGLayoutCustoIndDet");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    std::string fica;
    const std::string erro = Erro(dm, [&] {
      auto& ds = dm.nClientDataSet();
      ds.Append();
      DigitarCampo(dm, "CODIGOCFGLAYOUTCUSTOIND", "2");
      DigitarCampo(dm, "CODIGOLAYOUTCUSTOINDFOLHA", "1");
      DigitarCampo(dm, "TIPO", c.tipo);
      // Values are set directly on the fields, so a code can also be put where the kind keeps the
      // field closed, as with the pay item under kind 7.
      for (const auto& [campo, texto] : c.campos) ds.FieldByName(campo).DefinirValor(TnValor(std::stoi(texto)));
      dm.Gravar();
      // This is read after the save, so it shows what the module kept. If the save throws, fica
      // stays empty and only the error is compared.
      fica = ds.FieldByName("CODIGOEVENTO").ComoString() + "/" + ds.FieldByName("CODIGOSERVICO").ComoString() + "/" +
             ds.FieldByName("TIPOPREVIDSOCIAL").ComoString();
    });
    if (*c.erro) {
      // Only the part before the colon is compared, which is the field's name, so the wording of
      // the message may change.
      EXPECT_EQ(erro.substr(0, erro.find(':')), c.erro);
    } else {
      EXPECT_EQ(erro, "");
      EXPECT_EQ(fica, c.fica);
    }
  }
}

TAVIREL_NOS_DOIS_MOTORES(LayoutGerencialTeste);

}  // namespace
}  // namespace nRuvDMCFGLayoutCustoInd_U_test
}  // namespace corvane
