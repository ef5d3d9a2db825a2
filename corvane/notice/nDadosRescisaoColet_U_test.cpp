#include "nDadosRescisaoColet_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nDadosRescisaoColet_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// A company of its own per case, so that the demo's periods stay out.
constexpr int kEmpresaLote = 90;

struct TnPeriodo {
  int codigo;
  int tipo;
  const char* compet;
  const char* inicioFolha;
  const char* fimFolha;
  std::vector<int> contratos;
};

class DadosRescisaoColetTeste : public TnTesteModulo {
 protected:
  void Periodos(int empresa, const std::vector<TnPeriodo>& periodos) {
    for (const TnPeriodo& p : periodos) {
      Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", empresa},
                                {"CODIGOPERCALCULO", p.codigo},
                                {"CODIGOTIPOCALC", p.tipo},
                                {"COMPET", Data(p.compet)},
                                {"DATAINICIALFOLHA", Data(p.inicioFolha)},
                                {"DATAFINALFOLHA", Data(p.fimFolha)}});
      for (int contrato : p.contratos)
        Semear("FUNCPERCALCULO",
               {{"CODIGOEMPRESA", empresa}, {"CODIGOPERCALCULO", p.codigo}, {"CODIGOFUNCCONTR", contrato}});
    }
  }
};

// The normal payroll a batch's terminations fall in, and the company's
// latest normal or advance competence.
TEST_P(DadosRescisaoColetTeste, CompetenciasDoLote) {
  struct Caso {
    const char* nome;
    std::vector<TnPeriodo> periodos;
    const char* funcs;
    bool calculoNormal;
    const char* competCalcNormal;  // "" zero
    bool calculoAnterior;
    const char* competAnterior;    // "" zero
    int tipoAnterior;
    bool recalcular;
  };
  const Caso casos[] = {
      {"dois períodos cobrem a data: o mais antigo",
       {{1, 1, "01/04/2025", "15/03/2025", "15/04/2025", {51}},
        {2, 1, "01/03/2025", "01/03/2025", "31/03/2025", {51, 52}},
        {3, 8, "01/05/2025", "01/05/2025", "31/05/2025", {51}}},
       "51",
       true, "01/03/2025", true, "01/05/2025", 8, false},
      {"o período de outro contrato não conta",
       {{1, 1, "01/02/2025", "01/02/2025", "31/03/2025", {77}},
        {2, 1, "01/03/2025", "01/03/2025", "31/03/2025", {51}}},
       " 50-55 ",
       true, "01/03/2025", true, "01/03/2025", 1, true},
      {"nenhum período cobre a data",
       {{1, 1, "01/01/2025", "01/01/2025", "31/01/2025", {51}}, {2, 1, "01/04/2025", "01/04/2025", "30/04/2025", {51}}},
       "51",
       false, "", true, "01/04/2025", 1, false},
      {"a última competência é de normal e adiantamento: a normal",
       {{1, 8, "01/03/2025", "01/03/2025", "31/03/2025", {51}}, {2, 1, "01/03/2025", "01/03/2025", "31/03/2025", {51}}},
       "51",
       true, "01/03/2025", true, "01/03/2025", 1, true},
      {"empresa sem cálculo", {}, "51", false, "", false, "", 0, false},
  };
  int empresa = kEmpresaLote;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Periodos(++empresa, c.periodos);
    TnDadosRescisaoColet dados(empresa, Data("20/03/2025"), c.funcs);
    EXPECT_EQ(dados.PossuiCalculoNormal(), c.calculoNormal);
    EXPECT_EQ(dados.CompetCalcNormal(), *c.competCalcNormal ? Data(c.competCalcNormal) : TnData());
    EXPECT_EQ(dados.PossuiCalculoNormalAnterior(), c.calculoAnterior);
    EXPECT_EQ(dados.CompetAnterior(), *c.competAnterior ? Data(c.competAnterior) : TnData());
    EXPECT_EQ(dados.CodigoTipoCalcAnterior(), c.tipoAnterior);
    EXPECT_EQ(dados.RecalcularCompetAtual(), c.recalcular);
  }
}

// Nothing found, nothing of the batch changes; a contract list that is no
// list of codes never reaches the statement.
TEST_P(DadosRescisaoColetTeste, ListaDeContratosSoDeCodigos) {
  Periodos(kEmpresaLote, {{1, 1, "01/03/2025", "01/03/2025", "31/03/2025", {51}}});
  TnDadosRescisaoColet semContratos(kEmpresaLote, Data("20/03/2025"), "");
  EXPECT_TRUE(semContratos.PossuiCalculoNormal());
  TnDadosRescisaoColet invasor(kEmpresaLote, Data("20/03/2025"), "51) OR (1=1");
  EXPECT_NE(Erro([&] { invasor.PossuiCalculoNormal(); }), "");
  EXPECT_TRUE(invasor.CompetCalcNormal().EhZero());
}

TAVIREL_NOS_DOIS_MOTORES(DadosRescisaoColetTeste);

}  // namespace
}  // namespace nDadosRescisaoColet_U_test
}  // namespace corvane
