#include "nFuncoesSindicatoFolha_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nFuncaoExpressaoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace payroll {
namespace nFuncoesSindicatoFolha_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// Contracts of company 1 admitted on the dates of the cases; union 1 asks the
// assistance-fee month at admission since 2025, union 2 has only its
// contribution row saying so, union 3 no row.
class FuncoesSindicatoBanco : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"FUNCCONTRATO", "SINDCONTRIB"});
    RegistrarFuncoesSindicatoFolha();
    struct Contrato {
      int codigo;
      const char* admissao;
    };
    for (const Contrato& c : {Contrato{1, "01/02/2024"}, {2, "31/03/2025"}, {3, "01/04/2025"}, {4, "30/11/2025"},
                              {5, "15/12/2024"}})
      fw::teste::InserirLinhaMinima(Conexao(), "FUNCCONTRATO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", c.codigo},
                                 {"DATAADM", *TnData::LerBR(c.admissao)}});
    struct Contrib {
      int sindicato, contrib;
      const char *inicio, *desconto;
    };
    for (const Contrib& c : {Contrib{1, 2, "01/01/2024", "1"}, {1, 2, "01/01/2025", "2"}, {2, 1, "01/01/2025", "2"}})
      fw::teste::InserirLinhaMinima(Conexao(), "SINDCONTRIB",
                                {{"CODIGOSIND", c.sindicato}, {"CONTRIBSIND", c.contrib},
                                 {"DATAINICIAL", *TnData::LerBR(c.inicio)}, {"DESCONTADMASSISTENCIAL", c.desconto}});
  }
  void TearDown() override {
    DesregistrarFuncoesSindicatoFolha();
    TnTesteBanco::TearDown();
  }
  static std::string Chamar(const char* nome, const std::vector<std::string>& args) {
    return fw::teste::ChamarFuncaoExpressao(nome, args);
  }
};

// The contribution falls in March (CLT art. 582); a worker admitted after it
// without having had it discounted pays it the month after (art. 602).
TEST_P(FuncoesSindicatoBanco, AnoDaAdmissaoEMesDaContribuicao) {
  struct Caso {
    const char* contrato;
    const char* inicio;
    const char *descontou, *mes;
  };
  const Caso casos[] = {
      {"1", "01/02/2024", "0", "3"},   // admitted before March
      {"2", "31/03/2025", "0", "3"},   // in March
      {"3", "01/04/2025", "1", "5"},   // after March: the month after
      {"4", "30/11/2025", "1", "12"},
      {"5", "15/12/2024", "1", "12"},  // December stays in December (or January)
      {"1", "01/01/2025", "1", "3"},   // a later year's row
      {"1", "", "0", "3"},             // no start yet: the admission's
      {"9", "01/02/2024", "", "3"},    // no contract: March
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.contrato) + " " + c.inicio);
    EXPECT_EQ(Chamar("DESCONTAANOADMISSAO", {"1", c.contrato, c.inicio, "1"}), c.descontou);
    EXPECT_EQ(Chamar("PEGAMESCONTRIBSIND", {"1", c.contrato}), c.mes);
  }
  EXPECT_EQ(Chamar("DESCONTAANOADMISSAO", {"1", "3", "01/04/2025", "2"}), "1");
  EXPECT_EQ(Chamar("DESCONTAANOADMISSAO", {"1", "9", "01/04/2025", "2"}), "0");
  EXPECT_EQ(Chamar("DESCONTAANOADMISSAO", {"", "", "", "2"}), "0");
}

TEST_P(FuncoesSindicatoBanco, TaxaAssistencialNaAdmissao) {
  EXPECT_EQ(Chamar("PEGADESCONTADMASSISTENCIAL", {"1"}), "2");  // the latest row
  EXPECT_EQ(Chamar("PEGADESCONTADMASSISTENCIAL", {"2"}), "1");  // not the assistance fee's row
  EXPECT_EQ(Chamar("PEGADESCONTADMASSISTENCIAL", {"3"}), "1");
  EXPECT_EQ(Chamar("PEGADESCONTADMASSISTENCIAL", {""}), "1");
}

TEST_P(FuncoesSindicatoBanco, NomesRemovidosNoDesligamento) {
  DesregistrarFuncoesSindicatoFolha();
  for (const char* nome : {"PEGADESCONTADMASSISTENCIAL", "DESCONTAANOADMISSAO", "PEGAMESCONTRIBSIND"})
    EXPECT_FALSE(FieldExpressionFunctions().TemFuncao(nome)) << nome;
  RegistrarFuncoesSindicatoFolha();
}

TAVIREL_NOS_DOIS_MOTORES(FuncoesSindicatoBanco);

}  // namespace
}  // namespace nFuncoesSindicatoFolha_U_test
}  // namespace payroll
