/*
 * Compares the exact text of each admission formula with a written-out list and checks how the
 * builder stores those texts on a module's fields. The factory is asked ordinal by ordinal, first
 * against the desktop list and then against a cloud list derived from it when the program loads.
 * The builder tests read the stored slots back through the module's field definitions. They reuse
 * the desktop list as the expected texts, so they rely on the host being in desktop mode and on
 * the list following the ordinals of the enumeration.
 */
#include "nRuvFieldsAddExpressionAdmissao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvFieldsAddExpressionAdmissao_U_test {

using namespace fw;
using enum TnFieldsAddExpressionAdmissaoEnum;
namespace {

// The texts of every member, desktop first, then cloud, on a module of class
// TnRuvDMDependenteRascunho with the parameter list ["7"].
const std::vector<std::string> kDesktop = {
    R"~(IF(  AND([    IN(FORMSTATE("TnRuvDMDependenteRascunhoWizardAreaTrabalho"), ["dsInsert", "dsEdit"]),    IGUAL (UTILIZACARTEIRADIGITAL, "1")  ]),  COPY(CPFFUNC, 1, 7)))~",
    R"~(IF(  AND([    IN(FORMSTATE("TnRuvDMDependenteRascunhoWizardAreaTrabalho"), ["dsInsert", "dsEdit"]),    IGUAL(UTILIZACARTEIRADIGITAL, "1")  ]),  COPY(CPFFUNC, 8, 4),))~",
    R"~(IF(  AND([    IN(FORMSTATE("TnRuvDMDependenteRascunhoWizardAreaTrabalho"), ["dsInsert", "dsEdit"]),    IGUAL (UTILIZACARTEIRADIGITAL, "1")  ]),  SIGLAESTADO,))~",
    R"~(EXTERNO(  "PEGARDATAOPCAOFGTS",  [DATAOPCAOFGTS,   OPTANTEFGTS,   IN(FORMSTATE("TnRuvDMDependenteRascunhoWizardAreaTrabalho"), ["dsInsert"])]))~",
    R"~(AND([  NOT(VAZIO( OPTANTEFGTS )),  IN(FORMSTATE("TnRuvDMDependenteRascunhoWizardAreaTrabalho"), ["dsInsert"])]))~",
    R"~(IF(  IN(FORMSTATE("TnRuvDMDependenteRascunhoWizardAreaTrabalho"), ["dsInsert"]),  CASE(    TIPOADMRAIS,    ["1", "2"],    [10, 20],    []),  []))~",
    R"~(IF(  IN(FORMSTATE("TnRuvDMDependenteRascunhoWizardAreaTrabalho"), ["dsInsert"]),  AND([    IN( TIPOADMRAIS, ["1", "2"]),    IN( TIPOADMCAGED, [10, 20])  ]),  "false")        )~",
    R"~(IF(  AND([    IN(FORMSTATE("TnRuvDMDependenteRascunhoWizardAreaTrabalho"), ["dsInsert"]),    NOT(IN(TIPOCONTR,["4","5","8"])),    IGUAL(REGISTROINFORM,1)  ]),  EXTERNO("PEGARVALORFICHAREG" , [CODIGOESTAB]),))~",
    R"~(AND([  IN(FORMSTATE("TnRuvDMDependenteRascunhoWizardAreaTrabalho"), ["dsInsert", "dsEdit"]),  NOT(IN(TIPOCONTR,["4","8"]))]))~",
    R"~(AND([  IN(FORMSTATE("TnRuvDMDependenteRascunhoWizardAreaTrabalho"), ["dsInsert"]),  OR([    EXTERNO("ALTEROUDESCONTOANUAL" , [DESCANOADMISSAO, MESCONTRIBSIND, DESCCONTRIBSIND]),    IN(TIPOCONTR,["4","8"])  ])]))~",
    R"~(IF(  IN(FORMSTATE("TnRuvDMDependenteRascunhoWizardAreaTrabalho"), ["dsInsert", "dsEdit"]),  MONTHOF(DATAADM),))~",
    R"~(EXTERNO(  "PEGARVALORRECEB13SAL",  [IN(FORMSTATE("TnRuvDMDependenteRascunhoWizardAreaTrabalho"), ["dsInsert"]),   RECEBE13SAL,   TIPOCONTR]))~",
    R"~(AND([  IN(FORMSTATE("TnRuvDMDependenteRascunhoWizardAreaTrabalho"), ["dsInsert"]),  NOT(EXTERNO("HABILITARDATAINPERAQUIS",[TIPOCONTR]))]))~",
    R"~(EXTERNO("HABILITARDATAINPERAQUIS", [TIPOCONTR]))~",
    R"~(EXTERNO("PEGARVALORDATAINPERAQUIS",[CODIGOFUNCCONTR,CODIGOEMPRESA,TIPOCONTR]))~",
    R"~(EXTERNO(  "PEGARPISFUNCIONARIO",  [NUMEROINSCRINSS,   IN(FORMSTATE("TnRuvDMDependenteRascunhoWizardAreaTrabalho"), ["dsInsert", "dsEdit"])]))~",
    R"~(IF(  NOT(VAZIO(NUMEROINSCRINSS)),  EXTERNO("PEGARMASCARAESPECIAIS" , ["ntInsFedPIS"]),  ""))~",
    R"~(IF(  AND([    EXTERNO("TIPOCONTRDOMECOOPCONGRUA" , []),    NOT(IN(CATEGESOCIAL, ["902"]))  ]),  EXTERNO("PEGARMASCARAESPECIAIS" , ["ntInsFedPIS"]),  IF(    NOT(VAZIO(NUMEROINSCRINSS)),    EXTERNO("PEGARMASCARAESPECIAIS" , ["ntInsFedPIS"]),    ""  )))~",
    R"~(EXTERNO(  "PEGARVALORTIPOINSCRSEFIP",  [TIPOINSCRSEFIP,   IN(FORMSTATE("TnRuvDMDependenteRascunhoWizardAreaTrabalho"), ["dsInsert", "dsEdit"]),   TIPOCONTR]))~",
    R"~(AND([  NOT(IN( CATEGESOCIAL , ["401"] )),  IN(FORMSTATE("TnRuvDMDependenteRascunhoWizardAreaTrabalho"), ["dsInsert", "dsEdit"])]))~",
    R"~(IF(  VAZIO(CODIGOEMPRESA),  EXTERNO("PEGARVALOREMPRESA" , [7]),  ""))~",
    R"~(IF(  VAZIO(CODIGOFUNCCONTR),  EXTERNO("PEGARVALORFUNCIONARIO" , [7]),  ""))~",
    R"~(false)~"};
// In the cloud the form is the bare class name and ordinal 6 closes at once.
std::vector<std::string> TextosNuvem() {
  // Derives the cloud list so that a changed formula is edited once, in kDesktop. Two differences
  // are applied: the form name in every text, and the ending of ordinal 6.
  std::vector<std::string> r;
  const std::string desktop = "TnRuvDMDependenteRascunhoWizardAreaTrabalho";
  for (std::string t : kDesktop) {
    // The search resumes at the start of the name just written. That shorter name does not contain
    // the desktop name, so the loop moves on and ends.
    for (auto p = t.find(desktop); p != std::string::npos; p = t.find(desktop, p))
      t.replace(p, desktop.size(), "TnRuvDMDependenteRascunho");
    r.push_back(t);
  }
  const std::string fimDesktop = R"~(  "false")        )~";
  // The cut goes by length alone, 19 characters, and one parenthesis is put back: the ending ]),
  // "false")        ) becomes ]),). The first test checks that kDesktop[6] really ends in the text
  // removed here.
  r[6] = r[6].substr(0, r[6].size() - fimDesktop.size()) + ")";
  return r;
}
// Has to stay below kDesktop: objects at namespace scope in one source file are initialised in the
// order of their definitions, and TextosNuvem reads that list.
const std::vector<std::string> kCloud = TextosNuvem();

class FieldsAddExpressionAdmissaoTeste : public fw::teste::TnTesteModulo {
 protected:
  // The class opened here must be the one spelled in kDesktop, because the form name inside the
  // formulas is built from it.
  TnDMClientDataSet& Modulo() { return Abrir("TnRuvDMDependenteRascunho"); }
  // The cast makes no range check, which lets a test ask for ordinals past the last member.
  static auto Membro(int ordinal) { return static_cast<TnFieldsAddExpressionAdmissaoEnum>(ordinal); }
};

TEST_P(FieldsAddExpressionAdmissaoTeste, TextosDeCadaMembroNoDesktopENaNuvem) {
  TnDMClientDataSet& dm = Modulo();
  auto params = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"7"});
  for (bool cloud : {false, true}) {
    // Set before the factory is created, so the comparison holds whether the mode is read at
    // creation or when a text is written.
    ModosHost(Contexto()).cloud = cloud;
    auto fabrica = TFactoryExpressoesAdmissao::New(dm, params);
    const auto& esperados = cloud ? kCloud : kDesktop;
    for (int o = 0; o < kQuantidadeExpressoesAdmissao; ++o) {
      SCOPED_TRACE(std::to_string(o) + (cloud ? " nuvem" : " desktop"));
      const std::string texto = fabrica->PegarExpressao(Membro(o));
      // Indexing checks no bounds: a member added to the enumeration needs its text in kDesktop at
      // the same position.
      EXPECT_EQ(texto, esperados[o]);
      // Equality alone would pass a text malformed in both places, so each one is also compiled.
      // This covers the endings with an empty last argument, such as COPY(CPFFUNC, 8, 4),) at
      // ordinal 1.
      EXPECT_NO_THROW(TnExpressaoCompilada{texto});
    }
    // The members take ordinals 0 to 22, so 23 is the first one past the end.
    EXPECT_EQ(fabrica->PegarExpressao(Membro(23)), "");
    EXPECT_EQ(fabrica->PegarExpressao(Membro(200)), "");
  }
  // The loop ends in cloud mode; the flag is put back before anything else runs.
  ModosHost(Contexto()).cloud = false;
  const std::string fim6 = R"~(IN( TIPOADMCAGED, [10, 20])  ]),)~";
  // These three checks look at the lists, not at the factory: they confirm that TextosNuvem cut
  // and replaced what it was meant to.
  EXPECT_TRUE(kDesktop[6].ends_with(fim6 + R"~(  "false")        )~"));
  EXPECT_TRUE(kCloud[6].ends_with(fim6 + ")"));
  EXPECT_EQ(kCloud[0].find("WizardAreaTrabalho"), std::string::npos);
  // The company formula without a parameter list is a caller's mistake.
  EXPECT_THROW(TFactoryExpressoesAdmissao::New(dm)->PegarExpressao(faeValueCODIGOEMPRESA), std::logic_error);
  // A formula that reads no parameter works with the null list that New supplies by default.
  EXPECT_EQ(TFactoryExpressoesAdmissao::New(dm)->PegarExpressao(faeValueFalse), "false");
}

