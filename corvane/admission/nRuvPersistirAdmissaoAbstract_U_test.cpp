/*
 * Checks the table writers' base on staged rows that are seeded in the database and read back
 * through the admission's cursor. TnEscritorDeTeste replaces the table-specific part with hooks
 * that record their calls, so PersistirDados writes nothing here and the template's choices can be
 * compared as lists. Rascunho seeds and loads the row each writer holds by reference; the cursors
 * belong to the fixture, so that row outlives the writer. SetUp empties the staging tables, which
 * lets cases reuse contract numbers.
 */
#include "nRuvPersistirAdmissaoAbstract_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvCursoresAdmissao_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvPersistirAdmissaoAbstract_U_test {

using namespace fw;
namespace {

// A writer that only tells what the template called.
class TnEscritorDeTeste : public TPersistirAdmissao {
 public:
  using TPersistirAdmissao::TPersistirAdmissao;
  bool temDados = true;
  bool existe = false;
  std::vector<std::string> chamadas;

 protected:
  void Inserir() override { chamadas.push_back("Inserir"); }
  void Alterar() override { chamadas.push_back("Alterar"); }
  bool ExisteCadastro() override {
    // Recorded as well, so the lists show that existence is asked before the write and not at all
    // without data.
    chamadas.push_back("ExisteCadastro");
    return existe;
  }
  // Not recorded, which is why the expected lists never name it.
  bool TemDados() override { return temDados; }
};

class PersistirAdmissaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    Esvaziar({"DADOSOBRIGATORIOSADMISSAO", "DADOSNAOOBRIGATORIOSADMISSAO", "FUNCCONTRATOPRE"});
  }
  // The staged admission of `contrato`: the preliminary record and its
  // required row, with an empty complement and no PIS date.
  TnClientDataSet& Rascunho(int contrato, TnValor pessoa) {
    Semear("FUNCCONTRATOPRE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"CPFFUNC", "321.654.987-00"},
                               {"MATRICULAESOCIAL", "M"}, {"NOMEFUNC", "Rita Nova"}, {"CODIGOFUNCPESSOA", pessoa}});
    Semear("DADOSOBRIGATORIOSADMISSAO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"COMPLENDER", ""},
                                         {"NUMEROENDER", 12}, {"PISFUNC", "123"}});
    // Loaded after both inserts, since the cursor reads what is in the tables at that moment. The
    // values go in the order company, contract.
    return cursores_.CarregarCursorRascunho({{TnValor(1), TnValor(contrato)}});
  }
  TnCursoresAdmissao cursores_;
};

TEST_P(PersistirAdmissaoTeste, OModeloEscolheEntreInserirEAlterar) {
  TnClientDataSet& rascunho = Rascunho(91, TnValor());
  struct Caso {
    bool temDados;
    bool existe;
    std::vector<std::string> chamadas;
  };
  // The first row says the record exists and still expects no call: lack of data alone must stop
  // the template.
  const Caso casos[] = {{false, true, {}},
                        {true, true, {"ExisteCadastro", "Alterar"}},
                        {true, false, {"ExisteCadastro", "Inserir"}}};
  for (const Caso& c : casos) {
    TnEscritorDeTeste escritor(rascunho);
    escritor.temDados = c.temDados;
    escritor.existe = c.existe;
    // The setter returns the interface, so PersistirDados is reached through it as a caller
    // holding only the interface would reach it.
    iPersistirDadosAdmissao& i = escritor.CadastroEmEdicao(true).PersistirDados();
    EXPECT_EQ(&i, &escritor);
    EXPECT_EQ(escritor.chamadas, c.chamadas);
    EXPECT_TRUE(escritor.CadastroEmEdicao());  // the flag it was given stays
  }
}

