#include "nRuvDMCargoLei_U.h"

#include <gtest/gtest.h>

#include "nCargosContratosTeste_U.h"

namespace corvane {
namespace nRuvDMCargoLei_U_test {

using namespace fw;
namespace {

class RuvDMCargoLeiTeste : public teste::TnTesteCargosContratos {
 protected:
  void SetUp() override {
    TnTesteCargosContratos::SetUp();
    if (IsSkipped()) return;
    NovoCargo(1, nullptr);
    ExecutarSQLDireto("UPDATE CARGO SET CARGOPUBLICO = '1'");
    Contexto().SetarValorExternalVar("pCODIGOCARGO", "1");
  }
  TnRuvDMCargoLei& Leis() { return Abrir<TnRuvDMCargoLei>("TnRuvDMCargoLei"); }
  void Gravada(const char* numero, const char* data, int situacao) {
    Semear("CARGOLEI", {{"CODIGOCARGO", 1},
                              {"NUMEROLEI", numero},
                              {"DATALEI", *TnData::LerBR(data)},
                              {"SITGERADA", situacao}});
  }
  // "" when saved, else the refusal's text.
  std::string Nova(TnRuvDMCargoLei& dm, const char* numero, const char* data, int situacao) {
    auto& ds = dm.nClientDataSet();
    ds.Append();
    ds.FieldByName("NUMEROLEI").DefinirValor(std::string(numero));
    ds.FieldByName("DATALEI").DefinirValor(*TnData::LerBR(data));
    ds.FieldByName("SITGERADA").DefinirValor(situacao);
    try {
      ds.Post();
      dm.Gravar();
      return "";
    } catch (const std::exception& e) {
      dm.Cancelar();
      return e.what();
    }
  }
};

TEST_P(RuvDMCargoLeiTeste, OrdemDasLeis) {
  struct Caso {
    const char* descricao;
    std::vector<std::tuple<const char*, const char*, int>> gravadas;
    std::tuple<const char*, const char*, int> nova;
    const char* mensagem;  // "" when saved
  };
  const Caso casos[] = {
      {"primeira é a criação", {}, {"1", "01/01/2020", kSitLeiCriacao}, ""},
      {"extinção sem criação", {}, {"2", "01/01/2020", kSitLeiExtincao}, kMsgLeiExtincao},
      {"reestruturação sem criação", {}, {"3", "01/01/2020", kSitLeiReestruturacao}, kMsgLeiReestruturacao},
      {"segunda criação", {{"1", "01/01/2020", 1}}, {"9", "01/01/2021", kSitLeiCriacao}, kMsgLeiInclusaoUnica},
      {"reestruturação depois da criação", {{"1", "01/01/2020", 1}}, {"3", "01/01/2021", kSitLeiReestruturacao}, ""},
      {"reestruturação depois da extinção",
       {{"1", "01/01/2020", 1}, {"2", "01/01/2022", 2}},
       {"3", "01/01/2023", kSitLeiReestruturacao},
       kMsgLeiReestruturacao},
      {"extinção antes de uma lei gravada",
       {{"1", "01/01/2020", 1}, {"3", "01/01/2022", 3}},
       {"4", "01/01/2021", kSitLeiExtincao},
       kMsgLeiData},
      {"extinção no mesmo dia da última", {{"1", "01/01/2020", 1}}, {"2", "01/01/2020", kSitLeiExtincao}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    ExecutarSQLDireto("DELETE FROM CARGOLEI");
    for (const auto& [numero, data, sit] : c.gravadas) Gravada(numero, data, sit);
    TnRuvDMCargoLei& dm = Leis();
    dm.Refresh();
    const auto& [numero, data, sit] = c.nova;
    EXPECT_EQ(Nova(dm, numero, data, sit), c.mensagem);
  }
}

TEST_P(RuvDMCargoLeiTeste, EdicaoDaCriacaoSoNaPrimeiraLinhaEDataNaoAntesDasDeCima) {
  Gravada("1", "01/01/2020", kSitLeiCriacao);
  Gravada("2", "01/01/2021", kSitLeiReestruturacao);
  TnRuvDMCargoLei& dm = Leis();
  auto& ds = dm.nClientDataSet();
  ASSERT_EQ(ds.RecordCount(), 2);
  ds.Last();
  ds.Edit();
  ds.FieldByName("DATALEI").DefinirValor(TnData::DeAnoMesDia(2019, 6, 1));  // before the creation above it
  EXPECT_THROW(
      {
        try {
          ds.Post();
        } catch (const std::exception& e) {
          EXPECT_STREQ(e.what(), kMsgLeiData);
          throw;
        }
      },
      std::runtime_error);
  ds.FieldByName("DATALEI").DefinirValor(TnData::DeAnoMesDia(2021, 6, 1));
  EXPECT_NO_THROW(ds.Post());
  ds.Edit();
  ds.FieldByName("SITGERADA").DefinirValor(kSitLeiCriacao);  // a creation that is not the first row
  EXPECT_THROW(ds.Post(), std::runtime_error);
  dm.Cancelar();
}

TEST_P(RuvDMCargoLeiTeste, SoAUltimaLeiPodeSerExcluida) {
  Gravada("1", "01/01/2020", kSitLeiCriacao);
  Gravada("2", "01/01/2021", kSitLeiReestruturacao);
  Gravada("3", "01/01/2022", kSitLeiExtincao);
  TnRuvDMCargoLei& dm = Leis();
  auto& ds = dm.nClientDataSet();
  ds.First();
  ds.Next();
  try {
    ds.Delete();
    ADD_FAILURE() << "a law in the middle was deleted";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), kMsgLeiExcluirOrdem);
  }
  ds.Last();
  ds.Delete();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT NUMEROLEI FROM CARGOLEI ORDER BY 1"), "1;2;");
}

TEST_P(RuvDMCargoLeiTeste, NaNuvemUmCargoNaoPublicoNaoGuardaLeis) {
  ExecutarSQLDireto("UPDATE CARGO SET CARGOPUBLICO = '0'");
  TnRuvDMCargoLei& dm = Leis();
  dm.SetCloud(true);
  EXPECT_EQ(Nova(dm, "1", "01/01/2020", kSitLeiCriacao), kMsgExcluaLeis);
  dm.SetCloud(false);
  EXPECT_EQ(Nova(dm, "1", "01/01/2020", kSitLeiCriacao), "");
}

TEST_P(RuvDMCargoLeiTeste, SemSelecaoAsLeisDeOutroCargoNaoContam) {
  NovoCargo(2, nullptr);
  Semear("CARGOLEI", {{"CODIGOCARGO", 2}, {"NUMEROLEI", "9"}, {"DATALEI", TnData::DeAnoMesDia(2023, 1, 1)},
                            {"SITGERADA", kSitLeiCriacao}});
  Contexto().SetarValorExternalVar("pCODIGOCARGO", "");
  TnRuvDMCargoLei& dm = Leis();
  ASSERT_EQ(dm.nClientDataSet().RecordCount(), 1);
  auto& ds = dm.nClientDataSet();
  ds.Append();
  ds.FieldByName("CODIGOCARGO").DefinirValor(1);
  ds.FieldByName("NUMEROLEI").DefinirValor(std::string("1"));
  ds.FieldByName("DATALEI").DefinirValor(TnData::DeAnoMesDia(2020, 1, 1));
  ds.FieldByName("SITGERADA").DefinirValor(kSitLeiCriacao);
  EXPECT_NO_THROW(ds.Post());  // a creation, and dated before the other title's law
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOCARGO, NUMEROLEI FROM CARGOLEI ORDER BY 1"), "1,1;2,9;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMCargoLeiTeste);

}  // namespace
}  // namespace nRuvDMCargoLei_U_test
}  // namespace corvane
