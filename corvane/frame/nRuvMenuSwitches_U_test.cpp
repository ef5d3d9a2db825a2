#include "nRuvMenuSwitches_U.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvMenuSwitches_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The host's actions the switches address, with the menu paths of those
// whose categories the tests look at.
const std::pair<const char*, const char*> kActions[] = {
    {"TnRuvDMFuncHistAnuidade", ""},
    {"TnRuvDMFuncAnuidade", ""},
    {"TnRuvDMEmpresaAnuidade", ""},
    {"TnRuvDMSindicatoAnuidade", ""},
    {"TnRuvDMCargoReqOrgan", ""},
    {"TnRuvDMLaudoMedico", "10 Configurações\\05 PPP"},
    {"TnRuvDMFuncAula", "02 Funcionários\\080 Professores"},
    {"TnRuvDMFuncHorProf", ""},
    {"TnRuvDMTabelaContabil", ""},
    {"TnWendDMCentroCusto", ""},
    {"TnRuvDMEstrutSalarial", ""},
    {"TnruvDPTabelaSalManut", ""},
    {"TnRuvDMMeioTransp", "02 Funcionários\\070 Vale Transporte"},
    {"TnruvDPCalculoVtNP", ""},
    {"TnRuvDMRefeicaoTipo", "02 Funcionários\\071 Refeições"},
    {"TnRuvDPCalculoRefeicao", ""},
    {"TnRuvDMBeneficioEscala", ""},
    {"TnRuvDMFuncBeneficio", ""},
    {"TnruvDPCalculoProvFerias", ""},
    {"TnRuvDPCalculoProvisaoFeriasEmDias", ""},
    {"TnRuvDMProvisao13", ""},
    {"TnRuvDMLocalContabil", ""},
    {"TnRuvDMTabCtbEmp", ""},
    {"TnRuvDMFuncRateio", ""},
    {"TnRuvDPFuncRateio", ""},
    {"TnRuvDPFichaFinancRateio", ""},
    {"TnRuvDMFuncLegais", ""},
    {"TnRuvDPFuncCNAE", ""},
    {"TnRuvDMFuncOutraEmp", ""},
    {"TnRuvDPAlocacaoMaoObra", ""},
    {"TnRuvDMINSSReceita", ""},
    {"TnRuvDMGPSRECEITASIMPLES", ""},
    {"TnRuvDMeSocialIsentas", ""},
    {"TnRuvDMLotacaoTributaria", ""},
    {"TnRuvDMLotacao", ""},
    {"TnVeskDMDebitoFolha", ""},
    {"TnRuvDMFuncPrevPrivada", ""},
    {"TnRuvDPExportarPrevPriv", ""},
    {"TnRuvDMEventoVariavelKIV", ""},
    {"TnRuvDMDependenteKiv", ""},
    {"TnRuvDPAjusteOrdemCalculo", ""},
    {"TnRuvDMFaixaRemun", "03 Históricos\\090 Faixa de Remuneração"},
    {"TnRuvDPReiniciarAmbienteESocial", "12 Correção\\09 Limpar Transações Ambiente de Testes - Tavirel"},
    {"TnruvDPMudancaCPF", ""},
    {"TnruvDPConsultaCustoIndFolha", ""},
    {"TnRuvDMINSSCompCruz", ""},
    {"TnruvDPImportacaoEventosVariaveisKiv", ""},
    {"TnRuvDPIntegracaoApiVex", ""},
    {"TnRuvDPEnvioAPIVexPirlDorma", ""},
};

struct TnEsperado {
  const char* classe;
  std::optional<bool> enabled;
  std::optional<bool> visible = std::nullopt;
};

class MenuSwitchesTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    auto dic = TnDicionario::Instancia();
    for (const char* t : {"CFGEMPRESARUV", "ESOCIALCFG"})
      ExecutarSQLDireto(SQLCriarTabela(dic->PegarTabela(t), GetParam()));
    // Only whether the company has a private-pension plan matters here.
    ExecutarSQLDireto("CREATE TABLE CFGPREVPRIVADA (CODIGOEMPRESA SMALLINT NOT NULL, CODIGOPREVPRIVADA SMALLINT NOT NULL)");
    for (const auto& [classe, categoria] : kActions)
      lista_.Adicionar(std::string("act") + classe).SetCategoria(categoria).SetCaption(classe);
    lista_.Adicionar("actnruvRREnvelPgtoGraficoRat");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }

  void Global(const char* nome, const char* valor) { Contexto().SetarValorExternalVar(nome, valor); }
  TnOpcoesMenuSwitches& Opcoes() { return OpcoesMenuSwitches(Contexto()); }
  TnModosHost& Modos() { return ModosHost(Contexto()); }

  void InserirESocial(int ambiente, int classif, const char* ppp, int desonera = 0) {
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, CLASSIFTRIB, UTILIZAPPP, DESNONERAFOLHA) "
        "VALUES (1, :D, :A, :C, :P, :DES)",
        TnParametros{{"D", TnData::DeAnoMesDia(2020, 1, 1)}, {"A", ambiente}, {"C", classif}, {"P", ppp},
                     {"DES", desonera}});
  }

  void Todas(bool valor) {
    for (TnAction& a : lista_) a.SetEnabled(valor).SetVisible(valor);
  }

  void Conferir(const std::vector<TnEsperado>& esperados) {
    for (const auto& e : esperados) {
      const TnAction* a = lista_.FindAction(std::string("act") + e.classe);
      ASSERT_NE(a, nullptr) << e.classe;
      if (e.enabled) {
        EXPECT_EQ(a->Enabled(), *e.enabled) << e.classe << " Enabled";
      }
      if (e.visible) {
        EXPECT_EQ(a->Visible(), *e.visible) << e.classe << " Visible";
      }
    }
  }

  // Whatever state the actions had, the call decides each listed one.
  void AplicarEConferir(const std::vector<TnEsperado>& esperados) {
    for (bool inicial : {true, false}) {
      SCOPED_TRACE(inicial ? "actions enabled and shown before" : "actions disabled and hidden before");
      Todas(inicial);
      HabilitarDesabilitarActions(&lista_);
      Conferir(esperados);
    }
  }

  TnActionList lista_;
};

struct TnCasoSwitch {
  const char* nome;
  std::vector<std::pair<const char*, const char*>> globais;
  std::vector<TnEsperado> esperados;
};