TEST_P(PersistirAdmissaoTeste, ContratoEPessoaExistentes) {
  // A contract and person already in the registry are looked up rather than written as constants;
  // the row with the lowest contract code is used.
  auto demo = ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOFUNCPESSOA FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 "
                          "ORDER BY CODIGOFUNCCONTR");
  ASSERT_FALSE(demo->IsEmpty());
  const int contratoDemo = demo->Fields(0).ComoInteger();
  const int pessoaDemo = demo->Fields(1).ComoInteger();
  struct Caso {
    int contrato;
    TnValor pessoa;
    bool contratoExiste;
    int pessoaEdicao;
  };
  // Three ways for a person not to exist: a null code, read as 0; a 0; and a code with no row. All
  // end as -1. Only the last case, staged with registry codes, finds both contract and person.
  const Caso casos[] = {{91, TnValor(), false, -1},
                        {92, TnValor(0), false, -1},
                        {93, TnValor(99999), false, -1},
                        {contratoDemo, TnValor(pessoaDemo), true, pessoaDemo}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contrato);
    TnEscritorDeTeste escritor(Rascunho(c.contrato, c.pessoa));
    escritor.VerificarContratoEmEdicao();
    EXPECT_EQ(escritor.CadastroEmEdicao(), c.contratoExiste);
    EXPECT_EQ(escritor.ExistePessoa(), c.pessoaEdicao > 0);
    EXPECT_EQ(escritor.CodigoFuncPessoaEdicao(), c.pessoaEdicao);
  }
}

TEST_P(PersistirAdmissaoTeste, ColunasChegamAoBancoPeloSeuTipo) {
  // The target row, contract 92, starts with a text, a date and 1, all different from what
  // contract 91 will send. The final count can therefore match only if the update really wrote two
  // nulls and 12.
  Semear("DADOSOBRIGATORIOSADMISSAO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 92}, {"COMPLENDER", "Casa"},
                                       {"DATACADPIS", TnValor(fw::teste::Data("01/01/2020"))}, {"NUMEROENDER", 1}});
  TnEscritorDeTeste escritor(Rascunho(91, TnValor()));
  // The stray spaces must disappear from both the column looked up and the parameter's name.
  escritor.AtribuirParametros({" COMPLENDER", "DATACADPIS ", "NUMEROENDER"}, true);
  escritor.AtribuirParametro("PISFUNC", false);
  const TnParametros& p = escritor.Parametros();
  ASSERT_NE(p.Procurar("pCOMPLENDER"), nullptr);
  // The staged complement is an empty text, yet it arrives as null.
  EXPECT_TRUE(p.Procurar("pCOMPLENDER")->valor.EhNulo());
  ASSERT_NE(p.Procurar("pDATACADPIS"), nullptr);
  EXPECT_TRUE(p.Procurar("pDATACADPIS")->valor.EhNulo());
  // The null keeps its column's type, which is what lets it be bound to a date column on
  // PostgreSQL.
  EXPECT_EQ(p.Procurar("pDATACADPIS")->tipo, TnTipoCampo::Date);
  EXPECT_EQ(p.Procurar("pNUMEROENDER")->valor.ComoInteger(), 12);
  EXPECT_EQ(p.Procurar("PISFUNC")->valor.ComoString(), "123");
  // A name that is not a staged column must fail loudly instead of leaving its parameter unbound.
  EXPECT_THROW(escritor.AtribuirParametro("NAOEXISTE", true), std::exception);
  // Runs the gathered parameters against the real table, with the two nulls passed along with
  // their types; the checks above see only the values in memory.
  ExecutarSQLDireto("UPDATE DADOSOBRIGATORIOSADMISSAO SET COMPLENDER = :pCOMPLENDER, DATACADPIS = :pDATACADPIS, "
                    "NUMEROENDER = :pNUMEROENDER WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :CONTRATO",
                    TnParametros{{"pCOMPLENDER", p.Procurar("pCOMPLENDER")->valor, p.Procurar("pCOMPLENDER")->tipo},
                                 {"pDATACADPIS", p.Procurar("pDATACADPIS")->valor, p.Procurar("pDATACADPIS")->tipo},
                                 {"pNUMEROENDER", p.Procurar("pNUMEROENDER")->valor},
                                 {"CONTRATO", 92}});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DADOSOBRIGATORIOSADMISSAO WHERE CODIGOFUNCCONTR = 92 "
                   "AND COMPLENDER IS NULL AND DATACADPIS IS NULL AND NUMEROENDER = 12"),
            "1;");
  // Takes the parameter's full name, as LimparParametros adds no prefix, and replaces the 12 held
  // under it with a null.
  escritor.LimparParametros({"pNUMEROENDER"});
  EXPECT_TRUE(escritor.Parametros().Procurar("pNUMEROENDER")->valor.EhNulo());
}

TAVIREL_NOS_DOIS_MOTORES(PersistirAdmissaoTeste);

}  // namespace
}  // namespace nRuvPersistirAdmissaoAbstract_U_test
}  // namespace corvane
