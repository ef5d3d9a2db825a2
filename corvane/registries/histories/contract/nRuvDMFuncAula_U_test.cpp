#include "nRuvDMFuncAula_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"
#include "corvane/registries/company/nRuvDMTipoAula_U.h"

namespace corvane {
namespace nRuvDMFuncAula_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;

// An old class value of Ana (contract 1, admitted on 01/02/2024) for the
// demo's class type 1 and an old Monday timetable of hers.
class RuvDMFuncAulaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    // Every old row.
    Contexto().SetarValorExternalVar("pDataInicial_MAIORIGUAL", "01/01/2000");
    Semear("FUNCAULA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOTIPOAULA", 1},
                        {"DATAINICIAL", Data("01/02/2024")}, {"VALORHORA", fw::teste::Dec("30.00")}});
    Semear("FUNCHORPROF", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/02/2024")},
                           {"DIASEMANA", 2}, {"CODIGOHORPROF", 1}, {"NUMEROHORAS", std::int64_t{300}},
                           {"CODIGOEVENTO", 1}});
  }
};

// Neither history takes a new row, whatever it holds; old rows are edited
// and deleted.
TEST_P(RuvDMFuncAulaTeste, SoLinhasAntigas) {
  const std::string recusa = std::string("Não será permitido a inclusão de dados.\r") +
                             "Está rotina será desabilitada! Favor efetuar a migração dos dados para a rotina NOVA\r" +
                             "Menu: Utilitários / Converter Contrato para Professor Novo";
  EXPECT_EQ(recusa, kMsgInclusaoRotinaAntiga);
  struct Caso {
    const char* classe;
    TnParesCampo campos;
    const char* tabela;
  };
  const Caso casos[] = {
      {"TnRuvDMFuncAula",
       {{"CODIGOFUNCCONTR", "2"}, {"CODIGOTIPOAULA", "2"}, {"DATAINICIAL", "01/07/2024"}, {"VALORHORA", "40,00"}},
       "FUNCAULA"},
      {"TnRuvDMFuncHorProf",
       {{"CODIGOFUNCCONTR", "2"}, {"DATAINICIAL", "01/07/2024"}, {"CODIGOHORPROF", "2"}, {"CODIGOEVENTO", "1"}},
       "FUNCHORPROF"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    auto& dm = Abrir(c.classe);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, c.campos); dm.Gravar(); }), recusa);
    EXPECT_EQ(Linhas(std::string("SELECT CODIGOFUNCCONTR FROM ") + c.tabela), "1;");
    auto& ds = dm.nClientDataSet();
    ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", {TnValor(1)}));
    ds.Edit();
    DigitarCampo(dm, std::string(c.tabela) == "FUNCAULA" ? "VALORHORA" : "CODIGOEVENTO",
                 std::string(c.tabela) == "FUNCAULA" ? "32,50" : "12");
    EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
    ds.Delete();
    EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
    EXPECT_EQ(Linhas(std::string("SELECT COUNT(*) FROM ") + c.tabela), "0;");
  }
}

// The first failing check wins, in the module's order.
TEST_P(RuvDMFuncAulaTeste, ChecagensDosValoresAula) {
  auto& dm = Abrir("TnRuvDMFuncAula");
  auto& ds = dm.nClientDataSet();
  struct Caso {
    int empresa, contrato, tipoAula;
    bool semData;
    const char* erro;
  };
  const Caso casos[] = {
      {0, 0, 0, true, "Código da Empresa inválido!"},
      {1, 0, 0, true, "Código de Contrato Inválido!"},
      {1, 1, 0, true, "Código do Tipo de AUla Inválido!"},
      {1, 1, 1, true, "Data Inicial não pode ser vazia!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    ds.Append();
    ds.FieldByName("DATAINICIAL").DefinirValor(Data("01/07/2024"));
    ds.FieldByName("CODIGOEMPRESA").DefinirValor(c.empresa);
    ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(c.contrato);
    ds.FieldByName("CODIGOTIPOAULA").DefinirValor(c.tipoAula);
    if (c.semData) ds.FieldByName("DATAINICIAL").DefinirValor(TnValor());
    EXPECT_EQ(Erro(dm, [&] { dm.ValidarDado(); }), c.erro);
    dm.Cancelar();
  }
}

// Each row shows the contract's admission.
TEST_P(RuvDMFuncAulaTeste, AdmissaoAoLado) {
  auto& dm = Abrir("TnRuvDMFuncAula");
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", {TnValor(1)}));
  EXPECT_EQ(ds.FieldByName("DATAADM").ComoData(), Data("01/02/2024"));
  EXPECT_EQ(ds.FieldByName("DATAADM").Rotulo(), "Data Admissão");
  auto& consulta = Abrir("TnRuvDCFuncAula");
  ASSERT_EQ(consulta.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(consulta.nClientDataSet().FieldByName("NOMEFUNC").ComoString(), "Ana Souza");
  EXPECT_EQ(consulta.nClientDataSet().FieldByName("DESCRTIPOAULA").ComoString(), "Aula Ensino Fundamental");
}

// The four list by company, termination and start; the twins have no menu
// item of their own.
TEST_P(RuvDMFuncAulaTeste, SelecaoEMenuDosQuatro) {
  for (const char* classe : {"TnRuvDMFuncAula", "TnRuvDCFuncAula", "TnRuvDMFuncHorProf", "TnRuvDCFuncHorProf"}) {
    EXPECT_EQ(Abrir(classe).PegarVerificaSelecao(), "CodigoEmpresa;DataDem_MAIORIGUAL;DataInicial_MAIORIGUAL")
        << classe;
    TnActionList lista;
    nFindClass(classe)->GerarPrincAction(lista, {}, {kModuloFolha});
    EXPECT_EQ(lista.FindAction(std::string("act") + classe)->CriarMenu(), classe[6] == 'M') << classe;
  }
}

TEST(FuncAulaMenu, AcoesDosProfessores) {
  ConferirAcoes({
      {"TnRuvDMFuncAula", "02 Funcionários\\090 Professores", "Valores Aula", 10, true, ""},
      {"TnRuvDMFuncHorProf", "02 Funcionários\\090 Professores", "Escala de Horários", 20, true, ""},
      {"TnRuvDCFuncAula", "01 Cadastros\\00 Consultas\\02 Funcionários\\090 Professores",
       "Valor Aula / Funcionário", 10, false, ""},
      {"TnRuvDCFuncHorProf", "01 Cadastros\\00 Consultas\\02 Funcionários\\090 Professores",
       "Horário dos Professores", 20, false, ""},
  });
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncAulaTeste);

}  // namespace
}  // namespace nRuvDMFuncAula_U_test
}  // namespace corvane
