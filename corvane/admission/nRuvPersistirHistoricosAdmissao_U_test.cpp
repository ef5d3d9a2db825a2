/*
 * Runs single history writers over staged admissions and checks the rows they leave in their
 * tables. Every test stages a contract, loads the staged row with Carregar and passes it to a
 * writer through Escrever, then compares counts or the rows as text. Some tests run several cases
 * over the same tables, so a case can depend on what the one before it wrote, or has to undo it
 * first.
 */
#include "nRuvPersistirHistoricosAdmissao_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nAdmissaoTeste_U.h"
#include "nRuvPersistirHistoricosLocalAdmissao_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {
namespace nRuvPersistirHistoricosAdmissao_U_test {

using namespace fw;
namespace {

class PersistirHistoricosAdmissaoTeste : public corvane::teste::TnAdmissaoTransacaoTeste {
 protected:
  // Takes the loaded row instead of a contract code, so that several writers can run over the same
  // staged row, as the last test does.
  template <class W>
  void Escrever(TnClientDataSet& rascunho, bool existente) {
    W escritor(rascunho);
    escritor.CadastroEmEdicao(existente).PersistirDados();
  }
  // Starts with a space and with WHERE, so it goes straight after a table name and further
  // conditions follow with AND.
  static std::string Chave(int contrato) {
    return " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + std::to_string(contrato);
  }
};

TEST_P(PersistirHistoricosAdmissaoTeste, ContratoExistenteSoGravaOQueDifere) {
  const int contrato = Um("SELECT MIN(CODIGOFUNCCONTR) FROM FUNCESCALA WHERE CODIGOEMPRESA = 1");
  TnColunas atual;
  // Newest first, so that the row copied is the latest, the one the writer will compare with.
  CopiarLinha(atual, "SELECT CODIGOESCALA, CODIGOMOTIVO, REGIMEJOR, TIPOJORNADA, DESCRTIPOJORNADA, TEMPOPARCIAL, "
                     "DATAINICIAL FROM FUNCESCALA" + Chave(contrato) + " ORDER BY DATAINICIAL DESC");
  const TnData ultima = atual["DATAINICIAL"].ComoData();
  // The date is kept in ultima and removed from the values to stage; each case gives its reference
  // date through DATAHORACADAST instead.
  atual.erase("DATAINICIAL");
  // One above the highest code is a schedule no history row has yet, so staging it is certain to
  // differ.
  const int outra = Um("SELECT MAX(CODIGOESCALA) FROM ESCALA") + 1;
  Semear("ESCALA", {{"CODIGOESCALA", outra}, {"DESCRESCALA", "Outra"}});
  const int linhas = Um("SELECT COUNT(*) FROM FUNCESCALA" + Chave(contrato));
  struct Caso {
    TnData cadastro;  // the reference date of an existing contract
    bool muda;
    int linhas;
    const char* ultimaEscala;  // "" as before
  };
  // Staged as the latest row, then another schedule on its date, then the
  // first schedule again ten days later.
  const Caso casos[] = {{ultima.SomarDias(10), false, linhas, ""},
                        {ultima, true, linhas, "outra"},
                        {ultima.SomarDias(10), false, linhas + 1, ""}};
  // The cases build on each other. With a latest row of 01/03, the first stages equal values on
  // 11/03 and writes nothing; the second stages another schedule on 01/03 and updates that row;
  // the third stages the first schedule on 11/03, which now differs from the updated row, and
  // inserts. Reordering them would break the expected counts.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cadastro.ParaTextoBR());
    // The same contract is staged in every case, so the previous staging has to go first.
    Esvaziar({"DADOSOBRIGATORIOSADMISSAO", "DADOSNAOOBRIGATORIOSADMISSAO", "FUNCCONTRATOPRE"});
    // A fresh copy, so the schedule changed in the second case does not carry over to the third.
    TnColunas dob = atual;
    dob["DATAHORACADAST"] = TnValor(TnDataHora(c.cadastro));
    if (c.muda) dob["CODIGOESCALA"] = TnValor(outra);
    Encenar(contrato, TnValor(0), dob);
    Escrever<TPersistirHistoricoFuncEscala>(Carregar(contrato), true);
    EXPECT_EQ(Um("SELECT COUNT(*) FROM FUNCESCALA" + Chave(contrato)), c.linhas);
    const int escala = Um("SELECT CODIGOESCALA FROM FUNCESCALA" + Chave(contrato) +
                          " AND DATAINICIAL = (SELECT MAX(DATAINICIAL) FROM FUNCESCALA" + Chave(contrato) + ")");
    // An empty ultimaEscala has a terminating zero as its first character, which reads as false
    // and selects the original schedule.
    EXPECT_EQ(escala, *c.ultimaEscala ? outra : atual["CODIGOESCALA"].ComoInteger());
  }
}

TEST_P(PersistirHistoricosAdmissaoTeste, LocalNumeraFichaETransferenciaDeEntrada) {
  const int estab = Um("SELECT MIN(CODIGOESTAB) FROM FUNCLOCAL WHERE CODIGOEMPRESA = 1");
  // Gives every row of the establishment the number 41, which makes 42 the next free one.
  ExecutarSQLDireto("UPDATE FUNCLOCAL SET FICHAREG = 41 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = " +
                    std::to_string(estab));
  const int tipo = Um("SELECT MIN(CODIGOTIPOCONTR) FROM TIPOCONTRATO");
  const int diretor = Um("SELECT MAX(CODIGOTIPOCONTR) FROM TIPOCONTRATO");
  // The two updates below give these types different values, which needs two separate rows.
  ASSERT_NE(tipo, diretor);
  ExecutarSQLDireto("UPDATE TIPOCONTRATO SET TIPOCONTR = '01' WHERE CODIGOTIPOCONTR = " + std::to_string(tipo));
  ExecutarSQLDireto("UPDATE TIPOCONTRATO SET TIPOCONTR = '04' WHERE CODIGOTIPOCONTR = " + std::to_string(diretor));
  struct Caso {
    int contrato;
    const char* informatizado;
    int tipoContrato;
    int ficha;
    const char* caged;
    const char* esperado;  // DATATRANSF, TIPOAFASTSEFIP, FICHAREG, LIVROREG
  };
  // With the setting at "1", a staged 0 or the taken 41 becomes 42, the free 50 is kept, and the
  // second contract type gets neither number nor book. With "0" the staged 7 is kept and 0 is left
  // empty. The last case also changes TIPOADMCAGED to "70", and then the transfer date and N3 are
  // expected.
  const Caso casos[] = {
      {9601, "1", tipo, 0, "10", "01/04/2026,,42,0;"},
      {9602, "1", tipo, 50, "10", "01/04/2026,,50,0;"},
      {9603, "1", tipo, 41, "10", "01/04/2026,,42,0;"},
      {9604, "1", diretor, 41, "10", "01/04/2026,,,;"},
      {9605, "0", tipo, 7, "10", "01/04/2026,,7,3;"},
      {9606, "0", tipo, 0, "70", "15/03/2026,N3,,3;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contrato);
    // Repeated for every case because the earlier ones added rows here: the 50 written for 9602
    // would otherwise stand above 41 when 9603 expects 42.
    ExecutarSQLDireto("UPDATE FUNCLOCAL SET FICHAREG = 41 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = " +
                      std::to_string(estab));
    Contexto().SetarValorExternalVar("gRegistroInformat", c.informatizado);
    // The transfer date of 15/03 is staged in all cases but expected only in the last; the others
    // show the admission date, 01/04.
    Encenar(c.contrato, TnValor(0),
            {{"CODIGOESTAB", estab}, {"FICHAREG", c.ficha}, {"LIVROREG", 3}, {"FOLHALIVROREG", 4},
             {"TIPOADMCAGED", c.caged}, {"DATATRANSFEMP", TnValor(fw::teste::Data("15/03/2026"))},
             {"DATAHORACADAST", TnValor(TnDataHora::Agora())}},
            "", "321.654.987-00", {{"CODIGOTIPOCONTR", c.tipoContrato}});
    Escrever<TPersistirHistoricoFuncLocal>(Carregar(c.contrato), false);
    EXPECT_EQ(Linhas("SELECT DATATRANSF, TIPOAFASTSEFIP, FICHAREG, LIVROREG FROM FUNCLOCAL" + Chave(c.contrato)),
              c.esperado);
  }
}

TEST_P(PersistirHistoricosAdmissaoTeste, LocalContabilNenhumUmaVezEConvocacaoSoDoIntermitente) {
  // Both tables are compared whole, without a contract filter, so they have to start empty.
  Esvaziar({"FUNCLOCALCTB", "LOCALCONTABIL"});
  // Two contracts without an accounting location: the first write creates the "Nenhum" entry, and
  // the second must reuse it instead of adding another.
  for (int contrato : {9701, 9702}) {
    Encenar(contrato, TnValor(0), {{"CODIGOLOCALCTB", 0}, {"LOCALCTBRATEIO", 1}});
    Escrever<TPersistirHistoricoFuncLocalContabil>(Carregar(contrato), false);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOLOCALCTB, DESCRLOCALCTB FROM LOCALCONTABIL"), "0,Nenhum;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAOPCAO FROM FUNCLOCALCTB ORDER BY 1"),
            "9701,01/04/2026;9702,01/04/2026;");

  struct Caso {
    int contrato;
    int categoria;
    const char* esperado;
  };
  const Caso casos[] = {{9711, 101, ""}, {9712, 111, "3,05/04/2026,,,SP;"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.categoria);
    // The convocation is staged for both contracts, so the category alone decides: 101 leaves no
    // row and 111 writes one. The time and place indicator are not staged and come back empty.
    Encenar(c.contrato, TnValor(0), {}, "", "321.654.987-00", {{"CATEGESOCIAL", c.categoria}},
            {{"CODIGOCONVOCACAO", 3}, {"DATACONVOCACAO", TnValor(fw::teste::Data("05/04/2026"))},
             {"DATAPAGAMENTO", TnValor(fw::teste::Data("10/04/2026"))}, {"SITUACAO", 1}, {"STATUS", 1},
             {"SIGLAESTADOLOCAL", "SP"}});
    Escrever<TPersistirHistoricoFuncContrIntermitente>(Carregar(c.contrato), false);
    EXPECT_EQ(Linhas("SELECT CODIGOCONVOCACAO, DATACONVOCACAO, HORASITUACAO, INDICATIVOLOCAL, SIGLAESTADO "
                     "FROM FUNCCONTRINTERMITENTE" + Chave(c.contrato)),
              c.esperado);
  }
}

TEST_P(PersistirHistoricosAdmissaoTeste, SemCodigoNadaEUniaoZeroAinda) {
  // A null union and zero codes are staged together to show the difference: the union's writer has
  // no code it depends on, while insurance and qualification need one above 0.
  Encenar(9801, TnValor(0), {}, "", "321.654.987-00", {{"CODIGOSIND", TnValor()}},
          {{"CODIGOSEGURO", 0}, {"CODIGOQUALIF", 0}});
  TnClientDataSet& rascunho = Carregar(9801);
  Escrever<TPersistirHistoricoFuncSindicato>(rascunho, false);
  Escrever<TPersistirHistoricoFuncSeguro>(rascunho, false);
  Escrever<TPersistirHistoricoFuncQualif>(rascunho, false);
  Escrever<TPersistirHistoricoFuncSalario>(rascunho, false);
  // The null union is written as 0, so the contract still gets its union row.
  EXPECT_EQ(Linhas("SELECT CODIGOSIND, ORIGEMDADO FROM FUNCSINDICATO" + Chave(9801)), "0,2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCSEGURO" + Chave(9801)), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCQUALIF" + Chave(9801)), "0;");
  // This is the contract's first salary row, so its sequence is 1.
  EXPECT_EQ(Linhas("SELECT SEQ, DATAEFEITO FROM FUNCSALARIO" + Chave(9801)), "1,;");
}

TAVIREL_NOS_DOIS_MOTORES(PersistirHistoricosAdmissaoTeste);

}  // namespace
}  // namespace nRuvPersistirHistoricosAdmissao_U_test
}  // namespace corvane
