#include "nRuvMenuSwitches_U.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// Every switch is compared trimmed, so that " 2 " reads as "2" wherever it
// is read.
bool SwitchIgual(std::string_view global, std::string_view valor) {
  return ApararEspacos(PegarValorExternalVar(global)) == valor;
}

bool EmpresaTemLinha(std::string_view tabela, int empresa, std::string_view condicaoExtra = {}) {
  std::string condicao = "CODIGOEMPRESA = :CODIGOEMPRESA";
  if (!condicaoExtra.empty()) condicao += " AND " + std::string(condicaoExtra);
  return !PegarValorCampo(tabela, "CODIGOEMPRESA", condicao, TnParametros{{"CODIGOEMPRESA", empresa}}).EhNulo();
}

// The four operations of a switch on the action list and the menu.
class TnAplicador {
 public:
  TnAplicador(TnActionList& lista, TnArvoreMenu* menu) : lista_(lista), menu_(menu), http_(EhHttp() || EhHttpExe()) {}

  // In the HTTP modes a disabled action cannot be shown greyed, so it is
  // hidden: its visibility follows its own value, never another switch's.
  void Habilitar(std::initializer_list<const char*> classes, bool valor) {
    for (const char* classe : classes)
      if (TnAction* a = Achar(classe)) {
        a->SetEnabled(valor);
        if (http_) a->SetVisible(valor);
      }
  }
  void Mostrar(std::initializer_list<const char*> classes, bool valor) {
    for (const char* classe : classes)
      if (TnAction* a = Achar(classe)) a->SetVisible(valor);
  }
  void HabilitarEMostrar(std::initializer_list<const char*> classes, bool valor) {
    Habilitar(classes, valor);
    Mostrar(classes, valor);
  }
  void HabilitarCategoria(std::string_view caption, bool valor, std::string_view pai) {
    if (menu_) menu_->EdEnabledMenu(caption, valor, pai);
  }
  void MostrarCategoria(std::string_view caption, bool valor, std::string_view pai) {
    if (menu_) menu_->EdVisibleMenu(caption, valor, pai);
  }
  TnAction* AcharPorNome(std::string_view nome) const { return lista_.FindAction(nome); }

 private:
  TnAction* Achar(std::string_view classe) const { return lista_.FindAction(NomeActionDaClasse(classe)); }

  TnActionList& lista_;
  TnArvoreMenu* menu_;
  bool http_;
};

// What the steps read besides the switches, looked up once per call.
struct TnContextoSwitches {
  int empresa = 0;
  TnConfigESocialEmpresa esocial;
  const TnOpcoesMenuSwitches* opcoes = nullptr;
};

void SwitchAnuidade(TnAplicador& a) {
  const bool f = SwitchIgual("gSistemaAnuidade", "1");
  a.Habilitar({"TnRuvDMFuncHistAnuidade"}, f);
  a.Habilitar({"TnRuvDMFuncAnuidade", "TnRuvDMEmpresaAnuidade"}, !f);
  if (!EhHttpExe()) a.Habilitar({"TnRuvDMSindicatoAnuidade"}, !f);
  a.Mostrar({"TnRuvDMFuncHistAnuidade"}, f);
  a.Mostrar({"TnRuvDMFuncAnuidade"}, !f);
  // "3": the company keeps no annuities at all.
  if (SwitchIgual("gSistemaAnuidade", "3")) {
    a.Habilitar({"TnRuvDMFuncHistAnuidade", "TnRuvDMFuncAnuidade", "TnRuvDMEmpresaAnuidade"}, false);
    a.Mostrar({"TnRuvDMFuncHistAnuidade", "TnRuvDMFuncAnuidade"}, false);
  }
}

void SwitchPPP(TnAplicador& a, const TnContextoSwitches& c) {
  const bool f = c.esocial.utilizaPPP;
  if (!EhHttpExe()) a.Habilitar({"TnRuvDMCargoReqOrgan", "TnRuvDMCargoOrganAtiv"}, f);
  a.Habilitar({"TnRuvDMLaudoMedico"}, f);
  a.HabilitarCategoria("PPP", f, "Configurações");
}

void SwitchProfessores(TnAplicador& a) {
  const bool f = SwitchIgual("gUtilCalcProf", "1");
  a.HabilitarEMostrar({"TnRuvDMFuncAula", "TnRuvDMFuncHorProf"}, f);
  a.MostrarCategoria("Professores", f, "Funcionários");
  a.HabilitarCategoria("Professores", f, "Funcionários");
}