// Fills the six slots and the default of one field, then moves to a second field in the same
// chain. That is possible because FinalExpressao returns the interface that has the add
// operations.
TEST_P(FieldsAddExpressionAdmissaoTeste, OConstrutorGuardaNoCampoAtual) {
  TnDMClientDataSet& dm = Modulo();
  TnClientDataSet& cds = dm.nClientDataSet();
  auto b = TFieldsAddExpressionAdmissao::New(dm);
  EXPECT_THROW(b->ExpressaoValue(faeValueFalse), std::logic_error);  // no field yet
  b->AddStringField(cds.FieldByName("NOMEDEPEND"))
      .ExpressaoValue(faeValueNumeroCTPS)
      .ExpressaoValue(faeValueSerieCTPS)  // the second replaces the first
      .ExpressaoClear(faeClearDataOpcaoFGTS)
      .ExpressaoEnabled(faeEnabledDataInPerAquis)
      .ExpressaoRequired(faeCategESocialDirigente)
      .ExpressaoVisible(faeValueFalse)
      .ExpressaoMask(faeMaskNumeroInscrINSSCloud)
      .DefaultExpression("\"x\"")
      .FinalExpressao()
      .AddDateField(cds.FieldByName("DATANASC"))
      .ExpressaoValue(faeValueDataInPerAquis)
      .FinalExpressao();
  const TnFieldDefinicao& nome = dm.GetDefinicao("NOMEDEPEND");
  // Ordinal 1 holds COPY(CPFFUNC, 8, 4); finding COPY(CPFFUNC, 1, 7) from ordinal 0 would mean
  // that the first value had been kept.
  EXPECT_EQ(nome.Expressao(TnSlotExpressao::Valor), kDesktop[1]);
  EXPECT_EQ(nome.Expressao(TnSlotExpressao::Clear), kDesktop[4]);
  EXPECT_EQ(nome.Expressao(TnSlotExpressao::Enabled), kDesktop[13]);
  EXPECT_EQ(nome.Expressao(TnSlotExpressao::Required), kDesktop[19]);
  EXPECT_EQ(nome.Expressao(TnSlotExpressao::Visible), "false");
  // The member ending in Cloud yields its text on the desktop too; the name sets no condition on
  // the mode.
  EXPECT_EQ(nome.Expressao(TnSlotExpressao::Mascara), kDesktop[16]);
  // The inner quotes belong to the stored text, since the default is an expression and not a bare
  // value.
  EXPECT_EQ(nome.ValorPadrao(), "\"x\"");
  EXPECT_TRUE(nome.ValorPadraoEhExpressao());
  EXPECT_EQ(dm.GetDefinicao("DATANASC").Expressao(TnSlotExpressao::Valor), kDesktop[14]);
  // No clear formula was given to this field, so the empty text shows that nothing carried over
  // from NOMEDEPEND.
  EXPECT_EQ(dm.GetDefinicao("DATANASC").Expressao(TnSlotExpressao::Clear), "");
  // After FinalExpressao no field is current; a field of another kind is refused.
  EXPECT_THROW(b->ExpressaoValue(faeValueFalse), std::logic_error);
  EXPECT_THROW(b->AddDateField(cds.FieldByName("NOMEDEPEND")), std::invalid_argument);
}

