/*
 * Feeds panel values to the quick search and checks the statement it hands back, first by text
 * fragments and then by opening it on the connection. The fixture joins the two ends: the reader
 * callback takes values from p_, and the apply callback stores the finished statement in
 * aplicado_. A test therefore fills p_, calls FiltrarCadastro and then looks at aplicado_.
 */
#include "nFiltroBuscaRapida_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nFiltroBuscaRapida_U_test {

using namespace fw;
namespace {

// Must contain kFiltroFixoAreaTrabalho letter for letter across the split literals; otherwise the
// check that the fixed filter is gone would pass without proving anything.
constexpr const char* kGrade =
    "SELECT * FROM (SELECT T_T.CODIGOEMPRESA, T_T.CODIGOESOCIALTRANSACAO, T_T.STATUS "
    "FROM ESOCIALTRANSACAO T_T WHERE T_T.CODIGOEMPRESA = -1) X ORDER BY CODIGOEMPRESA";

class BuscaRapidaTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    teste::TnTesteModulo::SetUp();
    // The first case names no company in its panel yet expects CODIGOEMPRESA = 1, which matches
    // this value.
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  }
  std::map<std::string, std::string> p_;
  std::string aplicado_;
  TnFiltroBuscaRapida Busca() {
    // Both callbacks capture the fixture, so the returned object must not outlive the test.
    TnFiltroBuscaRapida b(
        [this](std::string_view a) {
          auto it = p_.find(std::string(a));
          // A parameter missing from p_ reads as blank, so a case lists just the ones it fills.
          return it == p_.end() ? std::string() : it->second;
        },
        kGrade, [this](const std::string& sql) { aplicado_ = sql; });
    // Fixed to false so that the pLotacao case, which expects ESD.CODIGOLOTACAO, does not depend
    // on the company's setup.
    b.usaCalculoPatronal = [](int) { return false; };
    return b;
  }
};

// Each panel gives its condition's kind and a statement both engines run;
// the fragments each condition must hold (or not) are checked.
TEST_P(BuscaRapidaTeste, PaineisECondicoes) {
  struct Caso {
    std::map<std::string, std::string> painel;
    int tipo;
    std::vector<std::string> contem;
    std::vector<std::string> naoContem;
  };
  // Status alone gives kind 0; the other panels give kind 1, even the last one, where Status 3
  // accompanies them. A blank pCODIGOCARGO must leave no trace, and 12345678909 is expected
  // punctuated as 123.456.789-09.
  const std::vector<Caso> casos = {
      {{{"Status", "-2"}}, 0, {"DATAHORALCTO", "CODIGOEMPRESA = 1"}, {"(2, 5, 9"}},
      {{{"Status", "4"}}, 0, {" or (", "ESCRITURACAO = 1"}, {}},
      {{{"Status", "1"}}, 0, {" AND "}, {}},
      {{{"pCompetencia", "03/2025"}}, 1, {"( ", "ESOCIALDADOSS1200", " OR EXISTS("}, {" AND ( "}},
      {{{"pINSCRFEDERAL", "999.999.999-99"}}, 1, {"CPFFUNC"}, {"CODIGOFUNCCONTR"}},
      {{{"pCodigoEmpresa", "1"}, {"pINSCRFEDERAL", "12345678909"}, {"pCODIGOFUNCCONTRATO", "1;2"}},
       1,
       {" and (", "CODIGOFUNCCONTR", "123.456.789-09"},
       {}},
      {{{"pCodigoEmpresa", "1"}, {"pCODIGOFUNCCONTRATO", "1"}}, 1, {" and(", "CODIGOFUNCCONTR"}, {}},
      {{{"pCODIGOCARGO", ""}, {"pEvento", "S-1010"}}, 1, {"EVENTO = 'S-1010'"}, {"CODIGOCARGO"}},
      {{{"pLotacao", "7"}, {"pEventoVerba", "100"}, {"pCODIGOHORARIO", "5"}, {"pCODIGOCARGO", "3"}},
       1,
       {"ESD.CODIGOCARGO", "ESD.CODIGOHORARIO", "ESD.CODIGOEVENTO", "ESD.CODIGOLOTACAO"},
       {}},
      {{{"pCodigoEmpresa", "1"}, {"pCODIGOGRUPOPROC", "2"}, {"pRecibo", "1.2.3"},
        {"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}, {"pCODIGOESOCIALTRANSACAO", "5"},
        {"Status", "3"}},
       1,
       {"GRUPOEMPRESA", "RECIBO = '1.2.3'", "BETWEEN", " AND "},
       {}},
  };
  for (const Caso& c : casos) {
    p_ = c.painel;
    TnFiltroBuscaRapida b = Busca();
    b.FiltrarCadastro();
    // Placed after the filter has run so that a failure prints this case's statement.
    SCOPED_TRACE(aplicado_);
    EXPECT_EQ(b.FTipoFiltro, c.tipo);
    for (const std::string& f : c.contem) EXPECT_NE(aplicado_.find(f), std::string::npos) << f;
    for (const std::string& f : c.naoContem) EXPECT_EQ(aplicado_.find(f), std::string::npos) << f;
    EXPECT_EQ(aplicado_.find(kFiltroFixoAreaTrabalho), std::string::npos);
    EXPECT_NO_THROW(Conexao().Abrir(aplicado_));
  }
}

// A value with a quote reaches the statement only as a literal.
TEST_P(BuscaRapidaTeste, ValoresSoComoLiterais) {
  p_ = {{"pRecibo", "x' OR 1=1 --"}};
  TnFiltroBuscaRapida b = Busca();
  b.FiltrarCadastro();
  EXPECT_NE(aplicado_.find("'x'' OR 1=1 --'"), std::string::npos);
  EXPECT_NO_THROW(Conexao().Abrir(aplicado_));
  // This parameter takes codes, so text that is no number must throw instead of being quoted.
  p_ = {{"pCODIGOESOCIALTRANSACAO", "1 OR 1=1"}};
  EXPECT_ANY_THROW(Busca().FiltrarCadastro());
}

TAVIREL_NOS_DOIS_MOTORES(BuscaRapidaTeste);

}  // namespace
}  // namespace nFiltroBuscaRapida_U_test
}  // namespace ostrel
