#include "nFolhaForaTavirel_U.h"

#include <gtest/gtest.h>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace payroll {
namespace nFolhaForaTavirel_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }

// Contract 1 works in establishment 1 from 01/02/2024 and in establishment 2
// (its payroll kept outside) from 01/04/2025; establishment 3 has no
// configuration.
class FolhaForaTavirelTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"FUNCLOCAL", "CFGESTABRUV"});
    Conexao().Executar("INSERT INTO CFGESTABRUV (CODIGOEMPRESA, CODIGOESTAB) VALUES (1, 1)");
    Conexao().Executar("INSERT INTO CFGESTABRUV (CODIGOEMPRESA, CODIGOESTAB, FOLHAFORATAVIREL) VALUES (1, 2, '1')");
    Local(1, Dia(1, 2, 2024), 1);
    Local(1, Dia(1, 4, 2025), 2);
    Local(2, Dia(1, 2, 2024), 3);
  }
  void Local(int contrato, TnData data, int estab) {
    Conexao().Executar(
        "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, CODIGOMOTIVO, "
        "TIPOADMRAIS, TIPOADMCAGED, TIPOTRANSF, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) VALUES (1, :C, :D, :F, '1', 1, "
        "1, '10', 1, 2, 1, CURRENT_TIMESTAMP)",
        {{"C", contrato}, {"D", data}, {"F", estab}});
  }
};

TEST_P(FolhaForaTavirelTeste, PelaFilialEmVigorNaData) {
  struct Caso {
    int contrato;
    TnData data;
    bool fora;
  };
  const Caso casos[] = {
      {1, Dia(31, 1, 2024), false},  // before the first row
      {1, Dia(1, 2, 2024), false},   {1, Dia(31, 3, 2025), false},
      {1, Dia(1, 4, 2025), true},    {1, Dia(1, 1, 2026), true},
      {2, Dia(1, 1, 2026), false},  // establishment without configuration
      {3, Dia(1, 1, 2026), false},  // contract without rows
  };
  for (const Caso& c : casos)
    EXPECT_EQ(GetFilialCfgEventoForaTavirel(1, c.contrato, c.data), c.fora)
        << c.contrato << " " << c.data.ParaTextoBR();
}

TAVIREL_NOS_DOIS_MOTORES(FolhaForaTavirelTeste);

}  // namespace
}  // namespace nFolhaForaTavirel_U_test
}  // namespace payroll
