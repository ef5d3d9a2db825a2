#include "nRuvDMAssiduidade_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMAssiduidade_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

constexpr const char* kReferencias[] = {"REFDIAINICIAL", "REFDIAFINAL", "REFDIA", "REFHORAS", "REFVALOR"};

class RuvDMAssiduidadeTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ASSIDUIDADEDETALHE", "ASSIDUIDADEITEM", "ASSIDUIDADE"});
    Semear("ASSIDUIDADE", {{"CODIGOASSIDUIDADE", 1},
                           {"DESCRASSIDUIDADE", "Mensal"},
                           {"PAGARFERIAS", 1},
                           {"PAGARRESCISAO", 1},
                           {"PAGARDECTERCEIRO", "0"},
                           {"AVALIARTEMPOSERVICO", "0"},
                           {"LIMITEVALOR", "0"},
                           {"DATAHORALCTO", TnDataHora(Data("02/01/2020"), 0)},
                           {"CODIGOUSUARIO", 0},
                           {"ORIGEMDADO", 1}});
    Semear("ASSIDUIDADEITEM", {{"CODIGOASSIDUIDADE", 1},
                               {"DATAINICIAL", Data("01/01/2025")},
                               {"DATAHORALCTO", TnDataHora(Data("02/01/2020"), 0)},
                               {"CODIGOUSUARIO", 0},
                               {"ORIGEMDADO", 1}});
  }
  // The bonus, its competence and the competence's bands, as the screen opens them.
  struct TnTresNiveis {
    TnDMClientDataSet& bonus;
    TnDMClientDataSet& item;
    TnRuvDMAssiduidadeDetalhe& faixas;
  };
  TnTresNiveis AbrirNiveis() {
    auto& bonus = Abrir("TnRuvDMAssiduidade");
    auto& item = bonus.CriarDetalhe("TnRuvDMAssiduidadeItem");
    auto& faixas = dynamic_cast<TnRuvDMAssiduidadeDetalhe&>(item.CriarDetalhe("TnRuvDMAssiduidadeDetalhe"));
    return {bonus, item, faixas};
  }
  // "REFDIA+ REFVALOR-": enabled columns, required (+) or not (-).
  static std::string Referencias(const TnDMClientDataSet& dm) {
    std::string s;
    for (const char* c : kReferencias) {
      if (!dm.EstadoCampo(c).enabled) continue;
      s += (s.empty() ? "" : " ") + std::string(c) + (dm.nClientDataSet().FieldByName(c).Required ? "+" : "-");
    }
    return s;
  }
  static void NovaFaixa(TnDMClientDataSet& faixas, int forma) {
    auto& ds = faixas.nClientDataSet();
    ds.Append();
    ds.FieldByName("CODIGOSIT").DefinirValor(1);
    ds.FieldByName("FORMACALCULO").DefinirValor(forma);
  }
};

TEST_P(RuvDMAssiduidadeTeste, ReferenciasDeCadaFormaDeCalculo) {
  struct Caso {
    int forma;
    const char* referencias;
  };
  const Caso casos[] = {
      {1, "REFDIAINICIAL+ REFDIAFINAL+ REFVALOR+"},
      {2, "REFDIAINICIAL+ REFDIAFINAL+ REFDIA+"},
      {3, "REFDIAINICIAL+ REFDIAFINAL+ REFVALOR+"},
      {4, "REFDIAINICIAL+ REFDIAFINAL+ REFHORAS+"},
  };
  auto niveis = AbrirNiveis();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.forma);
    NovaFaixa(niveis.faixas, c.forma);
    EXPECT_EQ(Referencias(niveis.faixas), c.referencias);
    // The hour limits are never typed.
    for (const char* h : {"REFHORASINICIAL", "REFHORASFINAL"}) {
      EXPECT_FALSE(niveis.faixas.EstadoCampo(h).enabled) << h;
      EXPECT_FALSE(niveis.faixas.EstadoCampo(h).visible) << h;
    }
    niveis.faixas.Cancelar();
  }
}

// The forms the calculation knows beyond the list: 0 (an empty form) and 5 to 8.
TEST_P(RuvDMAssiduidadeTeste, ReferenciaSeAplicaATodasAsFormas) {
  struct Caso {
    const char* coluna;
    std::vector<int> formas;
  };
  const Caso casos[] = {{"REFDIAINICIAL", {0, 1, 2, 3, 4}}, {"REFDIAFINAL", {0, 1, 2, 3, 4}},
                        {"REFHORASINICIAL", {5, 6, 7, 8}},  {"REFHORASFINAL", {5, 6, 7, 8}},
                        {"REFDIA", {0, 2, 6}},              {"REFHORAS", {4, 8}},
                        {"REFVALOR", {1, 3, 5, 7}},         {"LIMITEVALOR", {}}};
  for (const Caso& c : casos)
    for (int forma = 0; forma <= 9; ++forma)
      EXPECT_EQ(ReferenciaSeAplica(c.coluna, forma), std::find(c.formas.begin(), c.formas.end(), forma) != c.formas.end())
          << c.coluna << " " << forma;
}

