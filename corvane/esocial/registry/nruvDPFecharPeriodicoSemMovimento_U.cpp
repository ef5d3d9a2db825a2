#include "nruvDPFecharPeriodicoSemMovimento_U.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nCamadaESocial_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialFechamento_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nEmpresasGrupo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nCriarPeriodoCalculo_U.h"
#include "platform/payroll/rules/nRegrasExclusaoPeriodo_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kAreaTrabalho = "TnRuvDPAreaTrabalhoeSocialWidget";
constexpr int kAmbienteTodasEmpresas = 4;
constexpr int kUltimaEmpresa = 32767;
// No period is left out when the competence's period is sought.
constexpr int kNenhumPeriodoExcluido = 0;

constexpr TnFatosClasse kFatosFecharPeriodico{.categoria = menu::kCalculoFolha,
                                              .caption = kCaptionFecharPeriodicoSemMovimento,
                                              .ordem = 26,
                                              .imageIndex = 250,
                                              .areaTrabalho = kAreaTrabalho};

void AtualizarConfiguracoes() { eSocialRuv().AtualizarEmpresas(kAmbienteTodasEmpresas, 0, kUltimaEmpresa); }

}  // namespace

std::string MensagemPeriodoCriado(std::string_view empresa, std::string_view competencia) {
  return "Período de cálculo criado: Empresa - " + std::string(empresa) + ", Competência " + std::string(competencia);
}

bool MenuFecharPeriodicosLigado() {
  const char* valor = std::getenv(kChaveMenuFecharPeriodicos);
  if (!valor) return true;
  const std::string texto(ApararEspacos(valor));
  for (const char* nao : {"0", "n", "nao", "não", "false"})
    if (IguaisSemCaixa(texto, nao)) return false;
  return true;
}

void TnruvDPFecharPeriodicoSemMovimento::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                          const TnModulos& rodando) {
  TnAction* a =
      AdicionarActionDe<TnruvDPFecharPeriodicoSemMovimento>(lista, kFatosFecharPeriodico, executar, rodando);
  if (a && !MenuFecharPeriodicosLigado()) a->SetCriarMenu(false);
}

void TnruvDPFecharPeriodicoSemMovimento::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  if (!EhCloud()) FAvisos = std::make_unique<TnAviso>();
}

void TnruvDPFecharPeriodicoSemMovimento::DataModuleDestroy() {
  FAvisos.reset();
  TnDMPowerParam::DataModuleDestroy();
}

void TnruvDPFecharPeriodicoSemMovimento::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItemEntrada("pCompet", "Competência", "DICDATAMESANO").SetControle(TnControleParam::MesAno).SetRequired(true);
  auto& grupo = p.AddItemEntrada("pCodigoGrupoProc", "Grupo de Processamento", "CODIGOGRUPOPROC");
  auto& empresa = p.AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA")
                      .SetTipo({TnTipoCampo::String, 250})
                      .SetControle(TnControleParam::MultiSelecao);
  if (EhCloud()) {
    grupo.SetExpressao(TnSlotExpressao::Enabled, "VAZIO(PCODIGOEMPRESA)")
        .SetExpressao(TnSlotExpressao::Clear, "NOT(VAZIO(PCODIGOEMPRESA))");
    empresa.SetExpressao(TnSlotExpressao::Enabled, "VAZIO(PCODIGOGRUPOPROC)")
        .SetExpressao(TnSlotExpressao::Clear, "NOT(VAZIO(PCODIGOGRUPOPROC))");
  }
}

// On the desktop a group typed takes the place of the companies.
void TnruvDPFecharPeriodicoSemMovimento::ParamChange(const TnpqParamItem& item) {
  TnDMPowerParam::ParamChange(item);
  if (EhCloud() || !IguaisSemCaixa(item.Alias(), "pCodigoGrupoProc")) return;
  const bool semGrupo = ApararEspacos(GetControlValues("pCodigoGrupoProc")).empty();
  TnpqParamItem& empresa = Param("pCodigoEmpresa");
  empresa.SetEnabled(semGrupo);
  if (!semGrupo && !ApararEspacos(empresa.Texto()).empty()) empresa.SetAsString("");
}

