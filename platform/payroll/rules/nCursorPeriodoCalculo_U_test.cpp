#include "nCursorPeriodoCalculo_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace payroll {
namespace nCursorPeriodoCalculo_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// Company 1: monthly periods of 02 to 04/2025, two of them sharing 04/2025
// (the second half of April under the lower code) and two sharing 02/2025
// (entered retroactively, SEQ -1 and -2); a 13th salary of 12/2025.
// Company 2: one monthly period.
class CursorPeriodoCalculoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"PERIODOCALCULO"});
    struct Periodo {
      int empresa, codigo, tipo;
      const char *compet, *inicial, *final;
      int seq;
    };
    const Periodo periodos[] = {
        {1, 1, 1, "2025-03-01", "2025-03-01", "2025-03-31", 0},
        {1, 2, 1, "2025-04-01", "2025-04-16", "2025-04-30", 0},
        {1, 3, 1, "2025-04-01", "2025-04-01", "2025-04-15", 0},
        {1, 4, 21, "2025-12-01", "2025-12-01", "2025-12-31", 0},
        {1, 5, 1, "2025-02-01", "2025-02-01", "2025-02-28", -1},
        {1, 6, 1, "2025-02-01", "2025-02-01", "2025-02-28", -2},
        {2, 1, 1, "2026-01-01", "2026-01-01", "2026-01-31", 0},
    };
    for (const Periodo& p : periodos)
      ExecutarSQLDireto(
          "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
          "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET, SEQ) VALUES (:E, :P, :T, :C, :I, :F, :F, :F, :S)",
          {{"E", p.empresa},
           {"P", p.codigo},
           {"T", p.tipo},
           {"C", *TnData::LerISO(p.compet)},
           {"I", *TnData::LerISO(p.inicial)},
           {"F", *TnData::LerISO(p.final)},
           {"S", p.seq}});
  }

  // "type,direction,competence,boundary,period;" for every row.
  std::string Cursor(int empresa, int periodo) {
    auto cursor = MontarCursor(Conexao(), empresa, periodo);
    std::string texto;
    for (cursor->First(); !cursor->Eof(); cursor->Next())
      texto += cursor->FieldByName("CodigoTipoCalc").ComoString() + "," + cursor->FieldByName("Direcao").ComoString() +
               "," + cursor->FieldByName("Compet").ComoData().ParaTextoBR() + "," +
               cursor->FieldByName("DataFolha").ComoData().ParaTextoBR() + "," +
               cursor->FieldByName("CodigoPerCalculo").ComoString() + ";";
    return texto;
  }
};

TEST_P(CursorPeriodoCalculoTeste, UltimoEPrimeiroDeCadaTipo) {
  // Ties: forward the period ending last, backward the lowest SEQ.
  EXPECT_EQ(Cursor(1, 0),
            "1,-1,01/02/2025,01/02/2025,6;1,1,01/04/2025,30/04/2025,2;"
            "21,-1,01/12/2025,01/12/2025,4;21,1,01/12/2025,31/12/2025,4;");
  EXPECT_EQ(Cursor(2, 0), "1,-1,01/01/2026,01/01/2026,1;1,1,01/01/2026,31/01/2026,1;");
  EXPECT_EQ(Cursor(3, 0), "");
}

// The period being typed is never its own reference.
TEST_P(CursorPeriodoCalculoTeste, PeriodoDaLinhaFicaDeFora) {
  EXPECT_EQ(Cursor(1, 2),
            "1,-1,01/02/2025,01/02/2025,6;1,1,01/04/2025,15/04/2025,3;"
            "21,-1,01/12/2025,01/12/2025,4;21,1,01/12/2025,31/12/2025,4;");
  EXPECT_EQ(Cursor(1, 4), "1,-1,01/02/2025,01/02/2025,6;1,1,01/04/2025,30/04/2025,2;");  // its type has no other
  EXPECT_TRUE(MontarCursor(Conexao(), 1, 0)->Locate("CODIGOTIPOCALC;DIRECAO", {TnValor(21), TnValor(-1)}));
}

TAVIREL_NOS_DOIS_MOTORES(CursorPeriodoCalculoTeste);

}  // namespace
}  // namespace nCursorPeriodoCalculo_U_test
}  // namespace payroll
