#include "nRuvDMeSocialTabelas_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/framework/dictionary/nEsquema_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace corvane {
namespace nRuvDMeSocialTabelas_U_test {

using namespace fw;
using ::testing::HasSubstr;
namespace {

// The code tables and the standard pay items' eSocial data as `db init`
// delivers them, and what `db upgrade` adds to an older database.
class CodigosOficiaisTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    fw::teste::TnTesteBanco::SetUp();
    if (!IsSkipped()) CriarOuAtualizarEsquema(Conexao());
  }
};

struct CasoNatureza {
  int evento;
  const char* natureza;  // "" none
};

TEST_P(CodigosOficiaisTeste, EventosPadraoComNaturezaEPrimeiraVersao) {
  const CasoNatureza casos[] = {
      {1, "1000"},  {10, "1003"}, {11, "1003"}, {12, "1205"}, {13, "1002"}, {20, "1409"}, {30, "5504"},
      {31, "5001"}, {32, "5001"}, {33, "9214"}, {35, "5501"}, {40, "1016"}, {41, "1017"}, {50, ""},
      {60, "9209"}, {61, "9209"}, {65, "9200"}, {70, "9201"}, {72, "9201"}, {71, "9203"}, {73, "9203"},
      {75, "9213"}, {5020, ""}, {5030, ""},
  };
  for (const CasoNatureza& c : casos) {
    SCOPED_TRACE(c.evento);
    const std::string codigo = std::to_string(c.evento);
    EXPECT_EQ(Linhas("SELECT CODIGOEVENTOESOCIAL FROM EVENTO WHERE CODIGOEVENTO = " + codigo),
              std::string(c.natureza) + ";");
    if (*c.natureza) {
      EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALEVENTO WHERE CODIGOEVENTOESOCIAL = " + std::string(c.natureza)),
                "1;");
    }
  }
  // One first version per standard item, as the registry writes it for a new one.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTO E WHERE NOT EXISTS (SELECT 1 FROM EVENTOHISTORICO H "
                   "WHERE H.CODIGOEVENTO = E.CODIGOEVENTO AND H.DATAINICIAL = '1900-01-01' AND H.SEQUENCIA = 1 "
                   "AND H.EVENTOMOTIVOALTERACAO = '1' AND H.ALTERACAOESOCIAL = '0' AND H.DESCREVENTO = E.DESCREVENTO "
                   "AND H.INCIDESOCIALIRRF = E.INCIDESOCIALIRRF AND H.INCIDESOCIALCP = E.INCIDESOCIALCP "
                   "AND H.INCIDESOCIALFGTS = E.INCIDESOCIALFGTS "
                   "AND H.CODIGOEVENTOESOCIAL = COALESCE(E.CODIGOEVENTOESOCIAL, 0))"),
            "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOHISTORICO H WHERE NOT EXISTS (SELECT 1 FROM EVENTO E "
                   "WHERE E.CODIGOEVENTO = H.CODIGOEVENTO)"),
            "0;");
  // Every IRRF incidence a standard item carries is a delivered code.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTO E WHERE NOT EXISTS (SELECT 1 FROM ESOCIALINCIRRF I "
                   "WHERE I.CODIGOINCIRRF = E.INCIDESOCIALIRRF)"),
            "0;");
}

TEST_P(CodigosOficiaisTeste, IncidenciasIRRFDoLeiaute) {
  EXPECT_EQ(Linhas("SELECT CODIGOINCIRRF FROM ESOCIALINCIRRF WHERE CODIGOINCIRRF IN (0, 9, 11, 12, 13, 14, 31, 41, "
                   "51, 74, 79, 81, 700, 9011) ORDER BY 1"),
            "0;9;11;12;13;14;31;41;51;74;79;81;700;");
  EXPECT_EQ(Linhas("SELECT DESCRICAO FROM ESOCIALINCIRRF WHERE CODIGOINCIRRF = 74"),
            "Isenção: indenização e rescisão de contrato, inclusive PDV e acidente de trabalho;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALINCIRRF WHERE DESCRICAO IS NULL OR DESCRICAO = ''"), "0;");
}

TEST_P(CodigosOficiaisTeste, UpgradeAcrescentaOQueFaltaSemTocarNoDoUsuario) {
  // A database of before the code tables: one code the user described, no history.
  ExecutarSQLDireto(Conexao(), "DELETE FROM ESOCIALINCIRRF WHERE CODIGOINCIRRF <> 11");
  ExecutarSQLDireto(Conexao(), "UPDATE ESOCIALINCIRRF SET DESCRICAO = 'Salários' WHERE CODIGOINCIRRF = 11");
  ExecutarSQLDireto(Conexao(), "DELETE FROM EVENTOHISTORICO");
  ExecutarSQLDireto(Conexao(), "DELETE FROM ENTREGAOFICIAL WHERE TABELA IN ('ESOCIALINCIRRF', 'EVENTOHISTORICO')");
  const TnRelatorioEsquema upgrade = CriarOuAtualizarEsquema(Conexao());
  EXPECT_EQ(Linhas("SELECT DESCRICAO FROM ESOCIALINCIRRF WHERE CODIGOINCIRRF = 11"), "Salários;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALINCIRRF WHERE CODIGOINCIRRF IN (0, 9, 12, 74)"), "4;");
  EXPECT_THAT(upgrade.Resumo(), HasSubstr("Incluídas em ESOCIALINCIRRF: 43 linhas oficiais"));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOHISTORICO"), Linhas("SELECT COUNT(*) FROM EVENTO"));
  // A second upgrade finds nothing to add.
  EXPECT_EQ(CriarOuAtualizarEsquema(Conexao()).linhasOficiais, 0);
}

TAVIREL_NOS_DOIS_MOTORES(CodigosOficiaisTeste);

}  // namespace
}  // namespace nRuvDMeSocialTabelas_U_test
}  // namespace corvane
