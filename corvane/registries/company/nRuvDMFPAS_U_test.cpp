#include "nRuvDMFPAS_U.h"

#include <gtest/gtest.h>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFPAS_U_test {

using namespace fw;
namespace {

class FPASTeste : public fw::teste::TnTesteModulo {};

struct TnFPASPublicado {
  int codigo;
  const char* terceiros;  // the GPS third-party code: the sum of the entities' codes
  const char* total;      // the sum of the rates
};

// What the system ships, checked against the published totals per code.
TEST_P(FPASTeste, CodigosOficiaisSomamOCodigoDeTerceirosEAAliquotaTotal) {
  const TnFPASPublicado publicados[] = {{507, "79", "5.80"},   {515, "115", "5.80"},  {540, "131", "5.20"},
                                        {558, "259", "5.20"},  {604, "3", "2.70"},    {612, "3139", "5.80"},
                                        {620, "3072", "2.50"}};
  for (const TnFPASPublicado& p : publicados) {
    SCOPED_TRACE(p.codigo);
    const std::string condicao = "CODIGOFPAS = " + std::to_string(p.codigo);
    EXPECT_EQ(Linhas("SELECT SUM(CODIGOTERCEIRO), SUM(ALIQUOTA), MIN(ORIGEMDADO), MAX(ORIGEMDADO) FROM FPASIMPOSTO "
                     "WHERE INDAPURACAO = 1 AND INDCOOPERATIVA = 0 AND " +
                     condicao),
              std::string(p.terceiros) + "," + p.total + ",1,1;");
    EXPECT_EQ(Linhas("SELECT ORIGEMDADO FROM FPAS WHERE " + condicao), "1;");
  }
}

TEST_P(FPASTeste, ImpostoDigitadoSobOCodigoEAlteracaoDeOficialViraDigitada) {
  auto& fpas = Abrir("TnRuvDMFPAS");
  TnDMClientDataSet& impostos = fpas.CriarDetalhe("TnRuvDMFPASImposto");
  ASSERT_TRUE(fpas.nClientDataSet().Locate("CODIGOFPAS", {604}));
  EXPECT_EQ(impostos.nClientDataSet().RecordCount(), 2);
  // 3 is no entity's code (it is the sum of two).
  EXPECT_EQ(Erro(impostos, [&] {
              Digitar(impostos, {{"CODIGOIMPOSTO", "2100"}, {"VARIACAOIMPOSTO", "3"}, {"INDAPURACAO", "1"},
                                 {"INDCOOPERATIVA", "0"}, {"DATAINICIAL", "01/2024"}, {"CODIGOTERCEIRO", "3"},
                                 {"ALIQUOTA", "1,00"}});
            }).substr(0, 16),
            "CODIGOTERCEIRO: ");
  Digitar(impostos, {{"CODIGOIMPOSTO", "2100"}, {"VARIACAOIMPOSTO", "512"}, {"INDAPURACAO", "1"},
                     {"INDCOOPERATIVA", "0"}, {"DATAINICIAL", "01/2024"}, {"CODIGOTERCEIRO", "512"},
                     {"ALIQUOTA", "0,20"}});
  TnClientDataSet& ds = impostos.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOTERCEIRO", {2}));
  ds.Edit();
  ds.FieldByName("ALIQUOTA").DefinirTexto("0,30");
  ds.Post();
  fpas.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOTERCEIRO, ALIQUOTA, DATAINICIAL, ORIGEMDADO FROM FPASIMPOSTO WHERE CODIGOFPAS = 604 "
                   "ORDER BY 1"),
            "1,2.50,01/11/2009,1;2,0.30,01/11/2009,2;512,0.20,01/01/2024,2;");
}

TEST_P(FPASTeste, NovoCodigoDigitado) {
  auto& dm = Abrir("TnRuvDMFPAS");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOFPAS", "0"}, {"DESCRICAORESUMIDA", "X"}, {"DESCRICAODETALHADA", "X"}}); }),
            "CODIGOFPAS: Código FPAS inválido!");
  Digitar(dm, {{"CODIGOFPAS", "582"}, {"DESCRICAORESUMIDA", "Órgãos do poder público"},
               {"DESCRICAODETALHADA", "Sem contribuição a terceiros"}});
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOFPAS, ORIGEMDADO FROM FPAS WHERE CODIGOFPAS = 582"), "582,2;");
}

// The rights of the FPAS action and its taxes' page follow the host's
// employer-contribution switch.
TEST_P(FPASTeste, DireitoControladoSoComCalculoPatronal) {
  for (bool patronal : {false, true}) {
    SCOPED_TRACE(patronal);
    ModosHost(Contexto()).opcoes.usarCalculoPatronaleSocial = patronal;
    TnActionList lista;
    for (const char* classe : {"TnRuvDMFPAS", "TnRuvDMFPASImposto", "TnRuvDCFPAS", "TnRuvDCFPASImposto"})
      nFindClass(classe)->GerarPrincAction(lista, {}, {kModuloFolha});
    const TnAction* fpas = lista.FindAction("actTnRuvDMFPAS");
    const TnAction* impostos = lista.FindAction("actTnRuvDMFPASImposto");
    ASSERT_NE(fpas, nullptr);
    ASSERT_NE(impostos, nullptr);
    EXPECT_EQ(fpas->ControlaDireito(), patronal);
    EXPECT_EQ(fpas->AjusteBooleano(), patronal);
    EXPECT_EQ(impostos->ControlaDireito(), patronal);
    EXPECT_EQ(impostos->HashDireito(), GetHashComp("actTnRuvDMFPAS"));
    EXPECT_TRUE(impostos->SemMenu());
    EXPECT_EQ(lista.Count(), 2u);  // the lookup twins have no menu item
  }
}

TAVIREL_NOS_DOIS_MOTORES(FPASTeste);

}  // namespace
}  // namespace nRuvDMFPAS_U_test
}  // namespace corvane