// Each step from its switch, outside the HTTP modes.
TEST_P(MenuSwitchesTeste, CadaSwitchDecideSuasActions) {
  const TnCasoSwitch kCasos[] = {
      {"annuities per worker",
       {{"gSistemaAnuidade", "1"}},
       {{"TnRuvDMFuncHistAnuidade", true, true},
        {"TnRuvDMFuncAnuidade", false, false},
        {"TnRuvDMEmpresaAnuidade", false},
        {"TnRuvDMSindicatoAnuidade", false}}},
      {"annuities by company",
       {{"gSistemaAnuidade", "2"}},
       {{"TnRuvDMFuncHistAnuidade", false, false},
        {"TnRuvDMFuncAnuidade", true, true},
        {"TnRuvDMEmpresaAnuidade", true},
        {"TnRuvDMSindicatoAnuidade", true}}},
      {"no annuities",
       {{"gSistemaAnuidade", "3"}},
       {{"TnRuvDMFuncHistAnuidade", false, false},
        {"TnRuvDMFuncAnuidade", false, false},
        {"TnRuvDMEmpresaAnuidade", false},
        {"TnRuvDMSindicatoAnuidade", true}}},
      {"teachers", {{"gUtilCalcProf", "1"}}, {{"TnRuvDMFuncAula", true, true}, {"TnRuvDMFuncHorProf", true, true}}},
      {"no teachers", {{"gUtilCalcProf", "0"}}, {{"TnRuvDMFuncAula", false, false}, {"TnRuvDMFuncHorProf", false, false}}},
      {"accounting 1",
       {{"gContabiliza", "1"}},
       {{"TnRuvDMTabelaContabil", true}, {"TnWendDMCentroCusto", true}, {"TnRuvDPCalculoProvisaoFeriasEmDias", true},
        {"TnRuvDMProvisao13", true}, {"TnRuvDMLocalContabil", true}, {"TnRuvDMTabCtbEmp", true}}},
      // Read the same way by every step: the registries and the provisions
      // go together even with blanks around the switch.
      {"accounting 2 with blanks",
       {{"gContabiliza", " 2 "}},
       {{"TnRuvDMTabelaContabil", true}, {"TnWendDMCentroCusto", true}, {"TnRuvDPCalculoProvisaoFeriasEmDias", true},
        {"TnRuvDMProvisao13", true}, {"TnRuvDMTabCtbEmp", true}}},
      {"no accounting",
       {{"gContabiliza", "0"}},
       {{"TnRuvDMTabelaContabil", false}, {"TnRuvDPCalculoProvisaoFeriasEmDias", false}, {"TnRuvDMProvisao13", false},
        {"TnRuvDMLocalContabil", false}, {"TnRuvDMTabCtbEmp", false}}},
      {"salary structure",
       {{"gUtilEstrutSal", "1"}},
       {{"TnRuvDMEstrutSalarial", true, true}, {"TnruvDPTabelaSalManut", true, true}}},
      {"no salary structure",
       {{"gUtilEstrutSal", ""}},
       {{"TnRuvDMEstrutSalarial", false, false}, {"TnruvDPTabelaSalManut", false, false}}},
      {"vouchers, meals and benefits used ('0')",
       {{"gUtilValeTransp", "0"}, {"gUtilRefeicao", "0"}, {"gUtilBeneficio", "0"}},
       {{"TnRuvDMMeioTransp", true}, {"TnruvDPCalculoVtNP", true}, {"TnRuvDMRefeicaoTipo", true},
        {"TnRuvDPCalculoRefeicao", true}, {"TnRuvDMBeneficioEscala", true}, {"TnRuvDMFuncBeneficio", true}}},
      {"vouchers, meals and benefits used ('2')",
       {{"gUtilValeTransp", "2"}, {"gUtilRefeicao", "2"}, {"gUtilBeneficio", "2"}},
       {{"TnRuvDMMeioTransp", true}, {"TnRuvDMRefeicaoTipo", true}, {"TnRuvDMBeneficioEscala", true}}},
      {"vouchers, meals and benefits not used ('1')",
       {{"gUtilValeTransp", "1"}, {"gUtilRefeicao", "1"}, {"gUtilBeneficio", "1"}},
       {{"TnRuvDMMeioTransp", false}, {"TnruvDPCalculoVtNP", false}, {"TnRuvDMRefeicaoTipo", false},
        {"TnRuvDPCalculoRefeicao", false}, {"TnRuvDMBeneficioEscala", false}, {"TnRuvDMFuncBeneficio", false}}},
      {"apportionment with the service taker's holiday table",
       {{"gUtilRateio", "1"}, {"gUtilObraTomadorTabFeriado", "1"}},
       {{"TnRuvDMFuncRateio", false}, {"TnRuvDPFuncRateio", true}, {"TnRuvDPFichaFinancRateio", true},
        {"TnRuvDMFuncOutraEmp", true}, {"TnRuvDPAlocacaoMaoObra", true}}},
      {"managerial apportionment only",
       {{"gRateioGerencial", "1"}, {"gUtilObraTomadorTabFeriado", "0"}},
       {{"TnRuvDMFuncRateio", true}, {"TnRuvDPFuncRateio", true}, {"TnRuvDMFuncOutraEmp", false},
        {"TnRuvDPAlocacaoMaoObra", false}}},
      {"no apportionment",
       {{"gUtilRateio", "0"}, {"gRateioGerencial", "0"}},
       {{"TnRuvDPFuncRateio", false}, {"TnRuvDPFichaFinancRateio", false}, {"TnRuvDMFuncOutraEmp", false}}},
      {"several activities", {{"gDIVERSASATIVCNAE", "1"}}, {{"TnRuvDMFuncLegais", true, true}, {"TnRuvDPFuncCNAE", true, true}}},
      {"one activity", {{"gDIVERSASATIVCNAE", "0"}}, {{"TnRuvDMFuncLegais", false, false}, {"TnRuvDPFuncCNAE", false, false}}},
      {"payroll debits", {{"gGerarDebitoFolhaCtr", "1"}}, {{"TnVeskDMDebitoFolha", true}}},
      {"no payroll debits", {{"gGerarDebitoFolhaCtr", "0"}}, {{"TnVeskDMDebitoFolha", false}}},
      {"remuneration bands", {{"gUTILFAIXAREMUN", "1"}}, {{"TnRuvDMFaixaRemun", true}}},
      {"no remuneration bands", {{"gUTILFAIXAREMUN", "0"}}, {{"TnRuvDMFaixaRemun", false}}},
      {"always", {}, {{"TnruvDPMudancaCPF", true}, {"TnRuvDMFuncPrevPrivada", false, false}}},
  };
  for (const auto& caso : kCasos) {
    SCOPED_TRACE(caso.nome);
    for (const auto& [nome, valor] : caso.globais) Global(nome, valor);
    AplicarEConferir(caso.esperados);
    for (const auto& [nome, valor] : caso.globais) Global(nome, "");
  }
  EXPECT_FALSE(lista_.FindAction("actnruvRREnvelPgtoGraficoRat")->Enabled());
}

