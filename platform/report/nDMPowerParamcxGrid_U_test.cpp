#include "nDMPowerParamcxGrid_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace report {
namespace nDMPowerParamcxGrid_U_test {

using namespace fw;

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

// Items a person completes in the grid: the code read-only, a date no
// earlier than 2025 (checked as the row is posted) and a quantity that is
// never negative (checked as it is set); the cell editor's entries and exits
// are counted.
class TnDPCelulasTeste : public TnDMPowerParamcxGrid {
 public:
  int entradas = 0, saidas = 0;
  void AntesConfigurar() override {
    TnDMPowerParamcxGrid::AntesConfigurar();
    TnClientDataSet& d = AddTab("Itens", "Itens");
    d.AdicionarCampo("Selecionado", {TnTipoCampo::Integer});
    d.AdicionarCampo("Codigo", {TnTipoCampo::Integer}).DisplayLabel = "Código";
    d.AdicionarCampo("Data", {TnTipoCampo::Date});
    d.AdicionarCampo("Quantidade", {TnTipoCampo::Integer}).OnValidate += [](TnField& f) {
      if (!f.EhNulo() && f.ComoInteger() < 0) throw std::runtime_error("A quantidade não pode ser negativa");
    };
    d.CreateDataSet();
    d.BeforePost += [](TnClientDataSet& ds) {
      const TnField& data = ds.FieldByName("Data");
      if (!data.EhNulo() && data.Valor().ComoData().Ano() < 2025) throw std::runtime_error("Data anterior a 2025");
    };
  }
  void ConfigurarCxGrid() override {
    TnDMPowerParamcxGrid::ConfigurarCxGrid();
    ConfigurarSelecionador("Itens", "Selecionado");
    SomenteLeituraExceto("Itens", {"Selecionado", "Data", "Quantidade"});
  }
  void Executar() override {
    TnDMPowerParamcxGrid::Executar();
    for (int i = 1; i <= 3; ++i) Tab("Itens").AdicionarLinha({0, i, TnValor(), 1});
  }
  void EntrarCelula(std::string_view grade, TnField& campo) override {
    TnDMPowerParamcxGrid::EntrarCelula(grade, campo);
    ++entradas;
  }
  void SairCelula(std::string_view grade, TnField& campo) override {
    TnDMPowerParamcxGrid::SairCelula(grade, campo);
    ++saidas;
  }
};

class CelulasDaGrade : public ::testing::Test {
 protected:
  TnContextoHost contexto;
  TnEscopoContexto escopo{contexto};
  TnDPCelulasTeste p;
  void SetUp() override {
    p.DataModuleCreate();
    ASSERT_TRUE(p.Processar());
  }
  std::string Celula(int linha, const char* campo) {
    const TnClientDataSet& d = p.DadosGrade("Itens");
    const TnValor v = d.Valor(linha, d.FieldByName(campo).Indice());
    return v.EhNulo() ? "" : v.ComoString();
  }
};

// A typed cell goes through the editor's entry and exit and is posted to
// the grid alone; the row shown is the one typed, also under a filter.
TEST_F(CelulasDaGrade, CelulaDigitadaPassaPeloEditorEFicaNaGrade) {
  p.EditarCelula("itens", 1, "data", "15/03/2025");
  p.EditarCelula("Itens", 2, "Quantidade", "7");
  EXPECT_EQ(Celula(1, "Data"), "15/03/2025");
  EXPECT_EQ(Celula(2, "Quantidade"), "7");
  EXPECT_EQ(Celula(0, "Quantidade"), "1");
  EXPECT_EQ(p.entradas, 2);
  EXPECT_EQ(p.saidas, 2);
  EXPECT_FALSE(p.DadosGrade("Itens").EmEdicao());
  TnDMPowerParamcxGrid::FiltrarGrade(p.Tab("Itens"), "Codigo = 3");
  p.EditarCelula("Itens", 0, "Quantidade", "9");
  TnDMPowerParamcxGrid::FiltrarGrade(p.Tab("Itens"), "");
  EXPECT_EQ(Celula(2, "Quantidade"), "9");
  // A row the code left in edit is posted before another is typed.
  TnClientDataSet& d = p.Tab("Itens");
  d.First();
  d.Edit();
  d.FieldByName("Quantidade").DefinirValor(4);
  p.EditarCelula("Itens", 1, "Quantidade", "5");
  EXPECT_EQ(Celula(0, "Quantidade"), "4");
  EXPECT_EQ(Celula(1, "Quantidade"), "5");
}

// What the cell cannot take is refused on its field with the rule's
// message, and the cell and its row stay as they were, out of edit; a column
// not typed, and a grid, row or field not there, are refused before anything
// runs.
TEST_F(CelulasDaGrade, RecusasDeixamACelulaComoEstava) {
  struct Caso {
    const char *campo, *texto, *mensagem;
  };
  const Caso recusas[] = {
      {"Quantidade", "-1", "A quantidade não pode ser negativa"},
      {"Quantidade", "dois", ""},
      {"Data", "31/02/2025", ""},
      {"Data", "31/12/2024", "Data anterior a 2025"},
  };
  for (const Caso& c : recusas) {
    SCOPED_TRACE(std::string(c.campo) + "=" + c.texto);
    try {
      p.EditarCelula("Itens", 0, c.campo, c.texto);
      ADD_FAILURE() << "aceito";
    } catch (const EnField& e) {
      EXPECT_EQ(e.NomeCampo(), c.campo);
      if (*c.mensagem) {
        EXPECT_STREQ(e.what(), c.mensagem);
      }
    }
    EXPECT_EQ(Celula(0, "Quantidade"), "1");
    EXPECT_EQ(Celula(0, "Data"), "");
    EXPECT_FALSE(p.DadosGrade("Itens").EmEdicao());
  }
  EXPECT_THROW(p.EditarCelula("Itens", 0, "Codigo", "9"), std::logic_error);
  EXPECT_THROW(p.EditarCelula("Itens", 0, "Selecionado", "1"), std::logic_error);  // ticked, not typed
  EXPECT_THROW(p.EditarCelula("Itens", 3, "Quantidade", "1"), std::out_of_range);
  EXPECT_THROW(p.EditarCelula("Itens", -1, "Quantidade", "1"), std::out_of_range);
  EXPECT_THROW(p.EditarCelula("Itens", 0, "Nada", "1"), std::out_of_range);
  EXPECT_THROW(p.EditarCelula("Nada", 0, "Quantidade", "1"), std::out_of_range);
  EXPECT_EQ(Celula(0, "Codigo"), "1");
  EXPECT_EQ(p.entradas, 4);  // the refusals while typing or posting entered the editor; the others never did
  const auto colunas = p.ColunasGrade("Itens");
  EXPECT_TRUE(colunas[0].marcacao);
  EXPECT_FALSE(colunas[2].marcacao);
}

}  // namespace
}  // namespace nDMPowerParamcxGrid_U_test
}  // namespace report
