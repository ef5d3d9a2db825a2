/*
 * Runs the person and contract writers against the test database and checks both the tables and
 * the staged row they share. The cases cover new records, updates of existing ones, codes that are
 * already taken, and the retry helper on its own. Expected codes are worked out from the highest
 * code present before the writers run, so the cases depend on no other insert happening in
 * between.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "corvane/registries/employee/nGravacaoFuncionarioCompleto_U.h"
#include "corvane/registries/employee/nGravacaoTrabalhador_U.h"
#include "nAdmissaoTeste_U.h"
#include "nRuvPersistirFuncContratoAdmissao_U.h"
#include "nRuvPersistirFuncPessoaAdmissao_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvPersistirFuncionarioAdmissao_U_test {

using namespace fw;
namespace {

// The person writer told the person does not exist, whatever the table says:
// its insert then meets a taken code.
class TnPessoaNovaForcada : public TPersistirFuncPessoaAdmissao {
 public:
  using TPersistirFuncPessoaAdmissao::TPersistirFuncPessoaAdmissao;

 protected:
  // Skips the base check altogether, so the contract flag is not set by it either. Tests using
  // this class pass the flag to the contract writer themselves.
  bool ExisteCadastro() override { return false; }
};

class PersistirFuncionarioAdmissaoTeste : public corvane::teste::TnAdmissaoTransacaoTeste {
 protected:
  // The chain's first two writers, the flag handed on.
  void Gravar(TnClientDataSet& rascunho) {
    // The person goes first: it leaves its code in the staged row, which the contract insert
    // reads, and it finds out whether the contract exists.
    TPersistirFuncPessoaAdmissao pessoa(rascunho);
    pessoa.PersistirDados();
    TPersistirFuncContratoAdmissao contrato(rascunho);
    // The flag is read only after the person writer has run, since that is when it is determined.
    contrato.CadastroEmEdicao(pessoa.CadastroEmEdicao()).PersistirDados();
  }
  // Counts entries of company 1 only, so a test can check for exactly one or for no change.
  int Sefip(int contrato) {
    return Um("SELECT COUNT(*) FROM ALTERACAOSEFIP WHERE CODIGOEMPRESA = 1 AND CODIGOALTERSEFIP = 999 "
              "AND CODIGOFUNCCONTR = " + std::to_string(contrato));
  }
};

// Three new contracts in one run. They cover a person code staged as 0 and as null, which both
// lead to a new person, and the three ways the option date is chosen.
TEST_P(PersistirFuncionarioAdmissaoTeste, PessoaEContratoNovos) {
  const int proxima = Um("SELECT MAX(CODIGOFUNCPESSOA) FROM FUNCPESSOA") + 1;
  struct Caso {
    int contrato;
    TnValor pessoa;
    const char* optante;
    TnValor opcao;
    const char* dataOpcao;
  };
  // The first case opts with a date and keeps 15/04/2026. The second opts without one and the
  // third does not opt, so both fall back to the admission date, 01/04/2026.
  const Caso casos[] = {{9101, TnValor(0), "1", TnValor(fw::teste::Data("15/04/2026")), "15/04/2026"},
                        {9102, TnValor(), "1", TnValor(), "01/04/2026"},
                        {9103, TnValor(0), "0", TnValor(fw::teste::Data("15/04/2026")), "01/04/2026"}};
  // Each case inserts one person, so the expected code goes up by one per round.
  int esperada = proxima;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contrato);
    TnClientDataSet& rascunho =
        Rascunho(c.contrato, c.pessoa, {{"OPTANTEFGTS", c.optante}, {"DATAOPCAOFGTS", c.opcao}});
    Gravar(rascunho);
    EXPECT_EQ(rascunho.FieldByName("CODIGOFUNCPESSOA").ComoInteger(), esperada);
    const std::string k = std::to_string(c.contrato);
    EXPECT_EQ(Linhas("SELECT NOMEFUNC, COMPLENDER, SEXO FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = " +
                     std::to_string(esperada)),
              "Rita Nova,,2;");
    // The joined text above shows a null and an empty string alike, so the null is checked by a
    // query of its own.
    EXPECT_EQ(Um("SELECT COUNT(*) FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = " + std::to_string(esperada) +
                 " AND COMPLENDER IS NULL"),
              1);
    // STATUSSINCKIV and PREVTERMAFASTVT show the values set by the insert's preparation, not
    // staged ones.
    EXPECT_EQ(Linhas("SELECT CODIGOFUNCPESSOA, ENVIOUPRORROGESOCIAL, STATUSSINCKIV, DATAOPCAOFGTS, PREVTERMAFASTVT "
                     "FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + k),
              std::to_string(esperada) + ",0,0," + c.dataOpcao + ",0;");
    EXPECT_EQ(Sefip(c.contrato), 1);
    ++esperada;
  }
}

// Covers the two ways to reach the person update: a staged person code with a new contract, and an
// existing contract whose staged person code is 0.
TEST_P(PersistirFuncionarioAdmissaoTeste, PessoaOuContratoExistentesSaoAlterados) {
  auto demo = ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOFUNCPESSOA FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 "
                          "ORDER BY CODIGOFUNCCONTR");
  const int contratoDemo = demo->Fields(0).ComoInteger();
  const int pessoaDemo = demo->Fields(1).ComoInteger();
  // Taken before both writes; the count must stay the same after each, which proves that no person
  // was inserted.
  const int pessoas = Um("SELECT COUNT(*) FROM FUNCPESSOA");
  // The person registry checks the CPF: the demo person's own.
  const std::string cpf =
      ExecutarSQL("SELECT CPFFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = " + std::to_string(pessoaDemo))
          ->Fields(0)
          .ComoString();
  // An existing person with a new contract: the person updated, not inserted.
  TnClientDataSet& novo = Rascunho(9201, TnValor(pessoaDemo), {{"GRAUINSTR", 9}}, "", cpf);
  Gravar(novo);
  EXPECT_EQ(Um("SELECT COUNT(*) FROM FUNCPESSOA"), pessoas);
  EXPECT_EQ(Um("SELECT GRAUINSTR FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = " + std::to_string(pessoaDemo)), 9);
  // The new contract must point to the existing person, so the staged person code has to survive
  // the update.
  EXPECT_EQ(Um("SELECT CODIGOFUNCPESSOA FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 9201"),
            pessoaDemo);
  // An existing contract: both through their registries, no SEFIP entry.
  TnClientDataSet& existente = Rascunho(
      contratoDemo, TnValor(0),
      {{"GRAUINSTR", 5},
       {"PERPGTO", 2},
       {"RECEBEADTO", Um("SELECT RECEBEADTO FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                         std::to_string(contratoDemo))}},
      "", cpf);
  // Its admission date and advance as they are: the registry refuses to move
  // an admission with vacation receipts.
  const std::string chave = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + std::to_string(contratoDemo);
  ExecutarSQLDireto("UPDATE FUNCCONTRATOPRE SET DATAADM = (SELECT C.DATAADM FROM FUNCCONTRATO C" + chave + ")" + chave);
  ExecutarSQLDireto("UPDATE DADOSOBRIGATORIOSADMISSAO SET PERCADTO = (SELECT C.PERCADTO FROM FUNCCONTRATO C" + chave +
                    "), OPTANTEFGTS = (SELECT C.OPTANTEFGTS FROM FUNCCONTRATO C" + chave + ")" + chave);
  // The updates above went straight to the tables, so the cursor is loaded again; otherwise the
  // writers would still work from the earlier values.
  cursores_.CarregarCursorRascunho({{TnValor(1), TnValor(contratoDemo)}});
  // The demo contract may already have entries, so the test compares with this count instead of
  // expecting zero.
  const int sefipAntes = Sefip(contratoDemo);
  // The contract registry's own rules run, its question among them.
  Responder({"Sim", "Sim"});
  Gravar(existente);
  EXPECT_EQ(Um("SELECT COUNT(*) FROM FUNCPESSOA"), pessoas);
  // The person was staged as 0, so this value can only arrive if the writer found the person
  // through the contract.
  EXPECT_EQ(Um("SELECT GRAUINSTR FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = " + std::to_string(pessoaDemo)), 5);
  EXPECT_EQ(Um("SELECT PERPGTO FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
               std::to_string(contratoDemo)),
            2);
  EXPECT_EQ(Sefip(contratoDemo), sefipAntes);
}

// Both writers are made to insert over codes already in use and must move to the next free ones.
// The staged row, the contract row and the SEFIP entry must all agree on the new codes.
TEST_P(PersistirFuncionarioAdmissaoTeste, CodigosTomadosPassamAoProximoLivre) {
  const int maiorContrato = Um("SELECT MAX(CODIGOFUNCCONTR) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1");
  const int maiorPessoa = Um("SELECT MAX(CODIGOFUNCPESSOA) FROM FUNCPESSOA");
  struct Caso {
    int contrato;           // staged, already taken
    const char* matricula;  // staged registration ("" = the contract code)
    const char* gravada;    // registration written ("" = the new code)
  };
  // Contract 1 is staged with registration "1", which equals its code and so moves with it.
  // Contract 2 is staged with "OUTRA", which must be written unchanged.
  const Caso casos[] = {{1, "", ""}, {2, "OUTRA", "OUTRA"}};
  // If the highest contract code is 40, the first case must end at 41 and the second at 42; the
  // person codes advance in the same way.
  int esperado = maiorContrato + 1;
  int pessoaEsperada = maiorPessoa + 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contrato);
    TnClientDataSet& rascunho =
        Rascunho(c.contrato, TnValor(1), {}, *c.matricula ? c.matricula : std::to_string(c.contrato));
    // Person 1 and contract c.contrato are taken: the writers are told they are new.
    TnPessoaNovaForcada pessoa(rascunho);
    pessoa.PersistirDados();
    EXPECT_EQ(rascunho.FieldByName("CODIGOFUNCPESSOA").ComoInteger(), pessoaEsperada);
    TPersistirFuncContratoAdmissao contrato(rascunho);
    // The false flag forces the insert path even though the contract code exists.
    contrato.CadastroEmEdicao(false).PersistirDados();
    // The later writers read the code written.
    EXPECT_EQ(rascunho.FieldByName("CODIGOFUNCCONTR").ComoInteger(), esperado);
    const std::string gravada = *c.gravada ? c.gravada : std::to_string(esperado);
    EXPECT_EQ(rascunho.FieldByName("MATRICULAESOCIAL").ComoString(), gravada);
    EXPECT_EQ(Linhas("SELECT MATRICULAESOCIAL, CODIGOFUNCPESSOA FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 "
                     "AND CODIGOFUNCCONTR = " + std::to_string(esperado)),
              gravada + "," + std::to_string(pessoaEsperada) + ";");
    // The entry is looked up under the new code, which fails if the writer registers the code it
    // first tried.
    EXPECT_EQ(Sefip(esperado), 1);
    ++esperado;
    ++pessoaEsperada;
  }
}

// Tests the retry helper without the writers, on a small table with one code taken. It separates a
// taken code, which is tried again up to a limit, from other errors, which are passed on at once.
TEST_P(PersistirFuncionarioAdmissaoTeste, DezCodigosTomadosOuOutroErro) {
  Esvaziar({"LOCALCONTABIL"});
  Semear("LOCALCONTABIL", {{"CODIGOEMPRESA", 1}, {"CODIGOLOCALCTB", 5}, {"DESCRLOCALCTB", "Tomado"}});
  const char* sql = "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (1, :C, :N)";
  // The same taken code offered again and again: the messages after ten tries.
  for (const char* mensagem : {kMsgCodigoPessoaINS, kMsgCodigoContratoINS}) {
    // Code 5 is both the first value and the one the generator returns, so no attempt can succeed.
    TnParametros p{{"C", 5}, {"N", "Repetido"}};
    int trocas = 0;
    const std::string erro = Erro([&] {
      InserirTrabalhadorComCodigoLivre(
          sql, p, "C", [] { return 5; }, [&](std::int64_t) { ++trocas; }, mensagem, std::chrono::milliseconds(1));
    });
    EXPECT_EQ(erro, mensagem);
    // The callback runs once per attempt, so its count equals the limit.
    EXPECT_EQ(trocas, kTentativasCodigoTrabalhador);
  }
  // Any other refusal at once, and the transaction goes on.
  int trocas = 0;
  TnParametros nulo;
  // Code 6 is free, so the refusal comes from the null description and not from the key. The
  // generator's 7 must never be asked for, hence zero changes below.
  nulo.Adicionar("C", 6).Nulo("N", TnTipoCampo::String);
  const std::string erro = Erro([&] {
    InserirTrabalhadorComCodigoLivre(
        sql, nulo, "C", [] { return 7; }, [&](std::int64_t) { ++trocas; }, kMsgCodigoPessoaINS,
        std::chrono::milliseconds(1));
  });
  EXPECT_FALSE(erro.empty());
  EXPECT_NE(erro, kMsgCodigoPessoaINS);
  EXPECT_EQ(trocas, 0);
  // The same code 6 now goes in with a description, which shows that the refused insert left no
  // row and the transaction still accepts statements.
  ExecutarSQLDireto(sql, TnParametros{{"C", 6}, {"N", "Depois"}});
  EXPECT_EQ(Linhas("SELECT CODIGOLOCALCTB FROM LOCALCONTABIL WHERE CODIGOEMPRESA = 1 ORDER BY 1"), "5;6;");
}

// TEST_P only defines the tests; the fixture must also be instantiated with parameters for them to
// run.
TAVIREL_NOS_DOIS_MOTORES(PersistirFuncionarioAdmissaoTeste);

}  // namespace
}  // namespace nRuvPersistirFuncionarioAdmissao_U_test
}  // namespace corvane