bool Contabiliza() { return SwitchIgual("gContabiliza", "1") || SwitchIgual("gContabiliza", "2"); }

void SwitchCadastrosContabeis(TnAplicador& a) {
  const bool f = Contabiliza();
  a.Habilitar({"TnRuvDMTabelaContabil", "TnWendDMCentroCusto", "TnWendDMCfgCentroCusto", "TnWendDMHistoricoCtb"}, f);
  a.HabilitarCategoria("Contábeis", f, "Cadastros");
}

void SwitchEstruturaSalarial(TnAplicador& a) {
  const bool f = SwitchIgual("gUtilEstrutSal", "1");
  a.HabilitarEMostrar({"TnRuvDMEstrutSalarial", "TnRuvDMTabelaSalarial", "TnruvDPTabelaSalManut"}, f);
  a.MostrarCategoria("Estrutura", f, "Funcionários");
  a.HabilitarCategoria("Estrutura", f, "Funcionários");
}

// "1" in these three switches means the company does not use the benefit.
void SwitchValeTransporte(TnAplicador& a) {
  const bool f = !SwitchIgual("gUtilValeTransp", "1");
  a.Habilitar({"TnRuvDMMeioTransp", "TnRuvDMLinhaTransp", "TnRuvDMEscalaVT", "TnRuvDMQtdeVTransp", "TnruvDPCalculoVtNP"},
              f);
  a.HabilitarCategoria("Vale Transporte", f, "Funcionários");
}

void SwitchRefeicoes(TnAplicador& a) {
  const bool f = !SwitchIgual("gUtilRefeicao", "1");
  a.Habilitar({"TnRuvDMRefeicaoTipo", "TnRuvDMRefeicaoValorOutEmp", "TnRuvDMRefeicaoEscala", "TnRuvDMRefeicaoQtde",
               "TnRuvDPCalculoRefeicao"},
              f);
  a.HabilitarCategoria("Refeições", f, "Funcionários");
}

void SwitchBeneficios(TnAplicador& a) {
  const bool f = !SwitchIgual("gUtilBeneficio", "1");
  a.Habilitar({"TnRuvDMBeneficioEscala", "TnRuvDMCfgBeneficio", "TnRuvDPCalculoBeneficio", "TnRuvDMBeneficioQtde",
               "TnRuvDPLancHistBeneficio", "TnRuvDMFuncBeneficio"},
              f);
  a.HabilitarCategoria("Benefícios", f, "Funcionários");
}

void SwitchProvisoesEContas(TnAplicador& a, const TnContextoSwitches& c) {
  const bool f = Contabiliza();
  if (c.opcoes->usarProvisaoFeriasAntiga) a.Habilitar({"TnruvDPCalculoProvFerias", "TnRuvDMProvisaoFerias"}, f);
  a.Habilitar({"TnRuvDPCalculoProvisaoFeriasEmDias", "TnRuvDMProvisaoFeriasEmDias", "TnruvDPCalculoProv13",
               "TnRuvDMProvisao13"},
              f);
  a.HabilitarCategoria("Provisões", f, "Funcionários");
  a.Habilitar({"TnRuvDMLocalContabil"}, f);
  a.HabilitarCategoria("Local Contábil", f, "Configurações");
  a.Habilitar({"TnRuvDMTabCtbEmp", "TnRuvDMTabCtbEmpGrid", "TnRuvDMTabCtbLocalCtb", "TnRuvDMTabCtbLocalCtbGrid",
               "TnruvDPTabCtbLocalCtbDupl", "TnRuvDMTabCtbFunc", "TnRuvDMTabCtbTerc", "TnRuvDMTabCtbOutraEmp"},
              f);
  a.HabilitarCategoria("Contas Contábeis", f, "Configurações");
}

void SwitchRateios(TnAplicador& a) {
  const bool f = SwitchIgual("gUtilRateio", "1") || SwitchIgual("gRateioGerencial", "1");
  // The apportionment registry has a switch of its own.
  a.Habilitar({"TnRuvDMFuncRateio"}, SwitchIgual("gUtilObraTomadorTabFeriado", "0"));
  a.Habilitar({"TnRuvDPFuncRateio", "TnRuvDMFuncExcecao"}, f);
  a.HabilitarCategoria("Rateios", f, "Cálculo");
  a.Habilitar({"TnRuvDPFichaFinancRateio", "TnRuvDPCorrecaoFichaRat"}, f);
}

