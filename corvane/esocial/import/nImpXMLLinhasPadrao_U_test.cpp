#include "nImpXMLLinhasPadrao_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nImpXMLLinhasPadrao_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

class ImpXMLLinhasPadraoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Conexao().Executar("DELETE FROM ESTADO WHERE SIGLAESTADO = 'IM'");
    Conexao().Executar("DELETE FROM MUNICIPIO WHERE SIGLAESTADO = 'IM'");
    Conexao().Executar("DELETE FROM ESCALA WHERE CODIGOESCALA = 0");
    Conexao().Executar("DELETE FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = 1");
  }
  std::string Padrao() {
    return Linhas("SELECT NOMEESTADO, ESTADOBRASIL, REGIAOFISCAL, MASCINSCRESTAD FROM ESTADO WHERE SIGLAESTADO = 'IM'") +
           Linhas("SELECT NOMEMUNIC, CEPMUNIC, MASCINSCRMUNIC FROM MUNICIPIO WHERE SIGLAESTADO = 'IM' AND CODIGOMUNIC = 1") +
           Linhas("SELECT DESCRESCALA, CARGAHORMENSAL, CARGAHORSEMANAL, TURNO, TABELAFERIADO FROM ESCALA "
                  "WHERE CODIGOESCALA = 0") +
           Linhas("SELECT CODIGOOUTEMP, TIPOOUTEMP, DATAINICIAL, GPSRECEBIMENTOS, MENORAPRENDIZENTID, "
                  "TIPOALTERACAOESOCIAL FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = 1 ORDER BY CODIGOOUTEMP");
  }
};

// Missing rows are written once; the other company takes the company's next
// free code beside one of another type, and a second run finds it.
TEST_P(ImpXMLLinhasPadraoTeste, MissingRowsAreWrittenOnceAndKept) {
  Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(1))},
                         {"CODIGOOUTEMP", TnValor(1)},
                         {"TIPOOUTEMP", TnValor(static_cast<std::int16_t>(3))}});
  EXPECT_EQ(GarantirLinhasPadraoImpXML(Conexao(), 1), 2);
  const std::string esperado =
      "IMPORTAÇÃO,1,2,99.999.999/999-99;IMPORTAÇÃO,00.000-000,99999999;IMPORTAÇÃO,13200,2640,2,2;"
      "1,3,,,,;2,17,01/01/1900,1,1,1;";
  EXPECT_EQ(Padrao(), esperado);
  EXPECT_EQ(GarantirLinhasPadraoImpXML(Conexao(), 1), 2);
  EXPECT_EQ(Padrao(), esperado);
}

// The rows are committed at once: undoing the caller's work keeps them.
TEST_P(ImpXMLLinhasPadraoTeste, RowsStayWhenTheCallersWorkIsUndone) {
  Conexao().StartTransaction(1);
  EXPECT_EQ(GarantirLinhasPadraoImpXML(Conexao(), 1), 1);
  Conexao().RollBack(1);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESTADO WHERE SIGLAESTADO = 'IM'") +
                Linhas("SELECT COUNT(*) FROM MUNICIPIO WHERE SIGLAESTADO = 'IM'") +
                Linhas("SELECT COUNT(*) FROM ESCALA WHERE CODIGOESCALA = 0") +
                Linhas("SELECT CODIGOOUTEMP FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = 1 AND TIPOOUTEMP = 17"),
            "1;1;1;1;");
}

TAVIREL_NOS_DOIS_MOTORES(ImpXMLLinhasPadraoTeste);

}  // namespace
}  // namespace nImpXMLLinhasPadrao_U_test
}  // namespace corvane
