/*
 * Tests the wizard's staged dependants: the demo rows first, then how kinship and dates drive the
 * other fields. The rules are exercised by typing into an appended row, reading what the typing
 * filled in, and only then saving. Saved rows stay in the table from one case to the next, so the
 * closing count depends on every case before it.
 */
#include "nRuvDMDependenteRascunho_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMDependenteRascunho_U_test {

using namespace fw;
namespace {

class DependenteRascunhoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    // The base fixture is set up before the demo is selected, and both precede the opening of the
    // module in the test bodies.
    TnTesteModulo::SetUp();
    SelecionarDemo();
  }
  TnRuvDMDependenteRascunho& Dependentes() { return Abrir<TnRuvDMDependenteRascunho>("TnRuvDMDependenteRascunho"); }
  // A new staged dependant of the demo's preliminary admission, typed as a
  // person does.
  static void Novo(TnRuvDMDependenteRascunho& dm, const char* parentesco, const char* nascimento) {
    dm.nClientDataSet().Append();
    // CODIGODEPEND is left untyped although it is part of the key. The state and municipality are
    // left out too, so that a case can show the save being refused without them.
    for (const auto& [campo, texto] : TnParesCampo{{"CODIGOEMPRESA", "1"},
                                                  {"CPFFUNC", "456.123.789-55"},
                                                  {"DATAADM", "01/04/2026"},
                                                  {"NOMEDEPEND", "Novo Rocha"},
                                                  {"DATANASC", nascimento},
                                                  {"PARENTESCO", parentesco}})
      DigitarCampo(dm, campo, texto);
  }
};

TEST_P(DependenteRascunhoTeste, AsDemoMostramFilhoEConjuge) {
  EXPECT_EQ(Linhas("SELECT CODIGODEPEND, PARENTESCO FROM DEPENDENTERASCUNHO WHERE CPFFUNC = '456.123.789-55' "
                   "ORDER BY 1"),
            "1,01;2,02;");
  TnRuvDMDependenteRascunho& dm = Dependentes();
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 2);
}

TEST_P(DependenteRascunhoTeste, RegrasDoParentesco) {
  struct Caso {
    const char* parentesco;
    const char* nascimento;
    const char* salfam;   // IDADELIMSALFAM after typing
    const char* ir;       // IDADELIMIR
    bool registro;        // the registry fields enabled
    const char* certidao; // ENTREGACERT
    const char* erro;     // the save without SIGLAESTADO/CODIGOMUNIC
  };
  // ENTREGACERT takes the later of birth and admission: a birth on 10/05/2026 follows the
  // admission of 01/04/2026 and is used, while one in 2020 gives way to the admission date.
  // Kinship 01 brings the age limits 14 and 21 and opens the registry fields; 02 leaves the limits
  // empty and the fields closed.
  const Caso casos[] = {
      {"01", "10/05/2026", "14", "21", true, "10/05/2026", "SIGLAESTADO: O campo Estado é obrigatório"},
      {"01", "10/05/2020", "14", "21", true, "01/04/2026", "SIGLAESTADO: O campo Estado é obrigatório"},
      {"02", "10/05/1990", "", "", false, "01/04/2026", ""},
  };
  TnRuvDMDependenteRascunho& dm = Dependentes();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.parentesco) + " " + c.nascimento);
    Novo(dm, c.parentesco, c.nascimento);
    auto& ds = dm.nClientDataSet();
    // Read before anything else is typed or saved, so these values come from Novo's typing alone.
    EXPECT_EQ(ds.FieldByName("IDADELIMSALFAM").ComoString(), c.salfam);
    EXPECT_EQ(ds.FieldByName("IDADELIMIR").ComoString(), c.ir);
    EXPECT_EQ(ds.FieldByName("IDADELIMCRECHE").ComoString(), "0");
    EXPECT_EQ(ds.FieldByName("ENTREGACERT").ComoString(), c.certidao);
    for (const char* campo : {"CARTORIO", "LIVROREG", "FOLHALIVROREG", "NUMEROREG", "MATRICULA"}) {
      const std::string erro = Erro([&] { DigitarCampo(dm, campo, "1"); });
      // The rfind from position 0 is a prefix test; the field's label in the middle of the message
      // is not compared.
      if (c.registro)
        EXPECT_EQ(erro, "");
      else
        EXPECT_TRUE(erro.rfind(std::string(campo) + ": O campo ", 0) == 0 &&
                    erro.find("não pode ser alterado") != std::string::npos)
            << erro;
    }
    EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), c.erro);
    // A non-empty expected error means the row was refused, so it is typed afresh with state and
    // municipality and must then save.
    if (*c.erro) {
      Novo(dm, c.parentesco, c.nascimento);
      DigitarCampo(dm, "SIGLAESTADO", "SP");
      DigitarCampo(dm, "CODIGOMUNIC", "1");
      EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
    }
  }
  // Two demo rows plus one saved row for each of the three cases make 5; the two refused saves add
  // none.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEPENDENTERASCUNHO WHERE CPFFUNC = '456.123.789-55'"), "5;");
}

TAVIREL_NOS_DOIS_MOTORES(DependenteRascunhoTeste);

}  // namespace
}  // namespace nRuvDMDependenteRascunho_U_test
}  // namespace corvane
