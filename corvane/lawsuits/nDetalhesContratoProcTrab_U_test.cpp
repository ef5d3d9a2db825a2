/*
 * Checks the facts, keys and field settings of the modules behind a lawsuit contract's details,
 * then the pages that the contract form lists for them. Both tests use one fixture, which selects
 * the demo company before the body runs. The first test compares modules with a table of expected
 * facts, and the second walks from the lawsuit header to a contract detail.
 */
#include "nDetalhesContratoProcTrab_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvDMProcTrabInfoContrato_U.h"
#include "nRuvDMeSocialProcTrab_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nDetalhesContratoProcTrab_U_test {

using namespace fw;
namespace {

// The second test positions the header on this lawsuit, so the demo data must contain it.
constexpr const char* kProcessoDemo = "00012349520245020001";

class DetalhesContratoProcTrabTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp only leaves that function; without this check SelecionarDemo
    // would still run for a skipped test.
    if (IsSkipped()) return;
    SelecionarDemo();
  }
};

// The editing modules under the header's right and no menu item; the twins
// with their own, under "00 Consulta" or "00 Consultas".
TEST_P(DetalhesContratoProcTrabTeste, FatosDasClasses) {
  using D = TnDireitoClasse;
  // Ends in a semicolon so that a detail's own last key column can be appended, giving for
  // instance "...;SEQUENCIA;COMPET".
  constexpr const char* kChave = "CODIGOEMPRESA;NRPROCTRAB;CPFTRAB;IDESEQTRAB;SEQUENCIA;";
  // TnRuvDCProcTrabIntermitente is the exception among the twins: it is expected with the same
  // menu group, borrowed right and number 1 as its editing module. The trailing space in
  // "Dependentes " is part of the expected title.
  const TnFatosEsperados fatos[] = {
      {"TnRuvDMProcTrabBasesCalculo", "01 Cadastros", "Bases de Cálculo", 0, D::EmprestadoDe, 1, nullptr},
      {"TnRuvDCProcTrabBasesCalculo", "00 Consulta", "Bases de Cálculo", 0, D::NaoControlado, 2, nullptr},
      {"TnRuvDMProcTrabMudCateg", "01 Cadastros", "Mudança Categoria/Natureza Atividade", 0, D::EmprestadoDe, 1,
       nullptr},
      {"TnRuvDCProcTrabMudCateg", "00 Consulta", "Mudança Categoria/Natureza Atividade", 0, D::NaoControlado, 2,
       nullptr},
      {"TnRuvDMProcTrabIntermitente", "01 Cadastros", "Intermitente", 0, D::EmprestadoDe, 1, nullptr},
      {"TnRuvDCProcTrabIntermitente", "01 Cadastros", "Intermitente", 0, D::EmprestadoDe, 1, nullptr},
      {"TnRuvDMProcTrabDependentes", "01 Cadastros", "Dependentes ", 0, D::EmprestadoDe, 1, nullptr},
      {"TnRuvDCProcTrabDependentes", "00 Consulta", "Dependentes ", 0, D::NaoControlado, 2, nullptr},
      {"TnRuvDMProcTrabFuncSalario", "01 Cadastros", "Histórico Salarial", 0, D::EmprestadoDe, 1, nullptr},
      {"TnRuvDCProcTrabFuncSalario", "00 Consultas", "Histórico Salarial", 0, D::NaoControlado, 2, nullptr},
      {"TnRuvDMProcTrabObservacoes", "01 Cadastros", "Observações", 0, D::EmprestadoDe, 1, nullptr},
      {"TnRuvDCProcTrabObservacoes", "00 Consulta", "Observações", 0, D::NaoControlado, 2, nullptr},
      {"TnRuvDMProcTrabUnicContr", "01 Cadastros", "Unificação de Vínculo", 0, D::EmprestadoDe, 1, nullptr},
      {"TnRuvDCProcTrabUnicContr", "00 Consulta", "Unificação de Vínculo", 0, D::NaoControlado, 2, nullptr},
      {"TnRuvDMProcTrabAbono", "01 Cadastros", "Abono", 0, D::EmprestadoDe, 1, nullptr},
      {"TnRuvDCProcTrabAbono", "00 Consultas", "Abono", 0, D::NaoControlado, 2, nullptr},
  };
  for (const auto& f : fatos) {
    SCOPED_TRACE(f.classe);
    auto& dm = ConferirFatos(f);
    // Only a borrowed right names a lender, so direitoDe is compared for those rows alone.
    if (f.direito == D::EmprestadoDe) EXPECT_EQ(dm.FatosClasse()->direitoDe, kClasseProcTrab);
  }
  EXPECT_EQ(Abrir("TnRuvDMProcTrabBasesCalculo").ChavePrimaria(), std::string(kChave) + "COMPET");
  EXPECT_EQ(Abrir("TnRuvDCProcTrabIntermitente").ChavePrimaria(), std::string(kChave) + "SEQINTERMITENTE");
  // What the twins show and read.
  auto& bases = Abrir("TnRuvDCProcTrabBasesCalculo");
  EXPECT_EQ(bases.GetDefinicao("BCFGTSGUIA").DisplayLabel(), "Base FGTS Mensal");
  EXPECT_EQ(bases.GetDefinicao("PAGDIRETO").ValorPadrao(), "1");
  // Here the column must be absent from the dataset, whereas the Visible checks below need a field
  // that exists but may be hidden.
  EXPECT_EQ(bases.nClientDataSet().FindField("VRBCFGTSDECANT"), nullptr);
  EXPECT_FALSE(Abrir("TnRuvDCProcTrabMudCateg").GetDefinicao("SEQMUDCATEG").Visible());
  EXPECT_TRUE(Abrir("TnRuvDCProcTrabAbono").GetDefinicao("NRPROCTRAB").Visible());
  EXPECT_TRUE(Abrir("TnRuvDCProcTrabIntermitente").GetDefinicao("CPFTRAB").Visible());
  // The same column is shown in the twin and hidden in the editing module.
  EXPECT_FALSE(Abrir("TnRuvDMProcTrabIntermitente").GetDefinicao("CPFTRAB").Visible());
}

// The contract form offers its seven details on the demo company (S-1.3).
TEST_P(DetalhesContratoProcTrabTeste, PaginasDoContrato) {
  auto& cabecalho = Abrir<TnRuvDMeSocialProcTrab>(kClasseProcTrab);
  // ASSERT rather than EXPECT: without the header row there is no point in opening its contract
  // detail.
  ASSERT_TRUE(cabecalho.nClientDataSet().Locate("NRPROCTRAB", TnValores{TnValor(kProcessoDemo)}));
  auto& contrato = cabecalho.CriarDetalhe(kClasseProcTrabInfoContrato);
  std::vector<std::string> paginas;
  for (const auto& d : contrato.InfoDetalhes()) paginas.push_back(d.titulo);
  // Comparing vectors fixes the order and number of pages as well as their titles. Dependentes is
  // not among them, although its modules are checked above.
  EXPECT_EQ(paginas, (std::vector<std::string>{"Histórico Salarial", "Observações",
                                               "Mudança Categoria/Natureza Atividade", "Unificação de Vínculo",
                                               "Bases de Cálculo", "Abono", "Intermitente"}));
}

TAVIREL_NOS_DOIS_MOTORES(DetalhesContratoProcTrabTeste);

}  // namespace
}  // namespace nDetalhesContratoProcTrab_U_test
}  // namespace corvane
