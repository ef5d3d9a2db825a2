#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nHostEmTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace host {
namespace nComandosEventoIntermitenteVar_U_test {

namespace {

using ::testing::HasSubstr;

// Íris's variable entries of the demo school (company 20, contract 2002,
// convocation 1, 03/2025) typed by `tavirel insert` on the worker screen:
// the hours item 240's reference as the company counts hours, "8:30" as the
// clerk counts them, kept in minutes; an item of procedure 20 keeps its
// reference as the number typed.
class ComandoEventoIntermitenteVarTest : public teste::TnHostNoDemo {
 protected:
  void SetUp() override {
    TnHostNoDemo::SetUp();
    if (IsSkipped()) return;
    Conexao().Executar("UPDATE EVENTO SET CODIGOPROCED = 20 WHERE CODIGOEVENTO = 242");
  }
  int Incluir(const char* evento, const std::string& referencia) {
    Conexao().Executar("DELETE FROM EVENTOINTERMITENTEVAR WHERE CODIGOEMPRESA = 20");
    return Tavirel({"insert", "TnRuvDMEventoIntermitenteVarFuncionario", "--company", "20", "--compet-from",
                    "01/2025", "--compet-to", "12/2025", "CODIGOCONVOCACAO=1", std::string("CODIGOEVENTO=") + evento,
                    "COMPET=03/2025", "REFEREVENTO=" + referencia});
  }
  std::string Referencia() {
    auto ds = Conexao().Abrir(
        "SELECT CODIGOFUNCCONTR, REFEREVENTO FROM EVENTOINTERMITENTEVAR WHERE CODIGOEMPRESA = 20");
    std::string s;
    for (ds->First(); !ds->Eof(); ds->Next()) s += ds->Fields(0).ComoString() + "," + ds->Fields(1).ComoString() + ";";
    return s;
  }
};

TEST_P(ComandoEventoIntermitenteVarTest, ReferenciaComoAEmpresaContaHoras) {
  struct Caso {
    const char* horaCent;
    const char* evento;
    const char* texto;
    const char* gravada;  // "": refused
  };
  const Caso casos[] = {
      {"0", "240", "8:30", "2002,510.00;"}, {"0", "240", "8,30", "2002,510.00;"},
      {"1", "240", "8,30", "2002,498.00;"}, {"1", "240", "8:30", "2002,510.00;"},
      {"0", "240", "8,75", ""},            {"0", "242", "1,5", "2002,1.50;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.evento) + " " + c.texto + " HORACENT " + c.horaCent);
    Conexao().Executar(std::string("UPDATE CFGEMPRESARUV SET HORACENT = '") + c.horaCent + "' WHERE CODIGOEMPRESA = 20");
    const int saida = Incluir(c.evento, c.texto);
    EXPECT_EQ(Referencia(), c.gravada) << erros_.str() << saida_.str();
    if (*c.gravada) {
      EXPECT_EQ(saida, kSaidaSucesso) << erros_.str();
    } else {
      EXPECT_NE(saida, kSaidaSucesso);
      EXPECT_THAT(erros_.str() + saida_.str(), HasSubstr("Referência inválida para um evento de horas: 8,75"));
    }
  }
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(ComandoEventoIntermitenteVarTest);

}  // namespace nComandosEventoIntermitenteVar_U_test
}  // namespace host
