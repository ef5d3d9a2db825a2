#include "nRuvDMDependPerIR_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "nRuvDCDependPerIR_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {
namespace nRuvDMDependPerIR_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;

// Carla (contract 3) has two children: Davi (dependant 1, born 01/09/2019)
// and Elisa (2). Davi gets the age limits of a child, so that he counts for
// income tax today unless an exclusion period covers this month.
class RuvDMDependPerIRTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Conexao().Executar(
        "UPDATE DEPENDENTE SET IDADELIMIR = 21, FORMACONTROLEIR = 1 WHERE CODIGOFUNCCONTR = 3 AND CODIGODEPEND = 1");
  }
  TnDMClientDataSet& Periodos() { return Abrir("TnRuvDMDependPerIR"); }
  static TnParesCampo Periodo(const char* dependente, const std::string& inicial, const std::string& final_) {
    return {{"CODIGOFUNCCONTR", "3"}, {"CODIGODEPEND", dependente}, {"DATAINICIAL", inicial}, {"DATAFINAL", final_}};
  }
  std::string Gravar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  static TnParesCampo Chave(const char* dependente, const std::string& inicial) {
    return {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}, {"CODIGODEPEND", dependente}, {"DATAINICIAL", inicial}};
  }
  // A change as another module makes it: the screens offer no edit of a
  // period, only its insertion and deletion.
  std::string Alterar(TnDMClientDataSet& dm, const TnParesCampo& chave, const std::string& final_) {
    return Erro(dm, [&] {
      if (!LocalizarPorChave(dm.nClientDataSet(), chave)) throw std::runtime_error("período não encontrado");
      dm.nClientDataSet().Edit();
      DigitarCampo(dm, "DATAFINAL", final_);
      dm.Gravar();
    });
  }
  std::string FlagDavi() {
    return Linhas("SELECT EHDEPENDENTEIR FROM DEPENDENTE WHERE CODIGOFUNCCONTR = 3 AND CODIGODEPEND = 1");
  }
};

// In this order: the codes, a period running backwards (an empty end is
// earlier than any start), an empty start.
TEST_P(RuvDMDependPerIRTeste, ChecagensDoPeriodo) {
  struct Caso {
    TnParesCampo campos;
    std::string erro;
  };
  const Caso casos[] = {
      {Periodo("0", "05/2024", "06/2024"), kMsgDependenteInvalido},
      {{{"CODIGOFUNCCONTR", "0"}, {"CODIGODEPEND", "1"}, {"DATAINICIAL", "05/2024"}, {"DATAFINAL", "06/2024"}},
       kMsgContratoInvalido},
      {Periodo("1", "05/2024", "04/2024"), kMsgDataFinalMenorInicial},
      {Periodo("1", "05/2024", ""), kMsgDataFinalMenorInicial},
      {Periodo("1", "", "05/2024"), kMsgDataInicialVazia},
      {Periodo("1", "05/2024", "05/2024"), ""},
  };
  auto& dm = Periodos();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    EXPECT_EQ(Gravar(dm, c.campos), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGODEPEND, DATAINICIAL, DATAFINAL FROM DEPENDPERIR"), "1,01/05/2024,01/05/2024;");
}

// A competence typed as a day is its month.
TEST_P(RuvDMDependPerIRTeste, CompetenciaEhOMes) {
  auto& dm = Periodos();
  EXPECT_EQ(Gravar(dm, Periodo("1", "15/05/2024", "20/07/2024")), "");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAFINAL FROM DEPENDPERIR"), "01/05/2024,01/07/2024;");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("DATAFINAL").DisplayText(), "07/2024");
}

// Davi is excluded from 03/2024 to 06/2024: another period of his sharing a
// competence is refused, one after it or Elisa's is not; the edited period
// is not its own conflict.
TEST_P(RuvDMDependPerIRTeste, PeriodosQueConflitam) {
  auto& dm = Periodos();
  ASSERT_EQ(Gravar(dm, Periodo("1", "03/2024", "06/2024")), "");
  struct Caso {
    const char *dependente, *inicial, *final_;
    std::string erro;
  };
  const Caso casos[] = {
      {"1", "06/2024", "08/2024", kMsgPeriodoIRConflitante},  // shares 06/2024
      {"1", "01/2024", "12/2024", kMsgPeriodoIRConflitante},  // covers it
      {"1", "03/2024", "03/2024", kMsgPeriodoIRConflitante},  // the same start
      {"1", "01/2024", "03/2024", kMsgPeriodoIRConflitante},  // ends in its start
      {"2", "03/2024", "06/2024", ""},                        // Elisa's
      {"1", "07/2024", "08/2024", ""},                        // right after it
      {"1", "01/2024", "02/2024", ""},                        // right before it
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.dependente) + " " + c.inicial + "-" + c.final_);
    EXPECT_EQ(Gravar(dm, Periodo(c.dependente, c.inicial, c.final_)), c.erro);
  }
  EXPECT_EQ(Alterar(dm, Chave("1", "01/03/2024"), "05/2024"), "");
  EXPECT_EQ(Alterar(dm, Chave("1", "01/03/2024"), "07/2024"), kMsgPeriodoIRConflitante);
  EXPECT_EQ(Linhas("SELECT CODIGODEPEND, DATAINICIAL, DATAFINAL FROM DEPENDPERIR ORDER BY 1, 2"),
            "1,01/01/2024,01/02/2024;1,01/03/2024,01/05/2024;1,01/07/2024,01/08/2024;2,01/03/2024,01/06/2024;");
}

