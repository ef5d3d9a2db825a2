/*
 * Checks which DEPENDENTE rows an admission leaves behind, and under which codes. Each case stages
 * an admission with Encenar, seeds wizard or portal dependants where it needs them, runs the
 * writer once through Escrever and compares the rows read back as text. The order matters: the
 * writer reads the staged tables and the controller's source contract during that one run, so both
 * must be set before it. Expected codes are worked out from the data already in the table, except
 * for contracts the test creates itself.
 */
#include "nRuvPersistirHistoricoDependente_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nAdmissaoTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {
namespace nRuvPersistirHistoricoDependente_U_test {

using namespace fw;
namespace {

class PersistirHistoricoDependenteTeste : public corvane::teste::TnAdmissaoTransacaoTeste {
 protected:
  // The row carries no contract code: company, CPF and admission date are what tie it to a staged
  // admission. Sex, birth date and certificate date are fixed, which is why an expected wizard
  // child ends in "1,10/10/2020,02/04/2026".
  void DependenteRascunho(const std::string& cpf, int codigo, const char* nome, const char* parentesco) {
    Semear("DEPENDENTERASCUNHO", {{"CODIGOEMPRESA", 1}, {"CPFFUNC", cpf},
                                  {"DATAADM", TnValor(fw::teste::Data("01/04/2026"))}, {"CODIGODEPEND", codigo},
                                  {"NOMEDEPEND", nome}, {"DATANASC", TnValor(fw::teste::Data("10/10/2020"))},
                                  {"PARENTESCO", parentesco}, {"SEXO", 1},
                                  {"ENTREGACERT", TnValor(fw::teste::Data("02/04/2026"))}});
  }
  // Ordering by code makes the text show the numbering as well as the content. A column without a
  // value prints as nothing, so a parent's row ends in "01/01/1900,;".
  std::string Dependentes(int contrato) {
    return Linhas("SELECT CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO, DATANASC, ENTREGACERT FROM DEPENDENTE "
                  "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + std::to_string(contrato) + " ORDER BY 1");
  }
  // The flag is what ExisteCadastro returns: false stands for a new contract, true for one whose
  // own dependants may be updated.
  void Escrever(int contrato, bool existente) {
    TPersistirHistoricoDependente escritor(Carregar(contrato));
    escritor.CadastroEmEdicao(existente).PersistirDados();
  }
};

TEST_P(PersistirHistoricoDependenteTeste, PaisDoRascunhoEOsDependentesDoAssistente) {
  struct Caso {
    int contrato;
    const char* cpf;
    const char* pai;
    const char* esperado;
  };
  // Codes run on without gaps. With both parents named the mother takes 1, the father 2 and the
  // child 3; when the father's name is blank the child moves up to 2.
  const Caso casos[] = {
      {9901, "111.111.111-11", "José Novo",
       "1,Maria Nova,03,2,01/01/1900,;2,José Novo,03,1,01/01/1900,;3,Ana Nova,01,1,10/10/2020,02/04/2026;"},
      // A father's name of blanks writes no father.
      {9902, "222.222.222-22", "   ", "1,Maria Nova,03,2,01/01/1900,;2,Ana Nova,01,1,10/10/2020,02/04/2026;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contrato);
    // Both cases run in the same test, so each has its own contract and CPF; sharing a CPF would
    // let one case pick up the other's wizard rows.
    Encenar(c.contrato, TnValor(0), {{"PAI", c.pai}, {"MAE", "Maria Nova"}}, "", c.cpf);
    // Seeded as code 1 but expected as 3 or 2: the code typed in the wizard is not the one
    // written.
    DependenteRascunho(c.cpf, 1, "Ana Nova", "01");
    // A parent typed in the wizard is never copied.
    DependenteRascunho(c.cpf, 2, "Pai do Assistente", "03");
    // Any value other than -1 would do here, since the check after the write is that the source
    // contract was reset.
    ControleAdmissao().codigoFuncContrOrigem = 5;
    Escrever(c.contrato, false);
    EXPECT_EQ(Dependentes(c.contrato), c.esperado);
    EXPECT_EQ(ControleAdmissao().codigoFuncContrOrigem, -1);
  }
}

TEST_P(PersistirHistoricoDependenteTeste, ContratoAnteriorEPortal) {
  // Needs a contract with at least one dependant who is not a parent, because the certificate
  // check further down looks at those rows alone. The first row gives the lowest such contract.
  auto origem = ExecutarSQL(
      "SELECT FP.CPFFUNC, D.CODIGOFUNCCONTR FROM DEPENDENTE D JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = "
      "D.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = "
      "FC.CODIGOFUNCPESSOA WHERE D.CODIGOEMPRESA = 1 AND D.PARENTESCO <> '03' ORDER BY D.CODIGOFUNCCONTR");
  ASSERT_FALSE(origem->IsEmpty());
  const std::string cpf = origem->FieldByName("CPFFUNC").ComoString();
  // The CPF's latest contract in the company is the one with dependants.
  const int anterior = origem->FieldByName("CODIGOFUNCCONTR").ComoInteger();
  // Dates this contract 01/01/2026, before the staged admission of 01/04/2026, so that it counts
  // as the worker's latest earlier contract.
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATAADM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                        std::to_string(anterior),
                    TnParametros{{"D", TnValor(fw::teste::Data("01/01/2026"))}});
  // Taken before the write, as the reference for both the codes and the names of the copied rows.
  const std::string copiados = Linhas(
      "SELECT CODIGODEPEND, NOMEDEPEND FROM DEPENDENTE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
      std::to_string(anterior) + " ORDER BY 1");
  const int maior = Um("SELECT MAX(CODIGODEPEND) FROM DEPENDENTE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                       std::to_string(anterior));
  Encenar(9911, TnValor(0), {}, "", cpf);
  // Portal rows are tied to the contract code, not to the CPF. The seeded code 1 is not kept: if
  // the copied dependants end at 3, this one is expected as 4.
  Semear("DEPENDENTERASCUNHOKIV", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 9911}, {"CODIGODEPEND", 1},
                                   {"NOMEDEPEND", "Do Portal"}, {"DATANASC", TnValor(fw::teste::Data("01/01/2021"))},
                                   {"PARENTESCO", "01"}, {"SEXO", 1}, {"ESTADOCIVIL", 2}, {"GRAUINSTR", 7},
                                   {"FORMACONTROLEIR", 1}, {"FUMANTE", "0"}, {"CONSOMEALCOOL", "0"}});
  ControleAdmissao().codigoEmpresaOrigem = 1;
  ControleAdmissao().codigoFuncContrOrigem = anterior;
  Escrever(9911, false);
  EXPECT_EQ(Linhas("SELECT CODIGODEPEND, NOMEDEPEND FROM DEPENDENTE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 9911 "
                   "AND CODIGODEPEND <= " + std::to_string(maior) + " ORDER BY 1"),
            copiados);
  EXPECT_EQ(Um("SELECT COUNT(*) FROM DEPENDENTE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 9911 "
               "AND DATAVACIN IS NOT NULL"),
            0);
  // DISTINCT gives a single date only if every non-parent row has it, the copied ones and the
  // portal's alike; one empty certificate date would add a second entry.
  EXPECT_EQ(Linhas("SELECT DISTINCT ENTREGACERT FROM DEPENDENTE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 9911 "
                   "AND PARENTESCO <> '03'"),
            "01/04/2026;");
  // The portal's dependant follows the last code written.
  EXPECT_EQ(Linhas("SELECT CODIGODEPEND FROM DEPENDENTE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 9911 "
                   "AND NOMEDEPEND = 'Do Portal'"),
            std::to_string(maior + 1) + ";");
  EXPECT_EQ(ControleAdmissao().codigoFuncContrOrigem, -1);
}

TEST_P(PersistirHistoricoDependenteTeste, ContratoExistenteRecebeOsDoAssistente) {
  const int contrato = Um("SELECT MIN(CODIGOFUNCCONTR) FROM DEPENDENTE WHERE CODIGOEMPRESA = 1");
  const int maior = Um("SELECT MAX(CODIGODEPEND) FROM DEPENDENTE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                       std::to_string(contrato));
  const int antes = Um("SELECT COUNT(*) FROM DEPENDENTE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                       std::to_string(contrato));
  // The contract already has dependants, and the CPF is one used just for this wizard row, so
  // exactly one new dependant is expected.
  Encenar(contrato, TnValor(0), {}, "", "333.333.333-33");
  DependenteRascunho("333.333.333-33", 1, "Novo Filho", "01");
  Escrever(contrato, true);
  // One more row than before means the contract's own dependants were not inserted a second time.
  EXPECT_EQ(Um("SELECT COUNT(*) FROM DEPENDENTE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
               std::to_string(contrato)),
            antes + 1);
  // The query has no contract filter, so the single expected code also shows that the child was
  // written to one contract only.
  EXPECT_EQ(Linhas("SELECT CODIGODEPEND FROM DEPENDENTE WHERE CODIGOEMPRESA = 1 AND NOMEDEPEND = 'Novo Filho'"),
            std::to_string(maior + 1) + ";");
}

TAVIREL_NOS_DOIS_MOTORES(PersistirHistoricoDependenteTeste);

}  // namespace
}  // namespace nRuvPersistirHistoricoDependente_U_test
}  // namespace corvane