void SwitchDiversasAtividades(TnAplicador& a) {
  a.HabilitarEMostrar({"TnRuvDMFuncLegais", "TnRuvDPFuncCNAE"}, SwitchIgual("gDIVERSASATIVCNAE", "1"));
}

void SwitchOutraEmpresa(TnAplicador& a) {
  a.Habilitar({"TnRuvDMFuncOutraEmp", "TnRuvDPAlocacaoMaoObra"}, SwitchIgual("gUtilRateio", "1"));
}

void SwitchReceitasINSS(TnAplicador& a, const TnContextoSwitches& c) {
  if (c.empresa == 0) return;
  const bool desonera = EmpresaTemLinha("ESOCIALCFG", c.empresa, "DESNONERAFOLHA = 1");
  a.Mostrar({"TnRuvDMINSSReceita"}, desonera);
  a.Habilitar({"TnRuvDMINSSReceita"}, desonera);
  a.HabilitarCategoria("Receitas Desoneração Folha Pagamento", desonera, "Configurações");
  const bool simples = EmpresaTemLinha("ESOCIALCFG", c.empresa, "CLASSIFTRIB = 3");
  a.Mostrar({"TnRuvDMGPSRECEITASIMPLES"}, simples);
  a.Habilitar({"TnRuvDMGPSRECEITASIMPLES"}, simples);
  a.HabilitarCategoria("Receitas Atividade Simples Concomitante", simples, "Configurações");
}

void SwitchIsentas(TnAplicador& a, const TnContextoSwitches& c) {
  a.Habilitar({"TnRuvDMeSocialIsentas"}, c.esocial.classifTrib == kClassifTribEntidadeIsenta);
}

void SwitchLotacaoTributaria(TnAplicador& a, const TnContextoSwitches& c) {
  const auto& patronal = c.opcoes->usarCalculoPatronaleSocial;
  const bool f = patronal && patronal(c.empresa, TnData());
  a.HabilitarEMostrar({"TnRuvDMLotacaoTributaria"}, f);
  a.HabilitarEMostrar({"TnRuvDMLotacao"}, !f);
}

void SwitchDebitoFolha(TnAplicador& a) {
  a.Habilitar({"TnVeskDMDebitoFolha", "TnVeskDMCreditoFolha"}, SwitchIgual("gGerarDebitoFolhaCtr", "1"));
}

void SwitchPrevidenciaPrivada(TnAplicador& a, const TnContextoSwitches& c) {
  a.HabilitarEMostrar({"TnRuvDMFuncPrevPrivada", "TnRuvDPExportarPrevPriv", "TnRuvDMFuncPrevPrivadaVar"},
                      EmpresaTemLinha("CFGPREVPRIVADA", c.empresa));
}

void SwitchUsoInterno(TnAplicador& a, const TnContextoSwitches& c) {
  const bool i = c.opcoes->usoInterno;
  a.Habilitar({"TnRuvDMEventoVariavelKIV", "TnRuvDMDependenteKiv", "TnRuvDMPensaoJudKiv", "TnRuvDMFuncComplKiv",
               "TnRuvDMFuncContrAntKiv", "TnRuvDMEventoIntermitenteVar", "TnRuvDPImportacaoeConsignadoPirl"},
              i);
  a.MostrarCategoria("Apuração Ponto", i, "Cálculo");
  a.Mostrar({"TnRuvDPAjusteOrdemCalculo", "TnRuvDPImportacaoeConsignadoPirl"}, i);
}

void SwitchFaixaRemuneracao(TnAplicador& a) {
  const bool f = SwitchIgual("gUTILFAIXAREMUN", "1");
  a.Habilitar({"TnRuvDMFaixaRemun", "TnruvDPLancamentoFaixaRemun"}, f);
  a.MostrarCategoria("Faixa de Remuneração", f, "Históricos");
}

// Clearing the test environment's transactions must never be offered
// against the production environment, whoever the user is.
void SwitchReiniciarAmbienteTestes(TnAplicador& a, const TnContextoSwitches& c) {
  const bool r = !c.esocial.EmProducao();
  a.Habilitar({"TnRuvDPReiniciarAmbienteESocial"}, r);
  a.MostrarCategoria("Limpar Transações Ambiente de Testes - Tavirel", r, "Correção");
}

void SwitchMudancaCPF(TnAplicador& a) {
  a.HabilitarCategoria("Mudança de CPF", true, "Históricos");
  a.Habilitar({"TnruvDPMudancaCPF", "TnRuvDMFuncMudancaCPF"}, true);
}