TEST_P(MenuSwitchesTeste, ConfiguracaoESocialDaEmpresa) {
  InserirESocial(2, 80, "1", 1);
  AplicarEConferir({{"TnRuvDMCargoReqOrgan", true},
                    {"TnRuvDMLaudoMedico", true},
                    {"TnRuvDMINSSReceita", true, true},
                    {"TnRuvDMGPSRECEITASIMPLES", false, false},
                    {"TnRuvDMeSocialIsentas", true},
                    {"TnRuvDPReiniciarAmbienteESocial", true}});
  // The HTTP executable has no job-title screens to switch.
  Modos().httpExe = true;
  lista_.FindAction("actTnRuvDMCargoReqOrgan")->SetEnabled(false);
  HabilitarDesabilitarActions(&lista_);
  EXPECT_FALSE(lista_.FindAction("actTnRuvDMCargoReqOrgan")->Enabled());
  EXPECT_TRUE(lista_.FindAction("actTnRuvDMLaudoMedico")->Enabled());
}

TEST_P(MenuSwitchesTeste, SemConfiguracaoESocial) {
  AplicarEConferir({{"TnRuvDMCargoReqOrgan", false},
                    {"TnRuvDMLaudoMedico", false},
                    {"TnRuvDMINSSReceita", false, false},
                    {"TnRuvDMeSocialIsentas", false},
                    {"TnRuvDPReiniciarAmbienteESocial", true}});
}

TEST_P(MenuSwitchesTeste, EmpresaZeroDeixaAsReceitasComoEstavam) {
  InserirESocial(2, 3, "0", 1);
  Global("gCodigoEmpresaAtiva", "x");  // not a number: company 0
  for (bool inicial : {true, false}) {
    Todas(inicial);
    HabilitarDesabilitarActions(&lista_);
    EXPECT_EQ(lista_.FindAction("actTnRuvDMINSSReceita")->Enabled(), inicial);
    EXPECT_EQ(lista_.FindAction("actTnRuvDMGPSRECEITASIMPLES")->Visible(), inicial);
  }
  Global("gCodigoEmpresaAtiva", "1");
  AplicarEConferir({{"TnRuvDMINSSReceita", true, true}, {"TnRuvDMGPSRECEITASIMPLES", true, true}});
}

// Never offered against the production environment, not even to a
// privileged user of an internal-use installation.
TEST_P(MenuSwitchesTeste, ReinicioDoAmbienteDeTestesNuncaEmProducao) {
  InserirESocial(1, 99, "0");
  Opcoes().usoInterno = true;
  TnArvoreMenu menu(lista_);
  HabilitarDesabilitarActions(&lista_, &menu);
  EXPECT_FALSE(lista_.FindAction("actTnRuvDPReiniciarAmbienteESocial")->Enabled());
  EXPECT_TRUE(menu.Buscar("Limpar Transações Ambiente de Testes").empty());

  ExecutarSQLDireto("UPDATE ESOCIALCFG SET TIPOAMBIENTE = 2");
  TnArvoreMenu menuRestrita(lista_);
  HabilitarDesabilitarActions(&lista_, &menuRestrita);
  EXPECT_TRUE(lista_.FindAction("actTnRuvDPReiniciarAmbienteESocial")->Enabled());
  EXPECT_FALSE(menuRestrita.Buscar("Limpar Transações Ambiente de Testes").empty());
}

TEST_P(MenuSwitchesTeste, PrevidenciaPrivadaPelaConfiguracaoDaEmpresa) {
  ExecutarSQLDireto(
"INSERT INTO CFGPREVPRIVADA (CODIGOEMPRESA, CODIGOPREVPRIVADA) VALUES (1, 1)");
  AplicarEConferir({{"TnRuvDMFuncPrevPrivada", true, true}, {"TnRuvDPExportarPrevPriv", true, true}});
  Global("gCodigoEmpresaAtiva", "2");
  AplicarEConferir({{"TnRuvDMFuncPrevPrivada", false, false}, {"TnRuvDPExportarPrevPriv", false, false}});
}

