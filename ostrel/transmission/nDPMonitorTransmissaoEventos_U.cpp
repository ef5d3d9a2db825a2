#include "nDPMonitorTransmissaoEventos_U.h"

#include <algorithm>
#include <exception>

#include "nDPUtilitarioPadraoMonitorTransmissaoEventos_U.h"
#include "nUtileSocialCfgServico_U.h"
#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace ostrel {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

constexpr const char* kClasseMonitor = "TnDPMonitorTransmissaoEventos";

constexpr TnFatosClasse kFatosMonitor{.categoria = menu::kInterno,
                                      .caption = "Processar Monitor Transmissão Eventos",
                                      .ordem = 5,
                                      .direito = TnDireitoClasse::NaoControlado,
                                      .modulo = 0,
                                      .disponivel = menu::NaFolhaOuFiscal,
                                      .criarMenu = false};

using U = TnUtilitariosTransmissaoEventos;

}  // namespace

std::vector<TnUtilitariosTransmissaoEventos> TnDPMonitorTransmissaoEventos::OrdemAutomatica() {
  return {U::tUtilSaneamentoPreDados,          U::tUtilGeracaoEventosPreDados, U::tUtilGeracaoEventosAutomaticas,
          U::tUtilAgendarTransacoesSobDemanda, U::tUtilGeracaoXMLs,            U::tUtilEnvioLotes,
          U::tUtilConsultaLotes};
}

std::vector<TnUtilitariosTransmissaoEventos> TnDPMonitorTransmissaoEventos::OrdemManual() {
  return {U::tUtilEnvioLotes,
          U::tUtilConsultaLotes,
          U::tUtilGeracaoEventosPreDados,
          U::tUtilGeracaoEventosAutomaticas,
          U::tUtilAgendarTransacoesSobDemanda,
          U::tUtilGeracaoXMLs};
}

TnDPMonitorTransmissaoEventos::TnDPMonitorTransmissaoEventos() = default;

TnDPMonitorTransmissaoEventos::~TnDPMonitorTransmissaoEventos() {
  try {
    Limpar();
  } catch (...) {
  }
}

void TnDPMonitorTransmissaoEventos::Limpar() {
  monitor_.reset();
  listaThreads_.reset();
  if (!execucaoAuto_) return;
  // Every automatic run reads the layer's configuration and the service's afresh.
  if (TnContextoHost* contexto = TnContextoHost::AtualOuNulo(); contexto && contexto->TemConexao())
    eSocialRuv(*contexto).Recarregar();
  TnUtileSocialCfgServico::ReleaseInstance();
  codigoEmpresa_ = 0;
  escrituracao_ = 0;
  tipoAmbiente_ = TnAmbienteTransacao::amTodos;
  execucaoAuto_ = true;
}

void TnDPMonitorTransmissaoEventos::AntesExecutareAbrirTransacao() {
  TnDMPowerParam::AntesExecutareAbrirTransacao();
  Executar();
  rodouAntesDaTransacao_ = true;
}

void TnDPMonitorTransmissaoEventos::Executar() {
  if (rodouAntesDaTransacao_) {
    rodouAntesDaTransacao_ = false;
    return;
  }
  TnDMPowerParam::Executar();
  Rodar();
}

void TnDPMonitorTransmissaoEventos::ExecutarManual(int codigoEmpresa, int escrituracao) {
  codigoEmpresa_ = codigoEmpresa;
  tipoAmbiente_ = TnAmbienteTransacaoEnum::ValueToEnum(eSocialRuv(Contexto()).PegarCFGEmpresa(codigoEmpresa).tipoAmbiente);
  escrituracao_ = escrituracao;
  execucaoAuto_ = false;
  rodouAntesDaTransacao_ = false;
  Executar();
}

void TnDPMonitorTransmissaoEventos::GravarLinha(int codigoEmpresa, const std::string& texto) {
  TnUtileSocialCfgServico::GetInstance()->GravarLog(codigoEmpresa, 0, CodigoUtilitario(U::tUtilMonitorTransmissaoEventos),
                                                    texto);
}

