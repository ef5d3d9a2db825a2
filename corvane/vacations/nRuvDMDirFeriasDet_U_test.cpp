#include "nRuvDMDirFeriasDet_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMDireitoFerias_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMDirFeriasDet_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

TEST(DireitoFeriasMenu, AcoesComCategoriaLegendaOrdemEDireito) {
  ConferirAcoes({
      {"TnRuvDMDireitoFerias", "01 Cadastros\\070 Cálculo", "Direito de Férias", 20, true, ""},
      {"TnRuvDMDirFeriasDet", "01 Cadastros\\070 Cálculo", "Detalhe do Direito de Férias", 0, true,
       "actTnRuvDMDireitoFerias"},
      {"TnRuvDCDirFeriasDet", "01 Cadastros\\00 Consultas\\070 Cálculo", "Detalhe do Direito de Férias", 0, false,
       ""},
  });
}

class DireitoFeriasTeste : public fw::teste::TnTesteModulo {};

// The CLT table comes with the official rows, and the demo's contract types name it.
TEST_P(DireitoFeriasTeste, TabelaDaCLTEntregueEUsadaPelosTiposDoDemo) {
  EXPECT_EQ(Linhas("SELECT CODIGODIRFERIAS, DESCRDIRFERIAS, AVODIASFERIAS, MAXDIASDIREITO FROM DIREITOFERIAS"),
            "1,CLT Art. 130,2.500000,30;");
  EXPECT_EQ(Linhas("SELECT DIASFALTAS, DIASDIREITO FROM DIRFERIASDET WHERE CODIGODIRFERIAS = 1 ORDER BY DIASFALTAS"),
            "5,30;14,24;23,18;32,12;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TIPOCONTRATO WHERE CODIGOTIPOCONTR = 1 AND CODIGODIRFERIAS = 1"), "1;");
}

// Art. 130: the days of right of a whole period (12 twelfths) by its absences,
// and the twelfths earned in proportion (art. 140: 30/12 a twelfth).
TEST_P(DireitoFeriasTeste, DiasDeDireitoPelaTabelaDaCLT) {
  struct Caso {
    int faltas, avos;
    const char* dias;
  };
  const Caso casos[] = {
      {5, 12, "30.00"},  // up to 5 absences: 30 days
      {6, 12, "24.00"},  {14, 12, "24.00"}, {15, 12, "18.00"}, {23, 12, "18.00"},
      {24, 12, "12.00"}, {32, 12, "12.00"},
      {33, 12, "0.00"},  // more than 32 absences: no row, no right
      {0, 7, "17.50"},   // 7 x 30 x 2,5 / 30
  };
  const int contrato = std::stoi(Linhas("SELECT MIN(CODIGOFUNCCONTR) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 "
                                        "AND CODIGOTIPOCONTR = 1"));
  for (const Caso& c : casos) {
    const payroll::TnDireitoFerias d = payroll::DiasDirFerias(1, contrato, c.faltas, Data("01/02/2024"));
    EXPECT_EQ(payroll::PegarDiasDireitoFerias(d.diasDireito, d.base, TnDecimal(c.avos), d.diasPorAvo), Dec(c.dias))
        << c.faltas << " faltas, " << c.avos << " avos";
  }
}

TEST_P(DireitoFeriasTeste, ChecagensDaLinhaDeDetalhe) {
  struct Caso {
    int codigo, faltas, direito;
    const char* erro;
  };
  const Caso casos[] = {
      {1, 40, 0, ""},  // no right for 40 absences: a row of 0 days
      {1, 41, -1, kMsgDiasDireitoNegativo},
      {1, 0, 30, kMsgDiasFaltasInvalido},
      {0, 3, 30, kMsgCodigoDireitoFeriasInvalido},
  };
  auto& dm = Abrir("TnRuvDMDirFeriasDet");
  for (const Caso& c : casos)
    EXPECT_EQ(Erro(dm,
                   [&] {
                     Digitar(dm, {{"CODIGODIRFERIAS", std::to_string(c.codigo)},
                                  {"DIASFALTAS", std::to_string(c.faltas)},
                                  {"DIASDIREITO", std::to_string(c.direito)}});
                     dm.Gravar();
                   }),
              c.erro)
        << c.faltas << "/" << c.direito;
  EXPECT_EQ(Linhas("SELECT DIASFALTAS, DIASDIREITO FROM DIRFERIASDET WHERE DIASFALTAS > 32"), "40,0;");
}

// A new table gets the next free code, and its rows open as its detail.
TEST_P(DireitoFeriasTeste, NovaTabelaComDetalhe) {
  auto& dm = Abrir<TnRuvDMDireitoFerias>("TnRuvDMDireitoFerias");
  ASSERT_EQ(dm.InfoDetalhes().size(), 1u);
  EXPECT_EQ(dm.InfoDetalhes()[0].classe, "TnRuvDMDirFeriasDet");
  EXPECT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"DESCRDIRFERIAS", "Tempo parcial"}, {"AVODIASFERIAS", "1,5"},
                                {"MAXDIASDIREITO", "18"}});
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGODIRFERIAS, MAXDIASDIREITO FROM DIREITOFERIAS ORDER BY CODIGODIRFERIAS"),
            "1,30;2,18;");
  auto& detalhe = dm.CriarDetalhe(dm.InfoDetalhes()[0]);
  EXPECT_EQ(Erro(detalhe,
                 [&] {
                   Digitar(detalhe, {{"DIASFALTAS", "5"}, {"DIASDIREITO", "18"}});
                   detalhe.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGODIRFERIAS, DIASFALTAS, DIASDIREITO FROM DIRFERIASDET WHERE CODIGODIRFERIAS = 2"),
            "2,5,18;");
}

TAVIREL_NOS_DOIS_MOTORES(DireitoFeriasTeste);

}  // namespace
}  // namespace nRuvDMDirFeriasDet_U_test
}  // namespace corvane