TEST_P(RuvDMAssiduidadeTeste, MudarAFormaLimpaOQueDeixaDeValer) {
  auto niveis = AbrirNiveis();
  auto& ds = niveis.faixas.nClientDataSet();
  NovaFaixa(niveis.faixas, 3);
  ds.FieldByName("REFDIAINICIAL").DefinirValor(0);
  ds.FieldByName("REFDIAFINAL").DefinirValor(2);
  ds.FieldByName("REFVALOR").DefinirValor(Dec("50.00"));
  ds.FieldByName("FORMACALCULO").DefinirValor(2);  // value -> days
  EXPECT_TRUE(ds.FieldByName("REFVALOR").EhNulo());
  EXPECT_EQ(ds.FieldByName("REFDIAFINAL").ComoInteger(), 2);
  EXPECT_TRUE(ds.FieldByName("REFDIA").Required);
  ds.FieldByName("REFDIA").DefinirValor(1);
  ds.FieldByName("FORMACALCULO").DefinirValor(4);  // days -> hours
  EXPECT_TRUE(ds.FieldByName("REFDIA").EhNulo());
  EXPECT_TRUE(ds.FieldByName("REFHORAS").Required);
  EXPECT_EQ(Erro([&] { ds.Post(); }).rfind("REFHORAS:", 0), 0u);
  ds.FieldByName("REFHORAS").DefinirValor(std::int64_t{120});
  EXPECT_EQ(Erro(niveis.faixas, [&] {
              ds.Post();
              niveis.bonus.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT SEQ, FORMACALCULO, REFDIAINICIAL, REFDIAFINAL, REFDIA, REFHORAS, REFVALOR "
                   "FROM ASSIDUIDADEDETALHE"),
            "1,4,0,2,,120,;");
}

// A value a band holds in a column its form does not use (written before
// the form changed elsewhere) is emptied when the band is saved, never refused.
TEST_P(RuvDMAssiduidadeTeste, GravarLimpaReferenciaForaDaForma) {
  Semear("ASSIDUIDADEDETALHE", {{"CODIGOASSIDUIDADE", 1},
                                {"DATAINICIAL", Data("01/01/2025")},
                                {"SEQ", 1},
                                {"CODIGOSIT", 1},
                                {"FORMACALCULO", 1},
                                {"REFDIAINICIAL", 0},
                                {"REFDIAFINAL", 5},
                                {"REFDIA", 3},
                                {"REFVALOR", Dec("10.00")},
                                {"DATAHORALCTO", TnDataHora(Data("02/01/2020"), 0)},
                                {"CODIGOUSUARIO", 0},
                                {"ORIGEMDADO", 1}});
  auto niveis = AbrirNiveis();
  auto& ds = niveis.faixas.nClientDataSet();
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(Referencias(niveis.faixas), "REFDIAINICIAL+ REFDIAFINAL+ REFVALOR+");  // the row's own form
  ds.Edit();
  ds.FieldByName("REFDIAFINAL").DefinirValor(4);
  EXPECT_EQ(Erro(niveis.faixas, [&] {
              ds.Post();
              niveis.bonus.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT FORMACALCULO, REFDIAFINAL, REFDIA, REFVALOR, ORIGEMDADO FROM ASSIDUIDADEDETALHE"),
            "1,4,,10.00,2;");
}

TEST_P(RuvDMAssiduidadeTeste, LimitesDeDiasSaoObrigatoriosEmTodaForma) {
  auto niveis = AbrirNiveis();
  auto& ds = niveis.faixas.nClientDataSet();
  for (int forma = 1; forma <= 4; ++forma) {
    SCOPED_TRACE(forma);
    NovaFaixa(niveis.faixas, forma);
    ds.FieldByName("REFDIAFINAL").DefinirValor(2);
    EXPECT_EQ(Erro(niveis.faixas, [&] { ds.Post(); }).rfind("REFDIAINICIAL:", 0), 0u);
  }
}

// The bonus's switches show the bands' optional columns at once.
TEST_P(RuvDMAssiduidadeTeste, ColunasOpcionaisSeguemOBonus) {
  auto niveis = AbrirNiveis();
  EXPECT_FALSE(niveis.faixas.EstadoCampo("LIMITEVALOR").visible);
  EXPECT_FALSE(niveis.faixas.EstadoCampo("MESTEMPOSERV").visible);
  auto& bonus = niveis.bonus.nClientDataSet();
  bonus.Edit();
  bonus.FieldByName("LIMITEVALOR").DefinirValor(std::string("1"));
  EXPECT_TRUE(niveis.faixas.EstadoCampo("LIMITEVALOR").visible);
  EXPECT_FALSE(niveis.faixas.EstadoCampo("MESTEMPOSERV").visible);
  bonus.FieldByName("AVALIARTEMPOSERVICO").DefinirValor(std::string("1"));
  EXPECT_TRUE(niveis.faixas.EstadoCampo("MESTEMPOSERV").visible);
  bonus.FieldByName("LIMITEVALOR").DefinirValor(std::string("0"));
  EXPECT_FALSE(niveis.faixas.EstadoCampo("LIMITEVALOR").visible);
  niveis.bonus.Cancelar();
}

// Saved by a person: typed, by whom and when; an untouched row keeps its marks.
TEST_P(RuvDMAssiduidadeTeste, GravarMarcaOrigemUsuarioEHora) {
  auto niveis = AbrirNiveis();
  auto& bonus = niveis.bonus.nClientDataSet();
  bonus.Edit();
  bonus.FieldByName("DESCRASSIDUIDADE").DefinirValor(std::string("Mensal Revisado"));
  EXPECT_EQ(Erro(niveis.bonus, [&] {
              bonus.Post();
              niveis.bonus.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT ORIGEMDADO FROM ASSIDUIDADE"), "2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ASSIDUIDADE WHERE DATAHORALCTO > '2020-01-03 00:00:00'"), "1;");
  EXPECT_EQ(Linhas("SELECT ORIGEMDADO FROM ASSIDUIDADEITEM"), "1;");

  // A new competence and band carry the marks from the start.
  auto& item = niveis.item.nClientDataSet();
  item.Append();
  EXPECT_EQ(item.FieldByName("ORIGEMDADO").ComoInteger(), 2);
  EXPECT_FALSE(item.FieldByName("DATAHORALCTO").EhNulo());
  EXPECT_FALSE(item.FieldByName("CODIGOUSUARIO").EhNulo());
  EXPECT_EQ(Erro([&] { DigitarCampo(niveis.item, "DATAINICIAL", "13/2025"); }).rfind("DATAINICIAL:", 0), 0u);
  DigitarCampo(niveis.item, "DATAINICIAL", "02/2025");  // the competence as its control shows it
  EXPECT_EQ(item.FieldByName("DATAINICIAL").Valor().ComoData(), Data("01/02/2025"));
  item.Post();
  NovaFaixa(niveis.faixas, 1);
  auto& faixa = niveis.faixas.nClientDataSet();
  faixa.FieldByName("REFDIAINICIAL").DefinirValor(0);
  faixa.FieldByName("REFDIAFINAL").DefinirValor(1);
  faixa.FieldByName("REFVALOR").DefinirValor(Dec("10.00"));
  EXPECT_EQ(Erro(niveis.bonus, [&] {
              faixa.Post();
              niveis.bonus.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOASSIDUIDADE, DATAINICIAL, ORIGEMDADO FROM ASSIDUIDADEITEM ORDER BY 2"),
            "1,01/01/2025,1;1,01/02/2025,2;");
  EXPECT_EQ(Linhas("SELECT CODIGOASSIDUIDADE, DATAINICIAL, SEQ, ORIGEMDADO FROM ASSIDUIDADEDETALHE"),
            "1,01/02/2025,1,2;");
}

// The competence's bands show under its grid as soon as it opens.
TEST_P(RuvDMAssiduidadeTeste, FaixasSaoDetalheEmGradeDaCompetencia) {
  auto niveis = AbrirNiveis();
  ASSERT_EQ(niveis.item.InfoDetalhes().size(), 1u);
  EXPECT_TRUE(niveis.item.InfoDetalhes().front().emGrade);
  EXPECT_EQ(niveis.item.InfoDetalhes().front().camposDetalhe, "CODIGOASSIDUIDADE;DATAINICIAL");
  ASSERT_EQ(niveis.bonus.InfoDetalhes().size(), 1u);
  EXPECT_FALSE(niveis.bonus.InfoDetalhes().front().emGrade);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMAssiduidadeTeste);

}  // namespace
}  // namespace nRuvDMAssiduidade_U_test
}  // namespace corvane
