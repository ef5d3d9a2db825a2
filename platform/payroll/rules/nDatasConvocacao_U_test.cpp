#include "nDatasConvocacao_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/values/nData_U.h"

namespace payroll {
namespace nDatasConvocacao_U_test {

using namespace fw;

namespace {

TnData DataBR(const char* br) { return *TnData::LerBR(br); }

// Company 1's period 1 (10 to 16/03/2025) with contract 70 convoked; the
// same code in company 2 is another period (01 to 05/04/2025), no one
// convoked for it.
class DatasConvocacaoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"CONVOCACAOINTERMITENTE", "FUNCCONTRINTERMITENTE"});
    Periodo(1, 1, "10/03/2025", "16/03/2025");
    Periodo(2, 1, "01/04/2025", "05/04/2025");
    fw::teste::InserirLinhaMinima(Conexao(), "FUNCCONTRINTERMITENTE",
                                  {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(1))},
                                   {"CODIGOFUNCCONTR", TnValor(70)},
                                   {"CODIGOCONVOCACAO", TnValor(1)}});
  }
  void Periodo(int empresa, int codigo, const char* inicial, const char* final) {
    fw::teste::InserirLinhaMinima(Conexao(), "CONVOCACAOINTERMITENTE",
                                  {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(empresa))},
                                   {"CODIGOCONVOCACAO", TnValor(codigo)},
                                   {"DATAINICIAL", TnValor(DataBR(inicial))},
                                   {"DATAFINAL", TnValor(DataBR(final))}});
  }
};

TEST_P(DatasConvocacaoTeste, ThePeriodOfTheConvocationTheWorkerIsRegisteredFor) {
  struct Caso {
    int empresa, contrato, convocacao;
    const char* inicial;  // nullptr: nothing
    const char* final;
  };
  for (const Caso& c : {Caso{1, 70, 1, "10/03/2025", "16/03/2025"}, Caso{1, 71, 1, nullptr, nullptr},
                        Caso{1, 70, 2, nullptr, nullptr}, Caso{2, 70, 1, nullptr, nullptr}}) {
    SCOPED_TRACE(std::to_string(c.empresa) + "/" + std::to_string(c.contrato) + "/" + std::to_string(c.convocacao));
    const auto datas = PegarDatasConvocacao(Conexao(), c.empresa, c.contrato, c.convocacao);
    ASSERT_EQ(datas.has_value(), c.inicial != nullptr);
    if (!datas) continue;
    EXPECT_EQ(datas->inicial, DataBR(c.inicial));
    EXPECT_EQ(datas->final, DataBR(c.final));
  }
}

TAVIREL_NOS_DOIS_MOTORES(DatasConvocacaoTeste);

}  // namespace
}  // namespace nDatasConvocacao_U_test
}  // namespace payroll
