// The FGTS conference's statements on the demo company's 03/2025: Ana (1),
// Bruno (2) and Carla (3) calculated by the payroll, each with the S-5003
// the government returned for her S-1200.
#include "platform/payroll/debts/nRuvDebitoFGTSSQL_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDebitoFGTSSQL_U_test {

using namespace fw;
using namespace payroll;
namespace {

class DebitoFGTSSQLTeste : public fw::teste::TnTesteModulo {
 protected:
  std::string Lado(int lado, TnTipoConsulta tipo = TnTipoConsulta::Sintetica, const char* contratos = "",
                   TnIndicativoConsulta indicativo = TnIndicativoConsulta::Mensal) {
    auto sql = TnRuvDebitoFGTSSQL::New(TnConsultaOuDM::Consulta, 1);
    sql->EmissaoGuia(1)
        .Categoria(0)
        .Indicativo(indicativo)
        .TipoConsulta(tipo)
        .Competencia(fw::teste::Data("15/03/2025"))
        .Contratos(contratos)
        .Lado(lado);
    return Linhas("SELECT CODIGOFUNCCONTR, MATRICULA, DESCTPVALOR, TPVALOR, BASETAVIREL, BASERETORNO, BASEDIFERENCA, "
                  "DEPTAVIREL, DEPRETORNO, DEPDIFERENCA, TEMDIFERENCA FROM (" +
                  sql->SQL(TipoCon()) + ") Q ORDER BY CODIGOFUNCCONTR");
  }
};

TEST_P(DebitoFGTSSQLTeste, RetornoComAFolhaAoLado) {
  EXPECT_EQ(Lado(kLadoRetorno),
            "1,DEMO0001,,8.00,3000.00,3000.00,0.00,240.00,240.00,0.00,0;"
            "2,DEMO0002,,8.00,2378.85,2350.00,28.85,190.31,188.00,2.31,1;"
            "3,DEMO0003,,8.00,840.00,840.00,0.00,67.20,67.20,0.00,0;");
  EXPECT_EQ(Lado(kLadoRetorno, TnTipoConsulta::Analitica, "2"), "2,DEMO0002,11,8.00,2378.85,2350.00,28.85,190.31,188.00,2.31,1;");
  // The 13th salary's period has neither side in March.
  EXPECT_EQ(Lado(kLadoRetorno, TnTipoConsulta::Sintetica, "", TnIndicativoConsulta::Anual), "");
}

TEST_P(DebitoFGTSSQLTeste, FolhaDaCompetencia) {
  EXPECT_EQ(Lado(kLadoFolha, TnTipoConsulta::Sintetica, "1-2"),
            "1,DEMO0001,,8.00,3000.00,0.00,3000.00,240.00,0.00,240.00,1;"
            "2,DEMO0002,,8.00,2378.85,0.00,2378.85,190.31,0.00,190.31,1;");
  EXPECT_EQ(Lado(kLadoFolha, TnTipoConsulta::Analitica, "3"), "3,DEMO0003,11,8.00,840.00,0.00,840.00,67.20,0.00,67.20,1;");
  EXPECT_THROW(Lado(kLadoFolha, TnTipoConsulta::Sintetica, "1;2 OR 1=1"), std::exception);
}

// A return whose S-1200 a rectifying transaction that takes effect
// supersedes is left out; an excluded rectification does not count.
TEST_P(DebitoFGTSSQLTeste, RetornoRetificadoFicaDeFora) {
  const std::string bruno = Linhas("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALEVENTORETORNO5003 WHERE CPFTRAB = "
                                   "'98765432100'");
  const std::string codigo = bruno.substr(0, bruno.size() - 1);
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 9100, "S-1200", 0);
  ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET CODIGOESOCIALTRANSACAORETIF = " + codigo +
                    " WHERE CODIGOESOCIALTRANSACAO = 9100");
  EXPECT_EQ(Lado(kLadoRetorno, TnTipoConsulta::Sintetica, "2"), "");
  ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 9 WHERE CODIGOESOCIALTRANSACAO = 9100");
  EXPECT_EQ(Lado(kLadoRetorno, TnTipoConsulta::Sintetica, "2"), "2,DEMO0002,,8.00,2378.85,2350.00,28.85,190.31,188.00,2.31,1;");
}

TAVIREL_NOS_DOIS_MOTORES(DebitoFGTSSQLTeste);

}  // namespace
}  // namespace nRuvDebitoFGTSSQL_U_test
}  // namespace corvane
