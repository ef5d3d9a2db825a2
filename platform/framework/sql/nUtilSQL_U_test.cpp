/*
 * Runs the SQL helpers against a CARGO table that SetUp creates before each test. Cargos fills in
 * the codes a case needs, and cases share the table by using different company numbers. The
 * next-code tests cover the three outcomes of the search: MAX + 1, the first gap, and the error
 * when the range is full. The others check scalar lookups, sequences, refreshing and affected
 * rows.
 */
#include "nUtilSQL_U.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "nDMConexao_U.h"
#include "nErroBanco_U.h"

namespace fw {
namespace nUtilSQL_U_test {
namespace {

// A registry keyed by company and code, as the system's tables are.
class UtilSQLTeste : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    // A skip in the base SetUp returns from that function only, so without this check the CREATE
    // TABLE would still be tried.
    if (IsSkipped()) return;
    // The code column is SMALLINT so that the default ceiling of 9999999999 is far beyond its
    // type. The key spans both columns, so two companies may hold the same code.
    ExecutarSQLDireto(
        "CREATE TABLE CARGO (CODIGOEMPRESA SMALLINT NOT NULL, CODIGOCARGO SMALLINT NOT NULL, NOMECARGO VARCHAR(40), "
        "PRIMARY KEY (CODIGOEMPRESA, CODIGOCARGO))");
  }

  // Each row is named after its code ("Cargo 5"), which lets a test tell which row it read. An
  // empty list inserts nothing.
  void Cargos(int empresa, std::initializer_list<int> codigos) {
    for (int codigo : codigos)
      ExecutarSQLDireto("INSERT INTO CARGO (CODIGOEMPRESA, CODIGOCARGO, NOMECARGO) VALUES (:E, :C, :N)",
                        {{"E", std::int16_t(empresa)}, {"C", std::int16_t(codigo)}, {"N", "Cargo " + std::to_string(codigo)}});
  }

