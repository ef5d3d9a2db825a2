/*
 * Exercises the admission's cursors, and the statements that clean up or update its staging
 * tables, against a database. Each case seeds what it needs through the fixture, runs a cursor or
 * a statement, and checks rows, field counts or what is left in a table. The fixture empties the
 * seeded tables before each case, so the exact counts hold. The cases are parameterized, and the
 * macro at the end instantiates them.
 */
#include "nRuvCursoresAdmissao_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvSQLCursoresAdmissao_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvCursoresAdmissao_U_test {

using namespace fw;
namespace {

// Contracts 91 and 92 are both seeded with this CPF, so a statement that matched on the CPF alone
// would reach both.
constexpr const char* kCpf = "321.654.987-00";

class CursoresAdmissaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // These are the seven tables the cases seed. The person list and TIPOCONTRATO are not emptied,
    // because their cases read rows they do not create.
    Esvaziar({"DEPENDENTERASCUNHO", "DEPENDENTERASCUNHOKIV", "DADOSOBRIGATORIOSADMISSAO",
              "DADOSNAOOBRIGATORIOSADMISSAO", "FUNCCONTRATOPRE", "DADOSXMLADMISSAO", "ESOCIALPORTABILIDADE"});
  }
  // A preliminary record of the CPF under `contrato`, with its required row
  // and, when asked, its optional row.
  void Preliminar(int contrato, const char* nome, bool comNaoObrigatorio) {
    // The registration follows the contract, so 91 gets "M91". The integrated mark starts at "0",
    // and the dependants case has to set it to "1" before its delete finds anything.
    Semear("FUNCCONTRATOPRE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"CPFFUNC", kCpf},
                               {"MATRICULAESOCIAL", "M" + std::to_string(contrato)}, {"NOMEFUNC", nome},
                               {"DATAADM", TnValor(fw::teste::Data("01/04/2026"))}, {"CODIGOUSUARIO", 7},
                               {"INTEGRADOFUNCCONTRATO", "0"}});
    // The user (8) and the name differ from the preliminary row's 7 and `nome`, so a joined read
    // shows which table a shared column came from.
    Semear("DADOSOBRIGATORIOSADMISSAO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato},
                                         {"PISFUNC", "123.45678.90-1"}, {"CODIGOUSUARIO", 8},
                                         {"NOMEFUNC", "Nome do passo"}});
    if (comNaoObrigatorio)
      Semear("DADOSNAOOBRIGATORIOSADMISSAO",
             {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"NOMESOCIAL", "Social"}});
  }
  // A draft dependant carries no contract number: it is tied to the preliminary record by company,
  // CPF and admission date, so the date here must stay equal to the one in Preliminar.
  void Dependente(int codigo) {
    Semear("DEPENDENTERASCUNHO", {{"CODIGOEMPRESA", 1}, {"CPFFUNC", kCpf}, {"DATAADM", TnValor(fw::teste::Data("01/04/2026"))},
                                  {"CODIGODEPEND", codigo}, {"NOMEDEPEND", "Filho"},
                                  {"DATANASC", TnValor(fw::teste::Data("01/01/2020"))}, {"PARENTESCO", "01"}});
  }
  // Company first, then contract; the values carry no names, so their order matters.
  static TParamsCursoresAdmissao Chave(int contrato) { return {{TnValor(1), TnValor(contrato)}}; }
  // Gives the number of rows the statement changed, which the cases compare with the number they
  // expect.
  std::int64_t Executar(const TnSQLAdmissao& s) { return ExecutarSQLDireto(s.sql, s.parametros); }
};

TEST_P(CursoresAdmissaoTeste, RascunhoSemDadosNaoObrigatoriosDaUmaLinhaComNulos) {
  Preliminar(91, "Rita Nova", false);
  TnCursoresAdmissao cursores;
  TnClientDataSet& ds = cursores.CarregarCursorRascunho(Chave(91));
  ASSERT_EQ(ds.RecordCount(), 1);
  // The columns of the three tables side by side: 39 + 149 + 114 = 302. Names that occur in more
  // than one table are therefore not merged, and a column added to any of them changes this sum.
  EXPECT_EQ(ds.FieldCount(), 39 + 149 + 114);
  // With no optional row seeded, the contract must still come back, its optional columns null.
  EXPECT_TRUE(ds.FieldByName("NOMESOCIAL").EhNulo());
  EXPECT_TRUE(ds.FieldByName("FRMTRIBUT").EhNulo());
  EXPECT_EQ(ds.FieldByName("PISFUNC").ComoString(), "123.45678.90-1");
  // A name the tables share reads the preliminary record's.
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").ComoString(), "Rita Nova");
  // 7 is the preliminary row's user; 8 would mean the required row's column was read.
  EXPECT_EQ(ds.FieldByName("CODIGOUSUARIO").ComoInteger(), 7);
  EXPECT_EQ(ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(), 91);
}

