#include "nRuvDMTransferenciaSaidaOutraEmpresa_U.h"
#include "nFilialTeste_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMFuncLocal_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMTransferenciaSaidaOutraEmpresa_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Ana (contract 1) works in the head office (1) from 01/02/2024; the branch
// (2) is added here.
class RuvDMTransferenciaSaidaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"TRANSFFUNCSAIDA"});
    fw::teste::IncluirFilialDemo(Conexao());
  }
};

TEST_P(RuvDMTransferenciaSaidaTeste, DigitaAlteraEExclui) {
  auto& dm = Abrir("TnRuvDMTransferenciaSaidaOutraEmpresa");
  const TnParesCampo chave{{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"DATATRANSF", "01/04/2025"}};
  EXPECT_EQ(Erro([&] {
              IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"DATATRANSF", "01/04/2025"},
                                   {"CODIGOESTAB", "1"}, {"TIPOAFASTSEFIP", "N2"}});
            }),
            "");
  EXPECT_EQ(Erro([&] { AlterarRegistro(dm, chave, {{"TIPOAFASTSEFIP", "N1"}}); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB, TIPOAFASTSEFIP FROM TRANSFFUNCSAIDA"), "1,N1;");
  EXPECT_EQ(Erro([&] { ExcluirRegistro(dm, chave); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TRANSFFUNCSAIDA"), "0;");
}

// The workplace history's branch transfer of the same date replaces a row
// typed by hand with its own.
TEST_P(RuvDMTransferenciaSaidaTeste, TransferenciaDeFilialSubstituiALinhaDigitada) {
  auto& saidas = Abrir("TnRuvDMTransferenciaSaidaOutraEmpresa");
  ASSERT_EQ(Erro([&] {
              IncluirRegistro(saidas, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"DATATRANSF", "01/04/2025"},
                                       {"CODIGOESTAB", "2"}, {"TIPOAFASTSEFIP", "N2"}});
            }),
            "");
  auto& locais = Abrir<TnRuvDMFuncLocal>("TnRuvDMFuncLocal");
  EXPECT_EQ(Erro([&] {
              IncluirRegistro(locais, {{"CODIGOFUNCCONTR", "1"}, {"DATATRANSF", "01/04/2025"}, {"CODIGOESTAB", "2"},
                                       {"CLASSIFORGAN", "1"}, {"CODIGOMOTIVO", "1"}});
            }),
            "");
  EXPECT_EQ(Linhas("SELECT DATATRANSF, CODIGOESTAB, TIPOAFASTSEFIP FROM TRANSFFUNCSAIDA"), "01/04/2025,1,N1;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMTransferenciaSaidaTeste);

}  // namespace
}  // namespace nRuvDMTransferenciaSaidaOutraEmpresa_U_test
}  // namespace corvane
