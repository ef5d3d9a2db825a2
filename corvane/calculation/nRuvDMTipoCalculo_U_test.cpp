#include "nRuvDMTipoCalculo_U.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMTipoCalculo_U_test {

using namespace fw;
namespace {

class TipoCalculoTeste : public fw::teste::TnTesteModulo {};

TEST_P(TipoCalculoTeste, CodigoEDescricao) {
  auto& dm = Abrir<TnRuvDMTipoCalculo>("TnRuvDMTipoCalculo");
  // The values as a program or an import sets them: typed, a negative code
  // is refused before it reaches the row.
  struct Caso {
    std::int16_t codigo;
    const char* descricao;
    std::string erro;  // "" saved
  };
  const std::string codigo = std::string("CODIGOTIPOCALC: ") + kMsgTipoCalculoCodigoInvalido;
  const std::string descricao = std::string("DESCRTIPOCALC: ") + kMsgTipoCalculoDescricaoNula;
  const Caso casos[] = {
      {0, "Folha Zero", codigo},
      {-3, "Folha Negativa", codigo},
      {90, "   ", descricao},
      {91, "  Folha Avulsa", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    TnClientDataSet& ds = dm.nClientDataSet();
    EXPECT_EQ(Erro(dm,
                   [&] {
                     ds.Append();
                     ds.FieldByName("CODIGOTIPOCALC").DefinirValor(c.codigo);
                     ds.FieldByName("DESCRTIPOCALC").DefinirValor(std::string(c.descricao));
                     dm.Gravar();
                   }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOCALC, DESCRTIPOCALC FROM TIPOCALCULO WHERE CODIGOTIPOCALC >= 90"),
            "91,  Folha Avulsa;");

  // The lookup lists every type, whatever its code.
  auto& consulta = Abrir("TnRuvDCTipoCalculoMenor70");
  std::string listados;
  TnClientDataSet& ds = consulta.nClientDataSet();
  for (ds.First(); !ds.Eof(); ds.Next()) listados += ds.FieldByName("CODIGOTIPOCALC").ComoString() + ";";
  EXPECT_EQ(listados, Linhas("SELECT CODIGOTIPOCALC FROM TIPOCALCULO ORDER BY CODIGOTIPOCALC"));
  EXPECT_NE(listados.find("22;"), std::string::npos);
  EXPECT_NE(listados.find("71;"), std::string::npos);
  EXPECT_NE(listados.find("91;"), std::string::npos);
}

TAVIREL_NOS_DOIS_MOTORES(TipoCalculoTeste);

}  // namespace
}  // namespace nRuvDMTipoCalculo_U_test
}  // namespace corvane