// The calls are interleaved on purpose: both lists are set before either formula is written. With
// one shared list the second call would win, and NOMEDEPEND would receive [2] in place of [1].
TEST_P(FieldsAddExpressionAdmissaoTeste, CadaConstrutorTemSeusParametros) {
  TnDMClientDataSet& dm = Modulo();
  TnClientDataSet& cds = dm.nClientDataSet();
  auto primeiro = TFieldsAddExpressionAdmissao::New(dm);
  auto segundo = TFieldsAddExpressionAdmissao::New(dm);
  // The chain stops short of FinalExpressao, because the field must still be current when
  // ExpressaoValue is called below.
  primeiro->AddStringField(cds.FieldByName("NOMEDEPEND")).ExpressaoParams({"1"});
  segundo->AddStringField(cds.FieldByName("CPFDEPEND")).ExpressaoParams({"2"});
  primeiro->ExpressaoValue(faeValueCODIGOEMPRESA);
  segundo->ExpressaoValue(faeValueCODIGOFUNCCONTR);
  // The parameter enters the formula without quotes. The text searched for is [1]), as the last
  // parenthesis closes the raw string.
  EXPECT_NE(dm.GetDefinicao("NOMEDEPEND").Expressao(TnSlotExpressao::Valor).find(R"([1]))"), std::string::npos);
  EXPECT_NE(dm.GetDefinicao("CPFDEPEND").Expressao(TnSlotExpressao::Valor).find(R"(PEGARVALORFUNCIONARIO" , [2]))"),
            std::string::npos);
}

}  // namespace

// GoogleTest runs a TEST_P body only for an instantiated suite, so another fixture in this file
// would need its own line here.
TAVIREL_NOS_DOIS_MOTORES(FieldsAddExpressionAdmissaoTeste);

}  // namespace nRuvFieldsAddExpressionAdmissao_U_test
}  // namespace corvane
