#include "nDMPowerParamcxTab_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace report {
namespace nDMPowerParamcxTab_U_test {

using namespace fw;

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Two establishments' rows: a money column, a whole-number column and a text
// one, the establishment shown through its mask.
class TnDPcxTabTeste : public TnDMPowerParamcxTab {
 public:
  TnDPcxTabTeste() {
    TnClientDataSet& d = AddTabResultado("Resultado", "Resultado");
    TnField& estab = d.AdicionarCampo("NRINSC", {TnTipoCampo::String, 18});
    estab.DisplayLabel = "Estabelecimento";
    estab.EditMask = "99.999.999/9999-99;0";
    d.AdicionarCampo("NOME", {TnTipoCampo::String, 20});
    TnField& valor = d.AdicionarCampo("VALOR", {TnTipoCampo::Float});
    valor.DisplayLabel = "Valor";
    valor.DisplayFormat = "#,##0.00";
    d.AdicionarCampo("QTDE", {TnTipoCampo::Integer}).Visible = false;
    d.CreateDataSet();
  }
  void Executar() override {
    TnDMPowerParamcxTab::Executar();
    TnClientDataSet& d = Tab("Resultado");
    d.AdicionarLinha({"12345678000190", "Ana", 1000.5, 1});
    d.AdicionarLinha({"12345678000271", "Bruno", 2378.85, 2});
    d.AdicionarLinha({"12345678000190", "Carla", TnValor(), 3});
  }
};

class ProcessoGradeResultado : public ::testing::Test {
 protected:
  TnContextoHost contexto_;
  TnEscopoContexto escopo_{contexto_};
  TnDPcxTabTeste p_;
};

TEST_F(ProcessoGradeResultado, SemSomasNemGruposNadaAMostrar) {
  p_.Executar();
  EXPECT_FALSE(p_.TotaisGrade("Resultado"));
  EXPECT_THROW(p_.AddTabResultado("Outra", "Outra"), std::logic_error);
}

// Footer sums over every row, group sums per establishment in the order the
// groups first appear; a null counts as nothing, a text field named among
// the sums is left out, the sums come in the field's display format.
TEST_F(ProcessoGradeResultado, SomasDoRodapeEDosGrupos) {
  TnGerentecxGrid& g = p_.GetGerenteGrid();
  g.CriarColunasSomatoriasNoRodapeParaFieldsNumericos({"VALOR", "QTDE", "NOME"});
  g.CriarColunasSomatoriasNoRodapeDeGrupoParaFieldsNumericos({"VALOR"});
  g.CriarGrupoPelosCampos({"NRINSC"});
  p_.Executar();
  auto t = p_.TotaisGrade("resultado");
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->expandido);
  EXPECT_THAT(t->somas, ElementsAre(Pair("VALOR", "3.379,35"), Pair("QTDE", "6")));
  ASSERT_EQ(t->grupos.size(), 2u);
  EXPECT_EQ(t->grupos[0].legenda, "Estabelecimento: 12.345.678/0001-90");
  EXPECT_THAT(t->grupos[0].linhas, ElementsAre(0, 2));
  EXPECT_THAT(t->grupos[0].somas, ElementsAre(Pair("VALOR", "1.000,50")));
  EXPECT_EQ(t->grupos[1].legenda, "Estabelecimento: 12.345.678/0002-71");
  EXPECT_THAT(t->grupos[1].somas, ElementsAre(Pair("VALOR", "2.378,85")));
  g.ExpandirTodos();
  EXPECT_TRUE(p_.TotaisGrade("Resultado")->expandido);
  // Empty, the grid shows zero sums and no group.
  p_.LimparTabs();
  t = p_.TotaisGrade("Resultado");
  EXPECT_TRUE(t->grupos.empty());
  EXPECT_THAT(t->somas, ElementsAre(Pair("VALOR", "0,00"), Pair("QTDE", "0")));
}

TEST_F(ProcessoGradeResultado, ColunasDosCamposComFormato) {
  p_.ConfigurarGridFields();
  const auto colunas = p_.ColunasGrade("Resultado");
  ASSERT_EQ(colunas.size(), 4u);
  EXPECT_EQ(colunas[2].legenda, "Valor");
  EXPECT_EQ(colunas[2].formato, "#,##0.00");
  EXPECT_EQ(colunas[1].formato, "");
  EXPECT_FALSE(colunas[3].visivel);
}

}  // namespace
}  // namespace nDMPowerParamcxTab_U_test
}  // namespace report