  // The ceiling defaults to 9999 here, not to the routine's own default, which the test of
  // positional values uses.
  std::int64_t ProximoCargo(int empresa, std::int64_t minimo = 1, std::int64_t maximo = 9999) {
    return PegarProximoCodigo("CARGO", "CODIGOCARGO", "CODIGOEMPRESA = :EMPRESA", {{"EMPRESA", empresa}}, minimo,
                              maximo);
  }
};

TEST_P(UtilSQLTeste, PegarValorCampoDaOPrimeiroValorOuNulo) {
  Cargos(1, {3, 5});
  // Positional values follow the order of the names in the text: 1 goes to :E and 5 to :C.
  EXPECT_EQ(PegarValorCampo("CARGO", "NOMECARGO", "CODIGOEMPRESA = :E AND CODIGOCARGO = :C", TnValores{1, 5}),
            TnValor("Cargo 5"));
  // Company 2 has no rows at all, so the null comes from the empty dataset and not from a null
  // column.
  EXPECT_TRUE(PegarValorCampo("CARGO", "NOMECARGO", "CODIGOEMPRESA = :E", {{"E", 2}}).EhNulo());
  EXPECT_EQ(PegarValorCampo("CARGO", "MAX(CODIGOCARGO)").ComoInt64(), 5);
  // An aggregate without rows gives a row with null.
  EXPECT_TRUE(PegarValorCampo("CARGO", "MAX(CODIGOCARGO)", "CODIGOEMPRESA = 2").EhNulo());
}

TEST_P(UtilSQLTeste, PegarTemRegistroEQuantidade) {
  Cargos(1, {1, 2, 3});
  EXPECT_TRUE(PegarTemRegistro("CARGO", "CODIGOCARGO", "CODIGOEMPRESA = :E", {{"E", 1}}));
  EXPECT_FALSE(PegarTemRegistro("CARGO", "CODIGOCARGO", "CODIGOEMPRESA = :E", {{"E", 9}}));
  EXPECT_EQ(PegarQtdRegistro("CARGO", "*", "CODIGOEMPRESA = :E", {{"E", 1}}), 3);
  EXPECT_EQ(PegarQtdRegistro("CARGO", "CODIGOCARGO"), 3);
}

TEST_P(UtilSQLTeste, ProximoCodigoSobCondicao) {
  EXPECT_EQ(ProximoCargo(1), 1);  // nothing yet: the minimum
  Cargos(1, {1, 2, 3});
  Cargos(2, {1, 2, 3, 4, 5, 6, 7});
  // Company 2 holds codes up to 7, yet company 1 gets 4: the condition limits the MAX.
  EXPECT_EQ(ProximoCargo(1), 4);
  EXPECT_EQ(ProximoCargo(2), 8);
  // Company 3 has no rows, so the answer is the minimum that was passed.
  EXPECT_EQ(ProximoCargo(3, 100), 100);
  // Positional values match the condition's parameters; the default ceiling
  // does not overflow a SMALLINT column.
  EXPECT_EQ(PegarProximoCodigo("CARGO", "CODIGOCARGO", "CODIGOEMPRESA = :E", TnValores{1}), 4);
}

TEST_P(UtilSQLTeste, ProximoCodigoNoLimiteUsaOPrimeiroVago) {
  struct Caso {
    std::initializer_list<int> tomados;
    std::int64_t minimo, maximo, esperado;
  };
  int empresa = 0;
  // In the first three cases the ceiling itself is taken, so the gap search answers: 3, then the
  // minimum 1, then 12. In the last one 900 lies outside the range, so MAX is 2 and the 3 comes
  // from MAX + 1.
  for (const Caso& c : {Caso{{1, 2, 4, 5}, 1, 5, 3}, Caso{{2, 3}, 1, 3, 1}, Caso{{10, 11, 15}, 10, 15, 12},
                        Caso{{1, 2, 900}, 1, 100, 3}}) {
    // Each case takes a new company, so the codes of earlier cases do not count in it.
    Cargos(++empresa, c.tomados);
    EXPECT_EQ(ProximoCargo(empresa, c.minimo, c.maximo), c.esperado) << "empresa " << empresa;
  }
}

TEST_P(UtilSQLTeste, ProximoCodigoSemVagaFalha) {
  Cargos(1, {1, 2, 3});
  try {
    ProximoCargo(1, 1, 3);
    // Reached only when nothing was thrown.
    FAIL() << "sem erro";
  } catch (const std::runtime_error& e) {
    // Compares the fixed start of the message; the table, column and bounds follow it.
    EXPECT_NE(std::string(e.what()).find("Não há código livre"), std::string::npos) << e.what();
  }
}

// The code offered for a row about to be typed is the next free one, and
// offering it keeps nothing: asked again, it is the same.
TEST_P(UtilSQLTeste, ProximoCodigoSomenteNaoGuardaOCodigo) {
  struct Caso {
    int empresa;
    std::initializer_list<int> tomados;
    std::int64_t maximo, esperado;
  };
  // In the third case 5 is both the highest code and the ceiling, so the offer is the gap at 2.
  // The first case has no rows and gets the minimum.
  for (const Caso& c : {Caso{1, {}, 9999, 1}, Caso{2, {1, 2, 3}, 9999, 4}, Caso{3, {1, 3, 5}, 5, 2}}) {
    Cargos(c.empresa, c.tomados);
    for (int vez = 0; vez < 2; ++vez)
      EXPECT_EQ(PegarProximoCodigoSomente("CARGO", "CODIGOCARGO", "CODIGOEMPRESA = :E", {{"E", c.empresa}}, 1,
                                          c.maximo),
                c.esperado)
          << "empresa " << c.empresa;
  }
}

TEST_P(UtilSQLTeste, CodigoVagoEOPrimeiroNaoUsadoDesdeOInicioSobCondicao) {
  Cargos(1, {1, 2, 4, 5, 7});
  Cargos(2, {3});
  struct Caso {
    int empresa;
    std::int64_t inicio, esperado;
  };
  // Company 1 holds 1, 2, 4, 5, 7: from 4 the walk passes 4 and 5 and stops at 6, from 7 it gives
  // 8, and from 9 no code is left to compare, so 9 itself is free. Company 9 has no rows.
  for (const Caso& c : std::vector<Caso>{{1, 1, 3}, {1, 2, 3}, {1, 4, 6}, {1, 7, 8}, {1, 9, 9}, {2, 1, 1}, {2, 3, 4},
                                         {9, 1, 1}})
    EXPECT_EQ(PegarCodigoVago(Conexao(), "CARGO", "CODIGOCARGO", "CODIGOEMPRESA = :E", {{"E", c.empresa}}, c.inicio),
              c.esperado)
        << c.empresa << " desde " << c.inicio;
  EXPECT_EQ(PegarCodigoVago(Conexao(), "CARGO", "CODIGOCARGO"), 6);  // no filter: codes 1 to 5 and 7 are used
  // An expression, an empty name and a text with a second statement each fail the identifier check
  // before anything is run.
  for (const char* coluna : {"CODIGOCARGO + 1", "", "CODIGOCARGO; DROP TABLE CARGO"})
    EXPECT_THROW(PegarCodigoVago(Conexao(), "CARGO", coluna), std::invalid_argument) << coluna;
}

TEST_P(UtilSQLTeste, ProximaSequence) {
  ExecutarSQLDireto("CREATE SEQUENCE GEN_TESTECARGO");
  // Only the distance between two draws is compared, so the sequence's start value does not
  // matter.
  const std::int64_t primeiro = PegarProximaSequence("GEN_TESTECARGO");
  // The lower-case name reaches the same sequence, because both engines fold names that are not
  // quoted.
  EXPECT_EQ(PegarProximaSequence("gen_testecargo"), primeiro + 1);
  EXPECT_THROW(PegarProximaSequence("GEN_TESTECARGO; DROP TABLE CARGO"), std::invalid_argument);
  // A well-formed name passes the identifier check, so this error comes from the database.
  EXPECT_THROW(PegarProximaSequence("GEN_QUE_NAO_EXISTE"), EnBancoDados);
}

TEST_P(UtilSQLTeste, RefreshSQLRodaDeNovoComNovosValores) {
  Cargos(1, {1, 2, 3});
  Cargos(2, {1});
  auto ds = ExecutarSQL("SELECT NOMECARGO FROM CARGO WHERE CODIGOEMPRESA = :EMPRESA ORDER BY CODIGOCARGO", TnValores{1});
  // Held across the refresh on purpose: it stays valid only while RefreshSQL replaces the rows
  // inside the same dataset.
  const TnField& nome = ds->FieldByName("NOMECARGO");
  EXPECT_EQ(ds->RecordCount(), 3);
  RefreshSQL(*ds, TnValores{2});
  EXPECT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(nome.ComoString(), "Cargo 1");  // the same field object, on the new first row
  // Added after the last run, so the second row shows that the refresh really queried again.
  Cargos(2, {2});
  RefreshSQL(*ds);  // the same values again
  EXPECT_EQ(ds->RecordCount(), 2);
  DestruirSQL(ds);
  EXPECT_EQ(ds, nullptr);
  // A dataset built by hand has no origin, so there is no statement to repeat.
  TnClientDataSet avulso;
  EXPECT_THROW(RefreshSQL(avulso), EDatabaseError);
}

TEST_P(UtilSQLTeste, ExecutarSQLDiretoDaAsLinhasAfetadas) {
  Cargos(1, {1, 2, 3});
  // Codes 2 and 3 are above 1, hence two rows.
  EXPECT_EQ(ExecutarSQLDireto("UPDATE CARGO SET NOMECARGO = :N WHERE CODIGOCARGO > :C", {{"N", "x"}, {"C", 1}}), 2);
  // Matching no row is not an error; the count is 0.
  EXPECT_EQ(ExecutarSQLDireto("DELETE FROM CARGO WHERE CODIGOEMPRESA = :E", TnValores{9}), 0);
}

TAVIREL_NOS_DOIS_MOTORES(UtilSQLTeste);

}  // namespace
}  // namespace nUtilSQL_U_test
}  // namespace fw
