/*
 * Checks the route clauses with no integration installed, then for each form of condition, then
 * with an integration registered and removed. The installed integration is shared by the whole
 * program, so the first test relies on none being left behind by another.
 */
#include "nRuvIntegraContador_U.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace nRuvIntegraContador_U_test {

namespace {

TEST(IntegraContador, NenhumaInstaladaNenhumaEmpresaUsaARota) {
  EXPECT_EQ(TnIntegracaoIntegraContador::New(), nullptr);
  EXPECT_EQ(TValidaUsaIntegraContador("CODIGOEMPRESA", 0), "0");
  // So the guide service takes every DCTFWeb row and route 2 none.
  EXPECT_EQ(ClausulaRotaGuia(kTipoEnvioApiGuias, TValidaUsaIntegraContador("CODIGOEMPRESA", 0)), "");
  EXPECT_EQ(ClausulaRotaGuia(kTipoEnvioApiIntegraContador, TValidaUsaIntegraContador("CODIGOEMPRESA", 0)),
            " AND CODIGOEMPRESA IS NULL ");
}

TEST(IntegraContador, ClausulaDeCadaRotaPelaCondicao) {
  struct Caso {
    const char* condicao;
    const char* rota1;
    const char* rota2;
  };
  // The same condition must give opposite clauses: with companies 1 and 3 on route 2, route 1 gets
  // the NOT of that very text.
  for (const Caso& c : {Caso{"", " AND CODIGOEMPRESA IS NULL ", ""}, Caso{"0", "", " AND CODIGOEMPRESA IS NULL "},
                        Caso{"CODIGOEMPRESA IN (1, 3)", " AND NOT(CODIGOEMPRESA IN (1, 3))",
                             " AND (CODIGOEMPRESA IN (1, 3))"}}) {
    SCOPED_TRACE(c.condicao);
    EXPECT_EQ(ClausulaRotaGuia(kTipoEnvioApiGuias, c.condicao), c.rota1);
    EXPECT_EQ(ClausulaRotaGuia(kTipoEnvioApiIntegraContador, c.condicao), c.rota2);
    EXPECT_EQ(ClausulaRotaGuia(kTipoEnvioApiAutomatizacoes, c.condicao), "");
  }
}

TEST(IntegraContador, UmaInstalacaoRegistraASuaIntegracao) {
  // The maker returns an empty strategy because only the condition is asked for here.
  RegistrarIntegraContador({.criar = [] { return TnIntegracaoGuia(); },
                            .condicao = [](std::string_view campo, int) { return std::string(campo) + " = 2"; }});
  EXPECT_EQ(TValidaUsaIntegraContador("CODIGOEMPRESA", 1), "CODIGOEMPRESA = 2");
  // An empty registration clears both functions, so the answer returns to "0" and later tests
  // start with nothing installed.
  RegistrarIntegraContador({});
  EXPECT_EQ(TValidaUsaIntegraContador("CODIGOEMPRESA", 1), "0");
}

}  // namespace
}  // namespace nRuvIntegraContador_U_test
}  // namespace corvane
