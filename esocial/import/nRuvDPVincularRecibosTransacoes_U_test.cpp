/*
 * Checks how collected eSocial receipts are linked to registry rows. The helpers that parse a
 * month, compare descriptions and look up a single row are tested in memory. VincularRecibosTeste
 * then stores receipts in the database, runs the whole page and reads back its two datasets, the
 * listed and the linked receipts.
 */
#include "nRuvDPVincularRecibosTransacoes_U.h"

#include <gtest/gtest.h>

#include "platform/bookkeeping/nConsultaPortaleSocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

TEST(DataInicialDeMesAno, PrimeiroDiaDoMesOuDataZero) {
  // A blank before a one-digit month is accepted. A month outside 1 to 12, a missing slash or
  // letters give the zero date instead of an error.
  const struct {
    const char* texto;
    TnData esperado;
  } casos[] = {
      {"03/2024", TnData::DeAnoMesDia(2024, 3, 1)},
      {" 1/2025", TnData::DeAnoMesDia(2025, 1, 1)},
      {"13/2024", TnData()},
      {"00/2024", TnData()},
      {"2024", TnData()},
      {"ab/2024", TnData()},
      {"", TnData()},
  };
  for (const auto& c : casos) EXPECT_EQ(DataInicialDeMesAno(c.texto), c.esperado) << c.texto;
}

// Registry rows as the run loads them: company, table, description.
class CadastroUnicoTeste : public ::testing::Test {
 protected:
  // The order of these rows matters, because the cases below identify a match by its RecNo, which
  // counts from 1. Rows 2 and 3 are equal on purpose, and row 5 has an apostrophe to show that it
  // does not break the search.
  void SetUp() override {
    cadastros_.AdicionarCampo("CODIGOEMPRESA", TnDefTipo{TnTipoCampo::SmallInt});
    cadastros_.AdicionarCampo("NOMETABELA", TnDefTipo{TnTipoCampo::String, 200});
    cadastros_.AdicionarCampo("DESCRICAO", TnDefTipo{TnTipoCampo::String, 200});
    cadastros_.CreateDataSet();
    cadastros_.AdicionarLinha({1, "ESTAB", "FILIAL CENTRO"});
    cadastros_.AdicionarLinha({1, "ESTAB", "DUPLA"});
    cadastros_.AdicionarLinha({1, "ESTAB", "DUPLA"});
    cadastros_.AdicionarLinha({2, "ESTAB", "FILIAL NORTE"});
    cadastros_.AdicionarLinha({1, "ESTAB", "D'AVILA LTDA"});
    cadastros_.AdicionarLinha({1, "FUNCCONTRATO", "FILIAL NORTE"});
  }
  TnClientDataSet cadastros_;
};

TEST_F(CadastroUnicoTeste, SoUmaLinhaDaEmpresaTabelaEDescricao) {
  // A link needs exactly one row that agrees in company, table and whole description. "FILIAL
  // NORTE" in ESTAB finds nothing for company 1, because row 4 belongs to company 2 and row 6 to
  // another table. "DUPLA" fits two rows, so neither is chosen, and "D'AVILA" is only the start of
  // row 5.
  const struct {
    int empresa;
    const char* tabela;
    const char* descricao;
    int linha;  // 0: no link
  } casos[] = {
      {1, "ESTAB", "FILIAL CENTRO", 1},
      {1, " estab ", "  Filial Centro ", 1},
      {1, "ESTAB", "DUPLA", 0},
      {1, "ESTAB", "D'AVILA LTDA", 5},
      {1, "ESTAB", "D'AVILA", 0},
      {1, "ESTAB", "FILIAL NORTE", 0},
      {2, "ESTAB", "FILIAL NORTE", 4},
      {1, "FUNCCONTRATO", "filial norte", 6},
      {3, "ESTAB", "FILIAL CENTRO", 0},
      {1, "ESTAB", "", 0},
  };
  for (const auto& c : casos) {
    const bool achou = LocalizarCadastroUnico(cadastros_, TnValor(c.empresa), c.tabela, c.descricao);
    EXPECT_EQ(achou, c.linha != 0) << c.empresa << " " << c.tabela << " " << c.descricao;
    if (achou) {
      EXPECT_EQ(cadastros_.RecNo(), c.linha) << c.descricao;
    }
  }
}

