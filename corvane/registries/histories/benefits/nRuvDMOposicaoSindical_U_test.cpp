#include "nRuvDMOposicaoSindical_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMOposicaoSindical_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;

// The demo's contracts 1 (Ana) and 2 (Bruno) belong to union 1 (their union
// history); union 2 is the employers'.
class RuvDMOposicaoSindicalTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"OPOSICAOSINDICALDET", "OPOSICAOSINDICAL"});
  }
  void SemearPeriodo(int sindicato, const char* inicial, const char* final) {
    Semear("OPOSICAOSINDICAL", {{"CODIGOEMPRESA", 1},
                                {"CODIGOSIND", sindicato},
                                {"COMPETINICIAL", Data(inicial)},
                                {"COMPETFINAL", Data(final)}});
  }
  void SemearFuncionario(int sindicato, const char* inicial, int contrato) {
    Semear("OPOSICAOSINDICALDET", {{"CODIGOEMPRESA", 1},
                                   {"CODIGOSIND", sindicato},
                                   {"COMPETINICIAL", Data(inicial)},
                                   {"CODIGOFUNCCONTR", contrato},
                                   {"DESCCONTRIBSIND", 1},
                                   {"DESCTAXAASSIST", 0},
                                   {"DESCCUSTCONFED", 1},
                                   {"DESCONTAREVSAL", 1}});
  }
  // Lists the worker in the saved period of the union starting then, as its
  // form does: the period's row, then its workers' page.
  std::string Listar(int sindicato, const char* inicial, int contrato) {
    auto& periodo = Abrir(kClasseOposicaoSindical);
    periodo.Refresh();
    EXPECT_TRUE(periodo.nClientDataSet().Locate("CODIGOSIND;COMPETINICIAL",
                                                {TnValor(sindicato), TnValor(Data(inicial))}));
    auto& funcionarios = periodo.CriarDetalhe(kClasseOposicaoSindicalDet);
    return Erro(funcionarios, [&] {
      Digitar(funcionarios, {{"CODIGOFUNCCONTR", std::to_string(contrato)},
                             {"DESCCONTRIBSIND", "1"},
                             {"DESCTAXAASSIST", "0"},
                             {"DESCCUSTCONFED", "1"},
                             {"DESCONTAREVSAL", "1"}});
      funcionarios.Gravar();
    });
  }
};

// The final competence may equal the initial one, never precede it.
TEST_P(RuvDMOposicaoSindicalTeste, CompetenciasDoPeriodo) {
  struct Caso {
    const char* inicial;
    const char* final;
    std::string erro;
  };
  const Caso casos[] = {{"01/2025", "06/2025", ""},
                        {"07/2025", "07/2025", ""},
                        {"09/2025", "08/2025", std::string("COMPETFINAL: ") + kMsgCompetFinalOposicao}};
  auto& dm = Abrir(kClasseOposicaoSindical);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.inicial);
    EXPECT_EQ(Erro(dm,
                   [&] {
                     Digitar(dm, {{"CODIGOSIND", "1"}, {"COMPETINICIAL", c.inicial}, {"COMPETFINAL", c.final}});
                     dm.Gravar();
                   }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOSIND, COMPETINICIAL, COMPETFINAL, ORIGEMDADO, CODIGOUSUARIO FROM "
                   "OPOSICAOSINDICAL ORDER BY COMPETINICIAL"),
            "1,1,01/01/2025,01/06/2025,2,1;1,1,01/07/2025,01/07/2025,2,1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM OPOSICAOSINDICAL WHERE DATAHORALCTO IS NULL"), "0;");
}

