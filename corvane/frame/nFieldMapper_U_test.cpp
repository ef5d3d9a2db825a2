#include "nFieldMapper_U.h"

#include <gtest/gtest.h>

#include <array>

namespace corvane {
namespace nFieldMapper_U_test {

using namespace fw;
namespace {

// The status rows of a process sequence.
struct TnMapEstatus {
  TnField* CodigoSequencia = nullptr;
  TnField* Seq = nullptr;
  TnField* Estatus = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPA(TnMapEstatus, CodigoSequencia), FW_CAMPO_MAPA(TnMapEstatus, Seq),
                      FW_CAMPO_MAPA(TnMapEstatus, Estatus)};
  }
};

// A salary readjustment cursor; SEQUENCIAL has no column in its query.
struct TnMapCurDados {
  TnField* CODIGOEMPRESA = nullptr;
  TnField* CODIGOFUNCCONTR = nullptr;
  TnField* VALORSAL = nullptr;
  TnField* SEQUENCIAL = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPA(TnMapCurDados, CODIGOEMPRESA), FW_CAMPO_MAPA(TnMapCurDados, CODIGOFUNCCONTR),
                      FW_CAMPO_MAPA(TnMapCurDados, VALORSAL), FW_CAMPO_MAPA(TnMapCurDados, SEQUENCIAL)};
  }
};

class FieldMapperTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    for (TnClientDataSet* ds : {&status, &outro}) {
      ds->AdicionarCampo("CODIGOSEQUENCIA", {TnTipoCampo::SmallInt});
      ds->AdicionarCampo("SEQ", {TnTipoCampo::SmallInt});
      ds->AdicionarCampo("ESTATUS", {TnTipoCampo::String, 1});
      ds->CreateDataSet();
    }
    status.AdicionarLinha({std::int16_t{3}, std::int16_t{1}, std::string("E")});
    status.AdicionarLinha({std::int16_t{3}, std::int16_t{2}, std::string("F")});
    status.First();
  }
  TnClientDataSet status, outro;
};

TEST_F(FieldMapperTeste, LigaPeloNomeSemCaixaESegueALinhaAtual) {
  auto& mapa = PegarMapa<TnMapEstatus>(status);
  ASSERT_NE(mapa.Estatus, nullptr);
  EXPECT_EQ(mapa.Estatus, &status.FieldByName("ESTATUS"));
  EXPECT_EQ(mapa.CodigoSequencia, &status.FieldByName("CODIGOSEQUENCIA"));
  EXPECT_EQ(mapa.Estatus->ComoString(), "E");
  status.Next();
  EXPECT_EQ(mapa.Seq->ComoInteger(), 2);
  EXPECT_EQ(mapa.Estatus->ComoString(), "F");
}

TEST_F(FieldMapperTeste, OMesmoMapaPorDataSetEUmPorDataSet) {
  auto& primeiro = PegarMapa<TnMapEstatus>(status);
  EXPECT_EQ(&PegarMapa<TnMapEstatus>(status), &primeiro);
  auto& doOutro = PegarMapa<TnMapEstatus>(outro);
  EXPECT_NE(&doOutro, &primeiro);
  EXPECT_EQ(doOutro.Seq, &outro.FieldByName("SEQ"));
}

TEST_F(FieldMapperTeste, MembroSemColunaFicaSemLigacao) {
  TnClientDataSet cur;
  cur.AdicionarCampo("CodigoEmpresa", {TnTipoCampo::SmallInt});
  cur.AdicionarCampo("CODIGOFUNCCONTR", {TnTipoCampo::Integer});
  cur.AdicionarCampo("VALORSAL", {TnTipoCampo::FMTBCD, 0, 18, 2});
  cur.CreateDataSet();
  auto& mapa = PegarMapa<TnMapCurDados>(cur);
  EXPECT_EQ(mapa.CODIGOEMPRESA, &cur.FieldByName("CODIGOEMPRESA"));
  EXPECT_NE(mapa.VALORSAL, nullptr);
  EXPECT_EQ(mapa.SEQUENCIAL, nullptr);
  // Two map classes on one dataset are two objects.
  EXPECT_EQ(PegarMapa<TnMapEstatus>(cur).Seq, nullptr);
}

TEST_F(FieldMapperTeste, MapearFieldsLigaDeNovoNoutroDataSet) {
  TnMapEstatus mapa;
  TnFieldMapper::MapearFields(mapa, status);
  EXPECT_EQ(mapa.Seq, &status.FieldByName("SEQ"));
  TnFieldMapper::MapearFields(mapa, outro);
  EXPECT_EQ(mapa.Seq, &outro.FieldByName("SEQ"));
}

}  // namespace
}  // namespace nFieldMapper_U_test
}  // namespace corvane