TEST(DescricaoComparavel, ApararEMaiusculasSoNasLetrasASCII) {
  // The letters ç and ã stay in lower case while the plain letters around them change, so two
  // descriptions that differ in the case of an accented letter do not compare as equal.
  EXPECT_EQ(DescricaoComparavel("  ação d'ouro "), "AçãO D'OURO");
}

constexpr const char* kReciboEstab = "1.1.0000000000000070001";
constexpr const char* kReciboSemPar = "1.1.0000000000000070002";

class VincularRecibosTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip in the base SetUp ends only that function, so this one must return by itself before
    // it touches the database.
    if (IsSkipped()) return;
    Esvaziar({"ESOCIALCONSULTARECIBO"});
    codigoEstab_ = std::stoi(Linhas("SELECT MIN(CODIGOESTAB) FROM ESTAB WHERE CODIGOEMPRESA = 1"));
    nomeEstab_ = Linhas("SELECT NOMEESTAB FROM ESTAB WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = " +
                        std::to_string(codigoEstab_));
  }
  // Stores one collected receipt for company 1. The tests vary the receipt and the name, which is
  // what the link is decided on.
  void Estabelecimento(const char* recibo, const std::string& nome, const char* complemento = "Original") {
    TEstabelecimentoObraeSocial consulta(1);
    consulta.AdicionarLinha({"DADOSESTABELECIMENTO", "ESTABELECIMENTOOBRA", recibo, "NULL", nome, "01/2020", "NULL",
                             "15/01/2020", complemento});
    consulta.Gravar();
  }
  TnRuvDPVincularRecibosTransacoes& Rodar() {
    auto& tela = Abrir<TnRuvDPVincularRecibosTransacoes>("TnRuvDPVincularRecibosTransacoes");
    tela.DefinirParametro("pCodigoEmpresa", "1");
    // EXPECT is used because ASSERT macros can only stand in functions that return void. The page
    // is handed back even if the run failed.
    EXPECT_EQ(Erro([&] { tela.ExecutarProcesso(); }), "");
    return tela;
  }
  // Joins a column's values in row order, each followed by a semicolon, so two rows read as
  // "1;0;". It moves the dataset's cursor and leaves it on the last row.
  static std::string Coluna(TnClientDataSet& ds, const char* campo) {
    std::string s;
    for (int i = 1; i <= ds.RecordCount(); ++i) {
      ds.SetRecNo(i);
      s += ds.FieldByName(campo).ComoString() + ";";
    }
    return s;
  }
  int codigoEstab_ = 0;
  std::string nomeEstab_;
};

// The run lists the collected receipts and links the one whose name matches a single establishment (blanks and case
// aside).
TEST_P(VincularRecibosTeste, ListaOsRecibosLivresEVinculaPeloNome) {
  // The added blanks make the match depend on trimming.
  Estabelecimento(kReciboEstab, "  " + nomeEstab_ + " ");
  Estabelecimento(kReciboSemPar, "NENHUM CADASTRO TEM ESTE NOME");
  auto& tela = Rodar();
  EXPECT_EQ(Coluna(tela.Recibos(), "RECIBO"), std::string(kReciboEstab) + ";" + kReciboSemPar + ";");
  // The receipt without a match stays in the list but is not selected, and it is absent from the
  // linked ones below.
  EXPECT_EQ(Coluna(tela.Recibos(), "SELECIONADO"), "1;0;");
  EXPECT_EQ(Coluna(tela.Recibos(), "NOMETABELA"), "ESTAB;ESTAB;");
  EXPECT_EQ(Coluna(tela.Vinculados(), "RECIBO"), std::string(kReciboEstab) + ";");
  EXPECT_EQ(Coluna(tela.Vinculados(), "CODIGOCADASTRO"), std::to_string(codigoEstab_) + ";");
  EXPECT_EQ(tela.GetControlValues("pTeveAlteracao"), "1");
}

TAVIREL_NOS_DOIS_MOTORES(VincularRecibosTeste);

}  // namespace
}  // namespace corvane