void SwitchDemonstrativosGerenciais(TnAplicador& a, const TnContextoSwitches& c) {
  const bool f = c.opcoes->habilitarConsultaCustoIndicadoresFolha;
  a.MostrarCategoria("Configuração Demonstrativos Gerenciais", f, "Cadastros");
  a.MostrarCategoria("Demonstrativos Gerenciais", f, "Consultas");
  a.Mostrar({"TnruvDPConsultaCustoIndFolha", "TnRuvDMLayoutCustoIndFolha", "TnRuvDMGrupoTipoContrato",
             "TnRuvDMCFGLayoutCustoInd"},
            f);
}

void SwitchCompensacaoCruzada(TnAplicador& a, const TnContextoSwitches& c) {
  const auto compet = TnData::LerBR(ApararEspacos(PegarValorExternalVar("gCompetCalculo")));
  a.Habilitar({"TnRuvDMINSSCompCruz"}, EmpresaConfigParaCompCruzada(c.empresa, compet.value_or(TnData())));
}

void SwitchEnvelopeGrafico(TnAplicador& a) {
  if (TnAction* envelope = a.AcharPorNome("actnruvRREnvelPgtoGraficoRat")) envelope->SetEnabled(false);
}

void SwitchImportacaoKiv(TnAplicador& a, const TnContextoSwitches& c) {
  a.Mostrar({"TnruvDPImportacaoEventosVariaveisKiv"}, c.opcoes->enviarKiv);
}

// The staff platform's send screen with its switch; the run for every API
// client only in internal use.
void SwitchExportacaoVex(TnAplicador& a, const TnContextoSwitches& c) {
  a.Mostrar({"TnRuvDPIntegracaoApiVex"}, c.opcoes->usarExportacaoVex);
  a.Mostrar({"TnRuvDPEnvioAPIVexPirlDorma"}, c.opcoes->usoInterno);
}

}  // namespace

TnOpcoesMenuSwitches& OpcoesMenuSwitches(TnContextoHost& contexto) {
  struct TnEstado {
    bool iniciado = false;
    TnOpcoesMenuSwitches opcoes;
  };
  TnEstado& estado = contexto.Servico<TnEstado>();
  if (!estado.iniciado) {
    static_cast<TnOpcoesHost&>(estado.opcoes) = ModosHost(contexto).opcoes;
    // The company's own option, unless the host answers it otherwise.
    estado.opcoes.usarCalculoPatronaleSocial = [](int codigoEmpresa, TnData data) {
      return TnSingletonCursorCfgEmpresaRuv::UsarCalculoPatronaleSocial(codigoEmpresa, data);
    };
    estado.iniciado = true;
  }
  return estado.opcoes;
}

void HabilitarDesabilitarActions(TnActionList* actions, TnArvoreMenu* menu) {
  if (!actions) return;
  SetarValorExternalVar("gCodigoEstab", "");
  SetarValorExternalVar("gCodigoEstabAtiva", "");

  TnContextoSwitches c;
  c.empresa = PegarEmpresaAtiva();
  c.esocial = PegarConfigESocialEmpresa(c.empresa, DataReferenciaConfiguracao());
  c.opcoes = &OpcoesMenuSwitches(TnContextoHost::Atual());

  if (!menu) menu = MenuDoHost(TnContextoHost::Atual());
  TnAplicador a(*actions, menu);
  SwitchAnuidade(a);
  SwitchPPP(a, c);
  SwitchProfessores(a);
  SwitchCadastrosContabeis(a);
  SwitchEstruturaSalarial(a);
  SwitchValeTransporte(a);
  SwitchRefeicoes(a);
  SwitchBeneficios(a);
  SwitchProvisoesEContas(a, c);
  SwitchRateios(a);
  SwitchDiversasAtividades(a);
  SwitchOutraEmpresa(a);
  SwitchReceitasINSS(a, c);
  SwitchIsentas(a, c);
  SwitchLotacaoTributaria(a, c);
  SwitchDebitoFolha(a);
  SwitchPrevidenciaPrivada(a, c);
  SwitchUsoInterno(a, c);
  SwitchFaixaRemuneracao(a);
  SwitchReiniciarAmbienteTestes(a, c);
  SwitchMudancaCPF(a);
  SwitchDemonstrativosGerenciais(a, c);
  SwitchCompensacaoCruzada(a, c);
  SwitchEnvelopeGrafico(a);
  SwitchImportacaoKiv(a, c);
  SwitchExportacaoVex(a, c);
}

}  // namespace corvane
