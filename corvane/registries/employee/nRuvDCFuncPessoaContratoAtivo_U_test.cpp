/*
 * Checks the lookup of persons with running contracts: its menu entry, kept out of the web client,
 * and which persons it lists for the selected company. The listing tests add persons and contracts
 * to the fixture's and compare the codes in order.
 */
#include "nRuvDCFuncPessoaContratoAtivo_U.h"

#include "nPessoasContratosTeste_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDCFuncPessoaContratoAtivo_U_test {

using namespace fw;
namespace {

class RuvDCFuncPessoaContratoAtivoTeste : public teste::TnTestePessoasContratos {
 protected:
  // Joins the codes in grid order, repeats included, so one comparison covers rows, order and
  // duplicates.
  std::string Codigos() {
    auto& ds = Abrir("TnRuvDCFuncPessoaContratoAtivo").nClientDataSet();
    std::string codigos;
    for (ds.First(); !ds.Eof(); ds.Next()) codigos += ds.FieldByName("CODIGOFUNCPESSOA").ComoString() + ";";
    return codigos;
  }
};

// A desktop lookup: no item in the web client's menu.
TEST(RuvDCFuncPessoaContratoAtivo, AcaoNoMenuForaDaWeb) {
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  TnActionList lista, semFolha;
  ConferirAcoes({{"TnRuvDCFuncPessoaContratoAtivo", "01 Cadastros\\00 Consultas", "Cadastro Geral Ativo", 10, true, ""}},
                lista, semFolha);
  ASSERT_EQ(lista.Count(), 1u);
  // The item exists in the action list but refuses to create its web counterpart.
  EXPECT_FALSE(lista.FindAction("actTnRuvDCFuncPessoaContratoAtivo")->CriarHTTP());
  EXPECT_EQ(semFolha.Count(), 0u);
}

// Once per running contract of the selected company: twice for a person
// with two, never for one whose contracts ended, run elsewhere or who has none.
TEST_P(RuvDCFuncPessoaContratoAtivoTeste, UmaLinhaPorContratoEmVigorDaEmpresa) {
  Pessoa(5, "Eva Dois Contratos");
  Contrato(1, 50, 5);
  Contrato(1, 51, 5);
  Pessoa(6, "Fábio Demitido");
  Contrato(1, 60, 6, "31/12/2024");
  Pessoa(7, "Gil De Outra Empresa");
  Contrato(2, 70, 7);
  Pessoa(8, "Helena Sem Contrato");
  // Persons 1 to 4 come from the fixture. Person 5 appears twice for contracts 50 and 51; 6 is
  // dismissed, 7 works for company 2 and 8 has no contract, so none of them appears.
  EXPECT_EQ(Codigos(), "1;2;3;4;5;5;");
  auto& twin = Abrir("TnRuvDCFuncPessoaContratoAtivo");
  EXPECT_EQ(twin.PegarTipoObjeto(), 2);
  EXPECT_EQ(twin.ChavePrimaria(), "CODIGOFUNCPESSOA");
  EXPECT_EQ(twin.nClientDataSet().FieldByName("NOMEFUNC").DisplayLabel, "Nome");
}

TEST_P(RuvDCFuncPessoaContratoAtivoTeste, OutraEmpresaSelecionada) {
  Pessoa(7, "Gil De Outra Empresa");
  Contrato(2, 70, 7);
  // Must be set before Codigos opens the lookup, which reads the selection then. Only person 7 has
  // a contract in company 2.
  Contexto().SetarValorExternalVar("pCodigoEmpresa", "2");
  EXPECT_EQ(Codigos(), "7;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDCFuncPessoaContratoAtivoTeste);

}  // namespace
}  // namespace nRuvDCFuncPessoaContratoAtivo_U_test
}  // namespace corvane
