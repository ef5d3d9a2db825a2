#include "nOperacoesModulo_U.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"

namespace fw {
namespace nOperacoesModulo_U_test {
namespace {

// What typing a field may raise: a field's own refusal, an abort, a
// cancelled or unanswerable question pass as they are; anything else becomes
// the field's error.
TEST(NoCampoDigitadoTest, FalhasDaDigitacaoSaoDoCampo) {
  TnClientDataSet ds;
  ds.AdicionarCampo("DATAINICIAL", {TnTipoCampo::Date, 0});
  ds.CreateDataSet();
  const TnField& campo = ds.FieldByName("DATAINICIAL");
  try {
    NoCampoDigitado(campo, [] { throw std::runtime_error("Data inválida"); });
    ADD_FAILURE();
  } catch (const EnField& e) {
    EXPECT_EQ(e.NomeCampo(), "DATAINICIAL");
    EXPECT_STREQ(e.what(), "Data inválida");
  }
  EXPECT_THROW(NoCampoDigitado(campo, [] { throw EnField("OUTRO", "recusado"); }), EnField);
  EXPECT_THROW(NoCampoDigitado(campo, [] { Abort(); }), EAbort);
  EXPECT_THROW(NoCampoDigitado(campo, [] { CancelarOperacao("Cancelado pelo usuário."); }), EnOperacaoCancelada);
  EXPECT_THROW(NoCampoDigitado(campo, [] { throw EnPerguntaSemResposta("Confirma?", {"Sim", "Não"}); }),
               EnPerguntaSemResposta);
}

}  // namespace
}  // namespace nOperacoesModulo_U_test
}  // namespace fw