// Only a union the worker's union history holds, at any date.
TEST_P(RuvDMOposicaoSindicalTeste, SoSindicatoDoHistoricoDoFuncionario) {
  SemearPeriodo(2, "01/01/2025", "01/06/2025");
  EXPECT_EQ(Listar(2, "01/01/2025", 1), std::string("CODIGOFUNCCONTR: ") + kMsgFuncionarioForaSindicato);
  Semear("FUNCSINDICATO", {{"CODIGOEMPRESA", 1},
                           {"CODIGOFUNCCONTR", 1},
                           {"DATAINICIAL", Data("01/01/2020")},
                           {"CODIGOSIND", 2},
                           {"TIPOALTERACAOESOCIAL", 1}});
  EXPECT_EQ(Listar(2, "01/01/2025", 1), "");
  EXPECT_EQ(Linhas("SELECT CODIGOSIND, COMPETINICIAL, CODIGOFUNCCONTR, DESCCONTRIBSIND, DESCTAXAASSIST, ORIGEMDADO, "
                   "CODIGOUSUARIO FROM OPOSICAOSINDICALDET"),
            "2,01/01/2025,1,1,0,2,1;");
}

// Ana opposes union 1 from January to June 2025: no other period of the
// union that shares a month with it lists her, whichever starts first; a
// period after it, another worker, another union or her own row again pass.
TEST_P(RuvDMOposicaoSindicalTeste, PeriodosDoFuncionarioNaoSeSobrepoem) {
  SemearPeriodo(1, "01/01/2025", "01/06/2025");
  SemearFuncionario(1, "01/01/2025", 1);
  Semear("FUNCSINDICATO", {{"CODIGOEMPRESA", 1},
                           {"CODIGOFUNCCONTR", 1},
                           {"DATAINICIAL", Data("01/01/2020")},
                           {"CODIGOSIND", 2},
                           {"TIPOALTERACAOESOCIAL", 1}});
  struct Caso {
    int sindicato;
    const char* inicial;
    const char* final;
    int contrato;
    bool recusado;
  };
  const Caso casos[] = {
      {1, "01/03/2025", "01/04/2025", 1, true},   // starts inside it
      {1, "01/12/2024", "01/02/2025", 1, true},   // starts before it and runs into it
      {1, "01/11/2024", "01/12/2025", 1, true},   // covers it
      {1, "01/06/2025", "01/06/2025", 1, true},   // its last month
      {1, "01/12/2024", "01/12/2024", 1, false},  // ends before it
      {1, "01/07/2025", "01/12/2025", 1, false},  // starts after it
      {1, "01/03/2025", "01/04/2025", 2, false},  // another worker
      {2, "01/03/2025", "01/04/2025", 1, false},  // another union
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.sindicato) + " " + c.inicial + " " + std::to_string(c.contrato));
    Esvaziar({"OPOSICAOSINDICALDET"});
    SemearFuncionario(1, "01/01/2025", 1);
    ExecutarSQLDireto("DELETE FROM OPOSICAOSINDICAL WHERE COMPETINICIAL <> :D", {{"D", Data("01/01/2025")}});
    SemearPeriodo(c.sindicato, c.inicial, c.final);
    EXPECT_EQ(Listar(c.sindicato, c.inicial, c.contrato),
              c.recusado ? std::string("COMPETINICIAL: ") + kMsgFuncionarioEmOutraOposicao : "");
  }
  // Her own row is never compared with itself.
  Esvaziar({"OPOSICAOSINDICALDET"});
  SemearFuncionario(1, "01/01/2025", 1);
  auto& periodo = Abrir(kClasseOposicaoSindical);
  periodo.Refresh();
  ASSERT_TRUE(periodo.nClientDataSet().Locate("CODIGOSIND;COMPETINICIAL", {TnValor(1), TnValor(Data("01/01/2025"))}));
  auto& funcionarios = periodo.CriarDetalhe(kClasseOposicaoSindicalDet);
  ASSERT_TRUE(funcionarios.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(1)}));
  EXPECT_EQ(Erro(funcionarios,
                 [&] {
                   funcionarios.nClientDataSet().Edit();
                   DigitarCampo(funcionarios, "DESCTAXAASSIST", "1");
                   funcionarios.Gravar();
                 }),
            "");
  // Seeded without an origin, it is the user's once saved.
  EXPECT_EQ(Linhas("SELECT DESCTAXAASSIST, ORIGEMDADO, CODIGOUSUARIO FROM OPOSICAOSINDICALDET"), "1,2,1;");
}