void TnDPMonitorTransmissaoEventos::Rodar() {
  const int empresaDaExecucao = codigoEmpresa_;
  try {
    Limpar();
    monitor_ = std::make_unique<TnControleMonitorTransmissaoEvento>(Contexto().Conexao());
    monitor_->SetUtilitario(U::tUtilMonitorTransmissaoEventos);
    monitor_->SetCodigoEmpresa(codigoEmpresa_);
    monitor_->SetEscrituracao(0);
    monitor_->SetTipoAmbiente(TnAmbienteTransacao::amTodos);
    monitor_->SetTipoExecucao(tipoExecucao_);
    monitor_->SetMensagem("");
    GravarLinha(codigoEmpresa_, std::string("Ini | ") + kClasseMonitor);
    if (monitor_->PodeExecutar()) {
      try {
        if (execucaoAuto_) {
          codigoEmpresa_ = 0;
          escrituracao_ = 0;
          tipoAmbiente_ = TnAmbienteTransacao::amTodos;
          for (U u : OrdemAutomatica()) Enfileirar(u);
          if (tipoExecucao_ == kExecucaoDPLocal)
            ExecutarInline();
          else if (tipoExecucao_ == kExecucaoServicoLocal)
            ExecutarPool();
        } else {
          for (U u : OrdemManual()) Enfileirar(u);
          ExecutarInline();
        }
        monitor_->ConcluirUtilitario();
        GravarLinha(monitor_->CodigoEmpresa(), std::string("Fim | ") + kClasseMonitor + " | Sucesso");
      } catch (const std::exception& e) {
        monitor_->SetMensagem(std::string("Erro: ") + e.what() + ".");
        GravarLinha(monitor_->CodigoEmpresa(),
                    std::string("Fim | ") + kClasseMonitor + " | Erro Interno | " + monitor_->Mensagem());
        monitor_->FinalizarUtilitario();
      }
    } else {
      GravarLinha(monitor_->CodigoEmpresa(),
                  std::string("Fim | ") + kClasseMonitor + " | Skip | " + monitor_->Mensagem());
      monitor_->ConcluirUtilitarioComAdvertencia();
    }
    Limpar();
  } catch (const std::exception& e) {
    try {
      GravarLinha(empresaDaExecucao, std::string("Fim | ") + kClasseMonitor + " | Erro Externo | " + e.what());
    } catch (...) {
    }
  }
}

void TnDPMonitorTransmissaoEventos::Enfileirar(TnUtilitariosTransmissaoEventos utilitario) {
  const std::string classe = ClasseDoUtilitario(utilitario);
  // A step whose data module this installation does not have yet is told and
  // left out; the others still run.
  if (tipoExecucao_ == kExecucaoDPLocal && !nFindClass(classe)) {
    TnUtileSocialCfgServico::GetInstance()->GravarLog(
        codigoEmpresa_, escrituracao_, CodigoUtilitario(utilitario),
        "Fim | " + TextoUtilitario(utilitario) + " | Skip | " + kMsgEtapaNaoInstalada + classe);
    return;
  }
  auto* item = new TnUtilitarioTransmissaoEventos(codigoEmpresa_, escrituracao_, tipoAmbiente_, tipoExecucao_, utilitario,
                                                  ClasseDoUtilitario(utilitario));
  TnFilaUtilitariosMonitorTransmissaoEvento::Instancia().Adicionar(item);
}

// The lock is held for the whole run; the items are freed after it. On an
// error they stay queued and run first at the next inline run.
void TnDPMonitorTransmissaoEventos::ExecutarInline() {
  TnFilaUtilitariosMonitorTransmissaoEvento& fila = TnFilaUtilitariosMonitorTransmissaoEvento::Instancia();
  PingVigiaProgresso();
  std::lock_guard<std::mutex> trava(fila.Trava());
  for (TnUtilitarioTransmissaoEventos* item : fila.Itens()) {
    std::unique_ptr<IExecutorTransmissaoEventos> executor = TnFabricaExecutorTransmissaoEventos::PegarExecutor(*item);
    if (executor) executor->Executar();
  }
  std::vector<TnUtilitarioTransmissaoEventos*> itens;
  itens.swap(fila.Itens());
  for (TnUtilitarioTransmissaoEventos* item : itens) delete item;
  PingVigiaProgresso();
}

void TnDPMonitorTransmissaoEventos::ExecutarPool() {
  listaThreads_ = std::make_unique<TnListaThreadsUtilitarioMonitorTransmissaoEvento>();
  const int itens = TnFilaUtilitariosMonitorTransmissaoEvento::Instancia().Count();
  listaThreads_->SetNumeroThreads(std::min(TnUtileSocialCfgServico::GetInstance()->NumeroThreads(), itens));
  listaThreads_->Iniciar();
  listaThreads_.reset();
}

}  // namespace ostrel

namespace nDPMonitorTransmissaoEventos_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnDPMonitorTransmissaoEventos>(ostrel::kFatosMonitor));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nDPMonitorTransmissaoEventos_U
