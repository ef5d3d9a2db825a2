#include "nDMPowerParamcxGrid_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace fw {
namespace {

using ::testing::ElementsAre;

// Lists the codes up to pQuantidade with a tick column; the tool "Somar"
// writes the sum of the ticked codes to the message tree; "pTodos" is
// exclusive of the other choices; leaving pQuantidade counts the exits.
class TnDPGradeTeste : public TnDMPowerParamcxGrid {
 public:
  int saidas = 0;
  void AntesConfigurar() override {
    TnDMPowerParamcxGrid::AntesConfigurar();
    TnClientDataSet& d = AddTab("Linhas", "Linhas");
    d.AdicionarCampo("Selecionado", {TnTipoCampo::Integer}).DisplayLabel = " ";
    d.AdicionarCampo("Codigo", {TnTipoCampo::Integer}).DisplayLabel = "Código";
    d.CreateDataSet();
    AddTab("Resumo", "Resumo").AdicionarCampo("Total", {TnTipoCampo::Integer});
    Tab("Resumo").CreateDataSet();
  }
  void CriarParametros() override {
    TnDMPowerParamcxGrid::CriarParametros();
    Params().AddItem("pQuantidade", "Quantidade", {TnTipoCampo::Integer}).SetValorPadrao("3");
    Params()
        .AddItem("pEscolha", "Escolha", {TnTipoCampo::String, 20}, TnControleParam::CheckList)
        .SetNomesValores("Todos=1;Pares=2;Impares=3");
  }
  void ConfigurarCxGrid() override {
    TnDMPowerParamcxGrid::ConfigurarCxGrid();
    ConfigurarSelecionador("Linhas", "Selecionado");
    DefinirLargura("Linhas", "Codigo", 80);
    SetGradeVisivel("Resumo", false);
  }
  void DepoisConfigurar() override {
    TnDMPowerParamcxGrid::DepoisConfigurar();
    AddFerramenta({.nome = "Somar", .caption = "Somar", .atalho = "Ctrl+S"}, [this] {
      int soma = 0;
      for (int linha : Selecionador("Linhas")->Marcados())
        soma += Tab("Linhas").Valor(linha, 1).ComoInteger();
      MsgTree(TnTipoMensagem::Informacao, "Soma " + std::to_string(soma));
    });
    AddFiltroGrade({.nome = "Paridade", .legenda = "Filtrar", .itens = {"Todos", "Pares"}}, [this](int item) {
      FiltrarGrade(Tab("Linhas"), item == 1 ? "Codigo = 2 or Codigo = 4" : "");
    });
  }
  void Executar() override {
    TnDMPowerParamcxGrid::Executar();
    for (int i = 1; i <= Param("pQuantidade").AsInteger(); ++i) Tab("Linhas").AdicionarLinha({0, i});
    SetFiltroGradeHabilitado("Paridade", true);
  }
  void npqPowerParamParamChange(TnpqParamItem& item, const TnValor& anterior) override {
    TnDMPowerParamcxGrid::npqPowerParamParamChange(item, anterior);
    if (item.Alias() != "pEscolha" || item.EhNulo()) return;
    const std::string novo = item.AsString();
    const bool tinhaTodos = !anterior.EhNulo() && anterior.ComoString().find('1') != std::string::npos;
    if (novo.find('1') == std::string::npos) return;
    if (!tinhaTodos) item.SetAsString("1");
    else if (novo != "1") item.SetAsString(novo.substr(novo.find(';') + 1));
  }
  void npqPowerParamParamExit(TnpqParamItem& item) override {
    TnDMPowerParamcxGrid::npqPowerParamParamExit(item);
    if (item.Alias() == "pQuantidade") ++saidas;
  }
  std::string CorDaCelula(std::string_view, int linha, std::string_view campo) override {
    return campo == "Codigo" && linha == 0 ? "red" : "";
  }
  std::optional<TnRegistroDaLinha> RegistroDeLinha(std::string_view, int linha) override {
    return TnRegistroDaLinha{"TnCadastro", "Cadastro", "CODIGO", std::to_string(linha + 1)};
  }
};

class GradeDeProcesso : public ::testing::Test {
 protected:
  TnContextoHost contexto;
  TnEscopoContexto escopo{contexto};
  TnEscopoRoteiro roteiro{contexto};
  TnDPGradeTeste p;
  void SetUp() override {
    p.DataModuleCreate();
    ASSERT_TRUE(p.Processar());
  }
};

TEST_F(GradeDeProcesso, ColunasSeguemOsCamposComSeuLayout) {
  const auto colunas = p.ColunasGrade("Linhas");
  ASSERT_EQ(colunas.size(), 2u);
  EXPECT_EQ(colunas[0].legenda, " ");
  EXPECT_FALSE(colunas[0].somenteLeitura);  // the tick column
  EXPECT_EQ(colunas[1].legenda, "Código");
  EXPECT_EQ(colunas[1].largura, 80);
  EXPECT_TRUE(colunas[1].somenteLeitura);
  EXPECT_THAT(p.GradesVisiveis(), ElementsAre("Linhas"));
  p.SetGradeVisivel("Resumo", true);
  EXPECT_THAT(p.GradesVisiveis(), ElementsAre("Linhas", "Resumo"));
  EXPECT_THROW(p.Coluna("Linhas", "Nada"), std::out_of_range);
  EXPECT_THROW(p.ColunasGrade("Nada"), std::out_of_range);
}

TEST_F(GradeDeProcesso, FerramentaAgeSobreAsLinhasMarcadas) {
  p.MarcarLinhas("Linhas", {0, 2}, true);
  EXPECT_THAT(p.Selecionador("Linhas")->Marcados(), ElementsAre(0, 2));
  p.ExecutarFerramenta("somar");
  EXPECT_NE(roteiro->ArvoresMostradas().back().find("Soma 4"), std::string::npos);
  p.MarcarLinhas("Linhas", {}, true);  // every row
  p.MarcarLinhas("Linhas", {0}, false);
  p.ExecutarFerramenta("Somar");
  EXPECT_NE(roteiro->ArvoresMostradas().back().find("Soma 5"), std::string::npos);
  EXPECT_EQ(roteiro->ArvoresMostradas().back().find("Soma 4"), std::string::npos);  // a new tree each run
}

TEST_F(GradeDeProcesso, LinhaInexistenteOuGradeSemSelecaoSaoRecusadas) {
  EXPECT_THROW(p.MarcarLinhas("Linhas", {0, 3}, true), std::out_of_range);
  EXPECT_TRUE(p.Selecionador("Linhas")->Marcados().empty());  // nothing ticked before the refusal
  EXPECT_THROW(p.MarcarLinhas("Resumo", {}, true), std::logic_error);
  EXPECT_THROW(p.ExecutarFerramenta("Nada"), std::out_of_range);
  p.SetFerramentaHabilitada("Somar", false);
  EXPECT_TRUE(p.Ferramentas().empty());
  EXPECT_THROW(p.ExecutarFerramenta("Somar"), std::logic_error);
  EXPECT_THROW(p.RegistroDaLinha("Linhas", 5), std::out_of_range);
  EXPECT_EQ(p.RegistroDaLinha("Linhas", 1)->Filtro(), "CODIGO = 2");
}

TEST_F(GradeDeProcesso, FiltroEscolhidoRestringeASelecaoECores) {
  p.EscolherFiltroGrade("Paridade", 1);
  EXPECT_EQ(p.DadosGrade("Linhas").RecordCount(), 1);
  p.MarcarLinhas("Linhas", {}, true);  // only the row shown
  p.EscolherFiltroGrade("Paridade", 0);
  EXPECT_THAT(p.Selecionador("Linhas")->Marcados(), ElementsAre(1));
  EXPECT_EQ(p.CorCelula("Linhas", 0, "Codigo"), "red");
  EXPECT_EQ(p.CorCelula("Linhas", 1, "Codigo"), "");
  EXPECT_THROW(p.EscolherFiltroGrade("Paridade", 2), std::out_of_range);
  p.SetFiltroGradeHabilitado("Paridade", false);
  EXPECT_THROW(p.EscolherFiltroGrade("Paridade", 0), std::logic_error);
}

TEST_F(GradeDeProcesso, MudancaESaidaDoParametroChegamAoProcesso) {
  struct Caso {
    const char* digitado;
    const char* fica;
  };
  p.DefinirParametro("pEscolha", "2;3");
  EXPECT_EQ(p.GetControlValues("pEscolha"), "2;3");
  for (const Caso& c : {Caso{"1;2;3", "1"}, Caso{"1;3", "3"}, Caso{"1", "1"}, Caso{"1;2", "2"}}) {
    p.DefinirParametro("pEscolha", c.digitado);
    EXPECT_EQ(p.GetControlValues("pEscolha"), c.fica) << c.digitado;
  }
  p.DefinirParametro("pQuantidade", "4");
  EXPECT_EQ(p.saidas, 1);
}

}  // namespace
}  // namespace fw
