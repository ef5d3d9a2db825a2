#include "nLinhaVigente_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace nLinhaVigente_U_test {
namespace {

// The condition of the row in force, as each kind of statement writes it:
// keys of the outer row or parameters, a date parameter or column, a
// further condition, the row before a date, and the latest row.
TEST(LinhaVigente, CondicaoPorVariante) {
  const struct {
    TnVigencia v;
    const char* esperada;
  } casos[] = {
      {{.tabela = "FUNCLOCAL", .coluna = "DATATRANSF", .linha = "FL", .chaves = ChavesContrato("FL"), .data = ":DATA"},
       "FL.DATATRANSF = (SELECT MAX(X.DATATRANSF) FROM FUNCLOCAL X WHERE X.CODIGOEMPRESA = FL.CODIGOEMPRESA AND "
       "X.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR AND X.DATATRANSF <= :DATA)"},
      {{.tabela = "FUNCSINDICATO", .coluna = "DATAINICIAL", .linha = "S", .chaves = ChavesContrato(":E", ":C"),
        .data = "R.DATARESC"},
       "S.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCSINDICATO X WHERE X.CODIGOEMPRESA = :E AND "
       "X.CODIGOFUNCCONTR = :C AND X.DATAINICIAL <= R.DATARESC)"},
      {{.tabela = "FUNCLOCAL", .coluna = "DATATRANSF", .linha = "L", .sub = "L2", .chaves = ChavesContrato("C"),
        .data = ":D", .extra = "L2.TIPOTRANSF = 1", .comparacao = "<"},
       "L.DATATRANSF = (SELECT MAX(L2.DATATRANSF) FROM FUNCLOCAL L2 WHERE L2.CODIGOEMPRESA = C.CODIGOEMPRESA AND "
       "L2.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND L2.TIPOTRANSF = 1 AND L2.DATATRANSF < :D)"},
      {{.tabela = "SINDCONVENCAO", .coluna = "DATAINICIAL", .linha = "SC", .chaves = {{"CODIGOSIND", "S.CODIGOSIND"}}},
       "SC.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM SINDCONVENCAO X WHERE X.CODIGOSIND = S.CODIGOSIND)"},
      {{.tabela = "FUNCLOCAL", .coluna = "DATATRANSF", .linha = "FL", .sub = "FLL", .chaves = ChavesContrato("P"),
        .data = ":pCompetIni", .extra = " AND (FLL.CODIGOESTAB IN (:pCodigoEstab1))"},
       "FL.DATATRANSF = (SELECT MAX(FLL.DATATRANSF) FROM FUNCLOCAL FLL WHERE FLL.CODIGOEMPRESA = P.CODIGOEMPRESA AND "
       "FLL.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND (FLL.CODIGOESTAB IN (:pCodigoEstab1)) AND "
       "FLL.DATATRANSF <= :pCompetIni)"},
      {{.tabela = "TABELAIRRF", .coluna = "DATAINICIAL", .sub = "", .data = ":D"},
       "DATAINICIAL = (SELECT MAX(DATAINICIAL) FROM TABELAIRRF WHERE DATAINICIAL <= :D)"},
  };
  for (const auto& c : casos) EXPECT_EQ(CondicaoVigente(c.v), c.esperada);
}

}  // namespace
}  // namespace nLinhaVigente_U_test
}  // namespace fw