// Every insert, change and deletion of a period recomputes the dependant's
// income-tax flag: a period covering this month takes him out, one ending
// before it gives him back; Elisa's flag is not touched.
TEST_P(RuvDMDependPerIRTeste, FlagDoIRRecalculado) {
  Conexao().Executar("UPDATE DEPENDENTE SET EHDEPENDENTEIR = 'X' WHERE CODIGOFUNCCONTR = 3 AND CODIGODEPEND = 2");
  const TnData mes = TnData::Hoje().InicioDoMes();
  const TnData inicio = mes.SomarMeses(-2);
  auto& dm = Periodos();
  ASSERT_EQ(FlagDavi(), "1;");
  struct Passo {
    const char* nome;
    std::string final_;  // empty: the period is deleted
    const char* flag;
  };
  const Passo passos[] = {
      {"inclusão até este mês", mes.ParaTextoMesAno(), "0;"},
      {"alteração até o mês passado", mes.SomarMeses(-1).ParaTextoMesAno(), "1;"},
      {"alteração até o mês que vem", mes.SomarMeses(1).ParaTextoMesAno(), "0;"},
      {"exclusão", "", "1;"},
  };
  for (const Passo& p : passos) {
    SCOPED_TRACE(p.nome);
    if (&p == &passos[0])
      ASSERT_EQ(Gravar(dm, Periodo("1", inicio.ParaTextoMesAno(), p.final_)), "");
    else if (!p.final_.empty())
      ASSERT_EQ(Alterar(dm, Chave("1", inicio.ParaTextoBR()), p.final_), "");
    else
      ASSERT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, Chave("1", inicio.ParaTextoBR())); }), "");
    EXPECT_EQ(FlagDavi(), p.flag);
  }
  EXPECT_EQ(Linhas("SELECT EHDEPENDENTEIR FROM DEPENDENTE WHERE CODIGOFUNCCONTR = 3 AND CODIGODEPEND = 2"), "X;");
}

