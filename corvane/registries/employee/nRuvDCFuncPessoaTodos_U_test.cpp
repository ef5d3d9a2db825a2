/*
 * Checks the lookup of all persons, and that this and two sibling lookups open only for a user who
 * holds their right. The listing test compares the grid with the table itself; the rights test
 * runs each menu action first refused and then granted.
 */
#include "nRuvDCFuncPessoaTodos_U.h"

#include "nPessoasContratosTeste_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDCFuncPessoaTodos_U_test {

using namespace fw;
namespace {

class RuvDCFuncPessoaTodosTeste : public teste::TnTestePessoasContratos {};

TEST(RuvDCFuncPessoaTodos, AcaoNoMenu) {
  ConferirAcoes({{"TnRuvDCFuncPessoaTodos", "01 Cadastros\\00 Consultas", "Cadastro Geral - Geral", 10, true, ""}});
}

// Every person, with or without contract, in any company.
TEST_P(RuvDCFuncPessoaTodosTeste, TodasAsPessoas) {
  // Person 5 has no contract and person 6 has one in company 2 only. With the fixture's four
  // persons that makes the six rows expected below.
  Pessoa(5, "Eva Sem Contrato");
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET CPFFUNC = '529.982.247-25' WHERE CODIGOFUNCPESSOA = 5");
  Pessoa(6, "Fábio De Outra Empresa");
  Contrato(2, 60, 6);
  auto& twin = Abrir("TnRuvDCFuncPessoaTodos");
  EXPECT_EQ(twin.PegarTipoObjeto(), 2);
  EXPECT_EQ(twin.ChavePrimaria(), "CODIGOFUNCPESSOA");
  // No selection is asked for, so the selected company does not narrow the list.
  EXPECT_EQ(twin.PegarVerificaSelecao(), "");
  auto& ds = twin.nClientDataSet();
  std::string linhas;
  for (ds.First(); !ds.Eof(); ds.Next())
    linhas += ds.FieldByName("CODIGOFUNCPESSOA").ComoString() + " " + ds.FieldByName("NOMEFUNC").ComoString() + ";";
  EXPECT_EQ(linhas, Linhas("SELECT CODIGOFUNCPESSOA || ' ' || NOMEFUNC FROM FUNCPESSOA ORDER BY CODIGOFUNCPESSOA"));
  EXPECT_EQ(ds.RecordCount(), 6);
  ASSERT_TRUE(ds.Locate("CODIGOFUNCPESSOA", TnValores{TnValor(5)}));
  EXPECT_EQ(ds.FieldByName("CPFFUNC").ComoString(), "529.982.247-25");
  for (const auto& [campo, rotulo] : {std::pair{"NOMEFUNC", "Nome"}, std::pair{"NOMESOCIAL", "Nome Social"},
                                      std::pair{"CPFFUNC", "CPF"}, std::pair{"PISFUNC", "PIS"}})
    EXPECT_EQ(ds.FieldByName(campo).DisplayLabel, rotulo) << campo;
}

// The lists of every person's documents are opened with a right of their
// own, as the editing screens are: a user who does not hold it is refused
// before anything is read.
TEST_P(RuvDCFuncPessoaTodosTeste, ListasDePessoasExigemDireito) {
  // The caption is kept beside the class because the refusal message ends with it.
  struct Caso {
    const char* classe;
    const char* caption;
  };
  const Caso casos[] = {{"TnRuvDCFuncPessoaTodos", "Cadastro Geral - Geral"},
                        {"TnRuvDCFuncPessoaContratoAtivo", "Cadastro Geral Ativo"},
                        {"TnRuvDCFuncContratoRetificacao", "Contratos de Empregados - Retificação"}};
  bool concedido = false;
  std::string negado;
  // The check captures both variables by reference, so the loop steers it by changing them,
  // without installing it again. Only the action named in negado is refused; the others pass.
  VerificadorDireitos(Contexto()).podeExecutar = [&](const TnAction& a) {
    return concedido || a.HashDireito() != GetHashComp(negado);
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    TnAction* acao = MontarActionsDoContexto(Contexto()).FindAction(std::string("act") + c.classe);
    ASSERT_NE(acao, nullptr);
    EXPECT_TRUE(acao->ControlaDireito());
    // Set before Execute, as the check compares the action's right with the hash of this name.
    negado = acao->Nome();
    concedido = false;
    EXPECT_EQ(Erro([&] { acao->Execute(); }), std::string("Usuário sem permissão para executar: ") + c.caption);
    // No instance may exist after the refusal: the module was not even created, so nothing was
    // read.
    EXPECT_EQ(InstanciasDM(Contexto()).FindGlobalDataModule(c.classe), nullptr);
    concedido = true;
    EXPECT_TRUE(acao->Execute());
    // The same action, now granted, creates the module, which shows that the null above came from
    // the refusal.
    EXPECT_NE(InstanciasDM(Contexto()).FindGlobalDataModule(c.classe), nullptr);
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDCFuncPessoaTodosTeste);

}  // namespace
}  // namespace nRuvDCFuncPessoaTodos_U_test
}  // namespace corvane