// Moving a period's end into a later period of the union that lists one of
// its workers is refused as well; up to the month before it passes.
TEST_P(RuvDMOposicaoSindicalTeste, FinalDoPeriodoNaoAlcancaOutraOposicao) {
  SemearPeriodo(1, "01/01/2025", "01/06/2025");
  SemearFuncionario(1, "01/01/2025", 1);
  SemearPeriodo(1, "01/09/2025", "01/12/2025");
  SemearFuncionario(1, "01/09/2025", 1);
  auto& periodo = Abrir(kClasseOposicaoSindical);
  ASSERT_TRUE(periodo.nClientDataSet().Locate("CODIGOSIND;COMPETINICIAL", {TnValor(1), TnValor(Data("01/01/2025"))}));
  for (auto [final, erro] : {std::pair{"09/2025", std::string("COMPETFINAL: ") + kMsgFuncionarioEmOutraOposicao},
                             std::pair{"08/2025", std::string()}}) {
    SCOPED_TRACE(final);
    EXPECT_EQ(Erro(periodo,
                   [&] {
                     periodo.nClientDataSet().Edit();
                     DigitarCampo(periodo, "COMPETFINAL", final);
                     periodo.Gravar();
                   }),
              erro);
  }
  EXPECT_EQ(Linhas("SELECT COMPETFINAL FROM OPOSICAOSINDICAL ORDER BY COMPETINICIAL"), "01/08/2025;01/12/2025;");
}

// The registry's menu entry, and its right, only with the installation's
// switch; the workers' screen goes under its right and to the web client.
TEST_P(RuvDMOposicaoSindicalTeste, MenuSoComOInterruptor) {
  for (bool ligado : {false, true}) {
    SCOPED_TRACE(ligado);
    ModosHost(Contexto()).opcoes.habilitaOposicaoSindical = ligado;
    TnActionList lista;
    for (const char* classe : {"TnRuvDMOposicaoSindical", "TnRuvDMOposicaoSindicalDet", "TnRuvDCOposicaoSindical",
                               "TnRuvDCOposicaoSindicalDet"})
      nFindClass(classe)->GerarPrincAction(lista, {}, ModulosRodando());
    const TnAction* periodo = lista.FindAction("actTnRuvDMOposicaoSindical");
    ASSERT_NE(periodo, nullptr);
    EXPECT_EQ(periodo->Categoria(), "02 Funcionários\\010 Cadastros");
    EXPECT_EQ(periodo->Caption(), "Oposição Contribuições Sindicais");
    EXPECT_EQ(periodo->Ordem(), 85);
    EXPECT_EQ(periodo->CriarMenu(), ligado);
    EXPECT_EQ(periodo->ControlaDireito(), ligado);
    EXPECT_FALSE(periodo->CriarHTTP());
    const TnAction* det = lista.FindAction("actTnRuvDMOposicaoSindicalDet");
    ASSERT_NE(det, nullptr);
    EXPECT_EQ(det->Ordem(), 132);
    EXPECT_FALSE(det->CriarMenu());
    EXPECT_TRUE(det->CriarHTTP());
    for (const char* twin : {"actTnRuvDCOposicaoSindical", "actTnRuvDCOposicaoSindicalDet"}) {
      const TnAction* a = lista.FindAction(twin);
      ASSERT_NE(a, nullptr) << twin;
      EXPECT_EQ(a->Caption(), "Oposição Sindical") << twin;
      EXPECT_EQ(a->Ordem(), 131) << twin;
      EXPECT_FALSE(a->CriarMenu()) << twin;
      EXPECT_FALSE(a->ControlaDireito()) << twin;
      EXPECT_FALSE(a->CriarHTTP()) << twin;
    }
  }
  auto& periodo = Abrir(kClasseOposicaoSindical);
  ASSERT_EQ(periodo.InfoDetalhes().size(), 1u);
  EXPECT_EQ(periodo.InfoDetalhes()[0].camposDetalhe, "CODIGOEMPRESA;CODIGOSIND;COMPETINICIAL");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMOposicaoSindicalTeste);

}  // namespace
}  // namespace nRuvDMOposicaoSindical_U_test
}  // namespace corvane