TEST_P(CursoresAdmissaoTeste, RascunhoMantidoEhOMesmoNoSegundoContrato) {
  Preliminar(91, "Rita Nova", true);
  Preliminar(92, "Caio Novo", true);
  TnCursoresAdmissao cursores;
  TnClientDataSet* primeiro = &cursores.CarregarCursorRascunho(Chave(91));
  // This must be read before the next call, which refills the same dataset with contract 92.
  EXPECT_EQ(primeiro->FieldByName("NOMESOCIAL").ComoString(), "Social");
  TnClientDataSet* segundo = &cursores.CarregarCursorRascunho(Chave(92));
  EXPECT_EQ(primeiro, segundo);
  ASSERT_EQ(segundo->RecordCount(), 1);
  EXPECT_EQ(segundo->FieldByName("NOMEFUNC").ComoString(), "Caio Novo");
  // Contract 93 is never seeded: a key without rows gives an open dataset with no records, not an
  // exception.
  EXPECT_EQ(cursores.CarregarCursorRascunho(Chave(93)).RecordCount(), 0);
}

TEST_P(CursoresAdmissaoTeste, CadaPassoEAsConsultasLeemSuasLinhas) {
  Preliminar(91, "Rita Nova", true);
  auto sql = TnSQLCursoresAdmissao::New();
  // The two steps' statements are run directly here; their field counts, 114 and 149, are the same
  // terms that appear in the draft cursor's sum.
  auto obrig = ExecutarSQL(sql->RetornaSQLCursorDadosObrigatorios(), {1, 91});
  ASSERT_EQ(obrig->RecordCount(), 1);
  EXPECT_EQ(obrig->FieldCount(), 114);
  auto nao = ExecutarSQL(sql->RetornaSQLCursorDadosNaoObrigatorios(), {1, 91});
  ASSERT_EQ(nao->RecordCount(), 1);
  EXPECT_EQ(nao->FieldCount(), 149);
  TnCursoresAdmissao cursores;
  // An existing code is looked up instead of being fixed here, so the case needs only a
  // TIPOCONTRATO that is not empty.
  auto tipos = ExecutarSQL("SELECT MIN(CODIGOTIPOCONTR) FROM TIPOCONTRATO");
  TnClientDataSet& tipo = cursores.CarregarCursorTipoContrato({{tipos->Fields(0).Valor()}});
  EXPECT_EQ(tipo.RecordCount(), 1);
  EXPECT_EQ(tipo.FieldCount(), 3);
  // These keys are expected to match nothing; the calls still show that each statement runs with
  // the number of values given: two, two and one.
  EXPECT_EQ(cursores.CarregarCursorCodigoEstab({{TnValor(1), TnValor(9999)}}).RecordCount(), 0);
  EXPECT_EQ(cursores.CarregarCursorCfgEstabRuv({{TnValor(1), TnValor(9999)}}).RecordCount(), 0);
  EXPECT_EQ(cursores.CarregarCursorCategMinReg({{TnValor("ZZ")}}).RecordCount(), 0);
}

TEST_P(CursoresAdmissaoTeste, PessoasSaoUmNovoConjuntoPorChamada) {
  TnCursoresAdmissao cursores;
  auto a = cursores.CarregarCursorFuncPessoa();
  auto b = cursores.CarregarCursorFuncPessoa();
  // Both datasets are alive at this point, so different addresses do mean two objects.
  EXPECT_NE(a.get(), b.get());
  EXPECT_GT(a->RecordCount(), 0);
  EXPECT_EQ(a->RecordCount(), b->RecordCount());
}