// Neither group nor company would leave the list to mean every company:
// refused on every face.
void TnruvDPFecharPeriodicoSemMovimento::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  if (ApararEspacos(GetControlValues("pCodigoGrupoProc")).empty() &&
      ApararEspacos(GetControlValues("pCodigoEmpresa")).empty())
    throw std::runtime_error(kMsgInformeGrupoOuEmpresa);
}

void TnruvDPFecharPeriodicoSemMovimento::Executar() {
  TnDMPowerParam::Executar();
  if (FAvisos) FAvisos->Limpar();
  AtualizarConfiguracoes();
  FProgresso = std::make_unique<TnFraProgresso>();
  FProgresso->MostrarMultiplo();
  try {
    GerarEventosFechamento();
    if (EhCloud()) MsgTree(TnTipoMensagem::AvisoFinal, kMsgProcessoConcluido);
  } catch (const std::exception& e) {
    FProgresso.reset();
    AtualizarConfiguracoes();
    // The run's transaction rolls every company back.
    throw std::runtime_error(std::string(kMsgFalhaGeracaoS1299) + e.what());
  }
  FProgresso.reset();
  AtualizarConfiguracoes();
}

void TnruvDPFecharPeriodicoSemMovimento::GerarEventosFechamento() {
  TnDMConexao& conexao = Contexto().Conexao();
  const TnData compet = Param("pCompet").Valor().ComoData().InicioDoMes();
  const std::string textoGrupo(ApararEspacos(GetControlValues("pCodigoGrupoProc")));
  const int grupo = InteiroDeTextoOuZero(textoGrupo);
  const std::string lista = EmpresasGrupoCalculo(conexao, grupo, GetControlValues("pCodigoEmpresa"));
  const std::string filtro = FilterInterval("CODIGOEMPRESA", lista, false);
  if (filtro.empty()) return;
  auto empresas = conexao.Abrir("SELECT CODIGOEMPRESA FROM EMPRESA WHERE " + filtro + " ORDER BY CODIGOEMPRESA");
  for (; !empresas->Eof(); empresas->Next()) {
    const int empresa = empresas->FieldByName("CODIGOEMPRESA").ComoInteger();
    if (!TnRuveSocialGravarEventoS1299::ValidarGeracaoEventoS1299Matriz(conexao, empresa, compet)) continue;
    if (PegarPeriodoCalculoCompet(conexao, empresa, compet, kNenhumPeriodoExcluido) == 0) {
      CriarPeriodoCalculo(conexao, std::to_string(empresa), compet, std::to_string(grupo), kTipoPeriodoMensal);
      AvisarPeriodoCriado(std::to_string(empresa), compet.ParaTextoMesAno());
    }
    for (int indicador : {kIndApuracaoMensal, kIndApuracaoAnual}) {
      if (indicador == kIndApuracaoAnual && compet.Mes() != 12) continue;
      // A competence already closed (its closing on its way or processed,
      // no reopening since) is not closed twice.
      if (TneSocialUtil::EhPeriodoFechadoApuracaoeSocial(conexao, empresa, compet, indicador)) continue;
      TnRuveSocialGravarEventoS1299::GravarEventoS1299(conexao, empresa, compet, kOperacaoInclusao, indicador, 0, 0);
    }
  }
}

void TnruvDPFecharPeriodicoSemMovimento::AvisarPeriodoCriado(const std::string& empresa,
                                                             const std::string& competencia) {
  const std::string texto = MensagemPeriodoCriado(empresa, competencia);
  if (EhCloud() || !FAvisos) {
    MsgTree(TnTipoMensagem::AvisoFinal, texto);
    return;
  }
  FAvisos->AddMensagemFinal(texto);
  FAvisos->Listar();
}

}  // namespace corvane

namespace nruvDPFecharPeriodicoSemMovimento_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnruvDPFecharPeriodicoSemMovimento>(
                                           corvane::kFatosFecharPeriodico));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nruvDPFecharPeriodicoSemMovimento_U