TEST(OpcoesMenuSwitchesTeste, ComecamComoOHostDefiniuParaOContexto) {
  TnContextoHost contexto;
  ModosHost(contexto).opcoes.usoInterno = true;
  ModosHost(contexto).opcoes.enviarKiv = true;
  EXPECT_TRUE(OpcoesMenuSwitches(contexto).usoInterno);
  EXPECT_TRUE(OpcoesMenuSwitches(contexto).enviarKiv);
  EXPECT_FALSE(OpcoesMenuSwitches(contexto).usarProvisaoFeriasAntiga);
  OpcoesMenuSwitches(contexto).enviarKiv = false;
  EXPECT_FALSE(OpcoesMenuSwitches(contexto).enviarKiv) << "set once, then the context's own";
}

TEST_P(MenuSwitchesTeste, OpcoesDoHost) {
  Global("gContabiliza", "1");
  AplicarEConferir({{"TnRuvDMEventoVariavelKIV", false},
                    {"TnRuvDPAjusteOrdemCalculo", std::nullopt, false},
                    {"TnruvDPConsultaCustoIndFolha", std::nullopt, false},
                    {"TnruvDPImportacaoEventosVariaveisKiv", std::nullopt, false},
                    {"TnRuvDMLotacaoTributaria", false, false},
                    {"TnRuvDMLotacao", true, true}});
  Opcoes().usoInterno = true;
  Opcoes().habilitarConsultaCustoIndicadoresFolha = true;
  Opcoes().enviarKiv = true;
  Opcoes().usarProvisaoFeriasAntiga = true;
  int empresaPerguntada = -1;
  Opcoes().usarCalculoPatronaleSocial = [&](int empresa, TnData data) {
    empresaPerguntada = empresa;
    return data.EhZero();
  };
  AplicarEConferir({{"TnRuvDMEventoVariavelKIV", true},
                    {"TnRuvDMDependenteKiv", true},
                    {"TnRuvDPAjusteOrdemCalculo", std::nullopt, true},
                    {"TnruvDPConsultaCustoIndFolha", std::nullopt, true},
                    {"TnruvDPImportacaoEventosVariaveisKiv", std::nullopt, true},
                    {"TnruvDPCalculoProvFerias", true},
                    {"TnRuvDMLotacaoTributaria", true, true},
                    {"TnRuvDMLotacao", false, false}});
  EXPECT_EQ(empresaPerguntada, 1);
}

// The staff platform's send screen follows its switch; the run for every
// API client is for internal use.
TEST_P(MenuSwitchesTeste, ExportacaoVexPelasOpcoesDoHost) {
  AplicarEConferir({{"TnRuvDPIntegracaoApiVex", std::nullopt, false},
                    {"TnRuvDPEnvioAPIVexPirlDorma", std::nullopt, false}});
  Opcoes().usarExportacaoVex = true;
  AplicarEConferir({{"TnRuvDPIntegracaoApiVex", std::nullopt, true},
                    {"TnRuvDPEnvioAPIVexPirlDorma", std::nullopt, false}});
  Opcoes().usoInterno = true;
  AplicarEConferir({{"TnRuvDPEnvioAPIVexPirlDorma", std::nullopt, true}});
}

TEST_P(MenuSwitchesTeste, ProvisaoDeFeriasAntigaSoComAOpcao) {
  Global("gContabiliza", "1");
  lista_.FindAction("actTnruvDPCalculoProvFerias")->SetEnabled(false);
  HabilitarDesabilitarActions(&lista_);
  EXPECT_FALSE(lista_.FindAction("actTnruvDPCalculoProvFerias")->Enabled());
}

TEST_P(MenuSwitchesTeste, CompensacaoCruzadaPelaCompetenciaDoPeriodo) {
  ExecutarSQLDireto("INSERT INTO CFGEMPRESARUV (CODIGOEMPRESA, DATACOMPENSACAOCRUZADA) VALUES (1, :D)",
                    TnParametros{{"D", TnData::DeAnoMesDia(2025, 3, 1)}});
  const std::pair<const char*, bool> kCasos[] = {
      {"01/03/2025", true}, {"01/02/2025", false}, {"", false}, {"03/2025", false}};
  for (const auto& [compet, habilitada] : kCasos) {
    Global("gCompetCalculo", compet);
    HabilitarDesabilitarActions(&lista_);
    EXPECT_EQ(lista_.FindAction("actTnRuvDMINSSCompCruz")->Enabled(), habilitada) << compet;
  }
}

