#include "nRuvDMFuncEstabil_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nEstabilidadeFuncionario_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"

namespace corvane {
namespace nRuvDMFuncEstabil_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

using fw::teste::Data;

// The demo's stability kinds: 1 Acidente de Trabalho (365 days), 2 Gestante
// (150 days); motive 5 Acidente de Trabalho. Ana (contract 1) was admitted
// on 01/02/2024, Bruno (contract 2) on 03/06/2024.
class RuvDMFuncEstabilTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCESTABIL", "ESTABILIDADEEMPRESA"});
  }
  TnRuvDMFuncEstabil& Estabilidades() { return Abrir<TnRuvDMFuncEstabil>(kClasseFuncEstabil); }
  static TnParesCampo Periodo(const char* contrato, const char* inicio, const char* fim, const char* estabil = "1",
                              const char* motivo = "5") {
    return {{"CODIGOFUNCCONTR", contrato},
            {"DATAINICIAL", inicio},
            {"CODIGOESTABIL", estabil},
            {"DATAFINAL", fim},
            {"CODIGOMOTIVO", motivo}};
  }
  void SemearPeriodo(int contrato, const char* inicio, const char* fim) {
    Semear("FUNCESTABIL", {{"CODIGOEMPRESA", 1},
                           {"CODIGOFUNCCONTR", contrato},
                           {"DATAINICIAL", Data(inicio)},
                           {"CODIGOESTABIL", 1},
                           {"DATAFINAL", Data(fim)},
                           {"CODIGOMOTIVO", 5}});
  }
  std::string Periodos() {
    return Linhas(
        "SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOESTABIL, ORIGEMDADO FROM FUNCESTABIL "
        "ORDER BY 1, 2");
  }
};

// In the order the checks run: the codes, the end against the start, the
// start against the admission (its own day passes).
TEST_P(RuvDMFuncEstabilTeste, ChecagensDoPeriodo) {
  struct Caso {
    TnParesCampo campos;
    const char* erro;
  };
  const Caso casos[] = {
      {Periodo("1", "01/03/2025", "28/02/2026", "0"), "CODIGOESTABIL: Código da Estabilidade Inválido!"},
      {Periodo("1", "01/03/2025", "28/02/2026", "9"), "CODIGOESTABIL: Código da Estabilidade Inválido!"},
      {Periodo("0", "01/03/2025", "28/02/2026"), "CODIGOFUNCCONTR: Código de Contrato Inválido!"},
      {Periodo("1", "01/03/2025", "28/02/2026", "1", "0"), "CODIGOMOTIVO: Código do Motivo Inválido!"},
      {Periodo("1", "01/03/2025", "28/02/2025"), "DATAINICIAL: Data final não pode ser menor que a data inicial!"},
      // before the admission too, the inverted period is what is told
      {Periodo("1", "15/01/2024", "10/01/2024"), "DATAINICIAL: Data final não pode ser menor que a data inicial!"},
      {Periodo("1", "31/01/2024", "30/01/2025"),
       "DATAINICIAL: Data Inicial do Histórico deve ser maior que a data de admissão do funcionário!"},
      {Periodo("1", "01/02/2024", "31/01/2025"), ""},
      {Periodo("1", "01/02/2025", "01/02/2025"), ""},  // one day
  };
  auto& dm = Estabilidades();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    EXPECT_EQ(Erro(dm,
                   [&] {
                     Digitar(dm, c.campos);
                     dm.Gravar();
                   }),
              c.erro);
  }
  EXPECT_EQ(Periodos(), "1,01/02/2024,31/01/2025,1,2;1,01/02/2025,01/02/2025,1,2;");
}

// A new period is proposed to start on the admission and to last the kind's
// days; a typed end stays.
TEST_P(RuvDMFuncEstabilTeste, InicioEFimPropostos) {
  struct Caso {
    const char *inicio, *estabil, *fim;
  };
  const Caso casos[] = {
      {"01/03/2025", "1", "28/02/2026"}, {"01/03/2025", "2", "28/07/2025"}, {"29/02/2024", "1", "27/02/2025"}};
  auto& dm = Estabilidades();
  auto& ds = dm.nClientDataSet();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.inicio) + " " + c.estabil);
    ds.Append();
    DigitarCampo(dm, "CODIGOFUNCCONTR", "1");
    EXPECT_EQ(ds.FieldByName("DATAINICIAL").ComoData(), Data("01/02/2024"));
    DigitarCampo(dm, "DATAINICIAL", c.inicio);
    DigitarCampo(dm, "CODIGOESTABIL", c.estabil);
    EXPECT_EQ(ds.FieldByName("DATAFINAL").ComoData().ParaTextoBR(), c.fim);
    dm.Cancelar();
  }
  EXPECT_EQ(CalcularDataFinalEstabilidade(9, Data("01/03/2025")), std::nullopt);
}

