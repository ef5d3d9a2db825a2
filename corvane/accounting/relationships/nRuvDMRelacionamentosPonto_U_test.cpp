/*
 * Checks the payroll-code rules of the relationship registries and the contract-type filter by
 * saving real rows through the modules. The fixture selects the demo company, and a helper turns
 * each save into an error text that is empty on success.
 */
#include "nRuvDMRelacionamentosPonto_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMRelacionamentosPonto_U_test {

using namespace fw;
namespace {

class RelacionamentosTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // Opens the class by name, types the fields and saves; the typing is inside the guarded call, so
  // an error raised by a field is returned as well.
  std::string Novo(const char* classe, const TnParesCampo& campos) {
    auto& dm = Abrir(classe);
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
};

TEST_P(RelacionamentosTeste, ChecagensDosCodigos) {
  struct Caso {
    const char* classe;
    TnParesCampo campos;
    const char* erro;
  };
  // A code left out fails with the bare message, while a typed "0" fails with the field name in
  // front.
  const Caso casos[] = {
      {"TnRuvDMTabelaCtbRelac", {{"DESCRTABCTBOUTRO", "Sem tabela"}}, kMsgTabelaContabilRelacInvalida},
      {"TnRuvDMTabelaCtbRelac",
       {{"DESCRTABCTBOUTRO", "Zero"}, {"CODIGOGRUPOTABELACONTABIL", "0"}, {"CODIGOTABCTB", "0"}},
       "CODIGOTABCTB: Código da Tabela Contábil Inválido!"},
      {"TnRuvDMTabelaCtbRelac",
       {{"DESCRTABCTBOUTRO", "Salários"}, {"CODIGOGRUPOTABELACONTABIL", "0"}, {"CODIGOTABCTB", "101"}},
       ""},
      {"TnRuvDMTipoContrRelac", {{"DESCRTIPOCONTROUTRO", "Zero"}}, kMsgTipoContratoRelacInvalido},
      {"TnRuvDMTipoContrRelac", {{"DESCRTIPOCONTROUTRO", "CLT"}, {"CODIGOTIPOCONTR", "1"}}, ""},
  };
  for (const Caso& c : casos) {
    // The label uses the first field's value, so each case must list at least one field, with its
    // description first.
    SCOPED_TRACE(std::string(c.classe) + " " + c.campos.front().second);
    EXPECT_EQ(Novo(c.classe, c.campos), c.erro);
  }
  // The other system's code is proposed; the export flag starts "1".
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOCONTROUT, EXPORTARTIPOCONTR FROM TIPOCONTRRELAC"), "1,1;");
  EXPECT_EQ(Novo("TnRuvDMSituacaoRelac", {{"DESCRSITOUTRO", "Férias"}, {"CODIGOSIT", "1"}}), "");
  auto& twin = Abrir("TnRuvDCSituacaoRelac").nClientDataSet();
  // The situation was typed without the other system's code, so finding it under 1 shows that the
  // code was proposed.
  ASSERT_TRUE(twin.Locate("CODIGOSITOUTRO", {TnValor(1)}));
  EXPECT_EQ(twin.FieldByName("EXPORTARSIT").ComoString(), "1");
}

// The contract-type lookup offers only the company's types.
TEST_P(RelacionamentosTeste, TiposDeContratoDaEmpresa) {
  // The table is emptied first, so that the first filter is the one built with no company types.
  Esvaziar({"TIPOCONTRATOEMPRESA"});
  auto& dm = Abrir("TnRuvDMTipoContrRelac");
  dm.nClientDataSet().Append();
  const std::string todos = dm.FiltroLookup("CODIGOTIPOCONTR");
  // Dropping the new row lets the second Append start afresh, after the company's type has been
  // seeded.
  dm.Cancelar();
  Semear("TIPOCONTRATOEMPRESA",
         {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOTIPOCONTR", TnValor(1)}});
  dm.nClientDataSet().Append();
  const std::string daEmpresa = dm.FiltroLookup("CODIGOTIPOCONTR");
  dm.Cancelar();
  // Seeding one type must change the filter, and its code must appear in it.
  EXPECT_NE(daEmpresa, todos);
  EXPECT_NE(daEmpresa.find("1"), std::string::npos);
}

TAVIREL_NOS_DOIS_MOTORES(RelacionamentosTeste);

}  // namespace
}  // namespace nRuvDMRelacionamentosPonto_U_test
}  // namespace corvane
