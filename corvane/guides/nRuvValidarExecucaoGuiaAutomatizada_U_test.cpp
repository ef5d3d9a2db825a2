/*
 * Checks two things against a real table: that the guide list's insert statement stores its values
 * exactly as given, and that Validar finds a row only when company, competence, guide family and
 * apuração all match. Each test starts from an empty LISTAGUIAAUTOMATIZADA, adds rows through
 * Inserir, and reads the table back or asks Livre. Inserir fixes company 1 and competence
 * 01/03/2025, so the expected results depend on those two values.
 */
#include "nRuvValidarExecucaoGuiaAutomatizada_U.h"

#include <gtest/gtest.h>

#include <string>

#include "corvane/guides/api/nRuvSqlExecucaoGuiaAutomatizada_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvValidarExecucaoGuiaAutomatizada_U_test {

using namespace fw;
namespace {

class ValidarExecucaoGuiaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    Esvaziar({"LISTAGUIAAUTOMATIZADA"});
  }
  // The insert with every value bound, an observation with a quote among them.
  static void Inserir(int tipoGuia, int apuracao, const char* observacao) {
    // Without an observation the row gets STATUS 0 and both observation columns null. With one,
    // STATUS is 2 and the observation time is 08:00 on 02/03/2025, from 8 * 3600 * 1000
    // milliseconds.
    const bool comObs = observacao != nullptr;
    ExecutarSQLDireto(TnRuvSqlExecucaoGuiaAutomatizada::GetSqlInsertListaGuiaAutomatizada(),
                      {{"COMPET", TnValor(fw::teste::Data("01/03/2025"))},
                       {"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                       {"TIPOGUIA", TnValor(std::int16_t(tipoGuia))},
                       {"TIPOAPURACAO", TnValor(std::int16_t(apuracao))},
                       {"PROCESSAREINF", TnValor(std::string("1"))},
                       {"DIAINICIOCONSULTA", TnValor(std::int16_t{5})},
                       {"ARREDONDAMENTO", TnValor(fw::teste::Dec("5.00"))},
                       {"ENVIOAUTOVANTA", TnValor(std::string("0"))},
                       {"TIPOENVIOVANTA", TnValor(std::string("1'; DELETE FROM EMPRESA; --"))},
                       {"CODIGOCONFIGORIGEM", TnValor(1)},
                       {"STATUS", TnValor(std::int16_t(comObs ? 2 : 0))},
                       {"DATAHORAOBSERVACAO",
                        comObs ? TnValor(TnDataHora(fw::teste::Data("02/03/2025"), 8 * 3600 * 1000)) : TnValor()},
                       {"OBSERVACAO", comObs ? TnValor(std::string(observacao)) : TnValor()},
                       {"ETAPAENVIO", TnValor(2)}});
  }
  static bool Livre(int empresa, const char* apuracao, const char* compet, int tipoGuia) {
    return TValidarExecucaoGuiaAutomatizada::New()
        ->SetCodigoEmpresa(empresa)
        .SetTipoApuracao(apuracao)
        .SetCompet(fw::teste::Data(compet))
        .SetTipoGuia(tipoGuia)
        .Validar();
  }
};

TEST_P(ValidarExecucaoGuiaTeste, InsertLigaCadaValor) {
  Inserir(0, 40, nullptr);
  Inserir(1, 42, "Certificado d'outro");
  // The TIPOENVIOVANTA text holds a quote and a whole statement and must come back letter for
  // letter. SEQ is not among the values Inserir binds, so the 1 in each row is not the test's own.
  EXPECT_EQ(Linhas("SELECT TIPOGUIA, TIPOAPURACAO, STATUS, OBSERVACAO, ETAPAENVIO, SEQ, TIPOENVIOVANTA,"
                   " CODIGOCONFIGORIGEM FROM LISTAGUIAAUTOMATIZADA ORDER BY TIPOGUIA"),
            "0,40,0,,2,1,1'; DELETE FROM EMPRESA; --,1;1,42,2,Certificado d'outro,2,1,1'; DELETE FROM EMPRESA; --,1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LISTAGUIAAUTOMATIZADA WHERE VALORGUIA = 0 AND DATAHORAOBSERVACAO IS NULL"),
            "1;");
  // Rows still in EMPRESA show that the stored text was not run as SQL.
  EXPECT_NE(Linhas("SELECT COUNT(*) FROM EMPRESA"), "0;");
}

// A second request of the same company, competence, family and apuração
// finds the first; any of the four changed is free.
TEST_P(ValidarExecucaoGuiaTeste, DuplicidadePelosQuatroValores) {
  struct Caso {
    int empresa;
    const char* apuracao;
    const char* compet;
    int tipoGuia;
    bool livre;
  };
  const Caso casos[] = {
      {1, "40", "01/03/2025", 0, true},
  };
  for (const Caso& c : casos) EXPECT_EQ(Livre(c.empresa, c.apuracao, c.compet, c.tipoGuia), c.livre);
  Inserir(0, 40, nullptr);
  // Against the stored row the first case repeats all four values and the next four change one
  // each. The last code is no number, so it is searched as 0 instead of 40 and finds nothing.
  const Caso depois[] = {
      {1, "40", "01/03/2025", 0, false}, {2, "40", "01/03/2025", 0, true}, {1, "41", "01/03/2025", 0, true},
      {1, "40", "01/04/2025", 0, true},  {1, "40", "01/03/2025", 1, true}, {1, "40' OR '1'='1", "01/03/2025", 0, true},
  };
  for (const Caso& c : depois) {
    SCOPED_TRACE(std::to_string(c.empresa) + " " + c.apuracao + " " + c.compet + " " + std::to_string(c.tipoGuia));
    EXPECT_EQ(Livre(c.empresa, c.apuracao, c.compet, c.tipoGuia), c.livre);
  }
}

// TEST_P bodies run only for an instantiated suite, so a new fixture needs its own such line.
TAVIREL_NOS_DOIS_MOTORES(ValidarExecucaoGuiaTeste);

}  // namespace
}  // namespace nRuvValidarExecucaoGuiaAutomatizada_U_test
}  // namespace corvane