// A contract's periods share no day; another contract's are its own, and a
// period's own row is no other period.
TEST_P(RuvDMFuncEstabilTeste, PeriodosNaoSeSobrepoem) {
  SemearPeriodo(1, "01/03/2025", "28/02/2026");
  const std::string sobreposto =
      MensagemEstabilidadeSobreposta(Data("01/03/2025"), Data("28/02/2026"), "Acidente de Trabalho");
  EXPECT_EQ(sobreposto,
            "Funcionário já possui estabilidade de 01/03/2025 a 28/02/2026 (Acidente de Trabalho), que coincide com "
            "o período informado!");
  struct Caso {
    const char *contrato, *inicio, *fim;
    bool recusado;
  };
  const Caso casos[] = {
      {"1", "01/02/2026", "31/03/2026", true},   // over its end
      {"1", "01/01/2025", "01/03/2025", true},   // touching its first day
      {"1", "01/06/2025", "30/06/2025", true},   // inside it
      {"1", "01/01/2025", "31/03/2026", true},   // around it
      {"1", "01/01/2025", "28/02/2025", false},  // ending the day before
      {"1", "01/03/2026", "31/03/2026", false},  // starting the day after
      {"2", "01/03/2025", "28/02/2026", false},  // another contract
  };
  auto& dm = Estabilidades();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.contrato) + " " + c.inicio + " " + c.fim);
    EXPECT_EQ(Erro(dm,
                   [&] {
                     Digitar(dm, Periodo(c.contrato, c.inicio, c.fim));
                     dm.Gravar();
                   }),
              c.recusado ? sobreposto : "");
  }
  // Lengthening the period itself compares it with the others only.
  auto& ds = dm.nClientDataSet();
  dm.Refresh();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;DATAINICIAL", {TnValor(1), TnValor(Data("01/03/2025"))}));
  ds.Edit();
  DigitarCampo(dm, "DATAFINAL", "28/02/2026");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  ds.Edit();
  DigitarCampo(dm, "DATAFINAL", "01/03/2026");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }),
            MensagemEstabilidadeSobreposta(Data("01/03/2026"), Data("31/03/2026"), "Acidente de Trabalho"));
}

// Only the kinds the company enabled are offered, and accepted.
TEST_P(RuvDMFuncEstabilTeste, EstabilidadesDaEmpresa) {
  EXPECT_EQ(TnEstabilEmpresa(1).PegarFiltro(""), "");
  Semear("ESTABILIDADEEMPRESA", {{"CODIGOEMPRESA", 1}, {"CODIGOESTABIL", 2}});
  Semear("ESTABILIDADEEMPRESA", {{"CODIGOEMPRESA", 2}, {"CODIGOESTABIL", 1}});
  EXPECT_EQ(TnEstabilEmpresa(1).PegarFiltro(""), "CODIGOESTABIL IN (2)");
  auto& dm = Estabilidades();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Periodo("1", "01/03/2025", "28/02/2026", "1")); }),
            "CODIGOESTABIL: Código da Estabilidade Inválido!");
  EXPECT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, Periodo("1", "01/03/2025", "28/07/2025", "2"));
                   dm.Gravar();
                 }),
            "");
}

// A period a leave wrote keeps its leave when it is saved here, and becomes
// typed.
TEST_P(RuvDMFuncEstabilTeste, PeriodoDoAfastamentoGuardaOAfastamento) {
  Semear("FUNCESTABIL", {{"CODIGOEMPRESA", 1},
                         {"CODIGOFUNCCONTR", 2},
                         {"DATAINICIAL", Data("04/06/2025")},
                         {"CODIGOESTABIL", 1},
                         {"DATAFINAL", Data("03/06/2026")},
                         {"CODIGOMOTIVO", 5},
                         {"DATAAFAST", Data("02/06/2025")},
                         {"SEQAFAST", 1},
                         {"ORIGEMDADO", 1}});
  auto& dm = Estabilidades();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;DATAINICIAL", {TnValor(2), TnValor(Data("04/06/2025"))}));
  ds.Edit();
  DigitarCampo(dm, "DATAFINAL", "30/06/2026");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT DATAFINAL, DATAAFAST, SEQAFAST, ORIGEMDADO FROM FUNCESTABIL WHERE CODIGOFUNCCONTR = 2"),
            "30/06/2026,02/06/2025,1,2;");
}

