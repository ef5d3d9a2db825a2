#include "nRuvDMFuncSelecao_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncSelecao_U_test {

using namespace fw;
using namespace fw::teste;
using fw::teste::Data;
namespace {

// Worker selections 1 and 3, company selection 2.
class RuvDMFuncSelecaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCSELECAO", "SELECAO"});
    for (const auto& [codigo, tipo] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 1}})
      Semear("SELECAO", {{"CODIGOSELECAO", codigo}, {"DESCRSELECAO", "Seleção " + std::to_string(codigo)},
                         {"TIPOSELECAO", tipo}});
  }
  std::string Incluir(TnDMClientDataSet& dm, const char* contrato, const char* selecao, const char* de,
                      const char* ate) {
    return Erro(dm, [&] {
      Digitar(dm, {{"CODIGOFUNCCONTR", contrato}, {"CODIGOSELECAO", selecao}, {"COMPETINICIAL", de},
                   {"COMPETFINAL", ate}});
      dm.Gravar();
    });
  }
  void SemearFaixa(int seq, const char* de, const char* ate) {
    Semear("FUNCSELECAO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOSELECAO", 1}, {"SEQ", seq},
                           {"COMPETINICIAL", Data(de)}, {"COMPETFINAL", Data(ate)}, {"ORIGEMDADO", 2},
                           {"CODIGOUSUARIO", 0}, {"DATAHORALCTO", TnDataHora::Agora()}});
  }
};

// Contract 1 in selection 1, each row in turn.
TEST_P(RuvDMFuncSelecaoTeste, FaixasDaMesmaSelecaoNaoSeEncontram) {
  const std::string sobreposta = "CODIGOFUNCCONTR: Competência Inicial/Final, já vinculada em outra seleção.";
  struct Caso {
    const char *contrato, *selecao, *de, *ate;
    std::string erro;
  };
  const Caso casos[] = {
      {"1", "1", "01/2023", "06/2023", ""},
      {"1", "1", "07/2023", "12/2023", ""},
      {"1", "1", "06/2023", "08/2023", sobreposta},
      {"1", "1", "01/2023", "06/2023", "CODIGOFUNCCONTR: Registro em duplicidade"},
      {"1", "1", "12/2023", "12/2023", sobreposta},  // one month in common
      {"1", "3", "01/2023", "06/2023", ""},          // another selection
      {"2", "1", "01/2023", "06/2023", ""},          // another contract
      {"1", "2", "01/2024", "06/2024", "Tipo de Seleção Inválido!"},
      {"1", "9", "01/2024", "06/2024", "Tipo de Seleção Inválido!"},
  };
  auto& dm = Abrir("TnRuvDMFuncSelecao");
  for (const Caso& c : casos)
    EXPECT_EQ(Incluir(dm, c.contrato, c.selecao, c.de, c.ate), c.erro)
        << c.contrato << " " << c.selecao << " " << c.de << " " << c.ate;
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOSELECAO, COMPETINICIAL, COMPETFINAL, ORIGEMDADO FROM FUNCSELECAO "
                   "ORDER BY 1, 2, 3"),
            "1,1,01/01/2023,01/06/2023,2;1,1,01/07/2023,01/12/2023,2;1,3,01/01/2023,01/06/2023,2;"
            "2,1,01/01/2023,01/06/2023,2;");
}

// A repeated range is told as such whichever of the other rows repeats it,
// not only the first one read.
TEST_P(RuvDMFuncSelecaoTeste, DuplicidadeEmQualquerOutraLinha) {
  SemearFaixa(1, "01/01/2023", "01/06/2023");
  SemearFaixa(2, "01/07/2023", "01/12/2023");
  auto& dm = Abrir("TnRuvDMFuncSelecao");
  EXPECT_EQ(Incluir(dm, "1", "1", "07/2023", "12/2023"), "CODIGOFUNCCONTR: Registro em duplicidade");
  EXPECT_EQ(Incluir(dm, "1", "1", "01/2023", "06/2023"), "CODIGOFUNCCONTR: Registro em duplicidade");
}

// A row changed keeps its own range without meeting itself, and records
// who typed it.
TEST_P(RuvDMFuncSelecaoTeste, AlterarAFaixaNaoEncontraAPropriaLinha) {
  auto& dm = Abrir("TnRuvDMFuncSelecao");
  ASSERT_EQ(Incluir(dm, "1", "1", "01/2023", "06/2023"), "");
  EXPECT_EQ(Erro(dm, [&] {
              DigitarCampo(dm, "COMPETFINAL", "10/2023");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT COMPETFINAL, ORIGEMDADO FROM FUNCSELECAO"), "01/10/2023,2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCSELECAO WHERE CODIGOUSUARIO IS NOT NULL AND DATAHORALCTO IS NOT NULL"),
            "1;");
}

TEST_P(RuvDMFuncSelecaoTeste, LookupDaSelecaoSoDeFuncionarios) {
  auto& dm = Abrir("TnRuvDMFuncSelecao");
  EXPECT_EQ(dm.FiltroLookup("CODIGOSELECAO"), " TipoSelecao = 1");
  std::string filtro = "DESCRSELECAO = 'x'";
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("CODIGOSELECAO"), filtro);
  EXPECT_EQ(filtro, "DESCRSELECAO = 'x' and TipoSelecao = 1");
  EXPECT_EQ(dm.FiltroLookup("COMPETINICIAL"), "");
}

TEST_P(RuvDMFuncSelecaoTeste, ConsultaComNomeEDescricao) {
  SemearFaixa(1, "01/01/2025", "01/12/2025");
  auto& dc = Abrir("TnRuvDCFuncSelecao");
  EXPECT_EQ(dc.ChavePrimaria(), "CODIGOEMPRESA;CodigoFuncContr;CODIGOSELECAO");
  const TnClientDataSet& ds = dc.nClientDataSet();
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").ComoString(), "Ana Souza");
  EXPECT_EQ(ds.FieldByName("DESCRSELECAO").ComoString(), "Seleção 1");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncSelecaoTeste);

}  // namespace
}  // namespace nRuvDMFuncSelecao_U_test
}  // namespace corvane
