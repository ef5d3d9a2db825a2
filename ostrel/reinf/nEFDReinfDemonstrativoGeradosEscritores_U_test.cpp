// The generated-values statements over the layer's own EFD-Reinf writers: a
// scheduled R-4010 of the demo's 03/2025 has its XML written again by the
// R-4010 writer, and the statement reads it back with the payments' sums.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nDemonstrativoReinfTeste_U.h"
#include "nEFDReinfDemonstrativoGeradosTavirel_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace ostrel {
namespace nEFDReinfDemonstrativoGeradosEscritores_U_test {

using namespace fw;
using namespace teste_demonstrativo;
namespace {

class EFDReinfDemonstrativoGeradosEscritoresTeste : public TnTesteDemonstrativo {
 protected:
  // A scheduled R-4010 of the beneficiary, without XML: the statement generates it.
  void R4010Agendado(std::int64_t codigo, const char* inscricao) {
    Transacao({.codigo = codigo, .evento = "R-4010", .status = 0});
    fw::ExecutarSQLDireto(
        "UPDATE ESOCIALDADOSR4010 SET CODIGOESTAB = 1, INSCRFEDERAL = :I WHERE CODIGOESOCIALTRANSACAO = :T",
        {{"I", std::string(inscricao)}, {"T", codigo}});
  }
};

TEST_P(EFDReinfDemonstrativoGeradosEscritoresTeste, R4010DaDemonstracaoLidoDeVolta) {
  R4010Agendado(20, "123.456.789-09");
  R4010Agendado(21, "987.654.321-00");
  auto ds = DataSetSaida({{"CODIGOTRANSACAO", TnTipoCampo::LargeInt}, {"INDRETIF", TnTipoCampo::String, 1},
                          {"CPFBENEF", TnTipoCampo::String, 20}, {"NATREND", TnTipoCampo::String, 300},
                          {"VLRRENDBRUTO", TnTipoCampo::Float}, {"VLRRENDTRIB", TnTipoCampo::Float},
                          {"VLRIR", TnTipoCampo::Float}, {"VLRNRETIDO", TnTipoCampo::Float},
                          {"VLRDEPJUD", TnTipoCampo::Float}});
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR4010GeradosTavirel>(
                *ds, {"CODIGOTRANSACAO", "INDRETIF", "CPFBENEF", "NATREND", "VLRRENDBRUTO", "VLRRENDTRIB", "VLRIR",
                      "VLRNRETIDO", "VLRDEPJUD"}),
            (std::vector<std::string>{"20|0|12345678909|13002|5000.00|5000.00|505.64|0.00|0.00",
                                      "21|0|98765432100|12001|20000.00|0.00|0.00|0.00|0.00"}));
}

TAVIREL_NOS_DOIS_MOTORES(EFDReinfDemonstrativoGeradosEscritoresTeste);

}  // namespace
}  // namespace nEFDReinfDemonstrativoGeradosEscritores_U_test
}  // namespace ostrel
