#include "nRuvDPAreaTrabalhoeSocialWidget_U.h"

#include <exception>

#include "corvane/esocial/registry/nRuvEsocialOcultos_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {
constexpr int kOrdemAreaTrabalhoeSocialCloud = 1;
constexpr int kDireitoPadraoAreaTrabalhoeSocial = 56;
constexpr TnFatosClasse kFatosAreaTrabalhoeSocial{.categoria = menu::kAreaTrabalhoESocial,
                                                  .caption = "Áreas de Trabalho - Nova",
                                                  .ordem = 4,
                                                  .imageIndex = 284,
                                                  .direitoPadrao = kDireitoPadraoAreaTrabalhoeSocial};
}  // namespace

void TnRuvDPAreaTrabalhoeSocialWidget::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                        const TnModulos& rodando) {
  TnAction* action =
      AdicionarActionDe<TnRuvDPAreaTrabalhoeSocialWidget>(lista, kFatosAreaTrabalhoeSocial, executar, rodando);
  if (!action) return;
  if (EhCloud()) action->SetOrdem(kOrdemAreaTrabalhoeSocialCloud);
  action->SetCriarHTTP(true).SetControlaDireito(true).SetAjusteBooleano(true);
}

// ---------------------------------------------------------------- life cycle

void TnRuvDPAreaTrabalhoeSocialWidget::DataModuleCreate() {
  TnDMPowerParamAreaTrabalho::DataModuleCreate();
  SetCriadoComoAreaTrabalho(true);
  detalheCarregado_ = false;
  // The header names the area and what its detail panel shows.
  nWidgetContainer_.DefinirMontagem([this] {
    return std::vector<TnWidgetContainer::TnWidget>{
        {GetTituloArea(), Detalhe() ? Detalhe()->NomeClasse() : std::string(), GetMenuColor()}};
  });
  nWidgetContainer_.PublicarNaTela(dynamic_cast<const void*>(this));
}

void TnRuvDPAreaTrabalhoeSocialWidget::DepoisConfigurar() {
  TnDMPowerParamAreaTrabalho::DepoisConfigurar();
  CarregarTransacoes();
  detalheCarregado_ = true;
}

// Before the set-up ends (the menu the base builds on creation) there is no
// detail to bring back yet.
void TnRuvDPAreaTrabalhoeSocialWidget::ActionHomeExecute() {
  TnDMPowerParamAreaTrabalho::ActionHomeExecute();
  if (detalheCarregado_) CarregarTransacoes();
}

// The transaction work area lives in the bookkeeping library: without it, or
// when it cannot open, the area goes on without its detail.
void TnRuvDPAreaTrabalhoeSocialWidget::CarregarTransacoes() {
  try {
    CarregarDetalhe(kClasseTransacaoAreaTrabalho);
  } catch (const std::exception& e) {
    LogDebug("TnRuvDPAreaTrabalhoeSocialWidget",
             std::string("Área de trabalho eSocial sem o detalhe ") + kClasseTransacaoAreaTrabalho + ": " + e.what());
  }
  nWidgetContainer_.TryRebuild();
}

// ---------------------------------------------------------------- conditions

int TnRuvDPAreaTrabalhoeSocialWidget::EmpresaAtiva() {
  return InteiroDeTextoOuZero(ApararEspacos(PegarValorExternalVar("gCodigoEmpresa")));
}

namespace {
// The company's eSocial configuration as it stands now, read again each time.
int ClassifTribEmpresa(int codigoEmpresa) {
  if (codigoEmpresa <= 0) return 0;
  TnESocial& esocial = eSocialRuv();
  esocial.AtualizarEmpresas(kAmbienteTodos, codigoEmpresa, codigoEmpresa);
  return esocial.TemCFGEmpresa(codigoEmpresa) ? esocial.PegarCFGEmpresa(codigoEmpresa).classifTrib : 0;
}
}  // namespace

TnCondicoesMenueSocial TnRuvDPAreaTrabalhoeSocialWidget::LerCondicoesMenu(int codigoEmpresa) {
  return {.cloud = EhCloud(),
          .ocultos = HabilitaEsocialOcultos(),
          .isenta = ClassifTribEmpresa(codigoEmpresa) == kClassifTribEntidadeIsenta,
          .calcPatronal = TnSingletonCursorCfgEmpresaRuv::UsarCalculoPatronaleSocial(codigoEmpresa, TnData())};
}

// ---------------------------------------------------------------- the menu

void TnRuvDPAreaTrabalhoeSocialWidget::CreateMenuItems(TnMenu& menu) {
  TnDMPowerParamAreaTrabalho::CreateMenuItems(menu);
  ActionHomeExecute();
  MontarMenu(menu, LerCondicoesMenu(EmpresaAtiva()));
}