// In the HTTP modes a disabled action is hidden; its visibility follows its
// own switch, not the switch of another step.
TEST_P(MenuSwitchesTeste, NosModosHttpAVisibilidadeSegueOProprioValor) {
  InserirESocial(2, 99, "0", 1);
  Modos().http = true;
  Opcoes().usoInterno = true;
  Global("gSistemaAnuidade", "2");
  Global("gUtilRateio", "0");
  Global("gUtilObraTomadorTabFeriado", "0");
  Global("gUtilValeTransp", "1");
  AplicarEConferir({{"TnRuvDMEmpresaAnuidade", true, true},
                    {"TnRuvDMFuncAnuidade", true, true},
                    {"TnRuvDMFuncHistAnuidade", false, false},
                    {"TnRuvDMEventoVariavelKIV", true, true},
                    {"TnRuvDMFuncRateio", true, true},
                    {"TnRuvDMINSSReceita", true, true},
                    {"TnRuvDMMeioTransp", false, false},
                    {"TnruvDPMudancaCPF", true, true}});
}

TEST_P(MenuSwitchesTeste, CategoriasDoMenu) {
  Global("gUtilValeTransp", "1");
  Global("gUtilRefeicao", "0");
  Global("gUtilCalcProf", "0");
  Global("gUTILFAIXAREMUN", "0");
  TnArvoreMenu menu(lista_);
  HabilitarDesabilitarActions(&lista_, &menu);
  const std::string texto = menu.Texto();
  EXPECT_TRUE(menu.Buscar("Professores").empty()) << texto;
  EXPECT_TRUE(menu.Buscar("Faixa de Remuneração").empty()) << texto;
  auto categoria = [&](const char* pai, const char* nome) -> const TnNoMenu* {
    for (const auto& p : menu.Raiz().filhos)
      if (PegarPaiInfo(p->caption) == pai)
        for (const auto& f : p->filhos)
          if (PegarPaiInfo(f->caption) == nome) return f.get();
    return nullptr;
  };
  const TnNoMenu* vale = categoria("Funcionários", "Vale Transporte");
  const TnNoMenu* refeicoes = categoria("Funcionários", "Refeições");
  const TnNoMenu* ppp = categoria("Configurações", "PPP");
  ASSERT_TRUE(vale && refeicoes && ppp) << texto;
  EXPECT_FALSE(vale->Habilitado());
  EXPECT_TRUE(refeicoes->Habilitado());
  EXPECT_FALSE(ppp->Habilitado());
}

TEST_P(MenuSwitchesTeste, ActionsAusentesSaoIgnoradas) {
  TnActionList poucas;
  poucas.Adicionar("actTnRuvDMMeioTransp").SetEnabled(false);
  Global("gUtilValeTransp", "0");
  Global("gCodigoEstab", "3");
  Global("gCodigoEstabAtiva", "3");
  EXPECT_NO_THROW(HabilitarDesabilitarActions(&poucas));
  EXPECT_TRUE(poucas.FindAction("actTnRuvDMMeioTransp")->Enabled());
  EXPECT_EQ(PegarValorExternalVar("gCodigoEstab"), "");
  EXPECT_EQ(PegarValorExternalVar("gCodigoEstabAtiva"), "");

  Global("gCodigoEstab", "3");
  EXPECT_NO_THROW(HabilitarDesabilitarActions(nullptr));
  EXPECT_EQ(PegarValorExternalVar("gCodigoEstab"), "3");
}

TEST_P(MenuSwitchesTeste, ErroDaConsultaChegaAoChamador) {
  ExecutarSQLDireto("DROP TABLE CFGPREVPRIVADA");
  EXPECT_ANY_THROW(HabilitarDesabilitarActions(&lista_));
}

TAVIREL_NOS_DOIS_MOTORES(MenuSwitchesTeste);

}  // namespace
}  // namespace nRuvMenuSwitches_U_test
}  // namespace corvane
