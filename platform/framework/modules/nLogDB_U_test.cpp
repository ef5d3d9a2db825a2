#include "nLogDB_U.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "nContextoHost_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace fw {
namespace nLogDB_U_test {
namespace {

class LogDBTeste : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({kTabelaLogDB});
    Conexao().Executar(SQLCriarSequence(*TnDicionario::Instancia()->Sequence(kGeradorLogDB), TipoCon()));
    Contexto().DefinirUsuario(7, "maria");
  }
  std::string Log() {
    return Linhas("SELECT CODIGOUSUARIO, NOMEUSUARIO, MODULO, TIPOOPERACAO, TEXTO, INICIO, RESULTADO, IDREGISTRO "
                  "FROM LOGDB ORDER BY CHAVELOGDB");
  }
};

// The switch: off by default, on for every module with "1", or for the
// classes the list names (without regard to case).
TEST_P(LogDBTeste, ChaveDoModulo) {
  EXPECT_FALSE(LogarDB("TnRuvDMReciboFerias"));
  struct Caso {
    const char* valor;
    bool recibo, rescisao;
  };
  for (const Caso& c : {Caso{"1", true, true}, Caso{"TnRuvDMReciboFerias", true, false},
                        Caso{" tnruvdmrescisao ; TnRuvDMOutro", false, true}, Caso{"0", false, false},
                        Caso{"TnRuvDMReciboFeriasBase", false, false}}) {
    Contexto().SetarValorExternalVar(kParametroLogarDB, c.valor);
    EXPECT_EQ(LogarDB("TnRuvDMReciboFerias"), c.recibo) << c.valor;
    EXPECT_EQ(LogarDB("TnRuvDMRescisao"), c.rescisao) << c.valor;
  }
}

// A start and an end row with the user, the module, kind, text and result.
TEST_P(LogDBTeste, GravaInicioEFim) {
  LogDB("TnRuvDMReciboFerias", true, 0, "Cálculo Férias", kTipoLogDBCalculo, 0);
  LogDB("TnRuvDMReciboFerias", false, kResultadoLogDBConcluido, "Cálculo Férias", kTipoLogDBCalculo, 42);
  EXPECT_EQ(Log(),
            "7,maria,TnRuvDMReciboFerias,16,Cálculo Férias,1,0,0;"
            "7,maria,TnRuvDMReciboFerias,16,Cálculo Férias,0,1,42;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LOGDB WHERE DATAHORA IS NULL"), "0;");
}

// The failure row written inside a transaction that is then rolled back
// stays: the log goes through a connection of its own meanwhile.
TEST_P(LogDBTeste, FalhaSobreviveAoRollback) {
  Conexao().StartTransaction(1);
  LogDB("TnRuvDMReciboFerias", true, 0, "Cálculo Férias", kTipoLogDBCalculo);
  LogDB("TnRuvDMReciboFerias", false, kResultadoLogDBFalha, "Cálculo Férias", kTipoLogDBCalculo);
  Conexao().RollBack(1);
  EXPECT_EQ(Linhas("SELECT INICIO, RESULTADO FROM LOGDB ORDER BY CHAVELOGDB"), "1,0;0,0;");
}

// A text longer than the column is cut, never inside a character.
TEST_P(LogDBTeste, TextoLongoCortado) {
  std::string texto(499, 'a');
  texto += "é";  // two bytes from byte 499: it does not fit whole
  LogDB("TnX", true, 0, texto, kTipoLogDBCalculo);
  EXPECT_EQ(Linhas("SELECT TEXTO FROM LOGDB"), std::string(499, 'a') + ";");
}

TAVIREL_NOS_DOIS_MOTORES(LogDBTeste);

}  // namespace
}  // namespace nLogDB_U_test
}  // namespace fw