void TnRuvDPAreaTrabalhoeSocialWidget::MontarMenu(TnMenu& menu, const TnCondicoesMenueSocial& c) {
  menu.Add("Eventos", "TnRuvDPeSocialGerarEventosCargaInicial");

  menu.Add("Demonstrativos");
  menu.AddItem("DCTFWeb Empregador - Totalizador da Contribuição Previdenciária", "TnruvDPConsultaDCTFWeb");
  menu.AddItem("DCTFWeb Trabalhador - Totalizador da Contribuição Previdenciária",
               "TnruvDPConsultaDCTFWebTrabalhador");
  menu.AddItem("Comparativo Impostos - Tavirel X eSocial", "nRuvRRRelatorioComparativoImpostosESocial");
  menu.AddItem("Conferência DIRF eSocial/EFD-Reinf", "nRuvRRConsultaIRRFTrabalhador");
  menu.AddItem("Consulta IRRF por Trabalhador", "TnRuvDPConsultaIRRFTrabalhador");
  menu.AddItem("Consulta FGTS Por Trabalhador", "TnRuvDPConsultaFGTSTrabalhador");

  menu.Add("Facilitadores");
  if (!c.cloud && c.ocultos) {
    menu.AddSubitem("Adequações eSocial");
    menu.AddItem("Relacionamento Eventos X Incidências eSocial", "TnRuvDPRelacEventoIncid");
    menu.AddItem("Relacionamento Eventos x Rubricas eSocial", "TnRuvDPEventoRelaceSocial");
    menu.EndSubitem();
  }
  menu.AddSubitem("Portabilidade - Transferência de Escritório");
  menu.AddItem("Cadastro individual IdeDmDev S-1210 sistema anterior", "TnRuvDMeSocialIdeDmDevS1210");
  menu.AddItem("Cadastro em lote IdeDmDev S-1210 sistema anterior",
               c.cloud ? "TnRuvDPGerareSocialIdeDmDevS1210Cloud" : "TnRuvDPGerareSocialIdeDmDevS1210");
  menu.AddItem("Cadastro S-2200 e S-2300 sistema anterior", "TnRuvDMeSocialPortabilidade");
  menu.AddItem("Gerar/Atualizar S-2200 e S-2300 sistema anterior", "TnRuvDPeSocialPortabilidade");
  menu.EndSubitem();
  menu.AddItem("Gerar Nova Validade Eventos S-1000, S-1005, S-1010 e S-1020",
               "TnRuvDPeSocialGerarNovaValidadeEventoTabela");
  menu.AddItem("Gerar Fechamentos - Períodos Sem Movimento", "TnruvDPFecharPeriodicoSemMovimento");
  menu.AddItem("Gerar Eventos Periódicos da Competência", "TnRuvDPeSocialGerarEventosIniciaisPeriodicos");
  if (!c.cloud) menu.AddItem("Gerar Transação - Data de Término do Afastamento", "TnRuvDPTransFeriasDataFim");
  menu.AddItem("Reabrir/Fechar Eventos Periódicos - Múltiplas Competências",
               "TnRuvDPeSocialGerarEventosAberturaFechamento");
  menu.AddItem("Retificação de Eventos Periódicos", "TnRuvDPRetificacaoeSocialTransacaoPeriodicos");
  menu.AddItem("Definição de Eventos por Competência - Filiais Separadas", "TnRuvDMFilProcAmbienteDistinto");
  menu.AddItem("Duplicar Configurações Iniciais", "TnRuvDPDuplicarConfiguracoesESocial");
  // "Auditorias" stays open until the next group.
  menu.AddSubitem("Auditorias");
  menu.AddItem("Auditoria Incidências IRRF X DIRF", "TnRuvDMAudIncidIRRF");

  menu.Add("Configurações");
  menu.AddItem("Configurações Iniciais (Opção eSocial)", "TnRuvDMeSocialCFG");
  if (c.isenta)
    menu.AddItem("Cadastro da Isenção Empresas/Entidades com Isenção/Filantropia", "TnRuvDMeSocialIsentas");
  if (c.ocultos) menu.AddItem("Código Acesso Doméstico", "TnRuvDMEsocialCfgSite");
  if (c.calcPatronal)
    menu.AddItem("Lotações Tributárias - Cálculo Patronal", "TnRuvDMLotacaoTributaria");
  else
    menu.AddItem("Lotações Tributárias", "TnRuvDMLotacao");
  menu.AddItem("Gerenciador de Tempo", "TnRuvDMEscritDigitalTempo");
  menu.AddSubitem("Processos Judiciais/Administrativos");
  menu.AddItem("Processos Judiciais/Administrativos", "TnRuvDMProcessoJudAdm");
  menu.AddItem("Vincular Serviços/Verbas de Terceiros com Processo", "TnRuvDMServicoProcesso");
  menu.AddItem("Vincular Eventos/Verbas com processos", "TnRuvDMEventoProcesso");
  menu.EndSubitem();
  menu.AddSubitem("Consultas");
  menu.AddItem("Consulta Relação de Empresas Bloqueadas", "TnRuvDPeSocialEmpresaBloqueadaConsulta");
  menu.EndSubitem();

  menu.Add("Processo Trabalhista");
  menu.AddItem("Cadastro de Processos", "TnRuvDMeSocialProcTrab");
  menu.AddItem("Informações de Tributos", "TnRuvDMFuncProcessoTrabTrib");
  menu.AddItem("Informações de IRRF", "TnRuvDMFuncProcessoTrabInfoCrIRRF");
}

}  // namespace corvane

namespace nRuvDPAreaTrabalhoeSocialWidget_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPAreaTrabalhoeSocialWidget>(
                                           corvane::kFatosAreaTrabalhoeSocial));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPAreaTrabalhoeSocialWidget_U
