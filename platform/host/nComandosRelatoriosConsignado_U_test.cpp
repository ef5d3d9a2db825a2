#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nHostEmTeste_U.h"

namespace host {
namespace nComandosRelatoriosConsignado_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The payroll-loan reports on the demo: Ana Souza's loan CT-341-0001 of
// institution 341 with its instalment of 150,00 in 03/2025, and the S-5003
// return of 03/2025 with a line of that loan (150,00) and one of another
// contract (CT-341-0077, 95,00).
class RelatoriosConsignadoPelaLinhaDeComandoTeste : public teste::TnHostNoDemo {};

TEST_P(RelatoriosConsignadoPelaLinhaDeComandoTeste, ClassesAndMenu) {
  const std::string banco = TnHostEmTeste::banco_;
  TnHostEmTeste::banco_.clear();
  ASSERT_EQ(Tavirel({"classes"}), kSaidaSucesso) << erros_.str();
  for (const char* classe : {"TnRuvDPRelacaoDescontosConsignados", "TnRuvDPConsultaEmprstTrabRelat"})
    EXPECT_THAT(saida_.str(), HasSubstr(classe));
  TnHostEmTeste::banco_ = banco;
  ASSERT_EQ(Tavirel({"menu", "--search", "Consignados"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(),
              HasSubstr("Consultas\\Relação Descontos Consignados [actTnRuvDPRelacaoDescontosConsignados]"));
  ASSERT_EQ(Tavirel({"menu", "--search", "Empréstimo Trabalhador"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(),
              HasSubstr("Consultas\\Consulta Empréstimo Trabalhador [actTnRuvDPConsultaEmprstTrabRelat]"));
}

TEST_P(RelatoriosConsignadoPelaLinhaDeComandoTeste, TheRelationShowsTheLoanBesideItsReturn) {
  ASSERT_EQ(Tavirel({"run", "TnRuvDPRelacaoDescontosConsignados", "--param", "pCompetencia=03/2025", "--param",
                     "pListarDemitidos=1", "--param", "pListar=1", "--param", "pCodigoEmpresa=1"}),
            kSaidaSucesso)
      << erros_.str() << saida_.str();
  const std::string saida = saida_.str();
  for (const char* texto : {"Ana Souza", "CT-341-0001", "150,00", "CT-341-0077", "95,00", "Importado"})
    EXPECT_THAT(saida, HasSubstr(texto)) << saida;
}

TEST_P(RelatoriosConsignadoPelaLinhaDeComandoTeste, ThePanelRulesAreTheScreens) {
  // Neither the processing group nor a company: the pair is required.
  EXPECT_EQ(Tavirel({"run", "TnRuvDPRelacaoDescontosConsignados", "--param", "pCompetencia=03/2025", "--param",
                     "pListarDemitidos=1"}),
            kSaidaFalha);
  EXPECT_THAT(erros_.str() + saida_.str(), HasSubstr("O campo Grupo Processamento é obrigatório"));
}

TEST_P(RelatoriosConsignadoPelaLinhaDeComandoTeste, TheConsultationShowsTheInstalmentAndItsAction) {
  ASSERT_EQ(Tavirel({"run", "TnRuvDPConsultaEmprstTrabRelat", "--param", "pDataEmissao=20/04/2025", "--param",
                     "pCompetencia=03/2025", "--param", "pCodigoEmpresa=1", "--param", "pOrdenar=0"}),
            kSaidaSucesso)
      << erros_.str() << saida_.str();
  const std::string saida = saida_.str();
  for (const char* texto : {"Ana Souza", "CT-341-0001", "341 - Instituição Financeira", "A Pagar", "150,00",
                            "Ações Recomendadas"})
    EXPECT_THAT(saida, HasSubstr(texto)) << saida;
  EXPECT_THAT(saida, Not(HasSubstr("CT-341-0077"))) << saida;
}

TAVIREL_NOS_DOIS_MOTORES(RelatoriosConsignadoPelaLinhaDeComandoTeste);

}  // namespace
}  // namespace nComandosRelatoriosConsignado_U_test
}  // namespace host