TEST_P(CursoresAdmissaoTeste, DependentesRascunhoSoSaemComPreliminarIntegrado) {
  Preliminar(91, "Rita Nova", false);
  Dependente(1);
  Dependente(2);
  auto sql = TnSQLCursoresAdmissao::New();
  // The preliminary record is still marked "0", so both dependants must stay.
  EXPECT_EQ(Executar(sql->SQLExcluiDependenteRascunho(1, kCpf)), 0);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEPENDENTERASCUNHO"), "2;");
  ExecutarSQLDireto("UPDATE FUNCCONTRATOPRE SET INTEGRADOFUNCCONTRATO = '1' WHERE CODIGOFUNCCONTR = 91");
  // The two misses, another company and another CPF, run before the real key, because that last
  // delete takes both dependants and would leave them nothing to miss.
  EXPECT_EQ(Executar(sql->SQLExcluiDependenteRascunho(2, kCpf)), 0);
  EXPECT_EQ(Executar(sql->SQLExcluiDependenteRascunho(1, "111.111.111-11")), 0);
  EXPECT_EQ(Executar(sql->SQLExcluiDependenteRascunho(1, kCpf)), 2);
}

TEST_P(CursoresAdmissaoTeste, LimpezaApagaSoAsLinhasDaAdmissao) {
  Preliminar(91, "Rita Nova", true);
  Preliminar(92, "Caio Novo", true);
  // Two rows per table give each delete one to remove and one to spare.
  for (int contrato : {91, 92})
    Semear("DEPENDENTERASCUNHOKIV", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"CODIGODEPEND", 1}});
  for (const char* data : {"01/04/2026", "02/04/2026"}) {
    Semear("DADOSXMLADMISSAO", {{"CODIGOEMPRESA", 1}, {"CPFFUNC", kCpf}, {"DATAADM", TnValor(fw::teste::Data(data))},
                                {"IDESOCIAL", std::string("ID") + data}, {"RECIBOESOCIAL", "R"}});
    Semear("ESOCIALPORTABILIDADE", {{"CODIGOEMPRESA", 1}, {"CPF", kCpf}, {"DATAADM", TnValor(fw::teste::Data(data))}});
  }
  auto sql = TnSQLCursoresAdmissao::New();
  struct Caso {
    TnSQLAdmissao comando;
    const char* tabela;
    const char* restam;
  };
  // The last text is what the table must still hold, each row closed by ";". Contract 91 is
  // deleted, so "92;" remains; for the tables keyed by date, the row of 02/04/2026 remains.
  const Caso casos[] = {
      {sql->SQLExcluiObrigatorioAposPersistir(1, 91), "DADOSOBRIGATORIOSADMISSAO", "92;"},
      {sql->SQLExcluiNaoObrigatorioAposPersistir(1, 91), "DADOSNAOOBRIGATORIOSADMISSAO", "92;"},
      {sql->SQLExcluiDependenteRascunhoKiv(1, 91), "DEPENDENTERASCUNHOKIV", "92;"},
      {sql->SQLExcluiDadosXmlAdmissao(1, kCpf, fw::teste::Data("01/04/2026")), "DADOSXMLADMISSAO", "02/04/2026;"},
      {sql->SQLExcluieSocialPortabilidade(1, kCpf, fw::teste::Data("01/04/2026")), "ESOCIALPORTABILIDADE", "02/04/2026;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabela);
    EXPECT_EQ(Executar(c.comando), 1);
    // What stays is the other contract's row, or the other admission date's.
    const std::string coluna = std::string(c.restam).find('/') != std::string::npos ? "DATAADM" : "CODIGOFUNCCONTR";
    EXPECT_EQ(Linhas("SELECT " + coluna + " FROM " + c.tabela), c.restam);
  }
}

TEST_P(CursoresAdmissaoTeste, PreliminarRecebeOCodigoDaPessoa) {
  Preliminar(91, "Rita Nova", false);
  Preliminar(92, "Caio Novo", false);
  auto sql = TnSQLCursoresAdmissao::New();
  // Contract 92 has registration "M92", so "M91" with 92 matches no row: registration and contract
  // must agree before the person's code 55 is written.
  EXPECT_EQ(Executar(sql->SQLUpdateFuncContratoPreCodigoFuncPessoa(55, 1, kCpf, "M91", 92)), 0);
  EXPECT_EQ(Executar(sql->SQLUpdateFuncContratoPreCodigoFuncPessoa(55, 1, kCpf, "M91", 91)), 1);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR FROM FUNCCONTRATOPRE WHERE CODIGOFUNCPESSOA = 55"), "91;");
}

TAVIREL_NOS_DOIS_MOTORES(CursoresAdmissaoTeste);

}  // namespace
}  // namespace nRuvCursoresAdmissao_U_test
}  // namespace corvane