// The vacation side appends through a module of its own: saved with the
// module's checks, refused with its message, never twice; the screens open
// meanwhile are refreshed by class name, as the leaves do.
TEST_P(RuvDMFuncEstabilTeste, AcrescimoSemTelaNemDono) {
  auto& aberta = Estabilidades();
  const TnPeriodoEstabilidade periodo{.codigoEmpresa = 1,
                                      .codigoFuncContr = 1,
                                      .inicio = Data("01/03/2025"),
                                      .codigoEstabil = 2,
                                      .dias = 150,
                                      .codigoMotivo = 5};
  EXPECT_TRUE(AcrescentarPeriodoEstabilidade(periodo));
  EXPECT_EQ(Periodos(), "1,01/03/2025,28/07/2025,2,2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCESTABIL WHERE CODIGOUSUARIO IS NOT NULL AND DATAHORALCTO IS NOT NULL"),
            "1;");
  EXPECT_FALSE(AcrescentarPeriodoEstabilidade(periodo));  // the period is there
  TnPeriodoEstabilidade sobreposto = periodo;
  sobreposto.inicio = Data("01/07/2025");
  EXPECT_EQ(Erro([&] { AcrescentarPeriodoEstabilidade(sobreposto); }),
            MensagemEstabilidadeSobreposta(Data("01/03/2025"), Data("28/07/2025"), "Gestante"));
  TnPeriodoEstabilidade antesDaAdmissao = periodo;
  antesDaAdmissao.inicio = Data("01/01/2024");
  EXPECT_EQ(Erro([&] { AcrescentarPeriodoEstabilidade(antesDaAdmissao); }),
            "DATAINICIAL: Data Inicial do Histórico deve ser maior que a data de admissão do funcionário!");
  EXPECT_EQ(Periodos(), "1,01/03/2025,28/07/2025,2,2;");
  EXPECT_EQ(aberta.nClientDataSet().RecordCount(), 0);
  EXPECT_EQ(AtualizarDM(kClasseFuncEstabil, 1), 1);  // the one the person has open, not the appender's
  EXPECT_EQ(AtualizarDM(kClasseConsultaFuncEstabil, 1), 0);
  EXPECT_EQ(aberta.nClientDataSet().RecordCount(), 1);
}

// As a tab of the contract: no contract field, no deletion; the lookup twin
// lists the worker's name.
TEST_P(RuvDMFuncEstabilTeste, DetalheEConsulta) {
  SemearPeriodo(1, "01/03/2025", "28/02/2026");
  auto& contratos = Abrir<TnDMClientDataSet>("TnRuvDMFuncContrato");
  ASSERT_TRUE(contratos.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(1)}));
  TnInfoDetalhe info;
  info.classe = kClasseFuncEstabil;
  info.camposMestre = info.camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR";
  TnDMClientDataSet& dm = contratos.CriarDetalhe(info);
  dm.DepoisConfigurar();
  EXPECT_FALSE(dm.EstadoCampo("CODIGOFUNCCONTR").visible);
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Delete));
  auto& consulta = Abrir(kClasseConsultaFuncEstabil);
  EXPECT_EQ(consulta.PegarTipoObjeto(), 2);
  EXPECT_EQ(consulta.PegarVerificaSelecao(), kSelecaoHistorico);
  ASSERT_EQ(consulta.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(consulta.nClientDataSet().FieldByName("NOMEFUNC").ComoString(), "Ana Souza");
}

TEST_P(RuvDMFuncEstabilTeste, AcoesDoMenu) {
  TnActionList lista;
  for (const char* classe : {kClasseFuncEstabil, kClasseConsultaFuncEstabil})
    nFindClass(classe)->GerarPrincAction(lista, {}, ModulosRodando());
  const TnAction* editar = lista.FindAction("actTnRuvDMFuncEstabil");
  ASSERT_NE(editar, nullptr);
  EXPECT_EQ(editar->Categoria(), "02 Funcionários\\030 Históricos");
  EXPECT_EQ(editar->Caption(), "Estabilidades - Históricos");
  EXPECT_EQ(editar->Ordem(), 50);
  EXPECT_TRUE(editar->CriarHTTP());
  const TnAction* consulta = lista.FindAction("actTnRuvDCFuncEstabil");
  ASSERT_NE(consulta, nullptr);
  EXPECT_EQ(consulta->Caption(), "Estabilidade do Funcionário");
  EXPECT_FALSE(consulta->CriarMenu());
  EXPECT_FALSE(consulta->ControlaDireito());
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncEstabilTeste);

}  // namespace
}  // namespace nRuvDMFuncEstabil_U_test
}  // namespace corvane
