#include "nRuvDMDependEduc_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDCDependEduc_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {
namespace nRuvDMDependEduc_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Carla's (contract 3) son Davi (dependant 1) brought his school attendance
// of 05/2025 (the demo's record).
class RuvDMDependEducTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  std::string Gravar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
};

TEST(DependEducMeses, SoMaioENovembro) {
  for (int mes = 1; mes <= 12; ++mes) EXPECT_EQ(MesDeFrequenciaEscolar(mes), mes == 5 || mes == 11) << mes;
}

// The half-year's proof is recorded in May and November only; the codes come
// first.
TEST_P(RuvDMDependEducTeste, MesesDoRegistro) {
  struct Caso {
    const char *contrato, *dependente, *compet;
    std::string erro;
  };
  const Caso casos[] = {
      {"3", "1", "04/2024", kMsgMesEducacaoInvalido},
      {"3", "1", "12/2024", kMsgMesEducacaoInvalido},
      {"3", "0", "04/2024", kMsgDependenteInvalido},
      {"0", "1", "05/2024", kMsgContratoInvalido},
      {"3", "1", "05/2024", ""},
      {"3", "1", "11/2024", ""},
      {"3", "2", "11/2024", ""},
  };
  auto& dm = Abrir("TnRuvDMDependEduc");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.contrato) + "/" + c.dependente + " " + c.compet);
    EXPECT_EQ(Gravar(dm, {{"CODIGOFUNCCONTR", c.contrato},
                          {"CODIGODEPEND", c.dependente},
                          {"COMPET", c.compet},
                          {"FREQUENCIA", "87,5"}}),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGODEPEND, COMPET, FREQUENCIA FROM DEPENDEDUC WHERE COMPET < '2025-01-01' ORDER BY 1, 2"),
            "1,01/05/2024,87.50;1,01/11/2024,87.50;2,01/11/2024,87.50;");
}

// As the dependants' tab the record belongs to the dependant shown; no row
// is edited in place; the frequency shows with two decimals.
TEST_P(RuvDMDependEducTeste, AbaDoDependente) {
  Conexao().Executar("UPDATE CFGEMPRESARUV SET VACINFREQ = '1' WHERE CODIGOEMPRESA = 1");
  auto& dependentes = Abrir("TnRuvDMDependente");
  ASSERT_TRUE(LocalizarPorChave(dependentes.nClientDataSet(),
                                {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}, {"CODIGODEPEND", "1"}}));
  TnDMClientDataSet& aba = dependentes.CriarDetalhe(kClasseEducacaoDependente);
  auto& ds = aba.nClientDataSet();
  EXPECT_FALSE(aba.ActionHabilitada(TnDataSetAction::Edit));
  EXPECT_FALSE(aba.EstadoCampo("CODIGODEPEND").visible);
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("COMPET").DisplayText(), "05/2025");
  EXPECT_EQ(ds.FieldByName("FREQUENCIA").DisplayText(), "92,50");
  EXPECT_EQ(ds.FieldByName("COMPET").DisplayLabel, "Ano");
  EXPECT_EQ(Gravar(aba, {{"COMPET", "11/2025"}, {"FREQUENCIA", "90"}}), "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGODEPEND, COMPET FROM DEPENDEDUC ORDER BY COMPET"),
            "3,1,01/05/2025;3,1,01/11/2025;");
}

TEST_P(RuvDMDependEducTeste, ConsultaEMenus) {
  auto& consulta = Abrir("TnRuvDCDependEduc");
  EXPECT_EQ(consulta.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(consulta.nClientDataSet().IndexNames(), std::vector<std::string>{"DependEduc"});
  EXPECT_FALSE(consulta.ActionHabilitada(TnDataSetAction::Insert));
  TnActionList lista;
  for (const char* classe : {"TnRuvDMDependEduc", "TnRuvDCDependEduc"})
    nFindClass(classe)->GerarPrincAction(lista, {}, ModulosRodando());
  const TnAction* cadastro = lista.FindAction("actTnRuvDMDependEduc");
  ASSERT_NE(cadastro, nullptr);
  EXPECT_EQ(cadastro->Categoria(), "02 Funcionários\\010 Cadastros");
  EXPECT_EQ(cadastro->Caption(), "Educação dos Dependentes");
  EXPECT_FALSE(cadastro->CriarMenu());
  EXPECT_EQ(cadastro->HashDireito(), GetHashComp("actTnRuvDMDependente"));
  const TnAction* twin = lista.FindAction("actTnRuvDCDependEduc");
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->Categoria(), "01 Cadastros\\00 Consultas\\02 Funcionários\\010 Cadastros");
  EXPECT_EQ(twin->Caption(), "Educação do Dependente");
  EXPECT_FALSE(twin->CriarMenu());
  EXPECT_FALSE(twin->ControlaDireito());
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMDependEducTeste);

}  // namespace
}  // namespace nRuvDMDependEduc_U_test
}  // namespace corvane