// A period refused by the database leaves the flag as it was: the
// recomputation is part of the save.
TEST_P(RuvDMDependPerIRTeste, FalhaNaGravacaoNaoMudaOFlag) {
  const TnData mes = TnData::Hoje().InicioDoMes();
  // The demo's mothers who are no income-tax dependants apart, so that the
  // constraint stands.
  Conexao().Executar("DELETE FROM DEPENDENTE WHERE EHDEPENDENTEIR = '0'");
  ExecutarSQLDireto("ALTER TABLE DEPENDENTE ADD CONSTRAINT CKFLAGIR CHECK (EHDEPENDENTEIR <> '0')");
  auto& dm = Periodos();
  EXPECT_NE(Gravar(dm, Periodo("1", mes.ParaTextoMesAno(), mes.ParaTextoMesAno())), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEPENDPERIR"), "0;");
  EXPECT_EQ(FlagDavi(), "1;");
}

// As the dependants' tab: the row's contract and dependant come from the
// dependant shown; a period is inserted or deleted, never edited.
TEST_P(RuvDMDependPerIRTeste, AbaDoDependente) {
  auto& dependentes = Abrir("TnRuvDMDependente");
  ASSERT_TRUE(LocalizarPorChave(dependentes.nClientDataSet(),
                                {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}, {"CODIGODEPEND", "2"}}));
  TnDMClientDataSet& aba = dependentes.CriarDetalhe(kClassePeriodoIRDependente);
  EXPECT_FALSE(aba.ActionHabilitada(TnDataSetAction::Edit));
  EXPECT_FALSE(aba.EstadoCampo("CODIGOFUNCCONTR").visible);
  EXPECT_FALSE(aba.EstadoCampo("CODIGODEPEND").visible);
  EXPECT_EQ(aba.nClientDataSet().FieldByName("DATAINICIAL").DisplayLabel, "Competência Inicial");
  EXPECT_EQ(Gravar(aba, {{"DATAINICIAL", "01/2025"}, {"DATAFINAL", "02/2025"}}), "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, DATAINICIAL FROM DEPENDPERIR"),
            "1,3,2,01/01/2025;");
  EXPECT_EQ(Erro(aba, [&] { AlterarRegistro(aba, Chave("2", "01/01/2025"), {{"DATAFINAL", "03/2025"}}); }),
            "A ação Alterar está desabilitada em Períodos Exclusão IR Dependentes");
  EXPECT_EQ(Erro(aba, [&] { ExcluirRegistro(aba, Chave("2", "01/01/2025")); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEPENDPERIR"), "0;");
}

TEST_P(RuvDMDependPerIRTeste, ConsultaEMenus) {
  Semear("DEPENDPERIR", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"CODIGODEPEND", 1},
                         {"DATAINICIAL", Data("01/01/2024")}, {"DATAFINAL", Data("01/02/2024")}});
  auto& consulta = Abrir("TnRuvDCDependPerIR");
  EXPECT_EQ(consulta.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(consulta.nClientDataSet().IndexNames(), std::vector<std::string>{"DependPerIR"});
  EXPECT_FALSE(consulta.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_EQ(consulta.PegarVerificaSelecao(), "CodigoEmpresa;DataDem_MAIORIGUAL");
  TnActionList lista;
  for (const char* classe : {"TnRuvDMDependPerIR", "TnRuvDCDependPerIR"})
    nFindClass(classe)->GerarPrincAction(lista, {}, ModulosRodando());
  const TnAction* cadastro = lista.FindAction("actTnRuvDMDependPerIR");
  ASSERT_NE(cadastro, nullptr);
  EXPECT_EQ(cadastro->Categoria(), "02 Funcionários\\010 Cadastros");
  EXPECT_EQ(cadastro->Caption(), "Períodos Exclusão IR Dependentes");
  EXPECT_FALSE(cadastro->CriarMenu());
  EXPECT_EQ(cadastro->HashDireito(), GetHashComp("actTnRuvDMDependente"));
  const TnAction* twin = lista.FindAction("actTnRuvDCDependPerIR");
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->Categoria(), "01 Cadastros\\00 Consultas\\02 Funcionários\\010 Cadastros");
  EXPECT_EQ(twin->Caption(), "Período de Dependente do IR");
  EXPECT_FALSE(twin->CriarMenu());
  EXPECT_FALSE(twin->ControlaDireito());
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMDependPerIRTeste);

}  // namespace
}  // namespace nRuvDMDependPerIR_U_test
}  // namespace corvane
